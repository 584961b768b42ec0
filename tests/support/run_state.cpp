// One call that resets what each subsystem keeps for the run; add a
// subsystem's Reset...() here when it gains run-wide state.
#include "tests/support/run_state.h"

#include "console/console.h"
#include "driver/counters.h"
#include "driver/driver.h"
#include "driver/settings.h"
#include "signatures/signatures.h"

void ResetRunState()
{
    ResetScanSettings();
    ResetDriverState();
    ResetScanCounters();
    ResetSignatureState();
    ResetConsoleState();
}
