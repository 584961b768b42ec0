// The tlvscan binary run as a user or a calling program runs it, on
// temporary directory trees mapped as drives.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/command_line.h"
#include "run_state/settings.h"
#include "tests/support/builders.h"
#include "tests/support/e2e_runner.h"

using testing::EndsWith;
using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

namespace {

// Counts the places where part begins. The search moves on by one character, so overlapping
// matches count too: "aa" is found twice in "aaa".
size_t Count(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// Joins the usage lines as the program prints them, without the last entry of UsageLines, which
// the loop's i + 1 leaves out.
std::string UsageText()
{
    std::string text;
    for (int i = 0; i + 1 < UsageLineCount; ++i)
        text += std::string(UsageLines[i]) + "\n";
    return text;
}

// Each test gets fresh directories. tree serves as drive C: or as the working directory; other is
// a second place, used as drive D:, as a diskette or as a host path not mapped beforehand.
class ProgramRun : public testing::Test {
protected:
    void SetUp() override
    {
        tree.AddFile("A.COM", Bytes(0xC3));   // ret
        // The file ends right after the two signature bytes, so each scan of the tree also meets
        // an EXE without a complete header.
        tree.AddFile("SUBDIR/B.EXE", TextBytes("MZ"));
        other.AddFile("GAMES/PLAY.COM", Bytes(0xC3));
    }

    // The value for a --drive option, which the caller has to put before it.
    std::string DriveC() const { return "C:=" + tree.path; }

    TempDirectory tree;
    TempDirectory other;
};

TEST_F(ProgramRun, WithoutArgumentsShowsTheUsageBoxThenTheUsageLines)
{
    const TlvscanRun run = RunTlvscan({});
    EXPECT_EQ(run.exitCode, 0);
    // The escapes are the UTF-8 bytes of the box-drawing characters on either side of the title.
    const size_t box = run.stdoutText.find("\xE2\x95\xA1TLVSCAN 2.93 \xE2\x95\x9E");   // the box title
    // Looks for the last place the whole block of usage lines stands, so the comparison below is
    // with the lines printed after the box.
    const size_t lines = run.stdoutText.rfind(UsageText());
    ASSERT_NE(box, std::string::npos);
    ASSERT_NE(lines, std::string::npos);
    EXPECT_LT(box, lines);
    EXPECT_THAT(run.stdoutText, EndsWith("Example: TLVSCAN C:\\NEW -O -BI -Rc:\\new\\viruses.log\n"));
    EXPECT_THAT(run.screenText, HasSubstr("Usage: TLVSCAN target_path [optional switches]"));
    // Even with a key script waiting, no age warning comes without -T.
    EXPECT_THAT(RunTlvscan({"--date", "2030-01-01", "--keys", "x"}).stdoutText, Not(HasSubstr("6 months old")));
}

TEST_F(ProgramRun, NewcomerTargetsInTheCurrentDirectoryEndCleanly)
{
    // No --drive is given in this test: the working directory alone has to serve as drive C:, as
    // the "C:\" case shows.
    const TlvscanOptions here = {.workingDirectory = tree.path};
    struct Case {
        std::vector<std::string> arguments;
        std::string targetLine;
    };
    const Case cases[] = {
        {{"."}, ". is clean"},
        {{"C:\\"}, "C:\\ is clean"},
        {{"SUBDIR"}, "SUBDIR is clean"},
        {{"subdir", "-E"}, "SUBDIR is clean"},
        {{"*.COM", "-E"}, "*.COM is clean"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments[0]);
        const TlvscanRun run = RunTlvscan(c.arguments, here);
        EXPECT_EQ(run.exitCode, 0) << run.stdoutText << run.stderrText;
        // The line breaks on both sides demand the whole line. Without the first one, "SUBDIR is
        // clean" would also be found in "C:\SUBDIR is clean".
        EXPECT_THAT(run.stdoutText, HasSubstr("\n" + c.targetLine + "\n"));
        EXPECT_THAT(run.stdoutText, StartsWith("TLVSCAN 2.93\n"));
    }
    // The write probe leaves nothing behind.
    EXPECT_EQ(tree.Listing(), (std::vector<std::string>{"A.COM", "SUBDIR/", "SUBDIR/B.EXE"}));
}

TEST_F(ProgramRun, HostPathTargetIsMappedToAFreeDrive)
{
    // The working directory already takes C:, so the host path gets D:. The notice about it goes
    // to standard error and stays out of the scan's own output.
    const TlvscanRun run = RunTlvscan({other.path, "-E"}, {.workingDirectory = tree.path});
    EXPECT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_THAT(run.stderrText, HasSubstr(other.path + " is drive D:"));
    EXPECT_THAT(run.stdoutText, HasSubstr("\nD:\\ is clean\n"));
}

TEST_F(ProgramRun, TwoFixedTargetsGiveTwoTargetLines)
{
    // The first target is typed in lower case and must be shown in upper case.
    const TlvscanRun run = RunTlvscan({"--drive", DriveC(), "--drive", "D:=" + other.path, "c:\\", "D:\\GAMES", "-E"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.stdoutText, HasSubstr("Scanning: C:\\ D:\\GAMES\nC:\\ is clean\nD:\\GAMES is clean\n"));
    // The targets share one "Scanning:" line, but the checking line comes once for each of them.
    EXPECT_EQ(Count(run.stdoutText, "Checking files and boot against "), 2u);
}

TEST_F(ProgramRun, DisketteAsksForTheNextDiskUnlessSingleFloppy)
{
    // The options that make other a write-protected diskette; each part of the test starts from
    // this list and adds its own arguments.
    const std::vector<std::string> diskette = {"--drive", "A:=" + other.path, "--readonly", "A:"};
    std::vector<std::string> arguments = diskette;
    arguments.insert(arguments.end(), {"A:\\", "-E"});
    const TlvscanRun prompted = RunTlvscan(arguments);
    EXPECT_EQ(prompted.exitCode, 1);   // ESC (the input has ended) at the prompt
    EXPECT_THAT(prompted.stdoutText, HasSubstr("\n\nInsert new disk to be examined in drive, then press a key to "
                                               "continue.\n Press <ESC> to exit\n"));
    EXPECT_THAT(prompted.stdoutText, Not(HasSubstr("A:\\ is")));

    // -F is the only change from the run before, so the missing prompt and the exit code 0 are due
    // to it.
    arguments.push_back("-F");
    const TlvscanRun single = RunTlvscan(arguments);
    EXPECT_EQ(single.exitCode, 0);
    EXPECT_THAT(single.stdoutText, Not(HasSubstr("Insert new disk")));
    EXPECT_THAT(single.stdoutText, Not(HasSubstr("Write Error")));   // the probe asks no question

    // Starts again from the bare diskette, without -E and -F. The x answers the first prompt, and
    // Esc ends the run at the second, which makes two prompts.
    arguments = diskette;
    arguments.insert(arguments.end(), {"--keys", "x{Esc}", "A:\\"});
    EXPECT_EQ(Count(RunTlvscan(arguments).stdoutText, "Insert new disk"), 2u);
}

TEST_F(ProgramRun, ControlBreakContinuesOnCAndEndsOnE)
{
    const std::vector<std::string> diskette = {"--drive", "A:=" + other.path, "A:"};
    std::vector<std::string> arguments = diskette;
    // The keys are taken in order: Ctrl-C brings up the question, q is refused with the reminder,
    // c continues, x answers the disk prompt and Esc ends the run when it comes again.
    arguments.insert(arguments.end(), {"--keys", "{Ctrl-C}qcx{Esc}"});
    const TlvscanRun continued = RunTlvscan(arguments);
    EXPECT_THAT(continued.stdoutText,
                HasSubstr("\nControl-C Detected.  Type 'C' to continue, 'E' to exit:\n? Type 'C' or 'E'!\n"));
    EXPECT_EQ(Count(continued.stdoutText, "Insert new disk"), 2u);   // the run went on
    EXPECT_THAT(continued.stdoutText, Not(HasSubstr("Exiting from program.")));

    for (const char* errorlevel : {"-E", "-C"}) {
        SCOPED_TRACE(errorlevel);
        arguments = diskette;
        arguments.insert(arguments.end(), {"--keys", "{Ctrl-C}e", errorlevel});
        const TlvscanRun exited = RunTlvscan(arguments);
        EXPECT_EQ(exited.exitCode, 1);   // also without -E: the scan did not finish
        EXPECT_THAT(exited.stdoutText, HasSubstr("\n\n\nExiting from program.  Scan incomplete.\n"));
        // The disk prompt is not shown a second time once e has been typed.
        EXPECT_EQ(Count(exited.stdoutText, "Insert new disk"), 1u);
    }
}

TEST_F(ProgramRun, MissingTargetEndsTheRun)
{
    // The target is given without a drive, and the message names it with the drive and directory
    // it was looked for in.
    const TlvscanRun run = RunTlvscan({"--drive", DriveC(), "NOSUCH", "-E"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.stdoutText, HasSubstr("?No such file or directory: C:\\NOSUCH\n"));
    // The same run without -E ends with 0, so a caller learns of the missing target from the exit
    // code only when it passes -E.
    EXPECT_EQ(RunTlvscan({"--drive", DriveC(), "NOSUCH"}).exitCode, 0);
}

TEST_F(ProgramRun, CallerModesEndWithTheirCodesOnACleanTarget)
{
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        int exitCode;
    };
    // The first byte of an argument picks the mode and the target follows it directly. The
    // literals are split after that byte because a hex escape takes in every hex digit that
    // follows: "\x03C:" would begin with 3Ch, the character <. The three 0Ch cases differ only in
    // the key: a gives 41h, while Y and an input without keys give 40h.
    const Case cases[] = {
        {"1Ah boot-record check of C:", {"\x1A\x02"}, 0x10},
        {"03h quiet file check",
         {"\x03"
          "C:\\A.COM"},
         0x04},
        {"1Bh file check",
         {"\x1B"
          "C:\\A.COM"},
         0x04},
        {"0Ah integrity check",
         {"\x0A"
          "C:\\A.COM"},
         0x40},
        {"0Ch answered Y",
         {"--keys", "Y",
          "\x0C"
          "C:\\A.COM"},
         0x40},
        {"0Ch answered a",
         {"--keys", "a",
          "\x0C"
          "C:\\A.COM"},
         0x41},
        {"0Ch any other key",
         {"\x0C"
          "C:\\A.COM"},
         0x40},
        {"02h plain file scan",
         {"\x02"
          "C:\\A.COM"},
         0x40},
        {"0Bh memory only", {"\x0B"}, 0x40},
        {"0Bh shows no age warning", {"\x0B", "-T", "--date", "2001-01-01"}, 0x40},
        {"13h plain normal run", {"\x13", "C:\\"}, 0},
        {"- and 08h", {"-\x08", "-E"}, 0x40},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The drive mapping comes first, so the case's own arguments stand last, as a calling
        // program would pass them.
        std::vector<std::string> arguments = {"--drive", DriveC()};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        const TlvscanRun run = RunTlvscan(arguments);
        // The whole code is compared, not single bits, as each mode has to return exactly this
        // value.
        EXPECT_EQ(run.exitCode, c.exitCode) << run.stdoutText << run.stderrText;
    }
}

TEST_F(ProgramRun, QuietAndPlainCallerModesPrintNoBanner)
{
    for (const char* mode : {"\x03"
                             "C:\\A.COM",
                             "\x02"
                             "C:\\A.COM",
                             "\x0A"
                             "C:\\A.COM"}) {
        // The mode is a control byte, so the trace shows its number.
        SCOPED_TRACE(int(mode[0]));
        EXPECT_THAT(RunTlvscan({"--drive", DriveC(), mode}).stdoutText, Not(HasSubstr("TLVSCAN 2.93")));
    }
    // The counterpart: mode 1Bh takes its target in the same form but does print the banner, and
    // prints it first.
    EXPECT_THAT(RunTlvscan({"--drive", DriveC(),
                            "\x1B"
                            "C:\\A.COM"})
                    .stdoutText,
                StartsWith("TLVSCAN 2.93\n"));
}

TEST_F(ProgramRun, ArgumentsOfAnyShapeGiveADefinedEnd)
{
    // The target is 203 characters long with its drive and backslash.
    const std::string longTarget = "C:\\" + std::string(200, 'Y');
    const std::string longSwitch = "-" + std::string(5000, 'Z');
    // shown is a part of the expected output; where the rest would be wrapped or is not printable,
    // it holds just the beginning.
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        int exitCode;
        std::string shown;
    };
    const Case cases[] = {
        {"empty arguments", {"", "-E", ""}, 0, "C: is clean"},
        // The console wraps at 80 columns: only the start of a long line is one text.
        // Uncertain: bit 01h from the summary, 02h at exit.
        {"target longer than a path", {longTarget, "-E"}, 3, "  Can't open C:\\YYYYYYYY"},
        {"very long switch", {longSwitch, "-E", "C:\\"}, 0, "Unknown option: ZZZZZZZZ"},
        {"control bytes in a switch", {"-\x01\x7F", "-E", "C:\\"}, 0, "Unknown option: "},
        {"bytes above 7Fh in a target", {"C:\\\xE9\xFF", "-E"}, 1, "?No such file or directory: C:\\"},
        {"drive letter that does not exist", {"Q:\\", "-E"}, 1, "?No such file or directory: Q:\\"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<std::string> arguments = {"--drive", DriveC()};
        arguments.insert(arguments.end(), c.arguments.begin(), c.arguments.end());
        // Drive C: and the working directory are the same tree, so the case with empty arguments,
        // which names no target, still has a place to scan and reports "C: is clean".
        const TlvscanRun run = RunTlvscan(arguments, {.workingDirectory = tree.path});
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_THAT(run.stdoutText, HasSubstr(c.shown));
    }
}

}   // namespace
