// The per-file pipeline: which windows of a file are read and searched, the
// packed-program step, the detector chain, and what happens to an infected
// file (the question or batch answer, the repair and the rescan after it, the
// result line and the counters).
//
// Windows, by scan mode:
//   1  start window (behind a leading jump chain), then end window
//   2  the whole file in overlapping blocks
//   3  EXE header window, then the window around the entry point (first the
//      new-format header's, when the header announces one)
#include <cstdio>
#include <cstring>

#include "console/console.h"
#include "disinfect/disinfect.h"
#include "driver/counters.h"
#include "driver/driver.h"
#include "driver/internal/flow.h"
#include "driver/internal/phases.h"
#include "driver/internal/scan_state.h"
#include "driver/internal/text.h"
#include "driver/log_book.h"
#include "driver/scan_file.h"
#include "driver/settings.h"
#include "integrity/integrity.h"
#include "platform/platform.h"
#include "signatures/signatures.h"
#include "unpack/unpack.h"

uint16_t canOpenBeeped = 0;

namespace {

uint16_t lastDisinfected = 0;

constexpr uint32_t SmallestSearch = 10;   // windows this short are not searched
constexpr size_t HeaderFieldBytes = 0x40;
constexpr size_t SnapshotBytes = 32;
constexpr uint32_t TicksPerSecond = 18;

bool IsJump(uint8_t value)
{
    return value == 0xE9 || value == 0xE8;
}

uint16_t Word(const uint8_t* bytes)
{
    return uint16_t(bytes[0] | bytes[1] << 8);
}

// The windows read the file through the handle; the platform's read cache
// holds a small file, so that their many small reads and seeks cost the
// machine little.

// The count read, 0 on an error.
uint32_t Read(FileHandle handle, uint8_t* out, uint32_t size)
{
    const CountResult got = DosRead(handle, {out, size});
    return got.error == DosError::None ? got.count : 0;
}

// As SeekOrRewind: a failed seek goes back to the start and gives 0.
uint32_t Seek(FileHandle handle, int64_t offset, SeekOrigin origin)
{
    if (offset < INT32_MIN || offset > INT32_MAX)
        return SeekOrRewind(handle, 0, SeekOrigin::Start);
    return SeekOrRewind(handle, int32_t(offset), origin);
}

uint32_t Position(FileHandle handle)
{
    return DosSeek(handle, 0, SeekOrigin::Current).position;
}

uint32_t Length(FileHandle handle)
{
    const uint32_t here = Position(handle);
    const PositionResult end = DosSeek(handle, 0, SeekOrigin::End);
    (void)DosSeek(handle, int32_t(here), SeekOrigin::Start);
    return end.error == DosError::None ? end.position : 0;
}

const SignatureRecord* Search(const uint8_t* bytes, uint32_t count)
{
    if (count <= SmallestSearch)
        return nullptr;
    return FindSignature(bytes, uint16_t(count)).record;
}

// The whole file from its start, in blocks.
const SignatureRecord* ScanWhole(FileHandle handle)
{
    (void)SeekOrRewind(handle, 0, SeekOrigin::Start);
    return ScanWholeFile(handle);
}

uint32_t StartWindowSize()
{
    const uint32_t size = scanSettings.ScanStart;
    return size < 3 ? 3 : size > WorkBufferSize ? uint32_t(WorkBufferSize) : size;
}

uint32_t EndWindowSize()
{
    const uint32_t size = scanSettings.EndStart;
    return size > WorkBufferSize ? uint32_t(WorkBufferSize) : size;
}

// Mode 3: header window, then the entry window; a new-format program's
// header first, then the DOS entry.
const SignatureRecord* ScanExecutable(FileHandle handle)
{
    bool newFormatDone = false;
    for (;;) {
        (void)Seek(handle, 0, SeekOrigin::Start);
        const uint32_t count = Read(handle, workBuffer, StartWindowSize());
        const std::span<const uint8_t> header{workBuffer, count};
        if (count < 2 || workBuffer[0] != 'M' || workBuffer[1] != 'Z' || IsLzexeFile(header) ||
            IsPkliteFile(header)) {
            scanMode = 2;
            return ScanWhole(handle);
        }
        if (count <= SmallestSearch)
            return nullptr;
        if (const SignatureRecord* found = Search(workBuffer, count))
            return found;
        // Header fields of a short header read as zero.
        uint8_t fields[HeaderFieldBytes] = {};
        std::memcpy(fields, workBuffer, count < sizeof fields ? count : sizeof fields);
        const uint16_t headerParagraphs = Word(fields + 0x08);
        uint32_t entry = 0;
        if (Word(fields + 0x18) == 0x40 && !newFormatDone) {
            newFormatDone = true;
            entry = uint32_t(Word(fields + 0x3C)) | uint32_t(Word(fields + 0x3E)) << 16;
        } else {
            newFormatDone = false;
            entry = (uint32_t(headerParagraphs) * 16 + uint32_t(Word(fields + 0x16)) * 16 + Word(fields + 0x14)) &
                    0xFFFFF;
        }
        (void)Seek(handle, entry, SeekOrigin::Start);
        uint8_t code[5] = {};
        (void)Read(handle, code, 3);
        uint32_t extra = 0;
        if (IsJump(code[0])) {
            extra = Word(code + 1);
        } else if (code[0] == 0x9A) {
            (void)Read(handle, code + 3, 2);
            const uint16_t segment = Word(code + 3);
            extra = Word(code + 1) + (segment != 0 ? (uint32_t(segment) + headerParagraphs) * 16 : 0);
        }
        const uint32_t half = EndWindowSize() / 2;
        const uint32_t from = (entry > half ? entry - half : 0) + extra;
        (void)Seek(handle, from, SeekOrigin::Start);
        const uint32_t got = Read(handle, workBuffer, EndWindowSize());
        if (got > 0)
            if (const SignatureRecord* found = Search(workBuffer, got))
                return found;
        if (!newFormatDone)
            return nullptr;
    }
}

// Follows a chain of leading near jumps and calls; leaves the handle behind
// the last three bytes read. A seek that lands elsewhere ends the chain.
// The links come from a window of the file held in memory (a read for many
// links); the chain only moves forward, so it ends at the file's end at the
// latest, and at a link already visited.
void FollowChain(FileHandle handle, uint8_t (&bytes)[3], uint32_t sizeLimit)
{
    ChainWindow window;
    window.file = handle;
    uint32_t here = Position(handle);
    bool visitedAny = false;
    uint32_t lastLink = 0;
    for (;;) {
        const uint32_t target = here + Word(bytes + 1);
        if (sizeLimit != 0 && target > sizeLimit)
            break;
        if (target > uint32_t(INT32_MAX)) {
            (void)SeekOrRewind(handle, 0, SeekOrigin::Start);
            return;
        }
        if (visitedAny && target <= lastLink)
            break;
        visitedAny = true;
        lastLink = target;
        const uint32_t got = ChainWindowRead(window, target, bytes, 3);
        here = target + got;
        if (got == 0 || !IsJump(bytes[0]))
            break;
    }
    (void)Seek(handle, here, SeekOrigin::Start);
}

// Mode 1: start window and end window.
const SignatureRecord* ScanStartAndEnd(FileHandle handle, uint32_t sizeLimit)
{
    uint8_t first[3] = {};
    const uint32_t got = Read(handle, first, 3);
    if (got >= 2 && ((first[0] == 'M' && first[1] == 'Z') || (first[0] == 'Z' && first[1] == 'M'))) {
        scanMode = 3;
        return ScanExecutable(handle);
    }
    uint32_t count = 0;
    if (got > 0 && IsJump(first[0])) {
        FollowChain(handle, first, sizeLimit);
        const uint32_t p = Position(handle);
        (void)Seek(handle, p > 512 ? p - 512 : 0, SeekOrigin::Start);
        count = Read(handle, workBuffer, StartWindowSize());
    } else {
        std::memcpy(workBuffer, first, 3);
        const uint32_t more = Read(handle, workBuffer + 3, StartWindowSize() - 3);
        count = more > 0 ? more + 3 : 0;
    }
    const std::span<const uint8_t> start{workBuffer, count};
    if (IsLzexeFile(start)) {
        compressionKind = CompressionKind::Lzexe;
        lzeDetected = 1;
    }
    if (IsPkliteFile(start)) {
        compressionKind = CompressionKind::Pklite;
        pklDetected = 1;
    }
    if (const SignatureRecord* found = Search(workBuffer, count))
        return found;
    const uint32_t length = Length(handle);
    const uint32_t from = length > EndWindowSize() ? length - EndWindowSize() : StartWindowSize() - 10;
    if (Seek(handle, from, SeekOrigin::Start) < 10)
        return nullptr;
    return Search(workBuffer, Read(handle, workBuffer, EndWindowSize()));
}

const SignatureRecord* ReadWindows(FileHandle handle, uint32_t sizeLimit, bool rescan)
{
    if (scanMode == 2 || rescan || scanSettings.longScan != 0)
        return ScanWhole(handle);
    if (scanMode == 3)
        return ScanExecutable(handle);
    return ScanStartAndEnd(handle, sizeLimit);
}

// Packed programs with nothing found as stored are unpacked and searched.
const SignatureRecord* ScanUnpacked(FileHandle handle)
{
    if (scanSettings.noDecompression != 0)
        return nullptr;
    const SignatureRecord* found = nullptr;
    if (lzeDetected != 0) {
        compressionKind |= CompressionKind::Lzexe | CompressionKind::FoundUnpacked;
        found = ScanLzexeFile(handle);
        if (found == nullptr)
            compressionKind &= uint16_t(~CompressionKind::FoundUnpacked);
    }
    if (found == nullptr && pklDetected != 0) {
        compressionKind |= CompressionKind::Pklite | CompressionKind::FoundUnpacked;
        found = ScanPkliteFile(handle);
        if (found == nullptr)
            compressionKind &= uint16_t(~CompressionKind::FoundUnpacked);
    }
    return found;
}

// ---- The infected file ----

// Length and first bytes of a file, to tell whether a repair changed it.
struct FileSnapshot {
    bool taken = false;
    uint32_t length = 0;
    uint8_t start[SnapshotBytes] = {};
};

FileSnapshot TakeSnapshot(const char* path)
{
    FileSnapshot snapshot;
    const HandleResult opened = DosOpen(path, OpenMode::Read);
    if (opened.error != DosError::None)
        return snapshot;
    (void)DosRead(opened.handle, snapshot.start);
    const PositionResult end = DosSeek(opened.handle, 0, SeekOrigin::End);
    DosClose(opened.handle);
    snapshot.taken = end.error == DosError::None;
    snapshot.length = end.position;
    return snapshot;
}

bool SameFile(const FileSnapshot& before, const FileSnapshot& after)
{
    return before.taken && after.taken && before.length == after.length &&
           std::memcmp(before.start, after.start, SnapshotBytes) == 0;
}

// Per-call state of ScanFile.
struct FileScan {
    const char* directory = "";
    const char* fileName = "";
    char path[ScanPathMax + 1] = {};
    uint32_t sizeLimit = 0;
    FileHandle handle = {};
    const SignatureRecord* previous = nullptr;
    bool firstPass = true;
    bool logged = false;
    bool counted = false;
    bool repairedBefore = false;   // some earlier pass disinfected the file
    bool repairFailed = false;     // this pass tried a repair and it failed
    FindingMethod method = FindingMethod::WindowSearch;   // of this pass's finding
    int pass = 0;
    uint16_t result = ScanResult::Clean;
};

void WaitOneSecond()
{
    const uint32_t start = BiosTicks();
    while (BiosTicks() - start < TicksPerSecond)
        PlatformIdle();
}

// The routine of the record, run on a read-write handle. True only when it
// reports success and the file did change.
bool RunRoutine(FileScan& scan, const SignatureRecord& record)
{
    if (record.kind != SignatureKind::File || record.disinfector.file == nullptr)
        return false;
    if (scan.pass >= MaxRepairPasses)
        return false;
    ConsoleWrite("\r\n");
    ConsoleWrite("                                                                                ");
    ConsoleWrite("Disinfecting with a Virus-Specific disinfector.");
    WaitOneSecond();
    ConsoleWrite("\r                                               ");
    const FileSnapshot before = TakeSnapshot(scan.path);
    const bool done = record.disinfector.file(scan.path, scan.handle, record);
    // The routine may have closed the handle; handles are never reused, so
    // the pipeline's own close later is harmless.
    if (!done)
        return false;
    DosClose(scan.handle);
    return !SameFile(before, TakeSnapshot(scan.path));
}

// Reopens the file for writing and repairs it. True on success.
bool Disinfect(FileScan& scan, const SignatureRecord& record)
{
    DosClose(scan.handle);
    const HandleResult reopened = DosOpen(scan.path, OpenMode::ReadWrite);
    if (reopened.error != DosError::None)
        return false;
    scan.handle = reopened.handle;
    // Generic repair from the inoculation file first (with -I, or a default
    // inoculation file that exists); it asks before it replaces the file.
    if (scanSettings.inoculationEnabled != 0 &&
        GenericRepair(scan.path, scanSettings.inoculationFile, RepairKind::Virus)) {
        DosClose(scan.handle);
        return true;
    }
    if (record.disinfector.file == nullptr)
        return false;
    return RunRoutine(scan, record);
}

uint8_t Ask(const SignatureRecord& record, uint16_t writesOff, bool canDisinfect, const char* path)
{
    if (scanSettings.batchMode != 0)
        return BatchAction(record, writesOff, canDisinfect, path, false);
    return VirusAlert(record, writesOff, canDisinfect, path, false);
}

bool ShouldAsk(const FileScan& scan, const SignatureRecord& record, uint16_t writesOff)
{
    if (scanSettings.callerQuiet == 0)
        return &record != scan.previous;
    return (writesOff & 2) != 0 || !CanRepairFile(record, scan.path);
}

// A run that only reports (batch mode without an action) leaves even the
// attributes alone.
bool RunMayChangeFiles()
{
    return !(scanSettings.batchMode != 0 && scanSettings.batchAction == BatchActionCode::NoAction);
}

// "LZE Before Compression" and the like; false for a plain file.
bool CompressionNote(char (&note)[32])
{
    const bool lze = (compressionKind & CompressionKind::Lzexe) != 0;
    if (!lze && (compressionKind & CompressionKind::Pklite) == 0)
        return false;
    std::snprintf(note, sizeof note, "%s %s Compression", lze ? "LZE" : "PKL",
                  (compressionKind & CompressionKind::FoundUnpacked) != 0 ? "Before" : "After");
    return true;
}

void AppendCompressionNote(char* line, size_t size)
{
    char note[32];
    if (!CompressionNote(note))
        return;
    const size_t used = std::strlen(line);
    std::snprintf(line + used, size - used, "(%s)", note);
}

// The finding goes out as it is made, whether or not the log book takes it.
void ReportFileFinding(const FileScan& scan, const SignatureRecord& record, uint8_t action, bool disinfected)
{
    char note[32];
    FindingRecord finding;
    finding.object = FindingObject::File;
    finding.dosPath = scan.path;
    finding.virusName = record.name;
    finding.method = scan.method;
    finding.detectorName = scan.method == FindingMethod::Detector ? DetectorNameOf(record) : nullptr;
    finding.source = SignatureSourceOf(record);
    finding.compression = CompressionNote(note) ? note : nullptr;
    if (disinfected) {
        finding.action = FindingAction::Disinfected;
    } else if (action == 'R') {
        finding.action = FindingAction::Removed;
    } else if (action == 'M') {
        finding.action = FindingAction::Renamed;
        finding.renamedTo = lastRenamedPath[0] != '\0' ? lastRenamedPath : nullptr;
    } else if (scan.repairFailed) {
        finding.action = FindingAction::RepairFailed;
    }
    ReportFinding(finding);
}

void RecordResult(FileScan& scan, const SignatureRecord& record, uint8_t action, bool disinfected)
{
    const bool gone = disinfected || action == 'R' || action == 'M';
    const char* outcome = disinfected ? "Disinfected." : action == 'R' ? "Removed." : action == 'M' ? "Renamed." : "";
    char line[ScanPathMax + 256];
    std::snprintf(line, sizeof line, "%s%s.\r\n   %s infected with the %s virus. %s", scan.directory, scan.fileName,
                  gone ? "Was" : "Is", record.name != nullptr ? record.name : "", outcome);
    AppendCompressionNote(line, sizeof line);
    ReportFileFinding(scan, record, action, disinfected);
    if (!scan.logged && scanSettings.noInfectedLog == 0) {
        AddLogLine(line);
        scan.logged = true;
    }
    if (!scan.counted) {
        ++scanCounters.filesInfected;
        scan.counted = true;
    }
}

// Puts the saved attributes back on the file where it now is.
void RestoreAttributes(const char* path, uint8_t attributes)
{
    if (DosGetAttributes(path).error == DosError::None)
        (void)DosSetAttributes(path, attributes);
}

// What is done with a file a pass found infected: the question or the batch
// answer, the repair, the attributes, the result line. True when this pass
// disinfected the file.
bool HandleFileFinding(FileScan& scan, const SignatureRecord& record)
{
    scanCounters.ExitFlags |= ExitFlag::InfectedFile;
    uint16_t writesOff = ProbeWrites(scan.path);
    bool canDisinfect = CanRepairFile(record, scan.path) && writesOff == 0;

    const AttributeResult saved = DosGetAttributes(scan.path);
    bool cleared = false;
    if (writesOff == 0 && saved.error == DosError::None && RunMayChangeFiles()) {
        criticalErrorFlag = 0;
        criticalProbeMode = 1;
        cleared = DosSetAttributes(scan.path, 0) == DosError::None;
        criticalProbeMode = 0;
        if (criticalErrorFlag != 0) {
            criticalErrorFlag = 0;
            scanSettings.writesOff |= 2;
            writesOff |= 2;
            canDisinfect = false;
        }
    }

    uint8_t action = 'D';
    lastRenamedPath[0] = '\0';
    if (ShouldAsk(scan, record, writesOff))
        action = Ask(record, writesOff, canDisinfect, scan.path);
    scan.previous = &record;
    canDisinfect = writesOff == 0 && (scan.firstPass || CanRepairFile(record, scan.path));
    scan.firstPass = false;

    bool disinfected = false;
    scan.repairFailed = false;
    if (action == 'D' && canDisinfect) {
        disinfected = Disinfect(scan, record);
        if (disinfected) {
            ++scanCounters.virusesRemoved;
            lastDisinfected = 1;
        } else {
            scan.repairFailed = true;
            action = VirusAlert(record, writesOff, false, scan.path, false);
        }
    } else if (action == 'D') {
        action = VirusAlert(record, writesOff, false, scan.path, false);
    }
    if (cleared && saved.error == DosError::None)
        RestoreAttributes(action == 'M' && lastRenamedPath[0] != '\0' ? lastRenamedPath : scan.path,
                          saved.attributes);
    RecordResult(scan, record, action, disinfected);
    return disinfected;
}

uint16_t ReportNotOpened(FileScan& scan)
{
    MoveCursor(1, screenLine);
    ClearToEndOfLine();
    if (canOpenBeeped == 0) {
        ConsoleWrite("\a");
        canOpenBeeped = 1;
    }
    ConsoleWrite("  Can't open ");
    ConsoleWrite(scan.path[0] != '\0' ? scan.path : scan.fileName);
    char line[ScanPathMax + 300];
    std::snprintf(line, sizeof line, "%s%s\n   could not be checked for infection", scan.directory, scan.fileName);
    AddLogLine(line);
    ScreenPaging();
    ++scanCounters.filesUncertain;
    return ScanResult::NotOpened;
}

void ShowName(const FileScan& scan)
{
    MoveCursor(int(std::strlen(scan.directory)) + 11, screenLine);
    char shown[16];
    std::snprintf(shown, sizeof shown, "%-13.13s", scan.fileName);
    ConsoleWrite(shown);
}

// One opening of the file. True when the file was disinfected and must be
// read again.
bool ScanPass(FileScan& scan, bool showName, uint16_t savedMode)
{
    ++scan.pass;
    lzeDetected = 0;
    pklDetected = 0;
    compressionKind = CompressionKind::Plain;
    if (showName)
        ShowName(scan);
    const SignatureRecord* found = ReadWindows(scan.handle, scan.sizeLimit, scan.repairedBefore);
    if (found == nullptr)
        found = ScanUnpacked(scan.handle);
    scanMode = savedMode;
    const bool fromWindows = found != nullptr;
    found = RunDetectorChain(scan.handle, found);
    if (found != nullptr) {
        found = ApplyCleanExceptions(found, scan.handle);
        if (found != nullptr)
            scan.method = fromWindows ? FindingMethod::WindowSearch : ChainMethodOf(*found);
    }
    bool disinfected = false;
    if (found != nullptr) {
        scan.result = ScanResult::Infected;
        disinfected = HandleFileFinding(scan, *found);
    } else {
        if (scan.repairedBefore)
            ++scanCounters.filesCleaned;
        if (scanSettings.logCleanFiles != 0) {
            char line[ScanPathMax + 300];
            std::snprintf(line, sizeof line, "%s%s.\r\n Appears clean.", scan.directory, scan.fileName);
            AddLogLine(line);
        }
    }
    DosClose(scan.handle);
    return disinfected;
}

}  // namespace

uint16_t ScanFile(const char* directory, const char* fileName, bool showName, uint32_t sizeLimit)
{
    const uint16_t savedMode = scanMode;
    lastDisinfected = 0;
    FileScan scan;
    scan.directory = directory;
    scan.fileName = fileName;
    scan.sizeLimit = sizeLimit;
    // A path longer than DOS paths may be is reported as not opened.
    if (!FormatText(scan.path, "%s%s", directory, fileName)) {
        scan.path[0] = '\0';
        return ReportNotOpened(scan);
    }
    for (;;) {
        const HandleResult opened = DosOpen(scan.path, OpenMode::Read);
        if (opened.error != DosError::None) {
            scanMode = savedMode;
            return ReportNotOpened(scan);
        }
        scan.handle = opened.handle;
        if (!ScanPass(scan, showName, savedMode))
            return scan.result;
        scan.repairedBefore = true;
        std::memset(workBuffer, 0, WorkBufferSize);
    }
}

uint16_t ScanSingleFile(const char* path)
{
    const char* name = path;
    for (const char* p = path; *p != '\0'; ++p)
        if (*p == '\\' || *p == '/' || *p == ':')
            name = p + 1;
    char directory[ScanPathMax + 1];
    const size_t length = size_t(name - path);
    if (length >= sizeof directory) {
        ReportUnopenedTarget(path);
        return 0;
    }
    std::memcpy(directory, path, length);
    directory[length] = '\0';
    const uint16_t savedMode = scanMode;
    scanMode = 2;
    (void)ScanFile(directory, name, false, 0);
    scanMode = savedMode;
    return lastDisinfected;
}

void ResetScanFileState()
{
    lzeDetected = 0;
    pklDetected = 0;
    compressionKind = CompressionKind::Plain;
    canOpenBeeped = 0;
    lastDisinfected = 0;
    lastRenamedPath[0] = '\0';
}
