// The dialog for a virus found while an integrity run reads a file:
// disinfect (the file pipeline's repair: generic repair first, then the
// virus's own routine), remove, or ignore.
#include <cstring>

#include "console/console.h"
#include "disinfect/disinfect.h"
#include "integrity/integrity.h"
#include "integrity/output.h"
#include "integrity_run/integrity_run.h"
#include "run_state/counters.h"
#include "run_state/run_state.h"
#include "signatures/signatures.h"

namespace {

char shownPath[TargetPathMax + 1];
char infectedLine[120];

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

}   // namespace

bool HandleInfectedFile(const char* path, const SignatureRecord& record, FileHandle& handle,
                        const char* inoculationPath)
{
    std::snprintf(shownPath, sizeof shownPath, "%s", path);
    std::snprintf(infectedLine, sizeof infectedLine, "is infected with the `%s Virus'", record.name);
    MessageLines[0] = "Virus infection found in file!";
    MessageLines[1] = shownPath;
    MessageLines[2] = infectedLine;
    const bool repairable = CanRepair(record, path) && record.kind == SignatureKind::File;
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
    DosClose(handle);
    handle = {};
    RepairHit hit;
    hit.inoculationPath = inoculationPath;
    if (RepairFile(path, record, hit))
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
