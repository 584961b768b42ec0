// The settings ScanContents hands the detector chain: above debug level 8
// the locator scan's steps are shown, each waiting for a key.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filescan/scan_contents.h"
#include "run_state/settings.h"
#include "tests/filescan/scan_fixture.h"

namespace {

class ChainOptionsTest : public ContentsTest {};

}   // namespace

TEST_F(ChainOptionsTest, LocatorStepsAreShownAboveDebugLevelEight)
{
    // A clean program whose entry lies behind a leading jump.
    std::vector<uint8_t> bytes = {0xE9, 0x00, 0x00};
    bytes.resize(3 + 1184, 0x90);
    bytes.push_back(0xCD);
    bytes.push_back(0x20);
    AddFile(sim, "C:\\L.COM", bytes);
    for (const uint16_t level : {8, 9}) {
        SCOPED_TRACE(level);
        scanSettings.debugLevel = level;
        sim.transcript.clear();
        sim.keys.clear();
        sim.nextKey = 0;
        TypeKeys(sim, "..........");
        const HandleResult opened = DosOpen("C:\\L.COM", OpenMode::Read);
        ASSERT_EQ(opened.error, DosError::None);
        const ScanOutcome outcome = ScanContents(opened.handle, ScanRequest{});
        DosClose(opened.handle);
        EXPECT_EQ(outcome.record, nullptr);
        if (level > 8) {
            EXPECT_NE(sim.transcript.find("Name: 16850\r\nLooking at entry: 4a0\r\ntracing\r\n"), std::string::npos)
                << sim.transcript;
            EXPECT_EQ(sim.nextKey, 8u);
        } else {
            EXPECT_EQ(sim.transcript, "");
            EXPECT_EQ(sim.nextKey, 0u);
        }
    }
}
