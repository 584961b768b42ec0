// The single exit of a run, and the control-break dialog.
#include "run_services/exit.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <span>

#include "host_link/host_link.h"
#include "platform/platform.h"
#include "platform/text.h"
#include "run_services/log_book.h"
#include "run_state/counters.h"
#include "run_state/run.h"
#include "run_state/run_state.h"
#include "run_state/settings.h"
#include "signatures/signatures.h"

uint8_t ExitStatusFor(uint8_t code)
{
    ScanCounters& counters = scanCounters;
    if (counters.filesUncertain != 0)
        counters.ExitFlags |= ExitFlag::IntegrityMismatch;
    // Files count as handled once each: a file cleaned of two layers is one
    // file, and a file left infected after a first repair is still left.
    if (int32_t(counters.filesCleaned) + counters.filesDeleted == counters.filesInfected)
        counters.ExitFlags &= uint8_t(~ExitFlag::InfectedFile);
    if (counters.bootRecordsInfected == counters.bootRecordsRepaired)
        counters.ExitFlags &= uint8_t(~ExitFlag::BootRecord);
    counters.ExitFlags |= counters.stickyExitFlags;
    if (scanSettings.exitStatusAsErrorlevel == 0)
        return 0;
    return uint8_t(code | counters.ExitFlags);
}

namespace {

// The run's count: the earlier diskettes' and the current one's, never
// negative and never wrapped.
uint32_t Count(int64_t earlier, int32_t counter)
{
    const int64_t total = earlier + (counter < 0 ? 0 : counter);
    return total < 0 ? 0 : total > int64_t(UINT32_MAX) ? UINT32_MAX : uint32_t(total);
}

}   // namespace

RunSummary RunSummaryNow()
{
    const ScanCounters& counters = scanCounters;
    RunSummary summary;
    const EarlierDiskCounts& earlier = counters.earlierDisks;
    summary.directoriesExamined = Count(earlier.directoriesExamined, counters.directoriesExamined);
    summary.filesExamined = Count(earlier.filesExamined, counters.filesExamined);
    summary.filesInfected = Count(earlier.filesInfected, counters.filesInfected);
    summary.virusesRemoved = Count(earlier.virusesRemoved, counters.virusesRemoved);
    summary.filesDeleted = Count(earlier.filesDeleted, counters.filesDeleted);
    summary.filesUncertain = Count(earlier.filesUncertain, counters.filesUncertain);
    summary.bootRecordsInfected = Count(earlier.bootRecordsInfected, counters.bootRecordsInfected);
    summary.bootRecordsRepaired = Count(earlier.bootRecordsRepaired, counters.bootRecordsRepaired);
    summary.memoryVirusesFound = Count(0, counters.memoryVirusesFound);
    summary.completed = CurrentRun().services.runCompleted;
    summary.reportPath = ReportFileWritten();
    return summary;
}

RunSummary DiskSummaryNow()
{
    const ScanCounters& counters = scanCounters;
    RunSummary summary;
    summary.directoriesExamined = Count(0, counters.directoriesExamined);
    summary.filesExamined = Count(0, counters.filesExamined);
    summary.filesInfected = Count(0, counters.filesInfected);
    summary.virusesRemoved = Count(0, counters.virusesRemoved);
    summary.filesDeleted = Count(0, counters.filesDeleted);
    summary.filesUncertain = Count(0, counters.filesUncertain);
    summary.bootRecordsInfected = Count(0, counters.bootRecordsInfected);
    summary.bootRecordsRepaired = Count(0, counters.bootRecordsRepaired);
    summary.completed = counters.scanAborted == 0;
    return summary;
}

namespace {

// wholeScan: the run got through what it was asked to scan.
[[noreturn]] void EndRun(uint8_t code, bool wholeScan)
{
    CurrentRun().services.runCompleted = scanCounters.scanAborted == 0 && wholeScan;
    WipeSignaturePatterns();
    ClearLogBook();
    DosExit(ExitStatusFor(code));
}

}   // namespace

void ExitProgram(uint8_t code)
{
    // A run that ends with 1 failed: not a whole scan.
    EndRun(code, code != 1);
}

void ExitAtDiskPrompt()
{
    EndRun(1, true);
}

namespace {

// The most rows of the screen the break dialog keeps to put back.
constexpr int BreakSavedRows = 50;

// The answer of the break dialog's exit: the run ends at once, without the
// exit routine; what the log book gathered is written first, so the
// findings so far are not lost.
BreakAnswer ExitAfterBreak()
{
    ConsoleWrite("\r\n\r\n\r\nExiting from program.  Scan incomplete.\r\n");
    scanCounters.ExitFlags |= ExitFlag::Incomplete;
    WriteIncompleteReport();
    WipeSignaturePatterns();
    return BreakAnswer::Abort;
}

}   // namespace

// Runs outside any signal handler: the platform calls it at the next console
// read or write, or between files, after a Ctrl-C.
BreakAnswer BreakHandler(bool inputEnded)
{
    if (inputEnded)
        return ExitAfterBreak();
    // The dialog writes where the cursor is, over whatever is shown there
    // (an alert's lines among them): the screen and the cursor are put back
    // when the run goes on.
    const int rows = std::clamp(ConsoleScreenRows(), 1, BreakSavedRows);
    std::array<uint8_t, ScreenColumns * BreakSavedRows * 2> saved{};
    const std::span<uint8_t> screen(saved.data(), size_t(ScreenColumns * rows * 2));
    ConsoleSaveRect(1, 1, ScreenColumns, rows, screen);
    const CursorPosition cursor = ConsoleGetCursor();
    const uint8_t attribute = ConsoleGetAttribute();
    ConsoleWrite("\r\nControl-C Detected.  Type 'C' to continue, 'E' to exit:");
    for (;;) {
        const KeyRead key = ConsoleReadKey(false);
        // With no keyboard input left nobody can answer: take the exit.
        if (key.endOfInput)
            return ExitAfterBreak();
        const char answer = FoldUpper(char(key.code));
        if (answer == 'C') {
            ConsoleWrite("\r\n");
            ConsoleRestoreRect(1, 1, ScreenColumns, rows, screen);
            ConsoleSetAttribute(attribute);
            ConsoleSetCursor(cursor.column, cursor.row);
            return BreakAnswer::Continue;
        }
        if (answer == 'E')
            return ExitAfterBreak();
        if (key.code == 0)
            (void)ConsoleReadKey(false);   // the scan code of an extended key
        ConsoleWrite("\a\r\n? Type 'C' or 'E'!\r\n");
    }
}
