// The directory walk: depth first, each directory's program files before its
// subdirectories, the progress line of each directory and ESC between files.
//
//   Scanning: C:\GAMES\PLAY.COM        (while the files are scanned)
//   Directory C:\GAMES is clean        (when the directory is done)
#include <cstdio>
#include <cstring>
#include <iterator>
#include <string>
#include <vector>

#include "console/console.h"
#include "driver/driver.h"
#include "driver/internal/flow.h"
#include "driver/scan_file.h"
#include "host_link/host_link.h"
#include "platform/platform.h"
#include "run_services/log_book.h"
#include "run_services/scan_state.h"
#include "run_state/counters.h"
#include "run_state/settings.h"

namespace {

constexpr uint8_t Escape = 0x1B;
constexpr uint8_t DirectoryListMask = 0x37;   // read-only, hidden, system, directory, archive
constexpr uint8_t FileListMask = 0x27;        // the same without directories
// The whole walk is bounded by the path length; a path holds at most this.
constexpr size_t WalkPathSize = ScanPathMax + 1;

// Program files in the order they are scanned, with the scan mode each
// starts in.
struct ProgramExtension {
    const char* extension;
    ScanMode mode;
};
constexpr ProgramExtension ProgramExtensions[] = {
    {"COM", ScanMode::Windows}, {"EXE", ScanMode::Executable}, {"SYS", ScanMode::Windows},
    {"BIN", ScanMode::Windows}, {"OV?", ScanMode::Windows},
};
// With --archives, the names archives usually have, after the programs.
constexpr ProgramExtension ArchiveExtensions[] = {
    {"ZIP", ScanMode::Windows}, {"ARJ", ScanMode::Windows}, {"LZH", ScanMode::Windows},
    {"LHA", ScanMode::Windows}, {"ISO", ScanMode::Windows},
};

void PrintScanningLine(const char* directory)
{
    MoveCursor(1, runState.screenLine);
    ConsoleWrite("Scanning: ");
    ConsoleWrite(directory);
}

// A key typed between files: ESC aborts the scan of this target.
bool EscapeTyped()
{
    if (!ConsoleKeyAvailable())
        return false;
    return WaitKey() == Escape;
}

void AbortScan()
{
    scanCounters.scanAborted = 1;
    scanCounters.ExitFlags |= ExitFlag::Incomplete;
}

// A directory that cannot be listed is never clean: it is reported as a
// file that cannot be opened, and its verdict is uncertain.
void ReportUnlistedDirectory(const char* directory)
{
    MoveCursor(1, runState.screenLine);
    ClearToEndOfLine();
    // Shown without its closing separator, as the verdict line names it.
    char shown[WalkPathSize];
    std::snprintf(shown, sizeof shown, "%s", directory);
    const size_t length = std::strlen(shown);
    if (length > 3 && (shown[length - 1] == '\\' || shown[length - 1] == '/'))
        shown[length - 1] = '\0';
    ConsoleWrite("  Can't open ");
    ConsoleWrite(shown);
    char line[WalkPathSize + 64];
    std::snprintf(line, sizeof line, "%s\n   could not be checked for infection", shown);
    AddLogLine(line);
    ScreenPaging();
    ++scanCounters.filesUncertain;
}

// The files of one listing mask; false when the scan was aborted or the
// directory could not be listed (then reported, and result says so).
bool ScanListing(const char* directory, const char* mask, ScanMode scanMode, ScanResult& result)
{
    // Only names and attributes are needed: the open tells each file's size.
    FindState state;
    state.namesOnly = true;
    DosError error = DosFindFirst(mask, FileListMask, state);
    if (error != DosError::None && error != DosError::NoMoreFiles && error != DosError::FileNotFound) {
        ReportUnlistedDirectory(directory);
        PrintScanningLine(directory);
        result |= ScanResult::NotOpened;
        return false;
    }
    bool goOn = true;
    for (; error == DosError::None; error = DosFindNext(state)) {
        PollBreak();
        if (scanCounters.scanAborted != 0) {
            goOn = false;
            break;
        }
        if (EscapeTyped()) {
            AbortScan();
            goOn = false;
            break;
        }
        if ((state.attributes & (Attr::Directory | Attr::Volume)) != 0)
            continue;
        ++scanCounters.filesExamined;
        const ScanResult answer = ScanFile(directory, state.name, true, SizeOfOpenedFile, scanMode);
        result |= answer;
        if (answer == ScanResult::NotOpened) {
            --scanCounters.filesExamined;
            PrintScanningLine(directory);
        } else if (HasAll(answer, ScanResult::Uncertain)) {
            PrintScanningLine(directory);
        }
    }
    DosFindClose(state);
    return goOn && scanCounters.scanAborted == 0;
}

ScanResult ScanDirectoryFiles(const char* directory)
{
    PrintScanningLine(directory);
    ScanResult result = ScanResult::Clean;
    std::vector<ProgramExtension> extensions(std::begin(ProgramExtensions), std::end(ProgramExtensions));
    if (HostArchiveSettings().enabled)
        extensions.insert(extensions.end(), std::begin(ArchiveExtensions), std::end(ArchiveExtensions));
    for (const ProgramExtension& entry : extensions) {
        ScanMode scanMode = entry.mode;
        char mask[WalkPathSize + 16];
        bool onePass = true;
        if (scanSettings.allFiles != 0) {
            scanMode = ScanMode::WholeFile;
            std::snprintf(mask, sizeof mask, "%s*.*", directory);
        } else if (runState.wildcardMask[0] != '\0') {
            std::snprintf(mask, sizeof mask, "%s%s", directory, runState.wildcardMask);
        } else {
            std::snprintf(mask, sizeof mask, "%s*.%s", directory, entry.extension);
            onePass = false;
        }
        const bool goOn = ScanListing(directory, mask, scanMode, result);
        if (onePass || !goOn)
            break;
    }
    MoveCursor(int(std::strlen(directory)) + 10, runState.screenLine);
    ClearToEndOfLine();
    return result;
}

void PrintVerdict(ScanResult result)
{
    if (HasAll(result, ScanResult::Infected)) {
        ConsoleWrite(" is dirty");
        if (scanSettings.noDirtyBeep == 0)
            ConsoleWrite("\a");
    } else if (HasAll(result, ScanResult::NotOpened)) {
        ConsoleWrite(" is uncertain");
    } else {
        ConsoleWrite(" is clean");
    }
    MoveCursor(1, runState.screenLine);
    ConsoleWrite("Directory\r\n");
}

// The subdirectories of directory, each walked in turn.
void WalkSubdirectories(const char* directory)
{
    char mask[WalkPathSize + 8];
    std::snprintf(mask, sizeof mask, "%s*.*", directory);
    FindState state;
    state.namesOnly = true;
    DosError error = DosFindFirst(mask, DirectoryListMask, state);
    DosEndDirectoryWalk();
    for (; error == DosError::None; error = DosFindNext(state)) {
        if ((state.attributes & Attr::Directory) != 0 && state.name[0] != '.' &&
            scanSettings.onlyTargetDirectory == 0) {
            char child[WalkPathSize + FindNameSize];
            std::snprintf(child, sizeof child, "%s%s", directory, state.name);
            ScanTree(child);
        }
        if (scanCounters.scanAborted != 0 || EscapeTyped())
            break;
    }
    DosFindClose(state);
}

// The longest name a listing gives (8.3).
constexpr size_t DosNameMax = 12;
constexpr const char* TooLongReason = "its path is too long for DOS";

// A directory too deep for DOS paths that no letter could be had for: named
// in order, with the reason, on the screen, in the log and in the findings,
// and counted uncertain.
void ReportTooDeep(const char* path)
{
    MoveCursor(1, runState.screenLine);
    ClearToEndOfLine();
    ConsoleWrite("  Can't open ");
    ConsoleWrite(path);
    ConsoleWrite(" (");
    ConsoleWrite(TooLongReason);
    ConsoleWrite(")\r\n");
    ScreenPaging();
    const std::string line = std::string(path) + "\n   could not be checked for infection: " + TooLongReason;
    AddLogLine(line.c_str());
    FindingRecord finding;
    finding.dosPath = path;
    finding.notChecked = TooLongReason;
    ReportFinding(finding);
    ++scanCounters.filesUncertain;
}

// Walks a directory whose files' paths would be too long for DOS under a
// letter of its own, as SUBST gives one; the log says which letter stands
// for which directory.
void ScanSubstituted(const char* path)
{
    const char letter = DosSubstitute(path);
    if (letter == 0) {
        ReportTooDeep(path);
        return;
    }
    const char root[4] = {letter, ':', '\\', '\0'};
    const std::string line = std::string(root) + "\n   stands for " + path + " (" + TooLongReason + ")";
    AddLogLine(line.c_str());
    ScanTree(root);
    DosEndSubstitute(letter);
}

}   // namespace

void ScanTree(const char* path)
{
    const size_t length = std::strlen(path);
    const bool separated = length > 0 && (path[length - 1] == '\\' || path[length - 1] == '/');
    // A directory whose files could not all be named in a DOS path is
    // walked under a letter of its own.
    if (length + (separated ? 0 : 1) + DosNameMax > ScanPathMax) {
        ScanSubstituted(path);
        return;
    }
    ++scanCounters.directoriesExamined;
    char directory[WalkPathSize];
    std::snprintf(directory, sizeof directory, separated ? "%s" : "%s\\", path);

    // The directory is read once for its pattern passes and the listing of
    // its subdirectories; that walk ends before the first subdirectory's.
    // Its program files, in the order of the passes, may be read ahead.
    std::string_view patterns[std::size(ProgramExtensions)];
    char patternText[std::size(ProgramExtensions)][16];
    size_t count = 0;
    if (scanSettings.allFiles != 0) {
        patterns[count++] = "*.*";
    } else if (runState.wildcardMask[0] != '\0') {
        patterns[count++] = runState.wildcardMask;
    } else {
        for (const ProgramExtension& entry : ProgramExtensions) {
            std::snprintf(patternText[count], sizeof patternText[count], "*.%s", entry.extension);
            patterns[count] = patternText[count];
            ++count;
        }
    }
    DosBeginDirectoryWalk(directory, {patterns, count});
    const ScanResult result = ScanDirectoryFiles(directory);
    PrintVerdict(result);
    runState.canOpenBeeped = 0;
    ScreenPaging();
    if (scanCounters.scanAborted != 0) {
        DosEndDirectoryWalk();
        return;
    }
    WalkSubdirectories(directory);
}
