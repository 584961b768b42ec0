#include "tests/signatures/signature_fixture.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <cstring>

#include "driver/driver.h"
#include "signatures/internal/signature_memory.h"

namespace {

AllocationFault fault;
int requestsOfSize = 0;

void* FaultyAllocate(size_t size)
{
    if (fault.failSize != 0 && size == fault.failSize && ++requestsOfSize >= fault.failAfter)
        return nullptr;
    return std::malloc(size);
}

uint16_t Key(const uint8_t* bytes)
{
    unsigned sum = 0;
    unsigned parity = 0;
    for (int i = 0; i < 10; ++i) {
        sum += bytes[i];
        parity ^= bytes[i];
    }
    return uint16_t((sum & 0xFF) << 8 | parity);
}

bool PatternAt(const SignatureRecord& record, const uint8_t* buffer, uint16_t length, uint16_t p)
{
    if (size_t(p) + record.length > length)
        return false;
    for (uint8_t i = 0; i < record.length; ++i)
        if (record.pattern[i] != buffer[p + i])
            return false;
    return true;
}

}  // namespace

void SignatureTest::SetUp()
{
    SimTest::SetUp();
    FailAllocations({});
    ResetSignatureState();
}

void SignatureTest::TearDown()
{
    FailAllocations({});
    ResetSignatureState();
    SimTest::TearDown();
}

void SignatureTest::PrepareTables()
{
    (void)LoadExternalSignatures();
    PrepareWildcardTable();
    BuildLookupTables();
}

void FailAllocations(AllocationFault wanted)
{
    fault = wanted;
    requestsOfSize = 0;
    SetSignatureAllocator(wanted.failSize != 0 ? FaultyAllocate : nullptr);
}

SignatureMatch ReferenceFindSignature(const uint8_t* buffer, uint16_t length)
{
    if (length <= 10)
        return {};
    for (uint16_t p = 0; p + 10 < length; ++p) {
        const uint16_t key = Key(buffer + p);
        if (SparseArray1 != nullptr) {
            if (SparseArray1[key] == 0)
                continue;
            if (SparseArray2 != nullptr && SparseArray2[buffer[p] | buffer[p + 1] << 8] == 0)
                continue;
        }
        if (fastLookupOff == 0) {
            for (const Table2Node* n = &TABLE2[buffer[p + 3]]; n != nullptr && n->record != nullptr; n = n->next)
                if (n->record->key == key && PatternAt(*n->record, buffer, length, p))
                    return {n->record, p, uint16_t(length - 10 - p)};
        } else {
            for (size_t i = 0; SignatureTable[i].kind != SignatureKind::Free; ++i)
                if (SignatureTable[i].key == key && PatternAt(SignatureTable[i], buffer, length, p))
                    return {&SignatureTable[i], p, uint16_t(length - 10 - p)};
        }
    }
    return {};
}

const SignatureRecord* ReferenceFindWildcardSignature(const uint8_t* buffer, uint16_t length)
{
    uint8_t counts[256];
    std::memcpy(counts, firstByteCounts, sizeof counts);
    for (size_t i = 0; WildcardTable[i].length != 0; ++i)
        WildcardTable[i].key |= WildcardState::Untried;
    size_t p = 0;
    size_t r = length;
    while (r >= minWildcardLength) {
        while (r > 0 && counts[buffer[p]] == 0) {
            ++p;
            --r;
        }
        if (r < minWildcardLength)
            return nullptr;
        for (size_t i = 0; WildcardTable[i].length != 0 && counts[buffer[p]] != 0; ++i) {
            SignatureRecord& record = WildcardTable[i];
            if (record.pattern[0] == buffer[p] && (record.key & WildcardState::Untried) != 0 &&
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

std::vector<uint8_t> RandomBytes(std::mt19937& random, size_t count)
{
    std::vector<uint8_t> bytes(count);
    for (uint8_t& b : bytes)
        b = uint8_t(random());
    return bytes;
}

size_t TableIndex(const SignatureRecord* record)
{
    return size_t(record - SignatureTable);
}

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
const LookupSetup setups[] = {
    {"all structures", {}},
    {"no sparse array 1", {SparseArrayBytes, 1}},
    {"no sparse array 2", {SparseArray2BlockBytes, 1}},
    {"no reserve block", {ReserveBlockBytes, 1}},
    {"TABLE2 incomplete", {sizeof(Table2Node), 300}},
};

// Plants patterns of random records at random places.
std::vector<uint8_t> PlantedBuffer(std::mt19937& random, size_t size, int plants)
{
    std::vector<uint8_t> bytes = RandomBytes(random, size);
    for (int i = 0; i < plants; ++i) {
        const SignatureRecord& record = SignatureTable[random() % BuiltinSignatureCount];
        const size_t at = random() % (size - record.length);
        std::memcpy(bytes.data() + at, record.pattern, record.length);
    }
    return bytes;
}

}  // namespace

TEST_F(SignatureTest, FindSignatureEqualsReferenceUnderEverySetup)
{
    for (const LookupSetup& setup : setups) {
        SCOPED_TRACE(setup.name);
        ResetSignatureState();
        FailAllocations(setup.fault);
        PrepareTables();
        std::mt19937 random(7);
        for (int round = 0; round < 24; ++round) {
            const size_t size = round % 8 == 0 ? WorkBufferSize : 30 + random() % 2000;
            const std::vector<uint8_t> bytes =
                round % 2 == 0 ? RandomBytes(random, size) : PlantedBuffer(random, size, 1 + round % 5);
            const auto length = uint16_t(bytes.size());
            const SignatureMatch expected = ReferenceFindSignature(bytes.data(), length);
            const SignatureMatch got = FindSignature(bytes.data(), length);
            ASSERT_EQ(got.record, expected.record) << "round " << round;
            EXPECT_EQ(got.position, expected.position);
            EXPECT_EQ(got.remaining, expected.remaining);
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
