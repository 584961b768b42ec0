// The critical-error hook and the decision of each retry.
#include "platform/internal/critical_retry.h"

namespace {
// Decides whether a failed DOS operation is repeated, by asking the one installed hook; without a
// hook the error simply stands.
CriticalErrorHook criticalHook = nullptr;
}

bool ShouldRetry(DosError& error)
{
    if (!IsCriticalError(error))
        return false;
    if (criticalHook == nullptr)
        return false;
    // Critical codes start at 13h and the hook counts from 0, so 15h reaches it as 2.
    const CriticalDecision decision = criticalHook(uint8_t(uint16_t(error) - 0x13));
    switch (decision.action) {
    case CriticalAction::Retry:
        return true;
    case CriticalAction::Abort:
        DosExit(1);
    case CriticalAction::Fail:
        break;
    }
    if (decision.failError != DosError::None)
        error = decision.failError;
    return false;
}

void ResetCriticalRetry()
{
    criticalHook = nullptr;
}

void SetCriticalErrorHook(CriticalErrorHook hook)
{
    criticalHook = hook;
}
