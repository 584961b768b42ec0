// Read-ahead on (through io_uring where the kernel allows it, and by the
// reader thread that serves kernels without it) and off: the same
// transcript, screen, exit status and findings over a tree of clean and
// infected programs of every size the read-ahead treats apart (empty,
// inside its first block, between its two blocks, past the read cache), in
// upper- and lower-case host names.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/e2e_runner.h"
#include "tests/support/test_virus.h"

namespace {

std::vector<uint8_t> Program(size_t size, bool infected, size_t at)
{
    std::vector<uint8_t> bytes(size, 0x90);
    if (size > 0)
        bytes[0] = 0xC3;
    if (infected && at + TestVirusText.size() <= size)
        std::copy(TestVirusText.begin(), TestVirusText.end(), bytes.begin() + long(at));
    return bytes;
}

std::string ReadText(const std::string& path)
{
    std::ifstream in(path);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ReadAhead, OnAndOffGiveTheSameRun)
{
    TempDirectory tree;
    int made = 0;
    for (const size_t size : {size_t(0), size_t(100), size_t(5000), size_t(12000), size_t(30000), size_t(70000)}) {
        for (const bool infected : {false, true}) {
            const std::string name = "F" + std::to_string(made++);
            tree.AddFile("A/" + name + ".COM", Program(size, infected, 16));
            // Near the end, where the scan's last window reads it.
            tree.AddFile("B/" + name + ".EXE", Program(size, infected, size > 100 ? size - 100 : 0));
            tree.AddFile("B/low" + std::to_string(made) + ".com", Program(size, infected, 16));
        }
    }
    tree.AddFile("A/C/D/DEEP.COM", Program(9000, true, 8500));
    TempDirectory out;
    // The way each run reads: the switch, which picks the reader too.
    struct Way {
        const char* name;
        const char* option;   // nullptr: none
    };
    const Way ways[] = {
        {"on", "--read-ahead"},
        {"by the thread", "--read-ahead=thread"},
        {"default", nullptr},
        {"off", "--no-read-ahead"},
    };
    std::vector<std::vector<std::string>> runs;
    for (const Way& way : ways) {
        const std::string findings = out / ("run" + std::to_string(runs.size()) + ".json");
        std::vector<std::string> arguments = {"--findings", findings, "--drive", "C:=" + tree.path,
                                              "C:\\",       "-BI",    "-M"};
        if (way.option != nullptr)
            arguments.insert(arguments.begin(), way.option);
        const TlvscanRun run = RunTlvscan(arguments);
        runs.push_back({std::to_string(run.exitCode), run.stdoutText, run.screenText, ReadText(findings)});
    }
    ASSERT_NE(runs[0][1].find("files examined"), std::string::npos) << runs[0][1];
    EXPECT_NE(runs[0][3].find("DEEP.COM"), std::string::npos) << runs[0][3];
    for (size_t i = 0; i + 1 < runs.size(); ++i)
        EXPECT_EQ(runs[i], runs.back()) << ways[i].name << " and off differ";
}

}   // namespace
