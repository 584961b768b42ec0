// The scan's progress line (internal/progress.h).
#include "collection/internal/progress.h"

#include <unistd.h>

#include <cstdio>
#include <ctime>

namespace {

// A terminal line is redrawn at most five times a second; plain lines pile up in a log, so they
// come far less often.
constexpr double TerminalIntervalSeconds = 0.2;
constexpr double PlainIntervalSeconds = 5;
constexpr int BarWidth = 20;

std::string Clock(double seconds)
{
    // Rounds to the nearest second: 6.6 gives 0:07, and 3725 gives 1:02:05.
    const long whole = long(seconds + 0.5);
    char text[32];
    if (whole >= 3600)
        snprintf(text, sizeof text, "%ld:%02ld:%02ld", whole / 3600, whole / 60 % 60, whole % 60);
    else
        snprintf(text, sizeof text, "%ld:%02ld", whole / 60, whole % 60);
    return text;
}

}   // namespace

double MonotonicSeconds()
{
    timespec now = {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return double(now.tv_sec) + double(now.tv_nsec) / 1e9;
}

std::string ProgressLine(const Progress& progress, double nowSeconds)
{
    const double elapsed = nowSeconds - progress.startSeconds;
    const double rate = elapsed > 0 ? double(progress.done) / elapsed : 0;
    // Multiplying before dividing keeps the fraction: 20 * 300 / 600 fills 10 cells. An empty scan
    // shows a full bar. done must not exceed total, or the count of dots would go negative.
    const int filled = progress.total == 0 ? BarWidth : int(BarWidth * progress.done / progress.total);
    std::string bar = "[" + std::string(size_t(filled), '#') + std::string(size_t(BarWidth - filled), '.') + "]";
    char text[200];
    // With 300 items left at 41.0 a second, 7.3 seconds show as 0:07. Before the first item is
    // done there is no rate, so the time left is a question mark. The string from Clock lives
    // until the call ends.
    snprintf(text, sizeof text, "%s %4zu/%zu items  %zu finding%s  %.1f items/s  %s left", bar.c_str(), progress.done,
             progress.total, progress.findings, progress.findings == 1 ? "" : "s", rate,
             progress.done >= progress.total ? "0:00"
             : rate > 0                      ? Clock(double(progress.total - progress.done) / rate).c_str()
                                             : "?");
    return text;
}

void ShowProgress(Progress& progress, bool force)
{
    const double now = MonotonicSeconds();
    const double interval = progress.terminal ? TerminalIntervalSeconds : PlainIntervalSeconds;
    if (!force && progress.shownSeconds >= 0 && now - progress.shownSeconds < interval)
        return;
    // Nothing has been shown yet: a terminal gets its first line at once, while plain output waits
    // a full interval from the start, so a short scan prints no line unless forced.
    if (!force && progress.shownSeconds < 0 && !progress.terminal && now - progress.startSeconds < interval)
        return;
    progress.shownSeconds = now;
    const std::string line = ProgressLine(progress, now);
    if (progress.terminal) {
        // The erase after the text removes the tail of a longer line drawn before.
        fprintf(stderr, "\r%s\033[K", line.c_str());
        progress.lineOpen = true;
    } else {
        fprintf(stderr, "%s\n", line.c_str());
    }
    fflush(stderr);
}

void EndProgress(Progress& progress)
{
    if (progress.terminal && progress.lineOpen)
        fprintf(stderr, "\r\033[K");
    progress.lineOpen = false;
    fflush(stderr);
}
