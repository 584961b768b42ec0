// The signature file on the real program: its signatures counted at
// start-up, found in a tree, and repaired by the string the file gives.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/builders.h"
#include "tests/support/disk_images.h"
#include "tests/support/e2e_runner.h"

using testing::HasSubstr;

namespace {

std::vector<uint8_t> ReadBack(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}   // namespace

namespace {

// A COM host of 40 bytes; the virus behind it jumps from the start to
// base + 3 with base = 40 + 43 and keeps the host's first four bytes at
// base - 25, as the string on the P line says.
struct HostAndInfected {
    std::vector<uint8_t> clean;
    std::vector<uint8_t> infected;
};
HostAndInfected ExternalVirusSample()
{
    HostAndInfected sample;
    sample.clean = TextBytes("\xB4\x09\xBA\x0C\x01\xCD\x21\xB8\x00\x4C\xCD\x21 hello from the host! ");
    sample.clean.resize(40, '$');
    sample.infected = sample.clean;
    sample.infected.resize(240, 'v');
    std::copy(sample.clean.begin(), sample.clean.begin() + 4, sample.infected.begin() + 83 - 25);
    const std::vector<uint8_t> mark = TextBytes("EXTERNAL-VIRUS-1");
    std::copy(mark.begin(), mark.end(), sample.infected.begin() + 150);
    sample.infected[0] = 0xE9;
    sample.infected[1] = 83;
    sample.infected[2] = 0x00;
    sample.infected[3] = 0x90;
    return sample;
}

const char* const SignatureText = "# signatures of this site\r\n"
                                  "P EXT.VIRUS 45585445524E414C2D56495255532D31 <CFFFFFFD54FFE70000>\r\n"
                                  "p ext.wild 4558??45524E414C2D56\r\n";

}   // namespace

TEST(SignatureFileRun, ARepairOnADisketteImageLeavesACleanFileSystem)
{
    // The signature file lies on C:, the infected program in a diskette
    // image made and read back by mtools.
    const HostAndInfected sample = ExternalVirusSample();
    TempDirectory tree;
    tree.AddFile("TOLVA/TOLVA.VIR", TextBytes(SignatureText));
    tree.AddFile("E.COM", sample.infected);
    const std::string image = tree / "floppy.img";
    const std::string m = " -i " + image + " ";
    Shell("mkfs.fat -C " + image + " 1440 >/dev/null && mmd" + m + "::/GAMES && mcopy" + m + (tree / "E.COM") +
          " ::/GAMES/E.COM && mattrib" + m + "+r ::/GAMES/E.COM");
    const TlvscanRun run = RunTlvscan(
        {"--drive", "C:=" + tree.path, "--disk", "A:=" + image, "A:\\", "-BD", "-M", "-E", "-RC:\\SCAN.LOG"});
    EXPECT_EQ(run.exitCode & 0x04, 0) << run.stdoutText;
    Shell("mcopy -n" + m + "::/GAMES/E.COM " + (tree / "back.com"));
    EXPECT_EQ(ReadBack(tree / "back.com"), sample.clean);
    EXPECT_THAT(Shell("mattrib" + m + "::/GAMES/E.COM"), HasSubstr("R     ::/GAMES/E.COM"));   // still read-only
    EXPECT_THAT(Shell("mdir -a -b" + m + "::/GAMES"), testing::Not(HasSubstr("$$$")));
    int status = -1;
    (void)Shell("fsck.fat -n " + image, &status);
    EXPECT_EQ(status, 0);
    const std::vector<uint8_t> log = ReadBack(tree / "SCAN.LOG");
    EXPECT_THAT(std::string(log.begin(), log.end()), HasSubstr("Was infected with the EXT.VIRUS virus. Disinfected."));
}

TEST(SignatureFileRun, AddedSignaturesAreCountedFoundAndRepaired)
{
    // A COM host of 40 bytes; the virus behind it jumps from the start to
    // base + 3 with base = 40 + 43 and keeps the host's first four bytes at
    // base - 25, as the string on the P line says.
    std::vector<uint8_t> clean = TextBytes("\xB4\x09\xBA\x0C\x01\xCD\x21\xB8\x00\x4C\xCD\x21 hello from the host! ");
    clean.resize(40, '$');
    std::vector<uint8_t> infected = clean;
    infected.resize(240, 'v');
    std::copy(clean.begin(), clean.begin() + 4, infected.begin() + 83 - 25);
    const std::vector<uint8_t> mark = TextBytes("EXTERNAL-VIRUS-1");
    std::copy(mark.begin(), mark.end(), infected.begin() + 150);
    infected[0] = 0xE9;
    infected[1] = 83;
    infected[2] = 0x00;
    infected[3] = 0x90;

    TempDirectory tree;
    tree.AddFile("TOLVA/TOLVA.VIR", TextBytes("# signatures of this site\r\n"
                                              "P EXT.VIRUS 45585445524E414C2D56495255532D31 <CFFFFFFD54FFE70000>\r\n"
                                              "p ext.wild 4558??45524E414C2D56\r\n"));
    tree.AddFile("GAMES/E.COM", infected);
    const TlvscanRun run = RunTlvscan({"--drive", "C:=" + tree.path, "C:\\", "-BD", "-M", "-E"});
    EXPECT_THAT(run.stdoutText, HasSubstr("Checking files and boot against 1968 signatures")) << run.stdoutText;
    EXPECT_EQ(ReadBack(tree / "GAMES/E.COM"), clean);
    const std::vector<uint8_t> log = ReadBack(tree / "TLVSCAN.LOG");
    EXPECT_THAT(std::string(log.begin(), log.end()), HasSubstr("Was infected with the EXT.VIRUS virus. Disinfected."));
    EXPECT_EQ(run.exitCode & 0x04, 0) << "nothing infected is left";
}
