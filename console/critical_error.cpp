// The critical-error handler: shows the disk error and asks to retry or to
// leave; while the driver probes a drive or a file it only sets a flag and
// fails the call, so a probe never prompts.
#include <string>

#include "console/console.h"

namespace {

// The innermost live probe; nullptr: none, the handler asks.
CriticalErrorProbe* activeProbe = nullptr;

struct CriticalText {
    const char* text;
    bool retry;   // the user may ready the disk and try again
};

// By critical-error code 00h-11h.
constexpr CriticalText CriticalTexts[] = {
    {"Write Error on Disk, Disk Write-Protected.", true},
    {"Unknown Disk Drive", false},
    {"Drive not Ready. Close Disk Door.", true},
    {"Unknown Command", false},
    {"Data Error. Is disk inserted properly?", false},
    {"Bad Request Structure", false},
    {"Can't seek on disk. Disk may be bad.", false},
    {"Unknown disk type or disk bad.", false},
    {"Can't locate that sector. Disk may be bad.", false},
    {"Disk out of paper! I kid you not!", false},
    {"Error on Write. Disk may be bad.", true},
    {"Read Error. Disk may be bad.", true},
    {"General Failure Accessing Disk", false},
    {"Sharing Violation on Disk", false},
    {"Lock Violation on Disk", false},
    {"Invalid Disk Change!!", false},
    {"Out of FCB's", false},
    {"Overflow on Share Buffer", false},
};
constexpr CriticalText UnknownError = {"Unknown error value", false};
constexpr uint8_t GeneralFailure = 0x0C;
constexpr uint8_t Escape = 0x1B;

const CriticalText& TextFor(uint8_t code)
{
    return code < std::size(CriticalTexts) ? CriticalTexts[code] : UnknownError;
}

}   // namespace

CriticalErrorProbe::CriticalErrorProbe(bool keepError) : outer(activeProbe), keepError(keepError)
{
    activeProbe = this;
}

CriticalErrorProbe::~CriticalErrorProbe()
{
    activeProbe = outer;
}

CriticalDecision CriticalErrorHandler(uint8_t code)
{
    if (activeProbe != nullptr) {
        activeProbe->tripped = true;
        return {CriticalAction::Fail, activeProbe->keepError ? DosError::None : DosError::FileNotFound};
    }
    const CriticalText& entry = TextFor(code);
    if (code == GeneralFailure)
        return {CriticalAction::Fail, DosError::PathNotFound};
    DosWriteText(std::string("\r\n\a") + entry.text + "\r\n");
    (void)BiosDisk(BiosCommand::Reset, 0, 0, 0, 0, 0, {});
    DosWriteText(entry.retry ? "Ready Disk, then press a key to continue. <ESC> to exit\r\n"
                             : "Press any key to exit\r\n");
    // The BIOS hands an extended key over in one read; take its scan code
    // too so that it is not left for the program. At the end of input the
    // key is Esc, so the run ends instead of retrying for ever.
    const KeyRead key = ConsoleReadKey(false);
    if (key.code == 0 && !key.endOfInput)
        (void)ConsoleReadKey(false);
    if (entry.retry && key.code != Escape)
        return {CriticalAction::Retry, DosError::None};
    return {CriticalAction::Abort, DosError::None};
}

void InstallCriticalErrorHandler()
{
    SetCriticalErrorHook(CriticalErrorHandler);
}
