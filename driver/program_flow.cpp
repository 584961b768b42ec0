// The run from start to exit: start-up, the caller modes a calling program
// selects with the first byte of the first argument, and the age and usage
// screens. The target and disk loops of a normal run are in target_loop.cpp.
//
//   TLVSCAN C:\ -BD        a normal run over the whole of drive C:
//   "\x03C:\GAME.EXE"      a calling program asks for one quiet file check
#include <array>
#include <cstring>
#include <string>
#include <vector>

#include "console/console.h"
#include "driver/command_line.h"
#include "driver/driver.h"
#include "driver/internal/flow.h"
#include "driver/internal/phases.h"
#include "host_link/host_link.h"
#include "platform/platform.h"
#include "run_services/text.h"
#include "run_state/counters.h"
#include "run_state/run.h"
#include "run_state/settings.h"

bool IsCallerMode(CallerMode mode)
{
    switch (mode) {
    case CallerMode::PlainFileScan:
    case CallerMode::QuietFileCheck:
    case CallerMode::IntegrityCheck:
    case CallerMode::MemoryOnly:
    case CallerMode::AddOrScan:
    case CallerMode::PlainNormalRun:
    case CallerMode::BootRecordCheck:
    case CallerMode::FileCheck:
        return true;
    default:
        return false;
    }
}

void ShowAgeWarning()
{
    // Day number of the date in 365-day years from 1900, leap days not
    // counted: 34675 is 1 January 1995.
    constexpr uint32_t BuildDay = 34675;
    const LocalDateTime now = LocalTime();
    const uint32_t day = uint32_t(now.year - 1900) * 365 + now.dayOfYear;
    if (now.year < 1900 || day < BuildDay)
        return;
    static std::array<uint8_t, 80 * 25 * 2> savedScreen;
    ConsoleSaveRect(1, 1, 80, 25, savedScreen);
    const char* const MessageLines[MessageLinesSize] = {
        "  This program is more than 6 months old.",
        "    We strongly recommend you upgrade.",
        " Press a key to continue or <ESC> to exit.",
    };
    DrawBox(12, 16, 9, 71, MessageLines, nullptr, 1);
    const uint8_t key = WaitKey();
    ConsoleRestoreRect(1, 1, 80, 25, savedScreen);
    if (key == 0x1B)
        ExitProgram(1);
}

void ShowUsage()
{
    uint16_t shown = ShowTimedScreen(UsageLines, nullptr);
    if (shown == 0)
        shown = UsageLineCount;   // the box could not be shown: the text still is
    for (uint16_t i = 0; i + 1 < shown; ++i) {
        ConsoleWrite(UsageLines[i]);
        ConsoleWrite("\r\n");
    }
    ExitProgram(1);
}

namespace {

// Screen height, with heights too small for the progress lines and the
// banner taken as a console that cannot be asked.
uint8_t ReadScreenRows()
{
    const int rows = ConsoleScreenRows();
    if (rows < 6)
        return 24;
    return uint8_t(rows > ScreenRowsMax ? ScreenRowsMax : rows);
}

// The path a caller mode names: the joined arguments without the mode byte,
// cut at the first blank, in upper case.
std::string ModePath(const std::vector<const char*>& args)
{
    std::string joined = JoinTargets(int(args.size()), args.data(), "");
    if (!joined.empty())
        joined.erase(0, 1);
    const size_t blank = joined.find(' ');
    if (blank != std::string::npos)
        joined.resize(blank);
    UpperInPlace(joined.data());
    return joined;
}

// The full path of what follows the mode byte in the first argument; empty
// when it does not fit, which then counts as a file that cannot be opened.
std::string ModeFullPath(const std::vector<const char*>& args)
{
    char path[TargetPathMax + 1];
    if (std::strlen(args[1]) <= TargetPathMax + 1 && FullPath(args[1] + 1, path))
        return path;
    ReportUnopenedTarget(args[1] + 1);
    return {};
}

uint16_t ScanModeFile(const std::string& path)
{
    if (path.size() > TargetPathMax) {
        ReportUnopenedTarget(path.c_str());
        return 0;
    }
    return path.empty() ? 0 : ScanSingleFile(path.c_str());
}

[[noreturn]] void RunFileCheckMode(const std::vector<const char*>& args, bool quiet)
{
    scanSettings.executionCheck = 1;
    scanSettings.callerQuiet = quiet ? 1 : 0;
    SelfCheckPhase(args[0]);
    const std::string path = ModeFullPath(args);
    scanCounters.filesInfected = int32_t(ScanModeFile(path));
    scanCounters.filesExamined = 1;
    scanCounters.summaryFlag = 1;
    (void)WriteReport();
    ExitProgram(4);
}

[[noreturn]] void RunBootRecordMode(const std::vector<const char*>& args)
{
    const uint8_t dosDrive = uint8_t(args[1][1]);
    const char drivePath[3] = {char('A' + dosDrive), ':', '\0'};
    (void)ProbeWrites(drivePath);
    scanSettings.executionCheck = 1;
    scanSettings.callerQuiet = 1;
    SelfCheckPhase(args[0]);
    BootRecordPhase(dosDrive);
    scanCounters.summaryFlag = 1;
    (void)WriteReport();
    ExitProgram(16);
}

[[noreturn]] void RunIntegrityCheckMode(const std::vector<const char*>& args)
{
    scanSettings.executionCheck = 1;
    scanSettings.plainOutput = 1;
    std::string joined = JoinTargets(int(args.size()), args.data(), "");
    if (!joined.empty())
        joined.erase(0, 1);
    UpperInPlace(joined.data());
    IntegrityPhase(IntegrityMode::Verify, joined.c_str());
    scanCounters.filesExamined = 1;
    ExitProgram(0x40);
}

[[noreturn]] void RunAddOrScanMode(const std::vector<const char*>& args)
{
    scanSettings.executionCheck = 1;
    scanSettings.plainOutput = 1;
    const std::string resolved = ModeFullPath(args);
    const std::string shown = ModePath(args);
    ConsoleWrite("\r\n");
    ConsoleWrite(shown);
    ConsoleWrite("\r\n\r\n");
    ConsoleWrite("Push: 'Y' to add to the integrity databases,\r\n");
    ConsoleWrite("      'A' to abort the program run\r\n");
    ConsoleWrite("or any other key to just scan this file for known viruses: ");
    const KeyRead key = ConsoleReadKey(true);
    if (key.code == 0 && !key.endOfInput)
        (void)ConsoleReadKey(false);   // the scan code of an extended key
    const char answer = FoldUpper(char(key.code));
    ConsoleWrite("\r\n\r\n");
    if (answer == 'Y')
        IntegrityPhase(IntegrityMode::RecordProtection | IntegrityMode::RecordInoculation, shown.c_str());
    else if (answer == 'A')
        ExitProgram(0x41);
    else
        scanCounters.filesInfected = int32_t(ScanModeFile(resolved));
    scanCounters.filesExamined = 1;
    ExitProgram(0x40);
}

[[noreturn]] void RunPlainFileScanMode(const std::vector<const char*>& args)
{
    scanSettings.executionCheck = 1;
    scanSettings.plainOutput = 1;
    scanCounters.filesInfected = int32_t(ScanModeFile(ModePath(args)));
    scanCounters.filesExamined = 1;
    ExitProgram(0x40);
}

// Start-up steps up to the banner and the memory scan.
void StartUp(std::vector<const char*>& args)
{
    SetBreakHook(BreakHandler);
    SetRunSummarySource(RunSummaryNow);
    scanCounters.ExitFlags = 0;
    runState.screenRows = ReadScreenRows();
    DosDiskReset();
    SettleDatabaseDefaults();
    scanSettings.singleFloppy = 0;
    ParseCommandLine(int(args.size()), args.data());
    runState.invocationMode = args.size() > 1 ? CallerMode(uint8_t(args[1][0])) : CallerMode::None;
    if (scanSettings.ageCheck != 0 && runState.invocationMode != CallerMode::MemoryOnly)
        ShowAgeWarning();
    if (args.size() < 2)
        ShowUsage();
    (void)LoadSignaturesPhase();
    if (IsCallerMode(runState.invocationMode)) {
        scanSettings.exitStatusAsErrorlevel = 1;
        scanSettings.monochrome = 1;
    }
    if (scanSettings.memoryOnly != 0 || runState.invocationMode == CallerMode::MemoryOnly)
        ExitProgram(uint8_t(0x40 | (MemoryScanPhase() & 0xFF)));
    if (runState.invocationMode == CallerMode::PlainNormalRun) {
        args[1] = "";
        scanSettings.plainOutput = 1;
    }
    switch (runState.invocationMode) {
    case CallerMode::QuietFileCheck:
    case CallerMode::IntegrityCheck:
    case CallerMode::AddOrScan:
    case CallerMode::PlainFileScan:
        break;
    default:
        PrintBanner();
        if (scanSettings.memoryCheck != 0)
            (void)MemoryScanPhase();
        break;
    }
    InstallCriticalErrorHandler();
}

}   // namespace

void RunProgram(int argc, char** argv)
{
    StartRun();
    std::vector<const char*> args(argv, argv + argc);
    if (args.empty())
        args.push_back("TLVSCAN");
    StartUp(args);
    switch (runState.invocationMode) {
    case CallerMode::BootRecordCheck:
        RunBootRecordMode(args);
    case CallerMode::QuietFileCheck:
        RunFileCheckMode(args, true);
    case CallerMode::FileCheck:
        RunFileCheckMode(args, false);
    case CallerMode::IntegrityCheck:
        RunIntegrityCheckMode(args);
    case CallerMode::AddOrScan:
        RunAddOrScanMode(args);
    case CallerMode::PlainFileScan:
        RunPlainFileScanMode(args);
    default:
        break;
    }

    scanSettings.executionCheck = 0;
    if (scanSettings.skipSelfCheck == 0)
        SelfCheckPhase(args[0]);
    if (scanSettings.callerQuiet == 0) {
        ClearScreen();
        PrintBanner();
    }
    std::string joined = JoinTargets(int(args.size()), args.data(), "C:");
    const std::string given = joined;
    UpperInPlace(joined.data());
    if (scanSettings.integrityRequest != IntegrityMode::None) {
        IntegrityPhase(scanSettings.integrityRequest, joined.c_str());
        ExitProgram(0);
    }
    if (scanSettings.batchMode != 0)
        (void)CheckLogDestination();
    RunTargets(joined, given);
}
