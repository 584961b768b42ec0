// FAT12, FAT16 and FAT32 volumes inside disk images as drives (see fat_drive.h).
#include "platform/host/fat_drive.h"

#include <cstring>

#include "platform/host/fat_volume.h"
#include "platform/text.h"

namespace {

// Carries out a drive's file operations on a FatVolume, which holds the directories, cluster
// chains and pending changes. MountFatVolume builds the volume and wraps it in a FatFileSystem,
// whose path operations refresh the volume, resolve the path to a directory and entry index, check
// for refusals and only then change anything. Opening yields a FatFile holding a FatCursor, which
// has the position and write permission and points to a FatNode for the file itself. Duplicated
// handles share the cursor, while separate opens of one file share only the node. Through the
// node's deleted mark, handles still open learn that their file is gone.
class FatFile final : public DriveFile {
public:
    FatFile(std::shared_ptr<FatVolume> volume, std::shared_ptr<FatCursor> cursor)
        : volume(std::move(volume)), cursor(std::move(cursor))
    {}
    // A handle dropped without Close still gets its time stamped this way; after an explicit Close
    // this does nothing.
    ~FatFile() override { (void)Close(); }

    CountResult Read(std::span<uint8_t> buffer) override
    {
        if (cursor == nullptr)
            return {DosError::InvalidHandle, 0};
        FatNode& node = *cursor->node;
        // Seek may leave the position at or past the end; reading there gives zero bytes and no
        // error, as does reading a deleted file.
        if (node.deleted || cursor->position >= node.size)
            return {};
        // Cuts the request at the end of the file: position 900 in 1000 bytes with a 512-byte
        // buffer reads 100. The minimum is taken in 64 bits so a huge buffer size is not truncated
        // before the comparison.
        const uint32_t count = uint32_t(std::min<uint64_t>(buffer.size(), node.size - cursor->position));
        // A failed read leaves the position where it was.
        if (!volume->ReadFile(node, cursor->position, buffer.first(count)))
            return {DosError::ReadFault, 0};
        cursor->position += count;
        return {DosError::None, count};
    }
    CountResult Write(std::span<const uint8_t> bytes) override
    {
        if (cursor == nullptr)
            return {DosError::InvalidHandle, 0};
        if (!cursor->canWrite)
            return {DosError::AccessDenied, 0};
        if (!volume->Writable())
            return {DosError::WriteProtected, 0};
        FatNode& node = *cursor->node;
        if (node.deleted)
            return {DosError::AccessDenied, 0};
        // An empty write sets the file's size to the position, as in DOS: at position 100 a
        // 1000-byte file keeps 100 bytes. Create relies on this to empty an existing file.
        if (bytes.empty()) {
            const DosError error = volume->Resize(node, cursor->position);
            return {error, 0};
        }
        DosError error = DosError::None;
        const uint32_t put = volume->WriteFile(node, cursor->position, bytes, error);
        // The position moves past whatever was stored even when an error follows, though the count
        // returned is then 0. A short count without an error is how a full disk shows.
        cursor->position += put;
        return {error, error == DosError::None ? put : 0};
    }
    LargePositionResult Seek(int64_t offset, SeekOrigin origin, uint64_t) override
    {
        // A FAT file's positions are 32-bit whatever the seek.
        if (cursor == nullptr)
            return {DosError::InvalidHandle, 0};
        const int64_t from = origin == SeekOrigin::Start     ? 0
                             : origin == SeekOrigin::Current ? int64_t(cursor->position)
                                                             : int64_t(cursor->node->size);
        // The target may lie past the end of the file; the seek itself does not change the size.
        const int64_t target = from + offset;
        // Refuses targets before the start or above FFFFFFFFh, keeping the position and returning
        // it unchanged.
        if (target < 0 || target > int64_t(UINT32_MAX))
            return {DosError::InvalidFunction, cursor->position};
        cursor->position = uint32_t(target);
        return {DosError::None, cursor->position};
    }
    FileTimeResult GetTime() override
    {
        if (cursor == nullptr)
            return {DosError::InvalidHandle, 0, 0};
        const FatNode& node = *cursor->node;
        if (node.deleted)
            return {DosError::AccessDenied, 0, 0};
        // The entry is looked up through the node on each call, so a time set through another
        // handle is seen here, and a renamed file is found at its new place.
        const FatEntry entry = volume->DirectoryAt(node.directory)->At(node.index);
        return {DosError::None, entry.Time(), entry.Date()};
    }
    DosError SetTime(uint16_t time, uint16_t date) override
    {
        if (cursor == nullptr)
            return DosError::InvalidHandle;
        FatNode& node = *cursor->node;
        if (node.deleted)
            return DosError::AccessDenied;
        if (!volume->Writable())
            return DosError::WriteProtected;
        // At gives a view of the directory's own bytes, so this changes them in place and
        // WriteEntry below then stores them.
        volume->DirectoryAt(node.directory)->At(node.index).SetTime(time, date);
        // Makes Close keep this time instead of stamping the current one.
        node.timeSet = true;
        return volume->WriteEntry(node.directory, node.index) ? DosError::None : DosError::WriteFault;
    }
    // The copy shares the cursor, so reading, writing or seeking through one handle moves the
    // other, and both have the same write permission. Closing one leaves the other open.
    std::unique_ptr<DriveFile> Duplicate(DosError& error) override
    {
        error = cursor == nullptr ? DosError::InvalidHandle : DosError::None;
        return cursor == nullptr ? nullptr : std::make_unique<FatFile>(volume, cursor);
    }
    DosError Close() override
    {
        if (cursor == nullptr)
            return DosError::None;
        // The last handle of a file written stamps its time, unless the
        // time was set after the writes.
        if (cursor.use_count() == 1 && cursor->node.use_count() == 1) {
            FatNode& node = *cursor->node;
            if (node.written && !node.timeSet && volume->Writable())
                volume->UpdateNodeEntry(node, true);
        }
        // An empty cursor is the closed state: later calls return InvalidHandle, and a second
        // Close succeeds without effect.
        cursor.reset();
        return DosError::None;
    }

private:
    std::shared_ptr<FatVolume> volume;
    std::shared_ptr<FatCursor> cursor;
};

// Files opened here hold their own share of the volume, so they stay usable after this object is
// gone.
class FatFileSystem final : public DriveFileSystem {
public:
    explicit FatFileSystem(std::shared_ptr<FatVolume> volume) : volume(std::move(volume)) {}

    OpenFileResult Open(const PathComponents& path, OpenMode mode) override
    {
        // Refreshing comes before resolving, so the directory and index used below belong to the
        // refreshed volume.
        volume->Refresh();
        const FatVolume::Found found = volume->Resolve(path);
        if (found.error != DosError::None)
            return {found.error, nullptr};
        // An empty path is the root directory, which has no entry and cannot be opened as a file.
        if (path.empty())
            return {DosError::AccessDenied, nullptr};
        // A negative index without an error means that the parent directory exists but the name is
        // not in it.
        if (found.index < 0)
            return {DosError::FileNotFound, nullptr};
        const FatEntry entry = volume->DirectoryAt(found.directory)->At(uint32_t(found.index));
        if (entry.Directory() || volume->IsBad(found.directory, uint32_t(found.index)))
            return {DosError::AccessDenied, nullptr};
        // The file's own ReadOnly mark is tested before the volume's state, so a read-only file on
        // a protected image gives AccessDenied, not WriteProtected.
        if (mode != OpenMode::Read) {
            if ((entry.Attributes() & Attr::ReadOnly) != 0)
                return {DosError::AccessDenied, nullptr};
            if (!volume->Writable())
                return {DosError::WriteProtected, nullptr};
        }
        return Opened(found.directory, uint32_t(found.index), mode != OpenMode::Read);
    }

    // An existing file is emptied in its present entry, unless exclusive is set; otherwise a new
    // entry is built. Both ways end with a handle that may write, even if the attributes kept
    // include ReadOnly, since Opened does not look at them.
    OpenFileResult Create(const PathComponents& path, uint8_t attributes, bool exclusive) override
    {
        volume->Refresh();
        // Tested early because path.back() below needs at least one component.
        if (path.empty())
            return {DosError::AccessDenied, nullptr};
        const FatVolume::Found found = volume->Resolve(path);
        if (found.error != DosError::None)
            return {found.error, nullptr};
        const uint8_t kept = uint8_t((attributes & FatKeptAttributes) | Attr::Archive);
        if (found.index >= 0) {
            if (exclusive)
                return {DosError::FileExists, nullptr};
            FatEntry entry = volume->DirectoryAt(found.directory)->At(uint32_t(found.index));
            if ((entry.Attributes() & (Attr::Directory | Attr::ReadOnly)) != 0 ||
                volume->IsBad(found.directory, uint32_t(found.index)))
                return {DosError::AccessDenied, nullptr};
            if (!volume->Writable())
                return {DosError::WriteProtected, nullptr};
            // The file is opened before its entry is touched, so a refusal here leaves its
            // attributes and contents as they were.
            OpenFileResult opened = Opened(found.directory, uint32_t(found.index), true);
            if (opened.file == nullptr)
                return opened;
            // Must precede the empty write, because that write is what stores the changed entry.
            entry.SetAttributes(kept);
            (void)opened.file->Write({});   // cuts to zero and writes the entry
            return opened;
        }
        uint8_t name[11];
        if (!ToShortName(path.back(), name))
            return {DosError::PathNotFound, nullptr};
        if (!volume->Writable())
            return {DosError::WriteProtected, nullptr};
        DosError error = DosError::None;
        // A negative slot means that no entry could be had, and error then says why.
        const int64_t slot = volume->NewSlot(found.directory, error);
        if (slot < 0)
            return {error, nullptr};
        FatEntry entry = volume->DirectoryAt(found.directory)->At(uint32_t(slot));
        // A reused slot may still hold a deleted file's data. Zeroing it also gives first cluster
        // 0 and size 0, which is how FAT describes an empty file.
        std::memset(entry.Bytes(), 0, FatEntryBytes);
        std::memcpy(entry.Bytes(), name, sizeof name);
        entry.SetAttributes(kept);
        const PackedTime now = volume->Now();
        entry.SetTime(now.time, now.date);
        if (!volume->WriteEntry(found.directory, uint32_t(slot)))
            return {DosError::WriteFault, nullptr};
        return Opened(found.directory, uint32_t(slot), true);
    }

    DosError Delete(const PathComponents& path) override
    {
        volume->Refresh();
        const FatVolume::Found found = volume->Resolve(path);
        if (found.error != DosError::None)
            return found.error;
        if (path.empty())
            return DosError::AccessDenied;
        if (found.index < 0)
            return DosError::FileNotFound;
        const uint32_t index = uint32_t(found.index);
        const FatEntry entry = volume->DirectoryAt(found.directory)->At(index);
        if ((entry.Attributes() & (Attr::Directory | Attr::ReadOnly)) != 0 || volume->IsBad(found.directory, index))
            return DosError::AccessDenied;
        if (!volume->Writable())
            return DosError::WriteProtected;
        std::shared_ptr<FatNode> open = volume->NodeFor(found.directory, index);
        // Handles still open share this node; from now on they read nothing and are refused writes
        // and time changes.
        if (open != nullptr)
            open->deleted = true;
        // Separates the node from the slot, so a file created later in the same slot does not
        // inherit the deleted mark.
        volume->ForgetNode(found.directory, index);
        // The first cluster is read through a view of the entry, so the chain is freed before the
        // entry is removed.
        const DosError freed = volume->FreeChain(entry.FirstCluster());
        volume->RemoveEntry(found.directory, index, false);
        return freed;
    }

    // Works on a copy of the 32-byte entry: the copy gets the new name, the old entry goes, and
    // the copy is written to the same slot or to one in the target directory. The file's clusters
    // are not touched.
    DosError Rename(const PathComponents& from, const PathComponents& to) override
    {
        volume->Refresh();
        const FatVolume::Found source = volume->Resolve(from);
        if (source.error != DosError::None)
            return source.error;
        if (from.empty() || to.empty())
            return DosError::AccessDenied;
        if (source.index < 0)
            return DosError::FileNotFound;
        const FatVolume::Found target = volume->Resolve(to);
        if (target.error != DosError::None)
            return DosError::PathNotFound;
        uint8_t name[11];
        // An existing target is refused, so renaming a file to its own name also gives
        // AccessDenied.
        if (target.index >= 0 || !ToShortName(to.back(), name))
            return DosError::AccessDenied;
        const uint32_t index = uint32_t(source.index);
        FatDirectory* directory = volume->DirectoryAt(source.directory);
        const bool isDirectory = directory->At(index).Directory();
        // A directory can be renamed only where it is. Moving it would also mean changing its
        // \"..\" entry, which names the parent's cluster.
        if ((isDirectory && target.directory != source.directory) || volume->IsBad(source.directory, index))
            return DosError::AccessDenied;
        if (!volume->Writable())
            return DosError::WriteProtected;
        uint8_t moved[FatEntryBytes];
        // Copied before RemoveEntry below, which gives up the original.
        std::memcpy(moved, directory->Entry(index), FatEntryBytes);
        std::memcpy(moved, name, sizeof name);
        moved[12] = 0;   // the case marks belonged to the old name
        DosError error = DosError::None;
        int64_t slot = -1;
        // The new slot is obtained before the old entry is removed, so a target directory without
        // room leaves the source as it was.
        if (target.directory != source.directory) {
            slot = volume->NewSlot(target.directory, error);
            if (slot < 0)
                return error;
        }
        // In the same directory the entry keeps its place; its long name
        // no longer fits it and goes.
        volume->RemoveEntry(source.directory, index, slot < 0);
        if (slot < 0)
            slot = index;
        // Looked up again for the target directory, as the earlier pointer belongs to the source.
        FatDirectory* destination = volume->DirectoryAt(target.directory);
        std::memcpy(destination->Entry(uint32_t(slot)), moved, FatEntryBytes);
        if (!volume->WriteEntry(target.directory, uint32_t(slot)))
            return DosError::WriteFault;
        // Open handles find their entry by the directory and index in the node; without this step
        // they would go on using the old slot.
        volume->MoveNode(source.directory, index, target.directory, uint32_t(slot));
        return DosError::None;
    }

    // The target's entry takes the new file's clusters, size, time and date,
    // keeping its own name and attributes; the new file's entry goes and the
    // old clusters are freed. The image changes only at the next flush
    // point, so the replacement reaches it whole.
    DosError Replace(const PathComponents& from, const PathComponents& to) override
    {
        volume->Refresh();
        if (from.empty() || to.empty())
            return DosError::AccessDenied;
        const FatVolume::Found source = volume->Resolve(from);
        if (source.error != DosError::None)
            return source.error;
        if (source.index < 0)
            return DosError::FileNotFound;
        const FatVolume::Found target = volume->Resolve(to);
        if (target.error != DosError::None)
            return target.error;
        if (target.index < 0)
            return DosError::FileNotFound;
        const auto sourceIndex = uint32_t(source.index);
        const auto targetIndex = uint32_t(target.index);
        // Replacing a file with itself would free the very chain it keeps.
        if (source.directory == target.directory && sourceIndex == targetIndex)
            return DosError::AccessDenied;
        const FatEntry newEntry = volume->DirectoryAt(source.directory)->At(sourceIndex);
        FatEntry oldEntry = volume->DirectoryAt(target.directory)->At(targetIndex);
        // Joining the attributes tests both files for Directory and Volume at once. The source
        // must not be open because its entry is about to go; an open target is allowed and handled
        // below.
        if (((newEntry.Attributes() | oldEntry.Attributes()) & (Attr::Directory | Attr::Volume)) != 0 ||
            volume->IsBad(source.directory, sourceIndex) || volume->IsBad(target.directory, targetIndex) ||
            volume->IsOpen(source.directory, sourceIndex))
            return DosError::AccessDenied;
        if (!volume->Writable())
            return DosError::WriteProtected;
        // Saved now because SetFirstCluster below overwrites it in the same entry.
        const uint32_t oldChain = oldEntry.FirstCluster();
        oldEntry.SetTime(newEntry.Time(), newEntry.Date());
        oldEntry.SetFirstCluster(newEntry.FirstCluster());
        oldEntry.SetSize(newEntry.Size());
        // With the target's chain starting at 5 and the source's at 9, the target's entry is first
        // set to 9, then the source's entry is removed, and chain 5 is freed last. No entry in use
        // thus points at freed clusters.
        if (!volume->WriteEntry(target.directory, targetIndex))
            return DosError::WriteFault;
        // A handle still open on the old file sees it gone, as after a delete.
        if (volume->IsOpen(target.directory, targetIndex))
            volume->NodeFor(target.directory, targetIndex)->deleted = true;
        volume->ForgetNode(target.directory, targetIndex);
        // Only the entry goes; its clusters now belong to the target, so its chain must not be
        // freed.
        volume->RemoveEntry(source.directory, sourceIndex, false);
        return volume->FreeChain(oldChain);
    }

    AttributeResult GetAttributes(const PathComponents& path) override
    {
        volume->Refresh();
        const FatVolume::Found found = volume->Resolve(path);
        if (found.error != DosError::None)
            return {found.error, 0};
        // The root has no entry to read attributes from, so a plain Directory is reported.
        if (path.empty())
            return {DosError::None, Attr::Directory};
        if (found.index < 0)
            return {DosError::FileNotFound, 0};
        return {DosError::None, volume->DirectoryAt(found.directory)->At(uint32_t(found.index)).Attributes()};
    }

    DosError SetAttributes(const PathComponents& path, uint8_t attributes) override
    {
        volume->Refresh();
        const FatVolume::Found found = volume->Resolve(path);
        if (found.error != DosError::None)
            return found.error;
        if (path.empty())
            return DosError::AccessDenied;
        if (found.index < 0)
            return DosError::FileNotFound;
        FatEntry entry = volume->DirectoryAt(found.directory)->At(uint32_t(found.index));
        const uint8_t fixed = entry.Attributes() & Attr::Directory;
        // The caller must repeat the Directory bit exactly and may not set Volume: a directory
        // accepts 12h but refuses 02h, and a file refuses 12h.
        if ((attributes & (Attr::Volume | Attr::Directory)) != fixed)
            return DosError::AccessDenied;
        if (!volume->Writable())
            return DosError::WriteProtected;
        entry.SetAttributes(uint8_t(fixed | (attributes & FatKeptAttributes)));
        return volume->WriteEntry(found.directory, uint32_t(found.index)) ? DosError::None : DosError::WriteFault;
    }

    DosError List(const PathComponents& path, bool withDots, std::vector<DriveEntry>& out) override
    {
        volume->Refresh();
        // Resolving the root first separates a volume that cannot be used, reported as
        // InvalidDrive, from a fault in the path.
        if (volume->Resolve({}).error != DosError::None)
            return DosError::InvalidDrive;
        uint32_t cluster = 0;
        const DosError error = volume->DirectoryOf(path, cluster);
        if (error != DosError::None)
            return error;
        FatDirectory* directory = volume->DirectoryAt(cluster);
        uint16_t ownTime = 0;
        uint16_t ownDate = 0;
        // A subdirectory's own time is in its first entry, \".\"; the root has no such entry and
        // keeps zeros.
        if (directory->Count() > 0 && directory->At(0).Dot()) {
            ownTime = directory->At(0).Time();
            ownDate = directory->At(0).Date();
        }
        // The dot entries are made here on request, and the loop skips the stored ones, so they
        // never appear twice.
        if (withDots) {
            out.push_back({".", Attr::Directory, ownTime, ownDate, 0});
            out.push_back({"..", Attr::Directory, ownTime, ownDate, 0});
        }
        for (uint32_t i = 0; i < directory->Count(); ++i) {
            const FatEntry entry = directory->At(i);
            // Whatever follows the end mark is not part of the directory and must not be listed.
            if (entry.EndsDirectory())
                break;
            // Cluster 0 stands for the root here, the one directory whose label entry is listed.
            if (entry.Free() || entry.LongNamePart() || entry.Dot() || (entry.Label() && cluster != 0))
                continue;
            const uint32_t size = entry.Directory() || entry.Label() ? 0 : entry.Size();
            out.push_back({entry.ListedName(), entry.Attributes(), entry.Time(), entry.Date(), size});
        }
        return DosError::None;
    }

    // Resolves each longer prefix in turn to collect the names as stored. Only the last component
    // may be missing, and it is then given in upper case: for dos\\new.txt with just DOS present,
    // the result is DOS and NEW.TXT.
    DosError ListedPath(const PathComponents& path, PathComponents& out) override
    {
        volume->Refresh();
        out.clear();
        for (size_t i = 0; i < path.size(); ++i) {
            const PathComponents prefix(path.begin(), path.begin() + long(i) + 1);
            const FatVolume::Found found = volume->Resolve(prefix);
            if (found.error != DosError::None)
                return found.error;
            if (found.index < 0) {
                if (i + 1 < path.size())
                    return DosError::PathNotFound;
                out.push_back(UpperText(path[i]));
            } else {
                out.push_back(volume->DirectoryAt(found.directory)->At(uint32_t(found.index)).ListedName());
            }
        }
        return DosError::None;
    }

private:
    // Each open gets a new cursor, and so its own position, while NodeFor supplies the node that
    // opens of the same file have in common.
    OpenFileResult Opened(uint32_t directory, uint32_t index, bool canWrite)
    {
        std::shared_ptr<FatNode> node = volume->NodeFor(directory, index);
        if (node == nullptr)
            return {DosError::AccessDenied, nullptr};
        auto cursor = std::make_shared<FatCursor>();
        cursor->node = std::move(node);
        cursor->canWrite = canWrite;
        return {DosError::None, std::make_unique<FatFile>(volume, std::move(cursor))};
    }

    std::shared_ptr<FatVolume> volume;
};

}   // namespace

FatMount MountFatVolume(std::shared_ptr<DiskImage> image, uint64_t volumeOffset, uint64_t volumeBytes,
                        bool writeProtected, std::function<PackedTime()> clock)
{
    auto volume =
        std::make_shared<FatVolume>(std::move(image), volumeOffset, volumeBytes, writeProtected, std::move(clock));
    FatMount mount;
    const bool mounted = volume->Mount();
    // Copied before the volume is moved away below. A problem can accompany a successful mount,
    // which is then read only; without a mount, files stays nullptr.
    mount.problem = volume->problem;
    if (mounted)
        mount.files = std::make_unique<FatFileSystem>(std::move(volume));
    return mount;
}
