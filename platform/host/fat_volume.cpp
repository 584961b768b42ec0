// FAT12/FAT16 volumes inside disk images (see fat_volume.h).
#include "platform/host/fat_volume.h"

#include <algorithm>
#include <cstring>
#include <map>
#include <set>
#include <unordered_map>

#include "platform/host/host_disks.h"
#include "platform/text.h"

namespace {

constexpr uint32_t EntryBytes = 32;
constexpr uint8_t LongNameAttributes = 0x0F;
constexpr uint8_t KeptAttributes = Attr::ReadOnly | Attr::Hidden | Attr::System | Attr::Archive;

uint16_t Word(const uint8_t* bytes)
{
    return uint16_t(bytes[0] | bytes[1] << 8);
}

uint32_t Dword(const uint8_t* bytes)
{
    return uint32_t(Word(bytes)) | uint32_t(Word(bytes + 2)) << 16;
}

void PutWord(uint8_t* bytes, uint16_t value)
{
    bytes[0] = uint8_t(value);
    bytes[1] = uint8_t(value >> 8);
}

void PutDword(uint8_t* bytes, uint32_t value)
{
    PutWord(bytes, uint16_t(value));
    PutWord(bytes + 2, uint16_t(value >> 16));
}

bool ValidNameByte(uint8_t c)
{
    if (c < 0x20 || c == 0x7F)
        return false;
    return std::strchr(" \"*+,./:;<=>?[\\]|", c) == nullptr;
}

// A path component as the 11 bytes of a directory entry's name, cut to 8.3
// as DOS cuts it; false when it cannot be a DOS name.
bool ToShortName(std::string_view component, uint8_t (&out)[11])
{
    std::memset(out, ' ', sizeof out);
    const size_t dot = component.find('.');
    const std::string_view base = component.substr(0, dot);
    const std::string_view extension = dot == std::string_view::npos ? std::string_view() : component.substr(dot + 1);
    if (base.empty() || extension.find('.') != std::string_view::npos)
        return false;
    for (size_t i = 0; i < base.size(); ++i) {
        if (!ValidNameByte(uint8_t(base[i])))
            return false;
        if (i < 8)
            out[i] = uint8_t(FoldUpper(base[i]));
    }
    for (size_t i = 0; i < extension.size(); ++i) {
        if (!ValidNameByte(uint8_t(extension[i])))
            return false;
        if (i < 3)
            out[8 + i] = uint8_t(FoldUpper(extension[i]));
    }
    if (out[0] == 0xE5)
        out[0] = 0x05;
    return true;
}

// The stored name as a listing shows it: "NAME.EXT", "NAME".
std::string ListedName(const uint8_t* entry)
{
    std::string name;
    for (size_t i = 0; i < 8 && entry[i] != ' '; ++i)
        name += char(i == 0 && entry[0] == 0x05 ? 0xE5 : entry[i]);
    size_t extensionLength = 3;
    while (extensionLength > 0 && entry[8 + extensionLength - 1] == ' ')
        --extensionLength;
    if (extensionLength > 0) {
        name += '.';
        name.append(reinterpret_cast<const char*>(entry + 8), extensionLength);
    }
    return name;
}

bool SameShortName(const uint8_t* entry, const uint8_t (&name)[11])
{
    for (size_t i = 0; i < 11; ++i)
        if (FoldUpper(char(entry[i])) != char(name[i]))
            return false;
    return true;
}

bool IsDotEntry(const uint8_t* entry)
{
    return entry[0] == '.' && (std::memcmp(entry + 1, "          ", 10) == 0 ||
                               (entry[1] == '.' && std::memcmp(entry + 2, "         ", 9) == 0));
}

uint8_t LongNameChecksum(const uint8_t* name)
{
    uint8_t sum = 0;
    for (size_t i = 0; i < 11; ++i)
        sum = uint8_t(((sum & 1) << 7) + (sum >> 1) + name[i]);
    return sum;
}

}  // namespace

bool ReadFatLayout(std::span<const uint8_t> boot, uint64_t volumeBytes, FatLayout& out, std::string& reason)
{
    if (boot.size() < 512) {
        reason = "the boot sector cannot be read";
        return false;
    }
    FatLayout l;
    l.bytesPerSector = Word(&boot[0x0B]);
    l.sectorsPerCluster = boot[0x0D];
    l.reservedSectors = Word(&boot[0x0E]);
    l.fatCount = boot[0x10];
    l.rootEntries = Word(&boot[0x11]);
    l.totalSectors = Word(&boot[0x13]);
    if (l.totalSectors == 0)
        l.totalSectors = Dword(&boot[0x20]);
    l.sectorsPerFat = Word(&boot[0x16]);
    const uint16_t bps = l.bytesPerSector;
    if (bps != 512 && bps != 1024 && bps != 2048 && bps != 4096) {
        reason = "bytes per sector is not 512, 1024, 2048 or 4096";
        return false;
    }
    if (l.sectorsPerCluster == 0 || (l.sectorsPerCluster & (l.sectorsPerCluster - 1)) != 0) {
        reason = "sectors per cluster is not a power of two";
        return false;
    }
    if (l.reservedSectors == 0 || l.fatCount == 0 || l.fatCount > 4) {
        reason = "no reserved sector or no FAT";
        return false;
    }
    if (l.sectorsPerFat == 0) {
        reason = "no FAT12/FAT16 size (FAT32 is not read)";
        return false;
    }
    if (uint64_t(l.totalSectors) * bps > volumeBytes) {
        reason = "the volume is larger than its disk";
        return false;
    }
    const uint64_t rootSectors = (uint64_t(l.rootEntries) * EntryBytes + bps - 1) / bps;
    const uint64_t firstData = l.reservedSectors + uint64_t(l.fatCount) * l.sectorsPerFat + rootSectors;
    if (l.rootEntries == 0 || firstData >= l.totalSectors) {
        reason = "no root directory or no room for data";
        return false;
    }
    const uint64_t clusters = (l.totalSectors - firstData) / l.sectorsPerCluster;
    if (clusters == 0 || clusters >= 65525) {
        reason = clusters == 0 ? "no data cluster" : "too many clusters for FAT16";
        return false;
    }
    l.fatBits = clusters < 4085 ? 12 : 16;
    l.clusterCount = uint32_t(clusters);
    l.clusterBytes = uint32_t(l.sectorsPerCluster) * bps;
    const uint64_t fatBytes = uint64_t(l.sectorsPerFat) * bps;
    if ((clusters + 2) * l.fatBits > fatBytes * 8) {
        reason = "the FAT is too small for the clusters";
        return false;
    }
    l.fatOffset = uint64_t(l.reservedSectors) * bps;
    l.rootOffset = l.fatOffset + uint64_t(l.fatCount) * fatBytes;
    l.rootBytes = uint32_t(l.rootEntries) * EntryBytes;
    l.dataOffset = firstData * bps;
    out = l;
    return true;
}

namespace {

// One open file's state, shared by every handle on it.
struct Node {
    uint32_t directory = 0;   // first cluster of its directory, 0 for the root
    uint32_t index = 0;       // its entry in that directory
    std::vector<uint32_t> chain;
    uint32_t size = 0;
    bool written = false;
    bool timeSet = false;
    bool deleted = false;
};

// A handle's position; duplicates share it.
struct Cursor {
    std::shared_ptr<Node> node;
    uint32_t position = 0;
    bool canWrite = false;
};

// One directory, read whole.
struct Directory {
    std::vector<uint64_t> extents;   // image offsets of its clusters (one extent for the root)
    uint32_t extentBytes = 0;
    std::vector<uint8_t> bytes;
    [[nodiscard]] uint32_t Count() const { return uint32_t(bytes.size() / EntryBytes); }
    uint8_t* Entry(uint32_t i) { return bytes.data() + size_t(i) * EntryBytes; }
    [[nodiscard]] uint64_t Offset(uint32_t i) const
    {
        const uint64_t at = uint64_t(i) * EntryBytes;
        return extents[size_t(at / extentBytes)] + at % extentBytes;
    }
};

class Volume {
public:
    Volume(std::shared_ptr<DiskImage> image, uint64_t base, uint64_t bytes, bool protect,
           std::function<PackedTime()> clock)
        : image(std::move(image)), base(base), volumeBytes(bytes), protect(protect), clock(std::move(clock))
    {
    }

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
    Directory* DirectoryAt(uint32_t cluster)
    {
        const auto found = directories.find(cluster);
        return found != directories.end() ? &found->second : nullptr;
    }
    bool IsBad(uint32_t directory, uint32_t index) const { return bad.count(Key(directory, index)) != 0; }

    std::shared_ptr<Node> NodeFor(uint32_t directory, uint32_t index);
    void ForgetNode(uint32_t directory, uint32_t index) { nodes.erase(Key(directory, index)); }
    // Whether a handle is open on the file of that entry.
    [[nodiscard]] bool IsOpen(uint32_t directory, uint32_t index) const
    {
        const auto known = nodes.find(Key(directory, index));
        return known != nodes.end() && !known->second.expired();
    }
    void MoveNode(uint32_t fromDirectory, uint32_t fromIndex, uint32_t toDirectory, uint32_t toIndex);

    bool ReadFile(Node& node, uint32_t position, std::span<uint8_t> out);
    // Bytes written at position (short when the disk fills).
    uint32_t WriteFile(Node& node, uint32_t position, std::span<const uint8_t> bytes, DosError& error);
    DosError Resize(Node& node, uint32_t size);
    bool WriteEntry(uint32_t directory, uint32_t index);
    void UpdateNodeEntry(Node& node, bool stampTime);
    DosError FreeChain(uint32_t first);
    int64_t NewSlot(uint32_t directory, DosError& error);
    // keepEntry: only the long name before the entry goes.
    void RemoveEntry(uint32_t directory, uint32_t index, bool keepEntry);
    bool FlushFat();
    PackedTime Now() const { return clock ? clock() : PackedTime{0, 0x21}; }

private:
    static uint64_t Key(uint32_t directory, uint32_t index) { return uint64_t(directory) << 32 | index; }
    [[nodiscard]] bool InRange(uint32_t cluster) const { return cluster >= 2 && cluster < layout.clusterCount + 2; }
    [[nodiscard]] bool IsEnd(uint32_t value) const { return value >= (layout.fatBits == 12 ? 0xFF8u : 0xFFF8u); }
    [[nodiscard]] uint32_t EndMark() const { return layout.fatBits == 12 ? 0xFFFu : 0xFFFFu; }
    [[nodiscard]] uint32_t Next(uint32_t cluster) const;
    void SetNext(uint32_t cluster, uint32_t value);
    [[nodiscard]] uint64_t ClusterOffset(uint32_t cluster) const
    {
        return base + layout.dataOffset + uint64_t(cluster - 2) * layout.clusterBytes;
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
    std::unordered_map<uint32_t, Directory> directories;
    std::set<uint64_t> bad;   // entries on bad chains
    std::set<uint32_t> grown;   // clusters this run added to directories
    std::map<uint64_t, std::weak_ptr<Node>> nodes;
};

uint32_t Volume::Next(uint32_t cluster) const
{
    if (layout.fatBits == 16)
        return Word(&fat[size_t(cluster) * 2]);
    const size_t at = size_t(cluster) * 3 / 2;
    const uint16_t pair = Word(&fat[at]);
    return (cluster & 1) != 0 ? pair >> 4 : pair & 0x0FFFu;
}

void Volume::SetNext(uint32_t cluster, uint32_t value)
{
    size_t at = 0;
    if (layout.fatBits == 16) {
        at = size_t(cluster) * 2;
        PutWord(&fat[at], uint16_t(value));
    } else {
        at = size_t(cluster) * 3 / 2;
        uint16_t pair = Word(&fat[at]);
        pair = (cluster & 1) != 0 ? uint16_t((pair & 0x000F) | (value & 0xFFF) << 4)
                                  : uint16_t((pair & 0xF000) | (value & 0xFFF));
        PutWord(&fat[at], pair);
    }
    dirtyFatSectors.insert(uint32_t(at / layout.bytesPerSector));
    dirtyFatSectors.insert(uint32_t((at + 1) / layout.bytesPerSector));
}

bool Volume::FlushFat()
{
    bool ok = true;
    for (const uint32_t sector : dirtyFatSectors) {
        const size_t at = size_t(sector) * layout.bytesPerSector;
        if (at >= fat.size())
            continue;
        const std::span<const uint8_t> bytes(fat.data() + at, layout.bytesPerSector);
        for (uint8_t copy = 0; copy < layout.fatCount; ++copy)
            ok = image->Write(base + layout.fatOffset + uint64_t(copy) * fat.size() + at, bytes) && ok;
    }
    dirtyFatSectors.clear();
    return ok;
}

bool Volume::Mount()
{
    mounted = false;
    seenSectorWrites = image->sectorWrites;
    directories.clear();
    bad.clear();
    damage.clear();
    dirtyFatSectors.clear();
    std::vector<uint8_t> boot(512);
    std::string reason;
    if (!image->Read(base, boot)) {
        problem = "no FAT file system: the boot sector cannot be read";
        return false;
    }
    if (!ReadFatLayout(boot, volumeBytes, layout, reason)) {
        problem = "no FAT file system: " + reason;
        return false;
    }
    fat.assign(size_t(layout.sectorsPerFat) * layout.bytesPerSector, 0);
    if (!image->Read(base + layout.fatOffset, fat)) {
        problem = "no FAT file system: the FAT cannot be read";
        return false;
    }
    std::vector<uint8_t> other(fat.size());
    for (uint8_t copy = 1; copy < layout.fatCount; ++copy)
        if (!image->Read(base + layout.fatOffset + uint64_t(copy) * fat.size(), other) || other != fat)
            Damage("the FAT copies differ");
    mounted = true;
    freeHint = 2;
    LoadTree();
    problem = damage.empty() ? "" : "file system damaged (" + damage + "); nothing is written to it";
    return true;
}

// Reads every directory and follows every chain once: clusters claimed
// twice, loops, chains leaving the volume or ending early are damage.
void Volume::LoadTree()
{
    std::vector<uint8_t> owned(size_t(layout.clusterCount) + 2, 0);
    const uint32_t cb = layout.clusterBytes;
    // Directories to read, by first cluster; files found in them.
    std::vector<uint32_t> pending = {0};
    std::vector<std::pair<uint32_t, uint32_t>> files;
    while (!pending.empty()) {
        const uint32_t first = pending.back();
        pending.pop_back();
        Directory directory;
        if (first == 0) {
            directory.extents = {base + layout.rootOffset};
            directory.extentBytes = layout.rootBytes;
        } else {
            directory.extentBytes = cb;
            uint32_t cluster = first;
            for (;;) {
                if (!InRange(cluster)) {
                    Damage("a directory's chain leaves the volume");
                    break;
                }
                if (owned[cluster] != 0) {
                    Damage("a directory shares clusters or contains itself");
                    break;
                }
                owned[cluster] = 1;
                directory.extents.push_back(ClusterOffset(cluster));
                const uint32_t next = Next(cluster);
                if (IsEnd(next))
                    break;
                cluster = next;
            }
        }
        directory.bytes.assign(directory.extents.size() * size_t(directory.extentBytes), 0);
        for (size_t i = 0; i < directory.extents.size(); ++i) {
            const std::span<uint8_t> part(directory.bytes.data() + i * directory.extentBytes, directory.extentBytes);
            if (!image->Read(directory.extents[i], part)) {
                Damage("a directory cannot be read");
                directory.extents.resize(i);
                directory.bytes.resize(i * directory.extentBytes);
                break;
            }
        }
        const uint32_t count = directory.Count();
        for (uint32_t i = 0; i < count; ++i) {
            const uint8_t* entry = directory.Entry(i);
            if (entry[0] == 0x00)
                break;
            const uint8_t attributes = entry[11];
            if (entry[0] == 0xE5 || attributes == LongNameAttributes || (attributes & Attr::Volume) != 0 ||
                IsDotEntry(entry))
                continue;
            const uint32_t start = Word(entry + 0x1A);
            if ((attributes & Attr::Directory) != 0) {
                if (!InRange(start)) {
                    Damage("a directory entry points outside the volume");
                    bad.insert(Key(first, i));
                } else if (owned[start] != 0) {
                    Damage("a directory shares clusters or contains itself");
                    bad.insert(Key(first, i));
                } else {
                    pending.push_back(start);
                }
                continue;
            }
            files.push_back({first, i});
        }
        directories.emplace(first, std::move(directory));
    }
    // Files after every directory: a file sharing a directory's cluster is
    // the one on a bad chain.
    for (const auto& [first, i] : files) {
        const uint8_t* entry = directories.at(first).Entry(i);
        const uint32_t start = Word(entry + 0x1A);
        const uint32_t size = Dword(entry + 0x1C);
        const uint64_t needed = (uint64_t(size) + cb - 1) / cb;
        if (needed == 0) {
            if (start != 0)
                Damage("an empty file has clusters");
            continue;
        }
        uint32_t cluster = start;
        uint64_t length = 0;
        bool sound = true;
        for (;;) {
            if (!InRange(cluster) || owned[cluster] != 0) {
                Damage(InRange(cluster) ? "files are cross-linked or a chain loops"
                                        : "a chain leaves the volume");
                sound = false;
                break;
            }
            owned[cluster] = 1;
            ++length;
            const uint32_t next = Next(cluster);
            if (IsEnd(next))
                break;
            if (length >= needed) {
                Damage("a chain is longer than its file");
                break;
            }
            cluster = next;
        }
        if (sound && length < needed) {
            Damage("a chain is shorter than its file");
            sound = false;
        }
        if (!sound)
            bad.insert(Key(first, i));
    }
}

// The directory a path names (every component a directory).
DosError Volume::DirectoryOf(const PathComponents& path, uint32_t& cluster)
{
    cluster = 0;
    for (const std::string& component : path) {
        Directory* directory = DirectoryAt(cluster);
        uint8_t name[11];
        if (directory == nullptr || !ToShortName(component, name))
            return DosError::PathNotFound;
        bool found = false;
        for (uint32_t i = 0; i < directory->Count() && !found; ++i) {
            const uint8_t* entry = directory->Entry(i);
            if (entry[0] == 0x00)
                break;
            if (entry[0] == 0xE5 || entry[11] == LongNameAttributes || (entry[11] & Attr::Volume) != 0 ||
                !SameShortName(entry, name))
                continue;
            if ((entry[11] & Attr::Directory) == 0 || IsBad(cluster, i))
                return DosError::PathNotFound;
            cluster = Word(entry + 0x1A);
            found = true;
        }
        if (!found || DirectoryAt(cluster) == nullptr)
            return DosError::PathNotFound;
    }
    return DosError::None;
}

Volume::Found Volume::Resolve(const PathComponents& path)
{
    Found found;
    if (!mounted) {
        found.error = DosError::InvalidDrive;
        return found;
    }
    const PathComponents parent(path.begin(), path.end() - (path.empty() ? 0 : 1));
    found.error = DirectoryOf(parent, found.directory);
    if (found.error != DosError::None || path.empty())
        return found;
    uint8_t name[11];
    if (!ToShortName(path.back(), name))
        return found;
    Directory* directory = DirectoryAt(found.directory);
    for (uint32_t i = 0; i < directory->Count(); ++i) {
        const uint8_t* entry = directory->Entry(i);
        if (entry[0] == 0x00)
            break;
        if (entry[0] == 0xE5 || entry[11] == LongNameAttributes || (entry[11] & Attr::Volume) != 0 ||
            IsDotEntry(entry) || !SameShortName(entry, name))
            continue;
        found.index = i;
        break;
    }
    return found;
}

std::shared_ptr<Node> Volume::NodeFor(uint32_t directoryCluster, uint32_t index)
{
    const uint64_t key = Key(directoryCluster, index);
    const auto known = nodes.find(key);
    if (known != nodes.end())
        if (std::shared_ptr<Node> node = known->second.lock())
            return node;
    Directory* directory = DirectoryAt(directoryCluster);
    const uint8_t* entry = directory->Entry(index);
    auto node = std::make_shared<Node>();
    node->directory = directoryCluster;
    node->index = index;
    node->size = Dword(entry + 0x1C);
    const uint64_t needed = (uint64_t(node->size) + layout.clusterBytes - 1) / layout.clusterBytes;
    uint32_t cluster = Word(entry + 0x1A);
    while (node->chain.size() < needed && InRange(cluster)) {
        node->chain.push_back(cluster);
        const uint32_t next = Next(cluster);
        if (IsEnd(next))
            break;
        cluster = next;
    }
    if (node->chain.size() < needed)
        return nullptr;
    nodes[key] = node;
    return node;
}

void Volume::MoveNode(uint32_t fromDirectory, uint32_t fromIndex, uint32_t toDirectory, uint32_t toIndex)
{
    const auto known = nodes.find(Key(fromDirectory, fromIndex));
    if (known == nodes.end())
        return;
    std::weak_ptr<Node> moved = known->second;
    nodes.erase(known);
    if (std::shared_ptr<Node> node = moved.lock()) {
        node->directory = toDirectory;
        node->index = toIndex;
        nodes[Key(toDirectory, toIndex)] = node;
    }
}

bool Volume::ReadFile(Node& node, uint32_t position, std::span<uint8_t> out)
{
    const uint32_t cb = layout.clusterBytes;
    size_t done = 0;
    while (done < out.size()) {
        const uint64_t at = uint64_t(position) + done;
        size_t index = size_t(at / cb);
        if (index >= node.chain.size())
            return false;
        const uint32_t within = uint32_t(at % cb);
        size_t run = cb - within;
        // Clusters that follow each other on the disk are read at once.
        while (run < out.size() - done && index + 1 < node.chain.size() &&
               node.chain[index + 1] == node.chain[index] + 1) {
            ++index;
            run += cb;
        }
        run = std::min(run, out.size() - done);
        if (!image->Read(ClusterOffset(node.chain[size_t(at / cb)]) + within, out.subspan(done, run)))
            return false;
        done += run;
    }
    return true;
}

uint32_t Volume::Allocate()
{
    for (uint32_t step = 0; step < layout.clusterCount; ++step) {
        const uint32_t cluster = 2 + (freeHint - 2 + step) % layout.clusterCount;
        if (Next(cluster) == 0) {
            freeHint = cluster + 1 < layout.clusterCount + 2 ? cluster + 1 : 2;
            SetNext(cluster, EndMark());
            return cluster;
        }
    }
    return 0;
}

uint32_t Volume::WriteFile(Node& node, uint32_t position, std::span<const uint8_t> bytes, DosError& error)
{
    error = DosError::None;
    const uint32_t cb = layout.clusterBytes;
    // A write past the end fills the gap with zeros first.
    if (position > node.size) {
        const std::vector<uint8_t> zeros(std::min<uint32_t>(position - node.size, 1u << 16), 0);
        while (node.size < position) {
            const uint32_t part = std::min<uint32_t>(position - node.size, uint32_t(zeros.size()));
            const uint32_t put = WriteFile(node, node.size, std::span(zeros.data(), part), error);
            if (error != DosError::None || put < part)
                return 0;
        }
    }
    const uint64_t end = std::min<uint64_t>(uint64_t(position) + bytes.size(), UINT32_MAX);
    const uint64_t needed = (end + cb - 1) / cb;
    while (node.chain.size() < needed) {
        const uint32_t cluster = Allocate();
        if (cluster == 0)
            break;
        if (!node.chain.empty())
            SetNext(node.chain.back(), cluster);
        node.chain.push_back(cluster);
    }
    const uint64_t room = uint64_t(node.chain.size()) * cb;
    const uint32_t count = uint32_t(std::min<uint64_t>(end, room) - std::min<uint64_t>(position, room));
    size_t done = 0;
    while (done < count) {
        const uint64_t at = uint64_t(position) + done;
        const uint32_t within = uint32_t(at % cb);
        const size_t run = std::min<size_t>(cb - within, count - done);
        if (!image->Write(ClusterOffset(node.chain[size_t(at / cb)]) + within, bytes.subspan(done, run))) {
            error = DosError::WriteFault;
            break;
        }
        done += run;
    }
    node.size = std::max<uint32_t>(node.size, uint32_t(position + done));
    node.written = true;
    UpdateNodeEntry(node, false);
    if (!FlushFat())
        error = DosError::WriteFault;
    return uint32_t(done);
}

DosError Volume::Resize(Node& node, uint32_t size)
{
    if (size > node.size) {
        DosError error = DosError::None;
        (void)WriteFile(node, size, {}, error);
        return error;
    }
    const size_t keep = size_t((uint64_t(size) + layout.clusterBytes - 1) / layout.clusterBytes);
    for (size_t i = keep; i < node.chain.size(); ++i)
        SetNext(node.chain[i], 0);
    if (keep > 0 && keep < node.chain.size())
        SetNext(node.chain[keep - 1], EndMark());
    node.chain.resize(std::min(keep, node.chain.size()));
    node.size = size;
    node.written = true;
    UpdateNodeEntry(node, false);
    return FlushFat() ? DosError::None : DosError::WriteFault;
}

bool Volume::WriteEntry(uint32_t directoryCluster, uint32_t index)
{
    Directory* directory = DirectoryAt(directoryCluster);
    return directory != nullptr &&
           image->Write(directory->Offset(index), std::span(directory->Entry(index), EntryBytes));
}

void Volume::UpdateNodeEntry(Node& node, bool stampTime)
{
    if (node.deleted)
        return;
    uint8_t* entry = DirectoryAt(node.directory)->Entry(node.index);
    PutWord(entry + 0x1A, uint16_t(node.chain.empty() ? 0 : node.chain.front()));
    PutDword(entry + 0x1C, node.size);
    if (node.written)
        entry[11] |= Attr::Archive;
    if (stampTime) {
        const PackedTime now = Now();
        PutWord(entry + 0x16, now.time);
        PutWord(entry + 0x18, now.date);
    }
    (void)WriteEntry(node.directory, node.index);
}

DosError Volume::FreeChain(uint32_t first)
{
    uint32_t cluster = first;
    for (uint32_t steps = 0; InRange(cluster) && steps < layout.clusterCount; ++steps) {
        const uint32_t next = Next(cluster);
        SetNext(cluster, 0);
        if (IsEnd(next) || next == 0)
            break;
        cluster = next;
    }
    return FlushFat() ? DosError::None : DosError::WriteFault;
}

// A free entry in the directory, growing it by a cluster when it is full
// (the root cannot grow: AccessDenied as DOS answers).
int64_t Volume::NewSlot(uint32_t directoryCluster, DosError& error)
{
    Directory* directory = DirectoryAt(directoryCluster);
    for (uint32_t i = 0; i < directory->Count(); ++i)
        if (directory->Entry(i)[0] == 0x00 || directory->Entry(i)[0] == 0xE5)
            return i;
    error = DosError::AccessDenied;
    if (directoryCluster == 0)
        return -1;
    const uint32_t cluster = Allocate();
    if (cluster == 0)
        return -1;
    const std::vector<uint8_t> zeros(layout.clusterBytes, 0);
    uint32_t last = directoryCluster;
    for (uint32_t steps = 0; steps < layout.clusterCount && !IsEnd(Next(last)); ++steps)
        last = Next(last);
    SetNext(last, cluster);
    if (!image->Write(ClusterOffset(cluster), zeros) || !FlushFat()) {
        error = DosError::WriteFault;
        return -1;
    }
    const uint32_t first = directory->Count();
    grown.insert(cluster);
    directory->extents.push_back(ClusterOffset(cluster));
    directory->bytes.resize(directory->bytes.size() + layout.clusterBytes, 0);
    error = DosError::None;
    return first;
}

// Frees an entry and the long-name entries before it. An entry at the end
// of the directory's entries becomes the end again (all zero), so that a
// file made and removed again leaves the directory as it was.
void Volume::RemoveEntry(uint32_t directoryCluster, uint32_t index, bool keepEntry)
{
    Directory* directory = DirectoryAt(directoryCluster);
    const bool atEnd =
        !keepEntry && (index + 1 >= directory->Count() || directory->Entry(index + 1)[0] == 0x00);
    const uint8_t checksum = LongNameChecksum(directory->Entry(index));
    uint32_t first = index;
    while (first > 0) {
        const uint8_t* before = directory->Entry(first - 1);
        if (before[11] != LongNameAttributes || before[0] == 0xE5 || before[0] == 0x00 || before[13] != checksum)
            break;
        --first;
        if ((before[0] & 0x40) != 0)
            break;
    }
    const uint32_t end = keepEntry ? index : index + 1;
    for (uint32_t i = first; i < end; ++i) {
        uint8_t* entry = directory->Entry(i);
        if (atEnd)
            std::memset(entry, 0, EntryBytes);
        else
            entry[0] = 0xE5;
        (void)WriteEntry(directoryCluster, i);
    }
    // A cluster this run added to the directory goes again once it is
    // empty, so that a file made and removed leaves the FAT as it was too.
    while (atEnd && directory->extents.size() > 1) {
        const uint64_t offset = directory->extents.back();
        const uint32_t cluster = uint32_t((offset - base - layout.dataOffset) / layout.clusterBytes + 2);
        const size_t start = directory->bytes.size() - layout.clusterBytes;
        const auto zero = [](uint8_t b) { return b == 0; };
        if (grown.count(cluster) == 0 ||
            !std::all_of(directory->bytes.begin() + long(start), directory->bytes.end(), zero))
            break;
        const uint64_t before = directory->extents[directory->extents.size() - 2];
        const uint32_t previous = uint32_t((before - base - layout.dataOffset) / layout.clusterBytes + 2);
        SetNext(previous, EndMark());
        SetNext(cluster, 0);
        grown.erase(cluster);
        directory->extents.pop_back();
        directory->bytes.resize(start);
    }
    (void)FlushFat();
}

// ---- Files and the drive ----

class FatFile final : public DriveFile {
public:
    FatFile(std::shared_ptr<Volume> volume, std::shared_ptr<Cursor> cursor)
        : volume(std::move(volume)), cursor(std::move(cursor))
    {
    }
    ~FatFile() override { (void)Close(); }

    CountResult Read(std::span<uint8_t> buffer) override
    {
        if (cursor == nullptr)
            return {DosError::InvalidHandle, 0};
        Node& node = *cursor->node;
        if (node.deleted || cursor->position >= node.size)
            return {};
        const uint32_t count = uint32_t(std::min<uint64_t>(buffer.size(), node.size - cursor->position));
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
        Node& node = *cursor->node;
        if (node.deleted)
            return {DosError::AccessDenied, 0};
        if (bytes.empty()) {
            const DosError error = volume->Resize(node, cursor->position);
            return {error, 0};
        }
        DosError error = DosError::None;
        const uint32_t put = volume->WriteFile(node, cursor->position, bytes, error);
        cursor->position += put;
        return {error, error == DosError::None ? put : 0};
    }
    PositionResult Seek(int32_t offset, SeekOrigin origin) override
    {
        if (cursor == nullptr)
            return {DosError::InvalidHandle, 0};
        const int64_t from = origin == SeekOrigin::Start     ? 0
                             : origin == SeekOrigin::Current ? int64_t(cursor->position)
                                                             : int64_t(cursor->node->size);
        const int64_t target = from + offset;
        if (target < 0 || target > int64_t(UINT32_MAX))
            return {DosError::InvalidFunction, cursor->position};
        cursor->position = uint32_t(target);
        return {DosError::None, cursor->position};
    }
    FileTimeResult GetTime() override
    {
        if (cursor == nullptr)
            return {DosError::InvalidHandle, 0, 0};
        const Node& node = *cursor->node;
        if (node.deleted)
            return {DosError::AccessDenied, 0, 0};
        const uint8_t* entry = volume->DirectoryAt(node.directory)->Entry(node.index);
        return {DosError::None, Word(entry + 0x16), Word(entry + 0x18)};
    }
    DosError SetTime(uint16_t time, uint16_t date) override
    {
        if (cursor == nullptr)
            return DosError::InvalidHandle;
        Node& node = *cursor->node;
        if (node.deleted)
            return DosError::AccessDenied;
        if (!volume->Writable())
            return DosError::WriteProtected;
        uint8_t* entry = volume->DirectoryAt(node.directory)->Entry(node.index);
        PutWord(entry + 0x16, time);
        PutWord(entry + 0x18, date);
        node.timeSet = true;
        return volume->WriteEntry(node.directory, node.index) ? DosError::None : DosError::WriteFault;
    }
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
            Node& node = *cursor->node;
            if (node.written && !node.timeSet && volume->Writable())
                volume->UpdateNodeEntry(node, true);
        }
        cursor.reset();
        return DosError::None;
    }

private:
    std::shared_ptr<Volume> volume;
    std::shared_ptr<Cursor> cursor;
};

class FatFileSystem final : public DriveFileSystem {
public:
    explicit FatFileSystem(std::shared_ptr<Volume> volume) : volume(std::move(volume)) {}

    OpenFileResult Open(const PathComponents& path, OpenMode mode) override
    {
        volume->Refresh();
        const Volume::Found found = volume->Resolve(path);
        if (found.error != DosError::None)
            return {found.error, nullptr};
        if (path.empty())
            return {DosError::AccessDenied, nullptr};
        if (found.index < 0)
            return {DosError::FileNotFound, nullptr};
        const uint8_t* entry = volume->DirectoryAt(found.directory)->Entry(uint32_t(found.index));
        if ((entry[11] & Attr::Directory) != 0 || volume->IsBad(found.directory, uint32_t(found.index)))
            return {DosError::AccessDenied, nullptr};
        if (mode != OpenMode::Read) {
            if ((entry[11] & Attr::ReadOnly) != 0)
                return {DosError::AccessDenied, nullptr};
            if (!volume->Writable())
                return {DosError::WriteProtected, nullptr};
        }
        return Opened(found.directory, uint32_t(found.index), mode != OpenMode::Read);
    }

    OpenFileResult Create(const PathComponents& path, uint8_t attributes, bool exclusive) override
    {
        volume->Refresh();
        if (path.empty())
            return {DosError::AccessDenied, nullptr};
        const Volume::Found found = volume->Resolve(path);
        if (found.error != DosError::None)
            return {found.error, nullptr};
        const uint8_t kept = uint8_t((attributes & KeptAttributes) | Attr::Archive);
        if (found.index >= 0) {
            if (exclusive)
                return {DosError::FileExists, nullptr};
            uint8_t* entry = volume->DirectoryAt(found.directory)->Entry(uint32_t(found.index));
            if ((entry[11] & (Attr::Directory | Attr::ReadOnly)) != 0 ||
                volume->IsBad(found.directory, uint32_t(found.index)))
                return {DosError::AccessDenied, nullptr};
            if (!volume->Writable())
                return {DosError::WriteProtected, nullptr};
            OpenFileResult opened = Opened(found.directory, uint32_t(found.index), true);
            if (opened.file == nullptr)
                return opened;
            entry[11] = kept;
            (void)opened.file->Write({});   // cuts to zero and writes the entry
            return opened;
        }
        uint8_t name[11];
        if (!ToShortName(path.back(), name))
            return {DosError::PathNotFound, nullptr};
        if (!volume->Writable())
            return {DosError::WriteProtected, nullptr};
        DosError error = DosError::None;
        const int64_t slot = volume->NewSlot(found.directory, error);
        if (slot < 0)
            return {error, nullptr};
        uint8_t* entry = volume->DirectoryAt(found.directory)->Entry(uint32_t(slot));
        std::memset(entry, 0, EntryBytes);
        std::memcpy(entry, name, sizeof name);
        entry[11] = kept;
        const PackedTime now = volume->Now();
        PutWord(entry + 0x16, now.time);
        PutWord(entry + 0x18, now.date);
        if (!volume->WriteEntry(found.directory, uint32_t(slot)))
            return {DosError::WriteFault, nullptr};
        return Opened(found.directory, uint32_t(slot), true);
    }

    DosError Delete(const PathComponents& path) override
    {
        volume->Refresh();
        const Volume::Found found = volume->Resolve(path);
        if (found.error != DosError::None)
            return found.error;
        if (path.empty())
            return DosError::AccessDenied;
        if (found.index < 0)
            return DosError::FileNotFound;
        const uint32_t index = uint32_t(found.index);
        const uint8_t* entry = volume->DirectoryAt(found.directory)->Entry(index);
        if ((entry[11] & (Attr::Directory | Attr::ReadOnly)) != 0 || volume->IsBad(found.directory, index))
            return DosError::AccessDenied;
        if (!volume->Writable())
            return DosError::WriteProtected;
        std::shared_ptr<Node> open = volume->NodeFor(found.directory, index);
        if (open != nullptr)
            open->deleted = true;
        volume->ForgetNode(found.directory, index);
        const DosError freed = volume->FreeChain(Word(entry + 0x1A));
        volume->RemoveEntry(found.directory, index, false);
        return freed;
    }

    DosError Rename(const PathComponents& from, const PathComponents& to) override
    {
        volume->Refresh();
        const Volume::Found source = volume->Resolve(from);
        if (source.error != DosError::None)
            return source.error;
        if (from.empty() || to.empty())
            return DosError::AccessDenied;
        if (source.index < 0)
            return DosError::FileNotFound;
        const Volume::Found target = volume->Resolve(to);
        if (target.error != DosError::None)
            return DosError::PathNotFound;
        uint8_t name[11];
        if (target.index >= 0 || !ToShortName(to.back(), name))
            return DosError::AccessDenied;
        const uint32_t index = uint32_t(source.index);
        Directory* directory = volume->DirectoryAt(source.directory);
        const bool isDirectory = (directory->Entry(index)[11] & Attr::Directory) != 0;
        if ((isDirectory && target.directory != source.directory) || volume->IsBad(source.directory, index))
            return DosError::AccessDenied;
        if (!volume->Writable())
            return DosError::WriteProtected;
        uint8_t moved[EntryBytes];
        std::memcpy(moved, directory->Entry(index), EntryBytes);
        std::memcpy(moved, name, sizeof name);
        moved[12] = 0;   // the case marks belonged to the old name
        DosError error = DosError::None;
        int64_t slot = -1;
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
        Directory* destination = volume->DirectoryAt(target.directory);
        std::memcpy(destination->Entry(uint32_t(slot)), moved, EntryBytes);
        if (!volume->WriteEntry(target.directory, uint32_t(slot)))
            return DosError::WriteFault;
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
        const Volume::Found source = volume->Resolve(from);
        if (source.error != DosError::None)
            return source.error;
        if (source.index < 0)
            return DosError::FileNotFound;
        const Volume::Found target = volume->Resolve(to);
        if (target.error != DosError::None)
            return target.error;
        if (target.index < 0)
            return DosError::FileNotFound;
        const auto sourceIndex = uint32_t(source.index);
        const auto targetIndex = uint32_t(target.index);
        if (source.directory == target.directory && sourceIndex == targetIndex)
            return DosError::AccessDenied;
        const uint8_t* newEntry = volume->DirectoryAt(source.directory)->Entry(sourceIndex);
        uint8_t* oldEntry = volume->DirectoryAt(target.directory)->Entry(targetIndex);
        if (((newEntry[11] | oldEntry[11]) & (Attr::Directory | Attr::Volume)) != 0 ||
            volume->IsBad(source.directory, sourceIndex) || volume->IsBad(target.directory, targetIndex) ||
            volume->IsOpen(source.directory, sourceIndex))
            return DosError::AccessDenied;
        if (!volume->Writable())
            return DosError::WriteProtected;
        const uint16_t oldChain = Word(oldEntry + 0x1A);
        uint8_t replaced[EntryBytes];
        std::memcpy(replaced, oldEntry, EntryBytes);
        std::memcpy(replaced + 0x16, newEntry + 0x16, EntryBytes - 0x16);   // time, date, cluster, size
        std::memcpy(oldEntry, replaced, EntryBytes);
        if (!volume->WriteEntry(target.directory, targetIndex))
            return DosError::WriteFault;
        // A handle still open on the old file sees it gone, as after a delete.
        if (volume->IsOpen(target.directory, targetIndex))
            volume->NodeFor(target.directory, targetIndex)->deleted = true;
        volume->ForgetNode(target.directory, targetIndex);
        volume->RemoveEntry(source.directory, sourceIndex, false);
        return volume->FreeChain(oldChain);
    }

    AttributeResult GetAttributes(const PathComponents& path) override
    {
        volume->Refresh();
        const Volume::Found found = volume->Resolve(path);
        if (found.error != DosError::None)
            return {found.error, 0};
        if (path.empty())
            return {DosError::None, Attr::Directory};
        if (found.index < 0)
            return {DosError::FileNotFound, 0};
        return {DosError::None, volume->DirectoryAt(found.directory)->Entry(uint32_t(found.index))[11]};
    }

    DosError SetAttributes(const PathComponents& path, uint8_t attributes) override
    {
        volume->Refresh();
        const Volume::Found found = volume->Resolve(path);
        if (found.error != DosError::None)
            return found.error;
        if (path.empty())
            return DosError::AccessDenied;
        if (found.index < 0)
            return DosError::FileNotFound;
        uint8_t* entry = volume->DirectoryAt(found.directory)->Entry(uint32_t(found.index));
        const uint8_t fixed = entry[11] & Attr::Directory;
        if ((attributes & (Attr::Volume | Attr::Directory)) != fixed)
            return DosError::AccessDenied;
        if (!volume->Writable())
            return DosError::WriteProtected;
        entry[11] = uint8_t(fixed | (attributes & KeptAttributes));
        return volume->WriteEntry(found.directory, uint32_t(found.index)) ? DosError::None : DosError::WriteFault;
    }

    DosError List(const PathComponents& path, bool withDots, std::vector<DriveEntry>& out) override
    {
        volume->Refresh();
        if (volume->Resolve({}).error != DosError::None)
            return DosError::InvalidDrive;
        uint32_t cluster = 0;
        const DosError error = volume->DirectoryOf(path, cluster);
        if (error != DosError::None)
            return error;
        Directory* directory = volume->DirectoryAt(cluster);
        uint16_t ownTime = 0;
        uint16_t ownDate = 0;
        if (directory->Count() > 0 && IsDotEntry(directory->Entry(0))) {
            ownTime = Word(directory->Entry(0) + 0x16);
            ownDate = Word(directory->Entry(0) + 0x18);
        }
        if (withDots) {
            out.push_back({".", Attr::Directory, ownTime, ownDate, 0});
            out.push_back({"..", Attr::Directory, ownTime, ownDate, 0});
        }
        for (uint32_t i = 0; i < directory->Count(); ++i) {
            const uint8_t* entry = directory->Entry(i);
            if (entry[0] == 0x00)
                break;
            if (entry[0] == 0xE5 || entry[11] == LongNameAttributes || IsDotEntry(entry))
                continue;
            const bool label = (entry[11] & Attr::Volume) != 0;
            if (label && cluster != 0)
                continue;
            std::string name = label ? std::string(reinterpret_cast<const char*>(entry), 11) : ListedName(entry);
            if (label)
                name.erase(name.find_last_not_of(' ') + 1);
            const uint32_t size = (entry[11] & (Attr::Directory | Attr::Volume)) != 0 ? 0 : Dword(entry + 0x1C);
            out.push_back({std::move(name), entry[11], Word(entry + 0x16), Word(entry + 0x18), size});
        }
        return DosError::None;
    }

    DosError ListedPath(const PathComponents& path, PathComponents& out) override
    {
        volume->Refresh();
        out.clear();
        for (size_t i = 0; i < path.size(); ++i) {
            const PathComponents prefix(path.begin(), path.begin() + long(i) + 1);
            const Volume::Found found = volume->Resolve(prefix);
            if (found.error != DosError::None)
                return found.error;
            if (found.index < 0) {
                if (i + 1 < path.size())
                    return DosError::PathNotFound;
                std::string upper = path[i];
                for (char& c : upper)
                    c = FoldUpper(c);
                out.push_back(upper);
            } else {
                out.push_back(ListedName(volume->DirectoryAt(found.directory)->Entry(uint32_t(found.index))));
            }
        }
        return DosError::None;
    }

private:
    OpenFileResult Opened(uint32_t directory, uint32_t index, bool canWrite)
    {
        std::shared_ptr<Node> node = volume->NodeFor(directory, index);
        if (node == nullptr)
            return {DosError::AccessDenied, nullptr};
        auto cursor = std::make_shared<Cursor>();
        cursor->node = std::move(node);
        cursor->canWrite = canWrite;
        return {DosError::None, std::make_unique<FatFile>(volume, std::move(cursor))};
    }

    std::shared_ptr<Volume> volume;
};

}  // namespace

FatMount MountFatVolume(std::shared_ptr<DiskImage> image, uint64_t volumeOffset, uint64_t volumeBytes,
                        bool writeProtected, std::function<PackedTime()> clock)
{
    auto volume = std::make_shared<Volume>(std::move(image), volumeOffset, volumeBytes, writeProtected,
                                           std::move(clock));
    FatMount mount;
    const bool mounted = volume->Mount();
    mount.problem = volume->problem;
    if (mounted)
        mount.files = std::make_unique<FatFileSystem>(std::move(volume));
    return mount;
}

// ---- Exercise for the fuzzer ----

namespace {

// Lists and reads the tree below path, within a budget of entries.
void ExerciseTree(DriveFileSystem& files, const PathComponents& path, int depth, int& budget)
{
    std::vector<DriveEntry> entries;
    if (files.List(path, !path.empty(), entries) != DosError::None)
        return;
    for (const DriveEntry& entry : entries) {
        if (--budget < 0)
            return;
        if (entry.name == "." || entry.name == ".." || (entry.attributes & Attr::Volume) != 0)
            continue;
        PathComponents child = path;
        child.push_back(entry.name);
        PathComponents listed;
        (void)files.ListedPath(child, listed);
        (void)files.GetAttributes(child);
        if ((entry.attributes & Attr::Directory) != 0) {
            if (depth < 6)
                ExerciseTree(files, child, depth + 1, budget);
            continue;
        }
        OpenFileResult opened = files.Open(child, OpenMode::Read);
        if (opened.file == nullptr)
            continue;
        uint8_t buffer[4096];
        for (int reads = 0; reads < 64 && opened.file->Read(buffer).count > 0; ++reads) {
        }
        (void)opened.file->Seek(-3, SeekOrigin::End);
        (void)opened.file->Read(buffer);
        (void)opened.file->GetTime();
    }
}

void ExerciseChanges(DriveFileSystem& files)
{
    std::vector<uint8_t> bytes(5000);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = uint8_t(i * 7);
    OpenFileResult created = files.Create({"NEW.TXT"}, 0, false);
    if (created.file != nullptr) {
        (void)created.file->Write(bytes);
        (void)created.file->Seek(1000, SeekOrigin::Start);
        (void)created.file->Write({});
        (void)created.file->Seek(9000, SeekOrigin::Start);
        (void)created.file->Write(std::span(bytes).first(10));
        (void)created.file->SetTime(0x1234, 0x2345);
        (void)created.file->Close();
    }
    (void)files.SetAttributes({"NEW.TXT"}, Attr::Hidden);
    (void)files.Rename({"NEW.TXT"}, {"MOVED.TXT"});
    std::vector<DriveEntry> entries;
    if (files.List({}, false, entries) == DosError::None) {
        for (const DriveEntry& entry : entries) {
            if ((entry.attributes & Attr::Directory) != 0 && entry.name != "." && entry.name != "..") {
                (void)files.Rename({"MOVED.TXT"}, {entry.name, "MOVED.TXT"});
                (void)files.Create({entry.name, "A.TXT"}, 0, true);
                (void)files.Delete({entry.name, "MOVED.TXT"});
                break;
            }
        }
        for (const DriveEntry& entry : entries) {
            if ((entry.attributes & (Attr::Directory | Attr::Volume)) != 0)
                continue;
            OpenFileResult opened = files.Open({entry.name}, OpenMode::ReadWrite);
            if (opened.file != nullptr) {
                (void)opened.file->Seek(0, SeekOrigin::End);
                (void)opened.file->Write(bytes);
                (void)opened.file->Seek(1, SeekOrigin::Start);
                (void)opened.file->Write({});
            }
            (void)files.Rename({entry.name}, {"RENAMED.VIR"});
            (void)files.Delete({"RENAMED.VIR"});
            break;
        }
    }
    (void)files.Delete({"MOVED.TXT"});
    // Fill the disk until it is full.
    OpenFileResult big = files.Create({"BIG.DAT"}, 0, false);
    if (big.file != nullptr) {
        const std::vector<uint8_t> block(1 << 16, 0xAA);
        for (int i = 0; i < 64; ++i)
            if (big.file->Write(block).count < block.size())
                break;
    }
}

// The size an image says it has: its parameter block's, or its first
// partitions' end; seeds are stored without their trailing zeros.
uint64_t StatedImageSize(std::span<const uint8_t> bytes)
{
    auto volumeEnd = [&](uint64_t start) -> uint64_t {
        if (start + 512 > bytes.size())
            return 0;
        const uint8_t* boot = bytes.data() + start;
        const uint32_t total = Word(boot + 0x13) != 0 ? Word(boot + 0x13) : Dword(boot + 0x20);
        return start + uint64_t(total) * Word(boot + 0x0B);
    };
    uint64_t stated = volumeEnd(0);
    if (bytes.size() >= 512)
        for (size_t i = 0; i < 4; ++i) {
            const uint8_t* entry = bytes.data() + 0x1BE + i * 16;
            const uint64_t start = uint64_t(Dword(entry + 8)) * 512;
            stated = std::max({stated, start + uint64_t(Dword(entry + 12)) * 512, volumeEnd(start)});
        }
    return std::min<uint64_t>(stated, 8u << 20);
}

}  // namespace

void ExerciseFatImage(std::span<const uint8_t> bytes)
{
    std::vector<uint8_t> padded(bytes.begin(), bytes.end());
    padded.resize(std::max<uint64_t>(padded.size(), StatedImageSize(bytes)), 0);
    for (const char letter : {'A', 'C'}) {
        auto image = DiskImage::FromBytes("exercise.img", padded, true);
        std::string error;
        std::unique_ptr<HostDisk> disk = OpenHostDiskImage(image, letter, error);
        if (disk == nullptr)
            continue;
        FatMount mount = MountFatVolume(image, uint64_t(disk->partitionStart) * 512,
                                        uint64_t(disk->partitionSectors) * 512, false, nullptr);
        if (mount.files == nullptr)
            continue;
        int budget = 400;
        ExerciseTree(*mount.files, {}, 0, budget);
        ExerciseChanges(*mount.files);
        budget = 400;
        ExerciseTree(*mount.files, {}, 0, budget);
    }
}
