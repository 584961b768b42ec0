// The DOS partitions of a hard-disk image, in the order DOS gives them
// drive letters: the first primary DOS partition, then the logical drives
// of the extended partition in chain order, then the further primary DOS
// partitions. DOS partitions are types 01h, 04h, 06h, 0Bh, 0Ch and 0Eh;
// the extended partition is the first of type 05h or 0Fh.
//
// Numbers are as Linux gives them: the primary table's slots 1 to 4, the
// logical drives 5, 6, ... in chain order.
//
// The extended chain is walked once: a record already visited (a loop), a
// record outside the extended partition or the disk, a record that cannot
// be read or carries no signature end the walk with a note. A partition
// starting past the disk's end, or overlapping a partition already listed,
// gets no letter (noted); one reaching past the end keeps its size and is
// read as far as the disk goes (noted).
#pragma once

#include <cstdint>
#include <functional>
#include <span>
#include <string>
#include <vector>

struct DosPartition {
    unsigned number = 0;   // 1-4 primary, 5.. logical
    uint8_t type = 0;
    uint32_t start = 0;     // absolute sector
    uint32_t sectors = 0;   // as its entry says, even past the disk's end
    // The CHS end address of its table entry (for the disk's geometry).
    uint8_t endHead = 0;
    uint8_t endSector = 0;
    uint16_t endCylinder = 0;
};

struct PartitionList {
    bool validTable = false;   // signed, every boot flag 00h or 80h
    std::vector<DosPartition> partitions;
    std::vector<std::string> notes;   // damage found on the way
};

// Reads one 512-byte sector of the disk; false when it cannot be read.
using SectorReader = std::function<bool(uint64_t sector, std::span<uint8_t, 512> out)>;

// The partitions of a disk of diskSectors whose sector 0 is record.
[[nodiscard]] PartitionList ReadPartitions(std::span<const uint8_t> record, uint64_t diskSectors,
                                           const SectorReader& read);

[[nodiscard]] inline bool IsDosPartitionType(uint8_t type)
{
    return type == 0x01 || type == 0x04 || type == 0x06 || type == 0x0B || type == 0x0C || type == 0x0E;
}
[[nodiscard]] inline bool IsExtendedPartitionType(uint8_t type)
{
    return type == 0x05 || type == 0x0F;
}

// The drive letters of the further partitions of hard disks (each disk's
// first partition is at its own letter): every disk's logical drives in
// disk order, then every disk's further primaries, at the letters after
// the first disk's that taken leaves free. letter 0: none was left.
struct DiskPartitions {
    char letter = 0;
    std::vector<DosPartition> partitions;
};
struct PartitionLetter {
    char letter = 0;
    size_t disk = 0;        // index into the disks
    size_t partition = 0;   // index into its partitions
};
[[nodiscard]] std::vector<PartitionLetter> AssignPartitionLetters(const std::vector<DiskPartitions>& disks,
                                                                  const bool (&taken)[26]);
