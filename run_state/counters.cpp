// The run's counters and exit flags.
#include "run_state/counters.h"

ScanCounters scanCounters;

void ResetScanCounters()
{
    scanCounters = {};
}
