// The report: where it goes (asked once a run, unless batch mode names the
// log file), the paged listing of the log book and the summary of the run's
// counters. On a file the report reads:
//
//                            TLVSCAN Virus Scan Report
//       Scan run on: Jun 15, 1994 at 12:00:00                   Page: 1
//
//   Scanning: C:\GAMES
//
//   C:\GAMES\PLAY.COM
//      Is infected with the `Jerusalem Virus'.
//
// and so on, with the summary at the end of a target. The file is appended
// in DOS text form, so every line ends with CR LF.
#include "run_services/internal/report.h"

#include <cstring>
#include <string>
#include <string_view>

#include "console/console.h"
#include "platform/platform.h"
#include "platform/text.h"
#include "run_services/log_book.h"
#include "run_services/text.h"
#include "run_state/counters.h"
#include "run_state/run.h"
#include "run_state/run_state.h"
#include "run_state/settings.h"

namespace {

constexpr uint8_t Escape = 0x1B;
constexpr uint16_t HeaderLines = 4;
constexpr uint16_t HeaderWidth = 78;
constexpr size_t DestinationSize = ReportPathSize;

// The question's rectangle.
constexpr int QuestionTop = 10;
constexpr int QuestionBottom = 15;
constexpr int QuestionLeft = 6;
constexpr int QuestionRight = 76;
constexpr size_t QuestionSaveBytes = (QuestionRight - QuestionLeft + 1) * (QuestionBottom - QuestionTop + 1) * 2;
static_assert(QuestionSaveBytes == 852);

// The report's records of the run.
RunServicesState& Report()
{
    return CurrentRun().services;
}

// Writes text; a bare line feed becomes CR LF, on the console (the
// teletype needs both) as in a file's DOS text form; a CR already in front
// of a line feed is kept, so the file never holds CR CR LF.
void Put(const ReportStream& stream, std::string_view text)
{
    if (!stream.console) {
        std::string& out = *stream.text;
        for (const char c : text) {
            if (c == '\n' && (out.empty() || out.back() != '\r'))
                out += '\r';
            out += c;
        }
        return;
    }
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] != '\n' || (i > 0 && text[i - 1] == '\r'))
            continue;
        ConsoleWrite(text.substr(start, i - start));
        ConsoleWrite("\r\n");
        start = i + 1;
    }
    ConsoleWrite(text.substr(start));
}

template <typename... Args>
void PutFormatted(const ReportStream& stream, const char* format, Args... args)
{
    char text[400];
    (void)FormatText(text, format, args...);
    Put(stream, text);
}

const char* Plural(int32_t count, const char* one, const char* many)
{
    return count == 1 ? one : many;
}

void PrintSummary(const ReportStream& stream)
{
    const ScanCounters& counters = scanCounters;
    if (counters.scanAborted)
        Put(stream, "\n\nScan Manually Aborted By Operator.\n\n");
    PutFormatted(stream, "Scanning: %s\n", runState.targetList);
    for (uint16_t i = 0; i < runState.targetLines.count && i < MaxTargetLines; ++i)
        PutFormatted(stream, "%s\n", runState.targetLines.lines[i]);
    Put(stream, "\n\n");
    PutFormatted(stream, "\n%d director%s examined.  %d file%s examined.\n", counters.directoriesExamined,
                 Plural(counters.directoriesExamined, "y", "ies"), counters.filesExamined,
                 Plural(counters.filesExamined, "", "s"));
    if (counters.filesUncertain != 0) {
        PutFormatted(stream, "%d file%s uncertain.\n", counters.filesUncertain, counters.filesUncertain > 1 ? "s" : "");
        scanCounters.ExitFlags |= ExitFlag::Incomplete;
    }
    PutFormatted(stream, "%d file%s infected. %d virus%s removed, %d file%s deleted\n", counters.filesInfected,
                 Plural(counters.filesInfected, "", "s"), counters.virusesRemoved,
                 Plural(counters.virusesRemoved, "", "es"), counters.filesDeleted,
                 Plural(counters.filesDeleted, "", "s"));
    if (counters.bootVirusInMemory)
        Put(stream, "Boot Record was not scanned. Scan again after reboot.\n");
    else if (counters.bootRecordChecked)
        PutFormatted(stream, "Boot Record was %sinfected.\n", counters.bootRecordsInfected != 0 ? "" : "not ");
    if (scanSettings.writesOff != WritesOff::None)
        Put(stream, "Writes to disk were turned off.\n");
    if (scanSettings.memoryCheck)
        PutFormatted(stream, "Memory check shows %d virus%s found\n", counters.memoryVirusesFound,
                     Plural(counters.memoryVirusesFound, "", "es"));
    if (stream.console || runState.optionLines.count == 0)
        return;
    Put(stream, "Options and arguments:\n");
    for (uint16_t i = 0; i < runState.optionLines.count && i < MaxOptionLines; ++i)
        PutFormatted(stream, "      - %s\n", runState.optionLines.lines[i]);
    Put(stream, "-----\n");
}

// The pause of a console listing: one key, then the prompt is wiped.
void PauseConsole()
{
    ConsoleWrite("Press a key to continue...\r");
    (void)WaitKey();
    ClearToEndOfLine();
}

// Prints the book's lines; n is the line count of the page so far.
void PrintLines(const ReportStream& stream, uint16_t pageLength, uint16_t n)
{
    for (uint16_t i = 0; i < LogLineCount(); ++i) {
        // The book is emptied below, so the line may be changed in place.
        char* line = const_cast<char*>(LogLine(i));
        if (!stream.console)
            BlankSentenceBreak(line);
        Put(stream, line);
        Put(stream, "\n");
        n = uint16_t(n + 2);
        const uint16_t place = uint16_t(n % pageLength);
        if (place != 0 && place != 1)
            continue;
        if (stream.console) {
            if (!scanSettings.batchMode)
                PauseConsole();
        } else {
            Put(stream, "\n");
            n = PrintHeader(stream);
        }
    }
    ClearLogBook();
}

// The run time's error number for a failed open, as its C library reports it.
int RunTimeErrorNumber(DosError error)
{
    switch (error) {
    case DosError::FileNotFound:
    case DosError::PathNotFound:
        return 2;   // ENOENT
    case DosError::TooManyOpenFiles:
        return 24;   // EMFILE
    case DosError::FileExists:
        return 17;   // EEXIST
    case DosError::AccessDenied:
    default:
        return 13;   // EACCES
    }
}

// Opens path for appending, creating it when it is missing. Another run
// sharing the log file may create it meanwhile; it is opened then, never
// emptied.
HandleResult OpenForAppend(const char* path)
{
    const HandleResult opened = DosOpen(path, OpenMode::Write);
    if (opened.error != DosError::FileNotFound)
        return opened;
    const HandleResult created = DosCreateNew(path);
    if (created.error == DosError::FileExists)
        return DosOpen(path, OpenMode::Write);
    return created;
}

// The destination question: 'P', 'D' or 'E'. A lost keyboard (or Esc) is
// taken as 'E', since the question has no answer that leaves it.
uint8_t AskDestinationKey()
{
    char fileLine[160];
    (void)FormatText(fileLine, "file (%s), to the printer, or to continue without", scanSettings.logFileName);
    const char* const MessageLines[MessageLinesSize] = {
        "Would you like to log the virus infection information to a data",
        fileLine,
        "logging the actions taken due to viral infection? ",
        " Press `P' for printer, `D' for data file, or `E' to exit.",
    };
    (void)DrawBox(QuestionTop, QuestionBottom, QuestionLeft, QuestionRight, MessageLines, nullptr, 0);
    for (;;) {
        uint8_t key = WaitKey();
        key = uint8_t(FoldUpper(char(key)));
        if (key == 'P' || key == 'D' || key == 'E')
            return key;
        if (key == Escape)
            return 'E';
        ConsoleWrite("\a");
    }
}

// The "D" answer: a path typed by the user, or the log file for an empty line.
void AskDestinationPath(const uint8_t* saved, CursorPosition cursor, char (&destination)[DestinationSize])
{
    char defaultLine[160];
    (void)FormatText(defaultLine, "default file [%s]", scanSettings.logFileName);
    const char* const MessageLines[MessageLinesSize] = {
        "Please enter the full path and filename of the file you'd like to",
        "use as the logging file.  Press `Enter' if you'd like to use the",
        defaultLine,
    };
    (void)DrawBox(QuestionTop, QuestionBottom, QuestionLeft, QuestionRight, MessageLines, nullptr, 0);
    MoveCursor(7, 14);
    char answer[DestinationSize] = {};
    ReadLine(answer);
    ConsoleRestoreRect(QuestionLeft, QuestionTop, QuestionRight, QuestionBottom, {saved, QuestionSaveBytes});
    MoveCursor(cursor.column, cursor.row);
    if (answer[0] != '\0')
        (void)CopyText(destination, sizeof destination, answer);
}

// Asks where the report goes. False when the user declined ("E").
bool AskDestination(CursorPosition cursor, char (&destination)[DestinationSize])
{
    uint8_t saved[QuestionSaveBytes];
    ConsoleSaveRect(QuestionLeft, QuestionTop, QuestionRight, QuestionBottom, saved);
    const uint8_t key = AskDestinationKey();
    ConsoleRestoreRect(QuestionLeft, QuestionTop, QuestionRight, QuestionBottom, saved);
    Report().destinationAsked = true;
    if (key == 'E') {
        Report().destinationDeclined = true;
        return false;
    }
    if (key == 'D')
        AskDestinationPath(saved, cursor, destination);
    else
        (void)CopyText(destination, sizeof destination, "PRN");
    return true;
}

void ShowSummaryOnConsole()
{
    if (scanCounters.summaryFlag)
        PrintLogToConsole();
}

}   // namespace

void PrintLogToConsole()
{
    PrintLog({}, ConsolePageLines());
}

uint16_t ConsolePageLines()
{
    // A height the console could not report sensibly counts as 24 rows.
    const uint16_t rows = runState.screenRows < 6 ? 24 : runState.screenRows;
    return uint16_t(rows - 1);
}

const char* CenterText(const char* text, uint16_t width)
{
    static char centered[512];
    const size_t length = text == nullptr ? 0 : std::strlen(text);
    const size_t blanks = length < width ? (width - length) / 2 : 0;
    std::memset(centered, ' ', blanks);
    const size_t room = sizeof centered - 1 - blanks;
    const size_t kept = length < room ? length : room;
    if (kept > 0)
        std::memcpy(centered + blanks, text, kept);
    centered[blanks + kept] = '\0';
    return centered;
}

void FormatLocalTime(char (&out)[32])
{
    static const char* const Days[7] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
    static const char* const Months[12] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                           "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};
    const LocalDateTime now = LocalTime();
    const char* day = Days[now.dayOfWeek % 7];
    const char* month = Months[now.month >= 1 && now.month <= 12 ? now.month - 1 : 0];
    (void)FormatText(out, "%s %s %2u %02u:%02u:%02u %4u", day, month, unsigned(now.day % 100), unsigned(now.hour % 100),
                     unsigned(now.minute % 100), unsigned(now.second % 100), unsigned(now.year % 10000));
}

uint16_t PrintHeader(const ReportStream& stream)
{
    Put(stream, CenterText("TLVSCAN Virus Scan Report\n", HeaderWidth));
    char now[32];
    FormatLocalTime(now);
    const std::string_view text(now);
    const std::string_view monthDay = text.substr(4, 6);
    const std::string_view time = text.substr(11, 8);
    const std::string_view year = text.substr(20, 4);
    char line[128];
    (void)FormatText(line, "Scan run on: %.*s, %.*s at %.*s                   Page: %d\n\n", int(monthDay.size()),
                     monthDay.data(), int(year.size()), year.data(), int(time.size()), time.data(),
                     int(Report().pageCounter));
    ++Report().pageCounter;
    Put(stream, CenterText(line, HeaderWidth));
    return HeaderLines;
}

void PrintLog(const ReportStream& stream, uint16_t pageLength)
{
    if (pageLength == 0)
        pageLength = FilePageLines;
    uint16_t n = 0;
    if (!stream.console) {
        n = PrintHeader(stream);
        if (Report().firstReport) {
            PutFormatted(stream, "Scanning: %s\n", runState.currentTarget);
            ++n;
            Report().firstReport = false;
        }
    }
    if (LogLineCount() > 0) {
        if (!stream.console) {
            Put(stream, "\n");
            ++n;
        }
        PrintLines(stream, pageLength, n);
    }
    if (scanCounters.summaryFlag)
        PrintSummary(stream);
}

namespace {

bool NothingToReport()
{
    return scanCounters.filesInfected == 0 && scanCounters.bootRecordsInfected == 0 && !scanSettings.batchMode;
}

// ask false: the log file without the question (the run is ending).
uint16_t WriteReportAsking(bool ask)
{
    const CursorPosition cursor = ConsoleGetCursor();
    if (NothingToReport()) {
        ShowSummaryOnConsole();
        return 0;
    }
    char destination[DestinationSize] = {};
    (void)CopyText(destination, sizeof destination, scanSettings.logFileName);
    const bool declined =
        Report().destinationDeclined ||
        (ask && !scanSettings.batchMode && !Report().destinationAsked && !AskDestination(cursor, destination));
    if (declined) {
        ShowSummaryOnConsole();
        return 1;
    }
    const HandleResult opened = OpenForAppend(destination);
    if (opened.error != DosError::None) {
        char text[DestinationSize + 64];
        (void)FormatText(text, "\r\n\r\nCan't open %s!", destination);
        ConsoleWrite(text);
        ConsoleWrite("\a");
        (void)FormatText(text, " (%x)(%x)(%s)", unsigned(RunTimeErrorNumber(opened.error)), unsigned(opened.error),
                         "a+");
        ConsoleWrite(text);
        (void)WaitKey();
        // Not written is not lost: the report goes to the screen instead.
        ConsoleWrite("\r\n");
        PrintLog({}, ConsolePageLines());
        return 1;
    }
    std::string text;
    PrintLog({false, &text}, FilePageLines);
    (void)DosAppend(opened.handle, {reinterpret_cast<const uint8_t*>(text.data()), text.size()});
    (void)DosClose(opened.handle);
    (void)CopyText(Report().reportWrittenTo, sizeof Report().reportWrittenTo, destination);
    ShowSummaryOnConsole();
    return 0;
}

}   // namespace

const char* ReportFileWritten()
{
    const char* written = Report().reportWrittenTo;
    return written[0] == '\0' ? nullptr : written;
}

uint16_t WriteReport()
{
    return WriteReportAsking(true);
}

void WriteIncompleteReport()
{
    if (NothingToReport())
        return;
    AddLogLine("Scan incomplete: the run was ended before it finished.");
    scanCounters.summaryFlag = 1;
    (void)WriteReportAsking(false);
}

bool CheckLogDestination()
{
    const char* path = scanSettings.logFileName;
    const HandleResult opened = DosOpen(path, OpenMode::Write, FileMode::Text);
    if (opened.error == DosError::None) {
        (void)DosClose(opened.handle);
        return true;
    }
    // A missing log is asked about without making it: a probe file made and
    // removed again could take with it the report another run sharing the
    // log appended meanwhile.
    if (opened.error == DosError::FileNotFound && DosCheckWritable(path) == DosError::None)
        return true;
    char text[LogFileNameMax + 120];
    (void)FormatText(text, "Warning: the log file %s cannot be written; the report will be shown on the screen.\r\n",
                     path);
    ConsoleWrite(text);
    return false;
}
