// Read-ahead through the DOS file layer over a host directory: an open of a
// file read ahead and unchanged takes its bytes; a file changed between the
// read-ahead and the open (rewritten in place, cut, grown, replaced) is
// read anew, and reads as it is then.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "platform/dos_files.h"
#include "platform/host/host_directory.h"
#include "platform/host/read_ahead.h"
#include "tests/support/e2e_runner.h"

namespace {

// Drive C: is one host directory drive.
class OneDrive : public DosDriveTable {
public:
    explicit OneDrive(DriveFileSystem& files) : files(files) {}
    uint8_t CurrentDrive() override { return 2; }
    DosDriveState Drive(char letter, bool) override
    {
        DosDriveState state;
        state.present = letter == 'C';
        state.files = state.present ? &files : nullptr;
        return state;
    }
    OpenFileResult OpenDevice(DosDevice, OpenMode) override { return {DosError::FileNotFound, nullptr}; }

private:
    DriveFileSystem& files;
};

std::vector<uint8_t> Bytes(size_t size, uint8_t salt)
{
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = uint8_t(i * 7 + salt);
    return bytes;
}

void WriteHost(const std::string& path, const std::vector<uint8_t>& bytes, int flags)
{
    const int fd = ::open(path.c_str(), O_WRONLY | flags, 0644);
    ASSERT_GE(fd, 0) << path;
    ASSERT_EQ(::write(fd, bytes.data(), bytes.size()), ssize_t(bytes.size()));
    ::close(fd);
}

// The whole file as the scan reads it: the start, then the end, then all.
std::vector<uint8_t> ReadThrough(DosFiles& dos, const char* path)
{
    const HandleResult file = dos.Open(path, OpenMode::Read);
    EXPECT_EQ(file.error, DosError::None) << path;
    std::vector<uint8_t> head(2048);
    head.resize(dos.Read(file.handle, head).count);
    (void)dos.Seek(file.handle, -4096, SeekOrigin::End);
    std::vector<uint8_t> tail(4097);
    tail.resize(dos.Read(file.handle, tail).count);
    (void)dos.Seek(file.handle, 0, SeekOrigin::Start);
    std::vector<uint8_t> all(200000);
    all.resize(dos.Read(file.handle, all).count);
    (void)dos.Close(file.handle);
    EXPECT_TRUE(std::equal(head.begin(), head.end(), all.begin())) << path;
    return all;
}

TEST(ReadAhead, AFileChangedAfterItWasReadAheadIsReadAnew)
{
    struct Change {
        const char* name;
        std::function<void(const std::string&)> make;   // on the host path; none: unchanged
        std::vector<uint8_t> after;
    };
    const std::vector<uint8_t> original = Bytes(20000, 1);
    const std::vector<uint8_t> rewritten = Bytes(20000, 2);
    const std::vector<uint8_t> shorter = Bytes(3000, 3);
    std::vector<uint8_t> longer = original;
    longer.resize(26000, 0x55);
    const std::vector<Change> changes = {
        {"unchanged", nullptr, original},
        {"rewritten in place, same size",
         [&](const std::string& path) {
             WriteHost(path, rewritten, 0);
             // A coarse clock may leave the time as it was: moved on, as a
             // later write would.
             const struct timespec later[2] = {{0, UTIME_OMIT}, {time(nullptr) + 10, 0}};
             ASSERT_EQ(::utimensat(AT_FDCWD, path.c_str(), later, 0), 0);
         },
         rewritten},
        {"cut shorter", [&](const std::string& path) { WriteHost(path, shorter, O_TRUNC); }, shorter},
        {"grown",
         [&](const std::string& path) {
             WriteHost(path, {longer.begin() + 20000, longer.end()}, O_APPEND);
         },
         longer},
        {"replaced by another file",
         [&](const std::string& path) {
             WriteHost(path + ".new", rewritten, O_CREAT | O_EXCL);
             ASSERT_EQ(std::rename((path + ".new").c_str(), path.c_str()), 0);
         },
         rewritten},
    };
    SetHostReadAhead(true);
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        TempDirectory tree;
        tree.AddFile("D/A.COM", original);
        tree.AddFile("D/B.COM", Bytes(500, 9));
        std::string error;
        const std::unique_ptr<HostDirectoryDrive> drive = MakeHostDirectoryFileSystem(tree.path, false, error);
        ASSERT_NE(drive, nullptr) << error;
        OneDrive table(*drive);
        DosFiles dos(table);
        const std::string_view patterns[] = {"*.COM"};
        dos.BeginDirectoryWalk("C:\\D\\", patterns);
        FindState state;
        ASSERT_EQ(dos.FindFirst("C:\\D\\*.COM", 0x27, state), DosError::None);
        dos.FindClose(state);
        drive->WaitForReadAhead();
        if (change.make)
            change.make(tree / "D/A.COM");
        EXPECT_EQ(ReadThrough(dos, "C:\\D\\A.COM"), change.after);
        EXPECT_EQ(ReadThrough(dos, "C:\\D\\B.COM"), Bytes(500, 9));
        EXPECT_EQ(drive->ReadAheadTaken(), change.make ? 1u : 2u) << "only the unchanged files took their bytes";
        dos.EndDirectoryWalk();
    }
    SetHostReadAhead(false);
}

// Off (the default), nothing is read ahead.
TEST(ReadAhead, OffReadsNothingAhead)
{
    TempDirectory tree;
    tree.AddFile("D/A.COM", Bytes(9000, 1));
    std::string error;
    const std::unique_ptr<HostDirectoryDrive> drive = MakeHostDirectoryFileSystem(tree.path, false, error);
    ASSERT_NE(drive, nullptr) << error;
    OneDrive table(*drive);
    DosFiles dos(table);
    SetHostReadAhead(false);
    const std::string_view patterns[] = {"*.COM"};
    dos.BeginDirectoryWalk("C:\\D\\", patterns);
    FindState state;
    ASSERT_EQ(dos.FindFirst("C:\\D\\*.COM", 0x27, state), DosError::None);
    dos.FindClose(state);
    drive->WaitForReadAhead();
    EXPECT_EQ(ReadThrough(dos, "C:\\D\\A.COM"), Bytes(9000, 1));
    EXPECT_EQ(drive->ReadAheadTaken(), 0u);
    dos.EndDirectoryWalk();
}

}   // namespace
