// The pending control-break and the end of keyboard input: the break hook
// runs at a safe point, and a run that keeps reading keys after its input
// has ended is ended rather than left spinning.
#include "platform/internal/pending_break.h"

#include "platform/backend.h"

namespace {

BreakHook breakHook = nullptr;
bool inBreakHook = false;
int madeUpEscapes = 0;   // Esc keys answered in a row after input ended

void RunBreakHook(bool inputEnded = false)
{
    if (inBreakHook || breakHook == nullptr)
        return;
    inBreakHook = true;
    const BreakAnswer answer = breakHook(inputEnded);
    inBreakHook = false;
    if (answer == BreakAnswer::Abort)
        DosExit(1);
}

}   // namespace

void CheckBreak()
{
    PlatformBackend* const backend = InstalledBackend();
    // A request to end the run takes the dialog's exit without asking; when
    // the dialog itself is waiting, its key read answers the end of input.
    if (backend->TakeTermination() && !inBreakHook) {
        if (breakHook == nullptr)
            DosExit(1);
        RunBreakHook(true);
    }
    if (backend->TakeBreak())
        RunBreakHook();
}

void ResetPendingBreak()
{
    breakHook = nullptr;
    inBreakHook = false;
    madeUpEscapes = 0;
}

KeyRead ConsoleReadKey(bool echo)
{
    PlatformBackend* const backend = InstalledBackend();
    for (;;) {
        CheckBreak();
        const KeyRead key = backend->ReadKey(echo);
        if (backend->TakeBreak()) {
            // The Ctrl-C is the break itself, not a key for the caller.
            RunBreakHook();
            if (!key.endOfInput)
                continue;
        }
        if (!key.endOfInput) {
            madeUpEscapes = 0;
            return key;
        }
        // Input has ended: a run that keeps asking is ended, never left
        // spinning. Without a hook (or inside it) the exit answer is taken.
        if (++madeUpEscapes > EndOfInputReadLimit) {
            if (!inBreakHook && breakHook != nullptr)
                RunBreakHook(true);
            DosExit(1);
        }
        return key;
    }
}

void SetBreakHook(BreakHook hook)
{
    breakHook = hook;
}

void PollBreak()
{
    CheckBreak();
}
