// The end of a run: the exit status from the base code and the findings,
// and the control-break dialog.
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "driver/driver.h"
#include "driver/internal/flow.h"
#include "run_services/exit.h"
#include "run_state/counters.h"
#include "run_state/settings.h"
#include "tests/support/sim_test.h"

namespace {

// Checks how a run ends and what it reports. ExitStatusFor combines a base code with flags for the
// findings that scanCounters shows as not dealt with, and StartDisketteCounters carries such
// leftovers over when a new disk begins. ExitProgram and ExitAtDiskPrompt end the process, so they
// are run in a child process through EXPECT_EXIT. BreakHandler turns keys into an answer and, on
// abort, sets the Incomplete flag that the exit status can later show. The tests fill the shared
// counters, settings and key queue before each call, since the functions read their input from
// there.
TEST_F(SimTest, ExitStatusForCombinesTheBaseCodeWithWhatWasLeft)
{
    struct Case {
        const char* name;
        ScanCounters counters;
        uint8_t code;
        uint8_t status;
    };
    using namespace ExitFlag;
    // A finding flag drops out once as many items were handled as were found: 1 infected file less
    // 1 cleaned or deleted leaves 0. Files are compared, not viruses, so 1 virus removed with 0
    // files cleaned keeps InfectedFile. The memory flag has no such count to cancel it. In the
    // last row 0xF0 ORed with 0x08 gives 0xF8.
    const Case cases[] = {
        {"clean", {}, 0, 0},
        {"uncertain files", {.filesUncertain = 1}, 0, IntegrityMismatch},
        {"infected file disinfected",
         {.filesInfected = 1, .virusesRemoved = 1, .filesCleaned = 1, .ExitFlags = InfectedFile},
         0,
         0},
        {"infected file ignored", {.filesInfected = 1, .ExitFlags = InfectedFile}, 0, InfectedFile},
        {"infected file deleted", {.filesInfected = 1, .filesDeleted = 1, .ExitFlags = InfectedFile}, 0, 0},
        // One file with two layers removed counts once.
        {"two layers removed",
         {.filesInfected = 1, .virusesRemoved = 2, .filesCleaned = 1, .ExitFlags = InfectedFile},
         0,
         0},
        // A file repaired once whose second virus was ignored is still left.
        {"second virus ignored",
         {.filesInfected = 1, .virusesRemoved = 1, .filesCleaned = 0, .ExitFlags = InfectedFile},
         0,
         InfectedFile},
        {"boot record repaired", {.bootRecordsInfected = 1, .bootRecordsRepaired = 1, .ExitFlags = BootRecord}, 0, 0},
        {"boot record left", {.bootRecordsInfected = 1, .ExitFlags = BootRecord}, 0, BootRecord},
        {"virus in memory stays", {.ExitFlags = MemoryVirus}, 0, MemoryVirus},
        {"earlier diskette left a file", {.stickyExitFlags = InfectedFile}, 0, InfectedFile},
        {"boot-record mode always shows 10h", {}, 16, 0x10},
        {"file-check mode always shows 04h", {}, 4, 0x04},
        {"add mode aborted with flags", {.ExitFlags = Incomplete}, 0x41, 0x41},
        {"code and flags are ORed", {.ExitFlags = MemoryVirus}, 0xF0, 0xF8},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        scanCounters = c.counters;
        scanSettings.exitStatusAsErrorlevel = 1;
        EXPECT_EQ(ExitStatusFor(c.code), c.status);
        // The counters are filled again so that the second result cannot depend on anything the
        // first call left in them.
        scanCounters = c.counters;
        scanSettings.exitStatusAsErrorlevel = 0;
        // With the setting off, the status is 0 whatever the code and the findings are.
        EXPECT_EQ(ExitStatusFor(c.code), 0);
    }
}

TEST_F(SimTest, NextDisketteKeepsWhatTheLastOneLeftInfected)
{
    scanCounters = {.directoriesExamined = 3,
                    .filesExamined = 9,
                    .filesInfected = 1,
                    .filesUncertain = 2,
                    .bootRecordsInfected = 1,
                    .memoryVirusesFound = 1,
                    .ExitFlags = ExitFlag::InfectedFile | ExitFlag::BootRecord};
    // The per-disk counts go back to zero here, while what was left infected or uncertain is
    // remembered for the exit status and the counts are kept for the summary.
    StartDisketteCounters();
    EXPECT_EQ(scanCounters.filesInfected, 0);
    EXPECT_EQ(scanCounters.filesExamined, 0);
    EXPECT_EQ(scanCounters.directoriesExamined, 0);
    EXPECT_EQ(scanCounters.bootRecordsInfected, 0);
    EXPECT_EQ(scanCounters.filesUncertain, 0);       // per disk, like the others
    EXPECT_EQ(scanCounters.memoryVirusesFound, 1);   // of the run
    // The run's totals keep what the disk counted.
    const RunSummary summary = RunSummaryNow();
    // The current disk has counted nothing yet, so these totals can come just from what was
    // carried over, for example 9 files examined + 0 now = 9.
    EXPECT_EQ(summary.directoriesExamined, 3u);
    EXPECT_EQ(summary.filesExamined, 9u);
    EXPECT_EQ(summary.filesInfected, 1u);
    EXPECT_EQ(summary.filesUncertain, 2u);
    EXPECT_EQ(summary.bootRecordsInfected, 1u);
    // The expected status includes IntegrityMismatch because the first disk had 2 uncertain files,
    // even though filesUncertain itself reads 0 by now.
    scanSettings.exitStatusAsErrorlevel = 1;
    // ESC at the prompt: 0 infected = 0 handled, yet the first disk's file
    // and boot record were left.
    EXPECT_EQ(ExitStatusFor(1), 1 | ExitFlag::IntegrityMismatch | ExitFlag::InfectedFile | ExitFlag::BootRecord);
}

// Whether the run's summary calls the scan whole depends on how it ended:
// the end answer at the "Insert new disk" prompt ends with 1 like a
// failure, yet every diskette was offered.
TEST_F(SimTest, TheSummaryCallsTheScanWholeByHowTheRunEnded)
{
    struct Case {
        const char* name;
        // A plain function pointer is enough, because the lambdas in the table capture nothing.
        void (*end)();
        uint16_t scanAborted;
        const char* completed;
    };
    // The second and third rows differ in the function that ends the run, and the last two just in
    // scanAborted: an aborted disk makes the scan incomplete even when the prompt was answered
    // normally.
    const Case cases[] = {
        {"a normal end", [] { ExitProgram(0); }, 0, "completed 1"},
        {"a failure ending with 1", [] { ExitProgram(1); }, 0, "completed 0"},
        {"the end answer at the disk prompt", [] { ExitAtDiskPrompt(); }, 0, "completed 1"},
        {"the end answer after an aborted disk", [] { ExitAtDiskPrompt(); }, 1, "completed 0"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Set in the parent; the child process that runs the exit starts with a copy of it.
        scanCounters.scanAborted = c.scanAborted;
        // The machine's exit tells what the summary says then.
        sim.exitObserver = [](const SimMachine&) {
            // EXPECT_EXIT matches its pattern against the child's stderr, so the summary's answer
            // has to be written there.
            std::fprintf(stderr, "completed %d\n", RunSummaryNow().completed ? 1 : 0);
            // _exit does not flush stdio buffers, so the text is pushed out first.
            std::fflush(stderr);
            // Ends the child at once with the status expected below, without running exit handlers
            // or static destructors.
            _exit(0);
        };
        EXPECT_EXIT(c.end(), testing::ExitedWithCode(0), c.completed);
    }
}

TEST_F(SimTest, NextDisketteAfterACleanedDiskKeepsNothing)
{
    // The InfectedFile flag is set when the disk changes, but 1 infected and 1 cleaned leave
    // nothing over, so the flag must not be carried to the next disk.
    scanCounters = {.filesInfected = 1, .virusesRemoved = 1, .filesCleaned = 1, .ExitFlags = ExitFlag::InfectedFile};
    StartDisketteCounters();
    scanSettings.exitStatusAsErrorlevel = 1;
    EXPECT_EQ(ExitStatusFor(0), 0);
}

using ExitProgramDeathTest = SimTest;

TEST_F(ExitProgramDeathTest, ExitsWithTheStatus)
{
    scanSettings.exitStatusAsErrorlevel = 1;
    scanCounters.ExitFlags = ExitFlag::MemoryVirus;
    // 0x40 from the caller ORed with the memory flag 0x08 gives 0x48.
    EXPECT_EXIT(ExitProgram(0x40), testing::ExitedWithCode(0x48), "");
    scanSettings.exitStatusAsErrorlevel = 0;
    EXPECT_EXIT(ExitProgram(1), testing::ExitedWithCode(0), "");
}

TEST_F(SimTest, BreakHandlerAsksUntilCOrE)
{
    struct Case {
        const char* name;
        const char* keys;
        BreakAnswer answer;
        std::string after;   // what follows the question
    };
    const std::string exiting = "\r\n\r\n\r\nExiting from program.  Scan incomplete.\r\n";
    const std::string again = "\a\r\n? Type 'C' or 'E'!\r\n";
    // Two wrong keys, x and Esc, give two repeats of the short reminder, while the full question
    // is printed once. The literal is split before "E" because E is a hex digit and would
    // otherwise be read as part of the \x1B escape.
    const Case cases[] = {
        {"c continues", "c", BreakAnswer::Continue, "\r\n"},
        {"C continues", "C", BreakAnswer::Continue, "\r\n"},
        {"e exits", "e", BreakAnswer::Abort, exiting},
        {"other keys and Esc ask again",
         "x\x1B"
         "E",
         BreakAnswer::Abort, again + again + exiting},
        {"no keys left: exit", "", BreakAnswer::Abort, exiting},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The machine lives through the whole loop. The queue and the read position are reset
        // together, or reading would start beyond the first of the new keys.
        sim.keys.clear();
        sim.nextKey = 0;
        sim.transcript.clear();
        scanCounters.ExitFlags = 0;
        TypeKeys(sim, c.keys);
        EXPECT_EQ(BreakHandler(false), c.answer);
        EXPECT_EQ(sim.transcript, "\r\nControl-C Detected.  Type 'C' to continue, 'E' to exit:" + c.after);
        EXPECT_EQ(scanCounters.ExitFlags, c.answer == BreakAnswer::Abort ? ExitFlag::Incomplete : 0);
    }
}

// The dialog writes at the cursor, over an alert's lines or, at the bottom,
// scrolling the screen; after C the screen and the cursor are as they were.
TEST_F(SimTest, BreakHandlerPutsTheScreenBackAfterC)
{
    struct Case {
        const char* name;
        int cursorRow;
    };
    const Case cases[] = {{"over an alert's file-name line", 11}, {"at the bottom: the screen scrolls", 25}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Neighbouring cells differ in character and each row has an attribute of its own, so a
        // shift by a row or a column that is not undone shows up in the comparison.
        for (int row = 0; row < ScreenRowsMax; ++row)
            for (int column = 0; column < ScreenColumns; ++column)
                sim.screen[row][column] = {uint8_t('A' + (row + column) % 26), uint8_t(0x10 + row)};
        Cell before[ScreenRowsMax][ScreenColumns];
        std::memcpy(before, sim.screen, sizeof before);
        ConsoleSetCursor(7, c.cursorRow);
        sim.keys.clear();
        sim.nextKey = 0;
        TypeKeys(sim, "C");
        EXPECT_EQ(BreakHandler(false), BreakAnswer::Continue);
        for (int row = 0; row < ScreenRowsMax; ++row)
            for (int column = 0; column < ScreenColumns; ++column) {
                // ASSERT stops at the first wrong cell, which keeps a scrolled screen from
                // producing a failure for every cell after it.
                ASSERT_EQ(sim.screen[row][column].character, before[row][column].character) << row << "," << column;
                ASSERT_EQ(sim.screen[row][column].attribute, before[row][column].attribute) << row << "," << column;
            }
        EXPECT_EQ(sim.cursorColumn, 7);
        EXPECT_EQ(sim.cursorRow, c.cursorRow);
    }
}

TEST_F(SimTest, BreakHandlerTakesTheExitWhenInputHasEnded)
{
    // This key would mean "continue" if it were read. It shows that ended input decides the answer
    // without the question being asked.
    TypeKeys(sim, "c");
    EXPECT_EQ(BreakHandler(true), BreakAnswer::Abort);
    EXPECT_EQ(sim.transcript, "\r\n\r\n\r\nExiting from program.  Scan incomplete.\r\n");
    EXPECT_EQ(sim.nextKey, 0u);   // no key was read
}

}   // namespace
