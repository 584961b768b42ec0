// What the files of the host directory drive share (host_directory.cpp:
// the host calls, the look-up of names and paths, the listings;
// host_directory_files.cpp: opening, creating, removing, renaming and the
// attributes): the drive's class and the host calls of more than one of them.
// Only those files include it.
#pragma once

#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/host/host_directory.h"
#include "platform/host/read_ahead.h"
#include "platform/text.h"

// A directory held open along the walk. Every lookup, open, listing, rename
// and removal below it goes through the handle, never through a path, so a
// directory swapped for a link meanwhile cannot lead outside the drive.
struct HeldDirectory {
    int fd = -1;
    HeldDirectory() = default;
    HeldDirectory(const HeldDirectory&) = delete;
    HeldDirectory& operator=(const HeldDirectory&) = delete;
    ~HeldDirectory()
    {
        if (fd >= 0)
            close(fd);
    }
};
using DirectoryHandle = std::shared_ptr<HeldDirectory>;

// Where a DOS path leads on the host. Keys are host paths below the root,
// "/" for the root itself, "/GAMES/play.com" below it.
struct Resolved {
    DosError error = DosError::None;
    DirectoryHandle parent;   // the directory holding the entry
    std::string parentKey;
    std::string name;      // the entry's host name in parent (empty for the root)
    std::string key;       // the entry's own key
    bool exists = false;   // the name is in parent
    bool usable = false;   // status is set: the entry, or the file a link inside the drive leads to
    bool link = false;     // the entry is such a link
    struct stat status = {};
    PathComponents listed;   // the path as listings spell it
};

inline Resolved Failed(DosError error)
{
    Resolved result;
    result.error = error;
    return result;
}

std::string Join(const std::string& directory, std::string_view name);

// Opens a key below the root: a link on the way is followed only while it
// stays below the root and on its file system (the kernel checks that as it
// walks). Without openat2 no link is followed.
int OpenBeneath(int rootFd, const std::string& key, int flags);

// The mount an entry lies on, not following a link (name "" for the
// descriptor's own file); 0 where the host cannot tell. A bind mount of a
// directory of the same file system has the device of its surroundings but
// a mount of its own.
uint64_t MountOf(int directoryFd, const char* name);

// An entry's status (not following a link; name "" for the descriptor's
// own file) and the mount it lies on, in one host call: 0 for the mount
// where the host cannot tell. False, with errno set, when there is none.
bool StatusAndMount(int directoryFd, const char* name, struct stat& st, uint64_t& mount);

// Whether a mount point of this process lies below the real path root;
// true when that cannot be told. The kernel is asked mount by mount where
// it answers (MountsBelowByMountCalls), which costs far less than reading
// the whole mount table; elsewhere the table is read.
bool MountsBelow(const std::string& root);

class HostDirectoryFileSystem final : public HostDirectoryDrive {
public:
    HostDirectoryFileSystem(std::string root, dev_t device, bool writeProtected, DirectoryHandle rootHandle)
        : root(std::move(root)), rootDevice(device), rootMount(MountOf(rootHandle->fd, "")),
          mountsBelowRoot(MountsBelow(this->root)), writeProtected(writeProtected), rootHandle(std::move(rootHandle))
    {}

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
    DosError ListForWalk(const PathComponents& directory, bool withDots, std::vector<DriveEntry>& out) override
    {
        return ListEntries(directory, withDots, nullptr, out, !mountsBelowRoot);
    }
    void Describe(const PathComponents& directory, DriveEntry& entry) override;
    DosError CheckWritable(const PathComponents& path) override;
    void HoldDirectory(const PathComponents& directory) override
    {
        walkHold = {directory, directory.empty() ? rootHandle : nullptr, "/"};
        holding = true;
    }
    void ReleaseDirectory() override
    {
        walkHold = {};
        holding = false;
    }
    void ReadAhead(const PathComponents& directory, const std::vector<std::string>& names) override;
    [[nodiscard]] bool ReadsAhead() const override { return HostReadAhead() != HostReadAheadMode::Off; }
    void WaitForReadAhead() override
    {
        if (reader != nullptr)
            reader->WaitIdle();
    }
    [[nodiscard]] uint64_t ReadAheadTaken() const override { return readAheadUsed; }
    [[nodiscard]] bool ReadAheadThroughRing() override { return reader != nullptr && reader->Ring(); }
    uint64_t SkippedEntries() const override { return skipped.size(); }
    std::string HostPathOf(const PathComponents& path) override
    {
        const Resolved found = Resolve(path, true, false);
        if (found.error != DosError::None)
            return {};
        return root == "/" ? found.key : found.key == "/" ? root : root + found.key;
    }
    std::string GoneHostPath(const PathComponents& path) const override
    {
        if (path.size() != gone.components.size())
            return {};
        for (size_t i = 0; i < path.size(); ++i)
            if (UpperText(path[i]) != UpperText(gone.components[i]))
                return {};
        return gone.hostPath;
    }

private:
    // The last file deleted or renamed away (see GoneHostPath).
    struct GoneFile {
        PathComponents components;
        std::string hostPath;
    };
    GoneFile gone;
    void RememberGone(const PathComponents& path) { gone = {path, HostPathOf(path)}; }
    // The names of one host directory, as last read.
    struct Listing {
        std::string directory;   // key; empty: slot unused
        struct stat status = {};
        uint64_t lastUse = 0;
        bool readable = true;                                // false: the directory could not be read
        std::vector<std::string> names;                      // byte order
        std::vector<uint8_t> types;                          // by index in names: the d_type read with it
        std::vector<std::pair<std::string, size_t>> upper;   // upper-case name, index in names; sorted
        // By index in names: the name as listings show it (upper case, or
        // the host spelling for a case twin); empty when not listable.
        std::vector<std::string> listed;
    };
    // known: the directory's status when the caller has just taken it.
    const Listing& Names(const std::string& key, const DirectoryHandle& directory, const struct stat* known = nullptr);
    const std::string* Lookup(const std::string& key, const DirectoryHandle& directory, const std::string& name,
                              const struct stat* known, const Listing*& listing);
    void Forget()
    {
        for (Listing& listing : listings)
            listing.directory.clear();
    }
    // Gives back the cached directory handles nothing uses now, and so
    // their descriptors; true when one was given back.
    bool ReleaseIdleHandles()
    {
        bool released = false;
        for (HeldSlot& slot : held)
            if (slot.handle != nullptr && slot.handle.use_count() == 1) {
                slot = {};
                released = true;
            }
        // The read-ahead's descriptors too; its bytes stay.
        if (reader != nullptr && reader->GiveBackDescriptors())
            released = true;
        return released;
    }
    // A host call that gives a descriptor (or -1 with errno): when the
    // process has none left (EMFILE, or ENFILE for the whole system), the
    // idle cached directory handles are given back and the call is made
    // once more, so that the cache never costs an open. outOfDescriptors
    // tells whether the last such call failed for want of a descriptor.
    template <typename Open>
    int WithDescriptor(Open open)
    {
        int fd = open();
        if (fd < 0 && (errno == EMFILE || errno == ENFILE) && ReleaseIdleHandles())
            fd = open();
        outOfDescriptors = fd < 0 && (errno == EMFILE || errno == ENFILE);
        return fd;
    }
    // The error of a directory that could not be entered or read: for want
    // of descriptors, or notFound (AccessDenied, PathNotFound).
    [[nodiscard]] DosError UnreachableDirectory(DosError notFound) const
    {
        return outOfDescriptors ? DosError::TooManyOpenFiles : notFound;
    }
    bool outOfDescriptors = false;
    void ForgetHandles()
    {
        for (HeldSlot& slot : held)
            slot = {};
        if (!walkHold.path.empty())
            walkHold.handle = nullptr;   // entered again by the next look-up through it
    }
    // The directory name in parent, entered without following a link and
    // only on the root's file system; nullptr when it is none of that.
    // named: the entry's status as just looked up in parent (no link followed).
    DirectoryHandle Enter(const DirectoryHandle& parent, const std::string& key, const std::string& name,
                          const struct stat& named, struct stat& status);
    // The handle of a resolved entry that is a directory.
    DirectoryHandle EnterResolved(const Resolved& found, struct stat& status);
    // statLast false: the last component is only found, not looked up on
    // the host (parent and name set, status not). needListed: fill listed.
    Resolved Resolve(const PathComponents& path, bool missingLastAllowed, bool statLast = true,
                     bool needListed = false);
    // spelt: where the listing spells the name otherwise, set to that spelling.
    bool ExactFirst(const std::string& key, const std::string& name, const std::string** spelt = nullptr) const;
    // deferFiles: a regular file's entry is left statusPending (its type
    // read with its name), for the open's own status to answer.
    DosError ListEntries(const PathComponents& directory, bool withDots, const std::string_view* pattern,
                         std::vector<DriveEntry>& out, bool deferFiles = false);
    uint8_t FileAttributes(const std::string& key, const struct stat& st) const;
    OpenFileResult OpenEntry(const Resolved& found, OpenMode mode, int extraFlags);
    void CountSkipped(const struct stat& directory, const std::string& name)
    {
        skipped.insert(std::to_string(directory.st_dev) + ":" + std::to_string(directory.st_ino) + "/" + name);
    }

    // Whether an entry lies beyond a mount point below the root (a bind
    // mount included): the walk never goes there.
    bool Foreign(int directoryFd, const char* name) const
    {
        return rootMount != 0 && MountOf(directoryFd, name) != rootMount;
    }
    // The same for a mount StatusAndMount told.
    [[nodiscard]] bool ForeignMount(uint64_t mount) const { return rootMount != 0 && mount != rootMount; }

    std::string root;   // real path
    dev_t rootDevice = 0;
    uint64_t rootMount = 0;   // 0: the host cannot tell mounts apart
    // A mount point lay below the root when the drive was made (or the host
    // could not tell): every listed entry's mount is then looked at as it
    // is listed. Otherwise a file's entry waits for its open, which checks
    // the mount itself, so a mount made later is still never crossed.
    bool mountsBelowRoot = true;
    bool writeProtected = false;
    DirectoryHandle rootHandle;
    // Hidden, system and archive bits by key, and the read-only attribute
    // where the run set it otherwise than the host permissions say; absent:
    // archive only for files, nothing for directories. The host permission
    // bits themselves are never changed.
    struct Kept {
        uint8_t bits = 0;
        bool readOnlyKept = false;
        bool readOnly = false;
    };
    std::map<std::string, Kept> keptAttributes;
    // The directories read last, each valid while its identity and time
    // stay: a walk goes back and forth between a directory and the ones
    // above it, so one would be read again at nearly every open.
    static constexpr size_t CachedListings = 16;
    std::array<Listing, CachedListings> listings;
    uint64_t useCounter = 0;
    mutable size_t lastExact = 0;   // the listing ExactFirst found last
    Listing unreadable;   // stays empty
    // The directory handles used last, by key.
    struct HeldSlot {
        std::string key;
        DirectoryHandle handle;
        dev_t device = 0;
        ino_t inode = 0;
        uint64_t lastUse = 0;
    };
    static constexpr size_t HeldHandles = 32;
    std::array<HeldSlot, HeldHandles> held;
    // The directory of the walk (HoldDirectory): once a look-up has entered
    // it, the names in it are found there, the path above it not looked up
    // again, for as long as the walk lasts. A directory moved meanwhile is
    // read where it went, as the walk listed it.
    struct WalkHold {
        PathComponents path;
        DirectoryHandle handle;   // nullptr until entered
        std::string key;
    };
    WalkHold walkHold;
    bool holding = false;
    // The reader of the held directory's files, made at its first use.
    std::unique_ptr<::ReadAhead> reader;
    std::shared_ptr<AheadClosed> closedAhead = std::make_shared<AheadClosed>();
    uint64_t readAheadUsed = 0;   // opens that took read-ahead bytes
    // Host entries a listing could not show: names that are no DOS names,
    // devices, pipes, links out of the drive, other file systems; each once.
    std::set<std::string> skipped;
};
