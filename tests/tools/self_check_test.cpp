// The self-check on the built program file: the sealed binary passes, a
// one-byte change ends the run with 1, and a copy whose default paths the
// patch-area tool rewrote still passes.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>
#include <sys/wait.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "integrity/self_check_area.h"
#include "tests/support/builders.h"
#include "tests/support/e2e_runner.h"

using testing::HasSubstr;
using testing::Not;

namespace {

// Runs the built program and its tools as child processes and judges them by exit code and printed
// text. Each test gets one directory that serves as drive C: and another for altered copies of the
// program, so the built file itself is only read. Commands go through the shell, which is why
// paths are put in single quotes: backslashes then arrive unchanged.
std::string ToolsDirectory()
{
    const std::string program = TLVSCAN_BINARY;
    return program.substr(0, program.rfind('/') + 1) + "tools/";
}

// A file that cannot be opened gives an empty string, not an error.
std::string ReadBytes(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteProgram(const std::string& path, const std::string& bytes)
{
    // The unnamed stream is closed at the end of this statement, so the bytes are on file before
    // the mode is set and the copy is started.
    std::ofstream(path, std::ios::binary).write(bytes.data(), std::streamsize(bytes.size()));
    chmod(path.c_str(), 0755);
}

struct ProgramRun {
    int exitCode = -1;
    std::string output;
};

// Reads the output to its end before pclose, so the child is not cut off while writing. The exit
// code stays -1 when the pipe cannot be opened or the child does not exit normally.
ProgramRun Start(const std::string& command)
{
    ProgramRun run;
    FILE* pipe = popen((command + " </dev/null 2>/dev/null").c_str(), "r");
    char chunk[512];
    size_t got = 0;
    while (pipe != nullptr && (got = fread(chunk, 1, sizeof chunk, pipe)) > 0)
        run.output.append(chunk, got);
    if (pipe != nullptr) {
        const int status = pclose(pipe);
        run.exitCode = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    }
    return run;
}

class SelfCheck : public testing::Test {
protected:
    void SetUp() override { tree.AddFile("A.COM", Bytes(0xC3)); }
    ProgramRun RunProgram(const std::string& program) const
    {
        return Start("'" + program + "' --screen /dev/null --drive 'C:=" + tree.path + "' 'C:\\' -E");
    }
    std::string Copy() const { return work.path + "/tlvscan"; }

    TempDirectory tree;
    TempDirectory work;
};

TEST_F(SelfCheck, BuiltProgramPasses)
{
    const ProgramRun run = RunProgram(TLVSCAN_BINARY);
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.output, HasSubstr("Doing self_check on: C:\\DEV\\TLVSCAN$\n"));
    EXPECT_THAT(run.output, Not(HasSubstr("has changed")));
    // Shows that the run went on to scan the drive after the check.
    EXPECT_THAT(run.output, HasSubstr("C:\\ is clean"));
}

TEST_F(SelfCheck, OneChangedByteEndsTheRun)
{
    const std::string built = ReadBytes(TLVSCAN_BINARY);
    const size_t area = built.find(std::string("SOP=>\0", 6));
    ASSERT_NE(area, std::string::npos);
    // Bytes away from the stored code and the patch area that the run
    // never reads (a byte picked by its place in the file may lie in code,
    // which then fails in its own way): one of the usage screen's texts,
    // and the file's last byte, in the section headers, which are not
    // loaded: the sum goes on past the left-out bytes to the file's end.
    struct Case {
        const char* what;
        size_t at;
    };
    const Case cases[] = {
        {"a usage text", built.find("Options summary")},
        {"the last byte", built.size() - 1},
    };
    for (const Case& c : cases) {
        ASSERT_NE(c.at, std::string::npos) << c.what;
        ASSERT_TRUE(c.at + 64 < area || c.at > area + 512) << c.what;
        std::string bytes = built;
        bytes[c.at] = char(bytes[c.at] ^ 0x01);
        std::remove(Copy().c_str());
        WriteProgram(Copy(), bytes);
        const ProgramRun run = RunProgram(Copy());
        EXPECT_EQ(run.exitCode, 1) << c.what;
        EXPECT_THAT(run.output, HasSubstr("\n\n\nC:\\DEV\\TLVSCAN$ has changed.\n"
                                          "It is not the program as originally distributed.\n"))
            << c.what;
        EXPECT_THAT(run.output, Not(HasSubstr("is clean"))) << c.what;
    }
}

TEST_F(SelfCheck, StoredCodeAndPatchAreaAreLeftOut)
{
    const ProgramRun tool =
        Start("'" + ToolsDirectory() + "tlvscan-setpaths' -p 'D:\\DB\\PROT.DAT' -i 'D:\\DB\\INOC.TLO' '" +
              TLVSCAN_BINARY + "' '" + Copy() + "'");
    ASSERT_EQ(tool.exitCode, 0) << tool.output;
    ProgramRun run = RunProgram(Copy());
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.output, Not(HasSubstr("has changed")));
    // A changed stored code is a changed program, although its bytes are
    // left out of the sum.
    std::string bytes = ReadBytes(TLVSCAN_BINARY);
    const size_t area = bytes.find(std::string("SOP=>\0", 6));
    ASSERT_NE(area, std::string::npos);
    bytes[area - 2] = char(bytes[area - 2] ^ 0x01);
    std::remove(Copy().c_str());
    WriteProgram(Copy(), bytes);
    run = RunProgram(Copy());
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.output, HasSubstr("has changed"));
}

TEST_F(SelfCheck, SealingToolRefusesAFileWithoutItsMarker)
{
    WriteProgram(Copy(), std::string(4096, 'x'));
    const ProgramRun run = Start("'" + ToolsDirectory() + "tlvscan-seal' '" + Copy() + "' 2>&1");
    EXPECT_EQ(run.exitCode, 1);
    // The tool is given a single path and works on that file, so a refusal must leave each byte as
    // it was.
    EXPECT_EQ(ReadBytes(Copy()), std::string(4096, 'x'));
}

}   // namespace
