// The signature list as the real program prints it for -#.
#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/e2e_runner.h"

TEST(SignatureList, ProgramPrintsThreeGroupsAndEnds)
{
    const TlvscanRun run = RunTlvscan({"-#"});
    EXPECT_EQ(run.exitCode, 0);
    std::vector<std::string> lines;
    std::istringstream in(run.stdoutText);
    for (std::string line; std::getline(in, line);) {
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        lines.push_back(line);
    }
    // Separator, 125 boot, separator, 1640 file, separator, 11 detectors,
    // separator, 190 wildcard records.
    ASSERT_EQ(lines.size(), 4u + 125 + 1640 + 11 + 190);
    for (size_t at : {0u, 126u, 1767u, 1779u})
        EXPECT_EQ(lines[at], "================") << at;
    EXPECT_EQ(lines[1].rfind("Prtyboot.A", 0), 0u);
    EXPECT_EQ(lines[1768].rfind("1260", 0), 0u);
    size_t virulent = 0;
    size_t repairable = 0;
    const std::string mark = "(Disinfector)";
    for (std::string line : lines) {
        if (line.size() > mark.size() && line.compare(line.size() - mark.size(), mark.size(), mark) == 0) {
            ++repairable;
            line.resize(line.size() - mark.size());
        }
        virulent += line.size() > 2 && line.compare(line.size() - 2, 2, " !") == 0;
    }
    EXPECT_EQ(virulent, 117u);
    // The boot records with a repair routine carry the mark in the list too,
    // although the list is printed before the rest of the start-up.
    EXPECT_GT(repairable, 0u);
    EXPECT_NE(run.stdoutText.find("Stoned.2 (Disinfector)"), std::string::npos);
    EXPECT_NE(run.stdoutText.find("Dark Avenger !"), std::string::npos);
    EXPECT_NE(run.stdoutText.find("Todor(w)A"), std::string::npos);
    // Names without a public scan string are listed like the rest, with
    // their routine's mark where they have one.
    for (const char* name : {"FinSpray (Disinfector)", "WW2048(exe) (Disinfector)", "Greencat.ABCD (Disinfector)",
                             "DM-330 (w)", "3Tunes(w)"})
        EXPECT_NE(std::find(lines.begin(), lines.end(), name), lines.end()) << name;
}
