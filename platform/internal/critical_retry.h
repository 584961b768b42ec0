// The critical-error retry loop of the forwarding layer: an operation that
// fails with a critical error is put to the installed hook, which may have
// it called again, failed with an error of its choice, or the run ended.
#pragma once

#include <type_traits>

#include "platform/platform.h"

// Asks the hook about a critical error. True: call the operation again.
// On fail, error is replaced by the error the hook returns.
bool ShouldRetry(DosError& error);

// Forgets the hook (a backend installed afresh).
void ResetCriticalRetry();

template <typename Operation>
auto WithCriticalRetry(Operation operation)
{
    for (;;) {
        auto result = operation();
        if constexpr (std::is_same_v<decltype(result), DosError>) {
            if (!ShouldRetry(result))
                return result;
        } else {
            if (!ShouldRetry(result.error))
                return result;
        }
    }
}
