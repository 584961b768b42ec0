// The tlvscan binary scanning generated trees that hold files with a real
// built-in pattern (the test virus of tests/support/test_virus.h) where the windows
// read it: batch actions, the alert answered by scripted keys, exit codes
// and inputs that must give a defined end.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "run_state/counters.h"
#include "tests/support/builders.h"
#include "tests/support/e2e_runner.h"
#include "tests/support/test_virus.h"

using testing::HasSubstr;
using testing::Not;

namespace {

const std::string TestText = TestVirusText;

// The caller must keep offset plus the pattern's length within size, as the copy does not check.
// An offset above 0 keeps the ret in the first byte, so the code at the start jumps nowhere.
std::vector<uint8_t> Carrying(size_t size, size_t offset)
{
    std::vector<uint8_t> bytes(size, 0x90);
    bytes[0] = 0xC3;
    std::copy(TestText.begin(), TestText.end(), bytes.begin() + long(offset));
    return bytes;
}

// Binary mode keeps the \r\n pairs that the log checks spell out. A file that cannot be opened
// reads as an empty string, so a missing log shows up as a failed match.
std::string ReadHostFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Each test gets a new fixture object and so a tree of its own, with one file without the pattern
// and one that carries it at offset 200.
class ScanFiles : public testing::Test {
protected:
    void SetUp() override
    {
        tree.AddFile("CLEAN.COM", Bytes(0xC3));
        tree.AddFile("GAMES/PLAY.COM", Carrying(3000, 200));
    }
    TlvscanRun Run(std::vector<std::string> arguments)
    {
        // The common arguments go in front, so a test's own switches come last. -E belongs here
        // because the tests read the ExitFlag bits; the runs further down without it exit with 0
        // even when files are infected.
        arguments.insert(arguments.begin(), {"--drive", "C:=" + tree.path, "C:\\", "-M", "-E"});
        return RunTlvscan(arguments);
    }
    std::string Log() const { return ReadHostFile(tree.path + "/TLVSCAN.LOG"); }

    TempDirectory tree;
};

TEST_F(ScanFiles, BatchActions)
{
    const std::vector<uint8_t> original = Carrying(3000, 200);
    struct Case {
        const char* name;
        const char* switchText;
        // The text that must directly follow the path line, up to its line end. "virus. \r\n"
        // therefore also proves that no word such as "Removed." was added.
        std::string logText;
        bool left;
        const char* movedTo;
        int infectedBit;
    };
    // Only removal clears the infected bit: a renamed file is still infected under its new name,
    // and an ignored one stays where it was.
    const Case cases[] = {
        {"ignore", "-BI", "   Is infected with the Abraxash-1 virus. \r\n", true, nullptr, ExitFlag::InfectedFile},
        {"remove", "-BR", "   Was infected with the Abraxash-1 virus. Removed.\r\n", false, nullptr, 0},
        {"rename", "-BM", "   Was infected with the Abraxash-1 virus. Renamed.\r\n", false, "GAMES/PLAY.VIR",
         ExitFlag::InfectedFile},
        // No built-in record has a repair routine yet: the file is left.
        {"disinfect", "-BD", "   Is infected with the Abraxash-1 virus. \r\n", true, nullptr, ExitFlag::InfectedFile},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The cases share one tree, so each starts by restoring what the last one removed or
        // renamed. A leftover log could satisfy the match with old lines, and a leftover PLAY.VIR
        // would push the rename on to PLAY.VI2. In the first round the unlinks find nothing, which
        // does no harm.
        tree.AddFile("GAMES/PLAY.COM", original);
        ::unlink((tree.path + "/TLVSCAN.LOG").c_str());
        ::unlink((tree.path + "/GAMES/PLAY.VIR").c_str());
        const TlvscanRun run = Run({c.switchText});
        EXPECT_EQ(run.exitCode & ExitFlag::InfectedFile, c.infectedBit);
        // The report shows the line with its sentence break blanked.
        EXPECT_THAT(Log(), HasSubstr("C:\\GAMES\\PLAY.COM  \r\n" + c.logText));
        EXPECT_EQ(tree.Exists("GAMES/PLAY.COM"), c.left);
        if (c.movedTo != nullptr) {
            // The comparison of all 3000 bytes shows that renaming leaves the contents alone; a
            // missing target would read as empty and fail.
            EXPECT_EQ(ReadHostFile(tree.path + "/" + c.movedTo), std::string(original.begin(), original.end()));
        }
        // Holds for all four actions: the directory is called dirty even when its infected file
        // has been removed.
        EXPECT_THAT(run.screenText, HasSubstr("C:\\ is dirty"));
    }
}

TEST_F(ScanFiles, RenameKeepsAnEarlierQuarantinedFile)
{
    tree.AddFile("GAMES/PLAY.VIR", TextBytes("earlier"));
    const TlvscanRun run = Run({"-BM"});
    EXPECT_EQ(ReadHostFile(tree.path + "/GAMES/PLAY.VIR"), "earlier");
    // With PLAY.VIR taken, the last letter of the extension gives way to a 2 and the older file
    // keeps its contents.
    EXPECT_TRUE(tree.Exists("GAMES/PLAY.VI2"));
    EXPECT_FALSE(tree.Exists("GAMES/PLAY.COM"));
    EXPECT_NE(run.exitCode & ExitFlag::InfectedFile, 0);
}

TEST_F(ScanFiles, AlertAnsweredByKeys)
{
    struct Case {
        const char* name;
        const char* keys;
        bool left;
        int exitBits;
    };
    const Case cases[] = {
        {"remove", "R", false, 0},
        {"ignore", "I", true, ExitFlag::InfectedFile},
        // D is not offered without a repair: it beeps, and the keys run out.
        {"disinfect not offered", "D", true, ExitFlag::InfectedFile | ExitFlag::Incomplete},
        {"escape stops the scan", "{Esc}", true, ExitFlag::InfectedFile | ExitFlag::Incomplete},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Puts the program back after the case that removes it, so that every case raises the
        // alert.
        tree.AddFile("GAMES/PLAY.COM", Carrying(3000, 200));
        const TlvscanRun run = Run({"--keys", c.keys});
        EXPECT_EQ(tree.Exists("GAMES/PLAY.COM"), c.left);
        EXPECT_EQ(run.exitCode & (ExitFlag::InfectedFile | ExitFlag::Incomplete), c.exitBits);
        EXPECT_THAT(run.stdoutText, HasSubstr("is infected with the `Abraxash-1 Virus'."));
        EXPECT_THAT(run.stdoutText, HasSubstr("Press `R' to remove, `I' to ignore and continue."));
        EXPECT_THAT(run.stdoutText, Not(HasSubstr("`D' to disinfect")));
    }
}

TEST_F(ScanFiles, WindowEdgeCases)
{
    std::vector<uint8_t> exeNamedCom(20000, 0);
    exeNamedCom[0] = 'M';
    exeNamedCom[1] = 'Z';
    exeNamedCom[8] = 2;         // 32-byte header
    exeNamedCom[0x14] = 0x20;   // IP 1F20h: entry 7F40h (32576)
    exeNamedCom[0x15] = 0x1F;
    exeNamedCom[0x18] = 0x1C;
    // The 32-byte header plus IP 1F20h (7968), with CS zero, puts the entry at 8000. The pattern
    // starts 1024 bytes before it, at 6976, far from both ends of the 20000 bytes.
    std::copy(TestText.begin(), TestText.end(), exeNamedCom.begin() + 8000 - 1024);
    std::vector<uint8_t> jumpPastEnd = Carrying(2000, 300);
    // The displacement F000h is stored low byte first and counts from the next instruction at
    // offset 3, giving F003h, or 61443, in a file of 2000 bytes. The pattern at 300 must still be
    // found.
    jumpPastEnd[0] = 0xE9;   // jmp F003h: past the listed size
    jumpPastEnd[1] = 0x00;
    jumpPastEnd[2] = 0xF0;
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool dirty;
    };
    // The last case marks the limit of a scan without -A: a pattern at 9000 of 20000 bytes, with
    // no jump or header leading to it, is not reported.
    const Case cases[] = {
        {"500-byte COM", Carrying(500, 420), true},
        {"jump past the listed size", jumpPastEnd, true},
        {"X.COM beginning with MZ", exeNamedCom, true},
        {"between the windows", Carrying(20000, 9000), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A separate tree is needed because the fixture's infected PLAY.COM would set the infected
        // bit in every case.
        TempDirectory one;
        one.AddFile("X.COM", c.bytes);
        const TlvscanRun run = RunTlvscan({"--drive", "C:=" + one.path, "C:\\", "-M", "-E", "-BI"});
        EXPECT_EQ((run.exitCode & ExitFlag::InfectedFile) != 0, c.dirty);
    }
}

TEST_F(ScanFiles, BadInputEndsDefined)
{
    TempDirectory bad;
    bad.AddFile("EMPTY.COM", {});
    bad.AddFile("TINY.EXE", TextBytes("MZ"));
    // A near jump cut off after one of its two displacement bytes.
    bad.AddFile("SHORT.COM", Bytes(0xE9, 0xFF));
    std::vector<uint8_t> wrapping(64, 0);
    wrapping[0] = 'M';
    wrapping[1] = 'Z';
    // FFFFh * 16 + FFFFh is 1114095, an entry far beyond the 64 bytes of the file.
    wrapping[0x14] = wrapping[0x15] = wrapping[0x16] = wrapping[0x17] = 0xFF;   // CS:IP FFFF:FFFF
    bad.AddFile("WRAP.EXE", wrapping);
    bad.AddFile("\xC3\xA9T\xC3\xA9.COM", Carrying(600, 100));   // a name with bytes above 7Fh
    bad.AddDirectory("LOOP");
    // The link points to its own directory, so LOOP/SELF/SELF and so on could be followed without
    // end.
    ASSERT_EQ(::symlink(".", (bad.path + "/LOOP/SELF").c_str()), 0);   // a directory cycle
    // Opening a FIFO for reading waits for a writer, and none ever comes here.
    ASSERT_EQ(::mkfifo((bad.path + "/PIPE.COM").c_str(), 0644), 0);    // never reaches an end
    const TlvscanRun run = RunTlvscan({"--drive", "C:=" + bad.path, "C:\\", "-M", "-E", "-BI"}, {.timeoutSeconds = 30});
    ASSERT_GE(run.exitCode, 0) << "the run ended by itself";
    EXPECT_THAT(run.screenText, Not(HasSubstr("Press any key")));
    // A status of 32 or more fails. The lower bits stay free, since the file with the high-byte
    // name carries the pattern and may set the infected bit.
    EXPECT_EQ(run.exitCode & 0xE0, 0);
}

// The standard anti-virus test file is found as a file of its own by every
// scan of the program, and its string inside other data by none: the
// windows, the whole files of -A (also with -L) and the integrity run.
TEST(TestFileRuns, FoundAsAFileOfItsOwnOnly)
{
    const std::string text = "X5O!P%@AP[4\\PZX54(P^)7CC)7}$EICAR-STANDARD-ANTIVIRUS-TEST-FILE!$H+H*";
    std::vector<uint8_t> database(8000, 0);
    database[0] = 0x1C;
    std::copy(text.begin(), text.end(), database.begin() + 3000);   // a file-type database holds it as data
    TempDirectory tree;
    tree.AddFile("EICAR.COM", TextBytes(text));
    tree.AddFile("EICARW.COM", TextBytes(text + "\r\n"));
    // The same bytes go in under two extensions, and neither file may be reported.
    tree.AddFile("MAGIC.MGC", database);
    tree.AddFile("MAGIC.COM", database);
    // A single leading space is enough to make it a different file, while the trailing line end of
    // EICARW.COM is accepted.
    tree.AddFile("SHIFTED.COM", TextBytes(" " + text));
    for (const std::vector<std::string>& switches :
         {std::vector<std::string>{}, std::vector<std::string>{"-A"}, std::vector<std::string>{"-A", "-L"}}) {
        // The empty list is tested first because back() on an empty vector is undefined.
        SCOPED_TRACE(switches.empty() ? "windows" : switches.back());
        std::vector<std::string> arguments = {"--drive", "C:=" + tree.path, "C:\\", "-BI", "-M"};
        arguments.insert(arguments.end(), switches.begin(), switches.end());
        const TlvscanRun run = RunTlvscan(arguments);
        EXPECT_EQ(run.exitCode, 0) << run.stdoutText;
        const std::string log = ReadHostFile(tree / "TLVSCAN.LOG");
        EXPECT_THAT(log, HasSubstr("C:\\EICAR.COM  \r\n   Is infected with the EICAR-Test-File virus."));
        EXPECT_THAT(log, HasSubstr("C:\\EICARW.COM  \r\n   Is infected with the EICAR-Test-File virus."));
        EXPECT_THAT(log, HasSubstr("2 files infected."));
        EXPECT_THAT(log, Not(HasSubstr("MAGIC")));
        EXPECT_THAT(log, Not(HasSubstr("SHIFTED")));
        // Each round must read its own log, not the findings of the one before.
        std::remove((tree / "TLVSCAN.LOG").c_str());
    }
    // The integrity run draws the same line: the two test files are reported as viruses, while the
    // .COM files that merely contain the string are added to the record.
    const TlvscanRun record = RunTlvscan({"--drive", "C:=" + tree.path, "-V+C:\\TOLVA.DAT", "C:\\", "-BI", "-M"});
    EXPECT_THAT(record.stdoutText, HasSubstr("Virus in: C:\\EICAR.COM"));
    EXPECT_THAT(record.stdoutText, HasSubstr("Virus in: C:\\EICARW.COM"));
    EXPECT_THAT(record.stdoutText, HasSubstr("Added: C:\\MAGIC.COM"));
    EXPECT_THAT(record.stdoutText, HasSubstr("Added: C:\\SHIFTED.COM"));
}

}   // namespace
