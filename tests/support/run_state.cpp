// One call that resets what each subsystem keeps for the run; add a
// subsystem's Reset...() here when it gains run-wide state.
#include "tests/support/run_state.h"

#include "console/console.h"
#include "disinfect/disinfect.h"
#include "integrity/integrity.h"
#include "run_services/log_book.h"
#include "run_state/run.h"

// The signature tables are left alone: tests call ResetRunState between the
// cases of one test and keep the tables their fixture prepared (restored,
// with lookup tables built, routines linked); reset here they would be back
// in stored form and find nothing. A fixture that uses the tables resets
// them itself with ResetSignatureState, before and after.
void ResetRunState()
{
    StartRun();
    ResetConsoleState();
    ResetLogBook();
    ResetDisinfectState();
    ResetIntegrityState();
}
