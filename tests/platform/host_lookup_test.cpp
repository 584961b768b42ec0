// Name lookup on a host directory drive across many directories: what the
// drive remembers of directories it has read never hides a change on the
// host nor lets a path out of the root, even where the host leaves a
// directory's time unchanged.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "platform/dos_names.h"
#include "platform/host/host_backend.h"
#include "platform/host/host_directory.h"
#include "tests/support/builders.h"
#include "tests/support/e2e_runner.h"

namespace {

namespace fs = std::filesystem;

using TempDir = TempDirectory;

void WriteHostFile(const std::string& path, const std::string& text)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
}

// Sets a host directory's time back to a fixed one, as a coarse clock would
// leave it after a change; or on to another one.
void PinTime(const std::string& directory, time_t seconds = 946684800)
{
    const struct timespec pinned[2] = {{seconds, 0}, {seconds, 0}};
    ASSERT_EQ(utimensat(AT_FDCWD, directory.c_str(), pinned, 0), 0);
}

struct HostMachine {
    std::unique_ptr<PlatformBackend> backend;
    explicit HostMachine(const std::string& directory)
    {
        HostMachineOptions options;
        options.drives.push_back({'C', directory, "", false});
        std::string error;
        backend = MakeHostBackend(options, error);
        EXPECT_NE(backend, nullptr) << error;
        InstallBackend(backend.get());
    }
    ~HostMachine() { InstallBackend(nullptr); }
};

// A file's text, or the open's error as a text.
std::string Contents(const std::string& path)
{
    const HandleResult opened = DosOpen(path.c_str(), OpenMode::Read);
    if (opened.error != DosError::None)
        return "error " + std::to_string(int(opened.error));
    uint8_t buffer[64] = {};
    const CountResult got = DosRead(opened.handle, buffer);
    (void)DosClose(opened.handle);
    return std::string(reinterpret_cast<const char*>(buffer), got.count);
}

std::vector<std::string> List(const std::string& pattern)
{
    std::vector<std::string> names;
    FindState state;
    for (DosError e = DosFindFirst(pattern.c_str(), Attr::Directory, state); e == DosError::None;
         e = DosFindNext(state))
        names.emplace_back(state.name);
    DosFindClose(state);
    return names;
}

}   // namespace

// More directories than the drive keeps in mind, visited in turn as a walk
// does (a directory's listing, then each of its files), twice over.
TEST(HostLookup, WalkOverManyDirectoriesFindsEveryFile)
{
    TempDir dir;
    constexpr int Directories = 40;
    for (int d = 0; d < Directories; ++d) {
        const std::string sub = dir / ("d" + std::to_string(d));
        fs::create_directories(sub + "/inner");
        WriteHostFile(sub + "/f.com", "top" + std::to_string(d));
        WriteHostFile(sub + "/inner/g.exe", "deep" + std::to_string(d));
    }
    HostMachine machine(dir.path);
    for (int round = 0; round < 2; ++round) {
        for (int d = 0; d < Directories; ++d) {
            SCOPED_TRACE("round " + std::to_string(round) + ", directory " + std::to_string(d));
            const std::string sub = "C:\\D" + std::to_string(d);
            EXPECT_EQ(List(sub + "\\*.*"), (std::vector<std::string>{".", "..", "F.COM", "INNER"}));
            EXPECT_EQ(Contents(sub + "\\F.COM"), "top" + std::to_string(d));
            EXPECT_EQ(Contents(sub + "\\inner\\G.EXE"), "deep" + std::to_string(d));
        }
    }
}

// Changes behind the drive's back, each leaving the directory times pinned,
// after the directories were read.
TEST(HostLookup, ChangesOnTheHostAreSeenThoughDirectoryTimesStand)
{
    TempDir outside;
    fs::create_directory(outside / "root");
    const std::string root = outside / "root";
    WriteHostFile(outside / "secret.com", "outside");
    fs::create_directories(root + "/a/deep");
    fs::create_directory(root + "/b");
    WriteHostFile(root + "/a/deep/x.com", "x");
    WriteHostFile(root + "/b/y.com", "y");
    HostMachine machine(root);
    PinTime(root);
    PinTime(root + "/a");
    PinTime(root + "/a/deep");
    PinTime(root + "/b");
    ASSERT_EQ(Contents("C:\\A\\DEEP\\X.COM"), "x");
    ASSERT_EQ(Contents("C:\\B\\Y.COM"), "y");

    {
        SCOPED_TRACE("a file made in a directory already read");
        WriteHostFile(root + "/a/deep/NEW.COM", "new");
        PinTime(root + "/a/deep");
        EXPECT_EQ(Contents("C:\\A\\DEEP\\NEW.COM"), "new");
    }
    {
        SCOPED_TRACE("a listing after the directory's time moved on");
        WriteHostFile(root + "/a/deep/more.com", "more");
        PinTime(root + "/a/deep", 946684802);
        // In host byte order: upper case first.
        EXPECT_EQ(List("C:\\A\\DEEP\\*.COM"), (std::vector<std::string>{"NEW.COM", "MORE.COM", "X.COM"}));
    }
    {
        SCOPED_TRACE("a directory swapped for another of the same name");
        fs::rename(root + "/b", outside / "old-b");
        fs::create_directory(root + "/b");
        WriteHostFile(root + "/b/z.com", "z");
        PinTime(root + "/b");
        PinTime(root);
        EXPECT_EQ(Contents("C:\\B\\Z.COM"), "z");
        EXPECT_EQ(Contents("C:\\B\\Y.COM"), "error 2");
        EXPECT_EQ(List("C:\\B\\*.*"), (std::vector<std::string>{".", "..", "Z.COM"}));
    }
    {
        SCOPED_TRACE("a directory swapped for a link leading out of the root");
        WriteHostFile(outside / "x.com", "outside x");
        fs::rename(root + "/a/deep", outside / "old-deep");
        ASSERT_EQ(symlink(outside.path.c_str(), (root + "/a/deep").c_str()), 0);
        PinTime(root + "/a");
        EXPECT_EQ(Contents("C:\\A\\DEEP\\X.COM"), "error 3");
        EXPECT_EQ(Contents("C:\\A\\DEEP\\SECRET.COM"), "error 3");
        // Still listed as the directory it was when A was read, so that a
        // walk calls it uncertain; entering it fails.
        EXPECT_EQ(List("C:\\A\\*.*"), (std::vector<std::string>{".", "..", "DEEP"}));
        EXPECT_EQ(List("C:\\A\\DEEP\\*.*"), (std::vector<std::string>{}));
    }
    {
        SCOPED_TRACE("a file swapped for a link leading out of the root");
        fs::remove(root + "/b/z.com");
        ASSERT_EQ(symlink((outside / "secret.com").c_str(), (root + "/b/z.com").c_str()), 0);
        PinTime(root + "/b");
        EXPECT_EQ(Contents("C:\\B\\Z.COM"), "error 2");
        EXPECT_EQ(List("C:\\B\\*.*"), (std::vector<std::string>{".", "..", "Z.COM"}));
    }
}

// A listing by pattern gives what the whole listing gives, filtered by the
// same pattern afterwards: case twins by their host spelling, long names,
// names without an extension, links and directories.
TEST(HostLookup, ListingByPatternIsTheWholeListingFiltered)
{
    TempDir dir;
    for (const char* name :
         {"a.com", "A.COM", "play.exe", "LONGNAME.COM", "noext", "x.ov1", "x.ov", "\xe9t\xe9.com", "Mixed.Sys"})
        WriteHostFile(dir / name, name);
    fs::create_directory(dir / "sub.com");
    fs::create_directory(dir / "tools");
    ASSERT_EQ(symlink("play.exe", (dir / "alias.exe").c_str()), 0);
    ASSERT_EQ(symlink("/", (dir / "out.com").c_str()), 0);
    HostMachine machine(dir.path);
    const std::vector<std::string> everything = List("C:\\*.*");
    ASSERT_GE(everything.size(), 10u);
    for (const char* pattern : {"*.COM", "*.EXE", "*.SYS", "*.BIN", "*.OV?", "*.", "A.*", "a.com", "?.COM", "*.*",
                                "LONG*.*", "\xe9T\xe9.COM", "SUB.COM", "MISSING.COM"}) {
        SCOPED_TRACE(pattern);
        std::vector<std::string> filtered;
        for (const std::string& name : everything)
            if (DosNameMatches(pattern, name))
                filtered.push_back(name);
        EXPECT_EQ(List(std::string("C:\\") + pattern), filtered);
    }
}

// The exact spelling wins, else the first name in byte order that matches
// without regard to case, in every directory of a path; the same whether
// the directories were listed before or not, and after a host rename that
// only changes the case of a name.
TEST(HostLookup, NamesResolveTheSameListedOrNot)
{
    TempDir dir;
    fs::create_directories(dir / "games/Sub");
    fs::create_directories(dir / "GAMES2");
    WriteHostFile(dir / "games/play.com", "play");
    WriteHostFile(dir / "games/a.com", "lower");
    WriteHostFile(dir / "games/A.COM", "upper");
    WriteHostFile(dir / "games/Sub/deep.exe", "deep");
    WriteHostFile(dir / "GAMES2/x.com", "two");
    struct Case {
        const char* path;
        const char* contents;
    };
    const Case cases[] = {
        {"C:\\GAMES\\PLAY.COM", "play"},      {"C:\\games\\Play.Com", "play"}, {"C:\\GAMES\\A.COM", "upper"},
        {"C:\\Games\\a.com", "lower"},        {"C:\\GAMES\\a.Com", "upper"},   {"C:\\GAMES\\SUB\\DEEP.EXE", "deep"},
        {"C:\\games\\sub\\Deep.Exe", "deep"}, {"C:\\games2\\X.COM", "two"},    {"C:\\GAMES\\NONE.COM", "error 2"},
        {"C:\\NONE\\A.COM", "error 3"},
    };
    for (const bool listedFirst : {false, true}) {
        SCOPED_TRACE(listedFirst ? "listed first" : "not listed");
        HostMachine machine(dir.path);
        if (listedFirst) {
            (void)List("C:\\*.*");
            (void)List("C:\\GAMES\\*.*");
            (void)List("C:\\GAMES\\SUB\\*.*");
        }
        for (const Case& c : cases) {
            SCOPED_TRACE(c.path);
            EXPECT_EQ(Contents(c.path), c.contents);
        }
    }

    HostMachine machine(dir.path);
    ASSERT_EQ(Contents("C:\\GAMES\\PLAY.COM"), "play");
    PinTime(dir / "games");
    fs::rename(dir / "games/play.com", dir / "games/PLAY.COM");
    PinTime(dir / "games");
    EXPECT_EQ(Contents("C:\\GAMES\\PLAY.COM"), "play");
    EXPECT_EQ(Contents("C:\\GAMES\\play.com"), "play");
    fs::rename(dir / "games/PLAY.COM", dir / "games/pLaY.cOm");
    PinTime(dir / "games");
    EXPECT_EQ(Contents("C:\\GAMES\\PLAY.COM"), "play");
}

// Whether a mount lies below a drive's root decides whether its listings
// may leave a file's status to the open: a mount point is found only below
// the root (not beside it, not the root itself), spelt as the table escapes
// it, and a line that cannot be read counts as one.
TEST(HostLookup, MountPointsBelowTheRootAreFoundInTheMountTable)
{
    const std::string rootLine = "22 1 8:1 / / rw,relatime shared:1 - ext4 /dev/sda1 rw\n";
    const std::string procLine = "23 22 0:21 / /proc rw,nosuid shared:12 - proc proc rw\n";
    struct Case {
        const char* name;
        std::string table;
        const char* root;
        bool below;
    };
    const Case cases[] = {
        {"none below", rootLine + procLine, "/data/tree", false},
        {"a directory mounted below", rootLine + "30 22 8:1 /x /data/tree/D rw - ext4 /dev/sda1 rw\n", "/data/tree",
         true},
        {"a file mounted deep below", rootLine + "31 22 8:1 /a /data/tree/E/F/X.COM rw - ext4 /dev/sda1 rw\n",
         "/data/tree", true},
        {"the root itself", rootLine + "32 22 8:1 /x /data/tree rw - ext4 /dev/sda1 rw\n", "/data/tree", false},
        {"beside the root, a longer name", rootLine + "33 22 8:1 /x /data/tree2 rw - ext4 /dev/sda1 rw\n", "/data/tree",
         false},
        {"above the root", rootLine + "34 22 8:1 /x /data rw - ext4 /dev/sda1 rw\n", "/data/tree", false},
        {"a space escaped", rootLine + "35 22 8:1 /x /data/my\\040tree/D rw - ext4 /dev/sda1 rw\n", "/data/my tree",
         true},
        {"an escaped name that is not below", rootLine + "36 22 8:1 /x /data/my\\040treeD rw - ext4 /dev/sda1 rw\n",
         "/data/my tree", false},
        {"the host root: any mount is below", rootLine + procLine, "/", true},
        {"a line cut short", rootLine + "37 22 8:1\n", "/data/tree", true},
        {"no last newline", rootLine + "38 22 8:1 /x /data/tree/D rw - ext4 /dev/sda1 rw", "/data/tree", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(MountPointBelow(c.table, c.root), c.below);
    }
}

// Where the kernel answers mount by mount, it answers as the mount table
// does, for roots with mounts below them and without.
TEST(HostLookup, MountCallsAnswerAsTheMountTable)
{
    std::ifstream file("/proc/self/mountinfo");
    const std::string table((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    ASSERT_FALSE(table.empty());
    TempDirectory dir;
    dir.AddDirectory("sub");
    size_t answered = 0;
    size_t withMountsBelow = 0;
    for (const std::string& root :
         {std::string("/"), std::string("/proc"), std::string("/sys"), std::string("/sys/fs"), std::string("/dev"),
          std::string("/tmp"), fs::canonical(dir.path).string(), fs::canonical(dir / "sub").string()}) {
        SCOPED_TRACE(root);
        const std::optional<bool> asked = MountsBelowByMountCalls(root);
        if (!asked.has_value())
            continue;
        ++answered;
        const bool below = MountPointBelow(table, root);
        withMountsBelow += below ? 1 : 0;
        EXPECT_EQ(*asked, below);
    }
    if (answered == 0)
        GTEST_SKIP() << "the kernel has no listmount and statmount (Linux 6.8)";
    EXPECT_GT(withMountsBelow, 0u);   // "/" has /proc below it
}
