// The report: its destination, its pages on a file and on the console, its
// layout and the summary.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "driver/driver.h"
#include "run_services/internal/report.h"
#include "run_services/log_book.h"
#include "run_state/counters.h"
#include "run_state/settings.h"
#include "tests/support/sim_test.h"

namespace {

using testing::HasSubstr;
using testing::Not;
using testing::StartsWith;

// Drives the report code on a simulated machine and compares what reaches the log file, the
// printer and the screen. Tests set counters, settings and typed keys, fill the log book with
// AddLogLine, then call WriteReport, which picks a destination, or PrintLogToConsole, which goes
// straight to the screen. Counters, settings, run state and book are globals shared with the code
// under test, so tests that loop over cases reset or rebuild what the case before left behind. The
// summary appears when summaryFlag is set, and that has to happen after the last AddLogLine.
class Report : public SimTest {
protected:
    void SetUp() override
    {
        SimTest::SetUp();
        std::strcpy(runState.currentTarget, "C:\\");
        std::strcpy(runState.targetList, "C:\\ ");
    }
};

// One book entry that takes two lines when shown. On a file the first period and CR become blanks,
// so tests look for ".COM" and two blanks there, but for ".COM." on the console.
std::string Finding(int number)
{
    return "C:\\FILE" + std::to_string(number) + ".COM.\r\n   Is infected with the `Testvirus Virus'.";
}

// The numbers differ because the book keeps equal neighbouring lines once; repeating one finding
// would store a single line.
void AddFindings(int count)
{
    for (int i = 1; i <= count; ++i)
        AddLogLine(Finding(i).c_str());
}

std::string FileText(SimMachine& sim, const std::string& path)
{
    const std::vector<uint8_t> bytes = FileBytes(sim, path);
    return {bytes.begin(), bytes.end()};
}

size_t Count(const std::string& text, const std::string& piece)
{
    size_t count = 0;
    // Moves on by one character, not by the length of the piece, so overlapping finds count too:
    // "aa" is in "aaa" twice.
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        ++count;
    return count;
}

TEST(CenterText, PutsHalfTheSpareWidthInFront)
{
    struct Case {
        const char* text;
        uint16_t width;
        size_t blanks;
    };
    // The blanks are (width - length) / 2 rounded down: "abcd" in 9 gives 5 / 2 = 2, and the title
    // with its line feed gives (78 - 26) / 2 = 26. A text as wide as the width or wider gets none.
    const Case cases[] = {
        {"abc", 9, 3},
        {"abcd", 9, 2},                            // an odd spare column goes behind
        {"TLVSCAN Virus Scan Report\n", 78, 26},   // the line feed counts
        {"exactly", 7, 0},
        {"longer than the width", 5, 0},
        {"", 10, 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(std::string(CenterText(c.text, c.width)), std::string(c.blanks, ' ') + c.text);
    }
}

// The length stays fixed because the day is padded with a blank and the clock with zeros: 3 + 1 +
// 3 + 1 + 2 + 1 + 8 + 1 + 4 = 24.
TEST_F(SimTest, FormatLocalTimeGivesTheTwentyFourCharacterText)
{
    struct Case {
        LocalDateTime time;
        const char* text;
    };
    // The last two numbers are the weekday with Sunday as 0 and the day of the year from 0:
    // February 29 is 31 + 28 = 59.
    const Case cases[] = {
        {{1995, 1, 5, 14, 3, 59, 4, 4}, "Thu Jan  5 14:03:59 1995"},
        {{1994, 12, 31, 23, 59, 9, 6, 364}, "Sat Dec 31 23:59:09 1994"},
        {{2000, 2, 29, 0, 0, 0, 2, 59}, "Tue Feb 29 00:00:00 2000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        sim.localTime = c.time;
        sim.ticks = 0;
        char text[32];
        FormatLocalTime(text);
        EXPECT_EQ(std::string(text), c.text);
        EXPECT_EQ(std::strlen(text), 24u);
    }
}

TEST_F(Report, CleanRunWithoutBatchModeShowsOnlyTheSummary)
{
    scanCounters.filesExamined = 3;
    scanCounters.directoriesExamined = 1;
    scanCounters.summaryFlag = 1;
    // Having nothing to log still counts as success, so the result is 0 although no file was made.
    EXPECT_EQ(WriteReport(), 0);
    EXPECT_THAT(sim.transcript, HasSubstr("Scanning: C:\\ \r\n"));
    EXPECT_THAT(sim.transcript, HasSubstr("1 directory examined.  3 files examined.\r\n"));
    EXPECT_THAT(ScreenText(sim), Not(HasSubstr("Would you like")));
    EXPECT_EQ(sim.nextKey, 0u);
    EXPECT_FALSE(FileExists(sim, "C:\\TLVSCAN.LOG"));
}

TEST_F(Report, BatchModeAppendsToTheLogFileEvenWhenNothingWasFound)
{
    // The old line must survive in front of the report, which proves that the log is appended to
    // and not replaced.
    AddFile(sim, "C:\\TLVSCAN.LOG", Bytes('O', 'L', 'D', '\r', '\n'));
    scanSettings.batchMode = 1;
    scanCounters.summaryFlag = 1;
    EXPECT_EQ(WriteReport(), 0);
    const std::string log = FileText(sim, "C:\\TLVSCAN.LOG");
    EXPECT_THAT(log, StartsWith("OLD\r\n" + std::string(26, ' ') + "TLVSCAN Virus Scan Report\r\n"));
    EXPECT_THAT(log, HasSubstr("0 files infected. 0 viruses removed, 0 files deleted\r\n"));
    EXPECT_EQ(sim.nextKey, 0u);   // no question
    // The summary is shown on the screen as well.
    EXPECT_THAT(sim.transcript, HasSubstr("0 files infected."));
}

TEST_F(Report, LayoutOnAFileForOneInfectedFile)
{
    std::strcpy(runState.targetLines.lines[0], "C:\\ is dirty");
    runState.targetLines.count = 1;
    RecordOptionLine("Batch mode: no action.");
    scanSettings.batchMode = 1;
    scanCounters.directoriesExamined = 1;
    scanCounters.filesExamined = 1;
    scanCounters.filesInfected = 1;
    AddLogLine("C:\\PLAY.COM.\r\n   Is infected with the `Testvirus Virus'.");
    // Set after AddLogLine, which clears the flag; in the other order the summary would be missing
    // from the file.
    scanCounters.summaryFlag = 1;
    ASSERT_EQ(WriteReport(), 0);
    // The first "Scanning:" belongs to the page head, the second opens the summary, with the
    // target's own line below it. The options come last.
    const std::string expected = std::string(26, ' ') + "TLVSCAN Virus Scan Report\r\n" + std::string(6, ' ') +
                                 "Scan run on: Jun 15, 1994 at 12:00:00                   Page: 1\r\n"
                                 "\r\n"
                                 "Scanning: C:\\\r\n"
                                 "\r\n"
                                 "C:\\PLAY.COM  \r\n"
                                 "   Is infected with the `Testvirus Virus'.\r\n"
                                 "Scanning: C:\\ \r\n"
                                 "C:\\ is dirty\r\n"
                                 "\r\n"
                                 "\r\n"
                                 "\r\n"
                                 "1 directory examined.  1 file examined.\r\n"
                                 "1 file infected. 0 viruses removed, 0 files deleted\r\n"
                                 "Memory check shows 0 viruses found\r\n"
                                 "Options and arguments:\r\n"
                                 "      - Batch mode: no action.\r\n"
                                 "-----\r\n";
    EXPECT_EQ(FileText(sim, "C:\\TLVSCAN.LOG"), expected);
    // A book that reached its destination is emptied, so a later report cannot write the same
    // lines again.
    EXPECT_EQ(LogLineCount(), 0);
    // On the console the book is empty by then: only the summary, no options.
    EXPECT_THAT(sim.transcript, HasSubstr("Scanning: C:\\ \r\nC:\\ is dirty\r\n"));
    EXPECT_THAT(sim.transcript, Not(HasSubstr("Options and arguments")));
    EXPECT_THAT(sim.transcript, Not(HasSubstr("PLAY.COM")));
}

TEST_F(Report, LinesWithSeveralLineBreaksKeepPlainCrLfOnAFile)
{
    // Only the first period and CR are blanked; the later CR LF pairs must
    // not turn into CR CR LF through the file's text mode.
    scanSettings.batchMode = 1;
    scanCounters.filesInfected = 1;
    AddLogLine("Partition Record on Drive C:.\r\n   Is infected with the `Stoned Virus'.\r\n   Disinfected.");
    ASSERT_EQ(WriteReport(), 0);
    const std::string log = FileText(sim, "C:\\TLVSCAN.LOG");
    // The two blanks after "C:" stand for the period and CR; the CR that follows them comes from
    // writing the line feed in text mode.
    EXPECT_THAT(log, HasSubstr("Partition Record on Drive C:  \r\n   Is infected with the `Stoned Virus'.\r\n"
                               "   Disinfected.\r\n"));
    EXPECT_THAT(log, Not(HasSubstr("\r\r")));
}

TEST_F(Report, FortyFindingsOnAFileStartPageTwoAfterSixtyLines)
{
    scanSettings.batchMode = 1;
    scanCounters.filesInfected = 40;
    AddFindings(40);
    ASSERT_EQ(WriteReport(), 0);
    const std::string log = FileText(sim, "C:\\TLVSCAN.LOG");
    // Header 4, target 1, blank 1, then two per finding: 60 after the 27th.
    const size_t pageTwo = log.find("Page: 2\r\n\r\n");
    ASSERT_NE(pageTwo, std::string::npos);
    EXPECT_LT(log.find("C:\\FILE27.COM  "), pageTwo);
    EXPECT_GT(log.find("C:\\FILE28.COM  "), pageTwo);
    EXPECT_THAT(log.substr(0, pageTwo), HasSubstr("Virus'.\r\n\r\n" + std::string(26, ' ') + "TLVSCAN Virus Scan"));
    // Page one takes 27 findings, which leaves 13, or 26 lines, for page two: far too few to start
    // a third.
    EXPECT_EQ(Count(log, "TLVSCAN Virus Scan Report"), 2u);
    EXPECT_THAT(log, Not(HasSubstr("Page: 3")));

    // The next report of the run goes on counting pages and names no target.
    AddLogLine(Finding(41).c_str());
    ASSERT_EQ(WriteReport(), 0);
    const std::string more = FileText(sim, "C:\\TLVSCAN.LOG").substr(log.size());
    // A new report starts a new page. Both blank lines of the first page's head are still there;
    // just the target line between them is gone.
    EXPECT_THAT(more, HasSubstr("Page: 3\r\n\r\n\r\nC:\\FILE41.COM  "));
    EXPECT_THAT(more, Not(HasSubstr("Scanning:")));
}

TEST_F(Report, ConsoleListingPausesEveryScreenful)
{
    struct Case {
        const char* name;
        uint8_t rows;
        uint16_t batchMode;
        std::vector<int> pausedAfter;   // findings shown before each pause
    };
    // The numbers fit a pause after rows - 1 lines, with a surplus line counted towards the next
    // screen. At 24 rows, 12 findings make 24 lines, one over 23; 11 more then suffice (1 + 22 =
    // 23), and after that 12 again: 12, 23, 35. At 50 rows, 25 findings pass 49, and the remaining
    // 15 do not fill a second screen.
    const Case cases[] = {
        {"25 rows", 25, 0, {12, 24, 36}},
        {"25 rows in batch mode", 25, 1, {}},
        {"50 rows", 50, 0, {25}},
        {"a height of 1 pages as 24 rows", 1, 0, {12, 23, 35}},
        {"no height pages as 24 rows", 0, 0, {12, 23, 35}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim.transcript.clear();
        ClearLogBook();
        runState.screenRows = c.rows;
        scanSettings.batchMode = c.batchMode;
        // Queues one key per expected pause. Keys add up over the cases, so nextKey must reach the
        // end of the whole queue each time.
        TypeKeys(sim, std::string(c.pausedAfter.size(), ' '));
        AddFindings(40);
        PrintLogToConsole();
        EXPECT_EQ(Count(sim.transcript, "Press a key to continue...\r"), c.pausedAfter.size());
        EXPECT_EQ(sim.nextKey, sim.keys.size());
        size_t at = 0;
        for (const int shown : c.pausedAfter) {
            at = sim.transcript.find("Press a key to continue...", at + 1);
            ASSERT_NE(at, std::string::npos);
            // Holds all output up to this pause, so the last finding due must be in it and the
            // following one must not. The ".COM" keeps FILE3 from matching FILE36.
            const std::string before = sim.transcript.substr(0, at);
            EXPECT_THAT(before, HasSubstr("FILE" + std::to_string(shown) + ".COM"));
            EXPECT_THAT(before, Not(HasSubstr("FILE" + std::to_string(shown + 1) + ".COM")));
        }
        EXPECT_THAT(sim.transcript, HasSubstr("FILE40.COM.\r\n   Is infected"));
        EXPECT_EQ(LogLineCount(), 0);
    }
}

TEST_F(Report, DataFileAnswerTakesTheTypedPathOrTheLogFile)
{
    struct Case {
        const char* name;
        const char* logFileName;
        const char* keys;
        const char* destination;
    };
    const Case cases[] = {
        {"empty line: the default log file", "C:\\TLVSCAN.LOG", "D\r", "C:\\TLVSCAN.LOG"},
        {"empty line: the -R file", "C:\\LOGS\\RUN.TXT", "d\r", "C:\\LOGS\\RUN.TXT"},
        {"a typed path, upper-cased", "C:\\TLVSCAN.LOG", "Dc:\\mine.log\r", "C:\\MINE.LOG"},
        {"other keys beep first", "C:\\TLVSCAN.LOG", "xQD\r", "C:\\TLVSCAN.LOG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // An answer can hold for the rest of a run, so each case needs a new machine and a new run
        // to be asked again. Target, file name and keys are put in after StartRun.
        sim = SimMachine();
        InstallBackend(&sim);
        StartRun();
        std::strcpy(runState.currentTarget, "C:\\");
        AddDirectory(sim, "C:\\LOGS");
        std::strcpy(scanSettings.logFileName, c.logFileName);
        scanCounters.filesInfected = 1;
        AddLogLine(Finding(1).c_str());
        TypeKeys(sim, c.keys);
        EXPECT_EQ(WriteReport(), 0);
        EXPECT_EQ(sim.nextKey, sim.keys.size());
        EXPECT_THAT(FileText(sim, c.destination), HasSubstr("C:\\FILE1.COM  \r\n   Is infected"));
        for (const char* other : {"C:\\TLVSCAN.LOG", "C:\\LOGS\\RUN.TXT", "C:\\MINE.LOG"}) {
            if (std::strcmp(other, c.destination) != 0) {
                EXPECT_FALSE(FileExists(sim, other)) << other;
            }
        }
        // The path prompt named the default; the screen is put back after it.
        EXPECT_EQ(KeyScreenRowText(sim, 13).substr(6, 14 + std::strlen(c.logFileName) + 1),
                  std::string("default file [") + c.logFileName + "]");
        EXPECT_EQ(ScreenRowText(sim, 13), "");
        // In "xQD" the x and the Q beep once each and D is accepted, which makes 2.
        EXPECT_EQ(Count(sim.transcript, "\a"), std::strchr(c.keys, 'x') != nullptr ? 2u : 0u);
    }
}

TEST_F(Report, QuestionShowsTheLogFile)
{
    // A count above zero is what brings up the question; a clean run is not asked.
    scanCounters.filesInfected = 1;
    AddLogLine(Finding(1).c_str());
    TypeKeys(sim, "E");
    EXPECT_EQ(WriteReport(), 1);
    const std::string rows[] = {
        "Would you like to log the virus infection information to a data",
        "file (C:\\TLVSCAN.LOG), to the printer, or to continue without",
        "logging the actions taken due to viral infection?",
        " Press `P' for printer, `D' for data file, or `E' to exit.",
    };
    // The question fills rows 11 to 14 from column 6. Comparing just the length of the text leaves
    // the rest of the row out of the check.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(KeyScreenRowText(sim, 11 + i).substr(6, rows[i].size()), rows[i]);
}

TEST_F(Report, PrinterAnswerHoldsForThisReportOnly)
{
    // Without a printer, PRN cannot be opened and the report would go to the screen instead.
    sim.printerPresent = true;
    scanCounters.filesInfected = 1;
    AddLogLine(Finding(1).c_str());
    TypeKeys(sim, "p");
    ASSERT_EQ(WriteReport(), 0);
    EXPECT_THAT(sim.printer, HasSubstr("C:\\FILE1.COM  \r\n   Is infected"));
    EXPECT_FALSE(FileExists(sim, "C:\\TLVSCAN.LOG"));

    // The next diskette's report: no question, the log file.
    AddLogLine(Finding(2).c_str());
    ASSERT_EQ(WriteReport(), 0);
    EXPECT_EQ(sim.nextKey, 1u);
    EXPECT_THAT(sim.printer, Not(HasSubstr("FILE2")));
    EXPECT_THAT(FileText(sim, "C:\\TLVSCAN.LOG"), HasSubstr("C:\\FILE2.COM  \r\n   Is infected"));
}

TEST_F(Report, ExitAnswerWritesNothingForTheRestOfTheRun)
{
    scanCounters.filesInfected = 1;
    AddLogLine(Finding(1).c_str());
    scanCounters.summaryFlag = 1;
    TypeKeys(sim, "E");
    EXPECT_EQ(WriteReport(), 1);
    EXPECT_FALSE(FileExists(sim, "C:\\TLVSCAN.LOG"));
    // With the summary due, the lines and the summary are shown on the console.
    EXPECT_THAT(sim.transcript, HasSubstr("C:\\FILE1.COM.\r\n   Is infected"));
    EXPECT_THAT(sim.transcript, HasSubstr("1 file infected."));

    // The answer holds: no second question, nothing written.
    AddLogLine(Finding(2).c_str());
    // These keys would be accepted if the question came again; nextKey staying at 1 proves that
    // they were not read.
    TypeKeys(sim, "D\r");
    EXPECT_EQ(WriteReport(), 1);
    EXPECT_EQ(sim.nextKey, 1u);
    EXPECT_FALSE(FileExists(sim, "C:\\TLVSCAN.LOG"));
}

TEST_F(Report, EscAtTheQuestionDeclinesSoALostKeyboardCannotHang)
{
    scanCounters.filesInfected = 1;
    AddLogLine(Finding(1).c_str());
    EXPECT_EQ(WriteReport(), 1);   // no keys at all: input has ended
    EXPECT_FALSE(FileExists(sim, "C:\\TLVSCAN.LOG"));
    // No summary is due here, so the declined line stays in the book; a book that was written or
    // shown is empty afterwards.
    EXPECT_EQ(LogLineCount(), 1);
}

TEST_F(Report, DestinationThatCannotBeOpenedShowsTheReportOnTheScreen)
{
    struct Case {
        const char* name;
        const char* logFileName;
        const char* keys;
        const char* shown;
    };
    const Case cases[] = {
        {"missing directory", "C:\\NODIR\\X.LOG", "D\r", "\r\n\r\nCan't open C:\\NODIR\\X.LOG!\a (2)(3)(a+)"},
        {"no printer", "C:\\TLVSCAN.LOG", "P", "\r\n\r\nCan't open PRN!\a (2)(2)(a+)"},
        {"a read-only log file", "C:\\RO.LOG", "D\r", "\r\n\r\nCan't open C:\\RO.LOG!\a (d)(5)(a+)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim = SimMachine();
        InstallBackend(&sim);
        StartRun();
        AddFile(sim, "C:\\RO.LOG", Bytes('X'), Attr::ReadOnly);
        std::strcpy(scanSettings.logFileName, c.logFileName);
        scanCounters.filesInfected = 1;
        AddLogLine(Finding(1).c_str());
        // With the summary due, the failed report falls back to the console, and the order checked
        // below is findings first, then summary.
        scanCounters.summaryFlag = 1;
        TypeKeys(sim, c.keys);
        TypeKeys(sim, "k");   // the key after the message
        EXPECT_EQ(WriteReport(), 1);
        EXPECT_THAT(sim.transcript, HasSubstr(c.shown));
        EXPECT_EQ(sim.nextKey, sim.keys.size());
        // After the message and its key, the book and the summary are shown
        // instead of being lost.
        const size_t message = sim.transcript.find(c.shown);
        const size_t finding = sim.transcript.find("FILE1.COM.\r\n   Is infected", message);
        const size_t summary = sim.transcript.find("0 files examined.", message);
        EXPECT_NE(finding, std::string::npos);
        EXPECT_NE(summary, std::string::npos);
        EXPECT_LT(finding, summary);
        EXPECT_EQ(LogLineCount(), 0);
        // The refused open must leave the read-only file with its single byte, neither cut nor
        // added to.
        EXPECT_EQ(FileBytes(sim, "C:\\RO.LOG"), Bytes('X'));
    }
}

TEST_F(Report, SummaryLinesFollowTheCounters)
{
    struct Case {
        const char* name;
        ScanCounters counters;
        ScanSettings settings;
        std::vector<std::string> shown;
        std::vector<std::string> notShown;
    };
    ScanSettings plain;
    ScanSettings writesOffNoMemory;
    writesOffNoMemory.writesOff = WritesOff::NoWrites;
    writesOffNoMemory.memoryCheck = 0;
    // Counters not named in a case are 0. The singular is used for exactly 1, so 0 takes the
    // plural. A boot virus in memory outweighs bootRecordChecked: the record is then reported as
    // not scanned, neither clean nor infected.
    const Case cases[] = {
        {"plural counts",
         {.directoriesExamined = 2,
          .filesExamined = 5,
          .filesInfected = 2,
          .virusesRemoved = 2,
          .filesDeleted = 2,
          .memoryVirusesFound = 2},
         plain,
         {"\r\n2 directories examined.  5 files examined.\r\n",
          "2 files infected. 2 viruses removed, 2 files deleted\r\n", "Memory check shows 2 viruses found\r\n"},
         {"uncertain", "Boot Record", "Aborted"}},
        {"singular counts",
         {.directoriesExamined = 1,
          .filesExamined = 1,
          .filesInfected = 1,
          .virusesRemoved = 1,
          .filesDeleted = 1,
          .memoryVirusesFound = 1},
         plain,
         {"1 directory examined.  1 file examined.\r\n", "1 file infected. 1 virus removed, 1 file deleted\r\n",
          "Memory check shows 1 virus found\r\n"},
         {}},
        {"one uncertain file", {.filesUncertain = 1}, plain, {"\r\n1 file uncertain.\r\n"}, {}},
        {"two uncertain files", {.filesUncertain = 2}, plain, {"\r\n2 files uncertain.\r\n"}, {}},
        {"aborted", {.scanAborted = 1}, plain, {"\r\n\r\nScan Manually Aborted By Operator.\r\n\r\nScanning: "}, {}},
        {"boot record clean", {.bootRecordChecked = 1}, plain, {"Boot Record was not infected.\r\n"}, {}},
        {"boot record infected",
         {.bootRecordsInfected = 1, .bootRecordChecked = 1},
         plain,
         {"Boot Record was infected.\r\n"},
         {}},
        {"boot virus in memory",
         {.bootRecordChecked = 1, .bootVirusInMemory = 1},
         plain,
         {"Boot Record was not scanned. Scan again after reboot.\r\n"},
         {"Boot Record was not infected"}},
        {"writes off, no memory check",
         {},
         writesOffNoMemory,
         {"Writes to disk were turned off.\r\n"},
         {"Memory check"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim.transcript.clear();
        scanCounters = c.counters;
        // Must follow the assignment above, which overwrites the whole structure and would clear
        // the flag again. That assignment also drops the exit flags left by the case before.
        scanCounters.summaryFlag = 1;
        scanSettings = c.settings;
        PrintLogToConsole();
        for (const std::string& text : c.shown)
            EXPECT_THAT(sim.transcript, HasSubstr(text));
        for (const std::string& text : c.notShown)
            EXPECT_THAT(sim.transcript, Not(HasSubstr(text)));
        const bool uncertain = c.counters.filesUncertain != 0;
        // Showing the summary has a side effect: uncertain files mark the run as incomplete for
        // its exit code. The mask keeps other exit flags out of the comparison, and an aborted
        // scan alone does not set this one here.
        EXPECT_EQ(scanCounters.ExitFlags & ExitFlag::Incomplete, uncertain ? ExitFlag::Incomplete : 0);
    }
}

TEST_F(Report, NoSummaryWithoutItsFlag)
{
    AddLogLine(Finding(1).c_str());
    // summaryFlag is still 0, so the findings are listed and nothing follows them.
    PrintLogToConsole();
    EXPECT_THAT(sim.transcript, HasSubstr("C:\\FILE1.COM.\r\n   Is infected with the `Testvirus Virus'.\r\n"));
    EXPECT_THAT(sim.transcript, Not(HasSubstr("examined")));
}

}   // namespace
