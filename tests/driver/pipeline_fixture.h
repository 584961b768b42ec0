// Shared pieces of the pipeline and walk tests: prepared signature tables on
// a fresh simulated machine, and files that carry a real built-in pattern.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "signatures/signatures.h"
#include "tests/support/sim_test.h"
#include "tests/support/test_virus.h"

// The virus the tests plant (tests/support/test_virus.h).
inline const std::string TestFileText = TestVirusText;
inline constexpr const char* TestFileVirus = TestVirusName;

class PipelineTest : public SimTest {
protected:
    void SetUp() override;
    void TearDown() override;
};

// size bytes of zeros with the test text at offset.
[[nodiscard]] std::vector<uint8_t> Carrying(size_t size, size_t offset);
// Puts bytes at offset (growing the file when needed).
void Plant(std::vector<uint8_t>& file, size_t offset, const std::vector<uint8_t>& bytes);
[[nodiscard]] std::vector<uint8_t> TestFileBytes();
// The exact record of that name in the table, or nullptr.
[[nodiscard]] SignatureRecord* ExactRecord(const char* name);
// An exact record of the kind whose pattern is not the test file's.
[[nodiscard]] SignatureRecord* OtherRecord(SignatureKind kind);
[[nodiscard]] std::vector<uint8_t> PatternOf(const SignatureRecord& record);
