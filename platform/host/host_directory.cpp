// Host directories as DOS drives: the host calls, confinement to the drive's
// root, the look-up of names and paths and the listings (see
// host_directory.h for the rules; the file operations are
// host_directory_files.cpp's).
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
#include <optional>
#include <set>
#include <string>

#include "platform/dos_names.h"
#include "platform/host/host_directory_drive.h"
#include "platform/host/host_file.h"
#include "platform/text.h"

namespace {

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

}   // namespace

std::string Join(const std::string& directory, std::string_view name)
{
    std::string path = directory;
    if (path.empty() || path.back() != '/')
        path += '/';
    path += name;
    return path;
}

// Opens a key below the root: a link on the way is followed only while it
// stays below the root and on its file system (the kernel checks that as it
// walks). Without openat2 no link is followed.
int OpenBeneath(int rootFd, const std::string& key, int flags)
{
#ifdef SYS_openat2
    struct open_how how = {};
    how.flags = uint64_t(flags | O_CLOEXEC);
    how.resolve = RESOLVE_BENEATH | RESOLVE_NO_MAGICLINKS | RESOLVE_NO_XDEV;
    const std::string relative = key.size() > 1 ? key.substr(1) : std::string(".");
    for (;;) {
        const long fd = syscall(SYS_openat2, rootFd, relative.c_str(), &how, sizeof how);
        if (fd >= 0)
            return int(fd);
        if (errno != EAGAIN && errno != EINTR)
            break;
    }
    if (errno != ENOSYS)
        return -1;
#else
    (void)rootFd;
    (void)key;
    (void)flags;
#endif
    errno = ELOOP;
    return -1;
}

// The mount an entry lies on, not following a link (name "" for the
// descriptor's own file); 0 where the host cannot tell. A bind mount of a
// directory of the same file system has the device of its surroundings but
// a mount of its own.
uint64_t MountOf(int directoryFd, const char* name)
{
    struct statx status = {};
    const int flags = AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT | (name[0] == '\0' ? AT_EMPTY_PATH : 0);
    if (statx(directoryFd, name, flags, STATX_MNT_ID, &status) != 0 || (status.stx_mask & STATX_MNT_ID) == 0)
        return 0;
    return status.stx_mnt_id;
}

// An entry's status (not following a link; name "" for the descriptor's
// own file) and the mount it lies on, in one host call: 0 for the mount
// where the host cannot tell. False, with errno set, when there is none.
bool StatusAndMount(int directoryFd, const char* name, struct stat& st, uint64_t& mount)
{
    struct statx status = {};
    const int flags = AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT | (name[0] == '\0' ? AT_EMPTY_PATH : 0);
    if (statx(directoryFd, name, flags, STATX_BASIC_STATS | STATX_MNT_ID, &status) != 0)
        return false;
    if ((status.stx_mask & STATX_BASIC_STATS) != STATX_BASIC_STATS) {
        // A file system that does not give them all: asked the plain way.
        mount = MountOf(directoryFd, name);
        return (name[0] == '\0' ? fstat(directoryFd, &st) : fstatat(directoryFd, name, &st, AT_SYMLINK_NOFOLLOW)) == 0;
    }
    st = {};
    st.st_dev = makedev(status.stx_dev_major, status.stx_dev_minor);
    st.st_ino = ino_t(status.stx_ino);
    st.st_mode = mode_t(status.stx_mode);
    st.st_nlink = nlink_t(status.stx_nlink);
    st.st_uid = uid_t(status.stx_uid);
    st.st_gid = gid_t(status.stx_gid);
    st.st_rdev = makedev(status.stx_rdev_major, status.stx_rdev_minor);
    st.st_size = off_t(status.stx_size);
    st.st_blksize = blksize_t(status.stx_blksize);
    st.st_blocks = blkcnt_t(status.stx_blocks);
    st.st_atim = {time_t(status.stx_atime.tv_sec), long(status.stx_atime.tv_nsec)};
    st.st_mtim = {time_t(status.stx_mtime.tv_sec), long(status.stx_mtime.tv_nsec)};
    st.st_ctim = {time_t(status.stx_ctime.tv_sec), long(status.stx_ctime.tv_nsec)};
    mount = (status.stx_mask & STATX_MNT_ID) != 0 ? status.stx_mnt_id : 0;
    return true;
}

bool MountPointBelow(std::string_view mountInfo, std::string_view root)
{
    const std::string prefix = root == "/" ? std::string(root) : std::string(root) + "/";
    size_t lineStart = 0;
    while (lineStart < mountInfo.size()) {
        size_t lineEnd = mountInfo.find('\n', lineStart);
        if (lineEnd == std::string_view::npos)
            lineEnd = mountInfo.size();
        const std::string_view line = mountInfo.substr(lineStart, lineEnd - lineStart);
        lineStart = lineEnd + 1;
        if (line.empty())
            continue;
        // The fifth field is the mount point, with octal escapes (\040 a space).
        size_t at = 0;
        for (int field = 0; field < 4 && at != std::string_view::npos; ++field) {
            at = line.find(' ', at);
            at = at != std::string_view::npos ? at + 1 : at;
        }
        if (at == std::string_view::npos || at >= line.size())
            return true;   // not understood: taken as one
        std::string point;
        const auto octal = [&](size_t i) { return i < line.size() && line[i] >= '0' && line[i] <= '7'; };
        for (; at < line.size() && line[at] != ' '; ++at) {
            if (line[at] == '\\' && octal(at + 1) && octal(at + 2) && octal(at + 3)) {
                point += char((line[at + 1] - '0') * 64 + (line[at + 2] - '0') * 8 + (line[at + 3] - '0'));
                at += 3;
            } else {
                point += line[at];
            }
        }
        if (point.size() > prefix.size() && point.compare(0, prefix.size(), prefix) == 0)
            return true;
    }
    return false;
}

namespace {

#if defined(__NR_listmount) && defined(__NR_statmount)
constexpr long ListMountCall = __NR_listmount;
constexpr long StatMountCall = __NR_statmount;
#elif defined(__x86_64__) || defined(__aarch64__)
constexpr long ListMountCall = 458;
constexpr long StatMountCall = 457;
#else
constexpr long ListMountCall = -1;
constexpr long StatMountCall = -1;
#endif
constexpr uint32_t UniqueMountIdMask = 0x4000;   // STATX_MNT_ID_UNIQUE
constexpr uint64_t MountPointMask = 0x10;        // STATMOUNT_MNT_POINT

// What listmount and statmount are asked with.
struct MountRequest {
    uint32_t size = sizeof(MountRequest);
    uint32_t spare = 0;
    uint64_t mount = 0;
    uint64_t param = 0;   // listmount: the last mount already had; statmount: what to tell
};
static_assert(sizeof(MountRequest) == 24);

// The part of statmount's answer read here; the strings follow the fixed
// part of StatMountFixedBytes.
constexpr size_t StatMountFixedBytes = 512;
constexpr size_t StatMountMaskAt = 8;
constexpr size_t StatMountPointAt = 108;

}   // namespace

std::optional<bool> MountsBelowByMountCalls(const std::string& root)
{
    if (ListMountCall < 0)
        return std::nullopt;
    struct statx status = {};
    if (statx(AT_FDCWD, root.c_str(), AT_SYMLINK_NOFOLLOW | AT_NO_AUTOMOUNT, UniqueMountIdMask, &status) != 0 ||
        (status.stx_mask & UniqueMountIdMask) == 0)
        return std::nullopt;
    // A mount point below the root lies on the root's own mount, or below
    // one that does: the mounts on the root's mount are the ones to look at.
    MountRequest list;
    list.mount = status.stx_mnt_id;
    uint64_t children[64];
    std::string prefix = root == "/" ? root : root + "/";
    alignas(8) char answer[StatMountFixedBytes + PATH_MAX + 1];
    for (;;) {
        const long count = syscall(ListMountCall, &list, children, std::size(children), 0u);
        if (count < 0)
            return std::nullopt;
        for (long i = 0; i < count; ++i) {
            MountRequest ask;
            ask.mount = children[i];
            ask.param = MountPointMask;
            if (syscall(StatMountCall, &ask, answer, sizeof answer, 0u) != 0)
                return std::nullopt;
            uint32_t size = 0;
            uint64_t mask = 0;
            uint32_t point = 0;
            std::memcpy(&size, answer, sizeof size);
            std::memcpy(&mask, answer + StatMountMaskAt, sizeof mask);
            std::memcpy(&point, answer + StatMountPointAt, sizeof point);
            if ((mask & MountPointMask) == 0 || size > sizeof answer || StatMountFixedBytes + point >= size)
                return std::nullopt;
            const char* text = answer + StatMountFixedBytes + point;
            const std::string_view mountPoint(text, strnlen(text, size - StatMountFixedBytes - point));
            if (mountPoint.size() > prefix.size() && mountPoint.starts_with(prefix))
                return true;
        }
        if (size_t(count) < std::size(children))
            return false;
        list.param = children[count - 1];
    }
}

bool MountsBelow(const std::string& root)
{
    const std::optional<bool> asked = MountsBelowByMountCalls(root);
    if (asked.has_value())
        return *asked;
    FILE* file = std::fopen("/proc/self/mountinfo", "re");
    if (file == nullptr)
        return true;
    std::string text;
    char buffer[8192];
    for (size_t got = 0; (got = std::fread(buffer, 1, sizeof buffer, file)) > 0;)
        text.append(buffer, got);
    const bool failed = std::ferror(file) != 0;
    std::fclose(file);
    return failed || text.empty() || MountPointBelow(text, root);
}

DirectoryHandle HostDirectoryFileSystem::Enter(const DirectoryHandle& parent, const std::string& key,
                                               const std::string& name, const struct stat& named, struct stat& status)
{
    HeldSlot* slot = &held[0];
    for (HeldSlot& candidate : held) {
        if (candidate.handle != nullptr && candidate.key == key) {
            // Still the directory of that name: the handle serves; otherwise
            // the name is entered anew.
            if (named.st_ino == candidate.inode && named.st_dev == candidate.device) {
                candidate.lastUse = ++useCounter;
                status = named;
                return candidate.handle;
            }
            candidate = {};
            slot = &candidate;
            break;
        }
        if (candidate.lastUse < slot->lastUse)
            slot = &candidate;
    }
    auto handle = std::make_shared<HeldDirectory>();
    handle->fd =
        WithDescriptor([&] { return openat(parent->fd, name.c_str(), O_PATH | O_DIRECTORY | O_NOFOLLOW | O_CLOEXEC); });
    uint64_t mount = 0;
    if (handle->fd < 0 || !StatusAndMount(handle->fd, "", status, mount) || !S_ISDIR(status.st_mode) ||
        status.st_dev != rootDevice || ForeignMount(mount))
        return nullptr;
    *slot = {key, handle, status.st_dev, status.st_ino, ++useCounter};
    return handle;
}

DirectoryHandle HostDirectoryFileSystem::EnterResolved(const Resolved& found, struct stat& status)
{
    if (found.key == "/") {
        if (fstat(rootHandle->fd, &status) != 0)
            return nullptr;
        return rootHandle;
    }
    if (!found.usable || found.link || !S_ISDIR(found.status.st_mode))
        return nullptr;
    return Enter(found.parent, found.key, found.name, found.status, status);
}

// The names of a host directory in byte order (empty when unreadable).
const HostDirectoryFileSystem::Listing& HostDirectoryFileSystem::Names(const std::string& key,
                                                                       const DirectoryHandle& directory,
                                                                       const struct stat* known)
{
    struct stat st = {};
    if (known != nullptr)
        st = *known;
    else if (fstat(directory->fd, &st) != 0)
        return unreadable;
    Listing* slot = &listings[0];
    for (Listing& listing : listings) {
        if (listing.directory == key) {
            slot = &listing;
            break;
        }
        if (listing.lastUse < slot->lastUse)
            slot = &listing;
    }
    slot->lastUse = ++useCounter;
    // A directory that could not be read is read again: the cause (no
    // descriptor free, say) may have passed.
    if (slot->directory == key && slot->readable && st.st_dev == slot->status.st_dev &&
        st.st_ino == slot->status.st_ino && st.st_mtim.tv_sec == slot->status.st_mtim.tv_sec &&
        st.st_mtim.tv_nsec == slot->status.st_mtim.tv_nsec)
        return *slot;
    slot->directory = key;
    slot->status = st;
    slot->names.clear();
    slot->types.clear();
    slot->readable = false;
    std::vector<std::pair<std::string, uint8_t>> read;
    const int fd = WithDescriptor([&] { return openat(directory->fd, ".", O_RDONLY | O_DIRECTORY | O_CLOEXEC); });
    if (fd >= 0) {
        // The entries as the kernel gives them, a buffer at a time, without
        // the status and flag calls of a directory stream.
        slot->readable = true;
        alignas(8) char buffer[32768];
        for (;;) {
            const long got = syscall(SYS_getdents64, fd, buffer, sizeof buffer);
            if (got < 0 && errno == EINTR)
                continue;
            if (got <= 0)
                break;
            for (long at = 0; at < got;) {
                uint16_t length = 0;
                std::memcpy(&length, buffer + at + offsetof(struct dirent64, d_reclen), sizeof length);
                if (length == 0 || at + length > got)
                    break;
                const uint8_t type = uint8_t(buffer[at + offsetof(struct dirent64, d_type)]);
                const char* text = buffer + at + offsetof(struct dirent64, d_name);
                const std::string_view name(text, strnlen(text, size_t(buffer + at + length - text)));
                if (name != "." && name != "..")
                    read.emplace_back(name, type);
                at += length;
            }
        }
        close(fd);
    }
    std::sort(read.begin(), read.end());
    for (auto& [name, type] : read) {
        slot->names.push_back(std::move(name));
        slot->types.push_back(type);
    }
    slot->upper.clear();
    for (size_t i = 0; i < slot->names.size(); ++i) {
        if (IsListableHostName(slot->names[i]))
            slot->upper.emplace_back(UpperText(slot->names[i]), i);
        else
            CountSkipped(st, slot->names[i]);
    }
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
const std::string* HostDirectoryFileSystem::Lookup(const std::string& key, const DirectoryHandle& directory,
                                                   const std::string& name, const struct stat* known,
                                                   const Listing*& listing)
{
    listing = &Names(key, directory, known);
    const std::vector<std::string>& names = listing->names;
    const auto exact = std::lower_bound(names.begin(), names.end(), name);
    if (exact != names.end() && *exact == name)
        return &*exact;
    // Directory times are coarse: a name made since the listing was read
    // can leave the time unchanged. The exact name is checked on the host.
    // (A host that folds case itself finds a name the listing spells
    // otherwise: that spelling is then found below.)
    struct stat st = {};
    if (fstatat(directory->fd, name.c_str(), &st, AT_SYMLINK_NOFOLLOW) == 0) {
        Forget();
        listing = &Names(key, directory);
        const std::vector<std::string>& fresh = listing->names;
        const auto found = std::lower_bound(fresh.begin(), fresh.end(), name);
        if (found != fresh.end() && *found == name)
            return &*found;
    }
    const std::pair<std::string, size_t> folded{UpperText(name), 0};
    const auto match = std::lower_bound(listing->upper.begin(), listing->upper.end(), folded);
    if (match == listing->upper.end() || match->first != folded.first)
        return nullptr;
    return &listing->names[match->second];
}

// Whether the exact spelling of a name is worth trying on the host before
// its directory's listing: unless the listing last read there spells it
// otherwise. Only an order of trying: both ways follow the same rule, the
// exact spelling first.
bool HostDirectoryFileSystem::ExactFirst(const std::string& key, const std::string& name,
                                         const std::string** spelt) const
{
    // The walk looks names up in one directory after another: the listing
    // found last is tried first.
    if (listings[lastExact].directory != key) {
        const auto found = std::find_if(listings.begin(), listings.end(),
                                        [&](const Listing& listing) { return listing.directory == key; });
        if (found == listings.end())
            return true;
        lastExact = size_t(found - listings.begin());
    }
    const Listing& listing = listings[lastExact];
    if (std::binary_search(listing.names.begin(), listing.names.end(), name))
        return true;
    const std::pair<std::string, size_t> folded{UpperText(name), 0};
    const auto match = std::lower_bound(listing.upper.begin(), listing.upper.end(), folded);
    if (match == listing.upper.end() || match->first != folded.first)
        return true;
    if (spelt != nullptr)
        *spelt = &listing.names[match->second];
    return false;
}

Resolved HostDirectoryFileSystem::Resolve(const PathComponents& path, bool missingLastAllowed, bool statLast,
                                          bool needListed)
{
    Resolved result;
    DirectoryHandle directory = rootHandle;
    std::string key = "/";
    struct stat directoryStatus = {};
    bool directoryKnown = false;   // directoryStatus is the directory's, just taken
    if (path.empty()) {
        result.parent = rootHandle;
        result.parentKey = key;
        result.key = key;
        result.exists = true;
        if (fstat(rootHandle->fd, &result.status) != 0)
            return Failed(DosError::PathNotFound);
        result.usable = true;
        return result;
    }
    size_t first = 0;
    bool held = false;      // the last name lies in the walk's directory, entered through its handle
    std::string unlooked;   // without statLast: the host name of the last component
    if (holding && walkHold.handle != nullptr && !needListed && path.size() == walkHold.path.size() + 1 &&
        std::equal(walkHold.path.begin(), walkHold.path.end(), path.begin())) {
        directory = walkHold.handle;
        key = walkHold.key;
        first = walkHold.path.size();
        held = true;
    }
    for (size_t i = first; i < path.size(); ++i) {
        const bool last = i + 1 == path.size();
        const DosError notFound = last ? DosError::FileNotFound : DosError::PathNotFound;
        if (!IsListableHostName(path[i]) || path[i] == "." || path[i] == "..")
            return Failed(notFound);
        std::string name;
        struct stat st = {};
        uint64_t mount = 0;
        bool looked = false;   // st (and mount) are the entry's, not following a link
        bool found = false;
        // The exact spelling wins when the host has it, so where it does the
        // listing need not be read nor checked.
        // In the walk's directory a name its listing spells otherwise is
        // taken as spelt there: a twin made since by someone else waits for
        // the next listing, as every other change of theirs does.
        const std::string* spelt = nullptr;
        if (!needListed && ExactFirst(key, path[i], held ? &spelt : nullptr)) {
            name = path[i];
            found = true;
        } else if (spelt != nullptr) {
            name = *spelt;
            found = true;
        }
        if (found) {
            if (last && !statLast) {
                unlooked = std::move(name);
                break;
            }
            looked = StatusAndMount(directory->fd, name.c_str(), st, mount);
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
            const std::string* match =
                Lookup(key, directory, path[i], directoryKnown && attempt == 0 ? &directoryStatus : nullptr, listing);
            if (match == nullptr) {
                if (!listing->readable && outOfDescriptors)
                    return Failed(DosError::TooManyOpenFiles);
                if (!last || !missingLastAllowed)
                    return Failed(notFound);
                result.parent = directory;
                result.parentKey = key;
                result.name = UpperText(path[i]);
                result.key = Join(key, result.name);
                result.listed.push_back(result.name);
                return result;
            }
            if (attempt == 1)
                result.listed.pop_back();
            result.listed.push_back(listing->listed[size_t(match - listing->names.data())]);
            name = *match;
            found = true;
            if (last && !statLast) {
                unlooked = name;
                break;
            }
            looked = StatusAndMount(directory->fd, name.c_str(), st, mount);
        }
        const std::string entryKey = Join(key, name);
        if (!last) {
            // A link is never a directory of the walk.
            if (!looked || !S_ISDIR(st.st_mode) || st.st_dev != rootDevice)
                return Failed(DosError::PathNotFound);
            DirectoryHandle child = Enter(directory, entryKey, name, st, directoryStatus);
            if (child == nullptr)
                return Failed(UnreachableDirectory(DosError::PathNotFound));
            directory = std::move(child);
            key = entryKey;
            directoryKnown = true;
            if (holding && walkHold.handle == nullptr && i + 1 == walkHold.path.size() &&
                std::equal(walkHold.path.begin(), walkHold.path.end(), path.begin())) {
                walkHold.handle = directory;
                walkHold.key = key;
            }
            continue;
        }
        result.parent = directory;
        result.parentKey = key;
        result.name = name;
        result.key = entryKey;
        result.exists = found;
        if (!looked || (!S_ISLNK(st.st_mode) && ForeignMount(mount)))
            break;
        if (S_ISLNK(st.st_mode)) {
            // Followed only to a regular file below the root.
            const int fd = WithDescriptor([&] { return OpenBeneath(rootHandle->fd, entryKey, O_PATH); });
            struct stat target = {};
            if (fd >= 0 && fstat(fd, &target) == 0 && S_ISREG(target.st_mode)) {
                result.usable = true;
                result.link = true;
                result.status = target;
            }
            if (fd >= 0)
                close(fd);
        } else {
            result.usable = true;
            result.status = st;
        }
    }
    if (!statLast && !result.exists) {
        // The loop stopped at the last component before looking it up.
        result.parent = std::move(directory);
        result.key = Join(key, unlooked);
        result.parentKey = std::move(key);
        result.name = std::move(unlooked);
        result.exists = true;
        // ListedPath is never asked without statLast.
    }
    return result;
}

DosError HostDirectoryFileSystem::List(const PathComponents& directory, bool withDots, std::vector<DriveEntry>& out)
{
    return ListEntries(directory, withDots, nullptr, out);
}

DosError HostDirectoryFileSystem::ListMatching(const PathComponents& directory, bool withDots, std::string_view pattern,
                                               std::vector<DriveEntry>& out)
{
    return ListEntries(directory, withDots, &pattern, out);
}

// pattern nullptr: every entry. A directory that cannot be read is
// AccessDenied, never an empty one.
DosError HostDirectoryFileSystem::ListEntries(const PathComponents& directory, bool withDots,
                                              const std::string_view* pattern, std::vector<DriveEntry>& out,
                                              bool deferFiles)
{
    out.clear();
    const Resolved found = Resolve(directory, false);
    if (found.error != DosError::None || !found.usable || !S_ISDIR(found.status.st_mode))
        return DosError::PathNotFound;
    struct stat directoryStatus = {};
    const DirectoryHandle handle = EnterResolved(found, directoryStatus);
    if (handle == nullptr)
        return found.key == "/" ? DosError::PathNotFound : UnreachableDirectory(DosError::PathNotFound);
    const Listing& listing = Names(found.key, handle, &directoryStatus);
    if (!listing.readable)
        return UnreachableDirectory(DosError::AccessDenied);
    if (withDots) {
        const PackedTime packed = PackHostTime(directoryStatus.st_mtim.tv_sec);
        out.push_back({".", Attr::Directory, packed.time, packed.date, 0});
        out.push_back({"..", Attr::Directory, packed.time, packed.date, 0});
    }
    for (size_t i = 0; i < listing.names.size(); ++i) {
        const std::string& name = listing.names[i];
        const std::string& shown = listing.listed[i];
        if (shown.empty())
            continue;   // not listable (counted when read)
        if (pattern != nullptr && !DosNameMatches(*pattern, shown))
            continue;
        // A file or directory that the directory held when it was read but
        // that is gone or has become something else since is still listed
        // as what it was: the walk then fails to open it and calls it
        // uncertain, instead of never seeing it.
        const uint8_t readAs = listing.types[i];
        if (deferFiles && readAs == DT_REG) {
            // Hidden, system and archive are the run's own; the read-only
            // bit, size and time wait for Describe.
            uint8_t attributes = Attr::Archive;
            if (!keptAttributes.empty()) {
                const auto kept = keptAttributes.find(Join(found.key, name));
                if (kept != keptAttributes.end())
                    attributes = uint8_t(kept->second.bits |
                                         (kept->second.readOnlyKept && kept->second.readOnly ? Attr::ReadOnly : 0));
            }
            out.push_back({shown, attributes, 0, 0, 0, true});
            continue;
        }
        const auto changed = [&](const struct stat* now) {
            const bool wasDirectory = readAs == DT_DIR;
            if ((!wasDirectory && readAs != DT_REG) ||
                (now != nullptr && (wasDirectory ? S_ISDIR(now->st_mode) : S_ISREG(now->st_mode))))
                return false;
            out.push_back({shown, wasDirectory ? Attr::Directory : Attr::Archive, 0, 0, 0});
            return true;
        };
        struct stat st = {};
        uint64_t mount = 0;
        if (!StatusAndMount(handle->fd, name.c_str(), st, mount)) {
            (void)changed(nullptr);
            continue;
        }
        const std::string entryKey = Join(found.key, name);
        if (S_ISLNK(st.st_mode)) {
            const int fd = WithDescriptor([&] { return OpenBeneath(rootHandle->fd, entryKey, O_PATH); });
            struct stat target = {};
            const bool file = fd >= 0 && fstat(fd, &target) == 0 && S_ISREG(target.st_mode);
            if (fd >= 0)
                close(fd);
            if (!file) {
                if (!changed(&st))
                    CountSkipped(directoryStatus, name);
                continue;
            }
            st = target;
        } else if ((S_ISDIR(st.st_mode) ? st.st_dev != rootDevice : !S_ISREG(st.st_mode)) || ForeignMount(mount)) {
            if (!changed(&st))
                CountSkipped(directoryStatus, name);
            continue;
        }
        const PackedTime packed = PackHostTime(st.st_mtim.tv_sec);
        const uint32_t size = S_ISDIR(st.st_mode) ? 0 : uint32_t(std::min<off_t>(st.st_size, off_t(UINT32_MAX)));
        out.push_back({shown, FileAttributes(entryKey, st), packed.time, packed.date, size});
    }
    return DosError::None;
}

void HostDirectoryFileSystem::Describe(const PathComponents& directory, DriveEntry& entry)
{
    entry.statusPending = false;
    PathComponents path = directory;
    path.push_back(entry.name);
    const Resolved found = Resolve(path, false);
    // Gone or changed since the listing: listed as it was read.
    if (found.error != DosError::None || !found.usable || !S_ISREG(found.status.st_mode))
        return;
    const PackedTime packed = PackHostTime(found.status.st_mtim.tv_sec);
    entry.attributes = FileAttributes(found.key, found.status);
    entry.time = packed.time;
    entry.date = packed.date;
    entry.size = uint32_t(std::min<off_t>(found.status.st_size, off_t(UINT32_MAX)));
}

void HostDirectoryFileSystem::ReadAhead(const PathComponents& directory, const std::vector<std::string>& names)
{
    if (HostReadAhead() == HostReadAheadMode::Off || !holding || directory != walkHold.path ||
        (reader == nullptr && names.size() < ::ReadAhead::FewestFiles))
        return;
    if (reader == nullptr)
        reader = std::make_unique<::ReadAhead>();
    if (!reader->Usable())
        return;
    if (walkHold.handle == nullptr) {
        const Resolved found = Resolve(directory, false);
        struct stat status = {};
        DirectoryHandle handle = found.error == DosError::None ? EnterResolved(found, status) : nullptr;
        if (handle == nullptr)
            return;
        walkHold.handle = std::move(handle);
        walkHold.key = found.key;
    }
    // The host spelling of each listed name, from the listing just read.
    struct stat status = {};
    if (fstat(walkHold.handle->fd, &status) != 0)
        return;
    const Listing& listing = Names(walkHold.key, walkHold.handle, &status);
    std::vector<std::string> host;
    for (const std::string& name : names) {
        const auto exact = std::lower_bound(listing.names.begin(), listing.names.end(), name);
        if (exact != listing.names.end() && *exact == name) {
            host.push_back(name);
            continue;
        }
        const std::pair<std::string, size_t> folded{UpperText(name), 0};
        const auto match = std::lower_bound(listing.upper.begin(), listing.upper.end(), folded);
        if (match != listing.upper.end() && match->first == folded.first)
            host.push_back(listing.names[match->second]);
    }
    reader->Start(walkHold.handle, walkHold.handle->fd, std::move(host));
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

std::unique_ptr<HostDirectoryDrive> MakeHostDirectoryFileSystem(const std::string& directory, bool writeProtected,
                                                                std::string& error)
{
    const std::string real = RealPath(directory);
    struct stat st = {};
    auto handle = std::make_shared<HeldDirectory>();
    if (!real.empty())
        handle->fd = open(real.c_str(), O_PATH | O_DIRECTORY | O_CLOEXEC);
    if (handle->fd < 0 || fstat(handle->fd, &st) != 0 || !S_ISDIR(st.st_mode)) {
        error = "not a directory: " + directory;
        return nullptr;
    }
    return std::make_unique<HostDirectoryFileSystem>(real, st.st_dev, writeProtected, std::move(handle));
}
