// The real program on a memory snapshot given on its command line: the
// hits, their labels from the DOS structures named by the host options, and
// the end of the run a boot virus in memory brings.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "run_state/counters.h"
#include "tests/memscan/memory_fixture.h"
#include "tests/support/e2e_runner.h"

using testing::HasSubstr;
using testing::Not;

TEST_F(MemoryScanTest, SnapshotHitsAreLabelledFromTheDosStructuresGiven)
{
    const SignatureRecord& file = PickRecord(Pick::FileVirus);
    const SignatureRecord& boot = PickRecord(Pick::BootVirus);
    // The snapshot: 639 KB by its BIOS data, DOS 3.30 structures as in the
    // simulated tests, a file virus in DOS's first block and a boot virus
    // in the data of the one disk buffer.
    PutWord(sim, 0x413, 639);
    LayOutDos(sim, 0x0080, 0x0026, 0x0100, 0x0800);
    LayOutDos3Buffers(sim, 0x12, {{0x0C00, 0x0000}});
    Plant(sim, 0x2000, file);
    Plant(sim, 0xC00A, boot);
    const TempDirectory tree;
    tree.AddFile("MEMORY.BIN", sim.memory);
    tree.AddFile("DISK/A.COM", Bytes(0xC3));
    const std::string memory = tree.path + "/MEMORY.BIN";
    const std::string drive = "C:=" + tree.path + "/DISK";
    // Standard output, not a terminal, shows each finished row once.
    const std::string fileHit = std::string("`") + file.name + " Virus'  found in memory.\n";
    const std::string bootHit = std::string("`") + boot.name + " Virus' (a boot virus) found in memory.\n";

    const TlvscanRun labelled = RunTlvscan({"--memory", memory, "--list-of-lists", "0080:0026", "--dos-version", "3.30",
                                            "--drive", drive, "C:\\", "-B", "-E"});
    EXPECT_EQ(labelled.exitCode, ExitFlag::MemoryVirus);
    EXPECT_THAT(labelled.stdoutText, HasSubstr("(639K real, 1K Phantom)"));
    EXPECT_THAT(labelled.stdoutText, HasSubstr(fileHit + "It was found at memory location 0000:2000 (DOS Memory)\n"));
    EXPECT_THAT(labelled.stdoutText, HasSubstr(bootHit + "It was found at memory location 0000:C00A (Disk Buffer)\n"));
    EXPECT_THAT(labelled.stdoutText, HasSubstr("A boot record or partition record virus was found in memory."));
    EXPECT_THAT(labelled.stdoutText, HasSubstr("Boot Record was not scanned. Scan again after reboot."));
    EXPECT_THAT(labelled.stdoutText, Not(HasSubstr("Checking files")));

    // Without the list of lists the same hits carry no label (standard
    // output drops the blank that ends the location line).
    const TlvscanRun plain = RunTlvscan({"--memory", memory, "--drive", drive, "C:\\", "-B", "-E"});
    EXPECT_EQ(plain.exitCode, ExitFlag::MemoryVirus);
    EXPECT_THAT(plain.stdoutText, HasSubstr(fileHit + "It was found at memory location 0000:2000\n"));
    EXPECT_THAT(plain.stdoutText, HasSubstr(bootHit + "It was found at memory location 0000:C00A\n"));
}
