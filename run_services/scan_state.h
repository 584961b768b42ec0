// What the pipeline, the batch action and the walk share inside the driver.
#pragma once

#include <cstddef>

// Longest path the pipeline handles (directory and name together).
inline constexpr size_t ScanPathMax = 127;

// A pass whose repair reports success this many times in a row counts as a
// failed repair: a routine that never removes what it finds cannot loop.
inline constexpr int MaxRepairPasses = 16;
