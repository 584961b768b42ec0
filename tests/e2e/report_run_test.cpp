// The report of a run of the tlvscan binary over a tree of infected files:
// pages on the log file, pauses on the console, and the destination asked
// for interactively.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/e2e_runner.h"
#include "tests/support/test_virus.h"

using testing::HasSubstr;

namespace {

const std::string TestText = TestVirusText;

std::string ReadHostFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

size_t Count(const std::string& text, const std::string& piece)
{
    size_t count = 0;
    for (size_t at = text.find(piece); at != std::string::npos; at = text.find(piece, at + 1))
        ++count;
    return count;
}

class ReportRun : public testing::Test {
protected:
    void AddInfected(int count)
    {
        for (int i = 0; i < count; ++i) {
            char name[32];
            std::snprintf(name, sizeof name, "F%02d.COM", i);
            tree.AddFile(name, std::vector<uint8_t>(TestText.begin(), TestText.end()));
        }
    }
    TlvscanRun Run(std::vector<std::string> arguments)
    {
        arguments.insert(arguments.begin(), {"--drive", "C:=" + tree.path, "C:\\", "-M"});
        return RunTlvscan(arguments);
    }
    std::string Log() const { return ReadHostFile(tree.path + "/TLVSCAN.LOG"); }

    TempDirectory tree;
};

// Each finding counts two lines of a 60-line page; the header four, the
// target line and the blank line one each: the second page starts after
// 27 findings, on the 61st line of the file.
TEST_F(ReportRun, FortyFindingsOnTheLogFileStartPageTwoAfterSixtyLines)
{
    AddInfected(40);
    const TlvscanRun run = Run({"-BI"});
    ASSERT_EQ(run.exitCode, 0) << run.stdoutText;
    const std::string log = Log();
    EXPECT_EQ(Count(log, "TLVSCAN Virus Scan Report"), 2u);
    EXPECT_THAT(log, HasSubstr("Page: 1\r\n"));
    EXPECT_THAT(log, HasSubstr("Page: 2\r\n"));
    const size_t second = log.find("TLVSCAN Virus Scan Report", log.find("Page: 1"));
    EXPECT_EQ(Count(log.substr(0, second), "\r\n"), 60u);
    EXPECT_EQ(Count(log, "   Is infected with the Abraxash-1 virus."), 40u);
    EXPECT_EQ(Count(log, "\r\r"), 0u);
}

// Not in batch mode: each alert answered I, the report question E, so the
// findings are listed on the console, pausing every 12 lines on 25 rows.
TEST_F(ReportRun, ConsoleListingPausesEveryTwelveLines)
{
    AddInfected(25);
    std::string keys(25, 'I');
    keys += "E"
            "xy";
    // -@ shortens the alert tones to nothing, so the run takes no time.
    const TlvscanRun run = Run({"--keys", keys, "-@1000"});
    EXPECT_EQ(run.exitCode, 0) << run.stdoutText;
    EXPECT_EQ(Count(run.stdoutText, "Press a key to continue..."), 2u) << run.stdoutText;
    EXPECT_FALSE(tree.Exists("TLVSCAN.LOG"));
}

// D with an empty line sends the report to the default log file.
TEST_F(ReportRun, DataFileWithAnEmptyAnswerIsTheDefaultLogFile)
{
    AddInfected(1);
    const TlvscanRun run = Run({"--keys", "ID{Enter}"});
    EXPECT_EQ(run.exitCode, 0) << run.stdoutText;
    const std::string log = Log();
    EXPECT_THAT(log, HasSubstr("C:\\F00.COM  \r\n   Is infected with the Abraxash-1 virus."));
}

}   // namespace
