// The run as a whole on the simulated machine, for what is easiest to set
// up there: locked and missing targets, network and diskette drives, target
// lines, caller modes. The host binary's own runs are in tests/e2e.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/driver.h"
#include "driver/internal/flow.h"
#include "run_state/counters.h"
#include "tests/support/e2e_runner.h"
#include "tests/support/sim_test.h"

using testing::HasSubstr;
using testing::Not;

namespace {

// Runs the whole program through RunProgramOnSim and checks the exit code and the transcript of
// what it printed. The Flow fixture supplies a file and an empty directory on C:, a drive D: and a
// diskette drive A:; a test then adds its own drives, faults and typed keys before starting the
// run. The same machine serves several runs within a test, so keys are cleared where an earlier
// run might leave some behind. Count tells how often a message appears, which shows how many
// targets were scanned or prompts given. The last test calls AddTargetLine directly, with counters
// it sets by hand.
size_t Count(const std::string& text, const std::string& part)
{
    size_t count = 0;
    // Each search starts one character after the last match, so overlapping matches would be
    // counted as well.
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

class Flow : public SimTest {
protected:
    void SetUp() override
    {
        SimTest::SetUp();
        sim.AddFile("C:\\A.COM", Bytes(0xC3));
        sim.AddDirectory("C:\\DOS");
        // The index counts drives from A: as 0, so 3 is D: and 0 is A:.
        sim.drives[3].present = true;
        sim.drives[0] = {.present = true, .removable = true};
    }
};

TEST_F(Flow, MissingOrLockedTargetEndsTheRunWithItsMessage)
{
    sim.AddFile("C:\\LOCKED.COM", Bytes(0xC3));
    sim.faults.push_back({"C:\\LOCKED.COM", SimOperation::Open, DosError::SharingViolation, -1});
    struct Case {
        const char* target;
        std::string message;
    };
    // The first target is typed in lower case and reported in upper case. The last row holds two
    // targets in one argument, separated by a space, and the message names the second.
    const Case cases[] = {
        {"c:\\none", "?No such file or directory: C:\\NONE\r\n"},
        {"C:\\LOCKED.COM", "?Not able to open file: C:\\LOCKED.COM. It may be locked,\r\n"},
        // A later missing target ends the run even after a good one (one
        // that does not hold the locked file, whose open ends the run).
        {"C:\\DOS D:\\GONE", "?No such file or directory: D:\\GONE\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        const SimRun run = RunProgramOnSim(sim, {"-E", c.target});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_THAT(run.transcript, HasSubstr(c.message));
        // The run fails in the same way, but without -E the failure does not reach the exit code.
        EXPECT_EQ(RunProgramOnSim(sim, {c.target}).exitCode, 0);   // no -E: no errorlevel
    }
}

TEST_F(Flow, TargetLinesForFixedAndNetworkDrivesOnly)
{
    // Index 5 is F:. It is marked both removable and remote, and remote wins: it gets a target
    // line and no prompt for a new disk.
    sim.drives[5] = {.present = true, .removable = true, .remote = true};
    const SimRun run = RunProgramOnSim(sim, {"C:\\", "-E", "D:\\", "F:\\"});
    EXPECT_EQ(run.exitCode, 0);
    // The switch stands between two targets on the command line, but the list shows the targets
    // alone.
    EXPECT_THAT(run.transcript, HasSubstr("Scanning: C:\\ D:\\ F:\\ \r\nC:\\ is clean\r\nD:\\ is clean\r\n"
                                          "F:\\ is clean\r\n"));
    EXPECT_THAT(run.transcript, Not(HasSubstr("Insert new disk")));
    EXPECT_EQ(Count(run.transcript, "Checking files and boot against "), 3u);
}

TEST_F(Flow, ThirteenthTargetIsScannedButItsLineDropped)
{
    std::vector<const char*> arguments;
    std::vector<std::string> names;
    for (int i = 1; i <= 13; ++i) {
        names.push_back("C:\\D" + std::to_string(i));
        sim.AddDirectory(names.back());
    }
    // The pointers are taken in a second loop, once names has stopped growing. A push_back can
    // move the strings, and pointers taken earlier would then dangle.
    for (const std::string& name : names)
        arguments.push_back(name.c_str());
    const SimRun run = RunProgramOnSim(sim, arguments);
    // All 13 targets are scanned. The limit affects just the summary, where the twelfth line is
    // the last one kept.
    EXPECT_EQ(Count(run.transcript, "Checking files and boot against "), 13u);
    EXPECT_THAT(run.transcript, HasSubstr("C:\\D12 is clean\r\n"));
    EXPECT_THAT(run.transcript, Not(HasSubstr("C:\\D13 is clean")));
}

TEST_F(Flow, DisketteAsksForTheNextDiskUntilEsc)
{
    // The prompt comes before the first scan as well: x starts that scan, and Esc answers the
    // second prompt. That makes two prompts for one scan.
    TypeKeys(sim, "x\x1B");
    const SimRun run = RunProgramOnSim(sim, {"A:", "-E"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(Count(run.transcript, "\r\n\r\nInsert new disk to be examined in drive, then press a key to continue."
                                    "\r\n Press <ESC> to exit\r\n"),
              2u);
    EXPECT_EQ(Count(run.transcript, "Checking files and boot against "), 1u);
    EXPECT_THAT(run.transcript, Not(HasSubstr("A: is")));   // no target line for a diskette

    // With -F the diskette is scanned once without any prompt, so this run needs no keys and ends
    // with 0 instead of 1.
    const SimRun single = RunProgramOnSim(sim, {"A:", "-E", "-F"});
    EXPECT_EQ(single.exitCode, 0);
    EXPECT_THAT(single.transcript, Not(HasSubstr("Insert new disk")));
}

TEST_F(Flow, OverlongTargetIsReportedUncertainAndSkipped)
{
    // 3 + 130 = 133 characters, too long for a DOS path. The target after it must still be
    // scanned.
    const std::string tooLong = "C:\\" + std::string(130, 'X');
    const SimRun run = RunProgramOnSim(sim, {"-E", tooLong.c_str(), "C:\\DOS"});
    EXPECT_THAT(run.transcript, HasSubstr("  Can't open " + tooLong + "\r\n"));
    // The log book holds it, so the report lists it.
    EXPECT_THAT(run.transcript, HasSubstr(tooLong + "\r\n   could not be checked for infection"));
    EXPECT_THAT(run.transcript, HasSubstr("C:\\DOS is clean"));
    // Uncertain files: bit 01h when the summary shows them, 02h at exit.
    EXPECT_EQ(run.exitCode, ExitFlag::Incomplete | ExitFlag::IntegrityMismatch);
}

TEST_F(Flow, SingleFileTargetGivesNoTargetLine)
{
    const SimRun run = RunProgramOnSim(sim, {"C:\\A.COM", "-E"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.transcript, HasSubstr("Scanning: C:\\A.COM \r\n\r\n\r\n"));
    EXPECT_THAT(run.transcript, Not(HasSubstr("Checking files")));
}

TEST_F(Flow, ControlBreakContinuesOrExits)
{
    // Ctrl-C while the program waits at the diskette prompt.
    TypeKeys(sim, "\x03zcx\x1B");
    // Ctrl-C opens the dialog, z brings the reminder and c continues. Then x answers the prompt
    // that was still waiting, and Esc ends the run at the next one.
    const SimRun continued = RunProgramOnSim(sim, {"A:"});
    EXPECT_THAT(
        continued.transcript,
        HasSubstr("\r\nControl-C Detected.  Type 'C' to continue, 'E' to exit:\a\r\n? Type 'C' or 'E'!\r\n\r\n"));
    EXPECT_EQ(Count(continued.transcript, "Insert new disk"), 2u);   // the 'x' was read after it

    sim.keys.clear();
    // The literal is split because e is a hex digit: "\x03e" would be the single character 0x3E.
    TypeKeys(sim, "\x03"
                  "e");
    const SimRun exited = RunProgramOnSim(sim, {"A:", "-E"});
    EXPECT_EQ(exited.exitCode, 1);
    EXPECT_THAT(exited.transcript, HasSubstr("\r\n\r\n\r\nExiting from program.  Scan incomplete.\r\n"));
}

TEST_F(Flow, ScreenHeightTooSmallIsTakenAsUnknown)
{
    for (const int rows : {0, 1, 5}) {
        SCOPED_TRACE(rows);
        sim.screenRows = rows;
        // No visible result yet besides a run that ends normally.
        EXPECT_EQ(RunProgramOnSim(sim, {"C:\\", "-E"}).exitCode, 0);
    }
}

TEST_F(Flow, CallerModesEndWithTheirCodes)
{
    struct Case {
        const char* name;
        std::vector<const char*> arguments;
        const char* keys;
        int exitCode;
    };
    // The first byte of the first argument selects the mode, and a path may follow it directly;
    // the literals are split so that the C of "C:" is not read into the hex escape. Answering A
    // gives 0x41, which is 0x40 with the Incomplete bit 01h. With 13h a missing target ends with 1
    // even without -E, while the "-" and 08h form needs -E before its 0x40 shows.
    const Case cases[] = {
        {"1Ah boot-record check", {"\x1A\x02"}, "", 0x10},
        {"03h quiet file check",
         {"\x03"
          "C:\\A.COM"},
         "",
         0x04},
        {"1Bh file check",
         {"\x1B"
          "C:\\A.COM"},
         "",
         0x04},
        {"0Ah integrity check",
         {"\x0A"
          "C:\\A.COM"},
         "",
         0x40},
        {"0Ch answered Y",
         {"\x0C"
          "C:\\A.COM"},
         "y",
         0x40},
        {"0Ch answered A",
         {"\x0C"
          "C:\\A.COM"},
         "a",
         0x41},
        {"0Ch any other key",
         {"\x0C"
          "C:\\A.COM"},
         "n",
         0x40},
        {"02h plain file scan",
         {"\x02"
          "C:\\A.COM"},
         "",
         0x40},
        {"0Bh memory only", {"\x0B"}, "", 0x40},
        {"13h plain normal run", {"\x13", "C:\\"}, "", 0},
        {"- and 08h without -E", {"-\x08", "C:\\"}, "", 0},
        {"- and 08h with -E", {"-\x08", "-E"}, "", 0x40},
        {"13h with a missing target", {"\x13", "C:\\NONE"}, "", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Keys that a case did not read must not answer a question in the next one.
        sim.keys.clear();
        TypeKeys(sim, c.keys);
        EXPECT_EQ(RunProgramOnSim(sim, c.arguments).exitCode, c.exitCode);
    }
}

TEST_F(Flow, AddOrScanModeShowsThePathAndTheChoice)
{
    TypeKeys(sim, "y");
    const SimRun run = RunProgramOnSim(sim, {"\x0C"
                                             "c:\\a.com",
                                             "ignored"});
    // The path is shown in upper case, the key is echoed after the question, and the second
    // argument does not appear.
    EXPECT_THAT(run.transcript, HasSubstr("\r\nC:\\A.COM\r\n\r\nPush: 'Y' to add to the integrity databases,\r\n"
                                          "      'A' to abort the program run\r\n"
                                          "or any other key to just scan this file for known viruses: y\r\n\r\n"));
}

// What a target contributes to the summary.
TEST_F(SimTest, AddTargetLineReportsWhatTheTargetAdded)
{
    scanCounters.filesInfected = 2;   // found by an earlier target
    // A line reports what was added since the baseline: 2 found now less 2 before gives "clean",
    // and 3 less 2 gives "dirty".
    TargetBaseline baseline{.filesInfected = 2};
    AddTargetLine("C:\\", baseline);
    scanCounters.filesInfected = 3;
    AddTargetLine("D:\\", baseline);
    // The infected count is still one above the baseline, yet the line reads "uncertain", so an
    // uncertain file outranks an infected one. An abort then adds its remark to that.
    scanCounters.filesUncertain = 1;
    AddTargetLine("E:\\", baseline);
    scanCounters.scanAborted = 1;
    AddTargetLine("F:\\", baseline);
    AddTargetLine("C:\\" + std::string(40, 'L'), baseline);   // 50 characters: dropped
    // ASSERT, because the lines read next exist just when four were stored; the fifth call must
    // have added none.
    ASSERT_EQ(runState.targetLines.count, 4);
    EXPECT_STREQ(runState.targetLines.lines[0], "C:\\ is clean");
    EXPECT_STREQ(runState.targetLines.lines[1], "D:\\ is dirty");
    EXPECT_STREQ(runState.targetLines.lines[2], "E:\\ is uncertain");
    EXPECT_STREQ(runState.targetLines.lines[3], "F:\\ is uncertain (Scan was aborted!)");
    // The target lines raise Incomplete and no other flag. The infected file counted here does not
    // set InfectedFile by this route.
    EXPECT_EQ(scanCounters.ExitFlags, ExitFlag::Incomplete);
    // Twenty more calls on top of the four go well past the limit; the count has to stop there and
    // the surplus lines are dropped.
    for (int i = 0; i < 20; ++i)
        AddTargetLine("G:\\", baseline);
    EXPECT_EQ(runState.targetLines.count, MaxTargetLines);
}

}   // namespace
