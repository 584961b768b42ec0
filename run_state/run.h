// Run: every record the program keeps for one run, in one place. The
// program makes one at its entry; a test that runs program steps starts
// from a fresh one, so nothing an earlier test or case left behind is seen.
//
//   StartRun();                          // all records as at start-up
//   CurrentRun().settings.batchMode = 1;  // the same as scanSettings.batchMode
//
// The names the subsystems use (scanSettings, scanCounters, runState,
// workBuffer) are the current run's fields under their own names.
#pragma once

#include <cstdint>

#include "run_state/counters.h"
#include "run_state/run_state.h"
#include "run_state/settings.h"

struct Run {
    ScanSettings settings;
    ScanCounters counters;
    RunState state;
    uint8_t workBuffer[WorkBufferSize] = {};
};

// The run in progress.
[[nodiscard]] Run& CurrentRun();

// Begins a fresh run in place of the current one: every record as the
// program finds it at start-up. The program's entry calls it first.
Run& StartRun();
