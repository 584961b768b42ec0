// The progress of a scan on standard error: on a terminal one line redrawn
// in place (a bar, items done of total, findings so far, the rate and the
// time left); otherwise a plain line every few seconds.
//
//   [##########..........]  300/600 items  12 findings  41.0 items/s  0:07 left
#pragma once

#include <cstddef>
#include <string>

struct Progress {
    size_t total = 0;
    size_t done = 0;
    size_t findings = 0;
    bool terminal = false;
    double startSeconds = 0;   // on the monotonic clock
    double shownSeconds = -1;
    bool lineOpen = false;   // a terminal line waits to be wiped
};

[[nodiscard]] double MonotonicSeconds();
// The line as it stands (no line end).
[[nodiscard]] std::string ProgressLine(const Progress& progress, double nowSeconds);
// Shows the line when it is due (or force).
void ShowProgress(Progress& progress, bool force);
// Wipes the terminal line before the summary.
void EndProgress(Progress& progress);
