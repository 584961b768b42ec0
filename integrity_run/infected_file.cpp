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
#include "run_state/settings.h"
#include "signatures/signatures.h"

namespace {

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

// The answer batch mode gives for itself, since nobody is there to press a
// key: its action where the file allows it, else ignore.
uint8_t UnattendedAnswer(bool repairable)
{
    if (scanSettings.batchAction == BatchActionCode::Remove && !HasAny(scanSettings.writesOff, WritesOff::NoWrites))
        return 'R';
    if (scanSettings.batchAction == BatchActionCode::Disinfect && repairable)
        return 'D';
    return 'I';
}

}   // namespace

bool HandleInfectedFile(const char* path, const SignatureRecord& record, const RepairData& repairData,
                        FileHandle& handle, const char* inoculationPath)
{
    char shownPath[TargetPathMax + 1];
    char infectedLine[120];
    std::snprintf(shownPath, sizeof shownPath, "%s", path);
    std::snprintf(infectedLine, sizeof infectedLine, "is infected with the `%s Virus'", record.name);
    const bool repairable = CanRepair(record, path) && record.kind == SignatureKind::File;
    const char* MessageLines[MessageLinesSize] = {
        "Virus infection found in file!",
        shownPath,
        infectedLine,
        repairable ? "Press `D' to disinfect, `R' to remove, or `I' to ignore."
                   : "Press `R' to remove, or `I' to ignore.",
    };
    const uint8_t answer = scanSettings.batchMode != 0
                               ? UnattendedAnswer(repairable)
                               : PromptBox(MessageLines, PromptMode::OneOf, repairable ? "DRI" : "RI");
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
    hit.repairData = &repairData;
    // Entries 1 and 2 keep what the repair's last box put there.
    hit.MessageLines = MessageLines;
    if (RepairFile(path, record, hit))
        return true;
    if (scanSettings.batchMode != 0) {
        SayFormatted("%s could not be disinfected\n", path);
        scanCounters.ExitFlags |= ExitFlag::InfectedFile;
        return false;
    }
    MessageLines[0] = "Unable to repair virus infection found in file.";
    MessageLines[3] = "Press `R' to remove, or `I' to ignore.";
    if (MessageLines[1] == nullptr || MessageLines[2] == nullptr) {
        MessageLines[1] = shownPath;
        MessageLines[2] = infectedLine;
    }
    MessageLines[4] = nullptr;
    if (PromptBox(MessageLines, PromptMode::OneOf, "RI") == 'R')
        RemoveFile(path, handle);
    else
        scanCounters.ExitFlags |= ExitFlag::InfectedFile;
    return false;
}
