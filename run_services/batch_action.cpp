// The answer of batch mode for an infected file or record, carried out
// without asking: remove, rename to a free ".VIR"/".VI2".."VI57" name,
// disinfect, or leave it.
#include "run_services/batch_action.h"

#include <cstdio>
#include <cstring>

#include "platform/platform.h"
#include "run_services/scan_state.h"
#include "run_services/text.h"
#include "run_state/counters.h"
#include "run_state/settings.h"
#include "signatures/signatures.h"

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

// Renames to the first free name; a name in use is never replaced. True
// when one rename succeeded (lastRenamedPath then holds the new name).
bool RenameToFreeName(const char* path, char (&lastRenamedPath)[ScanPathMax + 1])
{
    char target[ScanPathMax + 1];
    for (int number = 1; number <= LastNumberedExtension; ++number) {
        char extension[8];
        if (number == 1)
            std::snprintf(extension, sizeof extension, "VIR");
        else
            std::snprintf(extension, sizeof extension, "VI%d", number);
        if (!WithExtension(path, extension, target))
            return false;
        if (DosRename(path, target) == DosError::None) {
            (void)CopyText(lastRenamedPath, sizeof lastRenamedPath, target);
            return true;
        }
    }
    return false;
}

}   // namespace

BatchAnswer BatchAction(const SignatureRecord& record, uint16_t writesOff, bool canDisinfect, const char* path,
                        bool bootFlag)
{
    BatchAnswer answer;
    const Answer leave = bootFlag ? Answer::Continue : Answer::Ignore;
    answer.action = leave;
    if ((writesOff & WritesOff::WriteProtected) != 0)
        return answer;
    switch (scanSettings.batchAction) {
    case BatchActionCode::Remove:
        // -K: nothing is deleted. A delete that fails leaves the file
        // infected, and it is reported as such.
        if (bootFlag || (writesOff & WritesOff::NoWrites) != 0)
            return answer;
        if (DosDelete(path) != DosError::None) {
            answer.action = Answer::Ignore;
            return answer;
        }
        ++scanCounters.filesDeleted;
        answer.action = Answer::Remove;
        return answer;
    case BatchActionCode::Rename:
        if (!bootFlag)
            answer.action = RenameToFreeName(path, answer.lastRenamedPath) ? Answer::Rename : Answer::Ignore;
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
