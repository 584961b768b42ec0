// The run's findings are never lost on the real binary: a log file that
// cannot be written is warned about before a batch scan and the report goes
// to the screen instead; the break dialog's exit and SIGINT or SIGTERM in
// batch mode write the log book gathered so far with a line saying the scan
// is incomplete.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/builders.h"
#include "tests/support/e2e_runner.h"
#include "tests/support/running_tlvscan.h"
#include "tests/support/test_virus.h"

using testing::HasSubstr;
using testing::Not;
using Json = nlohmann::json;

namespace {

const std::string TestText = TestVirusText;
const std::string IncompleteLine = "Scan incomplete: the run was ended before it finished.";
// Starts after the verb, so a test puts "Is " in front where it checks the whole line. Each
// finding in the log holds this text once, which lets Count turn a log into a number of findings.
const std::string FindingText = "infected with the Abraxash-1 virus.";

// The copy is unchecked: offset plus the length of TestText must not exceed size, and an offset of
// 0 would overwrite the ret.
std::vector<uint8_t> Carrying(size_t size, size_t offset)
{
    std::vector<uint8_t> bytes(size, 0x90);
    bytes[0] = 0xC3;   // ret
    std::copy(TestText.begin(), TestText.end(), bytes.begin() + long(offset));
    return bytes;
}

// The search resumes one character after the last match, so overlapping matches count too: "aa"
// occurs twice in "aaa".
size_t Count(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}

// getline drops the newline and adds no empty entry after a final one, so a findings file of two
// records gives exactly two lines; empty text gives none.
std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(ReportNeverLost, UnwritableLogIsWarnedAboutFirstAndTheReportShownAtTheEnd)
{
    const TempDirectory tree;
    tree.AddFile("A.COM", Carrying(300, 100));
    tree.AddDirectory("LOGS.DIR");
    // The first name has no parent directory and the second is itself a directory, so opening the
    // log fails for two different reasons.
    for (const char* logName : {"C:\\NODIR\\X.LOG", "C:\\LOGS.DIR"}) {
        SCOPED_TRACE(logName);
        const TlvscanRun run = RunTlvscan(
            {"--drive", "C:=" + tree.path, "C:\\", "-M", "-BI", std::string("-R") + logName}, {.standardInput = true});
        const std::string& out = run.stdoutText;
        const size_t warning = out.find(std::string("Warning: the log file ") + logName + " cannot be written");
        const size_t scan = out.find("Checking files and boot against");
        const size_t error = out.find(std::string("Can't open ") + logName + "!");
        // Searching from the error message onward demands that the listing follows it; the same
        // text shown earlier in the run would not count.
        const size_t finding = out.find("C:\\A.COM.\n   Is " + FindingText, error);
        const size_t summary = out.find("1 file examined.", error);
        ASSERT_NE(warning, std::string::npos) << out;
        ASSERT_NE(error, std::string::npos) << out;
        EXPECT_LT(warning, scan);
        EXPECT_NE(finding, std::string::npos) << out;
        EXPECT_NE(summary, std::string::npos) << out;
        EXPECT_LT(finding, summary);
    }
    // The exact listing shows that neither round left a new file in the tree, not even a log under
    // the default name.
    EXPECT_EQ(tree.Listing(), (std::vector<std::string>{"A.COM", "LOGS.DIR/"}));
}

TEST(ReportNeverLost, BreakDialogExitWritesTheLogGatheredSoFar)
{
    const TempDirectory tree;
    tree.AddFile("A.COM", Carrying(300, 100));
    tree.AddFile("B.COM", Carrying(300, 100));
    const std::string findings = tree.path + "/findings.jsonl";
    // A.COM is ignored; at B.COM's alert Ctrl-C, then the exit answer.
    const TlvscanRun run =
        RunTlvscan({"--findings", findings, "--drive", "C:=" + tree.path, "C:\\", "-M", "-O", "--keys", "I{Ctrl-C}e"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.stdoutText, HasSubstr("Exiting from program.  Scan incomplete."));
    const std::string log = ReadWholeFile(tree.path + "/TLVSCAN.LOG");
    EXPECT_THAT(log, HasSubstr("C:\\A.COM  \r\n   Is " + FindingText));
    // B.COM's alert was broken off unanswered, so the file has no entry, yet it is counted among
    // the two files examined.
    EXPECT_THAT(log, Not(HasSubstr("C:\\B.COM")));
    EXPECT_THAT(log, HasSubstr(IncompleteLine + "\r\n"));
    EXPECT_THAT(log, HasSubstr("2 files examined."));
    const std::vector<std::string> lines = Lines(ReadWholeFile(findings));
    // One line for the ignored A.COM and one for the summary; stopping here also protects the
    // index below.
    ASSERT_EQ(lines.size(), 2u);
    const Json summary = Json::parse(lines[1], nullptr, false);
    EXPECT_EQ(summary["completed"], false);
    EXPECT_EQ(summary["exit_status"], 1);
}

// The findings go to a pipe that the test stops reading after the first
// line: the run cannot end before the signal, whatever the machine's speed,
// since the rest of its findings do not fit in the pipe.
TEST(ReportNeverLost, SignalInBatchModeWritesTheLogGatheredSoFar)
{
    constexpr int FileCount = 400;
    for (const int signal : {SIGINT, SIGTERM}) {
        SCOPED_TRACE(signal == SIGINT ? "SIGINT" : "SIGTERM");
        const TempDirectory tree;
        // The pipe lives outside the scanned tree, so the walk does not meet it.
        const TempDirectory output;
        for (int i = 0; i < FileCount; ++i)
            tree.AddFile("F" + std::to_string(1000 + i) + ".COM", Carrying(200, 100));
        const std::string pipePath = output.path + "/findings";
        ASSERT_EQ(mkfifo(pipePath.c_str(), 0600), 0);
        RunningTlvscan run({"--findings", pipePath, "--drive", "C:=" + tree.path, "C:\\", "-M", "-BI"});
        run.CloseInput();
        // Opening a FIFO for reading blocks until a writer opens it, so the run has to be started
        // first.
        const int fd = open(pipePath.c_str(), O_RDONLY);
        ASSERT_GE(fd, 0);
        std::string text;
        char byte = 0;
        // Reading byte by byte takes nothing beyond the first newline: one finding is known to
        // exist, and the unread rest still holds the writer back.
        while (text.find('\n') == std::string::npos && read(fd, &byte, 1) == 1)
            text += byte;
        // The signal goes out before the drain; draining first would free the writer and could let
        // the scan complete.
        run.Signal(signal);
        char chunk[4096];
        // The drain comes before Wait because the ending run still writes its summary here, and a
        // full pipe would block it. The loop ends when the writer closes its end and read returns
        // 0.
        for (ssize_t got = read(fd, chunk, sizeof chunk); got > 0; got = read(fd, chunk, sizeof chunk))
            text.append(chunk, size_t(got));
        close(fd);
        const TlvscanRun ended = run.Wait();
        EXPECT_EQ(ended.exitCode, 1);
        EXPECT_THAT(ended.stdoutText, HasSubstr("Exiting from program.  Scan incomplete."));

        const std::vector<std::string> lines = Lines(text);
        ASSERT_GE(lines.size(), 2u);
        // The last line is the summary, the others are findings. With 351 lines, the summary and
        // the log must both show 350 findings, and 350 being below 400 shows that the scan was cut
        // short.
        const size_t findingCount = lines.size() - 1;
        EXPECT_LT(findingCount, size_t(FileCount));
        const Json summary = Json::parse(lines.back(), nullptr, false);
        EXPECT_EQ(summary["type"], "summary");
        EXPECT_EQ(summary["completed"], false);
        EXPECT_EQ(summary["files_infected"], findingCount);

        const std::string log = ReadWholeFile(tree.path + "/TLVSCAN.LOG");
        EXPECT_EQ(Count(log, FindingText), findingCount);
        EXPECT_THAT(log, HasSubstr(IncompleteLine + "\r\n"));
    }
}

}   // namespace
