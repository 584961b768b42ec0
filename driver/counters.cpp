// The run's counters and exit flags.
#include "driver/counters.h"

ScanCounters scanCounters;

void ResetScanCounters()
{
    scanCounters = {};
}
