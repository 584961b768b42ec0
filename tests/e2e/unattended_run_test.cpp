// Unattended and scripted use of the real binary: the --version line and
// the note about standard input.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/builders.h"
#include "tests/support/e2e_runner.h"

using testing::HasSubstr;
using testing::MatchesRegex;

namespace {

TEST(UnattendedRun, VersionIsOneLine)
{
    const TlvscanRun run = RunTlvscan({"--version"}, {.screen = false});
    EXPECT_EQ(run.exitCode, 0);
    // MatchesRegex has to match the whole of standard output, and the bracketed parts cannot cross
    // a line break, so a second line or any text around the version fails the test.
    EXPECT_THAT(run.stdoutText, MatchesRegex("tlvscan 2\\.93 for Linux \\([^\n]*build[^\n]*\\)\n"));
}

TEST(UnattendedRun, NoteOnStandardInputOnlyWhenQuestionsCouldWait)
{
    const TempDirectory tree;
    tree.AddFile("A.COM", Bytes(0xC3));
    const std::string drive = "C:=" + tree.path;
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        bool note;
    };
    // The first row is the base case, which expects the note. The next three add one thing each to
    // the same run, a batch switch in either letter case or a key script, and expect silence; the
    // last gives no arguments at all.
    const Case cases[] = {
        {"questions could come", {"--drive", drive, "C:\\", "-M"}, true},
        {"batch mode", {"--drive", drive, "C:\\", "-M", "-BI"}, false},
        {"batch mode in lower case", {"--drive", drive, "C:\\", "-M", "-bd"}, false},
        {"a key script", {"--drive", drive, "--keys", "x", "C:\\", "-M"}, false},
        {"the usage screen", {}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const TlvscanRun run = RunTlvscan(c.arguments, {.standardInput = true});   // an empty file
        // The search result becomes 0 or 1, so this tells whether the note is there, not how
        // often.
        const size_t notes = run.stderrText.find("standard input is not a terminal") != std::string::npos;
        EXPECT_EQ(notes, c.note ? 1u : 0u) << run.stderrText;
        if (c.note) {
            EXPECT_THAT(run.stderrText,
                        HasSubstr("answered from it, and with Esc once it ends; -BI runs unattended.\n"));
        }
    }
}

}   // namespace
