// The DOS partitions of hard-disk images: DOS's order of drive letters,
// the extended chain walked once whatever its damage, partitions past the
// disk or overlapping others refused or cut, and the letters given.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <map>
#include <string>
#include <vector>

#include "platform/partition_table.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Builds small disks in memory from a few partition records and checks what ReadPartitions makes
// of them. Disk::Record lays slots out as a 512-byte sector, and Disk::Read passes sector 0 in
// directly and serves the rest through a callback, so records must be added before reading. Listed
// and Notes turn the result into text, so that order, numbers and extents are compared together.
// The last test needs no disk: it gives bare partition numbers to AssignPartitionLetters.
struct Slot {
    uint8_t type = 0;
    // In sector 0 this counts from the disk's start. In a chained record a drive's start counts
    // from that record, but the link to the next record counts from the start of the extended
    // partition.
    uint32_t start = 0;
    uint32_t sectors = 0;
};

// A disk as its records: sector -> four table slots.
class Disk {
public:
    explicit Disk(uint64_t sectors) : sectors(sectors) {}
    // Takes at most four slots: a fifth entry would begin at 0x1BE + 64 = 510, over the signature,
    // and run past the buffer. Slots left out stay zero, and a second call for the same sector
    // replaces the first.
    void Record(uint64_t sector, std::vector<Slot> slots)
    {
        std::vector<uint8_t> bytes(512, 0);
        for (size_t i = 0; i < slots.size(); ++i) {
            uint8_t* entry = bytes.data() + 0x1BE + i * 16;
            entry[4] = slots[i].type;
            std::memcpy(entry + 8, &slots[i].start, 4);
            std::memcpy(entry + 12, &slots[i].sectors, 4);
        }
        // Every recorded sector gets the signature, so a test gets a record without one by leaving
        // that sector unrecorded.
        bytes[510] = 0x55, bytes[511] = 0xAA;
        records[sector] = bytes;
    }
    PartitionList Read() const
    {
        const auto zero = records.find(0);
        const std::vector<uint8_t> empty(512, 0);
        return ReadPartitions(zero != records.end() ? zero->second : empty, sectors,
                              [this](uint64_t at, std::span<uint8_t, 512> out) {
                                  // The disk's size is enforced here too, so a read past the end
                                  // fails even if a record was put there.
                                  if (at >= sectors)
                                      return false;
                                  const auto found = records.find(at);
                                  std::memset(out.data(), 0, 512);
                                  if (found != records.end())
                                      std::memcpy(out.data(), found->second.data(), 512);
                                  // A sector on the disk that was never recorded reads
                                  // successfully as zeros; a chain leading to it meets a missing
                                  // signature, not a read error.
                                  return true;
                              });
    }

    std::map<uint64_t, std::vector<uint8_t>> records;
    uint64_t sectors;
};

// "number@start+sectors" of each partition, in the order given.
std::vector<std::string> Listed(const PartitionList& list)
{
    std::vector<std::string> out;
    for (const DosPartition& p : list.partitions)
        out.push_back(std::to_string(p.number) + "@" + std::to_string(p.start) + "+" + std::to_string(p.sectors));
    return out;
}

// One line for each note, so an empty string means that nothing was noted.
std::string Notes(const PartitionList& list)
{
    std::string out;
    for (const std::string& note : list.notes)
        out += note + "\n";
    return out;
}

TEST(PartitionTable, DosOrderIsFirstPrimaryThenLogicalDrivesThenOtherPrimaries)
{
    Disk disk(100000);
    // Slot 1 a Linux partition, slot 2 FAT16, slot 3 extended, slot 4 FAT12.
    disk.Record(0, {{0x83, 63, 1000}, {0x06, 2000, 1000}, {0x05, 10000, 20000}, {0x01, 40000, 500}});
    // The drive starts at 10000 + 63 = 10063, and the link leads to 10000 + 6000 = 16000.
    disk.Record(10000, {{0x06, 63, 5000}, {0x05, 6000, 7000}});
    // This link is again relative to 10000, not to this record: 10000 + 12000 = 22000.
    disk.Record(16000, {{0x0E, 63, 3000}, {0x05, 12000, 100}});
    disk.Record(22000, {{0x83, 63, 50}});   // a Linux logical drive: a number, no letter
    const PartitionList list = disk.Read();
    EXPECT_TRUE(list.validTable);
    // Primaries keep their slot's number, so the FAT16 one is 2 although the Linux partition
    // before it is not listed. Logical drives count from 5.
    EXPECT_THAT(Listed(list), ElementsAre("2@2000+1000", "5@10063+5000", "6@16063+3000", "4@40000+500"));
    EXPECT_EQ(Notes(list), "");
}

TEST(PartitionTable, NoPrimaryMakesTheFirstLogicalDriveFirst)
{
    Disk disk(100000);
    disk.Record(0, {{0x0F, 1000, 50000}});
    disk.Record(1000, {{0x06, 63, 5000}});
    EXPECT_THAT(Listed(disk.Read()), ElementsAre("5@1063+5000"));
    // With nothing recorded, sector 0 is all zeros and has no signature.
    Disk bare(1000);
    EXPECT_FALSE(bare.Read().validTable);
    EXPECT_TRUE(bare.Read().partitions.empty());
}

TEST(PartitionTable, DamagedChainsAreWalkedOnceAndNoted)
{
    struct Case {
        const char* name;
        std::vector<std::pair<uint64_t, std::vector<Slot>>> records;
        std::vector<std::string> listed;
        const char* note;
    };
    // The disk has 10000 sectors and the extended partition mostly starts at 1000. In the first
    // case the links lead from 1000 to 2000 and back to 1000 + 0. A drive starting at 1000 + 20000
    // = 21000 is dropped, while one at 1063 that runs too far stays listed with its full 90000
    // sectors. The overlapping drive at 1063 lies inside the primary's 63 to 5062, and the primary
    // is the one kept.
    const Case cases[] = {
        {"a chain that loops back to its first record",
         {{0, {{0x06, 63, 900}, {0x05, 1000, 9000}}},
          {1000, {{0x06, 63, 900}, {0x05, 1000, 1000}}},
          {2000, {{0x06, 63, 900}, {0x05, 0, 1}}}},
         {"1@63+900", "5@1063+900", "6@2063+900"},
         "the extended partition's chain loops"},
        {"a record pointing at itself",
         {{0, {{0x06, 63, 900}, {0x05, 1000, 9000}}}, {1000, {{0x06, 63, 900}, {0x05, 0, 1}}}},
         {"1@63+900", "5@1063+900"},
         "the extended partition's chain loops"},
        {"a chain leaving the disk",
         {{0, {{0x06, 63, 900}, {0x05, 1000, 9000}}}, {1000, {{0x06, 63, 900}, {0x05, 500000, 10}}}},
         {"1@63+900", "5@1063+900"},
         "the extended partition's chain leaves the disk"},
        {"a record without its signature",
         {{0, {{0x06, 63, 900}, {0x05, 1000, 9000}}}},
         {"1@63+900"},
         "has no signature"},
        {"a logical drive past the disk's end",
         {{0, {{0x06, 63, 900}, {0x05, 1000, 9000}}}, {1000, {{0x06, 20000, 900}}}},
         {"1@63+900"},
         "partition 5 starts past the disk's end"},
        {"a logical drive reaching past the disk's end",
         {{0, {{0x06, 63, 900}, {0x05, 1000, 9000}}}, {1000, {{0x06, 63, 90000}}}},
         {"1@63+900", "5@1063+90000"},
         "partition 5 reaches past the disk's end"},
        {"a logical drive over the primary",
         {{0, {{0x06, 63, 5000}, {0x05, 1000, 9000}}}, {1000, {{0x06, 63, 900}}}},
         {"1@63+5000"},
         "partition 5 overlaps partition 1"},
        {"an extended partition past the disk's end",
         {{0, {{0x06, 63, 900}, {0x05, 50000, 9000}}}},
         {"1@63+900"},
         "leaves the disk"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Disk disk(10000);
        for (const auto& [sector, slots] : c.records)
            disk.Record(sector, slots);
        const PartitionList list = disk.Read();
        EXPECT_EQ(Listed(list), c.listed);
        // Only part of the text is matched, so further notes would not fail a case.
        EXPECT_THAT(Notes(list), HasSubstr(c.note));
    }
}

TEST(PartitionTable, EveryRecordOfALongChainIsReadOnce)
{
    Disk disk(1000000);
    disk.Record(0, {{0x06, 63, 900}, {0x05, 1000, 900000}});
    // 200 records, the last pointing back at the first.
    for (uint32_t i = 0; i < 200; ++i)
        disk.Record(1000 + i * 1000, {{0x06, 63, 900}, {0x05, i == 199 ? 0u : (i + 1) * 1000, 1000}});
    const PartitionList list = disk.Read();
    // 1 primary and 64 logical drives: the walk stops by count, long before the 200th record's
    // link back could show a loop.
    EXPECT_EQ(list.partitions.size(), 65u);   // the first, then as many logical drives as are read
    EXPECT_THAT(Notes(list), HasSubstr("more logical drives than are read"));
}

TEST(PartitionTable, LettersFollowTheFirstDiskAndSkipTheUsersLetters)
{
    auto partitions = [](std::vector<unsigned> numbers) {
        std::vector<DosPartition> out;
        for (const unsigned n : numbers)
            out.push_back({n});
        return out;
    };
    // "E01" reads as E:, disk 0, partition at index 1, both counted from zero; '-' stands for a
    // partition that got no letter.
    auto letters = [](const std::vector<PartitionLetter>& given) {
        std::string out;
        for (const PartitionLetter& g : given)
            out += std::string(1, g.letter != 0 ? g.letter : '-') + std::to_string(g.disk) +
                   std::to_string(g.partition) + " ";
        return out;
    };
    bool taken[26] = {};
    taken[2] = true;   // C: the disk
    // Index 0, the disk's first partition, is absent from the result: the disk's own letter C:
    // stands for it.
    EXPECT_EQ(letters(AssignPartitionLetters({{'C', partitions({1, 5, 6})}}, taken)), "D01 E02 ");
    // D: mapped by the user: the logical drives go on from E:.
    taken[3] = true;
    EXPECT_EQ(letters(AssignPartitionLetters({{'C', partitions({1, 5, 6})}}, taken)), "E01 F02 ");
    // Two disks, C: and D:: both first partitions, then both disks' logical
    // drives, then the further primaries.
    EXPECT_EQ(letters(AssignPartitionLetters({{'C', partitions({1, 5, 2})}, {'D', partitions({1, 5})}}, taken)),
              "E01 F11 G02 ");
    // Letters run out at Z:.
    bool full[26] = {};
    for (bool& t : full)
        t = true;
    full[25] = false;
    // The one free letter goes to index 1; index 2 is still reported, with letter 0.
    EXPECT_EQ(letters(AssignPartitionLetters({{'C', partitions({1, 5, 6})}}, full)), "Z01 -02 ");
}

}   // namespace
