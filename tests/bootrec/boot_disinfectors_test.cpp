// The boot routines with steps of their own: each restores from its
// virus's place, and each refuses, leaving the disk as it was, when the
// saved record is missing, unreadable or not valid.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "bootrec/bootrec.h"
#include "run_state/settings.h"
#include "tests/bootrec/boot_fixtures.h"
#include "tests/support/sim_test.h"

using testing::HasSubstr;

namespace {

// Each test lays an infected record and, where the virus keeps one, a clean copy on a simulated
// disk, runs one routine and compares disk sectors or the whole image with what is expected. A
// refusal is checked against a snapshot taken just before the call, so that a single changed byte
// anywhere on the disk fails the test. Tests that loop over cases replace sim on each pass, so
// nothing written for one case can help the next.
class BootRoutines : public SimTest {
protected:
    void SetUp() override
    {
        SimTest::SetUp();
        LoadBuiltinSignatures();
    }

    // The index is also the drive number the tests hand to the routines: 2 for the hard disk, 0
    // for the diskette.
    SimBiosDisk& Hard() { return sim.biosDisks[2]; }
    SimBiosDisk& Floppy() { return sim.biosDisks[0]; }
};

// XOR with the same key undoes itself, so this one helper makes the encoded form that a routine
// has to turn back: with key 2Eh, 55h becomes 7Bh, and 7Bh becomes 55h again. The sector is taken
// by value, so the caller's record stays plain.
Sector Xor(Sector sector, uint8_t key)
{
    for (uint8_t& byte : sector)
        byte ^= key;
    return sector;
}

// Routines that write the saved record to the DOS boot record (logical
// sector 0 of the drive) instead of head 0, cylinder 0, sector 1.
TEST_F(BootRoutines, DosBootRecordRestoredFromTheVirusPlace)
{
    // Head, cylinder and sector say where the clean record is planted; a routine that looks
    // anywhere else finds no copy to restore.
    struct Case {
        const char* name;
        BootRoutine routine;
        const char* virus;
        bool hardDisk;
        uint8_t head;
        uint16_t cylinder;
        uint8_t sector;
    };
    const Case cases[] = {
        {"Aircop diskette", DisinfectAircop, "Aircop", false, 1, 39, 9},
        {"Aircop hard disk", DisinfectAircop, "AircopC", true, 1, 39, 9},
        {"PrScrBoo diskette", DisinfectPrScrBoo, "PrScrBoo", false, 1, 0, 3},
        {"PrScrBoo hard disk", DisinfectPrScrBoo, "PrScrBoo", true, 3, 1, 13},
        {"WXYC hard disk", DisinfectWxyc, "WXYC", true, 0, 0, 3},
    };
    // Done once, before the loop replaces the machine passed here, so what it adds has to outlive
    // that machine to serve the WXYC case.
    AddUserBootRecord(sim, "WXYC");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim = SimMachine();
        InstallBackend(&sim);
        // Built with 22h where the infected record gets 11h, so the two differ and a restored
        // record can't be mistaken for the old one.
        const Sector clean = c.hardDisk ? MakeHardDiskBoot(0x22) : MakeDisketteBoot(Diskette360, 0x22);
        if (c.hardDisk) {
            SetUpHardDisk(sim);
            // The infected record goes to head 1, where the partition starts; the partition record
            // at head 0 is there to be left alone, and the comparison of whole images proves that
            // it was.
            PutSector(Hard(), 0, 0, 1, MakePartitionRecord(0x10));
            PutSector(Hard(), 1, 0, 1, Infect(MakeHardDiskBoot(0x11), c.virus));
        } else {
            SetUpDiskette(sim, Diskette360);
            PutSector(Floppy(), 0, 0, 1, Infect(MakeDisketteBoot(Diskette360, 0x11), c.virus));
        }
        SimBiosDisk& disk = c.hardDisk ? Hard() : Floppy();
        PutSector(disk, c.head, c.cylinder, c.sector, clean);
        // Copied after the saved record is planted, then changed in the boot sector alone: the
        // routine has to leave the saved copy in place and write nothing else.
        std::vector<uint8_t> expected = disk.image;
        const uint8_t dosDrive = c.hardDisk ? 2 : 0;
        // Logical sector 0 of the DOS drive is the partition's first sector on a hard disk, but
        // the very start of the image on a diskette.
        const size_t bootAt = c.hardDisk ? HardPartitionStart * 512 : 0;
        std::memcpy(expected.data() + bootAt, clean.data(), 512);

        EXPECT_TRUE(c.routine(dosDrive));
        EXPECT_TRUE(disk.image == expected);

        // Clearing byte 510 breaks the 55h AAh signature, so the copy is found in its usual place
        // but no longer counts as a boot record.
        Sector invalid = clean;
        invalid[510] = 0;
        PutSector(disk, c.head, c.cylinder, c.sector, invalid);
        // The first call has already repaired this sector, so it is infected again before the
        // refusal is tried.
        PutSector(disk, c.hardDisk ? 1 : 0, 0, 1, Infect(clean, c.virus));
        const std::vector<uint8_t> before = disk.image;
        EXPECT_FALSE(c.routine(dosDrive));
        EXPECT_TRUE(disk.image == before);
    }
}

// Form names the saved place in its boot record: head at 4Ch, cylinder at
// 4Ah with bits 8-9 in 49h, sector in bits 0-5 of 49h.
TEST_F(BootRoutines, FormReadsThePlaceFromTheBootRecord)
{
    SetUpDiskette(sim, Diskette720);
    Sector infected = Infect(MakeDisketteBoot(Diskette720, 0x11), "Form", 0x80);
    // The top two bits of this byte are clear, so the cylinder comes from 4Ah alone.
    infected[0x49] = 0x08;   // sector 8
    infected[0x4A] = 79;     // cylinder 79
    infected[0x4C] = 1;      // head 1
    PutSector(Floppy(), 0, 0, 1, infected);
    const Sector clean = MakeDisketteBoot(Diskette720, 0x22);
    PutSector(Floppy(), 1, 79, 8, clean);
    EXPECT_TRUE(DisinfectForm(0));
    EXPECT_EQ(GetSector(Floppy(), 0, 0, 1), clean);

    // The infected record goes back after the successful restore, and the saved place now holds
    // zeros, which carry no boot signature.
    PutSector(Floppy(), 0, 0, 1, infected);
    PutSector(Floppy(), 1, 79, 8, Sector(512, 0));
    const std::vector<uint8_t> before = Floppy().image;
    EXPECT_FALSE(DisinfectForm(0));
    EXPECT_TRUE(Floppy().image == before);
}

// WXYC on a diskette: the sectors-per-FAT byte of the record the check left
// in the sector buffer picks the place, without reading the disk again.
TEST_F(BootRoutines, WxycDisketteSectorFromTheFatSize)
{
    struct Case {
        const DisketteFormat* format;
        uint8_t sectorsPerFat;
        uint8_t sector;
    };
    // The last row gives a 1.44 MB diskette a FAT size of 4 and expects sector 3 rather than 15:
    // the byte decides, not the diskette's real format.
    const Case cases[] = {
        {&Diskette360, 2, 3},   {&Diskette720, 3, 5},  {&Diskette1200, 7, 14},
        {&Diskette1440, 9, 15}, {&Diskette1440, 4, 3},
    };
    AddUserBootRecord(sim, "WXYC");
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.format->name) + " FAT " + std::to_string(c.sectorsPerFat));
        sim = SimMachine();
        InstallBackend(&sim);
        SetUpDiskette(sim, *c.format);
        Sector infected = Infect(MakeDisketteBoot(*c.format, 0x11), "WXYC");
        infected[0x16] = c.sectorsPerFat;
        PutSector(Floppy(), 0, 0, 1, infected);
        // Has to follow the write of the infected record, since the routine takes the FAT size
        // from this buffer; loaded earlier, it would lack the byte set above.
        LoadMasterIntoSectorBuffer(Floppy());
        const Sector clean = MakeDisketteBoot(*c.format, 0x22);
        PutSector(Floppy(), 1, 0, c.sector, clean);
        EXPECT_TRUE(DisinfectWxyc(0));
        EXPECT_EQ(GetSector(Floppy(), 0, 0, 1), clean);
    }
}

TEST_F(BootRoutines, MichelangeloTakesSectorAndCylinderFromItsCode)
{
    struct Case {
        const char* name;
        bool hardDisk;
        uint8_t sectorByte, cylinderByte;
        uint8_t head;
        uint16_t cylinder;
        uint8_t sector;
    };
    // Sector bytes 3, 14 and 7 are used as they stand. With 101 and FFh the place is head 0,
    // cylinder 0, sector 7, and the cylinder bytes 5 and 9 are ignored.
    const Case cases[] = {
        {"360 KB diskette", false, 3, 0, 1, 0, 3},    {"1.44 MB diskette", false, 14, 0, 1, 0, 14},
        {"hard disk, sector 7", true, 7, 0, 0, 0, 7}, {"sector byte above 100", true, 101, 5, 0, 0, 7},
        {"sector byte FFh", false, 0xFF, 9, 0, 0, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim = SimMachine();
        InstallBackend(&sim);
        // Sector 14 needs the 18-sector tracks of a 1.44 MB diskette; a 360 KB track ends at
        // sector 9.
        if (c.hardDisk)
            SetUpHardDisk(sim);
        else
            SetUpDiskette(sim, c.sectorByte == 14 ? Diskette1440 : Diskette360);
        SimBiosDisk& disk = c.hardDisk ? Hard() : Floppy();
        Sector infected = Infect(c.hardDisk ? MakePartitionRecord(0x11) : MakeDisketteBoot(Diskette360, 0x11),
                                 "Stoned.Michelnglo.ABCDF");
        infected[0x08] = c.sectorByte;
        infected[0x09] = c.cylinderByte;
        PutSector(disk, 0, 0, 1, infected);
        // A partition record serves as the clean copy on the diskettes too, so the routine must
        // accept one there.
        const Sector clean = MakePartitionRecord(0x22);
        PutSector(disk, c.head, c.cylinder, c.sector, clean);
        EXPECT_TRUE(DisinfectMichelangelo(c.hardDisk ? 2 : 0));
        EXPECT_EQ(GetSector(disk, 0, 0, 1), clean);
    }
}

TEST_F(BootRoutines, MichelangeloReportsAnInvalidSavedRecord)
{
    SetUpHardDisk(sim);
    Sector infected = Infect(MakePartitionRecord(0x11), "Stoned.Michelnglo.E");
    infected[0x08] = 7;
    infected[0x09] = 0;
    PutSector(Hard(), 0, 0, 1, infected);
    const std::vector<uint8_t> before = Hard().image;
    // Queued before the call, so that a wait for a key at the message finds one.
    TypeKeys(sim, " ");
    EXPECT_FALSE(DisinfectMichelangelo(2));
    EXPECT_TRUE(Hard().image == before);
    EXPECT_THAT(sim.transcript, HasSubstr("? Can not find valid boot/partition record. (Mich 2)"));
}

// DiskKill: the saved record's place from the word at 42h and the geometry
// of the record at head h (1 on a hard disk): sector (v mod spt) + 5.
TEST_F(BootRoutines, DiskKillerPlaceFromItsWordAndTheGeometry)
{
    SetUpHardDisk(sim);
    Sector infected = Infect(MakeHardDiskBoot(0x11), "DiskKill");
    // v = 17 * 8 * 3 + 17 * 2 + 4: track 26, so head 2, cylinder 3, sector 9.
    PutWord(infected, 0x42, uint16_t(17 * 26 + 4));
    PutSector(Hard(), 1, 0, 1, infected);
    const Sector clean = MakeHardDiskBoot(0x22);
    PutSector(Hard(), 2, 3, 9, clean);
    EXPECT_TRUE(DisinfectDiskKiller(2));
    EXPECT_EQ(GetSector(Hard(), 1, 0, 1), clean);

    // Sectors per track and heads are the divisors in the calculation, so a zero in either must
    // lead to a refusal, not a division. The good copy is still at head 2, cylinder 3, sector 9,
    // so only the geometry can be the cause.
    for (const size_t zeroAt : {size_t(0x18), size_t(0x1A)}) {
        SCOPED_TRACE(zeroAt);
        Sector broken = infected;
        PutWord(broken, zeroAt, 0);
        PutSector(Hard(), 1, 0, 1, broken);
        const std::vector<uint8_t> before = Hard().image;
        EXPECT_FALSE(DisinfectDiskKiller(2));
        EXPECT_TRUE(Hard().image == before);
    }
}

// PingPong keeps the clean boot record at logical sector (word 1F9h) + 1
// and marks its own with 1357h at 1FCh.
TEST_F(BootRoutines, PingPongChecksItsMarkAndTheSavedRecord)
{
    struct Case {
        const char* name;
        uint16_t mark;
        uint8_t savedFirstByte;
        bool restored;
        const char* message;
    };
    // Each refusal changes one thing from the first row: the mark, or the saved record's first
    // byte, where EBh (a short jump) is accepted and E9h is not.
    const Case cases[] = {
        {"infected", 0x1357, 0xEB, true, ""},
        {"no mark", 0x1234, 0xEB, false, "Not really infected:1234\r\n"},
        {"saved record is no boot record", 0x1357, 0xE9, false, "Not a real boot sector!\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim = SimMachine();
        InstallBackend(&sim);
        SetUpDiskette(sim, Diskette360);
        Sector infected = Infect(MakeDisketteBoot(Diskette360, 0x11), "PingPong");
        PutWord(infected, 0x1F9, 710);
        PutWord(infected, 0x1FC, c.mark);
        PutSector(Floppy(), 0, 0, 1, infected);
        Sector clean = MakeDisketteBoot(Diskette360, 0x22);
        clean[0] = c.savedFirstByte;
        // Word 710 plus 1 is logical sector 711, written straight into the image at 711 * 512.
        // With 9 sectors a track and 2 heads that is cylinder 39, head 1, sector 1.
        std::memcpy(Floppy().image.data() + 711 * 512, clean.data(), 512);
        const std::vector<uint8_t> before = Floppy().image;
        TypeKeys(sim, " ");

        EXPECT_EQ(DisinfectPingPong(0), c.restored);
        if (c.restored)
            EXPECT_EQ(GetSector(Floppy(), 0, 0, 1), clean);
        else
            EXPECT_TRUE(Floppy().image == before);
        // The whole transcript is compared, so a successful restore must print nothing.
        EXPECT_EQ(sim.transcript, c.message);
    }
}

TEST_F(BootRoutines, PingPongEndsTheRunWhenTheDiskCannotBeRead)
{
    SetUpDiskette(sim, Diskette360);
    sim.drives[0].notReady = true;
    scanSettings.exitStatusAsErrorlevel = 1;
    // The statement runs in a child process. Should the routine return instead of ending the run,
    // status 99 tells that apart from the expected 1.
    EXPECT_EXIT(
        {
            (void)DisinfectPingPong(0);
            std::exit(99);
        },
        testing::ExitedWithCode(1), "");
}

// Azusa keeps no copy on a hard disk: the code part is replaced by the
// loader, and the partition table and signature stay.
TEST_F(BootRoutines, AzusaRebuildsThePartitionRecordAroundItsTable)
{
    SetUpHardDisk(sim);
    const Sector table = MakePartitionRecord(0x11);
    PutSector(Hard(), 0, 0, 1, Infect(table, "Stoned.Azusa"));
    ASSERT_TRUE(DisinfectAzusa(2));
    const Sector master = GetSector(Hard(), 0, 0, 1);
    // The new record is checked in three stretches: the loader at the start, zeros up to byte 440,
    // and the last 72 bytes as they were before the infection.
    EXPECT_TRUE(std::equal(MasterBootProgram, MasterBootProgram + MasterBootProgramSize, master.begin()));
    EXPECT_TRUE(
        std::all_of(master.begin() + MasterBootProgramSize, master.begin() + 440, [](uint8_t b) { return b == 0; }));
    EXPECT_TRUE(std::equal(table.begin() + 440, table.end(), master.begin() + 440)) << "disk signature and table";

    Sector invalid = Infect(table, "Stoned.Azusa");
    // The routine keeps the old signature bytes, so a record whose AAh is gone could not be
    // rebuilt into a valid one and is refused.
    invalid[511] = 0;
    PutSector(Hard(), 0, 0, 1, invalid);
    const std::vector<uint8_t> before = Hard().image;
    EXPECT_FALSE(DisinfectAzusa(2));
    EXPECT_TRUE(Hard().image == before);
}

TEST_F(BootRoutines, AzusaDisketteRecordFromTrack39)
{
    SetUpDiskette(sim, Diskette360);
    PutSector(Floppy(), 0, 0, 1, Infect(MakeDisketteBoot(Diskette360, 0x11), "Stoned.Azusa"));
    const Sector clean = MakeDisketteBoot(Diskette360, 0x22);
    PutSector(Floppy(), 1, 39, 8, clean);
    EXPECT_TRUE(DisinfectAzusa(0));
    EXPECT_EQ(GetSector(Floppy(), 0, 0, 1), clean);
}

// Monkey keeps the record XORed with 2Eh; a candidate counts only when it
// decodes to a valid record.
TEST_F(BootRoutines, MonkeyDecodesTheSavedRecord)
{
    struct Case {
        const char* name;
        bool hardDisk;
        std::vector<uint8_t> encodedAt;   // sectors holding the encoded record
        bool plainAt3;                    // an unencoded valid record at sector 3
        bool restored;
    };
    // Where a plain record lies at sector 3 it is a decoy: valid as it stands, but decoding turns
    // its 55h AAh into 7Bh 84h, so it must not be written back.
    const Case cases[] = {
        {"hard disk sector 3", true, {3}, false, true},
        {"hard disk, sector 3 does not decode", true, {}, true, false},
        {"diskette sector 14 first", false, {14, 5}, false, true},
        {"diskette sector 5", false, {5}, true, true},
        {"diskette, nothing decodes", false, {}, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim = SimMachine();
        InstallBackend(&sim);
        // The 1.2 MB format has 15 sectors a track, enough to hold sector 14.
        if (c.hardDisk)
            SetUpHardDisk(sim);
        else
            SetUpDiskette(sim, Diskette1200);
        SimBiosDisk& disk = c.hardDisk ? Hard() : Floppy();
        const uint8_t head = c.hardDisk ? 0 : 1;
        const Sector clean = MakePartitionRecord(0x22);
        PutSector(disk, 0, 0, 1, Infect(MakePartitionRecord(0x11), "Stoned.Empire.Monkey.A"));
        if (c.plainAt3)
            PutSector(disk, head, 0, 3, MakePartitionRecord(0x33));
        for (const uint8_t sector : c.encodedAt)
            PutSector(disk, head, 0, sector, Xor(clean, 0x2E));
        const std::vector<uint8_t> before = disk.image;

        EXPECT_EQ(DisinfectMonkey(c.hardDisk ? 2 : 0), c.restored);
        if (c.restored)
            EXPECT_EQ(GetSector(disk, 0, 0, 1), clean);
        else
            EXPECT_TRUE(disk.image == before);
    }
}

TEST_F(BootRoutines, Ww2048RestoresTheLastSectorOfTheHardDisk)
{
    AddUserBootRecord(sim, "WW2048");
    SetUpHardDisk(sim);
    PutSector(Hard(), 0, 0, 1, Infect(MakePartitionRecord(0x11), "WW2048"));
    const Sector clean = MakePartitionRecord(0x22);
    // Heads and cylinders count from 0, so their last is the count less 1; sectors count from 1,
    // so the last is the count itself.
    PutSector(Hard(), HardHeads - 1, HardCylinders - 1, HardSectorsPerTrack, clean);
    EXPECT_TRUE(DisinfectWw2048Boot(2));
    EXPECT_EQ(GetSector(Hard(), 0, 0, 1), clean);

    sim = SimMachine();
    InstallBackend(&sim);
    SetUpDiskette(sim, Diskette360);
    const std::vector<uint8_t> before = Floppy().image;
    EXPECT_FALSE(DisinfectWw2048Boot(0)) << "a diskette has no such copy";
    EXPECT_TRUE(Floppy().image == before);
}

}   // namespace
