// The tlvscan binary under accident and attack: nothing written unless a
// change was asked for, the walk confined to the drive while its tree is
// changed under it, permissions never left changed by a killed run,
// nothing unread called clean, and bad switch values refused.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <linux/fs.h>
#include <string>
#include <thread>
#include <vector>

#include "run_state/counters.h"
#include "tests/support/builders.h"
#include "tests/support/e2e_runner.h"
#include "tests/support/running_tlvscan.h"
#include "tests/support/test_virus.h"

using testing::HasSubstr;
using testing::Not;

namespace {

const std::string TestText = TestVirusText;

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

size_t CountFiles(const std::string& directory)
{
    size_t count = 0;
    for (const auto& entry : std::filesystem::directory_iterator(directory))
        count += entry.is_regular_file() ? 1 : 0;
    return count;
}

// While the walk runs, another user's loop keeps exchanging a directory of
// the drive with a link to a directory outside it. Whatever the moment,
// nothing outside is removed or renamed.
TEST(Safety, DirectorySwappedForALinkCannotSteerTheWalkOutside)
{
    constexpr size_t Files = 300;
    for (const char* mode : {"-BR", "-BM"}) {
        SCOPED_TRACE(mode);
        TempDirectory base;
        base.AddDirectory("drive");
        for (size_t i = 0; i < Files; ++i) {
            base.AddFile("drive/D/F" + std::to_string(i) + ".COM", Infected());
            base.AddFile("outside/F" + std::to_string(i) + ".COM", Infected());
            base.AddFile("drive/E/F" + std::to_string(i) + ".COM", Infected());
        }
        ASSERT_EQ(symlink((base / "outside").c_str(), (base / "drive/L").c_str()), 0);
        std::atomic<bool> running{true};
        std::atomic<size_t> exchanges{0};
        std::thread swapper([&] {
            const std::string directory = base / "drive/D";
            const std::string link = base / "drive/L";
            while (running.load()) {
                if (renameat2(AT_FDCWD, directory.c_str(), AT_FDCWD, link.c_str(), RENAME_EXCHANGE) == 0)
                    ++exchanges;
            }
        });
        const TlvscanRun run = RunTlvscan({"--drive", "C:=" + (base / "drive"), "C:\\", mode, "-E"});
        running = false;
        swapper.join();
        EXPECT_GT(exchanges.load(), 0u);
        // The walk worked on the drive: the directory nobody swaps was done.
        EXPECT_EQ(CountFiles(base / "drive/E"), mode == std::string("-BR") ? 0u : Files) << run.stdoutText;
        EXPECT_FALSE(base.Exists("drive/E/F0.COM"));
        EXPECT_EQ(CountFiles(base / "outside"), Files) << run.stdoutText;
        for (size_t i = 0; i < Files; ++i)
            EXPECT_TRUE(base.Exists("outside/F" + std::to_string(i) + ".COM")) << i;
    }
}

// The same exchange under a run that only reports: whatever the moment,
// the swapped directory is either scanned (its files are infected) or
// called uncertain; a run never ends clean.
TEST(Safety, DirectorySwappedDuringTheWalkIsNeverLeftOutSilently)
{
    constexpr size_t Files = 30;
    constexpr int Runs = 20;
    TempDirectory base;
    base.AddDirectory("drive");
    base.AddDirectory("outside");
    for (size_t i = 0; i < Files; ++i)
        base.AddFile("drive/D/F" + std::to_string(i) + ".COM", Infected());
    ASSERT_EQ(symlink((base / "outside").c_str(), (base / "drive/L").c_str()), 0);
    std::atomic<bool> running{true};
    std::thread swapper([&] {
        const std::string directory = base / "drive/D";
        const std::string link = base / "drive/L";
        while (running.load())
            (void)renameat2(AT_FDCWD, directory.c_str(), AT_FDCWD, link.c_str(), RENAME_EXCHANGE);
    });
    for (int i = 0; i < Runs; ++i) {
        const TlvscanRun run = RunTlvscan({"--drive", "C:=" + (base / "drive"), "C:\\", "-BI", "-E"});
        EXPECT_NE(run.exitCode & (ExitFlag::InfectedFile | ExitFlag::Incomplete), 0) << i << "\n" << run.stdoutText;
    }
    running = false;
    swapper.join();
}

// A sparse file of size bytes with bytes written at offset.
bool MakeSparse(const std::string& path, off_t size, off_t offset, const std::string& bytes)
{
    const int fd = open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (fd < 0)
        return false;
    const bool made = ftruncate(fd, size) == 0 &&
                      (bytes.empty() || pwrite(fd, bytes.data(), bytes.size(), offset) == ssize_t(bytes.size()));
    close(fd);
    return made;
}

// A program of any size is checked at its start and its end, and whole
// with -A: the windows' positions are 64-bit (sparse files of 3 and 5 GB;
// a pattern just past 4 GB, far from the end, is found by -A alone).
TEST(Safety, LargeProgramsAreCheckedAtTheirEndAndWhole)
{
    constexpr off_t GiB = off_t(1) << 30;
    constexpr off_t MiB = off_t(1) << 20;
    struct Case {
        const char* name;
        off_t size;
        off_t patternAt;
        bool wholeFile;
        bool infected;
    };
    const Case cases[] = {
        {"3 GB, 200 bytes from the end", 3 * GiB, 3 * GiB - 200, false, true},
        {"5 GB, 200 bytes from the end", 5 * GiB, 5 * GiB - 200, false, true},
        {"4 GB + 1 MB, just past 4 GB, windows only", 4 * GiB + MiB, 4 * GiB + 100, false, false},
        {"4 GB + 1 MB, just past 4 GB, -A", 4 * GiB + MiB, 4 * GiB + 100, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TempDirectory tree;
        tree.AddDirectory("BIG");
        if (!MakeSparse(tree / "BIG/BIG.COM", c.size, c.patternAt, TestText))
            GTEST_SKIP() << "no sparse files of several GB can be made here";
        std::vector<std::string> arguments = {"--drive", "C:=" + tree.path, "C:\\BIG", "-BI", "-E"};
        if (c.wholeFile)
            arguments.emplace_back("-A");
        // Reading 4 GB takes a sanitizer build a minute on a loaded machine;
        // the limit only guards against a hang.
        const TlvscanRun run = RunTlvscan(arguments, {.timeoutSeconds = 240});
        if (c.infected) {
            EXPECT_NE(run.exitCode & ExitFlag::InfectedFile, 0) << run.stdoutText;
            EXPECT_THAT(run.stdoutText, HasSubstr("1 file infected"));
        } else {
            EXPECT_EQ(run.exitCode, 0) << run.stdoutText;
        }
        EXPECT_THAT(run.stdoutText, Not(HasSubstr("uncertain")));
    }
}

// With few descriptors (a shell's "ulimit -n 20") the directory handles the
// drive keeps are given back as descriptors run out: a scan of a wide and
// deep tree still examines every file, none uncertain. So few leave the
// read-ahead no share: it reads nothing ahead, and the sanitizers' own
// checks still find descriptors at the exit.
TEST(Safety, FewDescriptorsStillScanEveryFile)
{
    TempDirectory tree;
    const std::vector<uint8_t> program = {0xB4, 0x4C, 0xCD, 0x21};
    for (int d = 0; d < 50; ++d)
        for (int i = 0; i < 4; ++i)
            for (const char* below : {"", "B/", "B/C/D/"})
                tree.AddFile("A" + std::to_string(d) + "/" + below + "F" + std::to_string(i) + ".COM", program);
    const std::string output = tree / "out.txt";
    const std::string command = "(ulimit -n 20 && exec " + std::string(TLVSCAN_BINARY) + " --drive C:=" + tree.path +
                                " C:\\\\ -E) </dev/null >" + output + " 2>&1";
    const int status = std::system(command.c_str());
    std::ifstream in(output);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    ASSERT_TRUE(WIFEXITED(status)) << text;
    EXPECT_EQ(WEXITSTATUS(status), 0) << text;
    EXPECT_THAT(text, HasSubstr("600 files examined"));
    EXPECT_THAT(text, Not(HasSubstr("uncertain")));
}

// Runs the program in a mount namespace of its own, after the shell
// commands in setup (bind mounts); the exit status of the whole, 125 when
// the namespace cannot be made.
int RunWithMounts(const std::string& setup, const std::string& arguments, const std::string& output)
{
    const std::string command = "unshare --user --map-root-user --mount sh -c '" + setup + " && exec " +
                                TLVSCAN_BINARY + " " + arguments + "' </dev/null >" + output + " 2>&1";
    const int status = std::system(command.c_str());
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

bool MountNamespacesWork()
{
    return std::system("unshare --user --map-root-user --mount true >/dev/null 2>&1") == 0;
}

// A bind mount inside the drive, of a directory or a file of the same file
// system (so the device number is the same on both sides), is another
// mount: the walk neither lists nor enters it, so removing and renaming
// never reach the files it shows.
TEST(Safety, BindMountsInsideTheDriveAreNotCrossed)
{
    if (!MountNamespacesWork())
        GTEST_SKIP() << "no mount namespace can be made here (unshare --user --mount failed)";
    for (const char* mode : {"-BR", "-BM"}) {
        SCOPED_TRACE(mode);
        TempDirectory base;
        base.AddDirectory("drive/D");
        base.AddFile("drive/X.COM", Bytes(0xC3));
        base.AddFile("drive/E/IN.COM", Infected());
        for (int i = 0; i < 3; ++i)
            base.AddFile("outside/F" + std::to_string(i) + ".COM", Infected());
        base.AddFile("alone.com", Infected());
        const std::string setup = "mount --bind " + (base / "outside") + " " + (base / "drive/D") +
                                  " && mount --bind " + (base / "alone.com") + " " + (base / "drive/X.COM");
        const std::string output = base / "output.txt";
        const int status =
            RunWithMounts(setup, "--drive C:=" + (base / "drive") + " \"C:\\\\\" " + mode + " -E", output);
        std::ifstream in(output);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        EXPECT_NE(status, 125) << text;
        // The drive's own infected file was acted on: the run did work.
        EXPECT_FALSE(base.Exists("drive/E/IN.COM")) << text;
        for (int i = 0; i < 3; ++i)
            EXPECT_TRUE(base.Exists("outside/F" + std::to_string(i) + ".COM")) << text;
        EXPECT_TRUE(base.Exists("alone.com")) << text;
        EXPECT_THAT(text, Not(HasSubstr("F0.COM")));
        EXPECT_THAT(text, Not(HasSubstr("X.COM")));
    }
}

// Runs killed with SIGKILL at moments spread over the whole run (after
// none, 10, 20, ... of the 100 findings, each flushed as it is made) never
// leave a read-only file writable: the permission bits are never changed,
// whatever the moment.
TEST(Safety, KilledRunsLeavePermissionsAsTheyWere)
{
    constexpr size_t Files = 100;
    for (const char* mode : {"-BM", "-BD"}) {
        for (size_t kill = 0; kill < 10; ++kill) {
            SCOPED_TRACE(std::string(mode) + " kill " + std::to_string(kill));
            TempDirectory tree;
            TempDirectory output;
            for (size_t i = 0; i < Files; ++i) {
                const std::string name = "D/F" + std::to_string(i) + ".COM";
                tree.AddFile(name, Infected());
                ASSERT_EQ(chmod((tree / name).c_str(), 0444), 0);
            }
            const std::string findings = output / "findings.jsonl";
            RunningTlvscan run({"--findings", findings, "--drive", "C:=" + tree.path, "C:\\", mode, "-E"});
            ASSERT_TRUE(run.WaitUntil([&] { return LinesIn(findings) >= kill * Files / 10; }));
            run.Signal(SIGKILL);
            (void)run.Wait();
            for (const auto& entry : std::filesystem::recursive_directory_iterator(tree / "D")) {
                if (!entry.is_regular_file())
                    continue;
                struct stat st = {};
                ASSERT_EQ(stat(entry.path().c_str(), &st), 0);
                EXPECT_EQ(st.st_mode & 0222, 0u) << entry.path();
            }
        }
    }
}

// Run as an ordinary user, a directory that cannot be listed and a file
// that cannot be read are uncertain, never clean.
TEST(Safety, UnreadableIsNeverClean)
{
    TempDirectory tree;
    TempDirectory logs;
    tree.AddFile("NOREAD/PLAY.COM", Infected());
    tree.AddFile("LOCKED.COM", Infected());
    tree.AddFile("OPEN/CLEAN.COM", Bytes(0xC3));
    ASSERT_EQ(chmod(tree.path.c_str(), 0755), 0);
    ASSERT_EQ(chmod((tree / "OPEN").c_str(), 0755), 0);
    ASSERT_EQ(chmod((tree / "NOREAD").c_str(), 0), 0);
    ASSERT_EQ(chmod((tree / "LOCKED.COM").c_str(), 0), 0);
    ASSERT_EQ(chmod(logs.path.c_str(), 0777), 0);
    TlvscanOptions options;
    options.ordinaryUser = true;
    options.screen = false;
    const TlvscanRun run = RunTlvscan(
        {"--drive", "D:=" + tree.path, "--drive", "L:=" + logs.path, "D:\\", "-B", "-E", "-RL:\\T.LOG"}, options);
    ASSERT_EQ(chmod((tree / "NOREAD").c_str(), 0755), 0);
    if (run.exitCode == 126)
        GTEST_SKIP() << "cannot run as an ordinary user (uid " << OrdinaryUserId() << ")";
    EXPECT_THAT(run.stdoutText, Not(HasSubstr("Directory D:\\NOREAD is clean")));
    EXPECT_THAT(run.stdoutText, HasSubstr("Directory D:\\NOREAD is uncertain"));
    EXPECT_THAT(run.stdoutText, HasSubstr("2 files uncertain."));
    // A tree this user cannot write is taken as write-protected, and asked
    // without a probe file.
    EXPECT_THAT(run.stdoutText, HasSubstr("Writes to disk were turned off."));
    EXPECT_THAT(tree.Listing(),
                testing::ElementsAre("LOCKED.COM", "NOREAD/", "NOREAD/PLAY.COM", "OPEN/", "OPEN/CLEAN.COM"));
    std::ifstream in(logs / "T.LOG", std::ios::binary);
    const std::string log{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    EXPECT_THAT(log, HasSubstr("D:\\NOREAD\r\n   could not be checked for infection"));
    EXPECT_THAT(log, HasSubstr("D:\\LOCKED.COM\r\n   could not be checked for infection"));
    EXPECT_NE(run.exitCode & ExitFlag::Incomplete, 0);
}

// Host entries the drive cannot show are counted, and the end of the run
// says how many on standard error.
TEST(Safety, SkippedHostEntriesAreReported)
{
    TempDirectory outside;
    TempDirectory tree;
    tree.AddFile("PLAY.COM", Bytes(0xC3));
    tree.AddFile("bad\nname.com", Bytes(0xC3));
    ASSERT_EQ(mkfifo((tree / "PIPE.COM").c_str(), 0644), 0);
    ASSERT_EQ(symlink((outside / "x.com").c_str(), (tree / "OUT.COM").c_str()), 0);
    outside.AddFile("x.com", Bytes(0xC3));
    const TlvscanRun run = RunTlvscan({"--drive", "C:=" + tree.path, "C:\\", "-B", "-E"});
    EXPECT_THAT(run.stderrText, HasSubstr("3 host entries skipped"));
    const TlvscanRun clean = RunTlvscan({"--drive", "C:=" + outside.path, "C:\\", "-B", "-E"});
    EXPECT_THAT(clean.stderrText, Not(HasSubstr("skipped")));
}

TEST(Safety, BadDatesAreRefused)
{
    struct Case {
        const char* date;
        bool accepted;
    };
    const Case cases[] = {
        {"2023-02-31", false}, {"1990- 1- 1", false}, {"2023-02-29", false},
        {"2100-02-29", false}, {"2024-04-31", false}, {"1990-01-01T 1:00:00", false},
        {"2024-02-29", true},  {"2000-02-29", true},  {"1999-12-31T23:59:59", true},
    };
    TempDirectory tree;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.date);
        const TlvscanRun run = RunTlvscan({"--date", c.date, "--drive", "C:=" + tree.path, "C:\\", "-B", "-E"});
        if (c.accepted) {
            EXPECT_EQ(run.exitCode, 0) << run.stderrText;
        } else {
            EXPECT_NE(run.exitCode, 0);
            EXPECT_THAT(run.stderrText, HasSubstr("--date"));
        }
    }
}

TEST(Safety, ScreenWriteErrorFailsTheRun)
{
    TempDirectory tree;
    TlvscanOptions options;
    options.screen = false;
    const TlvscanRun run =
        RunTlvscan({"--screen", "/dev/full", "--drive", "C:=" + tree.path, "C:\\", "-B", "-E"}, options);
    EXPECT_EQ(run.exitCode, 2);
    EXPECT_THAT(run.stderrText, HasSubstr("cannot write the screen to /dev/full"));
    struct stat st = {};
    ASSERT_EQ(stat("/dev/full", &st), 0);
    EXPECT_TRUE(S_ISCHR(st.st_mode));   // written in place, never replaced
}

}   // namespace
