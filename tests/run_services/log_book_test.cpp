// The log book: lines kept once, the bound of its slots, a full book written
// as a report before the next line.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "run_services/log_book.h"
#include "run_state/counters.h"
#include "run_state/settings.h"
#include "tests/support/sim_test.h"

namespace {

using testing::HasSubstr;
using testing::Not;

class LogBook : public SimTest {};

std::vector<std::string> StoredLines()
{
    std::vector<std::string> lines;
    for (uint16_t i = 0; i < LogLineCount(); ++i)
        lines.emplace_back(LogLine(i));
    return lines;
}

std::string Finding(int number)
{
    return "C:\\FILE" + std::to_string(number) + ".COM.\r\n   Is infected with the `Testvirus Virus'.";
}

size_t Count(const std::string& text, const std::string& piece)
{
    size_t count = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        ++count;
    return count;
}

TEST_F(LogBook, KeepsConsecutiveDuplicatesOnceAndLinesUnchanged)
{
    struct Case {
        const char* name;
        std::vector<std::string> added;
        std::vector<std::string> stored;
    };
    const std::string a = "C:\\A.COM.\r\n   Is infected with the `Testvirus Virus'.";
    const std::string b = "C:\\B.COM.\r\n   Is infected with the `Testvirus Virus'.";
    const Case cases[] = {
        {"one line", {a}, {a}},
        {"the same file reported twice", {a, a}, {a}},
        {"three in a row", {a, a, a}, {a}},
        {"a repeat after another line is kept", {a, b, a}, {a, b, a}},
        {"lines differing in one byte", {a, a + " "}, {a, a + " "}},
        {"an empty line", {"", ""}, {""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearLogBook();
        for (const std::string& line : c.added)
            AddLogLine(line.c_str());
        EXPECT_EQ(StoredLines(), c.stored);
    }
}

TEST_F(LogBook, AddingALineClearsTheSummaryFlag)
{
    scanCounters.summaryFlag = 1;
    AddLogLine(Finding(1).c_str());
    EXPECT_EQ(scanCounters.summaryFlag, 0);
}

// A run with nothing to report cannot write the book, so it stays full: a
// further line is shown as not logged, and the book never grows past it.
TEST_F(LogBook, FullBookThatCannotBeWrittenShowsFurtherLinesAsNotLogged)
{
    for (int i = 1; i <= MaxLogLines; ++i)
        AddLogLine(Finding(i).c_str());
    ASSERT_EQ(LogLineCount(), MaxLogLines);
    EXPECT_THAT(sim.transcript, Not(HasSubstr("NOT LOGGED")));

    for (int i = 600; i <= 603; ++i)
        AddLogLine(Finding(i).c_str());
    EXPECT_EQ(LogLineCount(), MaxLogLines);
    EXPECT_EQ(StoredLines().back(), Finding(MaxLogLines));
    EXPECT_THAT(sim.transcript, HasSubstr(Finding(600) + "\r\n             -     NOT LOGGED !     -\r\n"));
    EXPECT_EQ(Count(sim.transcript, "NOT LOGGED !"), 4u);
    EXPECT_FALSE(FileExists(sim, "C:\\TLVSCAN.LOG"));
}

// A full book in an interactive run asks once; declined, every further line
// is shown as not logged instead of asking again.
TEST_F(LogBook, FullBookDeclinedAsksOnceAndShowsFurtherLinesAsNotLogged)
{
    scanCounters.filesInfected = 700;
    TypeKeys(sim, std::string(200, 'E'));
    for (int i = 1; i <= MaxLogLines + 150; ++i)
        AddLogLine(Finding(i).c_str());
    EXPECT_EQ(sim.nextKey, 1u) << "one question, one answer";
    EXPECT_EQ(Count(sim.transcript, "NOT LOGGED !"), 150u);
    EXPECT_EQ(LogLineCount(), MaxLogLines);
    EXPECT_FALSE(FileExists(sim, "C:\\TLVSCAN.LOG"));
}

// With something to report, the full book goes to the log file (without a
// summary: the run is not over) and the new line starts the next book.
TEST_F(LogBook, FullBookIsWrittenBeforeTheNextLine)
{
    scanSettings.batchMode = 1;
    scanCounters.filesInfected = 600;
    for (int i = 1; i <= MaxLogLines + 1; ++i)
        AddLogLine(Finding(i).c_str());
    EXPECT_EQ(StoredLines(), std::vector<std::string>{Finding(MaxLogLines + 1)});

    const std::vector<uint8_t> bytes = FileBytes(sim, "C:\\TLVSCAN.LOG");
    const std::string log(bytes.begin(), bytes.end());
    EXPECT_THAT(log, HasSubstr("C:\\FILE1.COM  \r\n   Is infected"));
    EXPECT_THAT(log, HasSubstr("C:\\FILE599.COM  \r\n   Is infected"));
    EXPECT_THAT(log, Not(HasSubstr("FILE600")));
    EXPECT_THAT(log, Not(HasSubstr("examined")));
    EXPECT_THAT(sim.transcript, Not(HasSubstr("NOT LOGGED")));
}

TEST_F(LogBook, ClearEmptiesTheBook)
{
    AddLogLine(Finding(1).c_str());
    AddLogLine(Finding(2).c_str());
    ClearLogBook();
    EXPECT_EQ(LogLineCount(), 0);
    EXPECT_EQ(LogLine(0), nullptr);
    AddLogLine(Finding(2).c_str());   // the last line is gone too: no duplicate
    EXPECT_EQ(LogLineCount(), 1);
}

}   // namespace

namespace {

// The batch check of the log file never makes the file to find out: a
// probe file made and removed again could take with it a report another
// run sharing the log appended meanwhile. An existing log is opened; a
// missing one is asked about; a drive that cannot take it is warned of.
TEST_F(SimTest, LogDestinationCheckMakesNoFile)
{
    scanSettings = {};
    AddFile(sim, "C:\\OTHER.COM", {0xC3});
    // A file made here could not be removed again: none may be made.
    sim.faults = {{"C:\\TLVSCAN.LOG", SimOperation::Delete, DosError::AccessDenied, -1}};
    EXPECT_TRUE(CheckLogDestination());
    EXPECT_FALSE(FileExists(sim, "C:\\TLVSCAN.LOG"));
    EXPECT_EQ(sim.transcript.find("Warning"), std::string::npos);

    AddFile(sim, "C:\\TLVSCAN.LOG", {'x'});
    EXPECT_TRUE(CheckLogDestination());
    EXPECT_EQ(FileBytes(sim, "C:\\TLVSCAN.LOG"), std::vector<uint8_t>{'x'});

    std::strcpy(scanSettings.logFileName, "C:\\MISSING\\TLVSCAN.LOG");
    EXPECT_FALSE(CheckLogDestination());
    EXPECT_NE(sim.transcript.find("cannot be written"), std::string::npos);
}

}   // namespace
