// The host backend's files on a real temporary directory: DOS names over
// host names, attributes, the write rules DOS keeps, the hazards of a host
// tree (links out of the drive, pipes, loops), truename and IOCTL.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <grp.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/host/host_backend.h"
#include "tests/support/builders.h"
#include "tests/support/e2e_runner.h"

namespace {

namespace fs = std::filesystem;

using TempDir = TempDirectory;

// Goes through the host's file system, not the DOS calls, so a test can prepare files, or change
// them later, without the backend being told. An existing file is cut to nothing first.
void WriteHostFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// Reads the raw host bytes, which shows what a DOS call really left on disk. A file that cannot be
// opened gives an empty vector too, so an empty result alone does not prove that the file exists.
std::vector<uint8_t> ReadHostFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Installs a host backend over the given drives for the test's lifetime.
struct HostMachine {
    // Owns the backend, while InstallBackend is handed only the raw pointer. The object must
    // therefore live as long as the DOS calls of the test are made.
    std::unique_ptr<PlatformBackend> backend;
    // Uses EXPECT because the fatal ASSERT macros cannot be used in a constructor. The reason from
    // MakeHostBackend is printed with the failure.
    explicit HostMachine(const HostMachineOptions& options)
    {
        std::string error;
        backend = MakeHostBackend(options, error);
        EXPECT_NE(backend, nullptr) << error;
        InstallBackend(backend.get());
    }
    // The body of a destructor runs before the members are destroyed, so the backend is
    // uninstalled while it still exists. No installed pointer is left dangling for the next test.
    ~HostMachine() { InstallBackend(nullptr); }
};

// Options with a single drive, C:, on the given directory. Tests that need a second drive or a
// printer take this result and add to it before they build the machine.
HostMachineOptions DriveC(const std::string& directory, bool readOnly = false)
{
    HostMachineOptions options;
    options.drives.push_back({'C', directory, "", readOnly});
    return options;
}

// Every name a listing gives, in listing order.
std::vector<std::string> List(const char* pattern, uint8_t mask)
{
    std::vector<std::string> names;
    FindState state;
    // The same state carries the listing from the first call to the next ones. The loop stops at
    // whatever error comes, so a missing directory and a pattern without matches both give an
    // empty list; a test that must tell them apart calls DosFindFirst itself.
    for (DosError e = DosFindFirst(pattern, mask, state); e == DosError::None; e = DosFindNext(state))
        names.emplace_back(state.name);
    // Reached also when the first call found nothing, so the state is closed on both ways out of
    // the loop.
    DosFindClose(state);
    return names;
}

using Names = std::vector<std::string>;

// The first bytes of a DOS file, or the open's error as a text.
std::string Contents(const char* path)
{
    // The error becomes text so that one table of expected strings can hold both contents and
    // failures: FileNotFound reads "error 2" and PathNotFound "error 3".
    const HandleResult opened = DosOpen(path, OpenMode::Read);
    if (opened.error != DosError::None)
        return "error " + std::to_string(int(opened.error));
    // One read of at most 64 bytes, enough for the short texts these tests write. A longer file
    // would be compared by its beginning only.
    uint8_t buffer[64] = {};
    const CountResult got = DosRead(opened.handle, buffer);
    (void)DosClose(opened.handle);
    // The length comes from the count and not from a terminating zero, so bytes of any value
    // survive: a file holding the single byte 2 gives a string of length one.
    return std::string(reinterpret_cast<const char*>(buffer), got.count);
}

}   // namespace

TEST(HostListing, AppliesDosWildcardsToUpperCasedHostNames)
{
    // The host names are all lower case, so every upper-case name expected below comes from the
    // backend. One name is longer than the 8.3 form on purpose.
    TempDir dir;
    for (const char* name : {"readme", "x.ov", "play.com", "longname.com", "ab.exe", "verylongname.program"})
        WriteHostFile(dir / name, Bytes(0xC3));
    HostMachine machine(DriveC(dir.path));
    struct Case {
        const char* pattern;
        Names expected;
    };
    const Case cases[] = {
        {"C:\\*.*", {"AB.EXE", "LONGNAME.COM", "PLAY.COM", "README", "VERYLONGNAME.PROGRAM", "X.OV"}},
        {"C:\\*.", {"README"}},
        {"C:\\*.OV?", {"X.OV"}},
        {"C:\\*.COM", {"LONGNAME.COM", "PLAY.COM"}},
        {"C:\\????.COM", {"PLAY.COM"}},
        {"C:\\???.EXE", {"AB.EXE"}},
        {"C:\\*.PROGRAM", {"VERYLONGNAME.PROGRAM"}},
        {"c:/play.com", {"PLAY.COM"}},
        {"C:\\NOTHERE.*", {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pattern);
        EXPECT_EQ(List(c.pattern, 0), c.expected);
    }
    FindState state;
    // A listing that cannot begin says why: the directory is missing on a drive that exists, or
    // the drive itself is missing. Neither is reported as a listing without entries.
    EXPECT_EQ(DosFindFirst("C:\\NODIR\\*.*", 0, state), DosError::PathNotFound);
    EXPECT_EQ(DosFindFirst("E:\\*.*", 0, state), DosError::InvalidDrive);
}

TEST(HostListing, AttributeMaskDecidesWhichEntriesShow)
{
    TempDir dir;
    fs::create_directory(dir / "sub");
    WriteHostFile(dir / "plain.com", Bytes(1));
    WriteHostFile(dir / "hidden.com", Bytes(2));
    WriteHostFile(dir / "system.com", Bytes(3));
    WriteHostFile(dir / "sub/inner.com", Bytes(4));
    HostMachine machine(DriveC(dir.path));
    // Hidden and System have no counterpart in host permission bits, so they are set by DOS calls
    // once the machine runs. These must succeed, or the table below would test plain files.
    ASSERT_EQ(DosSetAttributes("C:\\HIDDEN.COM", Attr::Hidden), DosError::None);
    ASSERT_EQ(DosSetAttributes("C:\\SYSTEM.COM", Attr::System), DosError::None);
    struct Case {
        const char* pattern;
        uint8_t mask;
        Names expected;
    };
    // The mask adds entries to the plain files and does not filter them away: Hidden gives
    // HIDDEN.COM and still PLAIN.COM. SYSTEM.COM needs the System bit as well, as the third case
    // shows. ReadOnly and Archive change nothing, so the last case lists the same as mask 0.
    const Case cases[] = {
        {"C:\\*.*", 0, {"PLAIN.COM"}},
        {"C:\\*.*", Attr::Hidden, {"HIDDEN.COM", "PLAIN.COM"}},
        {"C:\\*.*", Attr::Hidden | Attr::System, {"HIDDEN.COM", "PLAIN.COM", "SYSTEM.COM"}},
        {"C:\\*.*", Attr::Directory, {"PLAIN.COM", "SUB"}},   // no "." and ".." in the root
        {"C:\\SUB\\*.*", Attr::Directory, {".", "..", "INNER.COM"}},
        {"C:\\SUB\\*.*", 0, {"INNER.COM"}},
        {"C:\\*.*", Attr::Volume, {}},   // the label only; host drives have none
        {"C:\\*.*", Attr::ReadOnly | Attr::Archive, {"PLAIN.COM"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " mask " + std::to_string(c.mask));
        EXPECT_EQ(List(c.pattern, c.mask), c.expected);
    }
}

TEST(HostListing, EachFindStateIsItsOwnListing)
{
    TempDir dir;
    fs::create_directory(dir / "sub");
    WriteHostFile(dir / "a.com", Bytes(1));
    WriteHostFile(dir / "b.com", Bytes(1));
    WriteHostFile(dir / "sub/c.com", Bytes(1));
    HostMachine machine(DriveC(dir.path));
    FindState outer;
    FindState inner;
    // The outer listing stays open at its first entry while a second one runs from start to end,
    // as in a walk that enters a subdirectory halfway through its parent.
    ASSERT_EQ(DosFindFirst("C:\\*.*", Attr::Directory, outer), DosError::None);
    EXPECT_STREQ(outer.name, "A.COM");
    ASSERT_EQ(DosFindFirst("C:\\SUB\\*.COM", 0, inner), DosError::None);
    EXPECT_STREQ(inner.name, "C.COM");
    EXPECT_EQ(DosFindNext(inner), DosError::NoMoreFiles);
    DosFindClose(inner);
    // Goes on with B.COM right after A.COM. If the position were kept in the backend instead of in
    // the FindState, the inner listing would have moved or ended this one.
    ASSERT_EQ(DosFindNext(outer), DosError::None);
    EXPECT_STREQ(outer.name, "B.COM");
    ASSERT_EQ(DosFindNext(outer), DosError::None);
    EXPECT_STREQ(outer.name, "SUB");
    // Compares the one bit, so other attributes on the entry would not matter.
    EXPECT_EQ(outer.attributes & Attr::Directory, Attr::Directory);
    EXPECT_EQ(DosFindNext(outer), DosError::NoMoreFiles);
    DosFindClose(outer);
    // Closing a second time must do no harm, and a closed state answers like a finished listing.
    DosFindClose(outer);
    EXPECT_EQ(DosFindNext(outer), DosError::NoMoreFiles);
}

TEST(HostNames, FoundInAnyCaseAndCaseTwinsBothReachable)
{
    // Needs a host file system that tells case apart, since otherwise a.com and A.COM would be one
    // file. The listing follows the byte order of the host names, which puts upper case before
    // lower: PLAY.COM comes last because on the host it is play.com.
    TempDir dir;
    WriteHostFile(dir / "play.com", TextBytes("play"));
    WriteHostFile(dir / "a.com", TextBytes("lower"));
    WriteHostFile(dir / "A.COM", TextBytes("upper"));
    WriteHostFile(dir / "b.com", TextBytes("b lower"));
    WriteHostFile(dir / "B.com", TextBytes("b mixed"));
    HostMachine machine(DriveC(dir.path));
    // Twins are listed in their own spelling so that each can be opened.
    EXPECT_EQ(List("C:\\*.*", 0), (Names{"A.COM", "B.com", "a.com", "b.com", "PLAY.COM"}));
    struct Case {
        const char* path;
        const char* contents;
    };
    // An exact spelling wins over the others. Without one, the twin whose host name sorts first is
    // taken: "a.Com" could be A.COM or a.com, and "A" (0x41) sorts before "a" (0x61), so the
    // contents are "upper". In the same way B.COM, which no file is called exactly, leads to
    // B.com.
    const Case cases[] = {
        {"C:\\PLAY.COM", "play"}, {"C:\\Play.Com", "play"}, {"C:\\A.COM", "upper"},
        {"C:\\a.com", "lower"},   {"C:\\a.Com", "upper"},   // no exact match: the first in byte order
        {"C:\\b.com", "b lower"}, {"C:\\B.COM", "b mixed"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Contents(c.path), c.contents);
    }
}

TEST(HostNames, OnlyNamesThatCannotForgeOutputAreListed)
{
    TempDir dir;
    // Spaces, plus signs, semicolons and bytes above 0x7F are ordinary parts of a name.
    // Upper-casing touches the ASCII letters only: the two UTF-8 bytes of the umlaut come back
    // unchanged.
    const char* shown[] = {"with space.com", "\xC3\xBCmlaut.com", "plus+semi;.com"};
    // Control characters, DEL, the double quote and the star keep a name out of the listing.
    // Printed as it is, the first of these names would start a new line and pass for a line of the
    // program's own output.
    const char* hidden[] = {
        "line\r\n   Appears clean.com", "esc\x1b[2J.com", "tab\t.com", "q\"uote.com", "star*.com", "del\x7f.com"};
    for (const char* name : shown)
        WriteHostFile(dir / name, Bytes(1));
    for (const char* name : hidden)
        WriteHostFile(dir / name, Bytes(1));
    HostMachine machine(DriveC(dir.path));
    // The mask asks for hidden and system entries too, which shows that the other names are left
    // out altogether and not just marked Hidden.
    EXPECT_EQ(List("C:\\*.*", Attr::Hidden | Attr::System),
              (Names{"PLUS+SEMI;.COM", "WITH SPACE.COM", "\xC3\xBCMLAUT.COM"}));
    // A name that is not listed cannot be reached by typing it either. Which error comes back is
    // left open.
    EXPECT_NE(DosOpen("C:\\TAB\t.COM", OpenMode::Read).error, DosError::None);
}

TEST(HostAttributes, ReadOnlyComesFromHostPermissions)
{
    TempDir dir;
    WriteHostFile(dir / "locked.com", Bytes(1, 2, 3));
    // Mode 0444 has no write bit for anybody, which is what the backend reports as ReadOnly.
    chmod((dir / "locked.com").c_str(), 0444);
    HostMachine machine(DriveC(dir.path));
    const AttributeResult got = DosGetAttributes("C:\\LOCKED.COM");
    ASSERT_EQ(got.error, DosError::None);
    EXPECT_EQ(got.attributes, Attr::ReadOnly | Attr::Archive);
    // DOS refuses to write or delete a read-only file, even for root here.
    EXPECT_EQ(DosOpen("C:\\LOCKED.COM", OpenMode::ReadWrite).error, DosError::AccessDenied);
    // On the host, deleting a file depends on the directory's permissions and not on the file's,
    // so this refusal has to come from the DOS rule. Creating over the file would empty it and is
    // refused for the same reason.
    EXPECT_EQ(DosDelete("C:\\LOCKED.COM"), DosError::AccessDenied);
    EXPECT_EQ(DosCreate("C:\\LOCKED.COM").error, DosError::AccessDenied);
    // Clearing the attribute lets the run write the file, while the host
    // permissions never change (a killed run leaves them as they were).
    ASSERT_EQ(DosSetAttributes("C:\\LOCKED.COM", Attr::Archive), DosError::None);
    EXPECT_EQ(DosGetAttributes("C:\\LOCKED.COM").attributes, Attr::Archive);
    struct stat st = {};
    ASSERT_EQ(stat((dir / "locked.com").c_str(), &st), 0);
    // The mask keeps the permission bits and drops the file type, which st_mode holds as well.
    EXPECT_EQ(st.st_mode & 07777, 0444u);
    const HandleResult opened = DosOpen("C:\\LOCKED.COM", OpenMode::ReadWrite);
    ASSERT_EQ(opened.error, DosError::None);
    // Opening for writing does not empty the file and starts at position 0, so one byte turns 1,
    // 2, 3 into 9, 2, 3, as checked below.
    EXPECT_EQ(DosWrite(opened.handle, Bytes(9)).count, 1u);
    (void)DosClose(opened.handle);
    ASSERT_EQ(stat((dir / "locked.com").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0444u);
    EXPECT_EQ(ReadHostFile(dir / "locked.com"), Bytes(9, 2, 3));
    // The attribute works in both directions within one run: set again, it closes the file to
    // writers although it was written a moment ago.
    ASSERT_EQ(DosSetAttributes("C:\\LOCKED.COM", Attr::ReadOnly), DosError::None);
    EXPECT_EQ(DosOpen("C:\\LOCKED.COM", OpenMode::ReadWrite).error, DosError::AccessDenied);
    // A writable file made read-only for the run keeps its write bits too.
    WriteHostFile(dir / "open.com", Bytes(1));
    chmod((dir / "open.com").c_str(), 0644);
    ASSERT_EQ(DosSetAttributes("C:\\OPEN.COM", Attr::ReadOnly), DosError::None);
    // Setting attributes replaces the whole set. Only ReadOnly was given, so the Archive bit a
    // fresh file has is gone.
    EXPECT_EQ(DosGetAttributes("C:\\OPEN.COM").attributes, Attr::ReadOnly);
    EXPECT_EQ(DosDelete("C:\\OPEN.COM"), DosError::AccessDenied);
    ASSERT_EQ(stat((dir / "open.com").c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0644u);
}

// As an ordinary user, whose host permissions do refuse writing a read-only
// file: with its attribute cleared for the run the file opens for writing,
// and its permission bits are the same before and after.
TEST(HostAttributes, ClearedReadOnlyOpensForWritingAsAnOrdinaryUser)
{
    TempDir dir;
    // The child must still be able to enter the directory after it has become another user,
    // whatever mode the directory was created with.
    ASSERT_EQ(chmod(dir.path.c_str(), 0777), 0);
    const std::string file = dir / "locked.com";
    WriteHostFile(file, Bytes(1, 2, 3));
    // Only root can give a file away. When the test already runs as an ordinary user, the file
    // belongs to that user from the start.
    if (geteuid() == 0) {
        ASSERT_EQ(chown(file.c_str(), OrdinaryUserId(), OrdinaryUserId()), 0);
    }
    ASSERT_EQ(chmod(file.c_str(), 0444), 0);
    // In a child, which can give up root for good.
    const pid_t child = fork();
    if (child == 0) {
        // The order matters: groups first, then the group id, the user id last, because without
        // root's user id the other two could no longer be changed. Setting the real, effective and
        // saved ids together leaves no way back to root.
        if (geteuid() == 0 &&
            (setgroups(0, nullptr) != 0 || setresgid(OrdinaryUserId(), OrdinaryUserId(), OrdinaryUserId()) != 0 ||
             setresuid(OrdinaryUserId(), OrdinaryUserId(), OrdinaryUserId()) != 0))
            _exit(126);
        // Built only after the change of user, so that whatever the backend opens is opened with
        // that user's rights.
        HostMachine machine(DriveC(dir.path));
        // First proves that the file does start out read-only in the child; otherwise the
        // successful open further down would say nothing.
        if (DosOpen("C:\\LOCKED.COM", OpenMode::ReadWrite).error != DosError::AccessDenied)
            _exit(1);
        if (DosSetAttributes("C:\\LOCKED.COM", Attr::Archive) != DosError::None)
            _exit(2);
        const HandleResult opened = DosOpen("C:\\LOCKED.COM", OpenMode::ReadWrite);
        if (opened.error != DosError::None)
            _exit(3);
        // The close is checked too, so an error that shows only when the file is closed does not
        // go unnoticed.
        if (DosWrite(opened.handle, Bytes(9)).count != 1 || DosClose(opened.handle) != DosError::None)
            _exit(4);
        // The child reports by exit code, since a failed expectation in it would not reach the
        // parent's results. _exit also skips the parent's exit handlers and the buffered output
        // that fork copied.
        _exit(0);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    // False when a signal ended the child, so a crash fails the test here before the exit code is
    // read.
    ASSERT_TRUE(WIFEXITED(status));
    // The child could not become an ordinary user. That says nothing about the backend, so the
    // test is skipped and not failed.
    if (WEXITSTATUS(status) == 126)
        GTEST_SKIP() << "cannot run as an ordinary user";
    EXPECT_EQ(WEXITSTATUS(status), 0);
    struct stat st = {};
    ASSERT_EQ(stat(file.c_str(), &st), 0);
    EXPECT_EQ(st.st_mode & 07777, 0444u);
    EXPECT_EQ(ReadHostFile(file), Bytes(9, 2, 3));
}

TEST(HostAttributes, HiddenSystemAndArchiveRoundTripWithinTheRun)
{
    TempDir dir;
    WriteHostFile(dir / "file.com", Bytes(1));
    fs::create_directory(dir / "sub");
    HostMachine machine(DriveC(dir.path));
    // A fresh file carries Archive alone, a directory Directory alone, and the root answers like
    // any other directory although it has no name.
    EXPECT_EQ(DosGetAttributes("C:\\FILE.COM").attributes, Attr::Archive);
    EXPECT_EQ(DosGetAttributes("C:\\SUB").attributes, Attr::Directory);
    EXPECT_EQ(DosGetAttributes("C:\\").attributes, Attr::Directory);
    // Set through a lower-case path and read back through an upper-case one: the attributes belong
    // to the file and not to the spelling used.
    ASSERT_EQ(DosSetAttributes("C:\\file.com", Attr::Hidden | Attr::System), DosError::None);
    EXPECT_EQ(DosGetAttributes("C:\\FILE.COM").attributes, Attr::Hidden | Attr::System);
    ASSERT_EQ(DosSetAttributes("C:\\FILE.COM", Attr::Archive), DosError::None);
    EXPECT_EQ(DosGetAttributes("C:\\FILE.COM").attributes, Attr::Archive);
    // Directory and Volume describe what an entry is, so they cannot be given to a file.
    EXPECT_EQ(DosSetAttributes("C:\\FILE.COM", Attr::Directory), DosError::AccessDenied);
    EXPECT_EQ(DosSetAttributes("C:\\FILE.COM", Attr::Volume), DosError::AccessDenied);
    // A missing last name gives FileNotFound, a missing directory before it PathNotFound. Callers
    // can tell from this how far the path was good.
    EXPECT_EQ(DosGetAttributes("C:\\MISSING.COM").error, DosError::FileNotFound);
    EXPECT_EQ(DosGetAttributes("C:\\NODIR\\X.COM").error, DosError::PathNotFound);
}

TEST(HostFiles, ZeroByteWriteCutsAtTheCurrentPosition)
{
    TempDir dir;
    WriteHostFile(dir / "cut.com", Bytes(0, 1, 2, 3, 4, 5, 6, 7, 8, 9));
    HostMachine machine(DriveC(dir.path));
    const HandleResult file = DosOpen("C:\\CUT.COM", OpenMode::ReadWrite);
    ASSERT_EQ(file.error, DosError::None);
    // Position 4 lies behind the bytes 0, 1, 2 and 3, which are exactly those that must remain.
    EXPECT_EQ(DosSeek(file.handle, 4, SeekOrigin::Start).position, 4u);
    // A write without bytes makes the current position the end of the file. It succeeds with a
    // count of 0, so a caller cannot take that count for a full disk here.
    const CountResult cut = DosWrite(file.handle, {});
    EXPECT_EQ(cut.error, DosError::None);
    EXPECT_EQ(cut.count, 0u);
    EXPECT_EQ(DosSeek(file.handle, 0, SeekOrigin::End).position, 4u);
    // From position 4, five back would be -1. A target before the start is refused and not moved
    // to 0.
    EXPECT_EQ(DosSeek(file.handle, -5, SeekOrigin::Current).error, DosError::InvalidFunction);
    EXPECT_EQ(DosClose(file.handle), DosError::None);
    EXPECT_EQ(ReadHostFile(dir / "cut.com"), Bytes(0, 1, 2, 3));
}

// A file past 4 GB (sparse): DosSeek keeps DOS's 32-bit positions and
// refuses one past them without moving; DosSeek64 reaches every byte, for
// reading and for writing handles alike.
TEST(HostFiles, SixtyFourBitSeeksReachPastFourGigabytes)
{
    // 5 GB is 5,368,709,120 bytes, above the 4,294,967,296 that 32 bits can count. The shift is
    // done on a 64-bit value because it would overflow a 32-bit int.
    constexpr int64_t Size = int64_t(5) << 30;
    TempDir dir;
    {
        const int fd = open((dir / "big.com").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        ASSERT_GE(fd, 0);
        // ftruncate sets the length without storing data, and pwrite then puts four real bytes at
        // the very end. The result is kept in a variable so that the descriptor is closed before
        // the test may be skipped.
        const bool made = ftruncate(fd, off_t(Size)) == 0 && pwrite(fd, "TAIL", 4, off_t(Size - 4)) == 4;
        close(fd);
        if (!made)
            GTEST_SKIP() << "this file system makes no sparse file of 5 GB";
    }
    HostMachine machine(DriveC(dir.path));
    for (const OpenMode mode : {OpenMode::Read, OpenMode::ReadWrite}) {
        SCOPED_TRACE(int(mode));
        const HandleResult file = DosOpen("C:\\BIG.COM", mode);
        ASSERT_EQ(file.error, DosError::None);
        EXPECT_EQ(DosSeek(file.handle, 100, SeekOrigin::Start).position, 100u);
        // The end is a valid place in the file, but its position does not fit the 32-bit result,
        // so the seek fails as a whole and does not return a cut-off number.
        const PositionResult dosEnd = DosSeek(file.handle, 0, SeekOrigin::End);
        EXPECT_EQ(dosEnd.error, DosError::InvalidFunction);
        // A move by 0 from the current position only asks where the handle is. It must still be at
        // 100, where the last successful seek put it.
        EXPECT_EQ(DosSeek64(file.handle, 0, SeekOrigin::Current).position, 100u) << "a refused seek moved";
        const LargePositionResult end = DosSeek64(file.handle, 0, SeekOrigin::End);
        EXPECT_EQ(end.error, DosError::None);
        EXPECT_EQ(end.position, uint64_t(Size));
        EXPECT_EQ(DosSeek64(file.handle, -4, SeekOrigin::End).position, uint64_t(Size - 4));
        // The buffer is larger than what is left, so a count of 4 shows that the read stopped at
        // the end of the file. The handle then stands at the full 5 GB, where the relative seeks
        // below begin.
        uint8_t tail[8] = {};
        EXPECT_EQ(DosRead(file.handle, tail).count, 4u);
        EXPECT_EQ(std::string(reinterpret_cast<char*>(tail), 4), "TAIL");
        // From past 4 GB a 32-bit seek relative to there is refused too.
        EXPECT_EQ(DosSeek(file.handle, -8, SeekOrigin::Current).error, DosError::InvalidFunction);
        EXPECT_EQ(DosSeek64(file.handle, -8, SeekOrigin::Current).position, uint64_t(Size - 8));
        // The target decides and not the starting point: position 0 fits in 32 bits, so a DOS seek
        // can bring the handle back from beyond 4 GB.
        EXPECT_EQ(DosSeek(file.handle, 0, SeekOrigin::Start).position, 0u);
        EXPECT_EQ(DosClose(file.handle), DosError::None);
    }
}

// Fills every free descriptor below the process's limit: the next open
// fails with EMFILE unless something gives one back.
void UseEveryDescriptor()
{
    // The copies are never closed, so this belongs in a child process that is about to end, and
    // after the limit was lowered, which keeps the loop short.
    while (dup(STDERR_FILENO) >= 0) {
    }
}

// The drive keeps directory handles (descriptors) of the directories it
// entered last. When the process has no descriptor left, those nothing
// uses are given back and the open is made again; only when none is left
// to give back does an open fail, with TooManyOpenFiles.
TEST(HostFiles, HeldDirectoryHandlesAreGivenBackWhenDescriptorsRunOut)
{
    constexpr int Directories = 40;   // more than the drive holds handles of
    TempDir dir;
    const auto name = [](int d) { return "D" + std::to_string(d); };
    // One file per directory, each holding the byte X, so that an open in a new directory makes
    // the drive enter it.
    for (int d = 0; d < Directories; ++d) {
        fs::create_directory(dir / name(d));
        WriteHostFile(dir / (name(d) + "/f.com"), Bytes('X'));
    }
    // Lowering the limit and using up the descriptors would spoil the test process for the tests
    // after this one. In a child both end with it.
    const pid_t child = fork();
    if (child == 0) {
        HostMachine machine(DriveC(dir.path));
        // Opens, reads and closes again, so a successful call keeps no file open. It checks the
        // byte as well, because an open that led to something else would not do.
        const auto readsX = [&](int d) {
            const HandleResult opened = DosOpen(("C:\\" + name(d) + "\\F.COM").c_str(), OpenMode::Read);
            uint8_t byte[1] = {};
            const bool read =
                opened.error == DosError::None && DosRead(opened.handle, byte).count == 1 && byte[0] == 'X';
            (void)DosClose(opened.handle);
            return read;
        };
        // Entering all directories fills the drive's set of held handles and pushes out the
        // earliest ones. It also shows that everything works before descriptors become scarce.
        for (int d = 0; d < Directories; ++d)
            if (!readsX(d))
                _exit(1);
        // No descriptor free below a limit just above those in use.
        int highest = 0;
        // Linux lists the open descriptors of a process by number in this directory. The highest
        // one is needed, not how many there are, because the limit applies to the number.
        for (const auto& entry : fs::directory_iterator("/proc/self/fd"))
            highest = std::max(highest, std::stoi(entry.path().filename().string()));
        // The limit is one above the highest number allowed: with 30 as the highest in use it
        // becomes 31, and 0 to 30 stay valid. Gaps below it are then filled by the duplicates.
        const struct rlimit limit = {rlim_t(highest + 1), rlim_t(highest + 1)};
        if (setrlimit(RLIMIT_NOFILE, &limit) != 0)
            _exit(125);
        UseEveryDescriptor();
        // The first directories' handles went out of the drive's cache: an
        // open there needs two descriptors, a listing too.
        if (!readsX(0))
            _exit(2);
        FindState state;
        // A listing needs descriptors as an open does, so it too must make the drive give back
        // handles. The name is compared to make sure that the directory was really read.
        if (DosFindFirst(("C:\\" + name(1) + "\\*.*").c_str(), 0, state) != DosError::None ||
            std::string(state.name) != "F.COM")
            _exit(3);
        DosFindClose(state);
        // Files kept open take the descriptors back one by one: the opens
        // then fail as DOS says, never otherwise.
        UseEveryDescriptor();
        // These handles are left open on purpose, so each one keeps what it took. Sooner or later
        // the drive has nothing more to give back, and TooManyOpenFiles is then the expected end,
        // reported as exit code 0.
        for (int d = 2; d < Directories; ++d) {
            const HandleResult opened = DosOpen(("C:\\" + name(d) + "\\F.COM").c_str(), OpenMode::Read);
            if (opened.error == DosError::TooManyOpenFiles)
                _exit(0);
            if (opened.error != DosError::None)
                _exit(4);
        }
        // Reached when all 38 opens, from directory 2 to 39, succeeded. The limit then was not in
        // force and the test has proved nothing.
        _exit(5);
    }
    int status = 0;
    ASSERT_EQ(waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFEXITED(status));
    if (WEXITSTATUS(status) == 125)
        GTEST_SKIP() << "the descriptor limit cannot be set here";
    // Indexed by the child's exit code, so the order must follow the numbers given to _exit above.
    // Entry 0 stands for success and is there only to keep the others in place.
    const char* const failures[] = {
        "",
        "a file could not be read with descriptors to spare",
        "an open failed while idle directory handles could have been given back",
        "a listing failed while idle directory handles could have been given back",
        "an open failed with another error than TooManyOpenFiles",
        "opens never ran out of descriptors",
    };
    const int code = WEXITSTATUS(status);
    // A code outside 1 to 5 has no text of its own; the check keeps it from reading past the
    // array.
    EXPECT_EQ(code, 0) << (code > 0 && code < 6 ? failures[code] : "the child failed");
}

TEST(HostFiles, HandlesAreNeverReusedAndDuplicatesSharePosition)
{
    TempDir dir;
    WriteHostFile(dir / "data.bin", Bytes(10, 11, 12, 13));
    HostMachine machine(DriveC(dir.path));
    const HandleResult first = DosOpen("C:\\DATA.BIN", OpenMode::Read);
    ASSERT_EQ(first.error, DosError::None);
    // The copy is a handle of its own with a value of its own, but the position in the file is
    // shared by both.
    const HandleResult copy = DosDuplicateHandle(first.handle);
    ASSERT_EQ(copy.error, DosError::None);
    uint8_t byte[1] = {};
    EXPECT_EQ(DosRead(first.handle, byte).count, 1u);
    // The first handle took the 10, so the copy goes on with the 11. With a position of its own it
    // would have read 10 again.
    EXPECT_EQ(DosRead(copy.handle, byte).count, 1u);
    EXPECT_EQ(byte[0], 11);
    EXPECT_EQ(DosClose(first.handle), DosError::None);
    // A closed handle stays invalid for closing and for reading, although its copy is still open.
    EXPECT_EQ(DosClose(first.handle), DosError::InvalidHandle);
    EXPECT_EQ(DosRead(first.handle, byte).error, DosError::InvalidHandle);
    const HandleResult again = DosOpen("C:\\DATA.BIN", OpenMode::Read);
    // The new handle must not get the number just given up, or code still holding the old value
    // would reach a file it never opened.
    EXPECT_NE(again.handle.value, first.handle.value);
    EXPECT_NE(again.handle.value, copy.handle.value);
    (void)DosClose(again.handle);
    (void)DosClose(copy.handle);
    // A handle opened for reading does not write.
    const HandleResult reader = DosOpen("C:\\DATA.BIN", OpenMode::Read);
    EXPECT_EQ(DosWrite(reader.handle, Bytes(1)).error, DosError::AccessDenied);
    (void)DosClose(reader.handle);
}

TEST(HostFiles, FileTimeIsTheHostTimeInTwoSecondSteps)
{
    TempDir dir;
    WriteHostFile(dir / "dated.com", Bytes(1));
    HostMachine machine(DriveC(dir.path));
    const HandleResult file = DosOpen("C:\\DATED.COM", OpenMode::ReadWrite);
    ASSERT_EQ(file.error, DosError::None);
    // Hours start at bit 11, minutes at bit 5, and the seconds are stored halved: 26624 + 1440 +
    // 15 = 28079. Reading 15 back gives 30 seconds, so an odd second cannot be kept.
    const uint16_t time = 13 << 11 | 45 << 5 | 31 / 2;       // 13:45:30
    // Years count from 1980 and start at bit 9, months at bit 5: 7168 + 96 + 7 = 7271.
    const uint16_t date = (1994 - 1980) << 9 | 3 << 5 | 7;   // 1994-03-07
    ASSERT_EQ(DosSetFileTime(file.handle, time, date), DosError::None);
    // Written after the time was set, the file keeps that time, as on DOS.
    EXPECT_EQ(DosWrite(file.handle, Bytes(1, 2)).count, 2u);
    EXPECT_EQ(DosClose(file.handle), DosError::None);
    // Opened anew, so the time has to come from the file and not from something remembered with
    // the first handle.
    const HandleResult again = DosOpen("C:\\DATED.COM", OpenMode::Read);
    const FileTimeResult got = DosGetFileTime(again.handle);
    EXPECT_EQ(got.time, time);
    EXPECT_EQ(got.date, date);
    (void)DosClose(again.handle);
    FindState state;
    ASSERT_EQ(DosFindFirst("C:\\DATED.COM", 0, state), DosError::None);
    EXPECT_EQ(state.date, date);
    // Size 2 proves that the write after setting the time did reach the file, while the date
    // stayed.
    EXPECT_EQ(state.size, 2u);
    DosFindClose(state);
}

TEST(HostFiles, CreatedNamesAreUpperCaseAndCreateReusesAnExistingName)
{
    TempDir dir;
    WriteHostFile(dir / "old.dat", Bytes(1, 2, 3));
    HostMachine machine(DriveC(dir.path));
    const HandleResult created = DosCreate("C:\\new.tmp");
    ASSERT_EQ(created.error, DosError::None);
    (void)DosClose(created.handle);
    // The name was given in lower case. Both spellings are looked up on the host itself, since a
    // DOS call would find the file under either.
    EXPECT_TRUE(fs::exists(dir / "NEW.TMP"));
    EXPECT_FALSE(fs::exists(dir / "new.tmp"));
    const HandleResult truncated = DosCreate("C:\\OLD.DAT");
    ASSERT_EQ(truncated.error, DosError::None);
    (void)DosClose(truncated.handle);
    // The existing old.dat was emptied under its own spelling. A second file named OLD.DAT beside
    // it would have made the two case twins.
    EXPECT_TRUE(ReadHostFile(dir / "old.dat").empty());
    EXPECT_FALSE(fs::exists(dir / "OLD.DAT"));
    EXPECT_EQ(DosCreate("C:\\NODIR\\X.TMP").error, DosError::PathNotFound);
    // A wildcard is no valid character in a name to be created, and nothing is created for it.
    EXPECT_EQ(DosCreate("C:\\BAD*.TMP").error, DosError::FileNotFound);
}

TEST(HostFiles, NamesMadeJustNowAreFoundAtOnce)
{
    TempDir dir;
    WriteHostFile(dir / "old.com", Bytes(1));
    HostMachine machine(DriveC(dir.path));
    // Host directory times are coarse: every change here leaves the time
    // of the directory as it was.
    const struct timespec pinned[2] = {{946684800, 0}, {946684800, 0}};
    // Sets the directory's times back to one fixed value after each change, so a backend that only
    // compared the modification time would believe its list of names was still good.
    auto pin = [&] { ASSERT_EQ(utimensat(AT_FDCWD, dir.path.c_str(), pinned, 0), 0); };
    pin();
    EXPECT_EQ(List("C:\\*.*", 0), (Names{"OLD.COM"}));
    const HandleResult made = DosCreate("C:\\MADE.TMP");
    ASSERT_EQ(made.error, DosError::None);
    (void)DosClose(made.handle);
    pin();
    // Asked for in another case than the one on disk, so the name has to be found through the
    // directory's names.
    EXPECT_EQ(DosGetAttributes("C:\\made.tmp").error, DosError::None);
    // Made directly on the host, so the backend gets no notice of it from any DOS call.
    WriteHostFile(dir / "late.com", Bytes(2));
    pin();
    EXPECT_EQ(Contents("C:\\late.com"), "\x02");
    ASSERT_EQ(DosRename("C:\\MADE.TMP", "C:\\GONE.TMP"), DosError::None);
    pin();
    // The other direction: a name that was renamed away must not be answered from names read
    // earlier.
    EXPECT_EQ(DosGetAttributes("C:\\made.tmp").error, DosError::FileNotFound);
    EXPECT_EQ(DosGetAttributes("C:\\Gone.Tmp").error, DosError::None);
    EXPECT_EQ(DosDelete("C:\\gone.tmp"), DosError::None);
    EXPECT_EQ(List("C:\\*.*", 0), (Names{"LATE.COM", "OLD.COM"}));
}

TEST(HostFiles, ExclusiveCreateNeverTakesAnExistingNameOrLink)
{
    TempDir dir;
    WriteHostFile(dir / "taken.tmp", Bytes(7));
    // A link to a target that does not exist. Following it while creating would make a file under
    // the target's name.
    ASSERT_EQ(symlink((dir / "target-of-link").c_str(), (dir / "PROBE.TMP").c_str()), 0);
    HostMachine machine(DriveC(dir.path));
    // The host file is called taken.tmp, so a name counts as taken in whatever case it is written.
    // The bytes are checked next because a refused create must not empty the file first.
    EXPECT_EQ(DosCreateNew("C:\\TAKEN.TMP").error, DosError::FileExists);
    EXPECT_EQ(ReadHostFile(dir / "taken.tmp"), Bytes(7));
    // The link itself takes the name, even though nothing is behind it.
    EXPECT_EQ(DosCreateNew("C:\\PROBE.TMP").error, DosError::FileExists);
    EXPECT_NE(DosCreate("C:\\PROBE.TMP").error, DosError::None);   // a dangling link is not written through
    EXPECT_FALSE(fs::exists(dir / "target-of-link"));
    const HandleResult fresh = DosCreateNew("C:\\FRESH.TMP");
    ASSERT_EQ(fresh.error, DosError::None);
    (void)DosClose(fresh.handle);
    EXPECT_TRUE(fs::exists(dir / "FRESH.TMP"));
}

TEST(HostFiles, RenameNeverReplaces)
{
    TempDir dir;
    fs::create_directory(dir / "sub");
    WriteHostFile(dir / "a.com", TextBytes("a"));
    WriteHostFile(dir / "b.com", TextBytes("b"));
    HostMachine machine(DriveC(dir.path));
    // The target exists on the host as b.com. A plain host rename to B.COM would have made a
    // second file beside it, and one to b.com would have replaced it; both files are read back to
    // show that neither happened.
    EXPECT_EQ(DosRename("C:\\A.COM", "C:\\B.COM"), DosError::AccessDenied);
    EXPECT_EQ(DosRename("C:\\A.COM", "C:\\b.Com"), DosError::AccessDenied);
    EXPECT_EQ(ReadHostFile(dir / "a.com"), TextBytes("a"));
    EXPECT_EQ(ReadHostFile(dir / "b.com"), TextBytes("b"));
    ASSERT_EQ(DosSetAttributes("C:\\A.COM", Attr::Hidden), DosError::None);
    // A rename can move a file to another directory of the same drive. The new name is stored in
    // upper case, as for a created file.
    ASSERT_EQ(DosRename("C:\\A.COM", "C:\\SUB\\a.vir"), DosError::None);
    EXPECT_EQ(ReadHostFile(dir / "sub/A.VIR"), TextBytes("a"));
    EXPECT_FALSE(fs::exists(dir / "a.com"));
    EXPECT_EQ(DosGetAttributes("C:\\SUB\\A.VIR").attributes, Attr::Hidden);   // attributes move along
    EXPECT_EQ(DosRename("C:\\MISSING.COM", "C:\\X.COM"), DosError::FileNotFound);
    // D: does not exist on this machine, yet the error is about two different drives and not about
    // an invalid one.
    EXPECT_EQ(DosRename("C:\\B.COM", "D:\\X.COM"), DosError::NotSameDevice);
    EXPECT_EQ(DosRename("C:\\B.COM", "C:\\NODIR\\X.COM"), DosError::PathNotFound);
}

TEST(HostSafety, PathsStayInsideTheDriveRoot)
{
    TempDir dir;
    fs::create_directory(dir / "root");
    fs::create_directory(dir / "root/sub");
    // Lies beside the drive's root and not in it, so that reading "outside" through the drive
    // would show that a path got out.
    WriteHostFile(dir / "secret.com", TextBytes("outside"));
    WriteHostFile(dir / "root/inside.com", TextBytes("inside"));
    // Four kinds of link: a relative one to a file above the root, one to the parent directory, an
    // absolute one to a directory outside, and one that stays inside.
    ASSERT_EQ(symlink("../secret.com", (dir / "root/out.com").c_str()), 0);
    ASSERT_EQ(symlink("..", (dir / "root/up").c_str()), 0);
    ASSERT_EQ(symlink(dir.path.c_str(), (dir / "root/sub/abs").c_str()), 0);
    ASSERT_EQ(symlink("inside.com", (dir / "root/alias.com").c_str()), 0);
    HostMachine machine(DriveC(dir / "root"));
    struct Case {
        const char* path;
        std::string contents;
    };
    // A link out of the drive behaves as if it were not there: as the last name it gives error 2,
    // as a directory within the path error 3. In the second case the first ".." leaves SUB for the
    // root and the next one stays there, so INSIDE.COM is found.
    const Case cases[] = {
        {"C:\\..\\SECRET.COM", "error 2"},   // ".." stops at the root
        {"C:\\SUB\\..\\..\\INSIDE.COM", "inside"},
        {"C:\\OUT.COM", "error 2"},   // a link leading out is not followed
        {"C:\\UP\\SECRET.COM", "error 3"},
        {"C:\\SUB\\ABS\\SECRET.COM", "error 3"},
        {"C:\\ALIAS.COM", "inside"},   // a link inside the root is
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(Contents(c.path), c.contents);
    }
    // OUT.COM and UP are missing although directories were asked for, so a walk over the listing
    // does not meet them.
    EXPECT_EQ(List("C:\\*.*", Attr::Directory), (Names{"ALIAS.COM", "INSIDE.COM", "SUB"}));
    EXPECT_EQ(DosDelete("C:\\OUT.COM"), DosError::FileNotFound);
    // Checks the target of the link as well, since a delete that followed it would have removed
    // the file outside.
    EXPECT_TRUE(fs::exists(dir / "secret.com"));
}

TEST(HostSafety, PipesAreNeitherListedNorOpened)
{
    TempDir dir;
    // Named like a program file, so only the check of the file type can keep it out.
    ASSERT_EQ(mkfifo((dir / "pipe.com").c_str(), 0644), 0);
    WriteHostFile(dir / "real.com", Bytes(1));
    HostMachine machine(DriveC(dir.path));
    EXPECT_EQ(List("C:\\*.*", Attr::Hidden | Attr::System | Attr::Directory), (Names{"REAL.COM"}));
    // Opening must not block waiting for a writer.
    EXPECT_EQ(DosOpen("C:\\PIPE.COM", OpenMode::Read).error, DosError::AccessDenied);
    // For attributes the pipe counts as missing, while an open reports AccessDenied. The delete
    // must fail too, with whatever error.
    EXPECT_EQ(DosGetAttributes("C:\\PIPE.COM").error, DosError::FileNotFound);
    EXPECT_NE(DosDelete("C:\\PIPE.COM"), DosError::None);
}

TEST(HostSafety, DirectoryLinksAreNotListedSoAWalkCannotLoop)
{
    TempDir dir;
    fs::create_directory(dir / "sub");
    // A walk that entered this link would find SUB again below it, then LOOP in it, and so on
    // without end.
    ASSERT_EQ(symlink("..", (dir / "sub/loop").c_str()), 0);
    ASSERT_EQ(symlink(".", (dir / "self").c_str()), 0);
    WriteHostFile(dir / "sub/file.com", Bytes(1));
    HostMachine machine(DriveC(dir.path));
    // Only the two DOS entries and the file remain, although the mask asks for directories.
    EXPECT_EQ(List("C:\\SUB\\*.*", Attr::Directory), (Names{".", "..", "FILE.COM"}));
    EXPECT_EQ(List("C:\\*.*", Attr::Directory), (Names{"SUB"}));
}

// Between reading a directory's names and looking at each entry, a
// directory or a file is swapped for a link out of the drive (or removed).
// The listing still shows it as what it was, so the walk tries to enter or
// open it, fails and calls it uncertain instead of never seeing it. The
// swap keeps the directory's time, so the names read before still serve.
TEST(HostSafety, EntryChangedAfterItsDirectoryWasReadIsStillListed)
{
    TempDir dir;
    fs::create_directories(dir / "root/sub");
    fs::create_directory(dir / "outside");
    WriteHostFile(dir / "root/file.com", Bytes(1));
    WriteHostFile(dir / "root/gone.com", Bytes(1));
    // Keeps the times the directory has before the first listing, to be put back once the entries
    // are swapped.
    struct stat before = {};
    ASSERT_EQ(stat((dir / "root").c_str(), &before), 0);
    HostMachine machine(DriveC(dir / "root"));
    const Names all{"FILE.COM", "GONE.COM", "SUB"};
    // Makes the backend read the names while all three entries are still what they seem.
    EXPECT_EQ(List("C:\\*.*", Attr::Directory), all);
    // Moved and not deleted, so the links made next have real targets. What fails later then fails
    // because the links lead out of the drive, not because they lead nowhere.
    fs::rename(dir / "root/sub", dir / "outside/sub");
    fs::rename(dir / "root/file.com", dir / "outside/file.com");
    ASSERT_EQ(symlink((dir / "outside/sub").c_str(), (dir / "root/sub").c_str()), 0);
    ASSERT_EQ(symlink((dir / "outside/file.com").c_str(), (dir / "root/file.com").c_str()), 0);
    fs::remove(dir / "root/gone.com");
    const struct timespec times[2] = {before.st_atim, before.st_mtim};
    ASSERT_EQ(utimensat(AT_FDCWD, (dir / "root").c_str(), times, 0), 0);
    EXPECT_EQ(List("C:\\*.*", Attr::Directory), all);
    FindState state;
    // The listing still names SUB, but entering it looks at the host again, finds the link out of
    // the drive and refuses.
    EXPECT_EQ(DosFindFirst("C:\\SUB\\*.*", Attr::Directory, state), DosError::PathNotFound);
    DosFindClose(state);
    EXPECT_NE(DosOpen("C:\\FILE.COM", OpenMode::Read).error, DosError::None);
    EXPECT_NE(DosOpen("C:\\GONE.COM", OpenMode::Read).error, DosError::None);
}

TEST(HostDevices, NulTakesEverythingAndMarksExistingDirectories)
{
    TempDir dir;
    fs::create_directory(dir / "sub");
    HostMachine machine(DriveC(dir.path));
    // Opened without drive or directory and in lower case: the device is found by its name alone.
    const HandleResult nul = DosOpen("nul", OpenMode::Write);
    ASSERT_EQ(nul.error, DosError::None);
    // All bytes are reported as written, though they go nowhere, and a read gives 0 bytes, which
    // is the end of the file at once.
    EXPECT_EQ(DosWrite(nul.handle, Bytes(1, 2, 3)).count, 3u);
    uint8_t buffer[4] = {};
    EXPECT_EQ(DosRead(nul.handle, buffer).count, 0u);
    (void)DosClose(nul.handle);
    // DOS programs test for a directory by asking for NUL in it: the device exists wherever the
    // directory does, and a missing directory gives PathNotFound.
    EXPECT_EQ(DosGetAttributes("C:\\SUB\\NUL").error, DosError::None);
    EXPECT_EQ(DosGetAttributes("C:\\NOPE\\NUL").error, DosError::PathNotFound);
    // Checked on the host because a DOS lookup of NUL would succeed with or without a file of that
    // name.
    EXPECT_FALSE(fs::exists(dir / "NUL"));
    EXPECT_FALSE(fs::exists(dir / "sub/NUL"));
}

TEST(HostDevices, PrinterAppendsToItsFileAndIsMissingWithoutOne)
{
    TempDir dir;
    {
        // Lives in a block of its own, so this backend is uninstalled and gone before the second
        // machine is built.
        HostMachine machine(DriveC(dir.path));
        EXPECT_EQ(DosOpen("PRN", OpenMode::Write).error, DosError::FileNotFound);
    }
    HostMachineOptions options = DriveC(dir.path);
    options.printerFile = dir / "printout.txt";
    HostMachine machine(options);
    // Plain, with a drive, and below \DEV: all three lead to the same device. Each round creates
    // it anew, and as creating does not empty the printout, three times "ab" gives "ababab".
    for (const char* path : {"PRN", "c:prn", "\\DEV\\PRN"}) {
        SCOPED_TRACE(path);
        const HandleResult printer = DosCreate(path);
        ASSERT_EQ(printer.error, DosError::None);
        EXPECT_EQ(DosWrite(printer.handle, TextBytes("ab")).count, 2u);
        (void)DosClose(printer.handle);
    }
    // The printer can only be written to; for reading it counts as missing, even when a file
    // stands behind it.
    EXPECT_EQ(DosOpen("PRN", OpenMode::Read).error, DosError::FileNotFound);
    EXPECT_EQ(ReadHostFile(dir / "printout.txt"), TextBytes("ababab"));
    EXPECT_FALSE(fs::exists(dir / "PRN"));
}

TEST(HostDrives, TruenameIsTheCanonicalListedPath)
{
    TempDir dir;
    fs::create_directory(dir / "sub");
    WriteHostFile(dir / "play.com", Bytes(1));
    WriteHostFile(dir / "a.com", Bytes(1));
    WriteHostFile(dir / "A.COM", Bytes(1));
    HostMachineOptions options = DriveC(dir.path);
    // D: lies on a subdirectory of C:, so one host directory is reached through two drive letters.
    options.drives.push_back({'D', dir / "sub", "", false});
    HostMachine machine(options);
    struct Case {
        const char* path;
        DosError error;
        const char* expected;
    };
    // The last name need not exist, as NEW.COM shows, and may hold wildcards, but the directories
    // before it must exist. A path without a drive starts at the current one, C:, and further ".."
    // at the root stay there.
    const Case cases[] = {
        {"play.com", DosError::None, "C:\\PLAY.COM"},
        {"C:\\SUB\\..\\PLAY.COM", DosError::None, "C:\\PLAY.COM"},
        {"c:/sub/./new.com", DosError::None, "C:\\SUB\\NEW.COM"},
        {"C:\\SUB\\*.*", DosError::None, "C:\\SUB\\*.*"},
        {"C:\\..\\..", DosError::None, "C:\\"},
        {"C:", DosError::None, "C:\\"},
        {"d:x.com", DosError::None, "D:\\X.COM"},
        {"C:\\a.com", DosError::None, "C:\\a.com"},   // a case twin keeps its spelling
        {"C:\\NOPE\\X.COM", DosError::PathNotFound, ""},
        {"Q:\\X.COM", DosError::InvalidDrive, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        char out[128] = {};
        EXPECT_EQ(DosTruename(c.path, out), c.error);
        // After an error the text is not looked at; the empty strings in the table only fill the
        // field.
        if (c.error == DosError::None) {
            EXPECT_STREQ(out, c.expected);
        }
    }
    // Starts with a character in it, so the empty string expected below has to be written by the
    // call. At the root the current directory is empty, without drive or backslash.
    char current[64] = {'x'};
    EXPECT_EQ(DosGetCurrentDirectory(0, current), DosError::None);
    EXPECT_STREQ(current, "");
    EXPECT_EQ(DosGetCurrentDirectory(5, current), DosError::InvalidDrive);
    // Here A: is 0 and C: is 2, while the calls that take a drive number use 0 for the current
    // drive and 1 for A:. That is why 5 above means E:.
    EXPECT_EQ(DosGetCurrentDrive(), 2);
}

TEST(HostDrives, IoctlTellsRemovableFromFixedAndMissing)
{
    TempDir dir;
    HostMachineOptions options = DriveC(dir.path);
    // Both letters use the same host directory, so the difference in the answers comes from the
    // letter alone.
    options.drives.push_back({'A', dir.path, "", false});
    HostMachine machine(options);
    struct Case {
        uint8_t drive;
        DosError error;
        uint16_t removable;
    };
    // The value is 0 for a removable drive and 1 for a fixed one, the reverse of what the field's
    // name suggests. For a missing drive the value is 0 as well, so the error has to be looked at
    // first.
    const Case cases[] = {
        {0, DosError::None, 1},   // the current drive, C:
        {1, DosError::None, 0},   // A:
        {3, DosError::None, 1},   // C:
        {2, DosError::InvalidDrive, 0}, {5, DosError::InvalidDrive, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(int(c.drive));
        const WordResult removable = DosIoctlIsRemovable(c.drive);
        EXPECT_EQ(removable.error, c.error);
        EXPECT_EQ(removable.value, c.removable);
        // Host drives count as local, so the answer is 0 for each of them.
        const WordResult remote = DosIoctlIsRemote(c.drive);
        EXPECT_EQ(remote.error, c.error);
        EXPECT_EQ(remote.value, 0);
    }
}

TEST(HostDrives, ReadOnlyDriveFailsEveryWriteAsWriteProtected)
{
    TempDir dir;
    WriteHostFile(dir / "keep.com", Bytes(1, 2));
    HostMachine machine(DriveC(dir.path, true));
    // Opening for writing is allowed and reading works as usual; the protection shows only when
    // something is to be changed, as with a write-protected disk.
    const HandleResult file = DosOpen("C:\\KEEP.COM", OpenMode::ReadWrite);
    ASSERT_EQ(file.error, DosError::None);
    uint8_t buffer[2] = {};
    EXPECT_EQ(DosRead(file.handle, buffer).count, 2u);
    EXPECT_EQ(DosWrite(file.handle, Bytes(9)).error, DosError::WriteProtected);
    // A write without bytes would cut the file at the current position, here its end, so it counts
    // as a change too.
    EXPECT_EQ(DosWrite(file.handle, {}).error, DosError::WriteProtected);
    EXPECT_EQ(DosSetFileTime(file.handle, 0, 0x21), DosError::WriteProtected);
    (void)DosClose(file.handle);
    EXPECT_EQ(DosCreate("C:\\NEW.COM").error, DosError::WriteProtected);
    EXPECT_EQ(DosCreateNew("C:\\NEW.COM").error, DosError::WriteProtected);
    EXPECT_EQ(DosDelete("C:\\KEEP.COM"), DosError::WriteProtected);
    EXPECT_EQ(DosRename("C:\\KEEP.COM", "C:\\KEEP.VIR"), DosError::WriteProtected);
    // Refused although hiding a file changes nothing on the host: for a DOS program it would be a
    // write to the disk.
    EXPECT_EQ(DosSetAttributes("C:\\KEEP.COM", Attr::Hidden), DosError::WriteProtected);
    // The errors alone do not prove that nothing happened, so the bytes and the full listing are
    // compared at the end. NEW.COM must not have been left behind by a refused create.
    EXPECT_EQ(ReadHostFile(dir / "keep.com"), Bytes(1, 2));
    EXPECT_EQ(List("C:\\*.*", Attr::Hidden | Attr::System | Attr::Directory), (Names{"KEEP.COM"}));
}

TEST(HostDrives, MissingDriveHasNoFiles)
{
    TempDir dir;
    HostMachine machine(DriveC(dir.path));
    EXPECT_EQ(DosOpen("E:\\X.COM", OpenMode::Read).error, DosError::InvalidDrive);
    EXPECT_EQ(DosCreate("E:\\X.COM").error, DosError::InvalidDrive);
    EXPECT_EQ(DosGetAttributes("E:\\").error, DosError::InvalidDrive);
    // A digit before the colon is taken as a drive that does not exist, not as part of a file
    // name.
    EXPECT_EQ(DosOpen("1:\\X.COM", OpenMode::Read).error, DosError::InvalidDrive);
    // A network path names no drive letter, so it fails as a path that cannot be found and not as
    // a wrong drive.
    EXPECT_EQ(DosOpen("\\\\SERVER\\SHARE\\X.COM", OpenMode::Read).error, DosError::PathNotFound);
}
