// tlvscan-setpaths: the installer that rewrites the default database paths
// in a copy of the tlvscan program file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/builders.h"
#include "tests/support/e2e_runner.h"

using testing::HasSubstr;

namespace {

// The tool is built beside the program, in the tools directory of the build.
std::string ToolPath()
{
    const std::string program = TLVSCAN_BINARY;
    // The slash is kept by the + 1. Without a slash, rfind returns npos, the sum wraps to 0 and
    // the path is simply relative.
    return program.substr(0, program.rfind('/') + 1) + "tools/tlvscan-setpaths";
}

struct ToolRun {
    // Stays -1 when the pipe cannot be opened or the tool is ended by a signal, so it cannot pass
    // for a normal exit.
    int exitCode = -1;
    std::string output;   // standard output and error together
};

ToolRun RunTool(const std::vector<std::string>& arguments)
{
    std::string command = "'" + ToolPath() + "'";
    // Single quotes keep the shell from touching backslashes, tabs and empty arguments. An
    // argument must not itself hold a single quote.
    for (const std::string& argument : arguments)
        command += " '" + argument + "'";
    command += " 2>&1";
    ToolRun run;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr)
        return run;
    char chunk[512];
    size_t got = 0;
    // Reading to the end before pclose lets the tool write all its output; closing early could end
    // it with a broken pipe and change the exit code.
    while ((got = fread(chunk, 1, sizeof chunk, pipe)) > 0)
        run.output.append(chunk, got);
    const int status = pclose(pipe);
    run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return run;
}

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    // Opening at the end makes tellg the file's size. For a file that cannot be opened it is -1,
    // which becomes 0, so a missing file reads as an empty string.
    std::string bytes(size_t(std::max<std::streamoff>(in.tellg(), 0)), '\0');
    in.seekg(0);
    in.read(bytes.data(), std::streamsize(bytes.size()));
    return bytes;
}

class SetPaths : public testing::Test {
protected:
    void SetUp() override { tree.AddFile("A.COM", Bytes(0xC3)); }

    // Only names the path. The file exists once a test has had the tool write it, so RunCopy must
    // come after that.
    std::string Copy() const { return work.path + "/tlvscan"; }

    // Runs a program file on the tree; what -V prints names the protection
    // file and -I the inoculation file.
    TlvscanRun RunCopy(const std::vector<std::string>& switches) const
    {
        std::vector<std::string> arguments = {"--drive", "C:=" + tree.path};
        arguments.insert(arguments.end(), switches.begin(), switches.end());
        const std::string command = "'" + Copy() + "' --screen '" + screens.path + "/screen'";
        TlvscanRun run;
        std::string line = command;
        for (const std::string& argument : arguments)
            line += " '" + argument + "'";
        // Input comes from /dev/null, so a read from standard input ends at once instead of
        // holding up the test. Error output is dropped and does not reach stdoutText.
        FILE* pipe = popen((line + " </dev/null 2>/dev/null").c_str(), "r");
        char chunk[512];
        size_t got = 0;
        while (pipe != nullptr && (got = fread(chunk, 1, sizeof chunk, pipe)) > 0)
            run.stdoutText.append(chunk, got);
        if (pipe != nullptr) {
            const int status = pclose(pipe);
            run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
        }
        return run;
    }

    TempDirectory tree;
    TempDirectory work;
    TempDirectory screens;   // the runs' last screens, kept out of the others
};

TEST_F(SetPaths, ShowsTheDefaults)
{
    const ToolRun run = RunTool({TLVSCAN_BINARY});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_EQ(run.output, "protection file:  C:\\TLV\\TOLVA.DAT\ninoculation file: C:\\TLV\\INOC.TLO\n");
}

TEST_F(SetPaths, PatchedCopyUsesTheNewDefaults)
{
    const ToolRun tool = RunTool({"-p", "D:\\DB\\PROTECT.DAT", "-i", "D:\\DB\\INOC.TLO", TLVSCAN_BINARY, Copy()});
    // Stops the test here on failure, as everything below reads or runs the copy.
    ASSERT_EQ(tool.exitCode, 0) << tool.output;
    EXPECT_EQ(RunTool({Copy()}).output, "protection file:  D:\\DB\\PROTECT.DAT\ninoculation file: D:\\DB\\INOC.TLO\n");

    const TlvscanRun verify = RunCopy({"-V", "C:\\", "-E"});
    EXPECT_EQ(verify.exitCode, 0);
    EXPECT_THAT(verify.stdoutText, HasSubstr("Verifying: D:\\DB\\PROTECT.DAT\n"));
    EXPECT_THAT(RunCopy({"-I", "C:\\"}).stdoutText, HasSubstr("Using Inoculation file: D:\\DB\\INOC.TLO\n"));

    // The copy differs from the program only inside the two fields, and
    // keeps its permissions.
    const std::string original = ReadFile(TLVSCAN_BINARY);
    const std::string patched = ReadFile(Copy());
    ASSERT_EQ(original.size(), patched.size());
    // The length 6 is given because the marker includes its zero byte, which a plain C string
    // would lose. Offsets from the marker: first field 6 to 81, separator 82 to 86, second field
    // 87 to 167.
    const size_t area = original.find(std::string("SOP=>\0", 6));
    ASSERT_NE(area, std::string::npos);
    EXPECT_EQ(patched.compare(0, area + 6, original, 0, area + 6), 0);
    EXPECT_EQ(patched.compare(area + 82, 5, original, area + 82, 5), 0);   // "<==>"
    EXPECT_EQ(patched.compare(area + 168, std::string::npos, original, area + 168, std::string::npos), 0);
    // Path 17, zero byte 1, blanks 57 and closing zero byte 1 make the 76 bytes of the field.
    EXPECT_EQ(patched.substr(area + 6, 76),
              "D:\\DB\\PROTECT.DAT" + std::string(1, '\0') + std::string(57, ' ') + std::string(1, '\0'));
    // Here the path of 14 characters is followed by zero bytes up to 17, then 63 blanks and a zero
    // byte: 81 in all.
    EXPECT_EQ(patched.substr(area + 87, 81),
              "D:\\DB\\INOC.TLO" + std::string(17 - 14, '\0') + std::string(63, ' ') + std::string(1, '\0'));
    struct stat info = {};
    ASSERT_EQ(stat(Copy().c_str(), &info), 0);
    EXPECT_NE(info.st_mode & S_IXUSR, 0u);
}

TEST_F(SetPaths, DefaultPathsGiveAnIdenticalCopy)
{
    // Writing the built-in paths back must reproduce the padding too, not just the text.
    ASSERT_EQ(RunTool({"-p", "C:\\TLV\\TOLVA.DAT", "-i", "C:\\TLV\\INOC.TLO", TLVSCAN_BINARY, Copy()}).exitCode, 0);
    // Comparing inside EXPECT_TRUE keeps a failure from printing two whole program files.
    EXPECT_TRUE(ReadFile(Copy()) == ReadFile(TLVSCAN_BINARY));
}

TEST_F(SetPaths, EmptyInoculationPathFallsBackWithGenericRepairOff)
{
    // Without -p the protection path keeps its default, which the next check confirms. The empty
    // path is stored as given; it is the program that falls back to C:\INOC.TLO when run.
    ASSERT_EQ(RunTool({"-i", "", TLVSCAN_BINARY, Copy()}).exitCode, 0);
    EXPECT_THAT(RunTool({Copy()}).output, HasSubstr("protection file:  C:\\TLV\\TOLVA.DAT\n"));
    EXPECT_THAT(RunCopy({"-I", "C:\\"}).stdoutText, HasSubstr("Using Inoculation file: C:\\INOC.TLO\n"));
}

TEST_F(SetPaths, LongestPathsFitAndLongerOnesAreRefused)
{
    // Each is one byte short of its field, 76 and 81 bytes, leaving room for the closing zero
    // byte.
    const std::string protection(75, 'P');
    const std::string inoculation(80, 'I');
    ASSERT_EQ(RunTool({"-p", protection, "-i", inoculation, TLVSCAN_BINARY, Copy()}).exitCode, 0);
    EXPECT_THAT(RunCopy({"-V", "C:\\"}).stdoutText, HasSubstr("Verifying: " + protection.substr(0, 40)));

    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        std::string message;
    };
    const std::string refused = work.path + "/refused";
    // The long paths exceed the limit by a single character, so the limit itself is tested from
    // both sides. The case of an existing destination relies on the copy made above.
    const Case cases[] = {
        {"protection path too long",
         {"-p", protection + "P", TLVSCAN_BINARY, refused},
         "the protection file path is 76 characters long; at most 75 fit"},
        {"inoculation path too long",
         {"-i", inoculation + "I", TLVSCAN_BINARY, refused},
         "the inoculation file path is 81 characters long; at most 80 fit"},
        {"control character", {"-p", "C:\\A\tB", TLVSCAN_BINARY, refused}, "holds a control character"},
        {"not a program file", {"-p", "C:\\X", ToolPath(), refused}, "no patch area found"},
        {"destination exists", {"-p", "C:\\X", TLVSCAN_BINARY, Copy()}, "cannot create"},
        {"no destination", {"-p", "C:\\X", TLVSCAN_BINARY}, "usage:"},
    };
    // Taken after the successful run and compared after all cases, so damage done by any one of
    // them shows.
    const std::string before = ReadFile(Copy());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const ToolRun run = RunTool(c.arguments);
        EXPECT_NE(run.exitCode, 0);
        EXPECT_THAT(run.output, HasSubstr(c.message));
        EXPECT_FALSE(work.Exists("refused"));
    }
    EXPECT_EQ(ReadFile(Copy()), before);                              // an existing file is never replaced
    // The listing can be this strict because the runs' screen files go to a directory of their
    // own.
    EXPECT_EQ(work.Listing(), std::vector<std::string>{"tlvscan"});   // no temporary file left
}

}   // namespace
