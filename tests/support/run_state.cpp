// One call that resets what each subsystem keeps for the run; add a
// subsystem's Reset...() here when it gains run-wide state.
#include "tests/support/run_state.h"

#include "console/console.h"
#include "disinfect/disinfect.h"
#include "integrity/integrity.h"
#include "driver/counters.h"
#include "driver/driver.h"
#include "driver/log_book.h"
#include "driver/scan_file.h"
#include "driver/settings.h"

// FIXME: ResetSignatureState() belongs here too, but a program run on the
// simulated machine after it reports a clean directory as uncertain
// (Flow.OverlongTargetIsReportedUncertainAndSkipped); it stays out until
// that reset gives the start-up state.
void ResetRunState()
{
    ResetScanSettings();
    ResetDriverState();
    ResetScanCounters();
    ResetConsoleState();
    ResetLogBook();
    ResetDisinfectState();
    ResetScanFileState();
    ResetIntegrityState();
}
