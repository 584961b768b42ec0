// The file pipeline (as with -A) and the integrity run scan a file's
// contents the same way: over generated programs, plain and packed, with
// real patterns at random places, their verdicts are the same record.
#include <gtest/gtest.h>

#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "signatures/signatures.h"
#include "tests/filescan/scan_fixture.h"
#include "tests/support/pack_encoder.h"

namespace {

class VerdictsAgree : public ContentsTest {};

std::string Name(const SignatureRecord* record)
{
    return record != nullptr && record->name != nullptr ? record->name : "(clean)";
}

}   // namespace

TEST_F(VerdictsAgree, PipelineAndIntegrityRunOnGeneratedPrograms)
{
    std::vector<const SignatureRecord*> plantable = ExactRecordsOfLengths({10, 14, 16, 20, 22, 24, 25, 26}, true);
    for (const SignatureRecord* record : WildcardRecordsNear({12, 18, 24, 30}))
        plantable.push_back(record);
    ASSERT_FALSE(plantable.empty());
    std::mt19937 random(20261219);
    auto below = [&](size_t n) { return size_t(random() % n); };
    constexpr int Programs = 2000;
    int infected = 0;
    for (int i = 0; i < Programs; ++i) {
        const int packing = int(below(5));   // 0 LZ, 1 PK, else plain
        const bool packed = packing < 2;
        const size_t size = packed ? 2000 + below(33000) : 200 + below(70000);
        std::vector<uint8_t> bytes = SampleProgram(size, uint32_t(i));
        for (size_t planted = below(3); planted > 0; --planted) {
            const std::vector<uint8_t> pattern = PlantedBytes(*plantable[below(plantable.size())]);
            Place(bytes, below(size), pattern);
        }
        if (packing == 0)
            bytes = PackLzexe(bytes, {});
        else if (packing == 1)
            bytes = PackPklite(bytes, {.exe = true});
        const std::string name = packed || below(2) == 0 ? "G.EXE" : "G.COM";
        SCOPED_TRACE("program " + std::to_string(i) + ", " + name + ", " + std::to_string(bytes.size()) + " bytes" +
                     (packed ? packing == 0 ? ", LZ" : ", PK" : ""));
        const std::string pipeline = Name(PipelineVerdict(sim, name, bytes));
        const std::string integrity = Name(IntegrityRunVerdict(sim, name, bytes).record);
        EXPECT_EQ(pipeline, integrity);
        infected += pipeline != "(clean)";
    }
    // The generation does plant patterns that are found.
    EXPECT_GT(infected, Programs / 3);
}
