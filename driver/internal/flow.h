// Steps of the program flow shared between its files.
#pragma once

#include <cstdint>
#include <string>

// The target loop of a normal run over the joined, upper-case targets.
// joined in upper case; given as typed (the same length), for messages that
// name a host path as it was given.
[[noreturn]] void RunTargets(const std::string& joined, const std::string& given);

// A target the run cannot hold (longer than a path may be) counts as a file
// that could not be opened: reported, uncertain, and skipped.
void ReportUnopenedTarget(const char* target);

// filesInfected and filesUncertain after the previous target (the
// uncertain count back to 0 when a new diskette zeroes the counters), so
// that a target's line reports only what it added. The target loop keeps
// one for the run.
struct TargetBaseline {
    int32_t filesInfected = 0;
    int32_t filesUncertain = 0;
};

// Adds the summary line of a fixed or network target as typed ("C:\ is
// clean"), from what the counters grew by since baseline, and moves
// baseline on to the counts now.
void AddTargetLine(const std::string& typed, TargetBaseline& baseline);

// Zeroes the per-disk counters for the next diskette, keeping in the exit
// flags what this disk left infected.
void StartDisketteCounters();
