// The answer of batch mode for an infected file or record, carried out
// without asking: remove, rename to a free ".VIR"/".VI2".."VI57" name,
// disinfect, or leave it.
#include "run_services/batch_action.h"

#include <cstdio>
#include <cstring>

#include "console/console.h"
#include "platform/platform.h"
#include "run_services/scan_state.h"
#include "run_services/text.h"
#include "run_state/counters.h"
#include "run_state/settings.h"
#include "signatures/signatures.h"

const char* FailureReason(DosError error)
{
    switch (error) {
    case DosError::FileNotFound:
    case DosError::PathNotFound:
        return "file not found";
    case DosError::TooManyOpenFiles:
        return "too many open files";
    case DosError::AccessDenied:
        return "access denied";
    case DosError::InsufficientMemory:
        return "not enough memory";
    case DosError::WriteProtected:
        return "disk write-protected";
    case DosError::DriveNotReady:
        return "drive not ready";
    case DosError::SharingViolation:
    case DosError::LockViolation:
        return "sharing violation";
    case DosError::WriteFault:
        return "write fault";
    case DosError::ReadFault:
        return "read fault";
    case DosError::FileExists:
        return "file exists";
    default:
        return "disk error";
    }
}

namespace {

constexpr int LastNumberedExtension = 57;

// The file's path with its extension replaced (or added): "C:\A\X.COM" with
// "VIR" gives "C:\A\X.VIR". False when the result does not fit.
bool WithExtension(const char* path, const char* extension, char (&out)[ScanPathMax + 1])
{
    const char* name = path;
    for (const char* p = path; *p != '\0'; ++p)
        if (*p == '\\' || *p == '/' || *p == ':')
            name = p + 1;
    const char* dot = std::strrchr(name, '.');
    const size_t stem = dot != nullptr ? size_t(dot - path) : std::strlen(path);
    const int n = std::snprintf(out, sizeof out, "%.*s.%s", int(stem), path, extension);
    return n > 0 && size_t(n) < sizeof out;
}

// Renames to the first free name; a name in use is never replaced. None
// when one rename succeeded (lastRenamedPath then holds the new name); else
// the first failure that was not a name in use (AccessDenied when every
// name was taken), since a file that cannot be renamed at all is not tried
// 57 times.
DosError RenameToFreeName(const char* path, char (&lastRenamedPath)[ScanPathMax + 1])
{
    char target[ScanPathMax + 1];
    for (int number = 1; number <= LastNumberedExtension; ++number) {
        char extension[8];
        if (number == 1)
            std::snprintf(extension, sizeof extension, "VIR");
        else
            std::snprintf(extension, sizeof extension, "VI%d", number);
        if (!WithExtension(path, extension, target))
            return DosError::PathNotFound;
        const DosError error = DosRename(path, target);
        if (error == DosError::None) {
            (void)CopyText(lastRenamedPath, sizeof lastRenamedPath, target);
            return error;
        }
        if (error != DosError::AccessDenied)
            return error;
    }
    return DosError::AccessDenied;
}

// The file stays as it is, and its result line says why.
void NotDone(BatchAnswer& answer, const char* what, DosError error)
{
    answer.action = Answer::Ignore;
    std::snprintf(answer.problem, sizeof answer.problem, "Not %s (%s).", what, FailureReason(error));
}

// A disk error fails these quietly with its own error (see
// CriticalErrorProbe): the run goes on and says why.
DosError DeleteUnprompted(const char* path)
{
    const CriticalErrorProbe quiet(true);
    return DosDelete(path);
}

DosError RenameUnprompted(const char* path, char (&lastRenamedPath)[ScanPathMax + 1])
{
    const CriticalErrorProbe quiet(true);
    return RenameToFreeName(path, lastRenamedPath);
}

}   // namespace

BatchAnswer BatchAction(const SignatureRecord& record, WritesOff writesOff, bool canDisinfect, const char* path,
                        bool bootFlag)
{
    BatchAnswer answer;
    const Answer leave = bootFlag ? Answer::Continue : Answer::Ignore;
    answer.action = leave;
    if (HasAny(writesOff, WritesOff::WriteProtected))
        return answer;
    switch (scanSettings.batchAction) {
    case BatchActionCode::Remove:
        // -K: nothing is deleted. A delete that fails leaves the file
        // infected, and it is reported as such.
        if (bootFlag || HasAny(writesOff, WritesOff::NoWrites))
            return answer;
        if (const DosError error = DeleteUnprompted(path); error != DosError::None) {
            NotDone(answer, "removed", error);
            return answer;
        }
        ++scanCounters.filesDeleted;
        answer.action = Answer::Remove;
        return answer;
    case BatchActionCode::Rename:
        if (bootFlag)
            return answer;
        if (const DosError error = RenameUnprompted(path, answer.lastRenamedPath); error != DosError::None)
            NotDone(answer, "renamed", error);
        else
            answer.action = Answer::Rename;
        return answer;
    case BatchActionCode::Disinfect:
        if (!bootFlag && record.kind == SignatureKind::Boot)
            answer.action = Answer::Ignore;
        else if (canDisinfect)
            answer.action = Answer::Disinfect;
        return answer;
    default:
        return answer;
    }
}
