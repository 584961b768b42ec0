// The patch area as an installer finds it, and the defaults the program
// takes from it.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "driver/command_line.h"
#include "integrity/self_check_area.h"
#include "run_state/settings.h"
#include "tests/support/sim_test.h"

namespace {

std::string AreaBytes(size_t offset, size_t size)
{
    std::string bytes;
    for (size_t i = 0; i < size; ++i)
        bytes += tlvscanPatchArea[offset + i];
    return bytes;
}

TEST(PatchArea, HoldsTheMarkersAndDefaultPathsAtTheirOffsets)
{
    EXPECT_EQ(AreaBytes(0, 6), std::string("SOP=>\0", 6));
    EXPECT_EQ(AreaBytes(82, 5), std::string("<==>\0", 5));
    EXPECT_EQ(AreaBytes(168, 6), std::string("<=EOP\0", 6));
    EXPECT_EQ(AreaBytes(6, 76), std::string("C:\\TLV\\TOLVA.DAT\0", 17) + std::string(58, ' ') + std::string(1, '\0'));
    EXPECT_EQ(AreaBytes(87, 81),
              std::string("C:\\TLV\\INOC.TLO\0\0", 17) + std::string(63, ' ') + std::string(1, '\0'));
}

TEST_F(SimTest, DefaultsComeFromThePatchArea)
{
    SettleDatabaseDefaults();
    EXPECT_STREQ(scanSettings.protectionFile, "C:\\TLV\\TOLVA.DAT");
    EXPECT_STREQ(scanSettings.inoculationFile, "C:\\TLV\\INOC.TLO");
    EXPECT_EQ(scanSettings.inoculationEnabled, 0);   // no such file on this machine
    EXPECT_EQ(sim.dos.OpenHandles(), 0u);

    sim.AddFile("C:\\TLV\\INOC.TLO", Bytes(0));
    SettleDatabaseDefaults();
    EXPECT_EQ(scanSettings.inoculationEnabled, 1);
    EXPECT_EQ(sim.dos.OpenHandles(), 0u);   // opened only to look, and closed
}

}   // namespace
