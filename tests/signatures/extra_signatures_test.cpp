// Extra signature databases: which lines are used, what their patterns
// match, how the index finds them at every alignment, and that the built-in
// tables keep their answers beside them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <cstring>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "driver/internal/phases.h"
#include "signatures/extra_signatures.h"
#include "signatures/internal/extra_format.h"
#include "signatures/signatures.h"
#include "tests/signatures/signature_fixture.h"
#include "tools/extra_index/data_set_text.h"

namespace {

// One refused line as the loader reported it. Line numbers start at 1 and count comments and blank
// lines too: the record after one comment and one blank line is number 3.
struct Skipped {
    uint32_t line;
    ExtraLineProblem problem;
};
// Collect gets no context argument, so its reports gather here, shared by all tests in this file.
// SetUp empties it; a test that loads several times and looks at the reports must clear it itself.
std::vector<Skipped> skipped;

void Collect(std::string_view, uint32_t line, std::string_view, ExtraLineProblem problem)
{
    skipped.push_back({line, problem});
}

class ExtraSignatures : public SignatureTest {
protected:
    void SetUp() override
    {
        SignatureTest::SetUp();
        PrepareTables();
        ReleaseExtraSignatures();
        skipped.clear();
    }
    void TearDown() override
    {
        AllowVectorExtraSearch(true);
        ReleaseExtraSignatures();
        SignatureTest::TearDown();
    }
    static uint32_t Load(const std::string& text, SignatureKind kind = SignatureKind::File)
    {
        const uint32_t added = AddExtraSignatures(text, "test.ndb", kind, Collect);
        FinishExtraSignatures();
        return added;
    }
    // Filler bytes that hold no pattern: a fixed pseudo-random sequence.
    static std::vector<uint8_t> Filler(size_t size, unsigned seed = 7)
    {
        std::mt19937 random(seed);
        return RandomBytes(random, size);
    }
    static const char* Found(const std::vector<uint8_t>& bytes)
    {
        const SignatureMatch match = FindSignature(bytes.data(), uint16_t(bytes.size()));
        return match.record != nullptr ? match.record->name : nullptr;
    }
};

// n filler bytes, then C3 C4.
std::vector<uint8_t> Stretch(size_t n)
{
    // 0x90 is neither C3 nor C4, so the pair at the end is the only place where a following c3c4
    // can match. Stretch(300) gives 302 bytes.
    std::vector<uint8_t> out(n, 0x90);
    out.push_back(0xC3);
    out.push_back(0xC4);
    return out;
}

// Overwrites bytes in place and keeps the size. There is no bounds check: at plus the length of
// what must not exceed the size of the buffer.
void Put(std::vector<uint8_t>& bytes, size_t at, const std::vector<uint8_t>& what)
{
    std::memcpy(bytes.data() + at, what.data(), what.size());
}

TEST_F(ExtraSignatures, LinesTheLoaderCannotUseAreNamedAndSkipped)
{
    const std::string text = "# a comment line\n"
                             "\n"
                             "Good.A:0:*:0102030405060708090a\n"                 // 3
                             "Fields.A:0:*\n"                                    // 4
                             ":0:*:0102030405060708090a\n"                       // 5 no name
                             "PE.A:1:*:0102030405060708090a\n"                   // 6 target type
                             "Offset.A:0:0:0102030405060708090a\n"               // 7
                             "Offset.B:0:EP+0:0102030405060708090a\n"            // 8
                             "Hex.A:0:*:0102030405060708090g\n"                  // 9
                             "Hex.B:0:*:0102030405060708090\n"                   // 10 odd length
                             "Nibble.A:0:*:0102030405060708090a?\n"              // 11
                             "Nibble.B:0:*:01020304050607080?0a\n"               // 12
                             "Alt.A:0:*:01020304(05|06)0708090a\n"               // 13
                             "Gap.A:0:*:01020304{3-1}0506070809\n"               // 14 min over max
                             "Gap.B:0:*:01020304{x}0506070809\n"                 // 15
                             "Short.A:0:*:01020304050607\n"                      // 16 seven plain bytes
                             "Short.B:0:*:01020304??0506??0708{2}090a0b0c0d\n"   // 17 no run of five first
                             "Good.B:0:*:0102030405060708090a:51:255\r\n"        // 18 levels ignored, CR LF
                             + std::string("Long:0:*:0102030405060708090a\n").insert(4, std::string(60, 'x'));   // 19
    EXPECT_EQ(Load(text), 2u);
    const std::vector<std::pair<uint32_t, ExtraLineProblem>> expected = {
        {4, ExtraLineProblem::Fields},       {5, ExtraLineProblem::Name},      {6, ExtraLineProblem::TargetType},
        {7, ExtraLineProblem::Offset},       {8, ExtraLineProblem::Offset},    {9, ExtraLineProblem::HexDigit},
        {10, ExtraLineProblem::HexDigit},    {11, ExtraLineProblem::HexDigit}, {12, ExtraLineProblem::Unsupported},
        {13, ExtraLineProblem::Unsupported}, {14, ExtraLineProblem::Gap},      {15, ExtraLineProblem::Gap},
        {16, ExtraLineProblem::TooShort},    {17, ExtraLineProblem::TooShort}, {19, ExtraLineProblem::Name},
    };
    ASSERT_EQ(skipped.size(), expected.size());
    for (size_t i = 0; i < expected.size(); ++i) {
        EXPECT_EQ(skipped[i].line, expected[i].first) << i;
        EXPECT_EQ(skipped[i].problem, expected[i].second) << "line " << expected[i].first;
    }
    EXPECT_EQ(ExtraSignatureCount(), 2u);
}

struct PatternCase {
    const char* what;
    const char* hex;
    std::vector<uint8_t> planted;   // put at offset 100 of the filler
    bool found;
};

TEST_F(ExtraSignatures, PatternFormsMatchWhatTheyDescribe)
{
    // Eight plain bytes are enough for the loader, where seven were refused as TooShort. A pattern
    // that holds the whole head therefore loads whatever follows, and the tail alone decides the
    // outcome.
    const std::vector<uint8_t> head = {0xB4, 0x40, 0xCD, 0x21, 0xEB, 0xFE, 0x90, 0x5A};
    auto with = [&](std::vector<uint8_t> tail) {
        std::vector<uint8_t> out = head;
        out.insert(out.end(), tail.begin(), tail.end());
        return out;
    };
    // The head fills offsets 100 to 107, so a tail starts at 108. With {1-3} the c3 may stand at
    // 109, 110 or 111: three nines put it at 111 and match, four put it at 112 and fail. With {2}
    // the c3c3 must start at 110, but the short case has it at 109.
    const std::vector<PatternCase> cases = {
        {"exact", "b440cd21ebfe905a", head, true},
        {"any byte", "b440cd21ebfe??5ac3", with({0xC3}), true},
        {"fixed gap", "b440cd21ebfe905a{2}c3c3", with({1, 2, 0xC3, 0xC3}), true},
        {"fixed gap, one byte short", "b440cd21ebfe905a{2}c3c3", with({1, 0xC3, 0xC3, 7}), false},
        {"range gap at its least", "b440cd21ebfe905a{1-3}c3", with({9, 0xC3}), true},
        {"range gap at its most", "b440cd21ebfe905a{1-3}c3", with({9, 9, 9, 0xC3}), true},
        {"range gap one over", "b440cd21ebfe905a{1-3}c3", with({9, 9, 9, 9, 0xC3}), false},
        {"up-to gap, none skipped", "b440cd21ebfe905a{-2}c3", with({0xC3}), true},
        {"at-least gap", "b440cd21ebfe905a{3-}c3", with({9, 9, 9, 9, 9, 9, 0xC3}), true},
        {"at-least gap too close", "b440cd21ebfe905a{3-}c3c4", with({9, 0xC3, 0xC4}), false},
        {"star over a long stretch", "b440cd21ebfe905a*c3c4", with(Stretch(300)), true},
        // The second element after a gap decides: the first c3 is a false
        // start, the gap must try the later one.
        {"gap tries every skip", "b440cd21ebfe905a{0-6}c3c4", with({0xC3, 0x00, 0xC3, 0xC4}), true},
        {"leading and trailing wildcards ignored", "????b440cd21ebfe905a??{4}", head, true},
    };
    for (const PatternCase& c : cases) {
        // Without this the patterns of earlier cases would stay loaded. The "exact" one is the
        // beginning of most later ones and would match in the cases that expect nothing.
        ReleaseExtraSignatures();
        skipped.clear();
        ASSERT_EQ(Load(std::string("Case:0:*:") + c.hex + "\n"), 1u) << c.what;
        std::vector<uint8_t> bytes(1000, 0x00);
        Put(bytes, 100, c.planted);
        const SignatureMatch match = FindExtraSignature(bytes.data(), uint32_t(bytes.size()));
        EXPECT_EQ(match.record != nullptr, c.found) << c.what;
        if (match.record != nullptr) {
            EXPECT_EQ(match.position, 100) << c.what;
        }
    }
}

TEST_F(ExtraSignatures, FoundAtEveryAlignmentAndBufferEdge)
{
    // Runs before the first gap of eleven, seven and five plain bytes are
    // looked for at every eighth, fourth and second position.
    ASSERT_EQ(Load("Step8:0:*:e8000058??2d0301cd21b43ecd21cd20cd19\n"
                   "Step4:0:*:b42acd21b43ecd??21{0-4}b80125cd21\n"
                   "Step2:0:*:8cc88ed8c0??0e1f{0-4}b80125cd21\n"),
              3u);
    const std::vector<uint8_t> step8 = {0xE8, 0x00, 0x00, 0x58, 0x77, 0x2D, 0x03, 0x01, 0xCD,
                                        0x21, 0xB4, 0x3E, 0xCD, 0x21, 0xCD, 0x20, 0xCD, 0x19};
    const std::vector<uint8_t> step4 = {0xB4, 0x2A, 0xCD, 0x21, 0xB4, 0x3E, 0xCD, 0x11,
                                        0x21, 0x00, 0xB8, 0x01, 0x25, 0xCD, 0x21};
    const std::vector<uint8_t> step2 = {0x8C, 0xC8, 0x8E, 0xD8, 0xC0, 0x11, 0x0E,
                                        0x1F, 0x00, 0xB8, 0x01, 0x25, 0xCD, 0x21};
    for (const auto& [pattern, name] :
         {std::pair{step8, "Step8"}, std::pair{step4, "Step4"}, std::pair{step2, "Step2"}}) {
        for (size_t at = 0; at + pattern.size() <= 64; ++at) {
            std::vector<uint8_t> bytes = Filler(64, unsigned(at));
            Put(bytes, at, pattern);
            // With the keys of thirty-two bytes tested at once where the
            // processor can, and with the plain tests.
            for (const bool vector : {true, false}) {
                AllowVectorExtraSearch(vector);
                const SignatureMatch match = FindExtraSignature(bytes.data(), uint32_t(bytes.size()));
                ASSERT_NE(match.record, nullptr) << name << " at " << at << (vector ? "" : ", plain tests");
                EXPECT_STREQ(match.record->name, name);
                EXPECT_EQ(match.position, at);
                // Cut one byte short of the pattern's end: no match.
                EXPECT_EQ(FindExtraSignature(bytes.data(), uint32_t(at + pattern.size() - 1)).record, nullptr)
                    << name << " at " << at;
            }
        }
    }
}

TEST_F(ExtraSignatures, EarliestMatchWinsAndTheFirstRecordAtOnePosition)
{
    // Twin is Early plus one more byte, so where Twin matches Early does too. The record loaded
    // first has to win there, although the other is longer.
    ASSERT_EQ(Load("Late:0:*:1122334455667788\n"
                   "Early:0:*:a1a2a3a4a5a6a7a8\n"
                   "Twin:0:*:a1a2a3a4a5a6a7a8a9\n"),
              3u);
    std::vector<uint8_t> bytes = Filler(400);
    Put(bytes, 50, {0x11, 0x22, 0x33, 0x44, 0x55, 0x66, 0x77, 0x88});
    Put(bytes, 300, {0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8, 0xA9});
    EXPECT_STREQ(Found(bytes), "Late");
    // Late is loaded first but now stands at 50, behind this plant at 10. Load order settles only
    // ties at one position.
    Put(bytes, 10, {0xA1, 0xA2, 0xA3, 0xA4, 0xA5, 0xA6, 0xA7, 0xA8, 0xA9});
    EXPECT_STREQ(Found(bytes), "Early");
}

TEST_F(ExtraSignatures, EarliestMatchWinsAcrossKeyKinds)
{
    // Far's keys lie twenty bytes into it, so the search meets Near's keys
    // first although Far starts earlier: it must read on far enough.
    ASSERT_EQ(Load("Near:0:*:b42acd21b4{0-4}b80125cd21\n"
                   "Far:0:*:e8" +
                   std::string(40, '?') + "e9fa12c3d4b5a6970c1d2e\n"),
              2u);
    std::vector<uint8_t> bytes = Filler(200);
    Put(bytes, 10, {0xE8});
    Put(bytes, 31, {0xE9, 0xFA, 0x12, 0xC3, 0xD4, 0xB5, 0xA6, 0x97, 0x0C, 0x1D, 0x2E});
    Put(bytes, 14, {0xB4, 0x2A, 0xCD, 0x21, 0xB4, 0xB8, 0x01, 0x25, 0xCD, 0x21});
    EXPECT_STREQ(Found(bytes), "Far");
    Put(bytes, 10, {0x00});
    EXPECT_STREQ(Found(bytes), "Near");
}

// Many records under the same keys (a stretch common to all, each told
// apart by its own tail past a gap), with word keys and with pair keys: each
// is found at its place, the same record every time, and of two that match
// at one place the one added first.
TEST_F(ExtraSignatures, ManyRecordsUnderOneKeyAreEachFound)
{
    struct Case {
        const char* shared;
        std::vector<uint8_t> bytes;
    };
    const Case cases[] = {
        {"0a1b2c3d4e5f60718293a4", {0x0A, 0x1B, 0x2C, 0x3D, 0x4E, 0x5F, 0x60, 0x71, 0x82, 0x93, 0xA4}},
        {"0a1b2c3d4e", {0x0A, 0x1B, 0x2C, 0x3D, 0x4E}},
    };
    constexpr uint32_t Records = 400;
    const auto withTails = [](const std::vector<uint8_t>& shared, std::initializer_list<uint32_t> tails) {
        std::vector<uint8_t> bytes(300, 0x90);
        Put(bytes, 40, shared);
        size_t at = 120;
        for (const uint32_t i : tails) {
            Put(bytes, at, {0xF0, uint8_t(i >> 8), uint8_t(i)});
            at += 20;
        }
        return bytes;
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shared);
        ReleaseExtraSignatures();
        std::string text;
        char tail[8];
        for (uint32_t i = 0; i < Records; ++i) {
            std::snprintf(tail, sizeof tail, "f0%04x", i);
            text += "R" + std::to_string(i) + ":0:*:" + c.shared + "*" + tail + "\n";
        }
        ASSERT_EQ(Load(text), Records);
        for (const uint32_t i : {0u, 1u, 63u, 255u, 256u, Records - 1}) {
            const std::vector<uint8_t> bytes = withTails(c.bytes, {i});
            const SignatureMatch match = FindExtraSignature(bytes.data(), uint32_t(bytes.size()));
            ASSERT_NE(match.record, nullptr) << i;
            EXPECT_EQ(std::string(match.record->name), "R" + std::to_string(i));
            EXPECT_EQ(match.position, 40u);
            EXPECT_TRUE(IsExtraSignature(match.record));
            EXPECT_EQ(FindExtraSignature(bytes.data(), uint32_t(bytes.size())).record, match.record);
        }
        const std::vector<uint8_t> two = withTails(c.bytes, {300, 7});
        const SignatureMatch first = FindExtraSignature(two.data(), uint32_t(two.size()));
        ASSERT_NE(first.record, nullptr);
        EXPECT_STREQ(first.record->name, "R7");
        EXPECT_EQ(FindExtraSignature(two.data() + 41, uint32_t(two.size() - 41)).record, nullptr);
    }
}

TEST_F(ExtraSignatures, BuiltInRecordsKeepTheirAnswers)
{
    // An extra record of the same bytes as a built-in one never hides it,
    // even when it matches earlier in the buffer.
    const SignatureRecord* builtin = RecordNamed("Abraxash-1");
    ASSERT_NE(builtin, nullptr);
    std::string hex;
    for (size_t i = 0; i < builtin->length; ++i) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02x", builtin->pattern[i]);
        hex += pair;
    }
    ASSERT_EQ(Load("Shadow:0:*:" + hex + "\nOther:0:*:c0c1c2c3c4c5c6c7\n"), 2u);
    std::vector<uint8_t> bytes = Filler(600);
    Put(bytes, 20, {0xC0, 0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0xC6, 0xC7});
    Put(bytes, 400, std::vector<uint8_t>(builtin->pattern, builtin->pattern + builtin->length));
    const SignatureMatch match = FindSignature(bytes.data(), uint16_t(bytes.size()));
    EXPECT_EQ(match.record, builtin);
    EXPECT_FALSE(IsExtraSignature(match.record));
    // Without the built-in pattern the extra record is found, and known as
    // extra.
    bytes[400] ^= 0xFF;
    const SignatureMatch other = FindSignature(bytes.data(), uint16_t(bytes.size()));
    ASSERT_NE(other.record, nullptr);
    EXPECT_STREQ(other.record->name, "Other");
    EXPECT_TRUE(IsExtraSignature(other.record));
    EXPECT_EQ(other.record->kind, SignatureKind::File);
    EXPECT_FALSE(HasRepairRoutine(*other.record)) << "no built-in record of that name";
}

TEST_F(ExtraSignatures, CountedInTheStartUpCountAndReleased)
{
    // Taken before loading, so that the test depends on the difference and not on the size of the
    // built-in tables.
    const uint16_t builtin = CountSignatures();
    ASSERT_EQ(Load("A:0:*:0102030405060708\nB:0:*:1112131415161718\n", SignatureKind::Boot), 2u);
    EXPECT_EQ(CountSignatures(), builtin + 2);
    ReleaseExtraSignatures();
    EXPECT_EQ(CountSignatures(), builtin);
    std::vector<uint8_t> bytes = Filler(100);
    Put(bytes, 30, {1, 2, 3, 4, 5, 6, 7, 8});
    // These are the bytes of record A, so a null here shows that the release reaches the search
    // and not just the count.
    EXPECT_EQ(FindSignature(bytes.data(), uint16_t(bytes.size())).record, nullptr);
}

TEST_F(ExtraSignatures, TheProgramsDataSetLoadsWhole)
{
    // Both texts go in before the single finish. Their reports share one list, which has to stay
    // empty for both.
    const uint32_t boot = AddExtraSignatures(DosBootStrings(), "boot", SignatureKind::Boot, Collect);
    const uint32_t file = AddExtraSignatures(DosFileStrings(), "file", SignatureKind::File, Collect);
    FinishExtraSignatures();
    // The message is built only when the check fails, so front() is not called on an empty list.
    EXPECT_TRUE(skipped.empty()) << "line " << skipped.front().line << ": "
                                 << ExtraLineProblemText(skipped.front().problem);
    // Lower bounds let the data grow, while the sum below must still be exact.
    EXPECT_GT(boot, 500u);
    EXPECT_GT(file, 8000u);
    EXPECT_EQ(ExtraSignatureCount(), boot + file);
}

// What a search finds in each buffer: the record's name and kind, its
// routine and flags, and the place.
struct Answer {
    std::string name;
    SignatureKind kind = SignatureKind::Free;
    RepairRoutine routine = RepairRoutine::None;
    uint8_t flags = 0;
    uint16_t position = 0;
    uint16_t remaining = 0;
    bool operator==(const Answer&) const = default;
};
std::vector<std::optional<Answer>> AnswersFor(const std::vector<std::vector<uint8_t>>& buffers)
{
    std::vector<std::optional<Answer>> answers;
    for (const std::vector<uint8_t>& buffer : buffers) {
        const SignatureMatch m = FindExtraSignature(buffer.data(), uint32_t(buffer.size()));
        if (m.record == nullptr)
            answers.emplace_back();
        else
            answers.push_back(
                Answer{m.record->name, m.record->kind, m.record->routine, m.record->flags, m.position, m.remaining});
    }
    return answers;
}

// Buffers holding, among filler, each of many of the data set's patterns
// with wildcards and gaps filled in (so that some match and some, cut
// short or disturbed, do not), and filler alone.
std::vector<std::vector<uint8_t>> DataSetBuffers()
{
    std::vector<std::vector<uint8_t>> buffers;
    std::mt19937 random(11);
    std::string_view text = DosFileStrings();
    for (int line = 0; !text.empty(); ++line) {
        const size_t end = text.find('\n');
        std::string_view hex = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        if (line % 7 != 0 || hex.rfind(':') == std::string_view::npos)
            continue;
        hex.remove_prefix(hex.rfind(':') + 1);
        std::vector<uint8_t> bytes = RandomBytes(random, 300);
        for (size_t i = 0; i < hex.size();) {
            if (hex[i] == '{' || hex[i] == '*') {
                bytes.insert(bytes.end(), 3, 0x90);
                const size_t close = hex[i] == '*' ? i : hex.find('}', i);
                i = close == std::string_view::npos ? hex.size() : close + 1;
                continue;
            }
            const std::string digits(hex.substr(i, 2));
            i += 2;
            const bool hexDigits =
                digits.size() == 2 && std::isxdigit(uint8_t(digits[0])) != 0 && std::isxdigit(uint8_t(digits[1])) != 0;
            bytes.push_back(hexDigits ? uint8_t(std::stoul(digits, nullptr, 16)) : uint8_t(random()));
        }
        if (line % 3 == 0)
            bytes[300 + (bytes.size() - 300) / 2] ^= 0x55;
        const std::vector<uint8_t> tail = RandomBytes(random, 200);
        bytes.insert(bytes.end(), tail.begin(), tail.end());
        buffers.push_back(std::move(bytes));
    }
    for (unsigned seed = 0; seed < 20; ++seed) {
        std::mt19937 other(seed);
        buffers.push_back(RandomBytes(other, 8192));
    }
    return buffers;
}

// The index in the program is the one its data files make: the blob the
// generator wrote equals the one made from the text now, and a run with the
// data set finds, in each buffer, the same record at the same place as one
// that parses the text, alone and with a database of its own beside it.
TEST_F(ExtraSignatures, GeneratedIndexMatchesTheDataFiles)
{
    (void)AddExtraSignatures(DosBootStrings(), "boot", SignatureKind::Boot, Collect);
    (void)AddExtraSignatures(DosFileStrings(), "file", SignatureKind::File, Collect);
    FinishExtraSignatures();
    const std::vector<uint8_t> made = SerializeExtraIndex({});
    const std::span<const uint8_t> generated = GeneratedDataSetIndex();
    ASSERT_FALSE(made.empty());
    ASSERT_EQ(generated.size(), made.size());
    EXPECT_TRUE(std::equal(made.begin(), made.end(), generated.begin()));

    const std::vector<std::vector<uint8_t>> buffers = DataSetBuffers();
    ASSERT_GT(buffers.size(), 1000u);
    const std::vector<std::optional<Answer>> parsed = AnswersFor(buffers);
    const uint32_t parsedCount = ExtraSignatureCount();
    const uint32_t parsedSpan = LongestExtraSpan();
    EXPECT_GT(std::count_if(parsed.begin(), parsed.end(), [](const auto& a) { return a.has_value(); }), 500);

    SetSignatureDatabases({{}, true});
    ASSERT_EQ(LoadExtraSignatures(nullptr, ConsoleTalk), parsedCount);
    EXPECT_EQ(LongestExtraSpan(), parsedSpan);
    EXPECT_TRUE(SerializeExtraIndex({}) == made) << "every table taken from the blob as it was made";
    EXPECT_TRUE(AnswersFor(buffers) == parsed);

    // With a database of its own: the data set's records first, as parsed.
    const std::string own = "Own.Record:0:*:" + std::string("0102030405060708090a0b") + "\n";
    const SignatureDatabase database = {"own.ndb", own, false};
    SetSignatureDatabases({{&database, 1}, true});
    ASSERT_EQ(LoadExtraSignatures(nullptr, ConsoleTalk), parsedCount + 1);
    std::vector<std::vector<uint8_t>> withOwn = buffers;
    withOwn.push_back(Filler(100));
    Put(withOwn.back(), 40, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11});
    std::vector<std::optional<Answer>> expected = parsed;
    expected.push_back(Answer{"Own.Record", SignatureKind::File, RepairRoutine::None, 0, 40, 50});
    EXPECT_TRUE(AnswersFor(withOwn) == expected);
    SetSignatureDatabases({});
}

// The wipe at exit clears the shown pattern of every record a search has
// handed out, of parsed databases and of the program's own data set.
TEST_F(ExtraSignatures, WipeClearsTheShownPatternsOfRecordsFound)
{
    ASSERT_EQ(Load("Shown:0:*:c1c2c3c4c5??c7c8c9{2}cacb\n"), 1u);
    std::vector<uint8_t> bytes = Filler(100);
    Put(bytes, 20, {0xC1, 0xC2, 0xC3, 0xC4, 0xC5, 0x00, 0xC7, 0xC8, 0xC9, 0x00, 0x00, 0xCA, 0xCB});
    const SignatureRecord* parsed = FindExtraSignature(bytes.data(), uint32_t(bytes.size())).record;
    ASSERT_NE(parsed, nullptr);
    const std::vector<uint8_t> shown = {0xC1, 0xC2, 0xC3, 0xC4,        0xC5, WildcardAnyByte,
                                        0xC7, 0xC8, 0xC9, WildcardGap, 0xCA, 0xCB};
    ASSERT_EQ(std::vector<uint8_t>(parsed->pattern, parsed->pattern + parsed->length), shown);
    WipeExtraSignatures();
    EXPECT_EQ(std::vector<uint8_t>(parsed->pattern, parsed->pattern + parsed->length),
              std::vector<uint8_t>(shown.size(), 0));

    ReleaseExtraSignatures();
    SetSignatureDatabases({{}, true});
    ASSERT_GT(LoadExtraSignatures(nullptr, ConsoleTalk), 0u);
    const std::vector<std::vector<uint8_t>> buffers = DataSetBuffers();
    std::vector<const SignatureRecord*> found;
    for (size_t i = 0; i < buffers.size() && found.size() < 20; i += 50)
        if (const SignatureRecord* record = FindExtraSignature(buffers[i].data(), uint32_t(buffers[i].size())).record)
            found.push_back(record);
    ASSERT_FALSE(found.empty());
    WipeExtraSignatures();
    for (const SignatureRecord* record : found)
        EXPECT_EQ(std::vector<uint8_t>(record->pattern, record->pattern + record->length),
                  std::vector<uint8_t>(record->length, 0))
            << record->name;
    SetSignatureDatabases({});
}

// The extra search written the slow and obvious way: every record tried at
// every position, lowest position first and at one position the record
// added first, with a plain backtracking match and no index.
class ReferenceExtraSearch {
public:
    // Records as the loader takes them: the lines it does not report.
    void Add(std::string_view text, const std::vector<uint32_t>& skippedLines)
    {
        std::vector<ExtraElement> elements;
        uint32_t number = 0;
        while (!text.empty()) {
            const size_t end = text.find('\n');
            const std::string_view line = TrimmedExtraLine(text.substr(0, end));
            text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
            ++number;
            std::string_view name;
            if (line.empty() || line.front() == '#' ||
                std::find(skippedLines.begin(), skippedLines.end(), number) != skippedLines.end())
                continue;
            if (ParseExtraLine(line, name, elements) != ExtraLineProblem::None)
                continue;
            byFirstByte[elements.front().byte].push_back(uint32_t(records.size()));
            records.push_back({std::string(name), elements});
        }
    }
    [[nodiscard]] size_t Count() const { return records.size(); }
    // The name and position of the earliest match, or none.
    [[nodiscard]] std::optional<std::pair<std::string, uint32_t>> Find(const std::vector<uint8_t>& bytes) const
    {
        // Only records whose first byte is there can match (a pattern
        // begins with a plain byte), in the order they were added.
        for (uint32_t start = 0; start < bytes.size(); ++start)
            for (const uint32_t r : byFirstByte[bytes[start]])
                if (Matches(records[r].elements, 0, bytes, start))
                    return std::pair{records[r].name, start};
        return std::nullopt;
    }

private:
    struct Record {
        std::string name;
        std::vector<ExtraElement> elements;
    };
    static bool Matches(const std::vector<ExtraElement>& e, size_t i, const std::vector<uint8_t>& bytes, size_t at)
    {
        if (i == e.size())
            return true;
        if (e[i].kind == ExtraElementKind::Gap) {
            const size_t most = e[i].max == ExtraGapUnbounded ? bytes.size() : at + e[i].max;
            for (size_t next = at + e[i].min; next <= most && next <= bytes.size(); ++next)
                if (Matches(e, i + 1, bytes, next))
                    return true;
            return false;
        }
        if (at >= bytes.size() || (e[i].kind == ExtraElementKind::Plain && bytes[at] != e[i].byte))
            return false;
        return Matches(e, i + 1, bytes, at + 1);
    }
    std::vector<Record> records;
    std::vector<uint32_t> byFirstByte[256];
};

std::vector<uint32_t> SkippedLines()
{
    std::vector<uint32_t> lines;
    for (const Skipped& s : skipped)
        lines.push_back(s.line);
    return lines;
}

// Bytes as programs hold them: long runs of zeros and of 0xFF, the
// instruction bytes the data set's patterns are made of, pieces of its
// patterns (whole, and cut short at the buffer's end) and random bytes.
std::vector<uint8_t> ProgramLikeBytes(std::mt19937& random, const std::vector<std::vector<uint8_t>>& pieces,
                                      size_t size)
{
    static const uint8_t common[] = {0x00, 0x00, 0x00, 0xFF, 0xE8, 0xCD, 0x21, 0xB4, 0x8B, 0x89, 0x90, 0xEB,
                                     0x74, 0x75, 0x2E, 0x5D, 0x81, 0xED, 0x0E, 0x1F, 0xBA, 0xB9, 0x50, 0xC3};
    std::vector<uint8_t> bytes;
    while (bytes.size() < size) {
        switch (random() % 5) {
        case 0:
            bytes.insert(bytes.end(), random() % 40, random() % 2 == 0 ? 0x00 : 0xFF);
            break;
        case 1:
            for (uint32_t n = random() % 30; n > 0; --n)
                bytes.push_back(common[random() % sizeof common]);
            break;
        case 2: {
            const std::vector<uint8_t>& piece = pieces[random() % pieces.size()];
            const size_t from = random() % 3 == 0 ? random() % piece.size() : 0;
            bytes.insert(bytes.end(), piece.begin() + long(from), piece.end());
            break;
        }
        default:
            for (uint32_t n = random() % 20; n > 0; --n)
                bytes.push_back(uint8_t(random()));
        }
    }
    bytes.resize(size - random() % 9);
    return bytes;
}

// Whether the search, with its vector tests and with the plain ones, finds
// in bytes what the reference finds (record and position); true when both
// found a match.
bool FoundAsTheReferenceFinds(const ReferenceExtraSearch& reference, const std::vector<uint8_t>& bytes)
{
    const auto expected = reference.Find(bytes);
    for (const bool vector : {true, false}) {
        SCOPED_TRACE(vector ? "vector tests" : "plain tests");
        AllowVectorExtraSearch(vector);
        const SignatureMatch match = FindExtraSignature(bytes.data(), uint32_t(bytes.size()));
        EXPECT_EQ(match.record != nullptr, expected.has_value()) << "buffer of " << bytes.size();
        if (match.record == nullptr || !expected.has_value())
            return false;
        EXPECT_EQ(match.record->name, expected->first) << "buffer of " << bytes.size();
        EXPECT_EQ(match.position, expected->second) << "buffer of " << bytes.size();
    }
    return true;
}

// The index finds what trying every record at every position finds: the
// program's data set over buffers that plant its patterns, over program-like
// bytes of every length near a block of eight, and a database whose keys
// must lie past leading short runs, wildcards and gaps.
TEST_F(ExtraSignatures, SearchEqualsEveryRecordTriedAtEveryPosition)
{
    (void)AddExtraSignatures(DosBootStrings(), "boot", SignatureKind::Boot, Collect);
    (void)AddExtraSignatures(DosFileStrings(), "file", SignatureKind::File, Collect);
    FinishExtraSignatures();
    ASSERT_TRUE(skipped.empty());
    ReferenceExtraSearch reference;
    reference.Add(DosBootStrings(), {});
    reference.Add(DosFileStrings(), {});
    ASSERT_EQ(reference.Count(), ExtraSignatureCount());

    std::vector<std::vector<uint8_t>> buffers = DataSetBuffers();
    std::vector<std::vector<uint8_t>> pieces;
    for (size_t i = 0; i < buffers.size(); i += 3)
        if (buffers[i].size() > 500)
            pieces.emplace_back(buffers[i].begin() + 300, buffers[i].end() - 200);
    std::mt19937 random(23);
    for (size_t size = 8; size < 1200; size += 7)
        buffers.push_back(ProgramLikeBytes(random, pieces, size));
    size_t found = 0;
    for (const std::vector<uint8_t>& bytes : buffers)
        found += FoundAsTheReferenceFinds(reference, bytes) ? 1 : 0;
    EXPECT_GT(found, 600u);
}

TEST_F(ExtraSignatures, KeysPastShortRunsWildcardsAndGapsFindEveryMatch)
{
    const std::string text = "Zeros:0:*:e800005d81ed????8db6????568b96\n"   // short runs, zeros first
                             "Gapped:0:*:b44e33c9cd21{0-31}b8013dcd2193b440b1??565acd21\n"
                             "Ranged:0:*:33c08ed82e{2-9}a80175{0-4}0e07e8????cd18b90400\n"
                             "Pairs:0:*:b92500be????8bfeac3206????aae2f8c3\n"
                             "Filler:0:*:0000000000????ffffffffff{1-3}9090909090\n"
                             "Long:0:*:0102030405060708090a0b0c0d0e0f101112131415161718\n"
                             "Star:0:*:31c0cd16b0*b0d4c3aa55\n"
                             // Its keys lie far into it: a match of it is the
                             // earliest although others are met first.
                             "Far:0:*:e8" +
                             std::string(240, '?') + "e9fa12c3d4b5a6970c1d2e\n";
    ASSERT_EQ(Load(text), 8u);
    ReferenceExtraSearch reference;
    reference.Add(text, SkippedLines());
    std::vector<std::vector<uint8_t>> pieces;
    const std::vector<std::string> planted = {"e800005d81ed00008db6ffff568b96",
                                              "b44e33c9cd21b8013dcd2193b440b100565acd21",
                                              "b44e33c9cd2111111111b8013dcd2193b440b100565acd21",
                                              "33c08ed82e0000a801750e07e81111cd18b90400",
                                              "33c08ed82e00000000000000000000a80175000000000e07e81111cd18b90400",
                                              "b92500be00008bfeac32060000aae2f8c3",
                                              "0000000000ffffffffffffff00909090909090",
                                              "0102030405060708090a0b0c0d0e0f101112131415161718",
                                              "31c0cd16b0b0d4c3aa55b0d4c3aa55",
                                              "31c0cd16b000000000000000b0d4c3aa55",
                                              "e8" + std::string(40, '1') +
                                                  "0102030405060708090a0b0c0d0e0f101112131415161718" +
                                                  std::string(152, '2') + "e9fa12c3d4b5a6970c1d2e"};
    for (const std::string& line : planted) {
        std::vector<uint8_t> piece;
        for (size_t c = 0; c + 1 < line.size(); c += 2)
            piece.push_back(uint8_t(std::stoul(line.substr(c, 2), nullptr, 16)));
        pieces.push_back(piece);
    }
    std::mt19937 random(5);
    size_t found = 0;
    for (size_t size = 8; size < 700; size += 3)
        found += FoundAsTheReferenceFinds(reference, ProgramLikeBytes(random, pieces, size)) ? 1 : 0;
    EXPECT_GT(found, 100u);
}

TEST_F(ExtraSignatures, GapHeavyPatternsEndWithinTheirBudget)
{
    // Every gap unbounded and the buffer full of the bytes each segment
    // starts with: the try gives up within its budget instead of trying
    // every combination.
    std::string hex = "0102030405060708";
    for (int i = 0; i < 32; ++i)
        hex += "*09";
    // The last segment becomes 09 0a and the buffer holds no 0a, so the pattern can never be
    // completed. Each earlier 09 fits almost anywhere, which leaves an enormous number of ways to
    // spread the segments over 30000 bytes.
    hex += "0a";
    ASSERT_EQ(Load("Heavy:0:*:" + hex + "\n"), 1u);
    std::vector<uint8_t> bytes(30000, 0x09);
    Put(bytes, 0, {1, 2, 3, 4, 5, 6, 7, 8});
    EXPECT_EQ(FindExtraSignature(bytes.data(), uint32_t(bytes.size())).record, nullptr);
}

}   // namespace
