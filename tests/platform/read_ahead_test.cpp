// Read-ahead through the DOS file layer over a host directory, by both
// readers (io_uring where the kernel allows it, and the thread that reads
// file by file): an open of a file read ahead and unchanged takes its
// bytes; a file changed between the read-ahead and the open (rewritten in
// place, cut, grown, replaced, moved away for another, made a link,
// removed) is read anew, or not found, as it is then; no descriptor the
// reader opened outlives the walk.
#include <gtest/gtest.h>

#include <dirent.h>
#include <fcntl.h>
#include <sched.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <ctime>
#include <functional>
#include <ostream>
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

// Waits until the coarse clock, which a file system may stamp changes with,
// has passed the file's change time: a change made then moves it. The wait
// is for that condition alone (at most one tick of the clock), giving the
// processor up between looks rather than sleeping for a set time.
void LetChangeTimePass(const std::string& path)
{
    struct stat st = {};
    ASSERT_EQ(::stat(path.c_str(), &st), 0) << path;
    struct timespec now = {};
    for (;;) {
        ASSERT_EQ(clock_gettime(CLOCK_REALTIME_COARSE, &now), 0);
        if (now.tv_sec > st.st_ctim.tv_sec || (now.tv_sec == st.st_ctim.tv_sec && now.tv_nsec > st.st_ctim.tv_nsec))
            return;
        sched_yield();
    }
}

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
std::vector<uint8_t> ReadThrough(DosFiles& dos, const std::string& path)
{
    const HandleResult file = dos.Open(path.c_str(), OpenMode::Read);
    EXPECT_EQ(file.error, DosError::None) << path;
    if (file.error != DosError::None)
        return {};
    std::vector<uint8_t> head(2048);
    head.resize(dos.Read(file.handle, head).count);
    const LargePositionResult end = dos.Seek(file.handle, -4096, SeekOrigin::End, DosPositionLimit);
    std::vector<uint8_t> tail(4097);
    tail.resize(dos.Read(file.handle, tail).count);
    (void)dos.Seek(file.handle, 0, SeekOrigin::Start, DosPositionLimit);
    std::vector<uint8_t> all(200000);
    all.resize(dos.Read(file.handle, all).count);
    (void)dos.Close(file.handle);
    EXPECT_TRUE(std::equal(head.begin(), head.end(), all.begin())) << path;
    // A seek from the end lands where the file's own size puts it.
    if (all.size() >= 4096 && end.error == DosError::None) {
        EXPECT_EQ(end.position, all.size() - 4096) << path;
        EXPECT_TRUE(std::equal(tail.begin(), tail.end(), all.end() - 4096)) << path;
    }
    return all;
}

// The descriptors this process has open.
size_t OpenDescriptors()
{
    size_t count = 0;
    DIR* list = opendir("/proc/self/fd");
    if (list == nullptr)
        return 0;
    while (readdir(list) != nullptr)
        ++count;
    closedir(list);
    return count;
}

// Which reader a test uses; the io_uring one falls back to the thread where
// the kernel refuses io_uring, and says so.
struct Reader {
    const char* name;
    bool ring;
};
constexpr Reader Readers[] = {{"io_uring", true}, {"thread", false}};
void PrintTo(const Reader& reader, std::ostream* out)
{
    *out << reader.name;
}

class ReadAheadBy : public ::testing::TestWithParam<Reader> {
protected:
    void SetUp() override
    {
        SetHostReadAhead(HostReadAheadMode::On);
        SetHostReadAheadRing(GetParam().ring);
    }
    void TearDown() override
    {
        SetHostReadAhead(HostReadAheadMode::Default);
        SetHostReadAheadRing(true);
    }
    // Whether the walk read ahead by the reader this test asks for.
    void ExpectReader(HostDirectoryDrive& drive)
    {
        const bool ring = drive.ReadAheadThroughRing();
        if (GetParam().ring && !ring)
            std::printf("note: io_uring is refused here; the thread read ahead\n");
        else
            EXPECT_EQ(ring, GetParam().ring);
    }
};

TEST_P(ReadAheadBy, AFileChangedAfterItWasReadAheadIsReadAnew)
{
    struct Change {
        const char* name;
        std::function<void(const std::string&)> make;   // on the host path; none: unchanged
        std::vector<uint8_t> after;
        DosError openError = DosError::None;
    };
    const std::vector<uint8_t> original = Bytes(20000, 1);
    const std::vector<uint8_t> rewritten = Bytes(20000, 2);
    const std::vector<uint8_t> shorter = Bytes(3000, 3);
    const std::vector<uint8_t> other = Bytes(500, 9);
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
        {"moved away, another file put under its name",
         [&](const std::string& path) {
             LetChangeTimePass(path);
             ASSERT_EQ(std::rename(path.c_str(), (path + ".old").c_str()), 0);
             WriteHost(path, rewritten, O_CREAT | O_EXCL);
         },
         rewritten},
        {"made a link to another file of the drive",
         [&](const std::string& path) {
             ASSERT_EQ(std::remove(path.c_str()), 0);
             ASSERT_EQ(::symlink("B.COM", path.c_str()), 0);
         },
         other},
        {"removed",
         [&](const std::string& path) { ASSERT_EQ(std::remove(path.c_str()), 0); },
         {},
         DosError::FileNotFound},
    };
    const size_t before = OpenDescriptors();
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        TempDirectory tree;
        tree.AddFile("D/A.COM", original);
        tree.AddFile("D/B.COM", other);
        // Enough files beside them for the directory to be read ahead.
        for (size_t i = 0; i < ReadAhead::FewestFiles; ++i)
            tree.AddFile("D/F" + std::to_string(i) + ".COM", Bytes(100 + i, uint8_t(i)));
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
        ExpectReader(*drive);
        if (change.make)
            change.make(tree / "D/A.COM");
        if (change.openError == DosError::None) {
            EXPECT_EQ(ReadThrough(dos, "C:\\D\\A.COM"), change.after);
        } else {
            EXPECT_EQ(dos.Open("C:\\D\\A.COM", OpenMode::Read).error, change.openError);
        }
        EXPECT_EQ(ReadThrough(dos, "C:\\D\\B.COM"), other);
        EXPECT_EQ(drive->ReadAheadTaken(), change.make ? 1u : 2u) << "only the unchanged files took their bytes";
        dos.EndDirectoryWalk();
    }
    EXPECT_EQ(OpenDescriptors(), before) << "a descriptor the reader opened is left open";
}

// Many directories of many files, more than the reader holds at once and
// more than one batch: every file reads as it is, whether the reader has
// read it or not, taken in its order or not, or never opened at all; and
// the reader leaves no descriptor open.
TEST_P(ReadAheadBy, EveryFileReadsAsItIsAndNoDescriptorIsLeft)
{
    struct Directory {
        size_t files;
        bool waited;   // the reader is done before the scan opens a file
        bool half;     // only every other file is opened: the rest stay read ahead
    };
    const Directory directories[] = {
        {ReadAhead::FewestFiles, true, false},
        {70, true, true},      // what it read and nobody took is let go at the next directory
        {150, false, false},   // the scan catches the reader up
        {70, true, true},      // what is left at the end
    };
    // Around the head's end and around the size read whole.
    const size_t sizes[] = {0, 1, 700, 4096, 4097, 10240, 10241, 16385, 40000};
    const auto content = [&](size_t d, size_t i) { return Bytes(sizes[i % std::size(sizes)], uint8_t(d * 31 + i)); };
    TempDirectory tree;
    for (size_t d = 0; d < std::size(directories); ++d)
        for (size_t i = 0; i < directories[d].files; ++i)
            tree.AddFile("D" + std::to_string(d) + "/F" + std::to_string(i) + ".COM", content(d, i));
    const size_t before = OpenDescriptors();
    {
        std::string error;
        const std::unique_ptr<HostDirectoryDrive> drive = MakeHostDirectoryFileSystem(tree.path, false, error);
        ASSERT_NE(drive, nullptr) << error;
        OneDrive table(*drive);
        DosFiles dos(table);
        const std::string_view patterns[] = {"*.COM"};
        for (size_t d = 0; d < std::size(directories); ++d) {
            const std::string directory = "C:\\D" + std::to_string(d) + "\\";
            dos.BeginDirectoryWalk(directory.c_str(), patterns);
            FindState state;
            ASSERT_EQ(dos.FindFirst((directory + "*.COM").c_str(), 0x27, state), DosError::None);
            dos.FindClose(state);
            if (directories[d].waited)
                drive->WaitForReadAhead();
            // Every other file first, then the rest: some files are taken
            // out of the reader's order.
            for (const size_t parity : {0u, 1u}) {
                if (parity == 1 && directories[d].half)
                    break;
                for (size_t i = parity; i < directories[d].files; i += 2) {
                    SCOPED_TRACE(directory + std::to_string(i));
                    EXPECT_EQ(ReadThrough(dos, directory + "F" + std::to_string(i) + ".COM"), content(d, i));
                }
            }
            dos.EndDirectoryWalk();
            if (d == 0)
                ExpectReader(*drive);
        }
        EXPECT_GT(drive->ReadAheadTaken(), 0u);
    }
    EXPECT_EQ(OpenDescriptors(), before) << "a descriptor the reader opened is left open";
}

// Under a low descriptor limit the reader keeps to its share, and gives
// back what it holds when the scan runs out: every file of a directory of
// many opens and reads as it is, whatever the limit.
TEST_P(ReadAheadBy, ALowDescriptorLimitLeavesTheScanItsOpens)
{
    struct rlimit before = {};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &before), 0);
    TempDirectory tree;
    constexpr size_t Files = 120;
    for (size_t i = 0; i < Files; ++i)
        tree.AddFile("D/F" + std::to_string(i) + ".COM", Bytes(3000 + i, uint8_t(i)));
    // Too low for any read-ahead; enough for a little; enough for batches.
    for (const rlim_t most : {rlim_t(24), rlim_t(64), rlim_t(160)}) {
        SCOPED_TRACE(std::to_string(most) + " descriptors");
        if (before.rlim_max != RLIM_INFINITY && before.rlim_max < most)
            GTEST_SKIP() << "the hard limit is lower";
        const size_t open = OpenDescriptors();
        ASSERT_LT(open + 8, most) << "the test process holds too many descriptors";
        {
            std::string error;
            const std::unique_ptr<HostDirectoryDrive> drive = MakeHostDirectoryFileSystem(tree.path, false, error);
            ASSERT_NE(drive, nullptr) << error;
            struct rlimit lower = before;
            lower.rlim_cur = most;
            ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &lower), 0);
            OneDrive table(*drive);
            DosFiles dos(table);
            const std::string_view patterns[] = {"*.COM"};
            dos.BeginDirectoryWalk("C:\\D\\", patterns);
            FindState state;
            EXPECT_EQ(dos.FindFirst("C:\\D\\*.COM", 0x27, state), DosError::None);
            dos.FindClose(state);
            drive->WaitForReadAhead();
            for (size_t i = 0; i < Files; ++i) {
                SCOPED_TRACE(i);
                EXPECT_EQ(ReadThrough(dos, "C:\\D\\F" + std::to_string(i) + ".COM"), Bytes(3000 + i, uint8_t(i)));
            }
            dos.EndDirectoryWalk();
        }
        ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &before), 0);
        EXPECT_EQ(OpenDescriptors(), open) << "a descriptor the reader opened is left open";
    }
}

INSTANTIATE_TEST_SUITE_P(Readers, ReadAheadBy, ::testing::ValuesIn(Readers),
                         [](const ::testing::TestParamInfo<Reader>& info) {
                             return info.param.ring ? std::string("Ring") : std::string("Thread");
                         });

// Which settings read ahead: --no-read-ahead never; by default only
// through io_uring; --read-ahead by either reader.
TEST(ReadAhead, WhichSettingsReadAhead)
{
    struct Setting {
        const char* name;
        HostReadAheadMode mode;
        bool ringAllowed;
        bool readsAhead;   // through io_uring or, where it is refused, file by file
    };
    const Setting settings[] = {
        {"--no-read-ahead", HostReadAheadMode::Off, true, false},
        {"--no-read-ahead, io_uring refused", HostReadAheadMode::Off, false, false},
        {"default, io_uring refused", HostReadAheadMode::Default, false, true},
        {"default", HostReadAheadMode::Default, true, true},
        {"--read-ahead, io_uring refused", HostReadAheadMode::On, false, true},
    };
    for (const Setting& setting : settings) {
        SCOPED_TRACE(setting.name);
        TempDirectory tree;
        for (size_t i = 0; i < ReadAhead::FewestFiles; ++i)
            tree.AddFile("D/F" + std::to_string(i) + ".COM", Bytes(9000, uint8_t(i)));
        SetHostReadAhead(setting.mode);
        SetHostReadAheadRing(setting.ringAllowed);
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
        for (size_t i = 0; i < ReadAhead::FewestFiles; ++i)
            EXPECT_EQ(ReadThrough(dos, "C:\\D\\F" + std::to_string(i) + ".COM"), Bytes(9000, uint8_t(i)));
        dos.EndDirectoryWalk();
        EXPECT_EQ(drive->ReadAheadTaken(), setting.readsAhead ? ReadAhead::FewestFiles : 0u);
    }
    SetHostReadAhead(HostReadAheadMode::Default);
    SetHostReadAheadRing(true);
}

// The bytes a read takes from what was read ahead: from the head, from the
// tail, across both where they meet (a file read whole), none past the end;
// a read that starts or ends in the gap between them goes to the file.
TEST(ReadAhead, ReadsServedFromTheEnds)
{
    struct Read {
        const char* name;
        size_t size;   // of the file; its head is 4 KB, its tail from tailStart on
        int64_t tailStart;
        int64_t offset;
        size_t count;
        bool served;
        size_t got;
    };
    const Read reads[] = {
        {"in the head", 20000, 14000, 0, 2048, true, 2048},
        {"in the tail, on past the end", 20000, 14000, 15904, 4097, true, 4096},
        {"from the head into the gap", 20000, 14000, 3072, 2048, false, 0},
        {"from the gap into the tail", 20000, 14000, 13000, 2000, false, 0},
        {"whole, head and tail meeting", 5000, 4096, 0, 5001, true, 5000},
        {"across where they meet", 7000, 4096, 3072, 4096, true, 3928},
        {"at the end", 5000, 4096, 5000, 10, true, 0},
        {"before the start", 5000, 4096, -1, 10, false, 0},
    };
    for (const Read& read : reads) {
        SCOPED_TRACE(read.name);
        const std::vector<uint8_t> content = Bytes(read.size, 5);
        Prefetched file;
        file.size = int64_t(read.size);
        file.head.assign(content.begin(), content.begin() + 4096);
        file.tailStart = read.tailStart;
        file.tail.assign(content.begin() + read.tailStart, content.end());
        std::vector<uint8_t> out(read.count, 0xEE);
        size_t got = 0;
        ASSERT_EQ(ReadPrefetched(file, read.offset, out.data(), out.size(), got), read.served);
        if (!read.served)
            continue;
        ASSERT_EQ(got, read.got);
        EXPECT_TRUE(std::equal(out.begin(), out.begin() + long(got), content.begin() + read.offset));
    }
}

}   // namespace
