// The host machine's devices: NUL, PRN (appended to the --printer file)
// and the running program's own file, read only, which the self-check
// reads under the name \DEV\TLVSCAN$.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <ctime>

#include "platform/host/host_machine.h"
#include "platform/host/posix_file.h"

namespace {

// A device on a host descriptor, closed with the file.
class DescriptorFile : public DriveFile {
public:
    explicit DescriptorFile(int fd) : fd(fd) {}
    ~DescriptorFile() override { (void)Close(); }
    DosError Close() override
    {
        if (fd >= 0)
            close(fd);
        // The reset lets Close run twice: the destructor calls it again, and by then the host may
        // have given the same number to another file. NUL's -1 passes the test above in the same
        // way.
        fd = -1;
        return DosError::None;
    }

protected:
    int fd = -1;
};

class ProgramFile final : public DescriptorFile {
public:
    using DescriptorFile::DescriptorFile;
    CountResult Read(std::span<uint8_t> buffer) override
    {
        const ssize_t got = ReadFull(fd, buffer);
        // Only a negative count is a fault; a short count, down to 0, is passed on as success.
        return got < 0 ? CountResult{DosError::ReadFault, 0} : CountResult{DosError::None, uint32_t(got)};
    }
    CountResult Write(std::span<const uint8_t>) override { return {DosError::AccessDenied, 0}; }
    LargePositionResult Seek(int64_t offset, SeekOrigin origin, uint64_t limit) override
    {
        const int whence = origin == SeekOrigin::Start ? SEEK_SET : origin == SeekOrigin::Current ? SEEK_CUR : SEEK_END;
        // The old position is taken first because lseek has already moved by the time limit can be
        // checked. With limit 100, an offset of 150 from the start moves to 150, is refused, and
        // the position goes back to where it was.
        const off_t here = lseek(fd, 0, SEEK_CUR);
        const off_t moved = lseek(fd, off_t(offset), whence);
        // A position before the start or past limit is refused without moving.
        if (moved < 0 || uint64_t(moved) > limit) {
            if (here >= 0)
                (void)lseek(fd, here, SEEK_SET);
            return {DosError::InvalidFunction, uint64_t(here < 0 ? 0 : here)};
        }
        return {DosError::None, uint64_t(moved)};
    }
    FileTimeResult GetTime() override
    {
        struct stat st = {};
        // When fstat fails the current time stands in, so the caller still gets a valid time and
        // no error.
        const PackedTime packed = PackHostTime(fstat(fd, &st) == 0 ? int64_t(st.st_mtime) : int64_t(time(nullptr)));
        return {DosError::None, packed.time, packed.date};
    }
    DosError SetTime(uint16_t, uint16_t) override { return DosError::AccessDenied; }
    std::unique_ptr<DriveFile> Duplicate(DosError& error) override
    {
        // The copy has its own descriptor, to be closed on its own, but shares the file position:
        // a read or seek through one moves the other.
        const int copy = fcntl(fd, F_DUPFD_CLOEXEC, 0);
        error = copy < 0 ? DosError::TooManyOpenFiles : DosError::None;
        return copy < 0 ? nullptr : std::make_unique<ProgramFile>(copy);
    }
};

// NUL (no descriptor) swallows writes and reads nothing; PRN appends to
// its file.
class DeviceFile final : public DescriptorFile {
public:
    using DescriptorFile::DescriptorFile;
    CountResult Read(std::span<uint8_t>) override { return {}; }
    CountResult Write(std::span<const uint8_t> bytes) override
    {
        // NUL skips the host call and reports all bytes written. For a printer file a short write,
        // say 4 of 10 bytes, is a WriteFault with count 0, though those 4 may be in the file.
        if (fd >= 0 && WriteAll(fd, bytes) < bytes.size())
            return {DosError::WriteFault, 0};
        return {DosError::None, uint32_t(bytes.size())};
    }
    LargePositionResult Seek(int64_t, SeekOrigin, uint64_t) override { return {}; }
    FileTimeResult GetTime() override
    {
        const PackedTime now = PackHostTime(int64_t(time(nullptr)));
        return {DosError::None, now.time, now.date};
    }
    DosError SetTime(uint16_t, uint16_t) override { return DosError::None; }
    std::unique_ptr<DriveFile> Duplicate(DosError& error) override
    {
        const int copy = fd < 0 ? -1 : fcntl(fd, F_DUPFD_CLOEXEC, 0);
        // A copy of -1 has two causes: duplicating NUL, which gives another NUL, and a failed
        // fcntl, which is the error. Testing fd tells them apart.
        error = fd >= 0 && copy < 0 ? DosError::TooManyOpenFiles : DosError::None;
        return error == DosError::None ? std::make_unique<DeviceFile>(copy) : nullptr;
    }
};

}   // namespace

std::unique_ptr<DriveFile> OpenNulDevice()
{
    return std::make_unique<DeviceFile>(-1);
}

OpenFileResult OpenProgramFile()
{
    // On Linux this link leads to the running executable even after its file was renamed or
    // deleted.
    const int fd = open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return {DosError::FileNotFound, nullptr};
    return {DosError::None, std::make_unique<ProgramFile>(fd)};
}

OpenFileResult OpenPrinterFile(const std::string& printerFile)
{
    if (printerFile.empty())
        return {DosError::FileNotFound, nullptr};
    // O_APPEND puts each write at the current end of the file, also when others write to it;
    // O_NOCTTY keeps a terminal named here from becoming the controlling one.
    const int fd = open(printerFile.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0)
        return {DosErrorFromErrno(errno, HostIo::Write), nullptr};
    return {DosError::None, std::make_unique<DeviceFile>(fd)};
}
