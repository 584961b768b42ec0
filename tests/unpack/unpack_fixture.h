// Shared pieces of the unpacker tests: prepared signature tables on a fresh
// simulated machine, searches that record what the decoders hand them, and
// the decoded output put back together from those pieces.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "signatures/signatures.h"
#include "tests/support/pack_encoder.h"
#include "tests/support/sim_test.h"
#include "tests/support/test_virus.h"
#include "unpack/internal/unpack_core.h"

// The virus the tests plant (tests/support/test_virus.h).
inline const std::string TestFileText = TestVirusText;
inline constexpr const char* TestFileVirus = TestVirusName;

class UnpackTest : public SimTest {
protected:
    void SetUp() override;
    void TearDown() override;
};

// Every piece handed to each search, in order; with real set the real
// searches answer too (and the pieces up to the find are recorded).
struct RecordedSearches {
    bool real = false;
    uint32_t overlap = 0;   // what each piece repeats of the one before
    std::vector<std::vector<uint8_t>> exact;
    std::vector<std::vector<uint8_t>> wildcard;
    [[nodiscard]] UnpackSearches Searches();
};

enum class PackFormat : uint8_t { Lzexe, Pklite };

// Puts bytes on the machine as C:\T.EXE and unpacks it into a buffer of the
// work buffer's size.
UnpackOutcome Unpack(SimMachine& sim, PackFormat format, const std::vector<uint8_t>& file, RecordedSearches& searches);

// What the decoder produced, from the exact search's pieces: each LZ piece
// but the last ends with the overlap bytes the next one begins with; each PK piece after the first begins with the half
// kept from the one before.
std::vector<uint8_t> LzexeOutput(const RecordedSearches& searches);
std::vector<uint8_t> PkliteOutput(const RecordedSearches& searches);

std::vector<uint8_t> TestFileBytes();
// Puts bytes at offset (growing the vector when needed).
void Plant(std::vector<uint8_t>& bytes, size_t offset, const std::vector<uint8_t>& what);
// True when the bytes contain the test text's signature as stored.
bool HoldsPattern(const std::vector<uint8_t>& bytes);
