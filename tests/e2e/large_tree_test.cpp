// A generated tree of 70,000 small files, 65,536 of them infected, scanned
// by the real binary with its output on a pipe: the counts are shown whole
// and the exit status sees the infected files (a 16-bit count of 65,536 is
// 0); the transcript has the finished lines only, none cut at 80 columns,
// and is the same for two runs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <sstream>
#include <string>
#include <vector>

#include "run_state/counters.h"
#include "tests/support/e2e_runner.h"
#include "tests/support/test_virus.h"

using testing::HasSubstr;
using testing::StartsWith;

namespace {

constexpr int DirectoryCount = 100;
constexpr int FilesPerDirectory = 700;
constexpr int InfectedCount = 65536;

const std::string TestText = TestVirusText;
// The last directory's name makes its verdict line longer than 80 columns.
const std::string LongName = "D099_" + std::string(75, 'L');

std::string DirectoryName(int index)
{
    if (index == DirectoryCount - 1)
        return LongName;
    char name[8];
    std::snprintf(name, sizeof name, "D%03d", index);
    return name;
}

bool WriteSmallFile(const std::string& path, const std::string& bytes)
{
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    const bool written = write(fd, bytes.data(), bytes.size()) == ssize_t(bytes.size());
    return close(fd) == 0 && written;
}

// 100-byte programs: a ret, then nops; the infected ones carry the test
// text at offset 16, inside the start window.
void BuildTree(const std::string& root)
{
    std::string clean(100, '\x90');
    clean[0] = '\xC3';
    std::string infected = clean;
    infected.replace(16, TestText.size(), TestText);
    int made = 0;
    for (int d = 0; d < DirectoryCount; ++d) {
        const std::string directory = root + "/" + DirectoryName(d);
        ASSERT_EQ(mkdir(directory.c_str(), 0755), 0);
        for (int f = 0; f < FilesPerDirectory; ++f, ++made) {
            char name[16];
            std::snprintf(name, sizeof name, "/F%04d.COM", f);
            ASSERT_TRUE(WriteSmallFile(directory + name, made < InfectedCount ? infected : clean));
        }
    }
}

std::vector<std::string> Lines(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

TEST(LargeTree, CountsPastSixteenBitsAndAPipedTranscriptOfFinishedLines)
{
    const TempDirectory tree;
    const TempDirectory logs;
    BuildTree(tree.path);
    const std::vector<std::string> arguments = {
        "--drive", "C:=" + tree.path, "--drive", "D:=" + logs.path, "C:\\", "-M", "-BI", "-E", "-RD:\\SCAN.LOG"};
    // Standard input is an empty file: no key, typed or not, can reach the walk.
    const TlvscanOptions options = {.standardInput = true, .screen = false, .timeoutSeconds = 240};
    const TlvscanRun first = RunTlvscan(arguments, options);
    const TlvscanRun second = RunTlvscan(arguments, options);

    EXPECT_EQ(first.exitCode, ExitFlag::InfectedFile);
    const std::string& transcript = first.stdoutText;
    EXPECT_THAT(transcript, HasSubstr("\n101 directories examined.  70000 files examined.\n"));
    EXPECT_THAT(transcript, HasSubstr("\n65536 files infected. 0 viruses removed, 0 files deleted\n"));

    size_t verdicts = 0;
    for (const std::string& line : Lines(transcript)) {
        // The summary names the target; no line names a file being scanned.
        if (line.rfind("Scanning:", 0) == 0) {
            EXPECT_EQ(line, "Scanning: C:\\");
        }
        if (line.rfind("Directory ", 0) != 0)
            continue;
        ++verdicts;
        EXPECT_TRUE(line.ends_with(" is clean") || line.ends_with(" is dirty")) << line;
    }
    EXPECT_EQ(verdicts, size_t(DirectoryCount + 1));
    EXPECT_THAT(transcript, HasSubstr("\nDirectory C:\\" + LongName + " is clean\n"));

    EXPECT_EQ(second.exitCode, first.exitCode);
    EXPECT_EQ(second.stdoutText, first.stdoutText);
}

}   // namespace
