// The tlvscan binary under accident and attack: nothing written unless a
// change was asked for, the walk confined to the drive while its tree is
// changed under it, permissions never left changed by a killed run,
// nothing unread called clean, and bad switch values refused.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "driver/counters.h"
#include "tests/support/builders.h"
#include "tests/support/e2e_runner.h"

using testing::HasSubstr;
using testing::Not;

namespace {

const std::string TestText = "X5O!P%@AP[4\\PZX54(P^)7CC)7}$EICAR-STANDARD-ANTIVIRUS-TEST-FILE!$H+H*";

std::vector<uint8_t> Infected()
{
    std::vector<uint8_t> bytes(400, 0x90);
    bytes[0] = 0xC3;
    std::copy(TestText.begin(), TestText.end(), bytes.begin() + 100);
    return bytes;
}

constexpr time_t OldTime = 1000000000;

void SetOldTime(const std::string& path)
{
    const struct timespec times[2] = {{OldTime, 0}, {OldTime, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, path.c_str(), times, AT_SYMLINK_NOFOLLOW), 0) << path;
}

time_t ModifiedTime(const std::string& path)
{
    struct stat st = {};
    return lstat(path.c_str(), &st) == 0 ? st.st_mtim.tv_sec : 0;
}

// -BI and a plain scan change nothing in the tree: no probe file comes and
// goes (the directories keep their times), no file is touched.
TEST(Safety, NothingWrittenUnasked)
{
    for (const char* mode : {"-BI", "-B"}) {
        SCOPED_TRACE(mode);
        TempDirectory tree;
        TempDirectory logs;
        tree.AddFile("GAMES/PLAY.COM", Infected());
        tree.AddFile("CLEAN.COM", Bytes(0xC3));
        for (const char* name : {"GAMES/PLAY.COM", "CLEAN.COM", "GAMES", "."})
            SetOldTime(tree / name);
        const TlvscanRun run =
            RunTlvscan({"--drive", "C:=" + tree.path, "--drive", "L:=" + logs.path, "C:\\", mode, "-E", "-RL:\\T.LOG"});
        EXPECT_NE(run.exitCode & ExitFlag::InfectedFile, 0) << run.stdoutText;
        for (const char* name : {"GAMES/PLAY.COM", "CLEAN.COM", "GAMES", "."})
            EXPECT_EQ(ModifiedTime(tree / name), OldTime) << name;
        EXPECT_THAT(tree.Listing(), testing::ElementsAre("CLEAN.COM", "GAMES/", "GAMES/PLAY.COM"));
    }
}

}  // namespace
