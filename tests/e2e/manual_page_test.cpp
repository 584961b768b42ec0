// The manual page docs/tlvscan.1: it renders without a warning, names every
// switch of the command-line parser's tables and every host option as a
// tagged entry of its own, and TOLVAPC.DOC is its current plain-text
// rendering.
#include <gtest/gtest.h>

#include <cstdio>
#include <regex>
#include <string>

#include "driver/command_line.h"
#include "platform/host/host_backend.h"
#include "platform/text.h"
#include "run_state/settings.h"
#include "tests/support/running_tlvscan.h"

namespace {

const std::string Page = std::string(TLVSCAN_SOURCE_DIR) + "/docs/tlvscan.1";

struct Command {
    int status = -1;
    std::string output;
};

Command RunCommand(const std::string& command)
{
    Command result;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return result;
    char chunk[4096];
    for (size_t got = fread(chunk, 1, sizeof chunk, pipe); got > 0; got = fread(chunk, 1, sizeof chunk, pipe))
        result.output.append(chunk, got);
    result.status = pclose(pipe);
    return result;
}

bool HaveGroff()
{
    return RunCommand("groff --version >/dev/null 2>&1").status == 0;
}

// The page as plain text, the way TOLVAPC.DOC is made.
std::string Rendered()
{
    return RunCommand("groff -ww -man -Tascii -P-cbu '" + Page + "' 2>/dev/null").output;
}

// True when a tagged entry of the rendered page begins with name.
bool HasEntry(const std::string& text, const std::string& name)
{
    const std::regex special(R"([.^$|()\[\]{}*+?\\])");
    const std::regex entry("(^|\n)       " + std::regex_replace(name, special, R"(\$&)") + R"([\s\S])");
    return std::regex_search(text, entry);
}

std::string SwitchName(char letter, bool hidden)
{
    if (letter == '\x08')
        return "-^H";
    const char upper = FoldUpper(letter);
    return std::string(hidden ? "-!" : "-") + upper;
}

TEST(ManualPage, RendersWithoutWarnings)
{
    if (!HaveGroff())
        GTEST_SKIP() << "groff is not installed";
    const Command groff = RunCommand("groff -ww -man -z '" + Page + "' 2>&1");
    EXPECT_EQ(groff.status, 0);
    EXPECT_EQ(groff.output, "");
    const Command man = RunCommand("MANWIDTH=80 man -l '" + Page + "' 2>&1 >/dev/null");
    EXPECT_EQ(man.status, 0);
    EXPECT_EQ(man.output, "");
}

TEST(ManualPage, NamesEverySwitchOfTheParserAndEveryHostOption)
{
    if (!HaveGroff())
        GTEST_SKIP() << "groff is not installed";
    const std::string text = Rendered();
    ASSERT_FALSE(text.empty());
    for (size_t i = 0; i < CommandSwitchCount; ++i) {
        if (CommandSwitches[i].letter == '!')
            continue;   // the hidden switches are named one by one
        EXPECT_TRUE(HasEntry(text, SwitchName(CommandSwitches[i].letter, false)))
            << SwitchName(CommandSwitches[i].letter, false);
    }
    for (size_t i = 0; i < HiddenSwitchCount; ++i)
        EXPECT_TRUE(HasEntry(text, SwitchName(HiddenSwitches[i].letter, true)))
            << SwitchName(HiddenSwitches[i].letter, true);
    for (const std::string& option : HostOptionNames())
        EXPECT_TRUE(HasEntry(text, option)) << option;
    for (const char* section : {"EXIT STATUS", "FILES", "EXAMPLES", "Caller modes"})
        EXPECT_NE(text.find(section), std::string::npos) << section;
}

TEST(ManualPage, PlainTextDocumentIsTheCurrentRendering)
{
    if (!HaveGroff())
        GTEST_SKIP() << "groff is not installed";
    EXPECT_EQ(ReadWholeFile(std::string(TLVSCAN_SOURCE_DIR) + "/docs/TOLVAPC.DOC"), Rendered())
        << "run scripts/render-manual.sh";
}

}   // namespace
