// The self-check: the program's own file scanned like any other file and
// its integrity code compared with the code the build stored in it. The
// stored code and the patch area beside it are left out of the sum, so an
// installer that rewrites the default paths keeps the check passing.
#include <array>
#include <cstring>

#include "console/console.h"
#include "integrity/integrity.h"
#include "integrity/internal/output.h"
#include "integrity/protection.h"
#include "run_services/write_probe.h"
#include "run_state/run_state.h"
#include "run_state/settings.h"

namespace {

// The marker is taken from the program's own data at run time, so the only
// copy of it in the program file is the one in front of the stored code.
// Every pass of the scan sums the file afresh.
void StartSum(void* context)
{
    SelfCheckRun& run = *static_cast<SelfCheckRun*>(context);
    run.summer = {};
    for (uint16_t i = 0; i < SelfCheckArea::MarkerSize; ++i)
        run.summer.marker[i] = uint8_t(tlvscanCheckArea[i]);
    run.selfCheckCode = 0;
}

void AddToSum(void* context, std::span<const uint8_t> block)
{
    SelfCheckSum(*static_cast<SelfCheckRun*>(context), block);
}

uint16_t ExpectedCode()
{
    return uint16_t(uint8_t(tlvscanCheckArea[SelfCheckArea::CodeAt]) |
                    uint8_t(tlvscanCheckArea[SelfCheckArea::CodeAt + 1]) << 8);
}

bool HasDriveRoot(const char* path)
{
    const bool letter = (path[0] >= 'A' && path[0] <= 'Z') || (path[0] >= 'a' && path[0] <= 'z');
    return letter && path[1] == ':' && (path[2] == '\\' || path[2] == '/');
}

// The full path of the program file: as given when it names its drive's
// root, else found in the current directory. False when there is none.
bool FindProgramFile(const char* given, char (&out)[TargetPathMax + 1])
{
    const char* name = given[0] == '\0' ? "TLVSCAN.EXE" : given;
    if (HasDriveRoot(name))
        return std::snprintf(out, sizeof out, "%s", name) < int(sizeof out);
    FindState found;
    const bool listed =
        DosFindFirst(name, Attr::ReadOnly | Attr::Hidden | Attr::System | Attr::Archive, found) == DosError::None;
    DosFindClose(found);
    std::array<char, 128> full = {};
    if (!listed || DosTruename(name, full) != DosError::None)
        return false;
    return std::snprintf(out, sizeof out, "%s", full.data()) < int(sizeof out);
}

[[noreturn]] void EndChanged(const char* path)
{
    SayFormatted("\n\n\n\a%s has changed.\n", path);
    Say("It is not the program as originally distributed.\n");
    Say("This may indicate that this program has been infected with a virus.\n");
    Say("You should reload this program from the distribution media and run it again.\n");
    Say("Press any key to exit:");
    (void)WaitKey();
    Say("\n\n\n");
    DosExit(1);
}

}   // namespace

void SelfCheckSum(SelfCheckRun& run, std::span<const uint8_t> block)
{
    run.summer.Add(block);
    run.selfCheckCode = run.summer.code;
}

bool StartSelfCheck(const char* programPath, SelfCheckRun& run)
{
    run = {};
    run.savedWritesOff = scanSettings.writesOff;
    if (!FindProgramFile(programPath, run.path))
        return false;
    if (scanSettings.callerQuiet == 0)
        SayFormatted("Doing self_check on: %s\n", run.path);
    (void)ProbeWrites(run.path);
    run.sink.start = StartSum;
    run.sink.add = AddToSum;
    run.sink.context = &run;
    StartSum(&run);
    return true;
}

void FinishSelfCheck(const SelfCheckRun& run, uint16_t result, const CompressionState& compression)
{
    if (compression.lzeDetected != 0 || compression.pklDetected != 0) {
        Say("Program has been compressed. Skipping signature check. Hit a key to continue:");
        (void)WaitKey();
        Say("\n");
    } else if (run.selfCheckCode != ExpectedCode()) {
        EndChanged(run.path);
    }
    if (scanSettings.callerQuiet == 0)
        SayFormatted("Self check shows that %s was %s.", run.path, result != 0 ? "infected" : "clean");
    if (result != 0) {
        Say("Press a key to continue...");
        (void)WaitKey();
    }
    scanSettings.writesOff = run.savedWritesOff;
}
