// Disk images for the record tests, built in code: diskettes of the four
// common formats and a small hard disk with one DOS partition; clean boot
// records with a parameter block, infected ones carrying a real built-in
// boot pattern, and helpers to put sectors at a head, cylinder and sector.
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bootrec/bootrec.h"
#include "driver/internal/phases.h"
#include "platform/simulated/sim_machine.h"
#include "signatures/signatures.h"
#include "tests/support/sim_test.h"

struct DisketteFormat {
    const char* name;
    uint16_t cylinders;
    uint8_t sectorsPerTrack;
    uint8_t sectorsPerFat;
    uint16_t rootEntries;
    uint8_t media;
    // The last root-directory sector (always on head 1, cylinder 0).
    uint8_t rootEndSector;
};

inline constexpr DisketteFormat Diskette360 = {"360 KB", 40, 9, 2, 112, 0xFD, 3};
inline constexpr DisketteFormat Diskette720 = {"720 KB", 80, 9, 3, 112, 0xF9, 5};
inline constexpr DisketteFormat Diskette1200 = {"1.2 MB", 80, 15, 7, 224, 0xF9, 14};
inline constexpr DisketteFormat Diskette1440 = {"1.44 MB", 80, 18, 9, 224, 0xF0, 15};
inline constexpr DisketteFormat DisketteFormats[] = {Diskette360, Diskette720, Diskette1200, Diskette1440};

// The hard disk: 8 heads, 17 sectors a track, 64 cylinders; the DOS
// partition starts at head 1, cylinder 0, sector 1 (linear sector 17).
inline constexpr uint8_t HardHeads = 8;
inline constexpr uint8_t HardSectorsPerTrack = 17;
inline constexpr uint16_t HardCylinders = 64;
inline constexpr uint32_t HardPartitionStart = 17;

using Sector = std::vector<uint8_t>;

inline void PutWord(Sector& sector, size_t offset, uint16_t value)
{
    sector[offset] = uint8_t(value);
    sector[offset + 1] = uint8_t(value >> 8);
}

// A DOS boot record: jmp short 3Eh, nop; OEM name; the parameter block;
// code bytes filled with marker (to tell records apart); 55h AAh.
inline Sector MakeBootSector(uint8_t marker, uint16_t sectorsPerTrack, uint16_t heads, uint16_t sectorsPerFat,
                             uint16_t rootEntries, uint32_t totalSectors, uint8_t media)
{
    Sector s(512, marker);
    s[0] = 0xEB;
    s[1] = 0x3C;
    s[2] = 0x90;
    std::memcpy(&s[3], "TESTDISK", 8);
    PutWord(s, 0x0B, 512);
    s[0x0D] = 1;
    PutWord(s, 0x0E, 1);
    s[0x10] = 2;
    PutWord(s, 0x11, rootEntries);
    PutWord(s, 0x13, totalSectors <= 0xFFFF ? uint16_t(totalSectors) : 0);
    s[0x15] = media;
    PutWord(s, 0x16, sectorsPerFat);
    PutWord(s, 0x18, sectorsPerTrack);
    PutWord(s, 0x1A, heads);
    s[510] = 0x55;
    s[511] = 0xAA;
    return s;
}

inline Sector MakeDisketteBoot(const DisketteFormat& f, uint8_t marker)
{
    return MakeBootSector(marker, f.sectorsPerTrack, 2, f.sectorsPerFat, f.rootEntries,
                          uint32_t(f.cylinders) * 2 * f.sectorsPerTrack, f.media);
}

inline Sector MakeHardDiskBoot(uint8_t marker)
{
    const uint32_t sectors = uint32_t(HardCylinders) * HardHeads * HardSectorsPerTrack - HardPartitionStart;
    Sector s = MakeBootSector(marker, HardSectorsPerTrack, HardHeads, 0x20, 512, sectors, 0xF8);
    PutWord(s, 0x1C, uint16_t(HardPartitionStart));
    return s;
}

// The disk signature of the hard disk's partition record (bytes 440-443).
inline constexpr uint32_t HardDiskSignature = 0x5EED1DE5;

// A partition record: code bytes filled with marker, the disk signature,
// one active DOS entry from head 1, cylinder 0, sector 1 to the end of the
// disk.
inline Sector MakePartitionRecord(uint8_t marker)
{
    Sector s(512, 0);
    std::memset(s.data(), marker, 440);
    std::memcpy(&s[440], &HardDiskSignature, 4);
    uint8_t* entry = &s[446];
    entry[0] = 0x80;
    entry[1] = 1;      // head
    entry[2] = 1;      // sector 1, cylinder bits 8-9 zero
    entry[3] = 0;      // cylinder
    entry[4] = 0x04;   // FAT16 under 32 MB
    entry[5] = HardHeads - 1;
    entry[6] = uint8_t(HardSectorsPerTrack | ((HardCylinders - 1) >> 2 & 0xC0));
    entry[7] = uint8_t(HardCylinders - 1);
    const uint32_t start = HardPartitionStart;
    const uint32_t count = uint32_t(HardCylinders) * HardHeads * HardSectorsPerTrack - start;
    std::memcpy(entry + 8, &start, 4);
    std::memcpy(entry + 12, &count, 4);
    s[510] = 0x55;
    s[511] = 0xAA;
    return s;
}

// The plain pattern of the first record of that name that the searches
// compare (the tables must be loaded): a built-in one, or for a name whose
// built-in record never matches, the one a user added (AddUserBootRecord).
inline std::vector<uint8_t> BuiltinPattern(const char* name)
{
    for (size_t i = 0; i < SignatureTableSize && SignatureTable[i].length != 0; ++i)
        if (std::strcmp(SignatureTable[i].name, name) == 0 && Searchable(SignatureTable[i]))
            return {SignatureTable[i].pattern, SignatureTable[i].pattern + SignatureTable[i].length};
    ADD_FAILURE() << "no built-in record " << name;
    return {};
}

// The built-in record of that name (the tables must be loaded).
inline const SignatureRecord& BuiltinRecord(const char* name)
{
    for (size_t i = 0; i < SignatureTableSize && SignatureTable[i].length != 0; ++i)
        if (std::strcmp(SignatureTable[i].name, name) == 0)
            return SignatureTable[i];
    ADD_FAILURE() << "no built-in record " << name;
    static const SignatureRecord none;
    return none;
}

// A copy of clean with the named virus's pattern planted in its code.
inline Sector Infect(Sector clean, const char* virus, size_t at = 0x60)
{
    const std::vector<uint8_t> pattern = BuiltinPattern(virus);
    std::memcpy(&clean[at], pattern.data(), pattern.size());
    return clean;
}

// Loads the built-in signature tables, as the program's start-up does. A
// test without a machine of its own gets an empty one for the load, which
// looks for the signature file.
inline void LoadBuiltinSignatures()
{
    ResetSignatureState();
    PlatformBackend* const installed = InstalledBackend();
    SimMachine empty;
    if (installed == nullptr)
        InstallBackend(&empty);
    (void)LoadExternalSignatures(ConsoleTalk);
    if (installed == nullptr)
        InstallBackend(nullptr);
    PrepareWildcardTable();
    BuildLookupTables();
}

// Adds a boot record of that name to the machine's signature file and loads
// the tables again: a user's record of a name whose built-in record never
// matches, which gets the built-in record's routine. Its pattern is the
// text "user's NAME record".
inline void AddUserBootRecord(SimMachine& sim, const char* name)
{
    const std::string text = std::string("user's ") + name + " record";
    std::string line = std::string("B ") + name + " ";
    for (const char c : text) {
        char hex[3];
        std::snprintf(hex, sizeof hex, "%02X", unsigned(uint8_t(c)));
        line += hex;
    }
    line += "\r\n";
    AddFile(sim, "C:\\TOLVA\\TOLVA.VIR", std::vector<uint8_t>(line.begin(), line.end()));
    LoadBuiltinSignatures();
}

// ---- The machine's disks ----

inline void SetUpDiskette(SimMachine& sim, const DisketteFormat& f, uint8_t dosDrive = 0)
{
    SimBiosDisk& disk = sim.biosDisks[dosDrive];
    disk = {};
    disk.present = true;
    disk.heads = 2;
    disk.cylinders = f.cylinders;
    disk.sectorsPerTrack = f.sectorsPerTrack;
    disk.image.assign(size_t(f.cylinders) * 2 * f.sectorsPerTrack * 512, 0xF6);
    SimDrive& drive = sim.drives[dosDrive];
    drive.present = true;
    drive.removable = true;
    drive.biosDrive = dosDrive;
    drive.partitionOffset = 0;
}

// The first hard disk, seen as DOS drive dosDrive (C: = 2).
inline void SetUpHardDisk(SimMachine& sim, uint8_t dosDrive = 2)
{
    SimBiosDisk& disk = sim.biosDisks[2];
    disk = {};
    disk.present = true;
    disk.heads = HardHeads;
    disk.cylinders = HardCylinders;
    disk.sectorsPerTrack = HardSectorsPerTrack;
    disk.image.assign(size_t(HardCylinders) * HardHeads * HardSectorsPerTrack * 512, 0xF6);
    SimDrive& drive = sim.drives[dosDrive];
    drive.present = true;
    drive.biosDrive = 0x80;
    drive.partitionOffset = HardPartitionStart;
}

inline size_t SectorOffset(const SimBiosDisk& disk, uint8_t head, uint16_t cylinder, uint8_t sector)
{
    return ((size_t(cylinder) * disk.heads + head) * disk.sectorsPerTrack + (sector - 1)) * 512;
}

inline void PutSector(SimBiosDisk& disk, uint8_t head, uint16_t cylinder, uint8_t sector, const Sector& bytes)
{
    std::memcpy(disk.image.data() + SectorOffset(disk, head, cylinder, sector), bytes.data(), 512);
}

inline Sector GetSector(const SimBiosDisk& disk, uint8_t head, uint16_t cylinder, uint8_t sector)
{
    const uint8_t* from = disk.image.data() + SectorOffset(disk, head, cylinder, sector);
    return {from, from + 512};
}

// Sets the sector buffer to what the record check leaves there: head 0,
// cylinder 0, sector 1 of the disk.
inline void LoadMasterIntoSectorBuffer(const SimBiosDisk& disk)
{
    const Sector master = GetSector(disk, 0, 0, 1);
    std::memcpy(SectorBuffer().data(), master.data(), 512);
}
