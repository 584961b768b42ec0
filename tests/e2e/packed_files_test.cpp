// The tlvscan binary on a tree of packed programs made by the tests' packer:
// clean ones are clean; a pattern the unpacked image alone shows is
// reported with its "Before" note, exit bit 04h and the alert's compression
// title; a file that only looks packed does not stop the run.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "run_state/counters.h"
#include "tests/support/builders.h"
#include "tests/support/e2e_runner.h"
#include "tests/support/pack_encoder.h"
#include "tests/support/test_virus.h"

using testing::HasSubstr;
using testing::Not;

namespace {

const std::string TestText = TestVirusText;

// The pattern overwrites bytes from offset 12000 on and inserts none, so the clean and the
// infected program are both 20000 bytes long and differ only there.
std::vector<uint8_t> Program(bool infected)
{
    std::vector<uint8_t> image = SampleProgram(20000, 31);
    if (infected)
        std::copy(TestText.begin(), TestText.end(), image.begin() + 12000);
    return image;
}

// Binary mode keeps the log's \r\n line ends, which the expected texts contain. A file that cannot
// be opened reads as an empty string.
std::string ReadHostFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

struct Packed {
    const char* name;
    // A plain function pointer, so the table's lambdas must capture nothing; they build the
    // program anew at each call.
    std::vector<uint8_t> (*pack)(bool infected);
    const char* note;
};

// Both LZEXE versions, and PKLITE as EXE and COM with the large and scrambled options in different
// combinations. Options not named keep their defaults.
const Packed Programs[] = {
    {"L90.EXE", [](bool i) { return PackLzexe(Program(i), {LzexeVersion::V090}); }, "(LZE Before Compression)"},
    {"L91.EXE", [](bool i) { return PackLzexe(Program(i), {LzexeVersion::V091}); }, "(LZE Before Compression)"},
    {"PN.EXE", [](bool i) { return PackPklite(Program(i), {.exe = true}); }, "(PKL Before Compression)"},
    {"PLS.EXE", [](bool i) { return PackPklite(Program(i), {.exe = true, .large = true, .scrambled = true}); },
     "(PKL Before Compression)"},
    {"PNS.COM", [](bool i) { return PackPklite(Program(i), {.exe = false, .scrambled = true}); },
     "(PKL Before Compression)"},
    {"PL.COM", [](bool i) { return PackPklite(Program(i), {.exe = false, .large = true}); },
     "(PKL Before Compression)"},
};

TEST(PackedFiles, CleanAndInfectedInBothFormats)
{
    TempDirectory tree;
    // Each program is packed twice under the same name, so the directory alone tells the clean
    // copy from the infected one.
    for (const Packed& p : Programs) {
        tree.AddFile(std::string("CLEAN/") + p.name, p.pack(false));
        tree.AddFile(std::string("DIRTY/") + p.name, p.pack(true));
    }
    const TlvscanRun clean = RunTlvscan({"--drive", "C:=" + tree.path, "C:\\CLEAN", "-M", "-E", "-BI"});
    // Only the infected bit is tested, so other bits in the exit code do not matter here.
    EXPECT_EQ(clean.exitCode & ExitFlag::InfectedFile, 0);
    EXPECT_THAT(clean.screenText, HasSubstr("C:\\CLEAN is clean"));

    const TlvscanRun dirty = RunTlvscan({"--drive", "C:=" + tree.path, "C:\\DIRTY", "-M", "-E", "-BI"});
    EXPECT_NE(dirty.exitCode & ExitFlag::InfectedFile, 0);
    const std::string log = ReadHostFile(tree.path + "/TLVSCAN.LOG");
    for (const Packed& p : Programs) {
        SCOPED_TRACE(p.name);
        // The expected text runs from the name over the line break to the end of the note, which
        // ties the virus and its note to this very file and not to a neighbour in the log.
        EXPECT_THAT(log, HasSubstr(std::string("C:\\DIRTY\\") + p.name + "  \r\n   Is infected with the " +
                                   "Abraxash-1 virus. " + p.note + "\r\n"));
    }
    // The log is read after both runs, so this covers each of them. The backslash at the end
    // limits the test to files below CLEAN; the bare target name may appear.
    EXPECT_THAT(log, Not(HasSubstr("C:\\CLEAN\\")));
}

TEST(PackedFiles, AlertNamesTheCompression)
{
    TempDirectory tree;
    tree.AddFile("GAME.EXE", PackPklite(Program(true), {.exe = true, .large = true}));
    tree.AddFile("TOOL.EXE", PackLzexe(Program(true), {LzexeVersion::V091}));
    // Unlike the other runs this one has no -BI and is fed two keys, for two infected files. The
    // two titles also differ in their article, "a PKLITE" and "an LZE".
    const TlvscanRun run = RunTlvscan({"--drive", "C:=" + tree.path, "C:\\", "-M", "-E", "--keys", "II"});
    EXPECT_NE(run.exitCode & ExitFlag::InfectedFile, 0);
    EXPECT_THAT(run.stdoutText, HasSubstr("VIRUS ALERT on a PKLITE-Compressed file before compression!"));
    EXPECT_THAT(run.stdoutText, HasSubstr("VIRUS ALERT on an LZE-Compressed file before compression!"));
}

TEST(PackedFiles, FileThatOnlyLooksPackedDoesNotEndTheRun)
{
    // A COM file that jumps to 2000: the start window, read 512 bytes before
    // the three bytes read there, carries the marks; the file's start does not.
    std::vector<uint8_t> looks(3000, 0x90);
    // The jump's distance is stored low byte first and counts from the end of the three-byte
    // instruction: 07CDh + 3 = 07D0h, which is 2000.
    looks[0] = 0xE9;   // jmp 07D0h
    looks[1] = 0xCD;
    looks[2] = 0x07;
    // After three bytes are read at 2000 the position is 2003, and 512 bytes before that is 1491,
    // the first byte of the window. The marks therefore go to 1491 + 44 = 1535, while offset 44 of
    // the file itself holds only 90h.
    looks[1491] = 0xB8;
    const uint8_t marks[] = {0x03, 0x01, 'P', 'K'};
    std::copy(std::begin(marks), std::end(marks), looks.begin() + 1491 + 44);
    // An ordinary infected program beside the lookalike: its report shows that the scan still does
    // its work with A.COM in the tree.
    std::vector<uint8_t> infected(3000, 0x90);
    infected[0] = 0xC3;
    std::copy(TestText.begin(), TestText.end(), infected.begin() + 200);
    TempDirectory tree;
    tree.AddFile("A.COM", looks);
    tree.AddFile("B.COM", infected);
    const TlvscanRun run = RunTlvscan({"--drive", "C:=" + tree.path, "C:\\", "-M", "-E", "-BI"});
    EXPECT_EQ(run.exitCode & ExitFlag::InfectedFile, ExitFlag::InfectedFile);
    EXPECT_THAT(ReadHostFile(tree.path + "/TLVSCAN.LOG"), HasSubstr("C:\\B.COM"));
    EXPECT_THAT(run.stdoutText, Not(HasSubstr("Not a PKLITE file!")));
}

}   // namespace
