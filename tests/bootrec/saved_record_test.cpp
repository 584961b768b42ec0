// The boot routines that restore a saved record from a fixed place, from
// the end of a diskette's root directory, by probing, or from the place the
// virus code names; the root-directory arithmetic and the error report.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "bootrec/bootrec.h"
#include "tests/bootrec/boot_fixtures.h"
#include "tests/support/sim_test.h"

using testing::HasSubstr;

namespace {

// Checks that each routine finds the saved record in the right place and copies it over head 0,
// cylinder 0, sector 1. A test plants a good copy and an infected record on a simulated disk,
// snapshots the image if the outcome calls for it, runs the routine and compares bytes, transcript
// and keys consumed. All of that state lives in sim, so table-driven tests replace sim and install
// it again for each row, while the signatures loaded in SetUp serve the whole test. Faults such as
// failing reads or write protection are armed only after the disk has been filled.
class SavedRecord : public SimTest {
protected:
    void SetUp() override
    {
        SimTest::SetUp();
        LoadBuiltinSignatures();
    }
};

// A BIOS-style address: head and cylinder count from 0, sector from 1. The cylinder needs 16 bits
// because some rows go past 255, such as cylinder 259.
struct Place {
    uint8_t head;
    uint16_t cylinder;
    uint8_t sector;
};

// Each row is one place of the table on one disk: the clean record is put
// where the virus keeps it, the infected one at head 0, cylinder 0,
// sector 1; the routine must write back exactly the clean record.
TEST_F(SavedRecord, EachVirusIsRestoredFromWhereItKeepsTheRecord)
{
    struct Case {
        const char* virus;
        const DisketteFormat* diskette;   // nullptr: the hard disk
        Place saved;
    };
    // The same virus can have a different place on each disk. Stoned.Angelina's diskette sectors
    // 3, 5, 14 and 15 follow the end of the root directory and so move with the format, whereas
    // EDV uses head 1, cylinder 39, sector 8 on both kinds of disk.
    const Case cases[] = {
        {"Stoned", &Diskette360, {1, 0, 3}},
        {"Stoned", nullptr, {0, 0, 7}},
        {"Stoned.Empire.A", &Diskette720, {1, 0, 2}},
        {"Stoned.Empire.A", nullptr, {0, 0, 6}},
        {"Stoned.2", nullptr, {0, 0, 2}},
        {"Stoned.Empire.B.1", nullptr, {0, 0, 3}},
        {"Stoned.Leszopt.A", nullptr, {0, 0, 6}},
        {"Stoned.Spook", nullptr, {0, 0, 8}},
        {"Stoned.16", nullptr, {0, 0, 16}},
        {"XBoot", nullptr, {0, 0, 17}},
        {"Stoned.H", &Diskette1440, {0, 0, 5}},
        {"Stoned.8", nullptr, {0, 0, 8}},
        {"EDV", &Diskette360, {1, 39, 8}},
        {"EDV", nullptr, {1, 39, 8}},
        {"Stoned.Angelina", &Diskette360, {1, 0, 3}},
        {"Stoned.Angelina", &Diskette720, {1, 0, 5}},
        {"Stoned.Angelina", &Diskette1200, {1, 0, 14}},
        {"Stoned.Angelina", &Diskette1440, {1, 0, 15}},
        {"Stoned.Angelina", nullptr, {0, 0, 2}},
        {"Stoned.Devil", nullptr, {0, 0, 10}},
        {"Stoned.Dinamo", &Diskette1200, {1, 0, 14}},
        {"Ripper", nullptr, {0, 0, 9}},
        {"Stoned.Bunny.C", &Diskette720, {1, 0, 5}},
        {"Stoned.Bunny.A or .B", nullptr, {0, 0, 2}},
        {"Zharinov", nullptr, {0, 0, 6}},
        {"Stoned.Empire.B.2(dead)", nullptr, {0, 0, 3}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.virus) + " on " + (c.diskette ? c.diskette->name : "the hard disk"));
        // A fresh machine keeps one row's disk contents and messages out of the next; the empty
        // transcript expected below depends on it.
        sim = SimMachine();
        InstallBackend(&sim);
        uint8_t dosDrive = 2;
        Sector clean;
        if (c.diskette != nullptr) {
            SetUpDiskette(sim, *c.diskette);
            dosDrive = 0;
            clean = MakeDisketteBoot(*c.diskette, 0x11);
        } else {
            SetUpHardDisk(sim);
            clean = MakePartitionRecord(0x11);
        }
        SimBiosDisk& disk = dosDrive == 0 ? sim.biosDisks[0] : sim.biosDisks[2];
        PutSector(disk, c.saved.head, c.saved.cylinder, c.saved.sector, clean);
        // The infected record is built from the same clean record as the saved copy, so on the
        // hard disk both hold the same partition table. Whichever table a repair keeps, the result
        // must equal the clean record.
        PutSector(disk, 0, 0, 1, Infect(clean, c.virus));
        // Head 0, cylinder 0, sector 1 is the first 512 bytes of the image. Comparing the whole
        // image also proves that the saved copy and every other sector stay as they were.
        std::vector<uint8_t> expected = disk.image;
        std::memcpy(expected.data(), clean.data(), 512);

        // The routine is looked up through the virus's signature record, not named directly, so a
        // wrong link between record and routine fails here too. The assertion stops the test
        // before a null pointer could be called.
        const BootRoutine routine = BootRoutineOf(BuiltinRecord(c.virus));
        ASSERT_NE(routine, nullptr);
        EXPECT_TRUE(routine(dosDrive));
        EXPECT_TRUE(disk.image == expected) << "only the master record changes, to the clean record";
        EXPECT_EQ(sim.transcript, "");
    }
}

// Prtyboot probes the ends of the root directory of all formats, in a fixed
// order, and takes the first that reads and is valid.
TEST_F(SavedRecord, ProbeTakesTheFirstReadableValidSectorInOrder)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> validSectors;   // on head 1, cylinder 0
        int failingReads;                    // the first reads of the disk fail
        std::optional<uint8_t> taken;
    };
    // The rows fix the order 15, 14, 12 and then the lower sectors. With two failing reads, the
    // probes of 15 and 14 use up both failures and 12 is taken ahead of 5. A retry, or any other
    // disk read before the probes, would let 14 or 15 succeed and change the result.
    const Case cases[] = {
        {"sector 15 first", {3, 5, 12, 14, 15}, 0, 15},
        {"14 before 5", {5, 14}, 0, 14},
        {"15 and 14 unreadable", {5, 12, 14, 15}, 2, 12},
        {"only 3", {3}, 0, 3},
        {"none valid", {}, 0, std::nullopt},
        {"valid ones unreadable", {15, 14}, 2, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim = SimMachine();
        InstallBackend(&sim);
        SetUpDiskette(sim, Diskette1440);
        SimBiosDisk& disk = sim.biosDisks[0];
        // Each planted record is made with its own sector number as the filler argument, so the
        // record found at sector 1 afterwards shows which probe was taken.
        for (const uint8_t sector : c.validSectors)
            PutSector(disk, 1, 0, sector, MakeDisketteBoot(Diskette1440, sector));
        PutSector(disk, 0, 0, 1, Infect(MakeDisketteBoot(Diskette1440, 0x11), "Prtyboot.A"));
        const std::vector<uint8_t> before = disk.image;
        disk.failStatus = c.failingReads > 0 ? BiosStatus::SectorNotFound : 0;
        disk.failCount = c.failingReads;

        EXPECT_EQ(DisinfectPrtyboot(0), c.taken.has_value());
        if (c.taken) {
            EXPECT_EQ(GetSector(disk, 0, 0, 1), MakeDisketteBoot(Diskette1440, *c.taken));
        } else {
            EXPECT_TRUE(disk.image == before);
            EXPECT_EQ(sim.transcript, "") << "a probe that finds nothing says nothing";
        }
    }
}

// Stoned has one fixed place on this diskette, head 1, cylinder 0, sector 3, so a bad copy there
// ends the repair. Unlike the probing routine, it reports the problem and the place it looked.
TEST_F(SavedRecord, InvalidOrUnreadableSavedRecordIsReportedAndNothingWritten)
{
    struct Case {
        const char* name;
        bool validSaved;
        uint8_t failStatus;
        const char* message;
    };
    const Case cases[] = {
        {"no 55h AAh", false, 0, "? Can not find valid boot/partition record. (Stoned) Press any key to continue."},
        {"read fails", true, 0x04, "Read of record failed. (Stoned)\r\nError: Sector not found.\r\n"},
        {"timeout is past the table", true, 0x80, "Error: Unknown Error."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim = SimMachine();
        InstallBackend(&sim);
        SetUpDiskette(sim, Diskette360);
        SimBiosDisk& disk = sim.biosDisks[0];
        Sector saved = MakeDisketteBoot(Diskette360, 0x22);
        // Clearing the last byte breaks the 55h AAh ending and leaves the rest of the record
        // sound, so the ending alone must cause the refusal.
        if (!c.validSaved)
            saved[511] = 0;
        PutSector(disk, 1, 0, 3, saved);
        PutSector(disk, 0, 0, 1, Infect(MakeDisketteBoot(Diskette360, 0x11), "Stoned"));
        const std::vector<uint8_t> before = disk.image;
        disk.failStatus = c.failStatus;
        // Only one read fails, and the copy behind it is valid. The routine must therefore give up
        // on the first error: a second try would succeed and write the record.
        disk.failCount = c.failStatus != 0 ? 1 : 0;
        // Both pauses take a key from this queue, and nextKey counts how many were consumed.
        TypeKeys(sim, "xy");

        EXPECT_FALSE(DisinfectStoned(0));
        EXPECT_TRUE(disk.image == before);
        EXPECT_THAT(sim.transcript, HasSubstr(c.message));
        EXPECT_THAT(sim.transcript, HasSubstr("Head = 1, track = 0, sector = 3"));
        EXPECT_EQ(sim.nextKey, 2u) << "one key after the report, one after the place";
    }
}

TEST_F(SavedRecord, RootDirectoryEndOfEachDisketteFormat)
{
    // For the usual 360 KB layout, 1 boot sector, two FATs of 2 sectors and 7 root directory
    // sectors make 12, so the last is logical sector 11. At 9 sectors per track that is head 1,
    // index 2, which is sector 3 counting from 1.
    for (const DisketteFormat& f : DisketteFormats) {
        SCOPED_TRACE(f.name);
        sim = SimMachine();
        InstallBackend(&sim);
        SetUpDiskette(sim, f);
        // The location is worked out from the parameter block on the disk, so a boot record has to
        // be there first. It need not be infected.
        PutSector(sim.biosDisks[0], 0, 0, 1, MakeDisketteBoot(f, 0x11));
        const std::optional<DiskLocation> end = RootDirectoryEndLocation(0);
        ASSERT_TRUE(end.has_value());
        EXPECT_EQ(end->head, 1);
        EXPECT_EQ(end->cylinder, 0);
        EXPECT_EQ(end->sector, f.rootEndSector);
    }
}

// A parameter block with a zero divisor, or that cannot be read, gives no
// place, and the routines that need it write nothing.
TEST_F(SavedRecord, BrokenParameterBlockGivesNoPlace)
{
    struct Case {
        const char* name;
        // Zero can serve as the marker for a failing read because neither tested field lies at
        // offset 0.
        size_t offset;   // the word set to 0; 0: the read fails instead
    };
    const Case cases[] = {{"sectors per track 0", 0x18}, {"heads 0", 0x1A}, {"unreadable", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim = SimMachine();
        InstallBackend(&sim);
        SetUpDiskette(sim, Diskette360);
        SimBiosDisk& disk = sim.biosDisks[0];
        Sector infected = Infect(MakeDisketteBoot(Diskette360, 0x11), "Stoned.Angelina");
        // Sectors per track and heads are the divisors that turn a logical sector into head,
        // cylinder and sector; a zero must be caught before the division.
        if (c.offset != 0)
            PutWord(infected, c.offset, 0);
        PutSector(disk, 0, 0, 1, infected);
        // A valid copy waits at the correct 360 KB place, so a refusal can only come from the
        // parameter block and not from a missing copy.
        PutSector(disk, 1, 0, 3, MakeDisketteBoot(Diskette360, 0x22));
        const std::vector<uint8_t> before = disk.image;
        if (c.offset == 0) {
            disk.failStatus = BiosStatus::SectorNotFound;
            disk.failCount = 1;
        }
        EXPECT_FALSE(RootDirectoryEndLocation(0).has_value());
        // The call above used up the single failure, so it is armed again for the routine's own
        // read of the parameter block. The other rows need no failing read.
        disk.failCount = c.offset == 0 ? 1 : 0;
        EXPECT_FALSE(DisinfectAngelina(0));
        EXPECT_TRUE(disk.image == before);
    }
}

// The location is read out of the virus code: CH, CL (sector in bits 0-5,
// cylinder bits 8-9 in bits 6-7) and DH at offsets of its own.
TEST_F(SavedRecord, PlaceNamedInTheVirusCode)
{
    struct Case {
        const char* name;
        BootRoutine routine;
        const char* virus;   // whose pattern the infected record carries
        bool hardDisk;
        // Offsets within the infected sector where the three bytes below are planted; they differ
        // from virus to virus.
        uint16_t chAt, clAt, headAt;
        uint8_t ch, cl, head;
        std::optional<Place> saved;   // nothing: the routine must refuse
    };
    // CL 47h is 01 000111 in binary: sector 7, with cylinder bit 8 set, so CH 3 gives cylinder 256
    // + 3 = 259. ChinFish adds 2 to the whole of CL: 3Fh becomes 41h, sector 1 with a carry into
    // the cylinder, 256 + 1 = 257, while 3Eh becomes 40h, whose sector field is 0 and is refused.
    // On the hard disk AntiEXE and ChinFish use head 0 whatever head the code names, hence the
    // planted 7 and 3.
    const Case cases[] = {
        // The sector field of CL is its low six bits: 09h is sector 9.
        {"Joshi sector 9", DisinfectJoshi, "Joshi.A", false, 0x1E, 0x1F, 0x20, 39, 0x09, 1, Place{1, 39, 9}},
        {"Joshi on the hard disk", DisinfectJoshi, "Joshi.A", true, 0x1E, 0x1F, 0x20, 0, 0x02, 0, Place{0, 0, 2}},
        {"QuoxG cylinder bits", DisinfectQuox, "QuoxG", true, 0x1B1, 0x1B0, 0x1B3, 3, 0x47, 2, Place{2, 259, 7}},
        {"Flip", DisinfectFlip, "Flip", true, 0x2B, 0x2A, 0x2D, 0, 0x0D, 5, Place{5, 0, 13}},
        {"Stoned.LZR sector + 1", DisinfectLzr, "Stoned.LZR", false, 0x5A, 0x59, 0x5D, 0, 0x02, 1, Place{1, 0, 3}},
        {"AntiEXE hard-disk head 0", DisinfectAntiExe, "AntiEXE", true, 0x05, 0x04, 0x06, 0, 0x0D, 7, Place{0, 0, 13}},
        {"AntiEXE diskette keeps head", DisinfectAntiExe, "AntiEXE", false, 0x05, 0x04, 0x06, 79, 0x09, 1,
         Place{1, 79, 9}},
        {"FinSpray sector - 1", DisinfectFinSpray, "FinSpray", true, 0x43, 0x42, 0x44, 0, 0x08, 0, Place{0, 0, 7}},
        {"ChinFish CL + 2", DisinfectChinFish, "ChinFish", false, 0xB5, 0xB6, 0xB7, 0, 0x05, 1, Place{1, 0, 7}},
        {"ChinFish carry into cylinder", DisinfectChinFish, "ChinFish", true, 0xB5, 0xB6, 0xB7, 1, 0x3F, 3,
         Place{0, 257, 1}},
        // Sectors outside 1..63 would probe or spill into the cylinder bits.
        {"FinSpray sector 0", DisinfectFinSpray, "FinSpray", false, 0x43, 0x42, 0x44, 0, 0x01, 1, std::nullopt},
        {"ChinFish sector 0", DisinfectChinFish, "ChinFish", false, 0xB5, 0xB6, 0xB7, 0, 0x3E, 1, std::nullopt},
        {"Stoned.LZR sector 64", DisinfectLzr, "Stoned.LZR", true, 0x5A, 0x59, 0x5D, 0, 0x3F, 0, std::nullopt},
    };
    // Added once, before the loop, yet used by rows that run after sim has been replaced; the
    // record must outlast the machine it was added with.
    AddUserBootRecord(sim, "FinSpray");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim = SimMachine();
        InstallBackend(&sim);
        uint8_t dosDrive = 2;
        Sector infected;
        if (c.hardDisk) {
            SetUpHardDisk(sim);
            // Two rows name cylinders 257 and 259, so the disk is enlarged to 300. The image has
            // to grow along with the cylinder count, and the F6h filler keeps untouched new
            // sectors from ending in 55h AAh.
            sim.biosDisks[2].cylinders = 300;
            sim.biosDisks[2].image.resize(size_t(300) * HardHeads * HardSectorsPerTrack * 512, 0xF6);
            infected = Infect(MakePartitionRecord(0x11), c.virus);
        } else {
            SetUpDiskette(sim, Diskette720);
            dosDrive = 0;
            infected = Infect(MakeDisketteBoot(Diskette720, 0x11), c.virus);
        }
        SimBiosDisk& disk = c.hardDisk ? sim.biosDisks[2] : sim.biosDisks[0];
        // These bytes go in after Infect, so nothing it writes can replace them.
        infected[c.chAt] = c.ch;
        infected[c.clAt] = c.cl;
        infected[c.headAt] = c.head;
        PutSector(disk, 0, 0, 1, infected);
        // A partition record replaces a partition record only.
        const Sector clean = c.hardDisk ? MakePartitionRecord(0x33) : MakeDisketteBoot(Diskette720, 0x33);
        // Another valid record wherever a probe would look, so a wrong one shows.
        for (const uint8_t sector : {3, 5, 9})
            PutSector(disk, 1, 0, sector, MakeDisketteBoot(Diskette720, 0x44));
        // The right copy must be written after the decoys: for the Stoned.LZR diskette row its
        // place is head 1, cylinder 0, sector 3, which a decoy already occupies.
        if (c.saved)
            PutSector(disk, c.saved->head, c.saved->cylinder, c.saved->sector, clean);
        const std::vector<uint8_t> before = disk.image;

        // In the refusing rows the decoys are still on the disk, so a routine that fell back to
        // probing could find a valid-looking record and change the image.
        EXPECT_EQ(c.routine(dosDrive), c.saved.has_value());
        if (c.saved)
            EXPECT_EQ(GetSector(disk, 0, 0, 1), clean);
        else
            EXPECT_TRUE(disk.image == before);
    }
}

TEST_F(SavedRecord, FailedWriteOfTheRestoredRecordIsFailure)
{
    SetUpDiskette(sim, Diskette360);
    SimBiosDisk& disk = sim.biosDisks[0];
    PutSector(disk, 1, 0, 3, MakeDisketteBoot(Diskette360, 0x22));
    PutSector(disk, 0, 0, 1, Infect(MakeDisketteBoot(Diskette360, 0x11), "Stoned"));
    const std::vector<uint8_t> before = disk.image;
    // Reads still work, so the saved copy is found and accepted and only the last step fails. The
    // result must reflect that write, not just the successful search.
    disk.writeProtected = true;
    EXPECT_FALSE(DisinfectStoned(0));
    EXPECT_TRUE(disk.image == before);
    EXPECT_EQ(sim.transcript, "") << "a failed final write says nothing";
}

TEST(ReportRecordError, StatusTexts)
{
    struct Case {
        uint8_t status;
        const char* text;
    };
    // 0Dh gets a text with its own digit, 11h still has a specific one, and the tested values from
    // 12h up share the plain "Unknown Error".
    const Case cases[] = {
        {0x01, "Bad Command"},
        {0x03, "Attempt to write to write-protected disk"},
        {0x08, "DMA Overdun"},
        {0x0D, "Unknown Error D"},
        {0x10, "Bad CRC/ECC on disk read"},
        {0x11, "CRC/ECC corrected data error"},
        {0x12, "Unknown Error"},
        {0x20, "Unknown Error"},
        {0x80, "Unknown Error"},
        {0xFF, "Unknown Error"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status);
        EXPECT_STREQ(BiosDiskErrorText(c.status), c.text);
    }
}

TEST_F(SavedRecord, ReportRecordErrorNamesDirectionLabelAndStatus)
{
    // Status 0 with a valid record is the only quiet case: it returns 0, prints nothing and waits
    // for no key.
    Sector valid = MakeDisketteBoot(Diskette360, 0);
    EXPECT_EQ(ReportRecordError(0, 0, valid, "Mich 1"), 0);
    EXPECT_EQ(sim.transcript, "");
    EXPECT_EQ(sim.nextKey, 0u);

    TypeKeys(sim, "abc");
    // The first argument is the BIOS status and the second the direction: 1 reads as a write,
    // while the 7 used below reads as a read. The record stays valid in both calls, so the status
    // alone makes them errors.
    EXPECT_EQ(ReportRecordError(0x20, 1, valid, "Ogre 2"), 1);
    EXPECT_EQ(sim.transcript,
              "Write of record failed. (Ogre 2)\r\nError: Unknown Error.\r\n Press a key to continue.\r\n");
    sim.transcript.clear();
    EXPECT_EQ(ReportRecordError(0x02, 7, valid, "Mich 2"), 1);
    EXPECT_THAT(sim.transcript, HasSubstr("Read of record failed. (Mich 2)\r\nError: Address mark not found."));
    sim.transcript.clear();
    // With status 0 the record itself is still checked, and one wrong byte of the 55h AAh ending
    // is enough for an error.
    valid[510] = 0;
    EXPECT_EQ(ReportRecordError(0, 0, valid, "Stoned"), 1);
    EXPECT_EQ(sim.transcript, "? Can not find valid boot/partition record. (Stoned) Press any key to continue.\r\n");
    // Clearing the transcript does not reset the key count, so this is the total: one key for each
    // of the three reports.
    EXPECT_EQ(sim.nextKey, 3u);
}

}   // namespace
