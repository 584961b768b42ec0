// The scan pipeline's disinfection tries generic repair from the inoculation
// file first, when generic repair is on.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "driver/scan_file.h"
#include "run_services/log_book.h"
#include "run_state/counters.h"
#include "tests/integrity/integrity_fixture.h"

using testing::HasSubstr;

namespace {

// Records a clean 600-byte program in the inoculation file, infects it on the simulated disk,
// sends it through ScanSingleFile and compares the result with the original bytes. The recording
// has to come before the infection, because the repair works from what was stored then. Each case
// applies its settings after SetUp, since SetUp itself turns batch mode on.
class PipelineRepair : public IntegrityTest {
protected:
    void SetUp() override
    {
        IntegrityTest::SetUp();
        for (size_t i = 0; i < original.size(); ++i)
            original[i] = uint8_t(1 + i * 13 % 241);
        AddFile(sim, "C:\\GAMES\\PLAY.COM", original);
        ASSERT_EQ(Run(IntegrityMode::RecordInoculation, "C:\\GAMES\\PLAY.COM"), 0);
        std::vector<uint8_t> infected = original;
        // An inoculation slot keeps the first 32 bytes and the length, which covers both changes
        // made here: byte 0, which was 1, and the tail beyond byte 600.
        infected[0] = 0xE9;
        infected.insert(infected.end(), TestVirusText.begin(), TestVirusText.end());
        sim.FindFile("C:\\GAMES\\PLAY.COM")->bytes = infected;
        scanSettings.batchMode = 1;
        scanSettings.batchAction = BatchActionCode::Disinfect;
    }
    std::vector<uint8_t> original = std::vector<uint8_t>(600);
};

TEST_F(PipelineRepair, GenericRepairComesFirstWhenTurnedOn)
{
    // Batch mode asks nothing: it was asked to disinfect, and its answer
    // is yes. A person may still decline.
    struct Case {
        uint16_t enabled;
        bool batch;
        const char* keys;
        bool restored;
    };
    // In the keys, D asks for disinfection and the second letter answers the offer of generic
    // repair.
    const Case cases[] = {{1, true, "", true}, {1, false, "DY", true}, {1, false, "DN", false}, {0, true, "", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.keys) + (c.enabled != 0 ? " with -I" : " without -I") + (c.batch ? " batch" : ""));
        SetUp();
        scanSettings.inoculationEnabled = c.enabled;
        scanSettings.batchMode = c.batch ? 1 : 0;
        TypeKeys(sim, c.keys);
        (void)ScanSingleFile("C:\\GAMES\\PLAY.COM");
        EXPECT_EQ(FileBytes(sim, "C:\\GAMES\\PLAY.COM") == original, c.restored);
        if (c.batch && c.restored) {
            // Batch cases type no keys, so even one question would run out of input and be counted
            // here.
            EXPECT_EQ(sim.endOfInputReads, 0);
        }
        if (c.restored) {
            EXPECT_THAT(LogLine(0), HasSubstr("Was infected with the Abraxash-1 virus. Disinfected."));
            EXPECT_EQ(scanCounters.filesCleaned, 1);
        }
        TearDown();
    }
}

}   // namespace
