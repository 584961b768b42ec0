// The buffer searches: every built-in record is found where it is planted,
// under every lookup set-up, and the edges of the windows and gaps.
#include <cstring>
#include <string>

#include "driver/internal/phases.h"
#include "signatures/internal/search_index.h"
#include "signatures/internal/signature_memory.h"
#include "tests/signatures/signature_fixture.h"

namespace {

// One set-up of the lookup structures: the fault is armed before the tables are prepared, and the
// name labels failures in the trace.
struct LookupCase {
    const char* name;
    AllocationFault fault;
};
// The empty fault lets all allocations through. The others make one block allocation fail, so the
// same searches must succeed with part or all of the lookup structures absent.
const LookupCase lookupCases[] = {
    {"all structures", {}},
    {"no arrays, no TABLE2", {ReserveBlockBytes, 1}},
    {"no sparse array 2", {SparseArray2BlockBytes, 1}},
    {"no sparse array 1", {SparseArrayBytes, 1}},
};

// Random bytes none of which equals a literal element of the record, so
// nothing around the plant can start a partial match.
std::vector<uint8_t> FillerFor(std::mt19937& random, const SignatureRecord& record, size_t count)
{
    // Marks the values of the pattern's elements, the gap and any-byte codes included, so the
    // filler avoids those as well.
    bool used[256] = {};
    for (uint8_t k = 0; k < record.length; ++k)
        used[record.pattern[k]] = true;
    std::vector<uint8_t> bytes(count);
    // Redraws until the value is unused. The loop ends because a pattern is short: with 29
    // elements at least 227 of the 256 values stay free.
    for (uint8_t& b : bytes) {
        do
            b = uint8_t(random());
        while (used[b]);
    }
    return bytes;
}

}   // namespace

TEST_F(SignatureTest, EveryExactRecordIsFoundWherePlanted)
{
    for (const LookupCase& c : lookupCases) {
        for (const bool vector : {true, false}) {
            SCOPED_TRACE(std::string(c.name) + (vector ? "" : ", plain keys"));
            AllowVectorKeys(vector);
            ResetSignatureState();
            FailAllocations(c.fault);
            PrepareTables();
            std::mt19937 random(3);
            for (size_t i = 0; i < BuiltinSignatureCount; ++i) {
                const SignatureRecord& record = SignatureTable[i];
                if (!Searchable(record))
                    continue;   // never found (signature_rules_test.cpp)
                std::vector<uint8_t> bytes = RandomBytes(random, 300);
                // Every start modulo the search's 64-byte step, record by
                // record in turn.
                const size_t at = 64 * (random() % 3) + i % 64;
                std::memcpy(bytes.data() + at, record.pattern, record.length);
                const SignatureMatch got = FindSignature(bytes.data(), uint16_t(bytes.size()));
                ASSERT_NE(got.record, nullptr) << record.name;
                EXPECT_EQ(got.position, at) << record.name;
                EXPECT_EQ(got.remaining, bytes.size() - 10 - at) << record.name;
                // An earlier record with the same pattern start may win.
                EXPECT_LE(TableIndex(got.record), i) << record.name;
                EXPECT_EQ(std::memcmp(got.record->pattern, bytes.data() + at, got.record->length), 0) << record.name;
            }
        }
    }
}

// The places worked out at build time are those a start would work out, so
// the keys a start enters are the ones chosen for the built-in records.
TEST_F(SignatureTest, GeneratedKeyPlacesAreTheBuiltInRecordsOwn)
{
    PrepareTables();
    ASSERT_EQ(GeneratedKeyPlaces().size(), BuiltinSignatureCount);
    for (size_t i = 0; i < BuiltinSignatureCount; ++i) {
        if (Searchable(SignatureTable[i])) {
            EXPECT_EQ(GeneratedKeyPlaces()[i], SampledKeyPlace(SignatureTable[i])) << SignatureTable[i].name;
        }
    }
}

TEST_F(SignatureTest, EveryWildcardRecordIsFoundWherePlanted)
{
    PrepareTables();
    std::mt19937 random(5);
    for (size_t i = 0; i < BuiltinWildcardSignatures; ++i) {
        const SignatureRecord& record = WildcardTable[i];
        if (!Searchable(record))
            continue;
        SCOPED_TRACE(record.name);
        std::vector<uint8_t> bytes = FillerFor(random, record, 400);
        size_t at = 20 + random() % 200;
        const size_t start = at;
        for (uint8_t k = 0; k < record.length; ++k) {
            if (record.pattern[k] == WildcardGap)
                at += random() % 32;   // up to 31 filler bytes
            else if (record.pattern[k] == WildcardAnyByte)
                bytes[at++] = uint8_t(random());
            else
                bytes[at++] = record.pattern[k];
        }
        const SignatureRecord* got = FindWildcardSignature(bytes.data(), uint16_t(bytes.size()));
        ASSERT_NE(got, nullptr);
        if (got != &record) {
            EXPECT_LT(got - WildcardTable, ptrdiff_t(i));
            EXPECT_TRUE(WildcardMatch(got->pattern, got->length, bytes.data() + start, uint16_t(400 - start)));
        }
    }
}

TEST_F(SignatureTest, FindSignatureWindowEdges)
{
    PrepareTables();
    const SignatureRecord* ten = nullptr;
    const SignatureRecord* sixteen = nullptr;
    for (size_t i = 0; i < BuiltinSignatureCount; ++i) {
        if (!Searchable(SignatureTable[i]))
            continue;
        if (SignatureTable[i].length == 10 && ten == nullptr)
            ten = &SignatureTable[i];
        if (SignatureTable[i].length == 16 && sixteen == nullptr)
            sixteen = &SignatureTable[i];
    }
    ASSERT_NE(ten, nullptr);
    ASSERT_NE(sixteen, nullptr);
    struct Case {
        const char* name;
        const SignatureRecord* record;
        size_t length;   // buffer length
        size_t at;       // where the pattern is planted
        bool found;
    };
    const Case cases[] = {
        {"ten-byte buffer holding a ten-byte pattern", ten, 10, 0, false},
        {"ten-byte pattern in the last window", ten, 40, 30, false},
        {"ten-byte pattern one before the last window", ten, 40, 29, true},
        {"pattern ending at the last byte", sixteen, 40, 24, true},
        {"pattern at the first position", sixteen, 16 + 1, 0, true},
        {"pattern running one byte past the end", sixteen, 40, 25, false},
        {"pattern running far past the end", sixteen, 40, 29, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole pattern lies in memory; only the length cuts it.
        std::vector<uint8_t> memory(c.at + c.record->length + 8, 0x90);
        std::memcpy(memory.data() + c.at, c.record->pattern, c.record->length);
        const SignatureMatch got = FindSignature(memory.data(), uint16_t(c.length));
        EXPECT_EQ(got.record, c.found ? c.record : nullptr);
        EXPECT_EQ(got.position, c.found ? c.at : 0);
        EXPECT_EQ(got.remaining, c.found ? c.length - 10 - c.at : 0);
    }
}

TEST_F(SignatureTest, RecordsOfOneListAreTriedInTableOrder)
{
    // Two added records with the same first ten bytes (so the same key and
    // fourth byte), both matching at one place: the earlier one wins.
    static uint8_t longer[] = {0x0E, 0x1F, 0xB4, 0x09, 0xBA, 0x10, 0x01, 0xCD, 0x21, 0xB8, 0x00, 0x4C, 0xCD, 0x21};
    static uint8_t shorter[] = {0x0E, 0x1F, 0xB4, 0x09, 0xBA, 0x10, 0x01, 0xCD, 0x21, 0xB8, 0x00, 0x4C};
    std::vector<uint8_t> bytes(40, 0);
    std::memcpy(bytes.data() + 7, longer, sizeof longer);
    for (bool longerFirst : {true, false}) {
        SCOPED_TRACE(longerFirst ? "longer first" : "shorter first");
        ResetSignatureState();
        (void)LoadExternalSignatures(ConsoleTalk);
        SignatureRecord a = {SignatureKind::File, longer, uint8_t(sizeof longer), "A", {}, 0, 0};
        SignatureRecord b = {SignatureKind::File, shorter, uint8_t(sizeof shorter), "B", {}, 0, 0};
        SignatureTable[BuiltinSignatureCount] = longerFirst ? a : b;
        SignatureTable[BuiltinSignatureCount + 1] = longerFirst ? b : a;
        PrepareWildcardTable();
        BuildLookupTables();
        const SignatureMatch got = FindSignature(bytes.data(), uint16_t(bytes.size()));
        ASSERT_NE(got.record, nullptr);
        EXPECT_STREQ(got.record->name, longerFirst ? "A" : "B");
        EXPECT_EQ(got.position, 7);
    }
}

TEST_F(SignatureTest, FirstRecordIsFoundThroughTable2)
{
    PrepareTables();
    ASSERT_EQ(signatureState.fastLookupOff, 0);
    const SignatureRecord& first = SignatureTable[0];
    EXPECT_EQ(signatureState.TABLE2[first.pattern[3]].record, &first);
    std::vector<uint8_t> bytes(32, 0);
    std::memcpy(bytes.data() + 1, first.pattern, first.length);
    EXPECT_EQ(FindSignature(bytes.data(), 32).record, &first);
}

TEST(WildcardMatch, GapsAnyBytesAndRestarts)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> pattern;
        std::vector<uint8_t> buffer;
        bool match;
    };
    auto gapOf = [](size_t n) {
        std::vector<uint8_t> bytes = {0xB4};
        bytes.insert(bytes.end(), n, 0x90);
        bytes.push_back(0xCD);
        bytes.push_back(0x21);
        bytes.push_back(0x00);   // the gap element counts among the elements left
        return bytes;
    };
    const Case cases[] = {
        {"plain run", Bytes(0xB4, 0x4C, 0xCD), Bytes(0x00, 0xB4, 0x4C, 0xCD), true},
        {"any byte", Bytes(0xB4, 0x3F, 0xCD), Bytes(0xB4, 0x77, 0xCD), true},
        {"gap of 0", Bytes(0xB4, 0x2A, 0xCD, 0x21), gapOf(0), true},
        {"gap of 31", Bytes(0xB4, 0x2A, 0xCD, 0x21), gapOf(31), true},
        {"gap of 32", Bytes(0xB4, 0x2A, 0xCD, 0x21), gapOf(32), false},
        {"restart after a partial match", Bytes(0xB4, 0x4C, 0xCD), Bytes(0xB4, 0x00, 0xB4, 0x4C, 0xCD), true},
        {"last byte missing", Bytes(0xB4, 0x4C, 0xCD), Bytes(0xB4, 0x4C), false},
        {"gap as last element", Bytes(0xB4, 0x2A), Bytes(0x00, 0xB4, 0x00), true},
        {"fewer bytes left than elements", Bytes(0xB4, 0x2A, 0xCD), Bytes(0xB4, 0xCD), false},
        {"a '?' after a gap is looked for literally", Bytes(0xB4, 0x2A, 0x3F, 0xCD), Bytes(0xB4, 0x11, 0xCD), false},
        // No backtracking: the overlapping start is passed by.
        {"overlapping prefix", Bytes(0xB4, 0xB4, 0x4C), Bytes(0xB4, 0xB4, 0xB4, 0x4C), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(
            WildcardMatch(c.pattern.data(), uint16_t(c.pattern.size()), c.buffer.data(), uint16_t(c.buffer.size())),
            c.match);
    }
}

// A record tried in one buffer is untried again in the next one, where it
// is not met: each search leaves the bits a search of its buffer alone
// leaves, also after the table was built anew.
TEST_F(SignatureTest, WildcardRecordsAreUntriedAgainInTheNextBuffer)
{
    PrepareTables();
    uint8_t unused = 0;
    while (signatureState.firstByteCounts[unused] != 0)
        ++unused;
    const std::vector<uint8_t> nothing(200, unused);   // no record's first element
    std::mt19937 random(17);
    for (const size_t index : {size_t(0), size_t(1), size_t(0)}) {
        const SignatureRecord& record = WildcardTable[index];
        SCOPED_TRACE(record.name);
        std::vector<uint8_t> bytes = FillerFor(random, record, 200);
        for (uint8_t k = 0; k < record.length; ++k)
            bytes[50 + k] = record.pattern[k] == WildcardGap ? bytes[50 + k] : record.pattern[k];
        ASSERT_EQ(FindWildcardSignature(bytes.data(), 200), &record);
        EXPECT_EQ(record.key & WildcardState::Untried, 0);
        EXPECT_EQ(FindWildcardSignature(nothing.data(), 200), nullptr);
        for (size_t i = 0; i < WildcardTableSize && WildcardTable[i].length != 0; ++i)
            EXPECT_NE(WildcardTable[i].key & WildcardState::Untried, 0) << WildcardTable[i].name;
        ASSERT_EQ(FindWildcardSignature(bytes.data(), 200), &record);
        // A record the last search did not try, its bit cleared as a table
        // built anew may leave it (a record put in its place).
        PrepareWildcardTable();
        WildcardTable[2].key &= uint16_t(~WildcardState::Untried);
        EXPECT_EQ(FindWildcardSignature(nothing.data(), 200), nullptr);
        EXPECT_NE(WildcardTable[2].key & WildcardState::Untried, 0);
    }
}

TEST_F(SignatureTest, WildcardRecordIsTriedOncePerBuffer)
{
    PrepareTables();
    const SignatureRecord& record = WildcardTable[0];
    std::mt19937 random(9);
    std::vector<uint8_t> bytes = FillerFor(random, record, 200);
    // Only a lone first element at 10, the full pattern at 100 (ahead of it).
    bytes[10] = record.pattern[0];
    // A gap element leaves the filler byte in place and so becomes a gap of one byte. An any-byte
    // element is written as its own code, which matches as well as another value would.
    for (uint8_t k = 0; k < record.length; ++k)
        bytes[100 + k] = record.pattern[k] == WildcardGap ? bytes[100 + k] : record.pattern[k];
    // The match must be reached although the first element already appears at 10. Afterwards the
    // cleared Untried bit shows that the record's one try is spent.
    EXPECT_EQ(FindWildcardSignature(bytes.data(), 200), &record);
    EXPECT_EQ(record.key & WildcardState::Untried, 0);
    // Marked position-only, it is not tried at all.
    WildcardTable[0].key |= WildcardState::PositionOnly;
    // The bytes are unchanged, so only the new mark can account for the different result.
    EXPECT_EQ(FindWildcardSignature(bytes.data(), 200), nullptr);
}
