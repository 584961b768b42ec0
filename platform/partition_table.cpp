// The DOS partitions of a hard-disk image (see partition_table.h).
#include "platform/partition_table.h"

#include <algorithm>
#include <set>

namespace {

constexpr size_t TableOffset = 0x1BE;
// Enough for every drive letter several times over; a longer chain is
// damage, not a disk.
constexpr size_t MaxLogicalDrives = 64;

struct TableEntry {
    uint8_t type = 0;
    uint32_t start = 0;   // as stored: relative to the table's base
    uint32_t sectors = 0;
    uint8_t endHead = 0;
    uint8_t endSector = 0;
    uint16_t endCylinder = 0;
};

uint32_t Dword(std::span<const uint8_t> bytes, size_t offset)
{
    return uint32_t(bytes[offset]) | uint32_t(bytes[offset + 1]) << 8 | uint32_t(bytes[offset + 2]) << 16 |
           uint32_t(bytes[offset + 3]) << 24;
}

bool Signed(std::span<const uint8_t> record)
{
    return record.size() >= 512 && record[510] == 0x55 && record[511] == 0xAA;
}

TableEntry EntryAt(std::span<const uint8_t> record, size_t slot)
{
    const size_t at = TableOffset + slot * 16;
    const uint8_t cl = record[at + 6];
    return {record[at + 4], Dword(record, at + 8), Dword(record, at + 12),
            record[at + 5], uint8_t(cl & 0x3F),    uint16_t((cl & 0xC0) << 2 | record[at + 7])};
}

class Lister {
public:
    Lister(uint64_t diskSectors, PartitionList& out) : diskSectors(diskSectors), out(out) {}

    // Adds a DOS partition at absolute sector start unless it lies past the
    // disk or overlaps one listed; a partition reaching past the end is cut.
    void Add(unsigned number, const TableEntry& entry, uint64_t start)
    {
        const std::string name = "partition " + std::to_string(number);
        if (entry.sectors == 0 || start == 0)
            return;
        if (start >= diskSectors) {
            Note(name + " starts past the disk's end; it is not read");
            return;
        }
        const uint64_t sectors = entry.sectors;
        if (sectors > diskSectors - start)
            Note(name + " reaches past the disk's end; it is read as far as the disk goes");
        for (const DosPartition& listed : out.partitions) {
            if (start < uint64_t(listed.start) + listed.sectors && listed.start < start + sectors) {
                Note(name + " overlaps partition " + std::to_string(listed.number) + "; it is not read");
                return;
            }
        }
        DosPartition partition;
        partition.number = number;
        partition.type = entry.type;
        partition.start = uint32_t(start);
        partition.sectors = uint32_t(sectors);
        partition.endHead = entry.endHead;
        partition.endSector = entry.endSector;
        partition.endCylinder = entry.endCylinder;
        out.partitions.push_back(partition);
    }

    // Walks the extended partition's chain of records from its first.
    void WalkExtended(const TableEntry& extended, const SectorReader& read)
    {
        const uint64_t base = extended.start;
        const uint64_t end = std::min<uint64_t>(base + extended.sectors, diskSectors);
        std::set<uint64_t> visited;
        uint64_t record = base;
        unsigned number = 5;
        while (number < 5 + MaxLogicalDrives) {
            if (record >= end || record >= diskSectors) {
                Note(std::string("the extended partition's chain leaves ") +
                     (record >= diskSectors ? "the disk" : "the extended partition") + "; it ends there");
                return;
            }
            if (!visited.insert(record).second) {
                Note("the extended partition's chain loops; it is followed once");
                return;
            }
            uint8_t bytes[512] = {};
            if (!read(record, std::span<uint8_t, 512>(bytes, 512))) {
                Note("a record of the extended partition cannot be read; the chain ends there");
                return;
            }
            if (!Signed(bytes)) {
                Note("a record of the extended partition has no signature; the chain ends there");
                return;
            }
            // The first entry is the logical drive, relative to its record;
            // the second the next record, relative to the extended partition.
            const TableEntry logical = EntryAt(bytes, 0);
            if (IsDosPartitionType(logical.type))
                Add(number, logical, record + logical.start);
            ++number;
            const TableEntry next = EntryAt(bytes, 1);
            if (!IsExtendedPartitionType(next.type))
                return;
            record = base + next.start;
        }
        Note("the extended partition holds more logical drives than are read");
    }

private:
    void Note(const std::string& text) { out.notes.push_back(text); }

    uint64_t diskSectors;
    PartitionList& out;
};

}   // namespace

PartitionList ReadPartitions(std::span<const uint8_t> record, uint64_t diskSectors, const SectorReader& read)
{
    PartitionList out;
    if (!Signed(record))
        return out;
    // Boot flags other than 00h and 80h: no table but the code of a
    // volume's boot sector (a disk that is one volume from sector 0).
    for (size_t slot = 0; slot < 4; ++slot)
        if (record[TableOffset + slot * 16] != 0x00 && record[TableOffset + slot * 16] != 0x80)
            return out;
    out.validTable = true;
    Lister lister(diskSectors, out);
    TableEntry entries[4];
    for (size_t slot = 0; slot < 4; ++slot)
        entries[slot] = EntryAt(record, slot);
    // The first primary DOS partition, then the logical drives, then the
    // other primary DOS partitions.
    size_t first = 4;
    for (size_t slot = 0; slot < 4 && first == 4; ++slot)
        if (IsDosPartitionType(entries[slot].type) && entries[slot].start != 0 && entries[slot].sectors != 0 &&
            entries[slot].start < diskSectors)
            first = slot;
    if (first < 4)
        lister.Add(unsigned(first + 1), entries[first], entries[first].start);
    for (size_t slot = 0; slot < 4; ++slot) {
        if (IsExtendedPartitionType(entries[slot].type) && entries[slot].start != 0) {
            lister.WalkExtended(entries[slot], read);
            break;
        }
    }
    for (size_t slot = 0; slot < 4; ++slot)
        if (slot != first && IsDosPartitionType(entries[slot].type))
            lister.Add(unsigned(slot + 1), entries[slot], entries[slot].start);
    return out;
}

std::vector<PartitionLetter> AssignPartitionLetters(const std::vector<DiskPartitions>& disks, const bool (&taken)[26])
{
    std::vector<PartitionLetter> out;
    size_t next = 26;
    for (const DiskPartitions& disk : disks)
        if (disk.partitions.size() > 1 && disk.letter >= 'A' && disk.letter <= 'Z')
            next = std::min<size_t>(next, size_t(disk.letter - 'A') + 1);
    for (const bool logical : {true, false})
        for (size_t d = 0; d < disks.size(); ++d)
            for (size_t p = 1; p < disks[d].partitions.size(); ++p) {
                if ((disks[d].partitions[p].number >= 5) != logical)
                    continue;
                while (next < 26 && taken[next])
                    ++next;
                out.push_back({next < 26 ? char('A' + next) : char(0), d, p});
                if (next < 26)
                    ++next;
            }
    return out;
}
