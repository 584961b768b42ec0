// Host directories as DOS drives: name mapping, confinement to the drive's
// root, regular files only, and the attributes DOS keeps that a host does
// not (see host_directory.h for the rules).
#include "platform/host/host_directory.h"

#include "platform/dos_names.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

char UpperAscii(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

std::string UpperName(std::string_view name)
{
    std::string upper(name);
    for (char& c : upper)
        c = UpperAscii(c);
    return upper;
}

std::string Join(const std::string& directory, std::string_view name)
{
    std::string path = directory;
    if (path.empty() || path.back() != '/')
        path += '/';
    path += name;
    return path;
}

// realpath into a string; empty when the path does not resolve.
std::string RealPath(const std::string& path)
{
    char* resolved = realpath(path.c_str(), nullptr);
    if (resolved == nullptr)
        return {};
    std::string result = resolved;
    free(resolved);
    return result;
}

// One open host file. Writes through a write-protected drive fail as on a
// locked diskette; a time set on the handle stays, as DOS keeps it, even
// when the file is written afterwards.
class HostFile final : public DriveFile {
public:
    HostFile(int fd, bool canRead, bool canWrite, bool writeProtected)
        : fd(fd), canRead(canRead), canWrite(canWrite), writeProtected(writeProtected)
    {
    }
    ~HostFile() override { (void)Close(); }

    CountResult Read(std::span<uint8_t> buffer) override
    {
        if (!canRead)
            return {DosError::AccessDenied, 0};
        size_t done = 0;
        while (done < buffer.size()) {
            const ssize_t got = read(fd, buffer.data() + done, buffer.size() - done);
            if (got < 0 && errno == EINTR)
                continue;
            if (got < 0) {
                offset = -1;
                return {DosErrorFromErrno(errno, HostIo::Read), 0};
            }
            if (got == 0)
                break;
            done += size_t(got);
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
        if (bytes.empty())
            return Truncate();
        size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t put = write(fd, bytes.data() + done, bytes.size() - done);
            if (put < 0 && errno == EINTR)
                continue;
            if (put < 0 && (errno == ENOSPC || errno == EDQUOT))
                break;   // a full disk is a short write, as on DOS
            if (put < 0) {
                offset = -1;
                return {DosErrorFromErrno(errno, HostIo::Write), 0};
            }
            done += size_t(put);
        }
        if (offset >= 0)
            offset += int64_t(done);
        return {DosError::None, uint32_t(done)};
    }

    // A seek that fails leaves the position where it was and tells it, as
    // the simulated machine does.
    PositionResult Seek(int32_t distance, SeekOrigin origin) override
    {
        // One call where the host can do it: it refuses a negative result
        // without moving, and a result past 4 GB is undone.
        if (origin == SeekOrigin::Current || (origin == SeekOrigin::End && offset >= 0)) {
            const int64_t before = offset;
            const off_t moved = lseek(fd, distance, origin == SeekOrigin::Current ? SEEK_CUR : SEEK_END);
            if (moved < 0) {
                if (errno == EINVAL)
                    return Refused();
                offset = -1;
                return {DosErrorFromErrno(errno, HostIo::Read), 0};
            }
            if (moved <= off_t(UINT32_MAX)) {
                offset = moved;
                return {DosError::None, uint32_t(moved)};
            }
            (void)lseek(fd, origin == SeekOrigin::Current ? moved - distance : off_t(before), SEEK_SET);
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
        const int64_t target = base + distance;
        if (target < 0 || target > int64_t(UINT32_MAX))
            return Refused();
        if (lseek(fd, off_t(target), SEEK_SET) < 0) {
            offset = -1;
            return {DosErrorFromErrno(errno, HostIo::Read), 0};
        }
        offset = target;
        return {DosError::None, uint32_t(target)};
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
        const int copy = fcntl(fd, F_DUPFD_CLOEXEC, 0);
        if (copy < 0) {
            error = DosErrorFromErrno(errno, HostIo::Lookup);
            return nullptr;
        }
        error = DosError::None;
        offset = -1;   // moved through the copy as well from now on
        auto duplicate = std::make_unique<HostFile>(copy, canRead, canWrite, writeProtected);
        duplicate->offset = -1;
        return duplicate;
    }

    DosError Close() override
    {
        if (fd < 0)
            return DosError::InvalidHandle;
        DosError result = timePending ? ApplyTime() : DosError::None;
        if (close(fd) != 0 && result == DosError::None)
            result = DosErrorFromErrno(errno, HostIo::Write);
        fd = -1;
        return result;
    }

private:
    PositionResult Refused()
    {
        const off_t here = offset >= 0 ? off_t(offset) : lseek(fd, 0, SEEK_CUR);
        return {DosError::InvalidFunction, here >= 0 && here <= off_t(UINT32_MAX) ? uint32_t(here) : 0};
    }

    CountResult Truncate()
    {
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

    int fd = -1;
    bool canRead = false;
    bool canWrite = false;
    bool writeProtected = false;
    bool timePending = false;
    int64_t pendingSeconds = 0;
    // The host position as this file last moved it; -1 unknown (after a
    // failure, or shared with a duplicate that may move it).
    int64_t offset = 0;
};

// Where a DOS path leads on the host.
struct Resolved {
    DosError error = DosError::None;
    std::string parent;     // real path of the directory holding the entry
    std::string entry;      // parent + host name (the entry itself, a link not followed)
    std::string real;       // the entry's real path; empty when it leads nowhere or outside
    bool exists = false;    // the name is in parent
    struct stat status = {};   // of real, when real is set
    PathComponents listed;  // the path as listings spell it
};

Resolved Failed(DosError error)
{
    Resolved result;
    result.error = error;
    return result;
}

class HostDirectoryFileSystem final : public HostDirectoryDrive {
public:
    HostDirectoryFileSystem(std::string root, dev_t device, bool writeProtected)
        : root(std::move(root)), rootDevice(device), writeProtected(writeProtected)
    {
    }

    OpenFileResult Open(const PathComponents& path, OpenMode mode) override;
    OpenFileResult Create(const PathComponents& path, uint8_t attributes, bool exclusive) override;
    DosError Delete(const PathComponents& path) override;
    DosError Rename(const PathComponents& from, const PathComponents& to) override;
    DosError Replace(const PathComponents& from, const PathComponents& to) override;
    AttributeResult GetAttributes(const PathComponents& path) override;
    DosError SetAttributes(const PathComponents& path, uint8_t attributes) override;
    DosError List(const PathComponents& directory, bool withDots, std::vector<DriveEntry>& out) override;
    DosError ListedPath(const PathComponents& path, PathComponents& out) override;
    DosError ListMatching(const PathComponents& directory, bool withDots, std::string_view pattern,
                          std::vector<DriveEntry>& out) override;
    std::string HostPathOf(const PathComponents& path) override
    {
        const Resolved found = Resolve(path, true, false);
        return found.error == DosError::None ? found.entry : std::string();
    }

private:
    bool Inside(const std::string& real) const
    {
        if (real == root)
            return true;
        const std::string prefix = root == "/" ? root : root + "/";
        return real.compare(0, prefix.size(), prefix) == 0;
    }
    // The names of one host directory, as last read.
    struct Listing {
        std::string directory;   // real path; empty: slot unused
        struct stat status = {};
        uint64_t lastUse = 0;
        std::vector<std::string> names;   // byte order
        std::vector<std::pair<std::string, size_t>> upper;   // upper-case name, index in names; sorted
        // By index in names: the name as listings show it (upper case, or
        // the host spelling for a case twin); empty when not listable.
        std::vector<std::string> listed;
    };
    // known: the directory's status when the caller has just taken it.
    const Listing& Names(const std::string& directory, const struct stat* known = nullptr);
    const std::string* Lookup(const std::string& directory, const std::string& name, const struct stat* known,
                              const Listing*& listing);
    void Forget()
    {
        for (Listing& listing : listings)
            listing.directory.clear();
    }
    // statLast false: the last component is only found, not looked up on
    // the host (entry set, real and status not). needListed: fill listed.
    Resolved Resolve(const PathComponents& path, bool missingLastAllowed, bool statLast = true,
                     bool needListed = false);
    bool ExactFirst(const std::string& directory, const std::string& name) const;
    DosError ListEntries(const PathComponents& directory, bool withDots, const std::string_view* pattern,
                         std::vector<DriveEntry>& out);
    OpenFileResult OpenListedForReading(const std::string& entry);
    uint8_t FileAttributes(const std::string& real, const struct stat& st) const;
    OpenFileResult OpenReal(const std::string& path, OpenMode mode, int extraFlags, mode_t createMode);

    std::string root;   // real path
    dev_t rootDevice = 0;
    bool writeProtected = false;
    // Hidden, system and archive bits by real host path; absent: archive only
    // for files, nothing for directories.
    std::map<std::string, uint8_t> keptAttributes;
    // The directories read last, each valid while its identity and time
    // stay: a walk goes back and forth between a directory and the ones
    // above it, so one would be read again at nearly every open.
    static constexpr size_t CachedListings = 16;
    std::array<Listing, CachedListings> listings;
    uint64_t useCounter = 0;
    Listing unreadable;   // stays empty
};

constexpr uint8_t KeptBits = Attr::Hidden | Attr::System | Attr::Archive;

// The names of a host directory in byte order (empty when unreadable).
const HostDirectoryFileSystem::Listing& HostDirectoryFileSystem::Names(const std::string& directory,
                                                                       const struct stat* known)
{
    struct stat st = {};
    if (known != nullptr)
        st = *known;
    else if (stat(directory.c_str(), &st) != 0)
        return unreadable;
    Listing* slot = &listings[0];
    for (Listing& listing : listings) {
        if (listing.directory == directory) {
            slot = &listing;
            break;
        }
        if (listing.lastUse < slot->lastUse)
            slot = &listing;
    }
    slot->lastUse = ++useCounter;
    if (slot->directory == directory && st.st_dev == slot->status.st_dev && st.st_ino == slot->status.st_ino &&
        st.st_mtim.tv_sec == slot->status.st_mtim.tv_sec && st.st_mtim.tv_nsec == slot->status.st_mtim.tv_nsec)
        return *slot;
    slot->directory = directory;
    slot->status = st;
    slot->names.clear();
    if (DIR* listing = opendir(directory.c_str())) {
        while (const struct dirent* entry = readdir(listing)) {
            const std::string_view name = entry->d_name;
            if (name != "." && name != "..")
                slot->names.emplace_back(name);
        }
        closedir(listing);
    }
    std::sort(slot->names.begin(), slot->names.end());
    slot->upper.clear();
    for (size_t i = 0; i < slot->names.size(); ++i)
        if (IsListableHostName(slot->names[i]))
            slot->upper.emplace_back(UpperName(slot->names[i]), i);
    std::sort(slot->upper.begin(), slot->upper.end());
    // Case twins (equal upper-case names, next to each other) are listed in
    // their host spelling, so that neither hides the other.
    slot->listed.assign(slot->names.size(), std::string());
    const auto& upper = slot->upper;
    for (size_t j = 0; j < upper.size(); ++j) {
        const bool twin = (j > 0 && upper[j - 1].first == upper[j].first) ||
                          (j + 1 < upper.size() && upper[j + 1].first == upper[j].first);
        slot->listed[upper[j].second] = twin ? slot->names[upper[j].second] : upper[j].first;
    }
    return *slot;
}

// The host name a DOS name stands for in directory: the exact spelling
// first, else the first name in byte order that matches without regard to
// case. nullptr when none does. listing is the directory's, for its listed names.
const std::string* HostDirectoryFileSystem::Lookup(const std::string& directory, const std::string& name,
                                                   const struct stat* known, const Listing*& listing)
{
    listing = &Names(directory, known);
    const std::vector<std::string>& names = listing->names;
    const auto exact = std::lower_bound(names.begin(), names.end(), name);
    if (exact != names.end() && *exact == name)
        return &*exact;
    // Directory times are coarse: a name made since the listing was read
    // can leave the time unchanged. The exact name is checked on the host.
    // (A host that folds case itself finds a name the listing spells
    // otherwise: that spelling is then found below.)
    struct stat st = {};
    if (lstat(Join(directory, name).c_str(), &st) == 0) {
        Forget();
        listing = &Names(directory);
        const std::vector<std::string>& fresh = listing->names;
        const auto found = std::lower_bound(fresh.begin(), fresh.end(), name);
        if (found != fresh.end() && *found == name)
            return &*found;
    }
    const std::pair<std::string, size_t> key{UpperName(name), 0};
    const auto folded = std::lower_bound(listing->upper.begin(), listing->upper.end(), key);
    if (folded == listing->upper.end() || folded->first != key.first)
        return nullptr;
    return &listing->names[folded->second];
}

// Whether the exact spelling of a name is worth trying on the host before
// its directory's listing: unless the listing last read there spells it
// otherwise. Only an order of trying: both ways follow the same rule, the
// exact spelling first.
bool HostDirectoryFileSystem::ExactFirst(const std::string& directory, const std::string& name) const
{
    for (const Listing& listing : listings) {
        if (listing.directory != directory)
            continue;
        if (std::binary_search(listing.names.begin(), listing.names.end(), name))
            return true;
        const std::pair<std::string, size_t> key{UpperName(name), 0};
        const auto folded = std::lower_bound(listing.upper.begin(), listing.upper.end(), key);
        return folded == listing.upper.end() || folded->first != key.first;
    }
    return true;
}

Resolved HostDirectoryFileSystem::Resolve(const PathComponents& path, bool missingLastAllowed, bool statLast,
                                          bool needListed)
{
    Resolved result;
    std::string directory = root;
    struct stat directoryStatus = {};
    bool directoryKnown = false;   // directoryStatus is the directory's, just taken
    for (size_t i = 0; i < path.size(); ++i) {
        const bool last = i + 1 == path.size();
        const DosError notFound = last ? DosError::FileNotFound : DosError::PathNotFound;
        if (!IsListableHostName(path[i]) || path[i] == "." || path[i] == "..")
            return Failed(notFound);
        std::string entry;
        struct stat st = {};
        bool looked = false;   // st is entry's, not following a link
        // The exact spelling wins when the host has it, so where it does the
        // listing need not be read nor checked.
        if (!needListed && ExactFirst(directory, path[i])) {
            entry = Join(directory, path[i]);
            if (last && !statLast) {
                result.parent = directory;
                result.entry = entry;
                result.exists = true;
                break;
            }
            looked = lstat(entry.c_str(), &st) == 0;
        }
        for (int attempt = 0; !looked && attempt < 2; ++attempt) {
            // A name the listing has but the host has not: the listing is
            // older than the directory's time shows (a rename that only
            // changed case, say); it is read again once.
            if (attempt == 1) {
                if (errno != ENOENT)
                    break;
                Forget();
            }
            const Listing* listing = nullptr;
            const std::string* found =
                Lookup(directory, path[i], directoryKnown && attempt == 0 ? &directoryStatus : nullptr, listing);
            if (found == nullptr) {
                if (!last || !missingLastAllowed)
                    return Failed(notFound);
                result.parent = directory;
                result.entry = Join(directory, UpperName(path[i]));
                result.listed.push_back(UpperName(path[i]));
                return result;
            }
            if (attempt == 1)
                result.listed.pop_back();
            result.listed.push_back(listing->listed[size_t(found - listing->names.data())]);
            entry = Join(directory, *found);
            if (last && !statLast)
                break;
            looked = lstat(entry.c_str(), &st) == 0;
        }
        if (last && !statLast) {
            result.parent = directory;
            result.entry = entry;
            result.exists = true;
            break;
        }
        // directory is a real path and the host name a plain name, so an
        // entry that is no link is its own real path; only a link needs
        // resolving.
        std::string real;
        bool usable = looked;
        if (usable && S_ISLNK(st.st_mode)) {
            real = RealPath(entry);
            usable = !real.empty() && Inside(real) && stat(real.c_str(), &st) == 0;
        } else if (usable) {
            real = entry;
        }
        if (!usable)
            real.clear();
        if (!last) {
            if (!usable || !S_ISDIR(st.st_mode) || st.st_dev != rootDevice)
                return Failed(DosError::PathNotFound);
            directory = real;
            directoryStatus = st;
            directoryKnown = true;
            continue;
        }
        result.parent = directory;
        result.entry = entry;
        result.exists = true;
        if (usable) {
            result.real = real;
            result.status = st;
        }
    }
    if (path.empty()) {
        result.parent = root;
        result.entry = root;
        result.real = root;
        result.exists = true;
        if (stat(root.c_str(), &result.status) != 0)
            return Failed(DosError::PathNotFound);
    }
    return result;
}

uint8_t HostDirectoryFileSystem::FileAttributes(const std::string& real, const struct stat& st) const
{
    const auto kept = keptAttributes.find(real);
    uint8_t attributes = 0;
    if (S_ISDIR(st.st_mode))
        attributes = Attr::Directory | (kept != keptAttributes.end() ? kept->second : 0);
    else
        attributes = kept != keptAttributes.end() ? kept->second : Attr::Archive;
    if ((st.st_mode & S_IWUSR) == 0)
        attributes |= Attr::ReadOnly;
    return attributes;
}

// Opens a host path that must be a regular file. O_NONBLOCK keeps a pipe
// swapped in meanwhile from blocking the open; fstat then refuses it.
OpenFileResult HostDirectoryFileSystem::OpenReal(const std::string& path, OpenMode mode, int extraFlags,
                                                 mode_t createMode)
{
    int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | extraFlags;
    const bool wantsWrite = mode != OpenMode::Read;
    if (wantsWrite && !writeProtected)
        flags |= mode == OpenMode::Write ? O_WRONLY : O_RDWR;
    else
        flags |= O_RDONLY;
    const int fd = open(path.c_str(), flags, createMode);
    if (fd < 0) {
        if (errno == EEXIST)
            return {(extraFlags & O_EXCL) != 0 ? DosError::FileExists : DosError::AccessDenied, nullptr};
        if (errno == ELOOP)
            return {DosError::AccessDenied, nullptr};
        return {DosErrorFromErrno(errno, HostIo::Lookup), nullptr};
    }
    struct stat st = {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return {DosError::AccessDenied, nullptr};
    }
    fcntl(fd, F_SETFL, flags & ~O_NONBLOCK);   // of the flags F_SETFL takes, only O_NONBLOCK was set
    const bool canRead = mode != OpenMode::Write;
    return {DosError::None, std::make_unique<HostFile>(fd, canRead, wantsWrite, writeProtected)};
}

// Opens a listed entry for reading in one host call where that gives the
// same answer as looking it up first: a regular file that is no link.
// Anything else (a link, a vanished name, a pipe, an error) has error set
// and no file, and is asked again the long way.
OpenFileResult HostDirectoryFileSystem::OpenListedForReading(const std::string& entry)
{
    const int flags = O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_RDONLY;
    const int fd = open(entry.c_str(), flags);
    if (fd < 0)
        return {DosError::FileNotFound, nullptr};
    struct stat st = {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return {DosError::FileNotFound, nullptr};
    }
    // O_NONBLOCK has no effect on reading a regular file, so it can stay.
    return {DosError::None, std::make_unique<HostFile>(fd, true, false, writeProtected)};
}

OpenFileResult HostDirectoryFileSystem::Open(const PathComponents& path, OpenMode mode)
{
    if (mode == OpenMode::Read && !path.empty()) {
        const Resolved listed = Resolve(path, false, false);
        if (listed.error != DosError::None)
            return {listed.error, nullptr};
        OpenFileResult opened = OpenListedForReading(listed.entry);
        if (opened.error == DosError::None)
            return opened;
    }
    const Resolved found = Resolve(path, false);
    if (found.error != DosError::None)
        return {found.error, nullptr};
    if (found.real.empty())
        return {DosError::FileNotFound, nullptr};
    if (!S_ISREG(found.status.st_mode))
        return {DosError::AccessDenied, nullptr};
    if (mode != OpenMode::Read && (FileAttributes(found.real, found.status) & Attr::ReadOnly) != 0)
        return {DosError::AccessDenied, nullptr};
    return OpenReal(found.real, mode, 0, 0);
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
        if (found.real.empty() || !S_ISREG(found.status.st_mode) ||
            (FileAttributes(found.real, found.status) & Attr::ReadOnly) != 0)
            return {DosError::AccessDenied, nullptr};
        OpenFileResult opened = OpenReal(found.real, OpenMode::ReadWrite, O_TRUNC, 0);
        if (opened.error == DosError::None)
            keptAttributes[found.real] = uint8_t((attributes & KeptBits) | Attr::Archive);
        return opened;
    }
    const mode_t createMode = (attributes & Attr::ReadOnly) != 0 ? 0444 : 0666;
    OpenFileResult created = OpenReal(found.entry, OpenMode::ReadWrite, O_CREAT | O_EXCL, createMode);
    Forget();
    if (created.error == DosError::None)
        keptAttributes[found.entry] = uint8_t((attributes & KeptBits) | Attr::Archive);
    return created;
}

DosError HostDirectoryFileSystem::Delete(const PathComponents& path)
{
    if (path.empty())
        return DosError::AccessDenied;
    const Resolved found = Resolve(path, false);
    if (found.error != DosError::None)
        return found.error;
    if (found.real.empty())
        return DosError::FileNotFound;
    if (!S_ISREG(found.status.st_mode) || (FileAttributes(found.real, found.status) & Attr::ReadOnly) != 0)
        return DosError::AccessDenied;
    if (writeProtected)
        return DosError::WriteProtected;
    Forget();
    if (unlink(found.entry.c_str()) != 0)
        return DosErrorFromErrno(errno, HostIo::Write);
    if (found.entry == found.real)
        keptAttributes.erase(found.real);
    return DosError::None;
}

// Moves an entry without ever replacing one: renameat2 with
// RENAME_NOREPLACE, or link and unlink where the file system lacks it.
DosError RenameNoReplace(const std::string& from, const std::string& to, bool isDirectory)
{
    if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0)
        return DosError::None;
    if (errno == EEXIST)
        return DosError::AccessDenied;
    if ((errno != EINVAL && errno != ENOSYS) || isDirectory)
        return DosErrorFromErrno(errno, HostIo::Write);
    if (link(from.c_str(), to.c_str()) != 0)
        return errno == EEXIST ? DosError::AccessDenied : DosErrorFromErrno(errno, HostIo::Write);
    if (unlink(from.c_str()) != 0) {
        const int failure = errno;
        unlink(to.c_str());
        return DosErrorFromErrno(failure, HostIo::Write);
    }
    return DosError::None;
}

DosError HostDirectoryFileSystem::Rename(const PathComponents& from, const PathComponents& to)
{
    if (from.empty() || to.empty())
        return DosError::AccessDenied;
    const Resolved source = Resolve(from, false);
    if (source.error != DosError::None)
        return source.error;
    if (source.real.empty())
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
    const DosError moved = RenameNoReplace(source.entry, target.entry, isDirectory);
    if (moved != DosError::None)
        return moved;
    const auto kept = keptAttributes.find(source.entry);
    if (kept != keptAttributes.end()) {
        const uint8_t bits = kept->second;
        keptAttributes.erase(kept);
        keptAttributes[target.entry] = bits;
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
    if (source.real.empty() || target.real.empty())
        return DosError::FileNotFound;
    if (!S_ISREG(source.status.st_mode) || !S_ISREG(target.status.st_mode) || source.entry != source.real ||
        target.entry != target.real || source.real == target.real ||
        (FileAttributes(target.real, target.status) & Attr::ReadOnly) != 0)
        return DosError::AccessDenied;
    if (writeProtected)
        return DosError::WriteProtected;
    Forget();
    if (chmod(source.real.c_str(), target.status.st_mode & 07777) != 0)
        return DosErrorFromErrno(errno, HostIo::Write);
    if (lchown(source.real.c_str(), target.status.st_uid, target.status.st_gid) != 0 && errno != EPERM)
        return DosErrorFromErrno(errno, HostIo::Write);
    if (rename(source.real.c_str(), target.real.c_str()) != 0)
        return DosErrorFromErrno(errno, HostIo::Write);
    keptAttributes.erase(source.real);
    return DosError::None;
}

AttributeResult HostDirectoryFileSystem::GetAttributes(const PathComponents& path)
{
    const Resolved found = Resolve(path, false);
    if (found.error != DosError::None)
        return {found.error, 0};
    if (found.real.empty())
        return {DosError::FileNotFound, 0};
    const bool listable = S_ISREG(found.status.st_mode) ||
                          (S_ISDIR(found.status.st_mode) && found.status.st_dev == rootDevice);
    if (!listable)
        return {DosError::FileNotFound, 0};
    return {DosError::None, FileAttributes(found.real, found.status)};
}

DosError HostDirectoryFileSystem::SetAttributes(const PathComponents& path, uint8_t attributes)
{
    if ((attributes & (Attr::Volume | Attr::Directory)) != 0 || path.empty())
        return DosError::AccessDenied;
    const AttributeResult now = GetAttributes(path);
    if (now.error != DosError::None)
        return now.error;
    if (writeProtected)
        return DosError::WriteProtected;
    const Resolved found = Resolve(path, false);
    const bool readOnly = (attributes & Attr::ReadOnly) != 0;
    if (readOnly != ((now.attributes & Attr::ReadOnly) != 0)) {
        const mode_t mode = found.status.st_mode & 07777;
        const mode_t changed = readOnly ? mode & ~mode_t(S_IWUSR | S_IWGRP | S_IWOTH) : mode | S_IWUSR;
        if (chmod(found.real.c_str(), changed) != 0)
            return DosErrorFromErrno(errno, HostIo::Write);
    }
    keptAttributes[found.real] = uint8_t(attributes & KeptBits);
    return DosError::None;
}

DosError HostDirectoryFileSystem::List(const PathComponents& directory, bool withDots, std::vector<DriveEntry>& out)
{
    return ListEntries(directory, withDots, nullptr, out);
}

DosError HostDirectoryFileSystem::ListMatching(const PathComponents& directory, bool withDots,
                                               std::string_view pattern, std::vector<DriveEntry>& out)
{
    return ListEntries(directory, withDots, &pattern, out);
}

// pattern nullptr: every entry.
DosError HostDirectoryFileSystem::ListEntries(const PathComponents& directory, bool withDots,
                                              const std::string_view* pattern, std::vector<DriveEntry>& out)
{
    out.clear();
    const Resolved found = Resolve(directory, false);
    if (found.error != DosError::None || found.real.empty() || !S_ISDIR(found.status.st_mode))
        return DosError::PathNotFound;
    if (withDots) {
        const PackedTime packed = PackHostTime(found.status.st_mtim.tv_sec);
        out.push_back({".", Attr::Directory, packed.time, packed.date, 0});
        out.push_back({"..", Attr::Directory, packed.time, packed.date, 0});
    }
    const Listing& listing = Names(found.real, &found.status);
    // From the second entry on, looked up relative to the directory: the
    // host then walks one name instead of the whole path.
    int directoryFd = -1;
    size_t lookups = 0;
    for (size_t i = 0; i < listing.names.size(); ++i) {
        const std::string& name = listing.names[i];
        const std::string& shown = listing.listed[i];
        if (shown.empty())
            continue;   // not listable
        if (pattern != nullptr && !DosNameMatches(*pattern, shown))
            continue;
        const std::string entry = Join(found.real, name);
        struct stat st = {};
        if (++lookups == 2)
            directoryFd = open(found.real.c_str(), O_RDONLY | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC);
        const int looked = directoryFd >= 0 ? fstatat(directoryFd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW)
                                            : lstat(entry.c_str(), &st);
        if (looked != 0)
            continue;
        std::string real = entry;
        if (S_ISLNK(st.st_mode)) {
            real = RealPath(entry);
            if (real.empty() || !Inside(real) || stat(real.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
                continue;
        }
        if (S_ISDIR(st.st_mode) ? st.st_dev != rootDevice : !S_ISREG(st.st_mode))
            continue;
        const PackedTime packed = PackHostTime(st.st_mtim.tv_sec);
        const uint32_t size = S_ISDIR(st.st_mode) ? 0 : uint32_t(std::min<off_t>(st.st_size, off_t(UINT32_MAX)));
        out.push_back({shown, FileAttributes(real, st), packed.time, packed.date, size});
    }
    if (directoryFd >= 0)
        close(directoryFd);
    return DosError::None;
}

DosError HostDirectoryFileSystem::ListedPath(const PathComponents& path, PathComponents& out)
{
    const Resolved found = Resolve(path, true, true, true);
    if (found.error == DosError::FileNotFound)
        return DosError::PathNotFound;
    if (found.error != DosError::None)
        return found.error;
    out = found.listed;
    return DosError::None;
}

}  // namespace

bool IsListableHostName(std::string_view name)
{
    if (name.empty() || name.size() >= FindNameSize)
        return false;
    for (const char c : name) {
        const uint8_t byte = uint8_t(c);
        if (byte < 0x20 || byte == 0x7F || std::strchr("\"*/:<>?\\|", c) != nullptr)
            return false;
    }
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
        return io == HostIo::Write ? DosError::WriteFault : io == HostIo::Read ? DosError::ReadFault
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

std::unique_ptr<HostDirectoryDrive> MakeHostDirectoryFileSystem(const std::string& directory, bool writeProtected,
                                                                std::string& error)
{
    const std::string real = RealPath(directory);
    struct stat st = {};
    if (real.empty() || stat(real.c_str(), &st) != 0 || !S_ISDIR(st.st_mode)) {
        error = "not a directory: " + directory;
        return nullptr;
    }
    return std::make_unique<HostDirectoryFileSystem>(real, st.st_dev, writeProtected);
}
