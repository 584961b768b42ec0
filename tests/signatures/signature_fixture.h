// Shared pieces of the signature tests: a fixture with freshly prepared
// tables, an allocator that runs out of memory on request, and plain
// reference versions of the two buffer searches, written the slow and
// obvious way, to compare the real ones against.
#pragma once

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "signatures/signatures.h"
#include "tests/support/sim_test.h"

class SignatureTest : public SimTest {
protected:
    void SetUp() override;
    void TearDown() override;
    // Restore, prepare and build, as start-up does.
    static void PrepareTables();
};

// Allocation requests of exactly failSize bytes fail (0: none fails); the
// failAfter-th request of that size and later ones, counting from 1.
struct AllocationFault {
    size_t failSize = 0;
    int failAfter = 1;
};
void FailAllocations(AllocationFault fault);

// Literal versions of the searches: the exact one compares every record at
// every position and consults no lookup structure; the wildcard one walks
// as the search does, with counts it takes from the records.
[[nodiscard]] SignatureMatch ReferenceFindSignature(const uint8_t* buffer, uint16_t length);
[[nodiscard]] const SignatureRecord* ReferenceFindWildcardSignature(const uint8_t* buffer, uint16_t length);

[[nodiscard]] std::vector<uint8_t> RandomBytes(std::mt19937& random, size_t count);
[[nodiscard]] size_t TableIndex(const SignatureRecord* record);
[[nodiscard]] const SignatureRecord* RecordNamed(const char* name);
[[nodiscard]] const SignatureRecord* WildcardNamed(const char* name);

// Tables prepared as at start-up, and files opened for reading on drive C:,
// each under a fresh name (C:\F1.COM, C:\F2.COM, ...).
class DetectorTest : public SignatureTest {
protected:
    void SetUp() override;
    FileHandle Open(const std::vector<uint8_t>& bytes);
    [[nodiscard]] std::string LastPath() const;
    int files = 0;
};
// The detector record of that name.
[[nodiscard]] const SignatureRecord* DetectorNamed(const char* name);
