// A mounted FAT12, FAT16 or FAT32 volume of a disk image, as the drive
// (fat_drive.h) works on it: the FAT and every directory read whole at
// mount, every chain followed once (damage noted, see fat_drive.h), files'
// data read and written by cluster, directory entries changed in memory
// and written through to the image's pending changes.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <set>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/drive_file_system.h"
#include "platform/host/fat_layout.h"
#include "platform/host/host_directory.h"
#include "platform/host/image_store.h"

// One open file's state, shared by every handle on it.
struct FatNode {
    uint32_t directory = 0;   // first cluster of its directory, 0 for the root
    uint32_t index = 0;       // its entry in that directory
    std::vector<uint32_t> chain;
    uint32_t size = 0;
    bool written = false;
    bool timeSet = false;
    bool deleted = false;
};

// A handle's position; duplicates share it.
struct FatCursor {
    std::shared_ptr<FatNode> node;
    uint32_t position = 0;
    bool canWrite = false;
};

// One directory, read whole.
struct FatDirectory {
    std::vector<uint64_t> extents;   // image offsets of its clusters (one extent for the root)
    uint32_t extentBytes = 0;
    std::vector<uint8_t> bytes;
    bool wide = false;   // FAT32 entries
    [[nodiscard]] uint32_t Count() const { return uint32_t(bytes.size() / FatEntryBytes); }
    uint8_t* Entry(uint32_t i) { return bytes.data() + size_t(i) * FatEntryBytes; }
    FatEntry At(uint32_t i) { return FatEntry(Entry(i), wide); }
    [[nodiscard]] uint64_t Offset(uint32_t i) const
    {
        const uint64_t at = uint64_t(i) * FatEntryBytes;
        return extents[size_t(at / extentBytes)] + at % extentBytes;
    }
};

class FatVolume {
public:
    FatVolume(std::shared_ptr<DiskImage> image, uint64_t base, uint64_t bytes, bool protect,
              std::function<PackedTime()> clock)
        : image(std::move(image)), base(base), volumeBytes(bytes), protect(protect), clock(std::move(clock))
    {}

    // Reads the file system again; false with problem when there is none.
    bool Mount();
    // Mounts again when the sector layer has written the image since.
    void Refresh()
    {
        if (image->sectorWrites != seenSectorWrites)
            (void)Mount();
    }

    [[nodiscard]] bool Writable() const { return mounted && !protect && damage.empty() && image->Writable(); }

    std::string problem;   // no file system, or damage found
    std::string damage;

    // --- as the drive's operations need them ---
    struct Found {
        DosError error = DosError::None;
        uint32_t directory = 0;
        int64_t index = -1;   // -1: the last component does not exist
    };
    Found Resolve(const PathComponents& path);
    DosError DirectoryOf(const PathComponents& path, uint32_t& cluster);
    FatDirectory* DirectoryAt(uint32_t cluster)
    {
        const auto found = directories.find(cluster);
        return found != directories.end() ? &found->second : nullptr;
    }
    bool IsBad(uint32_t directory, uint32_t index) const { return bad.count(Key(directory, index)) != 0; }

    std::shared_ptr<FatNode> NodeFor(uint32_t directory, uint32_t index);
    void ForgetNode(uint32_t directory, uint32_t index) { nodes.erase(Key(directory, index)); }
    // Whether a handle is open on the file of that entry.
    [[nodiscard]] bool IsOpen(uint32_t directory, uint32_t index) const
    {
        const auto known = nodes.find(Key(directory, index));
        return known != nodes.end() && !known->second.expired();
    }
    void MoveNode(uint32_t fromDirectory, uint32_t fromIndex, uint32_t toDirectory, uint32_t toIndex);

    bool ReadFile(FatNode& node, uint32_t position, std::span<uint8_t> out);
    // Bytes written at position (short when the disk fills).
    uint32_t WriteFile(FatNode& node, uint32_t position, std::span<const uint8_t> bytes, DosError& error);
    DosError Resize(FatNode& node, uint32_t size);
    bool WriteEntry(uint32_t directory, uint32_t index);
    void UpdateNodeEntry(FatNode& node, bool stampTime);
    DosError FreeChain(uint32_t first);
    int64_t NewSlot(uint32_t directory, DosError& error);
    // keepEntry: only the long name before the entry goes.
    void RemoveEntry(uint32_t directory, uint32_t index, bool keepEntry);
    bool FlushFat();
    PackedTime Now() const { return clock ? clock() : PackedTime{0, 0x21}; }

private:
    static uint64_t Key(uint32_t directory, uint32_t index) { return uint64_t(directory) << 32 | index; }
    [[nodiscard]] bool InRange(uint32_t cluster) const { return cluster >= 2 && cluster < layout.clusterCount + 2; }
    [[nodiscard]] bool IsEnd(uint32_t value) const
    {
        return value >= (layout.fatBits == 12 ? 0xFF8u : layout.fatBits == 16 ? 0xFFF8u : 0x0FFFFFF8u);
    }
    [[nodiscard]] uint32_t EndMark() const
    {
        return layout.fatBits == 12 ? 0xFFFu : layout.fatBits == 16 ? 0xFFFFu : 0x0FFFFFFFu;
    }
    // The first cluster of a directory (0: the root): FAT32's root is a
    // chain of clusters too.
    [[nodiscard]] uint32_t ChainOf(uint32_t directory) const { return directory == 0 ? layout.rootCluster : directory; }
    // FAT32: the FSInfo sector (and its backup) says the free count and
    // where to look for a free cluster.
    bool WriteFsInfo();
    [[nodiscard]] uint32_t Next(uint32_t cluster) const;
    void SetNext(uint32_t cluster, uint32_t value);
    [[nodiscard]] uint64_t ClusterOffset(uint32_t cluster) const
    {
        return base + layout.dataOffset + uint64_t(cluster - 2) * layout.clusterBytes;
    }
    // Bytes of the image from offset on (0 past its end).
    [[nodiscard]] uint64_t Present(uint64_t offset) const
    {
        return offset < image->SizeBytes() ? image->SizeBytes() - offset : 0;
    }
    [[nodiscard]] bool ClusterPresent(uint32_t cluster) const
    {
        return Present(ClusterOffset(cluster)) >= layout.clusterBytes;
    }
    uint32_t Allocate();
    void LoadTree();
    void Damage(const std::string& why)
    {
        if (damage.empty())
            damage = why;
    }

    std::shared_ptr<DiskImage> image;
    uint64_t base = 0;
    uint64_t volumeBytes = 0;
    bool protect = false;
    std::function<PackedTime()> clock;
    bool mounted = false;
    uint64_t seenSectorWrites = 0;
    FatLayout layout;
    std::vector<uint8_t> fat;
    std::set<uint32_t> dirtyFatSectors;
    uint32_t freeHint = 2;
    uint32_t freeCount = 0;   // free clusters, kept as the FAT changes
    bool fsInfoValid = false;
    bool fsInfoBackupValid = false;
    std::unordered_map<uint32_t, FatDirectory> directories;
    std::set<uint64_t> bad;     // entries on bad chains
    std::set<uint32_t> grown;   // clusters this run added to directories
    std::map<uint64_t, std::weak_ptr<FatNode>> nodes;
};
