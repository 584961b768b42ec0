// The integrity run: the one entry through which the program verifies the
// protection file, records targets in the databases, or repairs.
#include "integrity_run/integrity_run.h"

#include <span>
#include <string>
#include <vector>

#include "console/console.h"
#include "integrity/integrity.h"
#include "integrity/output.h"
#include "integrity_run/internal/run.h"
#include "run_state/counters.h"
#include "run_state/run_state.h"
#include "run_state/settings.h"

namespace {

// The blank-separated targets, one at a time.
std::vector<std::string> SplitTargets(const char* targets)
{
    std::vector<std::string> list;
    std::string current;
    for (const char* c = targets;; ++c) {
        if (*c == ' ' || *c == '\0') {
            if (current.empty())
                break;   // an empty target ends the list
            list.push_back(current);
            current.clear();
            if (*c == '\0')
                break;
            continue;
        }
        current += *c;
    }
    return list;
}

// Opens the protection file for update. One that does not exist yet is
// made under a temporary name beside it (temporary receives that name), so
// that a run that ends early never leaves a part of one under its own name.
FileHandle OpenProtectionFile(const char* path, std::span<char> temporary)
{
    HandleResult opened = DosOpen(path, OpenMode::ReadWrite);
    if (opened.error == DosError::FileNotFound)
        opened = CreateTemporaryBeside(path, temporary);
    return opened.error == DosError::None ? opened.handle : FileHandle{};
}

// Gives a new protection file its name once it is complete; a file of that
// name made meanwhile is never replaced. False (said) when it cannot be.
bool NameNewProtectionFile(const char* temporary, const char* path)
{
    if (scanCounters.scanAborted == 0 && DosRename(temporary, path) == DosError::None)
        return true;
    SayFormatted("Can not write Protection File: %s\n", path);
    (void)DosDelete(temporary);
    return false;
}

void SaveCmosWhenTicking(const char* inoculationPath)
{
    if (HasCmosClock())
        SaveCmos(inoculationPath);
}

uint16_t Record(IntegrityMode mode, const char* protectionPath, const char* inoculationPath,
                const std::vector<std::string>& targets)
{
    const bool protection = HasAny(mode, IntegrityMode::RecordProtection);
    const bool inoculation = HasAny(mode, IntegrityMode::RecordInoculation);
    FileHandle protectionFile;
    char temporary[TargetPathMax + 1] = {};
    if (protection) {
        protectionFile = OpenProtectionFile(protectionPath, temporary);
        if (!protectionFile.IsOpen()) {
            SayFormatted(inoculation ? "Can not open Protection File: %s\n" : "Can not open Protection file: %s\n",
                         protectionPath);
            return 1;
        }
    }
    FileHandle inoculationFile;
    if (inoculation)
        inoculationFile = OpenInoculationFile(inoculationPath);
    for (const std::string& target : targets) {
        if (inoculation)
            (void)RecordBootRecords(target.c_str(), inoculationPath);
        RecordTree(target.c_str(), protectionFile, inoculationFile, mode, inoculationPath);
    }
    if (inoculation)
        SaveCmosWhenTicking(inoculationPath);
    if (protectionFile.IsOpen())
        DosClose(protectionFile);
    if (inoculationFile.IsOpen())
        DosClose(inoculationFile);
    if (temporary[0] != '\0' && !NameNewProtectionFile(temporary, protectionPath))
        return 1;
    return 0;
}

void Repair(const char* inoculationPath, const std::vector<std::string>& targets)
{
    if (scanSettings.cmosMbr != 0) {
        if (HasCmosClock())
            RestoreCmos(inoculationPath);
        else
            Say("Not a CMOS'ed machine!\n");
        return;
    }
    for (const std::string& target : targets) {
        if (target.size() == 2 && target[1] == ':')
            (void)RestoreBootRecords(target.c_str(), inoculationPath);
        else {
            const char* MessageLines[MessageLinesSize] = {};
            (void)GenericRepair(target.c_str(), inoculationPath, RepairKind::Plain, MessageLines);
        }
    }
}

}   // namespace

uint16_t IntegrityRun(IntegrityMode mode, const char* protectionPath, const char* inoculationPath, const char* targets)
{
    const std::vector<std::string> list = SplitTargets(targets);
    if (HasAny(mode, IntegrityMode::Verify)) {
        const HandleResult opened = DosOpen(protectionPath, OpenMode::ReadWrite);
        if (opened.error != DosError::None) {
            SayFormatted("Can not locate checksum file: %s\n", protectionPath);
            return 1;
        }
        // The whole target text is the one requested path.
        VerifyProtectionFile(opened.handle, protectionPath, inoculationPath, targets);
        DosClose(opened.handle);
    }
    if (HasAny(mode, IntegrityMode::RecordProtection | IntegrityMode::RecordInoculation) &&
        Record(mode, protectionPath, inoculationPath, list) != 0)
        return 1;
    if (HasAny(mode, IntegrityMode::Repair))
        Repair(inoculationPath, list);
    return 0;
}
