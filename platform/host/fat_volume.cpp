// A FAT12, FAT16 or FAT32 volume inside a disk image (see fat_volume.h).
#include "platform/host/fat_volume.h"

#include <algorithm>
#include <cstring>

// Looks the link up in the FAT held in memory, so it reads nothing from the image. The cluster is
// not checked against the FAT's size here; chain walks that take numbers from the disk test
// InRange first.
uint32_t FatVolume::Next(uint32_t cluster) const
{
    if (layout.fatBits == 32)
        return LoadDword(&fat[size_t(cluster) * 4]) & 0x0FFFFFFFu;
    if (layout.fatBits == 16)
        return LoadWord(&fat[size_t(cluster) * 2]);
    // FAT12 packs two entries into three bytes. Cluster 4 starts at byte 6 and takes the low 12
    // bits of the word there; cluster 5 starts at byte 7 and takes the high 12 bits.
    const size_t at = size_t(cluster) * 3 / 2;
    const uint16_t pair = LoadWord(&fat[at]);
    return (cluster & 1) != 0 ? pair >> 4 : pair & 0x0FFFu;
}

// Changes the FAT in memory and notes the touched sectors; the image sees nothing until FlushFat.
// A run of changes can therefore be made first and flushed once.
void FatVolume::SetNext(uint32_t cluster, uint32_t value)
{
    // The old value must be read before the store: freeCount moves only when an entry passes
    // between zero and nonzero, so relinking a used cluster leaves it alone.
    const uint32_t old = Next(cluster);
    if (old == 0 && value != 0)
        --freeCount;
    else if (old != 0 && value == 0)
        ++freeCount;
    size_t at = 0;
    if (layout.fatBits == 32) {
        // The top four bits are reserved and kept.
        at = size_t(cluster) * 4;
        StoreDword(&fat[at], (LoadDword(&fat[at]) & 0xF0000000u) | (value & 0x0FFFFFFFu));
        dirtyFatSectors.insert(uint32_t(at / layout.bytesPerSector));
        return;
    }
    if (layout.fatBits == 16) {
        at = size_t(cluster) * 2;
        StoreWord(&fat[at], uint16_t(value));
    } else {
        at = size_t(cluster) * 3 / 2;
        uint16_t pair = LoadWord(&fat[at]);
        // The word also holds four bits of the neighbouring entry, which must survive. With pair
        // ABC3h, an odd cluster and value 005h, the low 3 is kept and the word becomes 0053h.
        pair = (cluster & 1) != 0 ? uint16_t((pair & 0x000F) | (value & 0xFFF) << 4)
                                  : uint16_t((pair & 0xF000) | (value & 0xFFF));
        StoreWord(&fat[at], pair);
    }
    dirtyFatSectors.insert(uint32_t(at / layout.bytesPerSector));
    // A FAT12 entry can straddle two sectors: with 512-byte sectors, cluster 341 has its bytes at
    // 511 and 512, so sectors 0 and 1 are both noted. When both bytes share a sector, the set
    // drops the duplicate.
    dirtyFatSectors.insert(uint32_t((at + 1) / layout.bytesPerSector));
}

// Writes the noted sectors to each FAT copy when mirrored, otherwise to the active copy alone.
// False means at least one write failed; the others are still tried.
bool FatVolume::FlushFat()
{
    bool ok = true;
    const bool changed = !dirtyFatSectors.empty();
    for (const uint32_t sector : dirtyFatSectors) {
        const size_t at = size_t(sector) * layout.bytesPerSector;
        if (at >= fat.size())
            continue;
        const std::span<const uint8_t> bytes(fat.data() + at, layout.bytesPerSector);
        // Write stands to the left of the && so that an earlier failure does not skip the
        // remaining copies.
        for (uint8_t copy = 0; copy < layout.fatCount; ++copy)
            if (layout.mirrored || copy == layout.activeFat)
                ok = image->Write(base + layout.fatOffset + uint64_t(copy) * fat.size() + at, bytes) && ok;
    }
    dirtyFatSectors.clear();
    if (changed && layout.fatBits == 32)
        ok = WriteFsInfo() && ok;
    return ok;
}

// The free count and the hint lie next to each other (488 and 492), so one 8-byte write stores
// both and the rest of the sector stays untouched.
bool FatVolume::WriteFsInfo()
{
    bool ok = true;
    // The backup FSInfo sector lies as far from the backup boot sector as the first one lies from
    // sector 0: with the backup at 6 and FSInfo at 1, it is sector 7.
    const uint16_t sectors[] = {
        layout.fsInfoSector,
        uint16_t(layout.backupBootSector != 0 ? layout.backupBootSector + layout.fsInfoSector : 0)};
    const bool valid[] = {fsInfoValid, fsInfoBackupValid};
    for (size_t i = 0; i < 2; ++i) {
        if (!valid[i])
            continue;
        uint8_t fields[8];
        StoreDword(fields, freeCount);
        StoreDword(fields + 4, freeHint);
        ok = image->Write(base + uint64_t(sectors[i]) * layout.bytesPerSector + FsInfoFreeCount, fields) && ok;
    }
    return ok;
}

// Rebuilds the layout, the FAT and the directories from the image, and may be called again through
// Refresh. On false, mounted stays false and Resolve answers InvalidDrive. Damage does not make it
// fail: the volume can still be read, but Writable refuses it.
bool FatVolume::Mount()
{
    mounted = false;
    // Refresh compares this count with the image's and mounts again when they differ.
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
        // A DOS 1.x diskette: no parameter block, the size and media byte
        // say which it is.
        uint8_t media = 0;
        // The block is written into a copy, and only after the sector's own layout was refused.
        // The media byte comes from offset 512, the first byte of the sector after the boot
        // sector.
        std::vector<uint8_t> dos1 = boot;
        if (!image->Read(base + 512, std::span(&media, 1)) || !Dos1ParameterBlock(volumeBytes, media, dos1) ||
            !ReadFatLayout(dos1, volumeBytes, layout, reason)) {
            problem = "no FAT file system: " + reason;
            return false;
        }
    }
    fat.assign(size_t(layout.sectorsPerFat) * layout.bytesPerSector, 0);
    // A short image's FAT is read as far as the image goes: the clusters
    // past it are free, and nothing past it is ever read.
    const uint64_t fatStart = base + layout.fatOffset + uint64_t(layout.activeFat) * fat.size();
    const size_t present = size_t(std::min<uint64_t>(fat.size(), Present(fatStart)));
    if (present == 0 || !image->Read(fatStart, std::span(fat.data(), present))) {
        problem = "no FAT file system: the FAT cannot be read";
        return false;
    }
    std::vector<uint8_t> other(fat.size());
    // Copies are compared only when they are meant to be equal. One lying partly past a short
    // image's end is skipped, while one that is there but cannot be read counts as differing.
    for (uint8_t copy = 1; layout.mirrored && copy < layout.fatCount; ++copy) {
        const uint64_t at = fatStart + uint64_t(copy) * fat.size();
        if (Present(at) < fat.size())
            continue;
        if (!image->Read(at, other) || other != fat)
            Damage("the FAT copies differ");
    }
    mounted = true;
    // The free count comes from scanning the FAT, not from the FSInfo sector, so a stale number
    // there does no harm; the next flush that changes the FAT replaces it.
    freeHint = 2;
    freeCount = 0;
    for (uint32_t cluster = 2; cluster < layout.clusterCount + 2; ++cluster)
        freeCount += Next(cluster) == 0 ? 1 : 0;
    fsInfoValid = fsInfoBackupValid = false;
    if (layout.fatBits == 32 && layout.fsInfoSector != 0) {
        std::vector<uint8_t> sector(layout.bytesPerSector);
        // The check is made here once, so that WriteFsInfo later writes only to sectors that were
        // FSInfo sectors at mount.
        fsInfoValid =
            image->Read(base + uint64_t(layout.fsInfoSector) * layout.bytesPerSector, sector) && IsFsInfoSector(sector);
        // A backup outside the reserved sectors is ignored, since writing its fields would land in
        // the FATs or the data.
        const uint64_t backup = layout.backupBootSector != 0 ? layout.backupBootSector + layout.fsInfoSector : 0;
        fsInfoBackupValid = backup != 0 && backup < layout.reservedSectors &&
                            image->Read(base + backup * layout.bytesPerSector, sector) && IsFsInfoSector(sector);
    }
    LoadTree();
    problem = damage.empty() ? "" : "file system damaged (" + damage + "); nothing is written to it";
    return true;
}

// Reads every directory and follows every chain once: clusters claimed
// twice, loops, chains leaving the volume or ending early are damage.
void FatVolume::LoadTree()
{
    // One mark per cluster, indexed by cluster number, hence the two extra places. Directories and
    // files share it, which is how a cluster claimed by both is found.
    std::vector<uint8_t> owned(size_t(layout.clusterCount) + 2, 0);
    const uint32_t cb = layout.clusterBytes;
    // Directories to read, by first cluster; files found in them.
    std::vector<uint32_t> pending = {0};
    std::vector<std::pair<uint32_t, uint32_t>> files;
    while (!pending.empty()) {
        // The root is known by the key 0 on each FAT type, and ChainOf turns that into the real
        // first cluster on FAT32. Subdirectories are known by their first cluster.
        const uint32_t first = pending.back();
        pending.pop_back();
        FatDirectory directory;
        directory.wide = layout.fatBits == 32;
        // The FAT12/16 root is a fixed area outside the clusters, so it is a single extent with no
        // chain to follow.
        if (first == 0 && layout.fatBits != 32) {
            directory.extents = {base + layout.rootOffset};
            directory.extentBytes = layout.rootBytes;
        } else {
            directory.extentBytes = cb;
            uint32_t cluster = ChainOf(first);
            for (;;) {
                if (!InRange(cluster)) {
                    Damage("a directory's chain leaves the volume");
                    break;
                }
                // Clusters are marked as they are walked, so a chain that returns to itself meets
                // its own mark and the loop ends.
                if (owned[cluster] != 0) {
                    Damage("a directory shares clusters or contains itself");
                    break;
                }
                owned[cluster] = 1;
                if (!ClusterPresent(cluster))
                    break;   // the rest of it lies past a short image's end
                directory.extents.push_back(ClusterOffset(cluster));
                const uint32_t next = Next(cluster);
                if (IsEnd(next))
                    break;
                cluster = next;
            }
        }
        // Extent i holds the bytes from i * extentBytes on. FatDirectory::Offset depends on this
        // to find an entry's place in the image.
        directory.bytes.assign(directory.extents.size() * size_t(directory.extentBytes), 0);
        for (size_t i = 0; i < directory.extents.size(); ++i) {
            const std::span<uint8_t> part(directory.bytes.data() + i * directory.extentBytes, directory.extentBytes);
            if (!image->Read(directory.extents[i], part)) {
                Damage("a directory cannot be read");
                // Both vectors are cut to the extents read so far, which keeps them in step and
                // drops the zeros standing in for unread entries.
                directory.extents.resize(i);
                directory.bytes.resize(i * directory.extentBytes);
                break;
            }
        }
        const uint32_t count = directory.Count();
        for (uint32_t i = 0; i < count; ++i) {
            const FatEntry entry = directory.At(i);
            if (entry.EndsDirectory())
                break;
            if (!entry.Named())
                continue;
            const uint32_t start = entry.FirstCluster();
            if (entry.Directory()) {
                // A start past a short image's end is not damage: only this entry is marked bad,
                // and the volume may still be written. The two cases after it are damage and stop
                // writing to the whole volume.
                if (InRange(start) && !ClusterPresent(start)) {
                    bad.insert(Key(first, i));   // past a short image's end
                } else if (!InRange(start)) {
                    Damage("a directory entry points outside the volume");
                    bad.insert(Key(first, i));
                } else if (owned[start] != 0) {
                    Damage("a directory shares clusters or contains itself");
                    bad.insert(Key(first, i));
                } else {
                    // The cluster is claimed only when it is taken off the list, so two entries
                    // naming one directory can both be queued. The second finds it owned, reads no
                    // entries, and its emplace leaves the first one in place.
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
        const FatEntry entry = directories.at(first).At(i);
        const uint32_t start = entry.FirstCluster();
        const uint32_t size = entry.Size();
        // Rounded up: with 1024-byte clusters, 1024 bytes need 1 cluster, 1025 need 2, and an
        // empty file needs none.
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
            // The mark may be another file's, a directory's or this file's own: the chain 5, 6, 5
            // is caught on coming back to 5.
            if (!InRange(cluster) || owned[cluster] != 0) {
                Damage(InRange(cluster) ? "files are cross-linked or a chain loops" : "a chain leaves the volume");
                sound = false;
                break;
            }
            owned[cluster] = 1;
            ++length;
            // A link of 0 (a free cluster) is no end mark, so it is followed and then refused by
            // InRange as leaving the volume.
            const uint32_t next = Next(cluster);
            if (IsEnd(next))
                break;
            // The file itself stays usable, because NodeFor takes only as many clusters as the
            // size needs; the damage still stops writing.
            if (length >= needed) {
                Damage("a chain is longer than its file");
                break;
            }
            cluster = next;
        }
        // Reading such a file to its size would run off its chain, so it is marked bad.
        if (sound && length < needed) {
            Damage("a chain is shorter than its file");
            sound = false;
        }
        // A file with clusters past a short image's end cannot be opened.
        for (uint32_t c = start, n = 0; sound && n < length; c = Next(c), ++n)
            sound = ClusterPresent(c);
        if (!sound)
            bad.insert(Key(first, i));
    }
}

// The directory a path names (every component a directory).
DosError FatVolume::DirectoryOf(const PathComponents& path, uint32_t& cluster)
{
    // The walk starts at the root, so an empty path gives the root itself.
    cluster = 0;
    for (const std::string& component : path) {
        FatDirectory* directory = DirectoryAt(cluster);
        uint8_t name[11];
        if (directory == nullptr || !ToShortName(component, name))
            return DosError::PathNotFound;
        bool found = false;
        for (uint32_t i = 0; i < directory->Count() && !found; ++i) {
            const FatEntry entry = directory->At(i);
            if (entry.EndsDirectory())
                break;
            // Dot entries are not skipped here, unlike in Resolve. One with first cluster 0 leads
            // to the root, whose key is 0.
            if (entry.Free() || entry.LongNamePart() || entry.Label() || !entry.HasName(name))
                continue;
            if (!entry.Directory() || IsBad(cluster, i))
                return DosError::PathNotFound;
            cluster = entry.FirstCluster();
            found = true;
        }
        // The directory must also have been loaded at mount; callers rely on DirectoryAt
        // succeeding for the cluster returned.
        if (!found || DirectoryAt(cluster) == nullptr)
            return DosError::PathNotFound;
    }
    return DosError::None;
}

// Tells three results apart: an error when the parent cannot be reached, no error with index -1
// when only the last component is absent, and an index when it exists. An empty path gives the
// root with index -1.
FatVolume::Found FatVolume::Resolve(const PathComponents& path)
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
    // A last component that cannot be a DOS name is answered as absent, not as an error.
    if (!ToShortName(path.back(), name))
        return found;
    FatDirectory* directory = DirectoryAt(found.directory);
    for (uint32_t i = 0; i < directory->Count(); ++i) {
        const FatEntry entry = directory->At(i);
        if (entry.EndsDirectory())
            break;
        if (!entry.Named() || !entry.HasName(name))
            continue;
        found.index = i;
        break;
    }
    return found;
}

// Open handles on one entry must share one node, or each would keep its own size and chain. The
// map holds weak pointers, so a node lives only as long as something outside the map holds it.
// Gives null when the chain is too short for the size.
std::shared_ptr<FatNode> FatVolume::NodeFor(uint32_t directoryCluster, uint32_t index)
{
    const uint64_t key = Key(directoryCluster, index);
    const auto known = nodes.find(key);
    if (known != nodes.end())
        if (std::shared_ptr<FatNode> node = known->second.lock())
            return node;
    FatDirectory* directory = DirectoryAt(directoryCluster);
    const FatEntry entry = directory->At(index);
    auto node = std::make_shared<FatNode>();
    node->directory = directoryCluster;
    node->index = index;
    node->size = entry.Size();
    const uint64_t needed = (uint64_t(node->size) + layout.clusterBytes - 1) / layout.clusterBytes;
    uint32_t cluster = entry.FirstCluster();
    // Stops at the clusters the size needs, which also bounds the walk if the chain loops.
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

// Lets open handles follow an entry to its new place: the node's own directory and index change
// along with the key, since UpdateNodeEntry finds the entry through them.
void FatVolume::MoveNode(uint32_t fromDirectory, uint32_t fromIndex, uint32_t toDirectory, uint32_t toIndex)
{
    const auto known = nodes.find(Key(fromDirectory, fromIndex));
    if (known == nodes.end())
        return;
    // Copied before the erase, which invalidates the iterator. A node no longer in use simply
    // drops out of the map.
    std::weak_ptr<FatNode> moved = known->second;
    nodes.erase(known);
    if (std::shared_ptr<FatNode> node = moved.lock()) {
        node->directory = toDirectory;
        node->index = toIndex;
        nodes[Key(toDirectory, toIndex)] = node;
    }
}

// The limit is the chain, not node.size: a read within the last cluster but past the file's end
// succeeds and gives the bytes found there. False after a partial read leaves out partly filled.
bool FatVolume::ReadFile(FatNode& node, uint32_t position, std::span<uint8_t> out)
{
    const uint32_t cb = layout.clusterBytes;
    size_t done = 0;
    while (done < out.size()) {
        const uint64_t at = uint64_t(position) + done;
        size_t index = size_t(at / cb);
        if (index >= node.chain.size())
            return false;
        const uint32_t within = uint32_t(at % cb);
        // With 1024-byte clusters and the chain 10, 11, 20, reading 2500 bytes from position 100
        // takes 924 + 1024 = 1948 bytes in one read, then 552 from cluster 20.
        size_t run = cb - within;
        // Clusters that follow each other on the disk are read at once.
        while (run < out.size() - done && index + 1 < node.chain.size() &&
               node.chain[index + 1] == node.chain[index] + 1) {
            ++index;
            run += cb;
        }
        run = std::min(run, out.size() - done);
        // index now stands at the run's last cluster, so the first is worked out again from at.
        if (!image->Read(ClusterOffset(node.chain[size_t(at / cb)]) + within, out.subspan(done, run)))
            return false;
        done += run;
    }
    return true;
}

// Searches onward from the last allocation and wraps round once; 0 means the disk is full. The
// cluster is marked as a chain's end at once, so a second call cannot return it; linking it to a
// chain is the caller's work.
uint32_t FatVolume::Allocate()
{
    for (uint32_t step = 0; step < layout.clusterCount; ++step) {
        // With 100 clusters (2 to 101) and the hint at 101, step 0 tries 101 and step 1 tries 2 +
        // 100 % 100 = 2.
        const uint32_t cluster = 2 + (freeHint - 2 + step) % layout.clusterCount;
        if (Next(cluster) == 0) {
            freeHint = cluster + 1 < layout.clusterCount + 2 ? cluster + 1 : 2;
            SetNext(cluster, EndMark());
            return cluster;
        }
    }
    return 0;
}

// Extends the chain as needed, writes the data, then the directory entry and the FAT. A short
// count with no error means the disk is full or the file reached the largest 32-bit size.
uint32_t FatVolume::WriteFile(FatNode& node, uint32_t position, std::span<const uint8_t> bytes, DosError& error)
{
    error = DosError::None;
    const uint32_t cb = layout.clusterBytes;
    // A write past the end fills the gap with zeros first.
    if (position > node.size) {
        // The gap is filled in pieces of at most 64 KB. Each inner call starts exactly at
        // node.size, so it does not recurse further.
        const std::vector<uint8_t> zeros(std::min<uint32_t>(position - node.size, 1u << 16), 0);
        while (node.size < position) {
            const uint32_t part = std::min<uint32_t>(position - node.size, uint32_t(zeros.size()));
            const uint32_t put = WriteFile(node, node.size, std::span(zeros.data(), part), error);
            if (error != DosError::None || put < part)
                return 0;
        }
    }
    // The sum is made in 64 bits and capped, because a directory entry stores the size in 32.
    const uint64_t end = std::min<uint64_t>(uint64_t(position) + bytes.size(), UINT32_MAX);
    const uint64_t needed = (end + cb - 1) / cb;
    while (node.chain.size() < needed) {
        const uint32_t cluster = Allocate();
        if (cluster == 0)
            break;
        // A file's first cluster has no link before it; UpdateNodeEntry puts it into the directory
        // entry instead.
        if (!node.chain.empty())
            SetNext(node.chain.back(), cluster);
        node.chain.push_back(cluster);
    }
    const uint64_t room = uint64_t(node.chain.size()) * cb;
    // Cuts the write to the clusters obtained. With 1024-byte clusters, 3000 bytes at position
    // 1000 and only two clusters, it is 2048 - 1000 = 1048.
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
    // Only bytes really written can extend the size; overwriting inside the file leaves it
    // unchanged.
    node.size = std::max<uint32_t>(node.size, uint32_t(position + done));
    node.written = true;
    UpdateNodeEntry(node, false);
    if (!FlushFat())
        error = DosError::WriteFault;
    return uint32_t(done);
}

DosError FatVolume::Resize(FatNode& node, uint32_t size)
{
    // Growing is a write of no bytes at the new end: WriteFile's gap filling adds the zeros.
    if (size > node.size) {
        DosError error = DosError::None;
        (void)WriteFile(node, size, {}, error);
        return error;
    }
    // With 1024-byte clusters, cutting to 1500 bytes keeps 2 clusters. Cutting to 0 keeps none,
    // and the entry's first cluster becomes 0.
    const size_t keep = size_t((uint64_t(size) + layout.clusterBytes - 1) / layout.clusterBytes);
    for (size_t i = keep; i < node.chain.size(); ++i)
        SetNext(node.chain[i], 0);
    // The last kept cluster still links to one just freed, so it must become the end of the chain.
    if (keep > 0 && keep < node.chain.size())
        SetNext(node.chain[keep - 1], EndMark());
    node.chain.resize(std::min(keep, node.chain.size()));
    node.size = size;
    node.written = true;
    UpdateNodeEntry(node, false);
    return FlushFat() ? DosError::None : DosError::WriteFault;
}

// Writes the entry's 32 bytes as they stand in memory, so callers change the directory's bytes
// first.
bool FatVolume::WriteEntry(uint32_t directoryCluster, uint32_t index)
{
    FatDirectory* directory = DirectoryAt(directoryCluster);
    return directory != nullptr &&
           image->Write(directory->Offset(index), std::span(directory->Entry(index), FatEntryBytes));
}

void FatVolume::UpdateNodeEntry(FatNode& node, bool stampTime)
{
    // The entry no longer belongs to a deleted file, so a handle still open on it must not write
    // there.
    if (node.deleted)
        return;
    FatEntry entry = DirectoryAt(node.directory)->At(node.index);
    // An empty file stores first cluster 0, as LoadTree expects; anything else would count as
    // damage at the next mount.
    entry.SetFirstCluster(node.chain.empty() ? 0 : node.chain.front());
    entry.SetSize(node.size);
    if (node.written)
        entry.SetAttributes(entry.Attributes() | Attr::Archive);
    if (stampTime) {
        const PackedTime now = Now();
        entry.SetTime(now.time, now.date);
    }
    (void)WriteEntry(node.directory, node.index);
}

// A first cluster of 0, as an empty file has, frees nothing. The step count and the stop at a zero
// link end the walk on a broken chain.
DosError FatVolume::FreeChain(uint32_t first)
{
    uint32_t cluster = first;
    for (uint32_t steps = 0; InRange(cluster) && steps < layout.clusterCount; ++steps) {
        // The link must be read before the entry is cleared, or the rest of the chain would be
        // lost.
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
int64_t FatVolume::NewSlot(uint32_t directoryCluster, DosError& error)
{
    FatDirectory* directory = DirectoryAt(directoryCluster);
    // The slot is only found, not reserved: until the caller fills it, another call would return
    // the same one.
    for (uint32_t i = 0; i < directory->Count(); ++i)
        if (directory->At(i).EndsDirectory() || directory->At(i).Free())
            return i;
    // Set ahead for both refusals below, a fixed root and a full disk.
    error = DosError::AccessDenied;
    if (directoryCluster == 0 && layout.fatBits != 32)
        return -1;
    const uint32_t cluster = Allocate();
    if (cluster == 0)
        return -1;
    // The new cluster must be zero on the image too, or old data in it would be read as entries at
    // the next mount.
    const std::vector<uint8_t> zeros(layout.clusterBytes, 0);
    uint32_t last = ChainOf(directoryCluster);
    for (uint32_t steps = 0; steps < layout.clusterCount && !IsEnd(Next(last)); ++steps)
        last = Next(last);
    SetNext(last, cluster);
    if (!image->Write(ClusterOffset(cluster), zeros) || !FlushFat()) {
        error = DosError::WriteFault;
        return -1;
    }
    // The count before growing is the index of the first new entry.
    const uint32_t first = directory->Count();
    // Remembered so that RemoveEntry can give back this cluster, but not one the directory already
    // had.
    grown.insert(cluster);
    directory->extents.push_back(ClusterOffset(cluster));
    directory->bytes.resize(directory->bytes.size() + layout.clusterBytes, 0);
    error = DosError::None;
    return first;
}

// Frees an entry and the long-name entries before it. An entry at the end
// of the directory's entries becomes the end again (all zero), so that a
// file made and removed again leaves the directory as it was.
void FatVolume::RemoveEntry(uint32_t directoryCluster, uint32_t index, bool keepEntry)
{
    FatDirectory* directory = DirectoryAt(directoryCluster);
    // True when no entry in use follows. Freed slots can then be zeroed instead of marked E5h, and
    // the directory ends earlier again.
    const bool atEnd = !keepEntry && (index + 1 >= directory->Count() || directory->At(index + 1).EndsDirectory());
    // Taken before the loop below overwrites the first byte of the name it is computed from.
    const uint8_t checksum = directory->At(index).LongNameChecksum();
    uint32_t first = index;
    while (first > 0) {
        const FatEntry before = directory->At(first - 1);
        // Byte 13 of a long-name entry holds the checksum of its short name. A differing one
        // belongs to some other entry, so the walk back stops there.
        if (!before.LongNamePart() || before.Free() || before.EndsDirectory() || before.Bytes()[13] != checksum)
            break;
        --first;
        if ((before.Bytes()[0] & 0x40) != 0)
            break;   // the long name's last part, stored first
    }
    // With two long-name parts before entry 7, first is 5: entries 5 to 7 are freed, or only 5 and
    // 6 when the entry is kept.
    const uint32_t end = keepEntry ? index : index + 1;
    for (uint32_t i = first; i < end; ++i) {
        uint8_t* entry = directory->Entry(i);
        if (atEnd)
            std::memset(entry, 0, FatEntryBytes);
        else
            entry[0] = 0xE5;
        (void)WriteEntry(directoryCluster, i);
    }
    // A cluster this run added to the directory goes again once it is
    // empty, so that a file made and removed leaves the FAT as it was too.
    while (atEnd && directory->extents.size() > 1) {
        const uint64_t offset = directory->extents.back();
        // The reverse of ClusterOffset: the extent's place in the image gives back its cluster
        // number.
        const uint32_t cluster = uint32_t((offset - base - layout.dataOffset) / layout.clusterBytes + 2);
        const size_t start = directory->bytes.size() - layout.clusterBytes;
        const auto zero = [](uint8_t b) { return b == 0; };
        // Only the last cluster is considered, and it must be both added by NewSlot and wholly
        // zero. The loop then looks at the one before it.
        if (grown.count(cluster) == 0 ||
            !std::all_of(directory->bytes.begin() + long(start), directory->bytes.end(), zero))
            break;
        // Extents stand in chain order, so the last but one is the cluster that links to the one
        // being freed.
        const uint64_t before = directory->extents[directory->extents.size() - 2];
        const uint32_t previous = uint32_t((before - base - layout.dataOffset) / layout.clusterBytes + 2);
        SetNext(previous, EndMark());
        SetNext(cluster, 0);
        grown.erase(cluster);
        // Extents and bytes shrink together, since Count goes by the bytes and Offset by the
        // extents.
        directory->extents.pop_back();
        directory->bytes.resize(start);
    }
    (void)FlushFat();
}
