// Host directories as DOS drives: opening, creating, removing and renaming
// files, and the attributes DOS keeps that a host does not (see
// host_directory.h for the rules).
#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/syscall.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <linux/openat2.h>
#include <map>
#include <memory>
#include <set>
#include <string>

#include "platform/dos_names.h"
#include "platform/host/host_directory_drive.h"
#include "platform/host/host_file.h"
#include "platform/text.h"

namespace {

constexpr uint8_t KeptBits = Attr::Hidden | Attr::System | Attr::Archive;

// Moves an entry without ever replacing one: renameat2 with
// RENAME_NOREPLACE, or link and unlink where the file system lacks it.
DosError RenameNoReplace(const Resolved& from, const Resolved& to, bool isDirectory)
{
    const int fromFd = from.parent->fd;
    const int toFd = to.parent->fd;
    if (renameat2(fromFd, from.name.c_str(), toFd, to.name.c_str(), RENAME_NOREPLACE) == 0)
        return DosError::None;
    if (errno == EEXIST)
        return DosError::AccessDenied;
    if ((errno != EINVAL && errno != ENOSYS) || isDirectory)
        return DosErrorFromErrno(errno, HostIo::Write);
    if (linkat(fromFd, from.name.c_str(), toFd, to.name.c_str(), 0) != 0)
        return errno == EEXIST ? DosError::AccessDenied : DosErrorFromErrno(errno, HostIo::Write);
    if (unlinkat(fromFd, from.name.c_str(), 0) != 0) {
        const int failure = errno;
        unlinkat(toFd, to.name.c_str(), 0);
        return DosErrorFromErrno(failure, HostIo::Write);
    }
    return DosError::None;
}

}   // namespace

uint8_t HostDirectoryFileSystem::FileAttributes(const std::string& key, const struct stat& st) const
{
    const auto kept = keptAttributes.find(key);
    uint8_t attributes = 0;
    if (S_ISDIR(st.st_mode))
        attributes = Attr::Directory | (kept != keptAttributes.end() ? kept->second.bits : 0);
    else
        attributes = kept != keptAttributes.end() ? kept->second.bits : Attr::Archive;
    const bool readOnly =
        kept != keptAttributes.end() && kept->second.readOnlyKept ? kept->second.readOnly : (st.st_mode & S_IWUSR) == 0;
    if (readOnly)
        attributes |= Attr::ReadOnly;
    return attributes;
}

// Opens a resolved entry that must be a regular file, relative to its
// directory's handle. O_NONBLOCK keeps a pipe swapped in meanwhile from
// blocking the open; fstat then refuses it. A file whose read-only
// attribute the run has cleared, but whose host permissions still refuse
// writing, is made writable for the one open call and set back at once.
OpenFileResult HostDirectoryFileSystem::OpenEntry(const Resolved& found, OpenMode mode, int extraFlags)
{
    int flags = O_CLOEXEC | O_NONBLOCK | O_NOCTTY | extraFlags;
    const bool wantsWrite = mode != OpenMode::Read;
    if (wantsWrite && !writeProtected)
        flags |= mode == OpenMode::Write ? O_WRONLY : O_RDWR;
    else
        flags |= O_RDONLY;
    int fd = WithDescriptor([&] {
        return found.link ? OpenBeneath(rootHandle->fd, found.key, flags)
                          : openat(found.parent->fd, found.name.c_str(), flags | O_NOFOLLOW);
    });
    if (fd < 0 && errno == EACCES && wantsWrite && !writeProtected && !found.link) {
        const int readable =
            openat(found.parent->fd, found.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC);
        struct stat st = {};
        if (readable >= 0 && fstat(readable, &st) == 0 && S_ISREG(st.st_mode) && st.st_uid == geteuid() &&
            (st.st_mode & S_IWUSR) == 0 && fchmod(readable, (st.st_mode & 07777) | S_IWUSR) == 0) {
            const std::string self = "/proc/self/fd/" + std::to_string(readable);
            // The descriptor's own link names that very file: no name is looked up again.
            fd = open(self.c_str(), flags & ~(O_CREAT | O_EXCL));
            const int failure = errno;
            (void)fchmod(readable, st.st_mode & 07777);
            errno = failure;
        }
        if (readable >= 0)
            close(readable);
        if (fd < 0)
            errno = EACCES;
    }
    if (fd < 0) {
        if (errno == EEXIST)
            return {(extraFlags & O_EXCL) != 0 ? DosError::FileExists : DosError::AccessDenied, nullptr};
        if (errno == ELOOP)
            return {DosError::AccessDenied, nullptr};
        return {DosErrorFromErrno(errno, HostIo::Lookup), nullptr};
    }
    struct stat st = {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode) || (!found.link && Foreign(fd, ""))) {
        close(fd);
        return {DosError::AccessDenied, nullptr};
    }
    fcntl(fd, F_SETFL, flags & ~O_NONBLOCK & (O_APPEND | O_ASYNC | O_DIRECT | O_NOATIME));
    const bool canRead = mode != OpenMode::Write;
    return {DosError::None, MakeHostFile(fd, canRead, wantsWrite, writeProtected)};
}

OpenFileResult HostDirectoryFileSystem::Open(const PathComponents& path, OpenMode mode)
{
    if (mode == OpenMode::Read && !path.empty()) {
        // One host call where that gives the same answer as looking the
        // entry up first: a regular file that is no link.
        const Resolved listed = Resolve(path, false, false);
        if (listed.error != DosError::None)
            return {listed.error, nullptr};
        TakenAhead ahead =
            reader != nullptr ? reader->Take(listed.parent->fd, listed.name, *closedAhead) : TakenAhead{};
        if (ahead.fd >= 0) {
            // The reader's descriptor, opened as below on the same handle
            // and on the drive's own mount, serves when a status of it shows
            // the file unchanged since and still under its names: removing
            // or replacing the name lowers the link count, renaming the file
            // moves its change time. No name is looked up again, so a mount
            // made over the name meanwhile is not crossed either.
            struct stat st = {};
            if (fstat(ahead.fd, &st) == 0 && S_ISREG(st.st_mode) && ahead.file->Same(st) &&
                !ForeignMount(ahead.file->mount)) {
                ++readAheadUsed;
                auto file = MakeHostFile(ahead.fd, true, false, writeProtected, int64_t(st.st_size),
                                         std::move(ahead.file), closedAhead, true);
                return {DosError::None, std::move(file)};
            }
            closedAhead->fds.push_back(ahead.fd);
            closedAhead->files.push_back(std::move(ahead.file));
            ahead = {};
        }
        const int fd = WithDescriptor([&] {
            return openat(listed.parent->fd, listed.name.c_str(),
                          O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_RDONLY);
        });
        if (fd >= 0) {
            struct stat st = {};
            uint64_t mount = 0;
            // O_NONBLOCK has no effect on reading a regular file, so it can stay.
            if (StatusAndMount(fd, "", st, mount) && S_ISREG(st.st_mode) && !ForeignMount(mount)) {
                // The ends read ahead serve only the very file, unchanged since.
                if (ahead.file != nullptr && !ahead.file->Same(st))
                    closedAhead->files.push_back(std::move(ahead.file));
                readAheadUsed += ahead.file != nullptr ? 1 : 0;
                auto file = MakeHostFile(fd, true, false, writeProtected, int64_t(st.st_size), std::move(ahead.file),
                                         closedAhead);
                return {DosError::None, std::move(file)};
            }
            close(fd);
        }
        if (ahead.file != nullptr)
            closedAhead->files.push_back(std::move(ahead.file));
    }
    const Resolved found = Resolve(path, false);
    if (found.error != DosError::None)
        return {found.error, nullptr};
    if (!found.usable)
        return {DosError::FileNotFound, nullptr};
    if (!S_ISREG(found.status.st_mode))
        return {DosError::AccessDenied, nullptr};
    if (mode != OpenMode::Read && (FileAttributes(found.key, found.status) & Attr::ReadOnly) != 0)
        return {DosError::AccessDenied, nullptr};
    return OpenEntry(found, mode, 0);
}

OpenFileResult HostDirectoryFileSystem::Create(const PathComponents& path, uint8_t attributes, bool exclusive)
{
    if (path.empty())
        return {DosError::AccessDenied, nullptr};
    const Resolved found = Resolve(path, true);
    if (found.error != DosError::None)
        return {found.error, nullptr};
    if (writeProtected)
        return {DosError::WriteProtected, nullptr};
    if (found.exists) {
        if (exclusive)
            return {DosError::FileExists, nullptr};
        if (!found.usable || !S_ISREG(found.status.st_mode) ||
            (FileAttributes(found.key, found.status) & Attr::ReadOnly) != 0)
            return {DosError::AccessDenied, nullptr};
        OpenFileResult opened = OpenEntry(found, OpenMode::ReadWrite, O_TRUNC);
        if (opened.error == DosError::None)
            keptAttributes[found.key] = {uint8_t((attributes & KeptBits) | Attr::Archive), false, false};
        return opened;
    }
    const mode_t createMode = (attributes & Attr::ReadOnly) != 0 ? 0444 : 0666;
    const int fd = WithDescriptor([&] {
        return openat(found.parent->fd, found.name.c_str(),
                      O_CREAT | O_EXCL | O_NOFOLLOW | O_RDWR | O_CLOEXEC | O_NOCTTY, createMode);
    });
    Forget();
    if (fd < 0) {
        if (errno == EEXIST)
            return {DosError::FileExists, nullptr};
        return {DosErrorFromErrno(errno, HostIo::Lookup), nullptr};
    }
    keptAttributes[found.key] = {uint8_t((attributes & KeptBits) | Attr::Archive), false, false};
    return {DosError::None, MakeHostFile(fd, true, true, writeProtected)};
}

DosError HostDirectoryFileSystem::Delete(const PathComponents& path)
{
    RememberGone(path);
    if (path.empty())
        return DosError::AccessDenied;
    const Resolved found = Resolve(path, false);
    if (found.error != DosError::None)
        return found.error;
    if (!found.usable)
        return DosError::FileNotFound;
    if (!S_ISREG(found.status.st_mode) || (FileAttributes(found.key, found.status) & Attr::ReadOnly) != 0)
        return DosError::AccessDenied;
    if (writeProtected)
        return DosError::WriteProtected;
    Forget();
    if (unlinkat(found.parent->fd, found.name.c_str(), 0) != 0)
        return DosErrorFromErrno(errno, HostIo::Write);
    keptAttributes.erase(found.key);
    return DosError::None;
}

DosError HostDirectoryFileSystem::Rename(const PathComponents& from, const PathComponents& to)
{
    RememberGone(from);
    if (from.empty() || to.empty())
        return DosError::AccessDenied;
    const Resolved source = Resolve(from, false);
    if (source.error != DosError::None)
        return source.error;
    if (!source.usable)
        return DosError::FileNotFound;
    const bool isDirectory = S_ISDIR(source.status.st_mode);
    if (!isDirectory && !S_ISREG(source.status.st_mode))
        return DosError::AccessDenied;
    const Resolved target = Resolve(to, true);
    if (target.error != DosError::None)
        return target.error == DosError::FileNotFound ? DosError::PathNotFound : target.error;
    if (target.exists)
        return DosError::AccessDenied;
    if (writeProtected)
        return DosError::WriteProtected;
    Forget();
    const DosError moved = RenameNoReplace(source, target, isDirectory);
    if (moved != DosError::None)
        return moved;
    if (isDirectory)
        ForgetHandles();   // the keys below it have changed
    const auto kept = keptAttributes.find(source.key);
    if (kept != keptAttributes.end()) {
        const Kept bits = kept->second;
        keptAttributes.erase(kept);
        keptAttributes[target.key] = bits;
    }
    return DosError::None;
}

// rename(2) puts the new file in place in one step. The new file takes the
// old one's permission bits (and owner, where the host allows it) first, so
// the replacement is never seen with others. A link is not replaced: that
// would cut it from the file it leads to.
DosError HostDirectoryFileSystem::Replace(const PathComponents& from, const PathComponents& to)
{
    if (from.empty() || to.empty())
        return DosError::AccessDenied;
    const Resolved source = Resolve(from, false);
    if (source.error != DosError::None)
        return source.error;
    const Resolved target = Resolve(to, false);
    if (target.error != DosError::None)
        return target.error;
    if (!source.usable || !target.usable)
        return DosError::FileNotFound;
    if (!S_ISREG(source.status.st_mode) || !S_ISREG(target.status.st_mode) || source.link || target.link ||
        (source.status.st_ino == target.status.st_ino && source.status.st_dev == target.status.st_dev) ||
        (FileAttributes(target.key, target.status) & Attr::ReadOnly) != 0)
        return DosError::AccessDenied;
    if (writeProtected)
        return DosError::WriteProtected;
    Forget();
    // The new file's bits are set through a handle on it, never by name.
    const int fd = WithDescriptor(
        [&] { return openat(source.parent->fd, source.name.c_str(), O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC); });
    struct stat st = {};
    if (fd < 0)
        return DosErrorFromErrno(errno, HostIo::Write);
    DosError result = DosError::None;
    if (fstat(fd, &st) != 0 || st.st_ino != source.status.st_ino || !S_ISREG(st.st_mode))
        result = DosError::AccessDenied;
    else if (fchmod(fd, target.status.st_mode & 07777) != 0)
        result = DosErrorFromErrno(errno, HostIo::Write);
    else if (fchown(fd, target.status.st_uid, target.status.st_gid) != 0 && errno != EPERM)
        result = DosErrorFromErrno(errno, HostIo::Write);
    close(fd);
    if (result != DosError::None)
        return result;
    if (renameat(source.parent->fd, source.name.c_str(), target.parent->fd, target.name.c_str()) != 0)
        return DosErrorFromErrno(errno, HostIo::Write);
    keptAttributes.erase(source.key);
    return DosError::None;
}

AttributeResult HostDirectoryFileSystem::GetAttributes(const PathComponents& path)
{
    const Resolved found = Resolve(path, false);
    if (found.error != DosError::None)
        return {found.error, 0};
    if (!found.usable)
        return {DosError::FileNotFound, 0};
    const bool listable =
        S_ISREG(found.status.st_mode) || (S_ISDIR(found.status.st_mode) && found.status.st_dev == rootDevice);
    if (!listable)
        return {DosError::FileNotFound, 0};
    return {DosError::None, FileAttributes(found.key, found.status)};
}

// Kept for the run only: the host permissions stay as they are, so a run
// that is killed leaves every file as it found it.
DosError HostDirectoryFileSystem::SetAttributes(const PathComponents& path, uint8_t attributes)
{
    if ((attributes & (Attr::Volume | Attr::Directory)) != 0 || path.empty())
        return DosError::AccessDenied;
    const Resolved found = Resolve(path, false);
    if (found.error != DosError::None)
        return found.error;
    const bool listable = found.usable && (S_ISREG(found.status.st_mode) ||
                                           (S_ISDIR(found.status.st_mode) && found.status.st_dev == rootDevice));
    if (!listable)
        return DosError::FileNotFound;
    if (writeProtected)
        return DosError::WriteProtected;
    const bool readOnly = (attributes & Attr::ReadOnly) != 0;
    const bool hostReadOnly = (found.status.st_mode & S_IWUSR) == 0;
    keptAttributes[found.key] = {uint8_t(attributes & KeptBits), readOnly != hostReadOnly, readOnly};
    return DosError::None;
}

// Answered from the drive's flag, the file system's and the directory's
// permission for this process; nothing is created.
DosError HostDirectoryFileSystem::CheckWritable(const PathComponents& path)
{
    const PathComponents directory(path.begin(), path.end() - (path.empty() ? 0 : 1));
    const Resolved found = Resolve(directory, false);
    struct stat status = {};
    const DirectoryHandle handle = found.error == DosError::None ? EnterResolved(found, status) : nullptr;
    if (handle == nullptr)
        return DosError::PathNotFound;
    if (writeProtected)
        return DosError::WriteProtected;
    struct statvfs volume = {};
    if (fstatvfs(handle->fd, &volume) == 0 && (volume.f_flag & ST_RDONLY) != 0)
        return DosError::WriteProtected;
    if (faccessat(handle->fd, ".", W_OK | X_OK, AT_EACCESS) != 0)
        return errno == EROFS ? DosError::WriteProtected : DosError::AccessDenied;
    return DosError::None;
}
