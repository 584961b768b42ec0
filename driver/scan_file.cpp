// The per-file pipeline: the scan of a file's contents, and what happens to
// an infected file (the question or batch answer, the repair and the rescan
// after it, the result line and the counters).
#include "driver/scan_file.h"

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "archives/archives.h"
#include "console/console.h"
#include "disinfect/disinfect.h"
#include "driver/driver.h"
#include "driver/internal/flow.h"
#include "driver/internal/phases.h"
#include "host_link/host_link.h"
#include "integrity/integrity.h"
#include "platform/platform.h"
#include "run_services/log_book.h"
#include "run_services/scan_state.h"
#include "run_services/text.h"
#include "run_state/counters.h"
#include "run_state/settings.h"
#include "signatures/signatures.h"
#include "unpack/unpack.h"

namespace {

// ---- The infected file ----

// Per-call state of ScanFile.
struct FileScan {
    const char* directory = "";
    const char* fileName = "";
    char path[ScanPathMax + 1] = {};
    uint32_t sizeLimit = 0;
    ScanMode scanMode = ScanMode::Windows;
    const ContentSink* sink = nullptr;
    CompressionState compression;   // of this pass
    RepairData repairData;          // what this pass's detector read for the repair
    FileHandle handle = {};
    const SignatureRecord* previous = nullptr;
    bool firstPass = true;
    bool logged = false;
    bool counted = false;
    bool repairedBefore = false;                          // some earlier pass disinfected the file
    bool repairFailed = false;                            // this pass tried a repair and it failed
    FindingMethod method = FindingMethod::WindowSearch;   // of this pass's finding
    int pass = 0;
    ScanResult result = ScanResult::Clean;
    // A member of the archive at path is the one found infected.
    const ArchiveFinding* member = nullptr;
    BatchAnswer memberAnswer;   // what was done with the archive for its first infected member
    bool disinfected = false;   // some pass disinfected the file
};

// The file's name as the log shows it: a member's with its containers,
// "C:\GAMES\PACK.ZIP>INNER\PROG.COM"; a disk image's record as a drive's
// is named, "Boot Record of C:\IMAGES.ZIP>DISK1.IMG".
std::string ShownName(const FileScan& scan, const ArchiveFinding* member)
{
    std::string shown = std::string(scan.directory) + scan.fileName;
    if (member != nullptr)
        for (const std::string& name : member->members)
            shown += ">" + name;
    if (member != nullptr && member->object == FindingObject::BootRecord)
        return "Boot Record of " + shown;
    if (member != nullptr && member->object == FindingObject::PartitionRecord)
        return "Partition Record of " + shown;
    return shown;
}

// Repairs the file (closing the pipeline's handle first). True on success.
bool Disinfect(FileScan& scan, const SignatureRecord& record)
{
    DosClose(scan.handle);
    RepairHit hit;
    // Generic repair from the inoculation file first (with -I, or a default
    // inoculation file that exists).
    hit.inoculationPath = scanSettings.inoculationEnabled != 0 ? scanSettings.inoculationFile : nullptr;
    hit.routineAllowed = scan.pass < MaxRepairPasses;
    hit.repairData = &scan.repairData;
    if (scanSettings.batchMode == 0)
        return RepairFile(scan.path, record, hit);
    // Unattended, a disk error fails the repair instead of asking.
    const CriticalErrorProbe quiet(true);
    return RepairFile(scan.path, record, hit);
}

Answer Alert(FileScan& scan, const SignatureRecord& record, WritesOff writesOff, bool canDisinfect)
{
    if (scan.member != nullptr)
        return ArchiveMemberAlert(record, writesOff, scan.path, ShownName(scan, scan.member).c_str());
    return VirusAlert(record, writesOff, canDisinfect, scan.path, false, &scan.compression);
}

// A repair that did not happen. In batch mode nobody could answer the
// alert (its Esc would end the whole run): the file is left, its result
// line says so, and the run goes on.
Answer RepairNotDone(FileScan& scan, const SignatureRecord& record, WritesOff writesOff, BatchAnswer& answer)
{
    if (scanSettings.batchMode != 0) {
        (void)CopyText(answer.problem, sizeof answer.problem,
                       scan.member != nullptr ? "Not disinfected: an archive is never rewritten."
                                              : "Could not be disinfected.");
        return Answer::Ignore;
    }
    return Alert(scan, record, writesOff, false);
}

BatchAnswer Ask(FileScan& scan, const SignatureRecord& record, WritesOff writesOff, bool canDisinfect)
{
    if (scanSettings.batchMode != 0)
        return BatchAction(record, writesOff, canDisinfect, scan.path, false);
    BatchAnswer answer;
    answer.action = Alert(scan, record, writesOff, canDisinfect);
    return answer;
}

bool ShouldAsk(const FileScan& scan, const SignatureRecord& record, WritesOff writesOff)
{
    if (scanSettings.callerQuiet == 0)
        return &record != scan.previous;
    return HasAny(writesOff, WritesOff::WriteProtected) || !CanRepair(record, scan.path);
}

// A run that only reports (batch mode without an action) leaves even the
// attributes alone.
bool RunMayChangeFiles()
{
    return !(scanSettings.batchMode != 0 && scanSettings.batchAction == BatchActionCode::NoAction);
}

// "LZE Before Compression" and the like; false for a plain file.
bool CompressionNote(uint16_t compressionKind, char (&note)[32])
{
    const bool lze = (compressionKind & CompressionKind::Lzexe) != 0;
    if (!lze && (compressionKind & CompressionKind::Pklite) == 0)
        return false;
    std::snprintf(note, sizeof note, "%s %s Compression", lze ? "LZE" : "PKL",
                  (compressionKind & CompressionKind::FoundUnpacked) != 0 ? "Before" : "After");
    return true;
}

void AppendCompressionNote(const FileScan& scan, char* line, size_t size)
{
    char note[32];
    if (!CompressionNote(scan.compression.compressionKind, note))
        return;
    const size_t used = std::strlen(line);
    std::snprintf(line + used, size - used, "(%s)", note);
}

// The finding goes out as it is made, whether or not the log book takes it.
void ReportFileFinding(const FileScan& scan, const SignatureRecord& record, const BatchAnswer& answer, bool disinfected)
{
    const Answer action = answer.action;
    char note[32];
    FindingRecord finding;
    finding.object = scan.member != nullptr ? scan.member->object : FindingObject::File;
    finding.dosPath = scan.path;
    finding.virusName = record.name;
    finding.method = scan.method;
    finding.detectorName = scan.method == FindingMethod::Detector ? DetectorNameOf(record) : nullptr;
    finding.source = SignatureSourceOf(record);
    finding.compression = CompressionNote(scan.compression.compressionKind, note) ? note : nullptr;
    std::vector<const char*> members;
    if (scan.member != nullptr)
        for (const std::string& name : scan.member->members)
            members.push_back(name.c_str());
    finding.archiveMembers = members;
    if (disinfected) {
        finding.action = FindingAction::Disinfected;
    } else if (action == Answer::Remove) {
        finding.action = FindingAction::Removed;
    } else if (action == Answer::Rename) {
        finding.action = FindingAction::Renamed;
        finding.renamedTo = answer.lastRenamedPath[0] != '\0' ? answer.lastRenamedPath : nullptr;
    } else if (scan.repairFailed) {
        finding.action = FindingAction::RepairFailed;
    }
    ReportFinding(finding);
}

void RecordResult(FileScan& scan, const SignatureRecord& record, const BatchAnswer& answer, bool disinfected)
{
    const Answer action = answer.action;
    const bool gone = disinfected || action == Answer::Remove || action == Answer::Rename;
    const char* outcome = disinfected                ? "Disinfected."
                          : action == Answer::Remove ? "Removed."
                          : action == Answer::Rename ? "Renamed."
                                                     : answer.problem;
    char line[ScanPathMax + 512];
    std::snprintf(line, sizeof line, "%s.\r\n   %s infected with the %s virus. %s",
                  ShownName(scan, scan.member).c_str(), gone ? "Was" : "Is", record.name != nullptr ? record.name : "",
                  outcome);
    AppendCompressionNote(scan, line, sizeof line);
    ReportFileFinding(scan, record, answer, disinfected);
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
    WritesOff writesOff = ProbeWrites(scan.path);
    // An archive is never rewritten: a member is not repaired.
    bool canDisinfect = scan.member == nullptr && CanRepair(record, scan.path) && writesOff == WritesOff::None;

    const AttributeResult saved = DosGetAttributes(scan.path);
    bool cleared = false;
    if (writesOff == WritesOff::None && saved.error == DosError::None && RunMayChangeFiles()) {
        bool tripped = false;
        {
            const CriticalErrorProbe probe;
            cleared = DosSetAttributes(scan.path, 0) == DosError::None;
            tripped = probe.Tripped();
        }
        if (tripped) {
            scanSettings.writesOff |= WritesOff::WriteProtected;
            writesOff |= WritesOff::WriteProtected;
            canDisinfect = false;
        }
    }

    BatchAnswer answer;
    answer.action = Answer::Disinfect;
    if (ShouldAsk(scan, record, writesOff))
        answer = Ask(scan, record, writesOff, canDisinfect);
    Answer& action = answer.action;
    scan.previous = &record;
    canDisinfect =
        scan.member == nullptr && writesOff == WritesOff::None && (scan.firstPass || CanRepair(record, scan.path));
    scan.firstPass = false;

    bool disinfected = false;
    scan.repairFailed = false;
    if (action == Answer::Disinfect && canDisinfect) {
        disinfected = Disinfect(scan, record);
        if (disinfected) {
            ++scanCounters.virusesRemoved;
            scan.disinfected = true;
        } else {
            scan.repairFailed = true;
            action = RepairNotDone(scan, record, writesOff, answer);
        }
    } else if (action == Answer::Disinfect) {
        action = RepairNotDone(scan, record, writesOff, answer);
    }
    scan.memberAnswer = answer;
    if (cleared && saved.error == DosError::None)
        RestoreAttributes(action == Answer::Rename && answer.lastRenamedPath[0] != '\0' ? answer.lastRenamedPath
                                                                                        : scan.path,
                          saved.attributes);
    RecordResult(scan, record, answer, disinfected);
    return disinfected;
}

ScanResult ReportNotOpened(FileScan& scan)
{
    MoveCursor(1, runState.screenLine);
    ClearToEndOfLine();
    if (runState.canOpenBeeped == 0) {
        ConsoleWrite("\a");
        runState.canOpenBeeped = 1;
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

// An archive's member (or the archive) that could not be checked whole:
// on the screen, in the log with the reason, and in the findings.
void ReportUncertainMember(const FileScan& scan, const ArchiveFinding& finding)
{
    const std::string shown = ShownName(scan, &finding);
    MoveCursor(1, runState.screenLine);
    ClearToEndOfLine();
    ConsoleWrite("  Can't check ");
    ConsoleWrite(shown);
    char line[ScanPathMax + 512];
    std::snprintf(line, sizeof line, "%s\n   could not be checked for infection: %s", shown.c_str(),
                  finding.reason.c_str());
    AddLogLine(line);
    ScreenPaging();
    std::vector<const char*> members;
    for (const std::string& name : finding.members)
        members.push_back(name.c_str());
    FindingRecord record;
    record.object = FindingObject::File;
    record.dosPath = scan.path;
    record.archiveMembers = members;
    record.notChecked = finding.reason.c_str();
    ReportFinding(record);
}

// The members of the archive open in scan.handle: each infected one is
// reported, the first through the question or batch answer about the
// archive, the rest with what was done then.
void ScanArchivePass(FileScan& scan, ArchiveFormat format)
{
    const ArchiveScan found = ScanArchive(scan.handle, format, HostArchiveSettings());
    // The archive may be renamed or removed below.
    DosClose(scan.handle);
    for (const ArchiveFinding& finding : found.uncertain)
        ReportUncertainMember(scan, finding);
    if (!found.uncertain.empty()) {
        ++scanCounters.filesUncertain;
        scan.result |= ScanResult::Uncertain;
    }
    for (const ArchiveFinding& finding : found.infected) {
        scan.member = &finding;
        scan.compression = finding.compression;
        scan.method = finding.method;
        scan.logged = false;
        if (&finding == &found.infected.front()) {
            scan.result |= ScanResult::Infected;
            (void)HandleFileFinding(scan, *finding.record);
        } else {
            RecordResult(scan, *finding.record, scan.memberAnswer, false);
        }
    }
    scan.member = nullptr;
}

void ShowName(const FileScan& scan)
{
    MoveCursor(int(std::strlen(scan.directory)) + 11, runState.screenLine);
    // The name in 13 columns, cut or padded with blanks.
    char shown[13];
    const size_t length = strnlen(scan.fileName, sizeof shown);
    std::memcpy(shown, scan.fileName, length);
    std::memset(shown + length, ' ', sizeof shown - length);
    ConsoleWrite({shown, sizeof shown});
}

// One opening of the file. True when the file was disinfected and must be
// read again.
bool ScanPass(FileScan& scan, bool showName)
{
    ++scan.pass;
    if (showName)
        ShowName(scan);
    ScanRequest request;
    request.scanMode = scanSettings.longScan != 0 ? ScanMode::WholeFile : scan.scanMode;
    request.sizeLimit = scan.sizeLimit;
    request.rescan = scan.repairedBefore;
    request.decompress = scanSettings.noDecompression == 0;
    request.sink = scan.sink;
    // With --archives an archive's members are scanned instead of its bytes.
    if (scan.sink == nullptr && HostArchiveSettings().enabled &&
        (scanSettings.allFiles != 0 || HasArchiveName(scan.fileName))) {
        const ArchiveFormat format = RecognizeArchive(scan.handle);
        if (format != ArchiveFormat::None) {
            ScanArchivePass(scan, format);
            return false;
        }
        (void)DosSeek(scan.handle, 0, SeekOrigin::Start);
    }
    const ScanOutcome outcome = ScanContents(scan.handle, request);
    if (outcome.tooLarge) {
        // Its end cannot be read: uncertain, as a file that cannot be opened.
        DosClose(scan.handle);
        scan.result = ReportNotOpened(scan);
        return false;
    }
    scan.compression = outcome.compression;
    scan.repairData = outcome.repairData;
    const SignatureRecord* found = outcome.record;
    if (found != nullptr)
        scan.method = outcome.method;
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

}   // namespace

namespace {

// The passes over the one file scan names.
ScanResult ScanPasses(FileScan& scan, bool showName, CompressionState* compression)
{
    const char* const directory = scan.directory;
    const char* const fileName = scan.fileName;
    // A path longer than DOS paths may be is reported as not opened.
    if (!JoinText(scan.path, directory, fileName)) {
        scan.path[0] = '\0';
        return ReportNotOpened(scan);
    }
    for (;;) {
        const HandleResult opened = DosOpen(scan.path, OpenMode::Read);
        if (opened.error != DosError::None)
            return ReportNotOpened(scan);
        scan.handle = opened.handle;
        const bool again = ScanPass(scan, showName);
        if (compression != nullptr)
            *compression = scan.compression;
        if (!again)
            return scan.result;
        scan.repairedBefore = true;
        std::memset(workBuffer, 0, WorkBufferSize);
    }
}

}   // namespace

ScanResult ScanFile(const char* directory, const char* fileName, bool showName, uint32_t sizeLimit, ScanMode scanMode,
                    const ContentSink* sink, CompressionState* compression)
{
    FileScan scan;
    scan.directory = directory;
    scan.fileName = fileName;
    scan.sizeLimit = sizeLimit;
    scan.scanMode = scanMode;
    scan.sink = sink;
    return ScanPasses(scan, showName, compression);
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
    FileScan scan;
    scan.directory = directory;
    scan.fileName = name;
    scan.scanMode = ScanMode::WholeFile;
    (void)ScanPasses(scan, false, nullptr);
    return scan.disinfected ? 1 : 0;
}
