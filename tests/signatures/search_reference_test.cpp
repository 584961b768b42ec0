#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "driver/internal/phases.h"
#include "signatures/internal/search_index.h"
#include "signatures/internal/signature_memory.h"
#include "tests/signatures/signature_fixture.h"

namespace {

// Kept at file level because the allocator hook receives nothing but a size.
AllocationFault fault;
int requestsOfSize = 0;

// Fails requests of one chosen size from the failAfter-th on and serves all others. With failAfter
// 300, the first 299 requests of that size succeed and each later one gets null. A failSize of 0
// fails nothing.
void* FaultyAllocate(size_t size)
{
    // The size is compared before the counter is raised, so requests of other sizes do not move
    // the failing point.
    if (fault.failSize != 0 && size == fault.failSize && ++requestsOfSize >= fault.failAfter)
        return nullptr;
    return std::malloc(size);
}

bool PatternAt(const SignatureRecord& record, const uint8_t* buffer, uint16_t length, uint16_t p)
{
    // Comes before any byte is compared, so a pattern that would run over the end is never read
    // there. In 100 bytes a pattern of 12 can match at 88 but not at 89.
    if (size_t(p) + record.length > length)
        return false;
    for (uint8_t i = 0; i < record.length; ++i)
        if (record.pattern[i] != buffer[p + i])
            return false;
    return true;
}

uint32_t KeyOf(const uint8_t* bytes)
{
    uint32_t key = 0;
    for (int i = 2; i >= 0; --i)
        key = key << 8 | bytes[i];
    return key;
}

// Changes each entry of the filter words of the record's keys once,
// wherever its keys are sampled.
template <typename Change>
void ChangeKeyEntries(const SignatureRecord& r, Change change)
{
    std::vector<uint32_t> words;
    for (uint32_t k = 0; k + 3 <= r.length; ++k) {
        const uint32_t f = SampledKeyFilterWord(SampledKeyHash(KeyOf(r.pattern + k)));
        if (std::find(words.begin(), words.end(), f) != words.end())
            continue;
        words.push_back(f);
        for (uint32_t i = searchIndex.keyStart[f]; i < searchIndex.keyStart[f + 1]; ++i)
            searchIndex.keyEntries[i] = change(searchIndex.keyEntries[i]);
    }
}

}   // namespace

void SignatureTest::SetUp()
{
    SimTest::SetUp();
    FailAllocations({});
    ResetSignatureState();
}

void SignatureTest::TearDown()
{
    AllowVectorKeys(true);
    FailAllocations({});
    ResetSignatureState();
    SimTest::TearDown();
}

void SignatureTest::PrepareTables()
{
    (void)LoadExternalSignatures(ConsoleTalk);
    PrepareWildcardTable();
    BuildLookupTables();
}

// Restarts the count, so failAfter is counted from this call. An empty fault hands over null in
// place of FaultyAllocate.
void FailAllocations(AllocationFault wanted)
{
    fault = wanted;
    requestsOfSize = 0;
    SetSignatureAllocator(wanted.failSize != 0 ? FaultyAllocate : nullptr);
}

// Every record of the table compared at every position, nothing else
// consulted: no key, no sparse array, no TABLE2, so that a fault in any of
// them shows as a difference. Positions in order, at one position the
// records in table order; the last ten-byte window is never examined.
SignatureMatch ReferenceFindSignature(const uint8_t* buffer, uint16_t length)
{
    if (length <= 10)
        return {};
    for (uint16_t p = 0; p + 10 < length; ++p) {
        for (size_t i = 0; i < SignatureTableSize && SignatureTable[i].kind != SignatureKind::Free; ++i) {
            const SignatureRecord& record = SignatureTable[i];
            if (Searchable(record) && PatternAt(record, buffer, length, p))
                return {&record, p, uint16_t(length - 10 - p)};
        }
    }
    return {};
}

// The walk of the wildcard search with its first-element counts and
// shortest length taken from the records themselves, not from what the
// preparation computed.
const SignatureRecord* ReferenceFindWildcardSignature(const uint8_t* buffer, uint16_t length)
{
    uint8_t counts[256] = {};
    size_t shortest = 256;
    for (size_t i = 0; WildcardTable[i].length != 0; ++i) {
        SignatureRecord& record = WildcardTable[i];
        record.key |= WildcardState::Untried;
        if (!Searchable(record))
            continue;
        ++counts[record.pattern[0]];
        shortest = std::min<size_t>(shortest, record.length);
    }
    size_t p = 0;
    size_t r = length;
    while (r >= shortest) {
        while (r > 0 && counts[buffer[p]] == 0) {
            ++p;
            --r;
        }
        if (r < shortest)
            return nullptr;
        for (size_t i = 0; WildcardTable[i].length != 0 && counts[buffer[p]] != 0; ++i) {
            SignatureRecord& record = WildcardTable[i];
            if (Searchable(record) && record.pattern[0] == buffer[p] && (record.key & WildcardState::Untried) != 0 &&
                (record.key & WildcardState::PositionOnly) == 0 && record.length <= r) {
                record.key &= uint16_t(~WildcardState::Untried);
                --counts[buffer[p]];
                if (WildcardMatch(record.pattern, record.length, buffer + p, uint16_t(r)))
                    return &record;
            }
        }
        ++p;
        --r;
    }
    return nullptr;
}

// Takes one draw per byte and keeps its low eight bits, so the caller's generator moves on by
// exactly count draws.
std::vector<uint8_t> RandomBytes(std::mt19937& random, size_t count)
{
    std::vector<uint8_t> bytes(count);
    for (uint8_t& b : bytes)
        b = uint8_t(random());
    return bytes;
}

// Only for pointers into SignatureTable; the subtraction has no meaning for a wildcard or other
// record.
size_t TableIndex(const SignatureRecord* record)
{
    return size_t(record - SignatureTable);
}

// Returns the first row with that name, or null. The row without a name ends the table.
const SignatureRecord* RecordNamed(const char* name)
{
    for (size_t i = 0; SignatureTable[i].name != nullptr; ++i)
        if (std::strcmp(SignatureTable[i].name, name) == 0)
            return &SignatureTable[i];
    return nullptr;
}

const SignatureRecord* WildcardNamed(const char* name)
{
    for (size_t i = 0; WildcardTable[i].name != nullptr; ++i)
        if (std::strcmp(WildcardTable[i].name, name) == 0)
            return &WildcardTable[i];
    return nullptr;
}

// ---- The real searches against the reference ----

namespace {

// The lookup set-ups the exact search must give the same answers under.
struct LookupSetup {
    const char* name;
    AllocationFault fault;
};
// Each fault names the size of the block to refuse and the request at which refusing starts. A 1
// means the structure is never granted, while 300 lets 299 nodes through, so that the chains break
// off part way.
const LookupSetup setups[] = {
    {"all structures", {}},
    {"no sparse array 1", {SparseArrayBytes, 1}},
    {"no sparse array 2", {SparseArray2BlockBytes, 1}},
    {"no reserve block", {ReserveBlockBytes, 1}},
    {"TABLE2 incomplete", {sizeof(Table2Node), 300}},
};

// Plants patterns of random records at random places. Clustered, they all
// start within 24 bytes of one place, overlapping, so that the search meets
// their keys in an order other than that of their starts.
std::vector<uint8_t> PlantedBuffer(std::mt19937& random, size_t size, int plants, bool clustered)
{
    std::vector<uint8_t> bytes = RandomBytes(random, size);
    const size_t place = random() % (size / 2);
    for (int i = 0; i < plants; ++i) {
        const SignatureRecord& record = SignatureTable[random() % BuiltinSignatureCount];
        const size_t room = size - record.length;
        const size_t at = clustered ? std::min(room, place + random() % 24) : random() % room;
        std::memcpy(bytes.data() + at, record.pattern, record.length);
    }
    return bytes;
}

}   // namespace

TEST_F(SignatureTest, FindSignatureEqualsReferenceUnderEverySetup)
{
    for (const LookupSetup& setup : setups) {
        SCOPED_TRACE(setup.name);
        ResetSignatureState();
        FailAllocations(setup.fault);
        PrepareTables();
        std::mt19937 random(7);
        for (int round = 0; round < 48; ++round) {
            const size_t size = round % 8 == 0 ? WorkBufferSize : 30 + random() % 2000;
            const std::vector<uint8_t> bytes =
                round % 2 == 0 ? RandomBytes(random, size) : PlantedBuffer(random, size, 1 + round % 5, round % 4 == 3);
            const auto length = uint16_t(bytes.size());
            const SignatureMatch expected = ReferenceFindSignature(bytes.data(), length);
            // With eight keys tested at a time where the processor can, and
            // with the plain test of each key.
            for (const bool vector : {true, false}) {
                AllowVectorKeys(vector);
                const SignatureMatch got = FindSignature(bytes.data(), length);
                ASSERT_EQ(got.record, expected.record) << "round " << round << (vector ? "" : ", plain keys");
                EXPECT_EQ(got.position, expected.position);
                EXPECT_EQ(got.remaining, expected.remaining);
            }
        }
    }
}

// Two records whose patterns overlap where one run of code holds both, so
// that the key of the later start may be met before the key of the earlier
// one: the earlier start wins, wherever the pair lies against the search's
// steps. The two records get fresh random patterns (their keys then lie
// wherever such bytes put them).
TEST_F(SignatureTest, OverlappingPatternsGiveTheEarlierStart)
{
    PrepareTables();
    SignatureRecord* longer = nullptr;
    SignatureRecord* shorter = nullptr;
    for (size_t i = 0; i < BuiltinSignatureCount; ++i) {
        SignatureRecord& record = SignatureTable[i];
        if (Searchable(record) && record.length == 24 && longer == nullptr)
            longer = &record;
        if (Searchable(record) && record.length == 16 && shorter == nullptr)
            shorter = &record;
    }
    ASSERT_NE(longer, nullptr);
    ASSERT_NE(shorter, nullptr);
    std::mt19937 random(11);
    int earlierWins = 0;
    int cases = 0;
    for (int code = 0; code < 6; ++code) {
        const std::vector<uint8_t> run = RandomBytes(random, 64);
        for (size_t shift = 1; shift + 4 <= longer->length; ++shift) {
            std::memcpy(longer->pattern, run.data(), longer->length);
            std::memcpy(shorter->pattern, run.data() + shift, shorter->length);
            BuildLookupTables();
            for (size_t at = 0; at < 16; ++at) {
                SCOPED_TRACE("code " + std::to_string(code) + ", shift " + std::to_string(shift) + ", at " +
                             std::to_string(at));
                std::vector<uint8_t> bytes = RandomBytes(random, 120);
                std::memcpy(bytes.data() + 16 + at, run.data(), 40);
                const auto length = uint16_t(bytes.size());
                const SignatureMatch expected = ReferenceFindSignature(bytes.data(), length);
                const SignatureMatch got = FindSignature(bytes.data(), length);
                ASSERT_EQ(got.record, expected.record);
                EXPECT_EQ(got.position, expected.position);
                ++cases;
                earlierWins += expected.record == longer && expected.position == 16 + at ? 1 : 0;
            }
        }
    }
    // The fixture shows the case it is for.
    EXPECT_EQ(earlierWins, cases);
}

// The reference owes nothing to the lookup structures: each fault in one of
// them makes the search miss a planted record that the reference still
// finds.
TEST_F(SignatureTest, ReferenceStandsApartFromTheLookupStructures)
{
    using Fault = void (*)(SignatureRecord & record);
    const struct {
        const char* name;
        Fault apply;
    } faults[] = {
        {"its key's byte of sparse array 1 cleared",
         [](SignatureRecord& r) { signatureState.SparseArray1[r.key] = 0; }},
        {"its first pair's byte of sparse array 2 cleared",
         [](SignatureRecord& r) { signatureState.SparseArray2[r.pattern[0] | r.pattern[1] << 8] = 0; }},
        {"its keys cleared from the key filter",
         [](SignatureRecord& r) {
             for (uint32_t k = 0; k + 3 <= r.length; ++k)
                 searchIndex.keyFilter[SampledKeyFilterWord(SampledKeyHash(KeyOf(r.pattern + k)))] = 0;
         }},
        {"its keys' entries gone",
         [](SignatureRecord& r) {
             // A start no plant is at.
             ChangeKeyEntries(r, [](uint32_t entry) { return KeyEntry(entry, 255); });
         }},
        {"its keys' entries naming other first bytes",
         [](SignatureRecord& r) { ChangeKeyEntries(r, [](uint32_t entry) { return entry ^ 0x010000; }); }},
        {"its stored key wrong", [](SignatureRecord& r) { r.key ^= 1; }},
        {"left out of its TABLE2 list",
         [](SignatureRecord& r) {
             // Its node names a record no search compares instead.
             static const SignatureRecord nothing = {.name = "nothing", .rule = MatchRule::Never};
             for (Table2Node* node = &signatureState.TABLE2[r.pattern[3]]; node != nullptr; node = node->next)
                 if (node->record == &r)
                     node->record = &nothing;
         }},
    };
    for (const auto& fault : faults) {
        for (const size_t index : {size_t(0), size_t(200), size_t(1500)}) {
            SCOPED_TRACE(std::string(fault.name) + ", record " + std::to_string(index));
            ResetSignatureState();
            PrepareTables();
            SignatureRecord& record = SignatureTable[index];
            ASSERT_TRUE(Searchable(record));
            std::vector<uint8_t> bytes(400, 0x90);
            std::memcpy(bytes.data() + 123, record.pattern, record.length);
            const auto length = uint16_t(bytes.size());
            ASSERT_EQ(FindSignature(bytes.data(), length).record, &record);
            fault.apply(record);
            EXPECT_NE(FindSignature(bytes.data(), length).record, &record);
            const SignatureMatch reference = ReferenceFindSignature(bytes.data(), length);
            EXPECT_EQ(reference.record, &record);
            EXPECT_EQ(reference.position, 123);
        }
    }
}

TEST_F(SignatureTest, FindWildcardSignatureEqualsReference)
{
    PrepareTables();
    // Two position-table records are matched at their positions only.
    WildcardTable[3].key |= WildcardState::PositionOnly;
    WildcardTable[40].key |= WildcardState::PositionOnly;
    std::mt19937 random(11);
    for (int round = 0; round < 200; ++round) {
        std::vector<uint8_t> bytes = RandomBytes(random, 64 + random() % 1200);
        // Plant wildcard patterns with their "?" filled and gaps left as is.
        for (int plant = 0; plant < round % 4; ++plant) {
            const SignatureRecord& record = WildcardTable[random() % BuiltinWildcardSignatures];
            // The subtraction needs a buffer longer than twice the pattern. Each element below
            // moves on by one byte, a gap included, so a plant takes record.length bytes.
            size_t at = random() % (bytes.size() - 2 * record.length);
            for (uint8_t k = 0; k < record.length; ++k)
                if (record.pattern[k] != WildcardAnyByte && record.pattern[k] != WildcardGap)
                    bytes[at++] = record.pattern[k];
                else
                    ++at;
        }
        const auto length = uint16_t(bytes.size());
        const SignatureRecord* expected = ReferenceFindWildcardSignature(bytes.data(), length);
        const SignatureRecord* got = FindWildcardSignature(bytes.data(), length);
        ASSERT_EQ(got, expected) << "round " << round;
    }
}

// ---- The wildcard search against the reference, on buffers built to trip it ----

namespace {

// Writes the record's pattern at `at`: "?" as a random byte, each gap as
// gapBytes bytes (a random count up to 31 when negative) of gapFill (random
// bytes when negative). Returns the end of the plant, or at when it would
// not fit.
size_t Plant(std::mt19937& random, std::vector<uint8_t>& bytes, const SignatureRecord& record, size_t at,
             int gapBytes = -1, int gapFill = -1)
{
    // The plant is put together aside, so one that does not fit leaves the buffer untouched.
    // Callers recognise this by a returned end equal to at.
    std::vector<uint8_t> plant;
    for (uint8_t k = 0; k < record.length; ++k) {
        const uint8_t element = record.pattern[k];
        if (element == WildcardGap) {
            const size_t n = gapBytes < 0 ? random() % 32 : size_t(gapBytes);
            for (size_t g = 0; g < n; ++g)
                plant.push_back(gapFill < 0 ? uint8_t(random()) : uint8_t(gapFill));
        } else {
            // A "?" in first place is written as itself, because the search compares the first
            // element as a plain byte.
            plant.push_back(element == WildcardAnyByte && k != 0 ? uint8_t(random()) : element);
        }
    }
    if (at + plant.size() > bytes.size())
        return at;
    std::memcpy(bytes.data() + at, plant.data(), plant.size());
    return at + plant.size();
}

// The size with all gaps empty, which is the number of elements that are not gaps. Its own
// generator leaves the caller's sequence alone, and 512 bytes suffice because k and the length
// have eight bits.
size_t PlantedSize(const SignatureRecord& record)
{
    std::mt19937 random(0);
    std::vector<uint8_t> bytes(512);
    return Plant(random, bytes, record, 0, 0);
}

// Counts up to the end row on each call, so rows added behind the built-in ones are drawn too.
const SignatureRecord& AnyWildcard(std::mt19937& random)
{
    size_t count = 0;
    while (WildcardTable[count].length != 0)
        ++count;
    return WildcardTable[random() % count];
}

// Compares the search with the reference on one buffer; the winner has been
// tried and a position-only record never is.
void ExpectSameAsReference(const std::vector<uint8_t>& bytes, const std::string& what)
{
    const auto length = uint16_t(bytes.size());
    // The reference runs first, because both searches work on the same Untried flags and the
    // checks below are about the state after the real search.
    const SignatureRecord* expected = ReferenceFindWildcardSignature(bytes.data(), length);
    const SignatureRecord* got = FindWildcardSignature(bytes.data(), length);
    ASSERT_EQ(got, expected) << what << ": got " << (got != nullptr ? got->name : "none") << ", expected "
                             << (expected != nullptr ? expected->name : "none");
    if (got != nullptr) {
        EXPECT_EQ(got->key & WildcardState::Untried, 0) << what;
    }
    // A position-only record must still carry Untried: losing it would mean the search had spent a
    // try on it.
    for (size_t i = 0; WildcardTable[i].length != 0; ++i) {
        if ((WildcardTable[i].key & WildcardState::PositionOnly) != 0) {
            EXPECT_NE(WildcardTable[i].key & WildcardState::Untried, 0) << what << ": " << WildcardTable[i].name;
        }
    }
}

// A case is built once per round. The round number lets a builder step through fixed sizes or
// records, and the generator supplies the rest.
struct BufferCase {
    const char* name;
    int rounds;
    std::vector<uint8_t> (*build)(std::mt19937& random, int round);
};

const BufferCase bufferCases[] = {
    {"random bytes of every size up to a work buffer", 40,
     [](std::mt19937& random, int round) {
         // The list has 14 sizes, one for each of the first 14 rounds; later rounds draw 20 to
         // 3019 bytes.
         const size_t sizes[] = {0, 1, 2, 3, 9, 10, 11, 12, 13, 30, 255, 256, 512, WorkBufferSize};
         return RandomBytes(random, round < 14 ? sizes[round] : 20 + random() % 3000);
     }},
    {"each record planted in random bytes", int(BuiltinWildcardSignatures),
     [](std::mt19937& random, int round) {
         std::vector<uint8_t> bytes = RandomBytes(random, 64 + random() % 700);
         // The round is the table index here, which is why this case has exactly as many rounds as
         // there are built-in wildcard records.
         const SignatureRecord& record = WildcardTable[round];
         (void)Plant(random, bytes, record, random() % (bytes.size() - PlantedSize(record) - 31));
         return bytes;
     }},
    {"plants at the very start and ending at the last byte", 80,
     [](std::mt19937& random, int round) {
         std::vector<uint8_t> bytes = RandomBytes(random, 40 + random() % 300);
         const SignatureRecord& record = AnyWildcard(random);
         // Measured with empty gaps and planted with empty gaps, so the odd rounds end exactly on
         // the last byte. A record too long for the buffer goes to the first branch, where Plant
         // leaves the bytes as they are.
         const size_t size = PlantedSize(record);
         if (round % 2 == 0 || size > bytes.size())
             (void)Plant(random, bytes, record, 0, 0);
         else
             (void)Plant(random, bytes, record, bytes.size() - size, 0);
         return bytes;
     }},
    {"overlapping plants", 120,
     [](std::mt19937& random, int) {
         std::vector<uint8_t> bytes = RandomBytes(random, 200 + random() % 400);
         size_t at = random() % 100;
         for (int plant = 0; plant < 3; ++plant) {
             const SignatureRecord& record = AnyWildcard(random);
             // If the plant does not fit, end equals at and the next record is tried from the same
             // place.
             const size_t end = Plant(random, bytes, record, at);
             at = end > at ? at + 1 + random() % (end - at) : at;   // the next begins inside this one
         }
         return bytes;
     }},
    // Runs of many patterns side by side: partial matches, restarts and
    // look-alike starts everywhere.
    {"pattern fragments", 150,
     [](std::mt19937& random, int) {
         std::vector<uint8_t> bytes;
         while (bytes.size() < 300 + random() % 600) {
             const SignatureRecord& record = AnyWildcard(random);
             const size_t from = random() % record.length;
             // At least one element and at most those left from the starting one, so the copy
             // never runs past the pattern.
             const size_t count = 1 + random() % (record.length - from);
             for (size_t k = from; k < from + count; ++k)
                 bytes.push_back(record.pattern[k] == WildcardGap ? uint8_t(random()) : record.pattern[k]);
         }
         return bytes;
     }},
    {"plants with one byte changed", 120,
     [](std::mt19937& random, int) {
         std::vector<uint8_t> bytes = RandomBytes(random, 100 + random() % 400);
         const size_t at = random() % 60;
         const size_t end = Plant(random, bytes, AnyWildcard(random), at);
         // The XOR value is 1 to 255 and never 0, so the byte really changes. It may still lie
         // under a "?" or in a gap, where the record goes on matching, so the reference decides
         // what to expect.
         if (end > at)
             bytes[at + random() % (end - at)] ^= uint8_t(1 + random() % 255);
         return bytes;
     }},
    // The first elements of many records ahead of a plant: each record is
    // tried there, once, and only the match from there on counts.
    {"first elements ahead of the plants", 120,
     [](std::mt19937& random, int) {
         std::vector<uint8_t> bytes = RandomBytes(random, 300 + random() % 400);
         for (size_t k = 0; k < 40; ++k)
             bytes[random() % 200] = AnyWildcard(random).pattern[0];
         for (int plant = 0; plant < 2; ++plant)
             (void)Plant(random, bytes, AnyWildcard(random), 100 + random() % 150);
         return bytes;
     }},
};

}   // namespace

TEST_F(SignatureTest, FindWildcardSignatureEqualsReferenceOnBuiltBuffers)
{
    PrepareTables();
    // The unmarked pass must come first: nothing in the loop takes PositionOnly off again, and the
    // marks last until the tables are reset.
    for (const bool positionOnly : {false, true}) {
        // Position-table records take no part in the search once marked.
        for (size_t i = 0; i < WildcardPositionTableSize && WildcardPositionTable[i].record != nullptr; ++i)
            if (positionOnly)
                WildcardPositionTable[i].record->key |= WildcardState::PositionOnly;
        for (const BufferCase& c : bufferCases) {
            // A fresh seed for each case keeps its buffers independent of the cases before it.
            std::mt19937 random(21);
            for (int round = 0; round < c.rounds; ++round)
                ExpectSameAsReference(c.build(random, round), std::string(c.name) + " #" + std::to_string(round) +
                                                                  (positionOnly ? " (position-only)" : ""));
        }
    }
}

// Gaps: 31 bytes between the elements around a gap still match, 32 do not,
// for every record whose gaps are each followed by a plain element.
TEST_F(SignatureTest, WildcardGapOf31MatchesAnd32DoesNot)
{
    PrepareTables();
    constexpr uint8_t filler = 0xD4;   // in no wildcard pattern
    std::mt19937 random(23);
    size_t tested = 0;
    for (size_t i = 0; i < BuiltinWildcardSignatures; ++i) {
        const SignatureRecord& record = WildcardTable[i];
        bool gapped = false;
        bool plainAfterEachGap = true;
        for (uint8_t k = 1; k < record.length; ++k) {
            if (record.pattern[k] != WildcardGap)
                continue;
            gapped = true;
            // A "?" after a gap would take one filler byte itself and so move the limit: with B4 *
            // ? CD, 32 bytes between B4 and CD could still match.
            const bool plainNext = k + 1 < record.length && record.pattern[k + 1] != WildcardGap &&
                                   record.pattern[k + 1] != WildcardAnyByte;
            plainAfterEachGap = plainAfterEachGap && plainNext;
        }
        if (!gapped || !plainAfterEachGap)
            continue;
        ++tested;
        for (const int gap : {0, 1, 31, 32, 40}) {
            SCOPED_TRACE(std::string(record.name) + ", gap " + std::to_string(gap));
            // Sized for the worst case, where every element is a gap of 40 bytes, with 16 bytes
            // ahead of the plant and 16 behind, so Plant cannot refuse it.
            std::vector<uint8_t> bytes(32 + PlantedSize(record) + 40 * record.length, filler);
            (void)Plant(random, bytes, record, 16, gap, filler);
            const SignatureRecord* expected = ReferenceFindWildcardSignature(bytes.data(), uint16_t(bytes.size()));
            // Holds the reference itself to a known answer, so the two searches cannot pass by
            // sharing the same wrong limit.
            EXPECT_EQ(expected == &record, gap < 32);
            EXPECT_EQ(FindWildcardSignature(bytes.data(), uint16_t(bytes.size())), expected);
        }
    }
    // Keeps the test from passing with nearly every record filtered out above.
    EXPECT_GT(tested, 10u);
}

// Records the built-in table has no example of: runs too short to anchor, a
// "?" or "*" as the first element (compared as a plain byte there), the only
// long run after a gap, two gaps in a row, a gap as the last element.
TEST_F(SignatureTest, FindWildcardSignatureEqualsReferenceForUnusualPatterns)
{
    static uint8_t patterns[][8] = {
        {0x3F, 0xB4, 0x2A, 0xCD, 0x21},       {0xB4, 0x3F, 0xCD, 0x3F, 0x21, 0x2A, 0x4C},
        {0x2A, 0xB4, 0x09, 0xCD, 0x21},       {0x3F, 0x3F, 0x0E, 0x1F, 0x2A, 0xB4, 0x4C, 0xCD},
        {0xE8, 0x2A, 0x2A, 0x5D, 0x81, 0xED}, {0xB8, 0x2A},
    };
    const uint8_t lengths[] = {5, 7, 5, 8, 6, 2};
    const size_t first = BuiltinWildcardSignatures;
    const size_t count = std::size(lengths);
    for (size_t k = 0; k < count; ++k)
        WildcardTable[first + k] = {SignatureKind::File, patterns[k], lengths[k], "unusual", {}, 0, 0};
    PrepareTables();
    std::mt19937 random(29);
    for (int round = 0; round < 400; ++round) {
        std::vector<uint8_t> bytes = RandomBytes(random, 2 + random() % 300);
        for (int plant = 0; plant < 1 + round % 3; ++plant) {
            const SignatureRecord& record = WildcardTable[first + random() % count];
            const size_t at = random() % bytes.size();
            const size_t end = Plant(random, bytes, record, at);
            if (round % 4 == 3 && end > at)
                bytes[at + random() % (end - at)] ^= uint8_t(1 + random() % 255);
        }
        if (round % 5 == 0)
            bytes[random() % bytes.size()] = WildcardTable[first + random() % count].pattern[0];
        ExpectSameAsReference(bytes, "round " + std::to_string(round));
    }
}

// The base set-up resets the signature state, so the tables can be prepared only after it.
void DetectorTest::SetUp()
{
    SignatureTest::SetUp();
    PrepareTables();
}

// The counter is raised before the path is formed, so LastPath names the file just opened and each
// call gets a new one. The handle is left open for the caller. A failed open is recorded, but the
// test goes on.
FileHandle DetectorTest::Open(const std::vector<uint8_t>& bytes)
{
    ++files;
    AddFile(sim, LastPath(), bytes);
    const HandleResult opened = DosOpen(LastPath().c_str(), OpenMode::Read);
    EXPECT_EQ(opened.error, DosError::None);
    return opened.handle;
}

std::string DetectorTest::LastPath() const
{
    return "C:\\F" + std::to_string(files) + ".COM";
}

// The list holds pointers and ends with a null one. An unknown name gives null, which the caller
// has to check.
const SignatureRecord* DetectorNamed(const char* name)
{
    for (size_t i = 0; DetectorRecords[i] != nullptr; ++i)
        if (std::strcmp(DetectorRecords[i]->name, name) == 0)
            return DetectorRecords[i];
    return nullptr;
}
