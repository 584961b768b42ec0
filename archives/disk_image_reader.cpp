// A disk image inside an archive, read as a disk: a diskette's FAT12 or
// FAT16 file system, or each DOS partition's of a hard disk, walked from the
// root, each file a member named by its path in the image (a hard disk's
// further partitions' paths begin "PARTITION5\" and the like, numbered as
// the partition table lists them). The records are kept for the check a
// drive's get: a diskette's boot record, a hard disk's partition record and
// each DOS partition's boot record. A diskette in a packed format is
// unpacked by the host first. The directory tree is read at the open
// (bounded in entries and depth), the files cluster by cluster as they are
// asked for; every position is checked against the image and every chain
// against the number of clusters.
#include <algorithm>
#include <cstring>
#include <vector>

#include "archives/internal/member_reader.h"
#include "host_link/host_link.h"
#include "platform/disk_image_marks.h"
#include "platform/partition_table.h"

namespace {

// Bounds the files listed over all volumes together, and also one subdirectory's data: 65536
// entries of 32 bytes are 2 MiB.
constexpr uint32_t MostEntries = 65536;
// The root is depth 0, so files are listed down to depth 32 and a directory found there is
// reported instead of entered. This also bounds the recursion of Walk.
constexpr int MostDepth = 32;
// A diskette image in a packed format is smaller than the diskette.
constexpr uint32_t MostPackedBytes = 8u << 20;
constexpr uint32_t SectorBytes = 512;

// Little-endian, put together byte by byte, so p needs no alignment, only two readable bytes: 0x34
// 0x12 gives 0x1234.
uint16_t Word(const uint8_t* p)
{
    return uint16_t(p[0] | p[1] << 8);
}

// Each byte is widened before its shift; p[3] << 24 as a plain int could reach the sign bit.
uint32_t Long(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Positions count from the volume's own boot sector, so a reader must add Volume::base to them.
struct Layout {
    uint32_t sectorBytes = 0;
    uint32_t clusterSectors = 0;
    uint32_t fatStart = 0;   // bytes
    uint32_t fatBytes = 0;
    uint32_t rootStart = 0;   // bytes
    uint32_t rootEntries = 0;
    uint32_t dataStart = 0;   // bytes
    // Data clusters are numbered from 2, so the valid numbers are 2 to clusters + 1.
    uint32_t clusters = 0;
    bool fat16 = false;
};

// The boot sector's layout, when it is a plausible FAT12/FAT16 one.
bool ReadLayout(std::span<const uint8_t, 512> boot, uint32_t imageSize, Layout& layout)
{
    const uint32_t sectorBytes = Word(&boot[11]);
    const uint32_t clusterSectors = boot[13];
    const uint32_t reserved = Word(&boot[14]);
    const uint32_t fats = boot[16];
    const uint32_t rootEntries = Word(&boot[17]);
    // The 16-bit sector count is 0 when the volume needs the 32-bit one at offset 32.
    const uint32_t total = Word(&boot[19]) != 0 ? Word(&boot[19]) : Long(&boot[32]);
    const uint32_t fatSectors = Word(&boot[22]);
    // A power of two has a single bit set, so ANDing it with itself less one gives 0; 0 passes
    // that test too and is refused separately.
    if (sectorBytes != 512 || clusterSectors == 0 || (clusterSectors & (clusterSectors - 1)) != 0 || reserved == 0 ||
        fats < 1 || fats > 2 || boot[21] < 0xF0 || fatSectors == 0 || total == 0 || rootEntries == 0)
        return false;
    // Rounded up to whole sectors: 224 entries take 7168 bytes, 14 sectors. With 1 reserved sector
    // and two FATs of 9, the data then starts at sector 33.
    const uint32_t rootSectors = (rootEntries * 32 + sectorBytes - 1) / sectorBytes;
    const uint64_t firstData = uint64_t(reserved) + uint64_t(fats) * fatSectors + rootSectors;
    // The first test keeps the subtraction for the cluster count from wrapping. The second lets a
    // volume state up to twice the image's size, so a cut-off image still opens and only the reads
    // past its end fail.
    if (firstData >= total || uint64_t(total) * sectorBytes > uint64_t(imageSize) * 2)
        return false;
    layout.sectorBytes = sectorBytes;
    layout.clusterSectors = clusterSectors;
    layout.fatStart = reserved * sectorBytes;
    layout.fatBytes = fatSectors * sectorBytes;
    layout.rootStart = uint32_t((uint64_t(reserved) + uint64_t(fats) * fatSectors) * sectorBytes);
    layout.rootEntries = rootEntries;
    layout.dataStart = uint32_t(firstData * sectorBytes);
    layout.clusters = uint32_t((total - firstData) / clusterSectors);
    // The cluster count alone decides the FAT's width, not any type text in the boot sector: 2880
    // sectors with data from 33 and one sector a cluster give 2847, so FAT12. From 65525 clusters
    // on it would be FAT32, which is refused.
    layout.fat16 = layout.clusters >= 4085;
    return layout.clusters > 0 && layout.clusters < 65525;
}

// The bytes of a disk: the member itself, or the sectors a packed image was
// unpacked into.
class DiskBytes {
public:
    // When the size cannot be asked it is 0, and every read of a byte or more is then refused.
    void UseHandle(FileHandle file)
    {
        handle = file;
        size = HandleSize(file);
    }
    // From here on positions and Size() mean the unpacked sectors, so the packed bytes must have
    // been read through the handle before.
    void UseMemory(std::vector<uint8_t> bytes)
    {
        memory = std::move(bytes);
        inMemory = true;
        size = memory.size();
    }
    [[nodiscard]] uint64_t Size() const { return size; }
    // All of out from at, or false.
    [[nodiscard]] bool Read(uint64_t at, std::span<uint8_t> out) const
    {
        // Compared by subtraction, since at + out.size() could wrap; the first test keeps size -
        // at from going below 0.
        if (at > size || out.size() > size - at)
            return false;
        if (inMemory) {
            std::memcpy(out.data(), memory.data() + at, out.size());
            return true;
        }
        bool failed = false;
        // A short read counts as a failure, so callers never see a partly filled buffer as good.
        return at <= UINT32_MAX && ReadHandleAt(handle, uint32_t(at), out, failed) == out.size() && !failed;
    }

private:
    FileHandle handle;
    std::vector<uint8_t> memory;
    bool inMemory = false;
    uint64_t size = 0;
};

PartitionList Partitions(const DiskBytes& disk, std::span<const uint8_t> record)
{
    return ReadPartitions(record, disk.Size() / SectorBytes, [&disk](uint64_t sector, std::span<uint8_t, 512> out) {
        return disk.Read(sector * SectorBytes, out);
    });
}

// Whether the first DOS partition holds a FAT volume.
bool HasFatVolume(const DiskBytes& disk, const PartitionList& list)
{
    if (list.partitions.empty())
        return false;
    // Only the first partition decides whether this is a partitioned disk; a later one that is no
    // FAT volume becomes a problem in OpenPartition.
    const DosPartition& first = list.partitions.front();
    uint8_t boot[SectorBytes] = {};
    Layout layout;
    // Clamped because ReadLayout takes 32 bits: a partition of 8388608 sectors is exactly 4 GiB
    // and would be cut to 0.
    const uint64_t bytes = std::min<uint64_t>(uint64_t(first.sectors) * SectorBytes, UINT32_MAX);
    return disk.Read(uint64_t(first.start) * SectorBytes, boot) &&
           ReadLayout(std::span<const uint8_t, 512>(boot, 512), uint32_t(bytes), layout);
}

// Open does all the listing: it fills volumes, records, files and problems, which grow no further
// afterwards. Next then hands out the problems and after them the files, and Read follows the
// current file's cluster chain through the FAT held in memory.
class DiskImageReader final : public MemberReader {
public:
    bool Open(FileHandle file, ArchiveFormat format, std::string& reason)
    {
        disk.UseHandle(file);
        if (format == ArchiveFormat::PackedDiskImage && !Unpack(reason))
            return false;
        // Read after the unpacking, so that the record kept is the diskette's boot sector and not
        // the packed file's header.
        DiskRecord first;
        if (!disk.Read(0, first.bytes)) {
            reason = "damaged: its first sector cannot be read";
            return false;
        }
        if (format == ArchiveFormat::HardDiskImage) {
            const PartitionList list = Partitions(disk, first.bytes);
            // Without a FAT volume in the first partition, control falls through and sector 0 is
            // tried as a boot sector itself.
            if (HasFatVolume(disk, list)) {
                first.object = FindingObject::PartitionRecord;
                records.push_back(first);
                for (const std::string& note : list.notes)
                    problems.push_back("damaged: " + note);
                // A partition that fails does not fail the open; it leaves a problem, and the
                // others are still listed.
                for (size_t i = 0; i < list.partitions.size(); ++i)
                    OpenPartition(list.partitions[i], i == 0);
                return true;
            }
        }
        // A diskette, or a hard disk that is one volume from sector 0.
        records.push_back(first);
        if (!OpenVolume(0, disk.Size(), "", reason))
            return false;
        return true;
    }

    ReadStep Next(MemberHeader& header) override
    {
        // Taken from the back, so the problem recorded last is reported first. Each call gives
        // one, and the caller goes on calling Next to reach the files.
        if (!problems.empty()) {
            std::string reason = std::move(problems.back());
            problems.pop_back();
            return {ReadStatus::Failed, 0, reason};
        }
        if (next >= files.size())
            return {ReadStatus::End, 0, {}};
        // The pointer stays valid because files is not changed after Open.
        current = &files[next++];
        header.name = current->name;
        header.size = current->size;
        header.regular = true;
        header.encrypted = false;
        cluster = current->firstCluster;
        offset = 0;
        steps = 0;
        return {ReadStatus::Ok, 0, {}};
    }

    ReadStep Read(std::span<uint8_t> out) override
    {
        // Tested before the cluster, so an empty file, whose first cluster is usually 0, ends
        // normally instead of counting as damaged.
        if (current == nullptr || offset >= current->size)
            return {ReadStatus::Ok, 0, {}};
        const Volume& volume = volumes[current->volume];
        const Layout& layout = volume.layout;
        const uint32_t clusterBytes = layout.clusterSectors * layout.sectorBytes;
        // End marks, free entries and wild links all fall outside the valid numbers. The step
        // count stops a chain that loops back on itself, which would otherwise feed a large stated
        // size forever.
        if (cluster < 2 || cluster >= layout.clusters + 2 || steps > layout.clusters)
            return {ReadStatus::Failed, 0, "damaged: its clusters end before its size"};
        const uint32_t within = offset % clusterBytes;
        const uint32_t left = current->size - offset;
        // A read never crosses a cluster's end, as the next cluster may lie anywhere. A file of
        // 1300 bytes in 512-byte clusters, read with a 1000-byte buffer, comes as 512, 512, 276
        // and then 0, so only a count of 0 means the end.
        const uint32_t count = uint32_t(std::min<uint64_t>({out.size(), clusterBytes - within, left}));
        const uint64_t at = volume.base + layout.dataStart + uint64_t(cluster - 2) * clusterBytes + within;
        if (!disk.Read(at, out.first(count)))
            return {ReadStatus::Failed, 0, "damaged: the image ends inside it"};
        offset += count;
        // After a last cluster that is exactly full this fetches the end mark, which does no harm:
        // the next call returns at the size test.
        if (offset % clusterBytes == 0) {
            ++steps;
            cluster = NextCluster(volume, cluster);
        }
        return {ReadStatus::Ok, count, {}};
    }

    [[nodiscard]] std::span<const DiskRecord> Records() const override { return records; }

private:
    // Holds the whole first FAT, so following a chain needs no disk reads.
    struct Volume {
        Layout layout;
        uint64_t base = 0;   // bytes from the disk's start
        std::vector<uint8_t> fat;
    };
    struct File {
        std::string name;
        // An index and not a pointer, because volumes may move its elements as further partitions
        // are added.
        size_t volume = 0;
        uint32_t firstCluster = 0;
        uint32_t size = 0;
    };

    // The member's bytes, unpacked by the host into the disk's sectors.
    bool Unpack(std::string& reason)
    {
        // Checked before the buffer is allocated, as the whole packed image is held in memory at
        // once.
        if (disk.Size() > MostPackedBytes) {
            reason = "too large for a packed diskette image";
            return false;
        }
        std::vector<uint8_t> packed(size_t(disk.Size()));
        std::vector<uint8_t> sectors;
        if (!disk.Read(0, packed)) {
            reason = "damaged: the image cannot be read";
            return false;
        }
        if (!UnpackDiskImage(packed, sectors, reason))
            return false;
        disk.UseMemory(std::move(sectors));
        return true;
    }

    // A DOS partition's boot record, kept, and its volume walked.
    void OpenPartition(const DosPartition& partition, bool first)
    {
        const std::string part = first ? "" : "PARTITION" + std::to_string(partition.number);
        const uint64_t base = uint64_t(partition.start) * SectorBytes;
        DiskRecord boot;
        boot.part = part;
        if (!disk.Read(base, boot.bytes)) {
            problems.push_back("damaged: the boot record of partition " + std::to_string(partition.number) +
                               " cannot be read");
            return;
        }
        // Kept before the volume is tried, so a partition without a readable FAT volume still has
        // its boot record checked.
        records.push_back(boot);
        std::string reason;
        if (!OpenVolume(base, uint64_t(partition.sectors) * SectorBytes, part.empty() ? "" : part + "\\", reason))
            problems.push_back(reason + " in partition " + std::to_string(partition.number));
    }

    // The FAT volume whose boot sector is at base, its files listed.
    bool OpenVolume(uint64_t base, uint64_t bytes, const std::string& prefix, std::string& reason)
    {
        // Filled locally and added only when the FAT and root have been read, so a failure leaves
        // volumes as it was.
        Volume volume;
        volume.base = base;
        uint8_t boot[SectorBytes] = {};
        if (!disk.Read(base, boot) || !ReadLayout(std::span<const uint8_t, 512>(boot, 512),
                                                  uint32_t(std::min<uint64_t>(bytes, UINT32_MAX)), volume.layout)) {
            reason = "damaged: not a FAT file system";
            return false;
        }
        volume.fat.resize(volume.layout.fatBytes);
        if (!disk.Read(base + volume.layout.fatStart, volume.fat)) {
            reason = "damaged: its FAT cannot be read";
            return false;
        }
        // The root of FAT12 and FAT16 is a fixed area before the data, not a cluster chain, so
        // ReadDirectory cannot read it.
        std::vector<uint8_t> root(size_t(volume.layout.rootEntries) * 32);
        if (!disk.Read(base + volume.layout.rootStart, root)) {
            reason = "damaged: its root directory cannot be read";
            return false;
        }
        // Must come before Walk, which finds the volume by its index.
        volumes.push_back(std::move(volume));
        Walk(volumes.size() - 1, root, prefix, 0);
        return true;
    }

    // A FAT12 entry is 12 bits, two of them in three bytes. With bytes 03 40 00 at offset 3,
    // cluster 2 reads 0x4003 and keeps the low 12 bits, 3; cluster 3 reads 0x0040 at offset 4 and
    // shifts to 4. An entry past the table gives 0, which callers take as the chain's end.
    static uint32_t NextCluster(const Volume& volume, uint32_t from)
    {
        const std::vector<uint8_t>& fat = volume.fat;
        if (volume.layout.fat16) {
            const size_t at = size_t(from) * 2;
            return at + 1 < fat.size() ? Word(&fat[at]) : 0;
        }
        const size_t at = size_t(from) * 3 / 2;
        if (at + 1 >= fat.size())
            return 0;
        const uint16_t pair = Word(&fat[at]);
        return (from & 1) != 0 ? pair >> 4 : pair & 0xFFF;
    }

    // A subdirectory's entries, by its cluster chain.
    bool ReadDirectory(const Volume& volume, uint32_t first, std::vector<uint8_t>& out)
    {
        const Layout& layout = volume.layout;
        const uint32_t clusterBytes = layout.clusterSectors * layout.sectorBytes;
        uint32_t count = 0;
        // Any number outside the valid range ends the directory without an error, so a first
        // cluster of 0 gives an empty one.
        for (uint32_t c = first; c >= 2 && c < layout.clusters + 2; c = NextCluster(volume, c)) {
            // More links than the volume has clusters means the chain loops.
            if (++count > layout.clusters || out.size() + clusterBytes > MostEntries * 32)
                return false;
            const size_t at = out.size();
            out.resize(at + clusterBytes);
            const uint64_t from = volume.base + layout.dataStart + uint64_t(c - 2) * clusterBytes;
            if (!disk.Read(from, {out.data() + at, clusterBytes}))
                return false;
        }
        return true;
    }

    void Walk(size_t index, const std::vector<uint8_t>& entries, const std::string& prefix, int depth)
    {
        for (size_t at = 0; at + 32 <= entries.size(); at += 32) {
            const uint8_t* entry = entries.data() + at;
            // A first byte of 0 marks this and all later entries as unused.
            if (entry[0] == 0)
                break;
            const uint8_t attributes = entry[11];
            // Skips deleted entries, long-name pieces and volume labels, and the "." and ".."
            // entries, which would lead the walk back into the same directories.
            if (entry[0] == 0xE5 || entry[0] == '.' || (attributes & 0x0F) == 0x0F || (attributes & 0x08) != 0)
                continue;
            if (files.size() >= MostEntries) {
                problems.push_back("more entries than are read");
                return;
            }
            std::string name(reinterpret_cast<const char*>(entry), 8);
            // For a name of spaces only, the search gives npos, and npos + 1 is 0, so all of it is
            // erased and the entry is skipped below.
            name.erase(name.find_last_not_of(' ') + 1);
            std::string extension(reinterpret_cast<const char*>(entry + 8), 3);
            extension.erase(extension.find_last_not_of(' ') + 1);
            if (name.empty())
                continue;
            // 0x05 stands for a real first character 0xE5, which on disk would mark the entry
            // deleted; it can be put back only after that test.
            if (name[0] == 0x05)
                name[0] = char(0xE5);
            if (!extension.empty())
                name += "." + extension;
            const uint32_t first = Word(entry + 26);
            if ((attributes & 0x10) != 0) {
                if (depth >= MostDepth) {
                    problems.push_back("directories nested too deep");
                    continue;
                }
                std::vector<uint8_t> below;
                if (!ReadDirectory(volumes[index], first, below)) {
                    problems.push_back("damaged: the directory " + prefix + name + " cannot be read");
                    continue;
                }
                Walk(index, below, prefix + name + "\\", depth + 1);
            } else {
                // Size and first cluster are taken as stated; Read finds out whether the chain
                // bears them out.
                files.push_back({prefix + name, index, first, Long(entry + 28)});
            }
        }
    }

    DiskBytes disk;
    std::vector<Volume> volumes;
    std::vector<DiskRecord> records;
    std::vector<File> files;
    std::vector<std::string> problems;   // each reported once, before the next member
    size_t next = 0;
    const File* current = nullptr;
    // The cluster that holds offset; Read moves both on together, so a member can only be read
    // forward.
    uint32_t cluster = 0;
    uint32_t offset = 0;
    uint32_t steps = 0;
};

}   // namespace

ArchiveFormat RecognizeDiskImage(FileHandle handle)
{
    const uint32_t size = HandleSize(handle);
    uint8_t first[SectorBytes] = {};
    bool failed = false;
    const uint32_t got = ReadHandleAt(handle, 0, first, failed);
    if (failed)
        return ArchiveFormat::None;
    const std::span<const uint8_t> head(first, got);
    // The head may be shorter than a mark in a tiny file, and first() must not be asked for more
    // than it has.
    const DiskImageMark* mark = MarkedDiskImageFormat(head.first(std::min<size_t>(got, DiskImageMarkBytes)));
    // A mark settles the matter: when the header does not fit it, the file is not tried as a plain
    // image.
    if (mark != nullptr)
        return HeaderBearsOutMark(*mark, head) ? ArchiveFormat::PackedDiskImage : ArchiveFormat::None;
    if (got != SectorBytes)
        return ArchiveFormat::None;
    Layout layout;
    const bool volume = ReadLayout(std::span<const uint8_t, 512>(first, 512), size, layout);
    // A size equal to a known diskette's is never taken for a hard disk, even when sector 0 holds
    // a partition table.
    for (const DisketteShape& diskette : KnownDiskettes)
        if (size == diskette.bytes)
            return volume ? ArchiveFormat::DisketteImage : ArchiveFormat::None;
    // A hard disk: one volume from sector 0, or a DOS partition holding a
    // FAT volume.
    if (volume)
        return ArchiveFormat::HardDiskImage;
    DiskBytes disk;
    disk.UseHandle(handle);
    // The same test as in Open, so an image recognized by its partition is also opened by its
    // partitions.
    return HasFatVolume(disk, Partitions(disk, head)) ? ArchiveFormat::HardDiskImage : ArchiveFormat::None;
}

std::unique_ptr<MemberReader> OpenDiskImageReader(FileHandle handle, ArchiveFormat format, std::string& reason)
{
    auto reader = std::make_unique<DiskImageReader>();
    if (!reader->Open(handle, format, reason))
        return nullptr;
    return reader;
}
