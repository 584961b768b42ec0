// The log book: the findings of the run as report lines, written at the end
// (or when the book is full) as a paged report to the log file or the
// printer, followed by the summary of the run's counters.
#pragma once

#include <cstdint>

#include "run_state/run.h"

// The book has LogBookSlots slots (run_state/run.h).
inline constexpr uint16_t MaxLogLines = LogBookSlots - 1;   // a full book is written first

// Appends a line (a finding: "path.\r\n   text"); a line equal to the last
// one is dropped.
void AddLogLine(const char* text);
// Lines stored now, and one of them (for tests and the report).
[[nodiscard]] uint16_t LogLineCount();
[[nodiscard]] const char* LogLine(uint16_t index);
// Writes the book to the chosen destination, with the summary when the
// summary flag is set. 0 done, 1 not written.
uint16_t WriteReport();
// The run is ending before its end (the break dialog's exit, a request to
// end): the book so far goes to the log file, without the question, with a
// line saying the scan is incomplete and the summary of the counts so far.
// Nothing is written where WriteReport would write nothing.
void WriteIncompleteReport();
// Checks, before a batch scan, that the log file can be written (without
// changing it); false with a warning on the screen when it cannot.
bool CheckLogDestination();
// Shows the book (then empties it) on the console, pausing for a key every
// screenful except in batch mode, and the summary when its flag is set.
void PrintLogToConsole();
// The DOS path of the file a report of this run was last written to;
// nullptr when none was.
[[nodiscard]] const char* ReportFileWritten();
// Empties the book (a new diskette, the exit).
void ClearLogBook();
// Text with (width - length) / 2 blanks in front, in a shared buffer.
[[nodiscard]] const char* CenterText(const char* text, uint16_t width);
