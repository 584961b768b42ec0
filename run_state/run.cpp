// The one run of the program and the names of its records.
#include "run_state/run.h"

namespace {
// The run's records are one object, made before any code runs (constinit:
// no order of start-up matters); the names below stay bound to it, and
// StartRun makes it fresh in place.
constinit Run run;
}   // namespace

ScanSettings& scanSettings = run.settings;
ScanCounters& scanCounters = run.counters;
RunState& runState = run.state;
uint8_t* const workBuffer = run.workBuffer;

Run& CurrentRun()
{
    return run;
}

Run& StartRun()
{
    run = Run{};
    return run;
}
