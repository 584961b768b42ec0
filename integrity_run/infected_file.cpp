// The dialog for a virus found while an integrity run reads a file:
// disinfect (generic repair first, then the virus's own routine), remove, or
// ignore.
#include <cstring>

#include "console/console.h"
#include "driver/counters.h"
#include "driver/run_state.h"
#include "integrity/integrity.h"
#include "integrity/output.h"
#include "integrity_run/integrity_run.h"
#include "signatures/signatures.h"

namespace {

char shownPath[TargetPathMax + 1];
char infectedLine[120];

// What a routine's success can be checked against: the length and the
// first 32 bytes. A routine that leaves both as they were did not repair.
struct FileSnapshot {
    bool present = false;
    uint32_t length = 0;
    uint8_t first[32] = {};
};

FileSnapshot TakeSnapshot(const char* path)
{
    FileSnapshot snapshot;
    const HandleResult opened = DosOpen(path, OpenMode::Read);
    if (opened.error != DosError::None)
        return snapshot;
    snapshot.present = FileLength(opened.handle, snapshot.length);
    const uint32_t first = snapshot.length < 32 ? snapshot.length : 32;
    if (first != 0 && !ReadAt(opened.handle, 0, {snapshot.first, first}))
        snapshot.present = false;
    DosClose(opened.handle);
    return snapshot;
}

bool SameSnapshot(const FileSnapshot& a, const FileSnapshot& b)
{
    return a.present && b.present && a.length == b.length && std::memcmp(a.first, b.first, sizeof a.first) == 0;
}

// Deletes the file; only a delete that worked counts.
void RemoveFile(const char* path, FileHandle& handle)
{
    DosClose(handle);
    handle = {};
    if (DosDelete(path) == DosError::None) {
        ++scanCounters.filesDeleted;
        return;
    }
    SayFormatted("\nCan't remove %s\n", path);
    scanCounters.ExitFlags |= ExitFlag::InfectedFile;
}

// The virus's own routine, on a read-write handle of its own.
bool RunRoutine(const char* path, const SignatureRecord& record, FileHandle& handle)
{
    Say("\n                                                                                ");
    Say("Disinfecting with a Virus-Specific disinfector.");
    WaitOneSecond();
    ConsoleSetCursor(1, ConsoleGetCursor().row);
    Say("                                               ");
    DosClose(handle);
    handle = {};
    const HandleResult writable = DosOpen(path, OpenMode::ReadWrite);
    if (writable.error != DosError::None)
        return false;
    handle = writable.handle;
    const FileSnapshot before = TakeSnapshot(path);
    if (!record.disinfector.file(path, writable.handle, record))
        return false;
    // The routine may have closed the handle; a second close is harmless.
    DosClose(handle);
    handle = {};
    return !SameSnapshot(before, TakeSnapshot(path));
}

}  // namespace

bool HandleInfectedFile(const char* path, const SignatureRecord& record, FileHandle& handle,
                        const char* inoculationPath)
{
    std::snprintf(shownPath, sizeof shownPath, "%s", path);
    std::snprintf(infectedLine, sizeof infectedLine, "is infected with the `%s Virus'", record.name);
    MessageLines[0] = "Virus infection found in file!";
    MessageLines[1] = shownPath;
    MessageLines[2] = infectedLine;
    const bool repairable = CanRepairFile(record, path) && record.kind == SignatureKind::File;
    MessageLines[3] = repairable ? "Press `D' to disinfect, `R' to remove, or `I' to ignore."
                                 : "Press `R' to remove, or `I' to ignore.";
    MessageLines[4] = nullptr;
    const uint8_t answer = PromptBox(PromptMode::OneOf, repairable ? "DRI" : "RI");
    if (answer == 'R') {
        RemoveFile(path, handle);
        return false;
    }
    if (answer != 'D') {
        scanCounters.ExitFlags |= ExitFlag::InfectedFile;
        return false;
    }
    bool repaired = GenericRepair(path, inoculationPath, RepairKind::Virus);
    if (!repaired && record.disinfector.file != nullptr)
        repaired = RunRoutine(path, record, handle);
    if (repaired)
        return true;
    MessageLines[0] = "Unable to repair virus infection found in file.";
    MessageLines[3] = "Press `R' to remove, or `I' to ignore.";
    if (MessageLines[1] == nullptr || MessageLines[2] == nullptr) {
        MessageLines[1] = shownPath;
        MessageLines[2] = infectedLine;
    }
    MessageLines[4] = nullptr;
    if (PromptBox(PromptMode::OneOf, "RI") == 'R')
        RemoveFile(path, handle);
    else
        scanCounters.ExitFlags |= ExitFlag::InfectedFile;
    return false;
}
