// The target loop and the disk loop of a normal run.
//
//   TLVSCAN C:\ D:\        two fixed targets: "C:\ is clean", "D:\ is dirty"
//   TLVSCAN A:             a diskette: after the summary, "Insert new disk"
#include <cstring>
#include <string>
#include <string_view>

#include "console/console.h"
#include "driver/driver.h"
#include "driver/internal/flow.h"
#include "driver/internal/phases.h"
#include "host_link/host_link.h"
#include "platform/platform.h"
#include "run_services/exit.h"
#include "run_services/log_book.h"
#include "run_services/text.h"
#include "run_state/counters.h"
#include "run_state/settings.h"

namespace {

void Print(std::string_view text)
{
    ConsoleWrite(text);
}

template <typename... Args>
void PrintFormatted(const char* format, Args... args)
{
    char line[320];
    FormatText(line, format, args...);
    ConsoleWrite(line);
}

void ResetDisk(uint8_t biosDrive)
{
    (void)BiosDisk(BiosCommand::Reset, biosDrive, 0, 0, 0, 0, {});
}

// The report's list of targets; one that no longer fits is left out of it.
void AppendToTargetList(const std::string& target)
{
    const size_t used = std::strlen(runState.targetList);
    if (used + target.size() + 1 > TargetPathMax)
        return;
    std::memcpy(runState.targetList + used, target.data(), target.size());
    runState.targetList[used + target.size()] = ' ';
    runState.targetList[used + target.size() + 1] = '\0';
}

[[noreturn]] void FinishRun()
{
    scanCounters.summaryFlag = 1;
    (void)WriteReport();
    ExitProgram(0);
}

void StartNextDiskette()
{
    StartDisketteCounters();
    Print("\r\n\r\nInsert new disk to be examined in drive, then press a key to continue.\r\n");
    Print(" Press <ESC> to exit\r\n");
    scanCounters.scanAborted = 0;
    DosDiskReset();   // what was written reaches the disk before it leaves the drive
    const KeyRead key = ConsoleReadKey(false);
    while (ConsoleKeyAvailable())
        (void)ConsoleReadKey(false);
    // Every diskette examined: the run ends as a fixed disk's does, its
    // status from what was found.
    if (key.noMoreDisks)
        ExitProgram(0);
    if (key.code == 0x1B)
        ExitAtDiskPrompt();
}

// A target longer than a path may be: uncertain, skipped, and not counted
// against the next target's line.
void SkipOverlongTarget(const std::string& typed, bool more, TargetBaseline& baseline)
{
    ReportUnopenedTarget(typed.c_str());
    baseline.filesUncertain = scanCounters.filesUncertain;
    if (!more)
        FinishRun();
}

// One target that is a directory or a wildcard pattern: a pass per disk.
// Returns when the next target is due.
void RunDiskLoop(const std::string& typed, bool fixed, bool more, TargetBaseline& baseline)
{
    const char letter = FoldUpper(runState.currentTarget[0]);
    const uint8_t dosDrive = uint8_t(letter - 'A');
    for (;;) {
        scanCounters.summaryFlag = 0;
        const uint8_t biosDrive = letter == 'A' ? 0x00 : letter == 'B' ? 0x01 : 0x80;
        ResetDisk(biosDrive);
        (void)ProbeWrites(runState.currentTarget);
        ResetDisk(biosDrive);
        // The report of each diskette names the image it came from.
        const std::string medium = fixed ? std::string() : MediumName(letter);
        if (!medium.empty())
            AddLogLine((std::string(1, letter) + ": holds the disk image " + medium).c_str());
        BootRecordPhase(dosDrive);
        ResetDisk(biosDrive);
        ScanTree(runState.currentTarget);
        if (scanSettings.callerQuiet == 0) {
            ClearScreen();
            PrintBanner();
        }
        if (fixed)
            AddTargetLine(typed, baseline);
        if (more && scanCounters.scanAborted == 0)
            return;
        scanCounters.summaryFlag = 1;
        (void)WriteReport();
        if (!fixed)
            ReportDiskSummary({letter, DiskSummaryNow()});
        if (fixed || scanSettings.singleFloppy != 0)
            ExitProgram(0);
        StartNextDiskette();
        baseline.filesUncertain = 0;   // the counters start again with this disk
        ResetDisk(biosDrive);
    }
}

// One target of the loop. Returns when the next target is due.
void RunTarget(const std::string& typed, const std::string& given, bool more, TargetBaseline& baseline)
{
    AppendToTargetList(typed);
    const bool fits = typed.size() <= TargetPathMax;
    const CanonicalPath canonical = fits ? CanonicalTarget(typed.c_str()) : CanonicalPath{};
    if (fits && canonical.failed)
        PrintFormatted("? Unable to read that disk. %s may not be a valid path or disk.\r\n", typed.c_str());
    if (!fits || !FullPath(canonical.path, runState.currentTarget)) {
        SkipOverlongTarget(typed, more, baseline);
        return;
    }
    UpperInPlace(runState.currentTarget);

    const bool wildcard = SplitWildcard(runState.currentTarget);
    const TargetKind kind = wildcard ? TargetKind::Directory : ClassifyTarget(runState.currentTarget);
    if (kind == TargetKind::Missing) {
        // A host path that named nothing is named as it was given, not as
        // the DOS path it was read as.
        PrintFormatted("?No such file or directory: %s\r\n", given[0] == '/' ? given.c_str() : runState.currentTarget);
        ExitProgram(1);
    }
    if (kind == TargetKind::Locked) {
        PrintFormatted("?Not able to open file: %s. It may be locked,\r\n", runState.currentTarget);
        ExitProgram(1);
    }
    if (kind == TargetKind::File) {
        (void)ProbeWrites(runState.currentTarget);
        (void)ScanSingleFile(runState.currentTarget);
        scanCounters.filesExamined = 1;
        if (more && scanCounters.scanAborted == 0)
            return;
        FinishRun();
    }

    const bool fixed = IsFixedOrRemote(uint8_t(FoldUpper(runState.currentTarget[0]) - 'A'));
    PrintFormatted("Checking files and boot against %d signatures\r\n", int(SignatureCountPhase()));
    RunDiskLoop(typed, fixed, more, baseline);
}

}   // namespace

// The summary line of a fixed or network target, kept when it is short
// enough and there is room.
void AddTargetLine(const std::string& typed, TargetBaseline& baseline)
{
    char line[TargetPathMax + 64];
    if (scanCounters.scanAborted != 0) {
        scanCounters.ExitFlags |= ExitFlag::Incomplete;
        FormatText(line, "%s is uncertain (Scan was aborted!)", typed.c_str());
    } else {
        const char* verdict = "clean";
        if (scanCounters.filesInfected > baseline.filesInfected)
            verdict = "dirty";
        else if (scanCounters.filesUncertain > baseline.filesUncertain)
            verdict = "uncertain";
        FormatText(line, "%s is %s", typed.c_str(), verdict);
    }
    baseline.filesInfected = scanCounters.filesInfected;
    baseline.filesUncertain = scanCounters.filesUncertain;
    if (std::strlen(line) < TargetLineSize && runState.targetLines.count < MaxTargetLines)
        std::strcpy(runState.targetLines.lines[runState.targetLines.count++], line);
}

void StartDisketteCounters()
{
    ScanCounters& counters = scanCounters;
    if (int32_t(counters.filesCleaned) + counters.filesDeleted != counters.filesInfected)
        counters.stickyExitFlags |= counters.ExitFlags & ExitFlag::InfectedFile;
    if (counters.bootRecordsInfected != counters.bootRecordsRepaired)
        counters.stickyExitFlags |= counters.ExitFlags & ExitFlag::BootRecord;
    if (counters.filesUncertain != 0)
        counters.stickyExitFlags |= ExitFlag::IntegrityMismatch;
    EarlierDiskCounts& earlier = counters.earlierDisks;
    earlier.directoriesExamined += counters.directoriesExamined;
    earlier.filesExamined += counters.filesExamined;
    earlier.filesInfected += counters.filesInfected;
    earlier.virusesRemoved += counters.virusesRemoved;
    earlier.filesDeleted += counters.filesDeleted;
    earlier.filesUncertain += counters.filesUncertain;
    earlier.bootRecordsInfected += counters.bootRecordsInfected;
    earlier.bootRecordsRepaired += counters.bootRecordsRepaired;
    counters.filesUncertain = 0;
    counters.virusesRemoved = 0;
    counters.filesInfected = 0;
    counters.filesCleaned = 0;
    counters.filesExamined = 0;
    counters.directoriesExamined = 0;
    ClearLogBookPhase();
    counters.bootRecordsInfected = 0;
    counters.bootRecordsRepaired = 0;
    counters.filesDeleted = 0;
}

void ReportUnopenedTarget(const char* target)
{
    Print("  Can't open ");
    Print(target);
    Print("\r\n");
    AddLogLine((std::string(target) + "\n   could not be checked for infection").c_str());
    ++scanCounters.filesUncertain;
}

void RunTargets(const std::string& joined, const std::string& given)
{
    std::string_view remaining = joined;
    TargetBaseline baseline;
    for (;;) {
        const size_t blank = remaining.find(' ');
        const std::string typed(remaining.substr(0, blank));
        const size_t at = size_t(remaining.data() - joined.data());
        const std::string asGiven = given.size() >= at + typed.size() ? given.substr(at, typed.size()) : typed;
        remaining = blank == std::string_view::npos ? std::string_view() : remaining.substr(blank + 1);
        RunTarget(typed, asGiven, !remaining.empty(), baseline);
        runState.screenLine = 5;
        ClearScreen();
    }
}
