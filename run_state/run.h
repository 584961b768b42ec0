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
#include <cstdlib>
#include <memory>
#include <string>
#include <unordered_map>

#include "run_state/counters.h"
#include "run_state/run_state.h"
#include "run_state/settings.h"

// What the console keeps for the run: a network alert of "NO" turns the
// alerts off for the rest of it.
struct ConsoleRunState {
    bool alertsOff = false;
};

// The log book's lines, each in an allocation of exactly its length.
inline constexpr uint16_t LogBookSlots = 600;
struct LogBookLine {
    void operator()(char* line) const { std::free(line); }
};
struct LogBook {
    std::unique_ptr<char, LogBookLine> lines[LogBookSlots];
    uint16_t count = 0;
};

// What the run services keep for the run: the log book, the report's page
// counter and question, the end of the run, the write probe's path.
inline constexpr size_t ReportPathSize = 256;
struct RunServicesState {
    LogBook logBook;
    uint16_t pageCounter = 1;
    bool firstReport = true;
    // The destination question is asked once a run. A report declined ("E")
    // stays declined for the rest of the run: a full book asks at every
    // further line otherwise.
    bool destinationAsked = false;
    bool destinationDeclined = false;
    // The file the last report of the run went to, for the end of the run.
    char reportWrittenTo[ReportPathSize] = {};
    // Set as the run ends through ExitProgram after a whole scan: not
    // aborted, and not one of the failures that end with 1 (the end answer
    // at the diskette prompt is a normal end).
    bool runCompleted = false;
    // The path the write probe was last given; a probe without a path
    // looks at it again.
    char probeLastPath[TargetPathMax + 1] = {};
};

// Where each path's first entry lies in one open protection file, built by
// one read of the file the first time a path is looked up in it, so that a
// recording of n files reads the file once instead of n times. Handle
// numbers are never reused within a run, so the handle names the file.
struct ProtectionEntryIndex {
    int32_t handle = -1;
    // Folded path -> line offset; made by the first index (so that a fresh
    // Run needs no construction at start-up).
    std::unique_ptr<std::unordered_map<std::string, uint32_t>> firstLine;
};

// What the integrity checks keep for the run.
struct IntegrityRunState {
    // The last path generic repair was looked up for: it is offered once a
    // file.
    char lastLookup[TargetPathMax + 1] = {};
    // "Table full" of the inoculation file is said once a run.
    bool fullTableReported = false;
    ProtectionEntryIndex entryIndex;
};

struct Run {
    ScanSettings settings;
    ScanCounters counters;
    RunState state;
    uint8_t workBuffer[WorkBufferSize] = {};
    ConsoleRunState console;
    RunServicesState services;
    IntegrityRunState integrity;
};

// The run in progress.
[[nodiscard]] Run& CurrentRun();

// Begins a fresh run in place of the current one: every record as the
// program finds it at start-up. The program's entry calls it first.
Run& StartRun();
