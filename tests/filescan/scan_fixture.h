// Shared pieces of the tests of a file's contents: the simulated machine
// with the signature tables prepared as at start-up, real built-in records
// to plant, and the two scans whose verdicts must agree, the file
// pipeline's (as with -A) and the integrity run's.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "signatures/signatures.h"
#include "tests/support/sim_test.h"

class ContentsTest : public SimTest {
protected:
    void SetUp() override;
    void TearDown() override;
};

// What a planted record's bytes are: its exact pattern, or for a wildcard
// record its elements with "?" as 00h and each gap as no bytes at all.
[[nodiscard]] std::vector<uint8_t> PlantedBytes(const SignatureRecord& record);

// The first file record of the exact table of each length asked for that a
// search finds where it is planted between zeros, particularly virulent
// ones only when asked (a memory hit of one ends the run); a test failure
// for a length without one.
[[nodiscard]] std::vector<const SignatureRecord*> ExactRecordsOfLengths(const std::vector<uint8_t>& lengths,
                                                                        bool virulentToo);
// Wildcard records (searched anywhere, not only at fixed places) of about
// these planted lengths that the wildcard search finds between zeros.
[[nodiscard]] std::vector<const SignatureRecord*> WildcardRecordsNear(const std::vector<size_t>& lengths);

// The file pipeline's verdict on C:\<name> holding bytes, scanned as a
// whole: the record named in its result line, nullptr when clean.
[[nodiscard]] const SignatureRecord* PipelineVerdict(SimMachine& sim, const std::string& name,
                                                     const std::vector<uint8_t>& bytes);
// The integrity run's scan of the same file: its record, and its code.
struct IntegrityVerdict {
    const SignatureRecord* record = nullptr;
    uint16_t code = 0;
};
[[nodiscard]] IntegrityVerdict IntegrityRunVerdict(SimMachine& sim, const std::string& name,
                                                   const std::vector<uint8_t>& bytes);

// Puts bytes at offset (growing the vector when needed).
void Place(std::vector<uint8_t>& bytes, size_t offset, const std::vector<uint8_t>& what);
