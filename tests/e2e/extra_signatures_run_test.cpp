// The tlvscan binary with extra signature databases: every string of the
// program's own data set is found in a program file, a database of the
// user's is loaded with its unusable lines named, and a hit from it is
// reported, removed or left like a built-in one, never repaired.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

#include "tests/support/borrowed_strings.h"
#include "tests/support/builders.h"
#include "tests/support/e2e_runner.h"

using testing::HasSubstr;
using testing::Not;

namespace {

// A file that cannot be opened reads as an empty string, so a HasSubstr on a log that was not
// written fails the test instead of crashing it. A Not(HasSubstr) passes on such a file, and needs
// a positive check beside it to mean much.
std::string ReadHostFile(const std::string& path)
{
    // Binary mode keeps the CR LF pairs of the log book, which the expected strings spell out.
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteHostFile(const std::string& path, const std::string& text)
{
    std::ofstream(path, std::ios::binary) << text;
}

// The bytes a data-set line describes: gaps skip nothing, "??" is 00h.
std::vector<uint8_t> Planted(const std::string& hex)
{
    // Sixteen NOPs stand before and after the string, so a record of n described bytes gives a
    // file of n + 32 bytes and the string touches neither end.
    std::vector<uint8_t> out(16, 0x90);
    for (size_t i = 0; i < hex.size();) {
        if (hex[i] == '{') {
            // The index moves just past the closing brace and nothing is added: "b440{1}c3"
            // becomes B4 40 C3. A brace must be closed, since find's npos plus 1 is 0 and would
            // start the string over.
            i = hex.find('}', i) + 1;
            continue;
        }
        out.push_back(hex.compare(i, 2, "??") == 0 ? 0 : uint8_t(std::stoi(hex.substr(i, 2), nullptr, 16)));
        i += 2;
    }
    out.insert(out.end(), 16, 0x90);
    return out;
}

// One COM file for each record of a data-set file; returns how many.
size_t PlantDataSet(const TempDirectory& tree, const std::string& file, const std::string& directory)
{
    std::ifstream in(std::string(TLVSCAN_SOURCE_DIR) + "/signatures/data/" + file);
    std::string line;
    size_t count = 0;
    while (std::getline(in, line)) {
        if (line.empty() || line[0] == '#')
            continue;
        // The string starts three characters after the match, behind the offset field "*" and its
        // two colons. Records with another offset do not fit this helper.
        const size_t hex = line.find(":*:");
        // The running number gives each record a file of its own, S0.COM, S1.COM and so on. Both
        // calls count from 0, which is why they need separate directories.
        tree.AddFile(directory + "/S" + std::to_string(count++) + ".COM", Planted(line.substr(hex + 3)));
    }
    return count;
}

TEST(ExtraSignatureRuns, EveryStringOfTheDataSetIsFound)
{
    TempDirectory tree;
    const size_t files = PlantDataSet(tree, "dos_file_strings.ndb", "FILE");
    const size_t boot = PlantDataSet(tree, "dos_boot_strings.ndb", "BOOT");
    // The lower bounds stop the test when a data file is missing or nearly empty; with no records
    // planted, the totals below would prove nothing.
    ASSERT_GT(files, 8000u);
    ASSERT_GT(boot, 500u);
    const std::string total = std::to_string(files + boot);

    const TlvscanRun all = RunTlvscan({"--all-signatures", "--drive", "C:=" + tree.path, "C:\\", "-BI", "-M", "-E"});
    EXPECT_EQ(all.exitCode & 0x04, 0x04) << all.stdoutText;   // infected files left
    EXPECT_THAT(all.stdoutText, HasSubstr(total + " files examined."));
    // There is one file per record, so a single string missed lowers this count below the number
    // of files examined.
    EXPECT_THAT(all.stdoutText, HasSubstr(total + " files infected."));
    EXPECT_THAT(all.stdoutText, Not(HasSubstr("skipped")));
    // 1966 is the size of the built-in tables, as the run without the option confirms below; it
    // has to change here and in the UserDatabase count when those tables do.
    const std::string count = std::to_string(1966 + files + boot);
    EXPECT_THAT(all.stdoutText, HasSubstr("Checking files and boot against " + count + " signatures"));

    // Without the option the built-in tables alone answer, with their count.
    const TlvscanRun builtin = RunTlvscan({"--drive", "C:=" + tree.path, "C:\\", "-BI", "-M", "-E"});
    EXPECT_THAT(builtin.stdoutText, HasSubstr("Checking files and boot against 1966 signatures"));
    EXPECT_THAT(builtin.stdoutText, Not(HasSubstr(total + " files infected.")));
}

// Programs carrying the bytes a record of another name once borrowed: with
// and without the data set, each is reported under its own family's name
// (or, when no record holds those bytes whole, not at all), never under the
// name that borrowed them.
TEST(ExtraSignatureRuns, FormerlyBorrowedStringsGoByTheirOwnNames)
{
    TempDirectory tree;
    size_t n = 0;
    for (const BorrowedString& borrowed : BorrowedStrings)
        tree.AddFile("B" + std::to_string(n++) + ".COM", ProgramCarrying(borrowed));
    for (const bool all : {false, true}) {
        SCOPED_TRACE(all ? "--all-signatures" : "built-in signatures");
        std::vector<std::string> arguments = {"--drive", "C:=" + tree.path, "C:\\", "-BI", "-M"};
        if (all)
            arguments.insert(arguments.begin(), "--all-signatures");
        const TlvscanRun run = RunTlvscan(arguments);
        // These arguments leave out -E, and the run is expected to exit 0 whatever it reports; the
        // runs that pass -E expect 04h for infected files left.
        ASSERT_EQ(run.exitCode, 0) << run.stdoutText;
        const std::string log = ReadHostFile(tree / "TLVSCAN.LOG");
        // The numbering starts again so that file Bn.COM meets the same entry it was built from;
        // both loops must walk BorrowedStrings in the same order.
        n = 0;
        for (const BorrowedString& borrowed : BorrowedStrings) {
            SCOPED_TRACE(borrowed.formerName);
            const std::string file = "C:\\B" + std::to_string(n++) + ".COM  \r\n";
            // The words around the name make the match exact, so a longer name that merely begins
            // or ends with the former one does not count. The whole log is searched, not just this
            // file's entry.
            EXPECT_THAT(log, Not(HasSubstr(std::string(" the ") + borrowed.formerName + " virus.")));
            // Path and verdict are matched as one piece of text, which ties the name to this file;
            // found separately, they could belong to two different entries.
            if (borrowed.ownName != nullptr)
                EXPECT_THAT(log, HasSubstr(file + "   Is infected with the " + borrowed.ownName + " virus."));
            else
                EXPECT_THAT(log, Not(HasSubstr(file)));
        }
        // The log lies in the scanned tree. Removing it keeps the entries of the built-in pass out
        // of what the second pass reads.
        std::remove((tree / "TLVSCAN.LOG").c_str());
    }
}

// The database and the findings file live in a directory of their own, outside the tree that is
// scanned, so they are not among the files the run walks.
class UserDatabase : public testing::Test {
protected:
    void SetUp() override
    {
        // The string of My.Test-1 begins at index 2: B4 40 CD 21 EB FE 90 5A, then 77h, which the
        // {1} gap passes over, then C3 C3.
        const std::vector<uint8_t> carrier = {0x90, 0x90, 0xB4, 0x40, 0xCD, 0x21, 0xEB, 0xFE,
                                              0x90, 0x5A, 0x77, 0xC3, 0xC3, 0x90, 0x90, 0x90};
        tree.AddFile("GAMES/PLAY.COM", carrier);
        tree.AddFile("CLEAN.COM", Bytes(0xC3));
        WriteHostFile(database.path + "/my.ndb", "# researcher's strings\n"
                                                 "My.Test-1:0:*:b440cd21ebfe905a{1}c3c3\n"
                                                 "Anchored:0:EP+0:b440cd21ebfe905ac3c3\n"
                                                 "Nibble:0:*:b440cd21ebfe905a?3c3\n");
    }
    TlvscanRun Run(std::vector<std::string> arguments)
    {
        // The common arguments go in front and the test's own follow, so a test passes just its
        // batch switch and extras.
        arguments.insert(arguments.begin(),
                         {"--signatures", database.path + "/my.ndb", "--drive", "C:=" + tree.path, "C:\\", "-M", "-E"});
        return RunTlvscan(arguments);
    }
    TempDirectory tree;
    TempDirectory database;
};

TEST_F(UserDatabase, LoadedWithEachUnusableLineNamed)
{
    const TlvscanRun run = Run({"-BI"});
    EXPECT_THAT(run.stdoutText, HasSubstr("my.ndb line 3 skipped: offset other than *"));
    EXPECT_THAT(run.stdoutText, HasSubstr("my.ndb line 4 skipped: nibble, choice or anchor not supported"));
    // The 1966 built-in signatures plus the one usable line; a skipped line must not be counted.
    EXPECT_THAT(run.stdoutText, HasSubstr("against 1967 signatures"));
    EXPECT_EQ(run.exitCode & 0x04, 0x04);
    const std::string log = ReadHostFile(tree / "TLVSCAN.LOG");
    EXPECT_THAT(log, HasSubstr("C:\\GAMES\\PLAY.COM"));
    EXPECT_THAT(log, HasSubstr("Is infected with the My.Test-1 virus."));
}

TEST_F(UserDatabase, FindingsSayTheRecordCameFromTheExtraDatabase)
{
    const std::string findings = database.path + "/findings.jsonl";
    (void)Run({"-BI", "--findings", findings});
    const std::string text = ReadHostFile(findings);
    EXPECT_THAT(text, HasSubstr("\"virus\":\"My.Test-1\""));
    EXPECT_THAT(text, HasSubstr("\"source\":\"extra\""));
    // PLAY.COM is the one infected file here, so a "builtin" source could only be a wrong label.
    EXPECT_THAT(text, Not(HasSubstr("\"source\":\"builtin\"")));
}

TEST_F(UserDatabase, HitsAreRemovedOrRenamedButNeverRepaired)
{
    // The three runs share one file and depend on their order: the first must leave it whole, the
    // second renames it, the third deletes it.
    const std::string original = ReadHostFile(tree / "GAMES/PLAY.COM");
    const TlvscanRun disinfect = Run({"-BD"});
    EXPECT_EQ(ReadHostFile(tree / "GAMES/PLAY.COM"), original);
    EXPECT_THAT(ReadHostFile(tree / "TLVSCAN.LOG"), Not(HasSubstr("Disinfected")));

    const TlvscanRun rename = Run({"-BM"});
    EXPECT_TRUE(tree.Exists("GAMES/PLAY.VIR")) << rename.stdoutText;
    EXPECT_FALSE(tree.Exists("GAMES/PLAY.COM"));

    // The old name is put back for the removal run. Otherwise PLAY.COM would already be gone and
    // the check for its absence would pass with nothing deleted.
    std::rename((tree / "GAMES/PLAY.VIR").c_str(), (tree / "GAMES/PLAY.COM").c_str());
    const TlvscanRun remove = Run({"-BR"});
    EXPECT_FALSE(tree.Exists("GAMES/PLAY.COM")) << remove.stdoutText;
    EXPECT_THAT(remove.stdoutText, HasSubstr("1 file deleted"));
    EXPECT_TRUE(tree.Exists("CLEAN.COM"));
}

TEST_F(UserDatabase, AnUnreadableDatabaseStopsTheRunBeforeItStarts)
{
    // Run() is bypassed because it would name the readable my.ndb.
    const TlvscanRun run =
        RunTlvscan({"--signatures", database.path + "/missing.ndb", "--drive", "C:=" + tree.path, "C:\\", "-BI"});
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_THAT(run.stderrText, HasSubstr("--signatures: cannot read"));
    EXPECT_THAT(run.stdoutText, Not(HasSubstr("Scanning")));
}

}   // namespace
