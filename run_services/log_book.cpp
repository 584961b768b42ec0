// The log book: the report lines of the run, each in its own allocation of
// exactly its length, in a fixed table of slots. A finding is one line that
// holds a line break of its own:
//
//   "C:\GAMES\PLAY.COM.\r\n   Is infected with the `Jerusalem Virus'."
//
// A full book is written as a report first; a line that still finds no room
// is shown on the screen with a "NOT LOGGED" note instead.
#include "run_services/log_book.h"

#include <cstdlib>
#include <cstring>

#include "platform/platform.h"
#include "run_services/internal/report.h"
#include "run_state/counters.h"
#include "run_state/run.h"

namespace {

LogBook& Book()
{
    return CurrentRun().services.logBook;
}

// A line that cannot be kept goes to the screen so it is not lost.
void ShowNotLogged(const char* text)
{
    ConsoleWrite(text);
    ConsoleWrite("\r\n");
    ConsoleWrite("             -     NOT LOGGED !     -");
    ConsoleWrite("\r\n");
}

}   // namespace

void AddLogLine(const char* text)
{
    if (text == nullptr)
        return;
    scanCounters.summaryFlag = 0;
    LogBook& logBook = Book();
    if (logBook.count >= MaxLogLines)
        (void)WriteReport();
    // The report may not have emptied the book (nothing to report yet, the
    // destination did not open, the user declined): never grow past it.
    if (logBook.count >= MaxLogLines) {
        ShowNotLogged(text);
        return;
    }
    if (logBook.count > 0 && std::strcmp(logBook.lines[logBook.count - 1].get(), text) == 0)
        return;
    const size_t length = std::strlen(text);
    char* line = static_cast<char*>(std::malloc(length + 1));
    if (line == nullptr) {
        ShowNotLogged(text);
        return;
    }
    std::memcpy(line, text, length + 1);
    logBook.lines[logBook.count++].reset(line);
}

uint16_t LogLineCount()
{
    return Book().count;
}

const char* LogLine(uint16_t index)
{
    const LogBook& logBook = Book();
    return index < logBook.count ? logBook.lines[index].get() : nullptr;
}

void ClearLogBook()
{
    LogBook& logBook = Book();
    for (uint16_t i = 0; i < logBook.count; ++i)
        logBook.lines[i].reset();
    logBook.count = 0;
}
