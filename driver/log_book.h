// The log book: the findings of the run as report lines, written at the end
// (or when the book is full) as a paged report to the log file or the
// printer, followed by the summary of the run's counters.
#pragma once

#include <cstdint>

inline constexpr uint16_t LogBookSlots = 600;
inline constexpr uint16_t MaxLogLines = 599;   // a full book is written first

// Appends a line (a finding: "path.\r\n   text"); a line equal to the last
// one is dropped.
void AddLogLine(const char* text);
// Lines stored now, and one of them (for tests and the report).
[[nodiscard]] uint16_t LogLineCount();
[[nodiscard]] const char* LogLine(uint16_t index);
// Writes the book to the chosen destination, with the summary when the
// summary flag is set. 0 done, 1 not written.
uint16_t WriteReport();
// Shows the book (then empties it) on the console, pausing for a key every
// screenful except in batch mode, and the summary when its flag is set.
void PrintLogToConsole();
// Empties the book (a new diskette, the exit).
void ClearLogBook();
// Text with (width - length) / 2 blanks in front, in a shared buffer.
[[nodiscard]] const char* CenterText(const char* text, uint16_t width);

// Back to the state at program start (tests).
void ResetLogBook();
