// Whether the disk of a path can be written, found by a write probe.
#pragma once

#include <cstdint>

// Refreshes bit 1 of writesOff for path (nullptr: the last path given) by a
// write probe; returns writesOff.
uint16_t ProbeWrites(const char* path);
