// A diskette image inside an archive, read as one: its FAT12 or FAT16 file
// system walked from the root, each file a member named by its path in the
// image. The directory tree is read at the open (bounded in entries and
// depth), the files cluster by cluster as they are asked for; every
// position is checked against the image and every chain against the number
// of clusters.
#include <algorithm>
#include <cstring>
#include <vector>

#include "archives/internal/member_reader.h"

namespace {

constexpr uint32_t MostEntries = 65536;
constexpr int MostDepth = 32;

// The sizes of the diskette formats DOS knows, from 160 KB to 2.88 MB.
constexpr uint32_t DisketteSizes[] = {163840, 184320, 327680, 368640, 737280, 1228800, 1474560, 2949120};

uint16_t Word(const uint8_t* p)
{
    return uint16_t(p[0] | p[1] << 8);
}

uint32_t Long(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

struct Layout {
    uint32_t sectorBytes = 0;
    uint32_t clusterSectors = 0;
    uint32_t fatStart = 0;   // bytes
    uint32_t fatBytes = 0;
    uint32_t rootStart = 0;   // bytes
    uint32_t rootEntries = 0;
    uint32_t dataStart = 0;   // bytes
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
    const uint32_t total = Word(&boot[19]) != 0 ? Word(&boot[19]) : Long(&boot[32]);
    const uint32_t fatSectors = Word(&boot[22]);
    if (sectorBytes != 512 || clusterSectors == 0 || (clusterSectors & (clusterSectors - 1)) != 0 || reserved == 0 ||
        fats < 1 || fats > 2 || boot[21] < 0xF0 || fatSectors == 0 || total == 0 || rootEntries == 0)
        return false;
    const uint32_t rootSectors = (rootEntries * 32 + sectorBytes - 1) / sectorBytes;
    const uint64_t firstData = uint64_t(reserved) + uint64_t(fats) * fatSectors + rootSectors;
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
    layout.fat16 = layout.clusters >= 4085;
    return layout.clusters > 0 && layout.clusters < 65525;
}

class DiskImageReader final : public MemberReader {
public:
    bool Open(FileHandle file, std::string& reason)
    {
        handle = file;
        uint8_t boot[512] = {};
        bool failed = false;
        if (ReadHandleAt(handle, 0, boot, failed) != sizeof boot || failed ||
            !ReadLayout(std::span<const uint8_t, 512>(boot, 512), HandleSize(handle), layout)) {
            reason = "damaged: not a FAT file system";
            return false;
        }
        fat.resize(layout.fatBytes);
        if (ReadHandleAt(handle, layout.fatStart, fat, failed) != fat.size() || failed) {
            reason = "damaged: its FAT cannot be read";
            return false;
        }
        std::vector<uint8_t> root(size_t(layout.rootEntries) * 32);
        if (ReadHandleAt(handle, layout.rootStart, root, failed) != root.size() || failed) {
            reason = "damaged: its root directory cannot be read";
            return false;
        }
        Walk(root, "", 0);
        return true;
    }

    ReadStep Next(MemberHeader& header) override
    {
        if (!problem.empty()) {
            std::string reason;
            reason.swap(problem);
            return {ReadStatus::Failed, 0, reason};
        }
        if (next >= files.size())
            return {ReadStatus::End, 0, {}};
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
        if (current == nullptr || offset >= current->size)
            return {ReadStatus::Ok, 0, {}};
        const uint32_t clusterBytes = layout.clusterSectors * layout.sectorBytes;
        if (cluster < 2 || cluster >= layout.clusters + 2 || steps > layout.clusters)
            return {ReadStatus::Failed, 0, "damaged: its clusters end before its size"};
        const uint32_t within = offset % clusterBytes;
        const uint32_t left = current->size - offset;
        const uint32_t count = uint32_t(std::min<uint64_t>({out.size(), clusterBytes - within, left}));
        const uint64_t at = layout.dataStart + uint64_t(cluster - 2) * clusterBytes + within;
        bool failed = false;
        if (at > UINT32_MAX || ReadHandleAt(handle, uint32_t(at), out.first(count), failed) != count || failed)
            return {ReadStatus::Failed, 0, "damaged: the image ends inside it"};
        offset += count;
        if (offset % clusterBytes == 0) {
            ++steps;
            cluster = NextCluster(cluster);
        }
        return {ReadStatus::Ok, count, {}};
    }

private:
    struct File {
        std::string name;
        uint32_t firstCluster = 0;
        uint32_t size = 0;
    };

    uint32_t NextCluster(uint32_t from) const
    {
        if (layout.fat16) {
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
    bool ReadDirectory(uint32_t first, std::vector<uint8_t>& out)
    {
        const uint32_t clusterBytes = layout.clusterSectors * layout.sectorBytes;
        uint32_t steps = 0;
        for (uint32_t c = first; c >= 2 && c < layout.clusters + 2; c = NextCluster(c)) {
            if (++steps > layout.clusters || out.size() + clusterBytes > MostEntries * 32)
                return false;
            const size_t at = out.size();
            out.resize(at + clusterBytes);
            bool failed = false;
            const uint64_t from = layout.dataStart + uint64_t(c - 2) * clusterBytes;
            if (from > UINT32_MAX ||
                ReadHandleAt(handle, uint32_t(from), {out.data() + at, clusterBytes}, failed) != clusterBytes || failed)
                return false;
        }
        return true;
    }

    void Walk(const std::vector<uint8_t>& entries, const std::string& prefix, int depth)
    {
        for (size_t at = 0; at + 32 <= entries.size(); at += 32) {
            const uint8_t* entry = entries.data() + at;
            if (entry[0] == 0)
                break;
            const uint8_t attributes = entry[11];
            if (entry[0] == 0xE5 || entry[0] == '.' || (attributes & 0x0F) == 0x0F || (attributes & 0x08) != 0)
                continue;
            if (files.size() >= MostEntries) {
                problem = "more entries than are read";
                return;
            }
            std::string name(reinterpret_cast<const char*>(entry), 8);
            name.erase(name.find_last_not_of(' ') + 1);
            std::string extension(reinterpret_cast<const char*>(entry + 8), 3);
            extension.erase(extension.find_last_not_of(' ') + 1);
            if (name[0] == 0x05)
                name[0] = char(0xE5);
            if (!extension.empty())
                name += "." + extension;
            const uint32_t first = Word(entry + 26);
            if ((attributes & 0x10) != 0) {
                if (depth >= MostDepth) {
                    problem = "directories nested too deep";
                    continue;
                }
                std::vector<uint8_t> below;
                if (!ReadDirectory(first, below)) {
                    problem = "damaged: the directory " + prefix + name + " cannot be read";
                    continue;
                }
                Walk(below, prefix + name + "\\", depth + 1);
            } else {
                files.push_back({prefix + name, first, Long(entry + 28)});
            }
        }
    }

    FileHandle handle;
    Layout layout;
    std::vector<uint8_t> fat;
    std::vector<File> files;
    std::string problem;   // reported once, before the next member
    size_t next = 0;
    const File* current = nullptr;
    uint32_t cluster = 0;
    uint32_t offset = 0;
    uint32_t steps = 0;
};

}   // namespace

bool IsDisketteImage(FileHandle handle)
{
    const uint32_t size = HandleSize(handle);
    bool standard = false;
    for (const uint32_t diskette : DisketteSizes)
        standard = standard || size == diskette;
    if (!standard)
        return false;
    uint8_t boot[512] = {};
    bool failed = false;
    Layout layout;
    return ReadHandleAt(handle, 0, boot, failed) == sizeof boot && !failed &&
           ReadLayout(std::span<const uint8_t, 512>(boot, 512), size, layout);
}

std::unique_ptr<MemberReader> OpenDiskImageReader(FileHandle handle, std::string& reason)
{
    auto reader = std::make_unique<DiskImageReader>();
    if (!reader->Open(handle, reason))
        return nullptr;
    return reader;
}
