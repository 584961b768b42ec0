// Open host files, and the host's names, errors and times as DOS sees
// them (see host_file.h and host_directory.h).
#include "platform/host/host_file.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <ctime>

#include "platform/host/posix_file.h"

namespace {

// One open host file. Writes through a write-protected drive fail as on a
// locked diskette; a time set on the handle stays, as DOS keeps it, even
// when the file is written afterwards.
class HostFile final : public DriveFile {
public:
    HostFile(int fd, bool canRead, bool canWrite, bool writeProtected, int64_t sizeAtOpen,
             std::shared_ptr<const Prefetched> prefetched, std::shared_ptr<AheadClosed> closedLater, bool readerFd)
        : sizeAtOpen(sizeAtOpen), prefetched(std::move(prefetched)), closedLater(std::move(closedLater)), fd(fd),
          canRead(canRead), canWrite(canWrite), writeProtected(writeProtected), readerFd(readerFd)
    {}
    ~HostFile() override { (void)Close(); }

    int64_t SizeAtOpen() const override { return sizeAtOpen; }

    CountResult Read(std::span<uint8_t> buffer) override
    {
        if (!canRead)
            return {DosError::AccessDenied, 0};
        // Bytes read ahead answer without a host call, at a position this
        // file knows; the host's position stays behind (see Sync).
        size_t served = 0;
        if (prefetched != nullptr && offset >= 0 && !shared &&
            ReadPrefetched(*prefetched, offset, buffer.data(), buffer.size(), served)) {
            offset += int64_t(served);
            seekPending = true;
            return {DosError::None, uint32_t(served)};
        }
        // A position moved by Seek alone is read at with pread; the host's
        // own position stays behind until something needs it (Sync).
        size_t done = 0;
        bool failed = false;
        while (done < buffer.size()) {
            const std::span<uint8_t> rest = buffer.subspan(done);
            const ssize_t got = seekPending ? pread(fd, rest.data(), rest.size(), off_t(offset + int64_t(done)))
                                            : read(fd, rest.data(), rest.size());
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0) {
                failed = got < 0;
                break;
            }
            done += size_t(got);
            // A short read that reaches the end the open saw is the end: the
            // file has not grown, or the read would have brought more.
            if (done < buffer.size() && offset >= 0 && !shared && sizeAtOpen >= 0 &&
                offset + int64_t(done) >= sizeAtOpen)
                break;
        }
        if (failed) {
            if (seekPending)
                (void)Sync();
            offset = -1;
            return {DosErrorFromErrno(errno, HostIo::Read), 0};
        }
        if (offset >= 0)
            offset += int64_t(done);
        return {DosError::None, uint32_t(done)};
    }

    CountResult Write(std::span<const uint8_t> bytes) override
    {
        if (!canWrite)
            return {DosError::AccessDenied, 0};
        if (writeProtected)
            return {DosError::WriteProtected, 0};
        if (!Sync())
            return {DosErrorFromErrno(errno, HostIo::Write), 0};
        if (bytes.empty())
            return Truncate();
        const size_t done = WriteAll(fd, bytes);
        // A full disk is a short write, as on DOS.
        if (done < bytes.size() && errno != ENOSPC && errno != EDQUOT) {
            offset = -1;
            return {DosErrorFromErrno(errno, HostIo::Write), 0};
        }
        if (offset >= 0)
            offset += int64_t(done);
        return {DosError::None, uint32_t(done)};
    }

    // Runs that share a file (the log of many parallel scans) each hold the
    // file's advisory lock while they find its end and write there, so no
    // two appends overlap or cut into one another.
    CountResult Append(std::span<const uint8_t> bytes) override
    {
        if (!canWrite)
            return {DosError::AccessDenied, 0};
        if (writeProtected)
            return {DosError::WriteProtected, 0};
        int locked = flock(fd, LOCK_EX);
        while (locked != 0 && errno == EINTR)
            locked = flock(fd, LOCK_EX);
        // A file system without locks still gets the one write at its end.
        const off_t end = lseek(fd, 0, SEEK_END);
        if (end < 0) {
            const DosError error = DosErrorFromErrno(errno, HostIo::Write);
            (void)flock(fd, LOCK_UN);
            return {error, 0};
        }
        const size_t done = WriteAll(fd, bytes);
        const int failure = errno;
        (void)flock(fd, LOCK_UN);
        offset = done < bytes.size() ? -1 : int64_t(end) + int64_t(done);
        if (done < bytes.size() && failure != ENOSPC && failure != EDQUOT)
            return {DosErrorFromErrno(failure, HostIo::Write), 0};
        return {DosError::None, uint32_t(done)};
    }

    // A seek that fails leaves the position where it was and tells it, as
    // the simulated machine does.
    LargePositionResult Seek(int64_t distance, SeekOrigin origin, uint64_t limit) override
    {
        // A position this file knows moves without a host call: the next
        // read reads there (see Read). Otherwise one call where the host can
        // do it: it refuses a negative result without moving, and a result
        // past limit is undone.
        if (origin == SeekOrigin::Current && offset >= 0 && !shared)
            return MoveTo(offset + distance, limit);
        // The end of a file read ahead is the end the open found unchanged.
        if (origin == SeekOrigin::End && prefetched != nullptr && offset >= 0 && !shared)
            return MoveTo(prefetched->size + distance, limit);
        if (origin == SeekOrigin::Current || (origin == SeekOrigin::End && offset >= 0)) {
            const int64_t before = offset;
            const off_t moved = lseek(fd, off_t(distance), origin == SeekOrigin::Current ? SEEK_CUR : SEEK_END);
            if (moved < 0) {
                if (errno == EINVAL)
                    return Refused();
                offset = -1;
                seekPending = false;
                return {DosErrorFromErrno(errno, HostIo::Read), 0};
            }
            seekPending = false;
            if (uint64_t(moved) <= limit) {
                offset = moved;
                return {DosError::None, uint64_t(moved)};
            }
            (void)lseek(fd, origin == SeekOrigin::Current ? moved - off_t(distance) : off_t(before), SEEK_SET);
            offset = origin == SeekOrigin::Current ? moved - distance : before;
            return Refused();
        }
        int64_t base = 0;
        if (origin == SeekOrigin::End) {
            struct stat st = {};
            if (fstat(fd, &st) != 0)
                return {DosErrorFromErrno(errno, HostIo::Read), 0};
            base = int64_t(st.st_size);
        }
        return MoveTo(base + distance, limit);
    }

    FileTimeResult GetTime() override
    {
        struct stat st = {};
        if (fstat(fd, &st) != 0)
            return {DosErrorFromErrno(errno, HostIo::Read), 0, 0};
        const PackedTime packed = PackHostTime(st.st_mtim.tv_sec);
        return {DosError::None, packed.time, packed.date};
    }

    DosError SetTime(uint16_t time, uint16_t date) override
    {
        if (writeProtected)
            return DosError::WriteProtected;
        pendingSeconds = UnpackDosTime(time, date);
        timePending = true;
        return ApplyTime();
    }

    std::unique_ptr<DriveFile> Duplicate(DosError& error) override
    {
        if (!Sync()) {
            error = DosErrorFromErrno(errno, HostIo::Lookup);
            return nullptr;
        }
        const int copy = fcntl(fd, F_DUPFD_CLOEXEC, 0);
        if (copy < 0) {
            error = DosErrorFromErrno(errno, HostIo::Lookup);
            return nullptr;
        }
        error = DosError::None;
        offset = -1;   // moved through the copy as well from now on
        shared = true;
        auto duplicate =
            std::make_unique<HostFile>(copy, canRead, canWrite, writeProtected, -1, nullptr, nullptr, false);
        duplicate->offset = -1;
        duplicate->shared = true;
        return duplicate;
    }

    DosError Close() override
    {
        if (fd < 0)
            return DosError::InvalidHandle;
        DosError result = timePending ? ApplyTime() : DosError::None;
        if (closedLater != nullptr && readerFd) {
            // The reader's descriptor, read only: the reader closes it.
            closedLater->fds.push_back(fd);
        } else if (close(fd) != 0 && result == DosError::None) {
            result = DosErrorFromErrno(errno, HostIo::Write);
        }
        fd = -1;
        // The reader's buffer goes back to the reader, to be filled again.
        if (closedLater != nullptr && prefetched != nullptr)
            closedLater->files.push_back(std::move(prefetched));
        prefetched = nullptr;
        return result;
    }

private:
    // A position from 0 to limit, taken without a host call; any other is refused.
    LargePositionResult MoveTo(int64_t target, uint64_t limit)
    {
        if (target < 0 || uint64_t(target) > limit)
            return Refused();
        if (shared && lseek(fd, off_t(target), SEEK_SET) < 0) {
            offset = -1;
            return {DosErrorFromErrno(errno, HostIo::Read), 0};
        }
        offset = target;
        seekPending = !shared;
        return {DosError::None, uint64_t(target)};
    }

    // Puts the host's position where this file's is, before a call that
    // uses it.
    bool Sync()
    {
        if (!seekPending)
            return true;
        seekPending = false;
        if (lseek(fd, off_t(offset), SEEK_SET) >= 0)
            return true;
        offset = -1;
        return false;
    }

    LargePositionResult Refused()
    {
        const off_t here = offset >= 0 ? off_t(offset) : lseek(fd, 0, SEEK_CUR);
        return {DosError::InvalidFunction, here >= 0 ? uint64_t(here) : 0};
    }

    CountResult Truncate()
    {
        if (!Sync())
            return {DosErrorFromErrno(errno, HostIo::Write), 0};
        const off_t here = lseek(fd, 0, SEEK_CUR);
        if (here < 0 || ftruncate(fd, here) != 0)
            return {DosErrorFromErrno(errno, HostIo::Write), 0};
        return {};
    }

    DosError ApplyTime()
    {
        const struct timespec times[2] = {{time_t(pendingSeconds), 0}, {time_t(pendingSeconds), 0}};
        if (futimens(fd, times) != 0)
            return DosErrorFromErrno(errno, HostIo::Write);
        return DosError::None;
    }

    int64_t sizeAtOpen = -1;   // from the open's status of the file
    std::shared_ptr<const Prefetched> prefetched;
    std::shared_ptr<AheadClosed> closedLater;
    int fd = -1;
    bool canRead = false;
    bool canWrite = false;
    bool writeProtected = false;
    bool readerFd = false;   // the descriptor is the reader's, closed by it
    bool timePending = false;
    int64_t pendingSeconds = 0;
    // The host position as this file last moved it; -1 unknown (after a
    // failure, or shared with a duplicate that may move it).
    int64_t offset = 0;
    // offset is where the file stands, and the host's position is not
    // there yet; only ever with offset known and the position not shared.
    bool seekPending = false;
    bool shared = false;   // with a duplicate: every move goes to the host
};

}   // namespace

std::unique_ptr<DriveFile> MakeHostFile(int fd, bool canRead, bool canWrite, bool writeProtected, int64_t sizeAtOpen,
                                        std::shared_ptr<const Prefetched> prefetched,
                                        std::shared_ptr<AheadClosed> closedLater, bool readerFd)
{
    return std::make_unique<HostFile>(fd, canRead, canWrite, writeProtected, sizeAtOpen, std::move(prefetched),
                                      std::move(closedLater), readerFd);
}

namespace {

// The bytes no listed name holds: controls, DEL and "*/:<>?\|.
constexpr std::array<bool, 256> UnlistableBytes = [] {
    std::array<bool, 256> bytes{};
    for (size_t byte = 0; byte < 0x20; ++byte)
        bytes[byte] = true;
    for (const char c : std::string_view("\x7F\"*/:<>?\\|"))
        bytes[uint8_t(c)] = true;
    return bytes;
}();

}   // namespace

bool IsListableHostName(std::string_view name)
{
    if (name.empty() || name.size() >= FindNameSize)
        return false;
    for (const char c : name)
        if (UnlistableBytes[uint8_t(c)])
            return false;
    return true;
}

DosError DosErrorFromErrno(int error, HostIo io)
{
    switch (error) {
    case ENOENT:
        return DosError::FileNotFound;
    case ENOTDIR:
    case ENAMETOOLONG:
        return DosError::PathNotFound;
    case EACCES:
    case EPERM:
    case EISDIR:
    case ELOOP:
        return DosError::AccessDenied;
    case EROFS:
        return DosError::WriteProtected;
    case ETXTBSY:
    case EBUSY:
    case EAGAIN:
        return DosError::SharingViolation;
    case EMFILE:
    case ENFILE:
        return DosError::TooManyOpenFiles;
    case ENOMEM:
        return DosError::InsufficientMemory;
    case EBADF:
        return DosError::InvalidHandle;
    case ENXIO:
    case ENODEV:
        return DosError::DriveNotReady;
    default:
        return io == HostIo::Write  ? DosError::WriteFault
               : io == HostIo::Read ? DosError::ReadFault
                                    : DosError::GeneralFailure;
    }
}

PackedTime PackHostTime(int64_t seconds)
{
    const time_t when = time_t(seconds);
    struct tm local = {};
    if (localtime_r(&when, &local) == nullptr || local.tm_year < 80)
        return {0, uint16_t(1 << 5 | 1)};   // 1980-01-01 00:00:00
    if (local.tm_year > 207)
        return {uint16_t(23 << 11 | 59 << 5 | 29), uint16_t(127 << 9 | 12 << 5 | 31)};
    const uint16_t time = uint16_t(local.tm_hour << 11 | local.tm_min << 5 | local.tm_sec / 2);
    const uint16_t date = uint16_t((local.tm_year - 80) << 9 | (local.tm_mon + 1) << 5 | local.tm_mday);
    return {time, date};
}

int64_t UnpackDosTime(uint16_t time, uint16_t date)
{
    struct tm local = {};
    local.tm_year = 80 + (date >> 9);
    local.tm_mon = ((date >> 5) & 0x0F) - 1;
    local.tm_mday = date & 0x1F;
    local.tm_hour = time >> 11;
    local.tm_min = (time >> 5) & 0x3F;
    local.tm_sec = (time & 0x1F) * 2;
    local.tm_isdst = -1;
    return int64_t(mktime(&local));
}
