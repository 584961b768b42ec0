// The report writer's pieces that the log book and the tests share: where a
// report goes, the paged printing of the book and the page header.
#pragma once

#include <cstdint>
#include <string>

#include "platform/platform.h"

// The console, or the text of a report for a file or the printer, which is
// gathered whole and appended in one step (DosAppend), so that runs sharing
// the log file never cut into one another's reports. The text is in DOS
// form: every line ends with CR LF.
struct ReportStream {
    bool console = true;
    std::string* text = nullptr;   // with console false
};

// Lines a page of the report holds on a file or the printer.
inline constexpr uint16_t FilePageLines = 60;

// Lines of a console page: one less than the screen's rows.
[[nodiscard]] uint16_t ConsolePageLines();

// Prints the book (then empties it) and, when the summary flag is set, the
// summary. On a file every line counts as two and a new page starts with a
// header; on the console the listing pauses for a key, except in batch mode.
void PrintLog(const ReportStream& stream, uint16_t pageLength);
// Prints the page header (title and date line); returns the lines it counts
// for on a page (4).
uint16_t PrintHeader(const ReportStream& stream);
// The 24-character local time text, "Thu Jan  5 14:03:59 1995".
void FormatLocalTime(char (&out)[32]);
