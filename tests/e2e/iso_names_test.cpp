// The names of a disc's files, made by xorriso with and without Joliet and
// Rock Ridge: a member of a disc in the tree is named by its long name where
// the disc has one (Rock Ridge before Joliet, as Unicode put in code page
// 437, then back in UTF-8 in the findings), by its primary name otherwise;
// the same disc as a CD-ROM drive shows its primary names only, as DOS
// does.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/disk_images.h"
#include "tests/support/e2e_runner.h"
#include "tests/support/running_tlvscan.h"
#include "tests/support/test_virus.h"

using testing::HasSubstr;
using Json = nlohmann::json;

namespace {

std::vector<uint8_t> Infected()
{
    std::vector<uint8_t> bytes(3000, 0x90);
    bytes[0] = 0xC3;
    std::copy(TestVirusText.begin(), TestVirusText.end(), bytes.begin() + 700);
    return bytes;
}

std::vector<Json> FindingLines(const std::string& text)
{
    std::vector<Json> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) {
        const Json object = Json::parse(line, nullptr, false);
        if (object.is_object() && object.value("type", "") == "finding")
            lines.push_back(object);
    }
    return lines;
}

class IsoNames : public testing::Test {
protected:
    void SetUp() override
    {
        int status = 0;
        (void)Shell("command -v xorriso >/dev/null", &status);
        if (status != 0)
            GTEST_SKIP() << "xorriso is needed (scripts/install-deps.sh test)";
        source.AddFile("R\xC3\xA9pertoire Long/Caf\xC3\xA9 Noir.com", Infected());
    }
    std::string Disc(const std::string& path, const std::string& options)
    {
        Shell("xorriso -as mkisofs -quiet " + options + " -o '" + path + "' '" + source.path + "' 2>/dev/null");
        return path;
    }

    TempDirectory source;
    TempDirectory tree;
    TempDirectory output;
};

TEST_F(IsoNames, MembersGoByTheirLongNamesWhereTheDiscHasThem)
{
    struct Case {
        const char* disc;
        const char* options;
        const char* member;   // in the findings (UTF-8)
    };
    const Case cases[] = {
        {"RR.ISO", "-R", "R\xC3\xA9PERTOIRE LONG\\CAF\xC3\xA9 NOIR.COM"},
        {"JOLIET.ISO", "--norock -J", "R\xC3\xA9PERTOIRE LONG\\CAF\xC3\xA9 NOIR.COM"},
        {"BOTH.ISO", "-R -J", "R\xC3\xA9PERTOIRE LONG\\CAF\xC3\xA9 NOIR.COM"},
        {"PRIMARY.ISO", "--norock", "R_PERTOI\\CAF__NOI.COM"},
    };
    for (const Case& c : cases)
        Disc(tree / c.disc, c.options);
    const TlvscanRun run = RunTlvscan({"--archives", "--findings", "-", "--drive", "C:=" + tree.path, "C:\\", "-M",
                                       "-E", "-BI", "-R" + (output / "r.txt")});
    const std::vector<Json> lines = FindingLines(run.stdoutText);
    ASSERT_EQ(lines.size(), std::size(cases)) << run.stdoutText;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.disc);
        bool found = false;
        for (const Json& line : lines)
            if (line["dos_path"] == std::string("C:\\") + c.disc) {
                EXPECT_EQ(line["archive_members"], Json::array({c.member}));
                found = true;
            }
        EXPECT_TRUE(found);
    }
    // The report keeps the program's own code page: 82h is e-acute.
    EXPECT_THAT(ReadWholeFile(output / "r.txt"), HasSubstr("C:\\RR.ISO>R\x82PERTOIRE LONG\\CAF\x82 NOIR.COM"));
}

TEST_F(IsoNames, DiscAsADriveShowsItsPrimaryNamesOnly)
{
    const std::string disc = Disc(output / "CD.ISO", "-R -J");
    const TlvscanRun run =
        RunTlvscan({"--disk", "D:=" + disc, "--findings", "-", "D:\\", "-M", "-E", "-BI", "-R" + (output / "r.txt")});
    const std::vector<Json> lines = FindingLines(run.stdoutText);
    ASSERT_EQ(lines.size(), 1u) << run.stdoutText;
    EXPECT_EQ(lines[0]["dos_path"], "D:\\R_PERTOI\\CAF__NOI.COM");
    EXPECT_EQ(lines[0]["path_in_image"], "\\R_PERTOI\\CAF__NOI.COM");
}

}   // namespace
