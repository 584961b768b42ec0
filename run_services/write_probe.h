// Whether the disk of a path can be written, found by a write probe.
#pragma once

#include <cstdint>

#include "run_state/settings.h"

// Refreshes the WriteProtected bit of writesOff for path (nullptr: the last
// path given) by a write probe; returns writesOff.
WritesOff ProbeWrites(const char* path);
