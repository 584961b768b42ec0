// Steps of the program flow shared between its files.
#pragma once

#include <string>

// The target loop of a normal run over the joined, upper-case targets.
[[noreturn]] void RunTargets(const std::string& joined);

// A target the run cannot hold (longer than a path may be) counts as a file
// that could not be opened: reported, uncertain, and skipped.
void ReportUnopenedTarget(const char* target);
