// Boot repairs look before they write: a routine puts a saved record back
// only over a record that carries its own virus's marks, never merely
// because some sector ends in 55h AAh; a partition-record repair restores
// the saved code and keeps the disk's own table and disk signature unless
// that table is unsound; a drive whose logical sector 0 is its disk's
// partition record has no boot record to repair. Each decision is noted.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bootrec/bootrec.h"
#include "run_services/log_book.h"
#include "run_state/counters.h"
#include "run_state/run.h"
#include "run_state/settings.h"
#include "signatures/extra_signatures.h"
#include "tests/bootrec/boot_fixtures.h"
#include "tests/support/sim_test.h"

using testing::HasSubstr;

namespace {

class RepairLook : public SimTest {
protected:
    void SetUp() override
    {
        SimTest::SetUp();
        LoadBuiltinSignatures();
    }
    SimBiosDisk& Hard() { return sim.biosDisks[2]; }
    SimBiosDisk& Floppy() { return sim.biosDisks[0]; }
};

Sector Xor(Sector sector, uint8_t key)
{
    for (uint8_t& byte : sector)
        byte ^= key;
    return sector;
}

struct Place {
    uint8_t head;
    uint16_t cylinder;
    uint8_t sector;
};

// A sound saved copy waits where the virus keeps it; the record under
// repair does not carry that virus (it is clean, or carries another one),
// or the saved copy is itself infected. Nothing may be written.
TEST_F(RepairLook, NoWriteUnlessTheRecordCarriesTheRoutinesVirus)
{
    struct Case {
        const char* name;
        BootRoutine routine;
        bool hardDisk;
        bool dosBoot;             // the record under repair is the DOS boot record
        const char* present;      // the virus the record carries; nullptr: clean
        Place saved;              // where the routine looks for the saved copy
        uint8_t savedKey;         // the saved copy XORed with this
        const char* savedVirus;   // the saved copy carries this virus
        const char* message;
    };
    const Case cases[] = {
        // The last sector of the disk merely ends in 55h AAh.
        {"WW2048 over a clean partition record",
         DisinfectWw2048Boot,
         true,
         false,
         nullptr,
         {HardHeads - 1, HardCylinders - 1, HardSectorsPerTrack},
         0,
         nullptr,
         "carries no mark of the WW2048 virus"},
        {"WW2048 over a Stoned partition record",
         DisinfectWw2048Boot,
         true,
         false,
         "Stoned",
         {HardHeads - 1, HardCylinders - 1, HardSectorsPerTrack},
         0,
         nullptr,
         "carries no mark of the WW2048 virus"},
        {"Stoned over a Form boot record",
         DisinfectStoned,
         false,
         false,
         "Form",
         {1, 0, 3},
         0,
         nullptr,
         "The boot record carries no mark of the"},
        {"Michelangelo over a clean partition record",
         DisinfectMichelangelo,
         true,
         false,
         nullptr,
         {0, 0, 7},
         0,
         nullptr,
         "The partition record carries no mark of the"},
        {"Monkey over a clean partition record",
         DisinfectMonkey,
         true,
         false,
         nullptr,
         {0, 0, 3},
         0x2E,
         nullptr,
         "carries no mark of the"},
        {"Azusa over a clean partition record",
         DisinfectAzusa,
         true,
         false,
         nullptr,
         {0, 0, 1},
         0,
         nullptr,
         "carries no mark of the"},
        {"PrScrBoo over an Aircop boot record",
         DisinfectPrScrBoo,
         true,
         true,
         "AircopC",
         {3, 1, 13},
         0,
         nullptr,
         "The boot record carries no mark of the PrScrBoo virus"},
        {"Stoned whose saved copy is infected too",
         DisinfectStoned,
         false,
         false,
         "Stoned",
         {1, 0, 3},
         0,
         "Stoned",
         "The saved copy carries the Stoned virus itself"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim = SimMachine();
        InstallBackend(&sim);
        if (c.hardDisk)
            SetUpHardDisk(sim);
        else
            SetUpDiskette(sim, Diskette360);
        SimBiosDisk& disk = c.hardDisk ? Hard() : Floppy();
        const bool partition = c.hardDisk && !c.dosBoot;
        const Sector clean = partition ? MakePartitionRecord(0x11)
                                       : (c.hardDisk ? MakeHardDiskBoot(0x11) : MakeDisketteBoot(Diskette360, 0x11));
        Sector saved = partition ? MakePartitionRecord(0x22)
                                 : (c.hardDisk ? MakeHardDiskBoot(0x22) : MakeDisketteBoot(Diskette360, 0x22));
        if (c.savedVirus != nullptr)
            saved = Infect(saved, c.savedVirus);
        if (!(c.saved.head == 0 && c.saved.cylinder == 0 && c.saved.sector == 1))
            PutSector(disk, c.saved.head, c.saved.cylinder, c.saved.sector, Xor(saved, c.savedKey));
        Sector record = c.present != nullptr ? Infect(clean, c.present) : clean;
        if (c.routine == DisinfectMichelangelo) {
            record[0x08] = c.saved.sector;
            record[0x09] = uint8_t(c.saved.cylinder);
        }
        PutSector(disk, c.dosBoot ? 1 : 0, 0, 1, record);
        const std::vector<uint8_t> before = disk.image;

        EXPECT_FALSE(c.routine(c.hardDisk ? 2 : 0));
        EXPECT_TRUE(disk.image == before) << "nothing written";
        EXPECT_THAT(sim.transcript, HasSubstr(c.message));
        EXPECT_THAT(sim.transcript, HasSubstr("nothing written."));
        EXPECT_THAT(RepairNote(), HasSubstr(c.message));
        ClearRepairNote();
    }
}

// A user's record of a name whose built-in record never matches reaches the
// routine, which then repairs a record that carries it: one from the
// signature file, or one from an extra database.
TEST_F(RepairLook, UserRecordOfTheNameMakesItsMarks)
{
    for (const bool extra : {false, true}) {
        SCOPED_TRACE(extra ? "extra database" : "signature file");
        sim = SimMachine();
        InstallBackend(&sim);
        Sector infected = MakePartitionRecord(0x11);
        if (extra) {
            LoadBuiltinSignatures();
            const std::string text = "extra WW2048 boot";
            std::string hex;
            for (const char c : text) {
                char pair[3];
                std::snprintf(pair, sizeof pair, "%02x", unsigned(uint8_t(c)));
                hex += pair;
            }
            ASSERT_EQ(AddExtraSignatures("WW2048:0:*:" + hex + "\n", "boot.ndb", SignatureKind::Boot, nullptr), 1u);
            FinishExtraSignatures();
            std::copy(text.begin(), text.end(), infected.begin() + 0x60);
        } else {
            AddUserBootRecord(sim, "WW2048");
            infected = Infect(infected, "WW2048");
        }
        SetUpHardDisk(sim);
        const Sector saved = MakePartitionRecord(0x22);
        PutSector(Hard(), HardHeads - 1, HardCylinders - 1, HardSectorsPerTrack, saved);
        PutSector(Hard(), 0, 0, 1, infected);
        EXPECT_TRUE(DisinfectWw2048Boot(2));
        EXPECT_EQ(GetSector(Hard(), 0, 0, 1), saved);
    }
    ReleaseExtraSignatures();
}

// The partition-record repairs put back the saved code. The disk keeps its
// own table and disk signature (a saved copy that describes another table,
// here a 5,000-sector partition, must not replace a 8,687-sector one),
// unless the disk's table is unsound and the saved one sound.
TEST_F(RepairLook, PartitionRepairKeepsTheDisksOwnTable)
{
    struct Routine {
        const char* virus;
        BootRoutine routine;
        Place saved;
        uint8_t key;
    };
    const Routine routines[] = {
        {"Stoned", DisinfectStoned, {0, 0, 7}, 0},
        {"Stoned.Empire.Monkey.A", DisinfectMonkey, {0, 0, 3}, 0x2E},
        {"Stoned.Michelnglo.ABCDF", DisinfectMichelangelo, {0, 0, 7}, 0},
    };
    enum class Expect { OwnTableKept, SavedWhole, NothingWritten };
    struct Case {
        const char* name;
        bool ownSound;
        bool savedSound;
        Expect expect;
        const char* note;
    };
    const Case cases[] = {
        {"own table sound", true, true, Expect::OwnTableKept,
         "The code was restored; the disk's own partition table was kept, not the saved copy's."},
        {"own table sound, saved one not", true, false, Expect::NothingWritten,
         "The saved copy is no sound partition record: nothing written."},
        {"own table unsound, saved one sound", false, true, Expect::SavedWhole,
         "The disk's partition table is unsound: the saved copy's sound table was restored."},
        {"both unsound", false, false, Expect::NothingWritten,
         "The saved copy is no sound partition record: nothing written."},
    };
    for (const Routine& r : routines) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(r.virus) + ": " + c.name);
            sim = SimMachine();
            InstallBackend(&sim);
            StartRun();
            SetUpHardDisk(sim);
            const Sector own = MakePartitionRecord(0x11);
            Sector saved = MakePartitionRecord(0x22);
            const uint32_t otherSignature = 0x0BADF00D;
            const uint32_t otherCount = 5000;
            std::memcpy(&saved[440], &otherSignature, 4);
            std::memcpy(&saved[446 + 12], &otherCount, 4);
            if (!c.savedSound)
                std::fill(saved.begin() + 446, saved.begin() + 510, uint8_t(0));
            Sector infected = Infect(own, r.virus);
            if (r.routine == DisinfectMichelangelo) {
                infected[0x08] = r.saved.sector;
                infected[0x09] = 0;
            }
            if (!c.ownSound)
                std::fill(infected.begin() + 446, infected.begin() + 510, uint8_t(0));
            PutSector(Hard(), r.saved.head, r.saved.cylinder, r.saved.sector, Xor(saved, r.key));
            PutSector(Hard(), 0, 0, 1, infected);
            const std::vector<uint8_t> before = Hard().image;
            ClearRepairNote();

            EXPECT_EQ(r.routine(2), c.expect != Expect::NothingWritten);
            Sector expected = infected;
            if (c.expect == Expect::OwnTableKept) {
                expected = saved;
                std::copy(infected.begin() + 440, infected.end(), expected.begin() + 440);
            } else if (c.expect == Expect::SavedWhole) {
                expected = saved;
            }
            EXPECT_EQ(GetSector(Hard(), 0, 0, 1), expected);
            if (c.expect == Expect::NothingWritten) {
                EXPECT_TRUE(Hard().image == before);
            }
            EXPECT_STREQ(RepairNote(), c.note);
        }
    }
}

// The decision goes into the report, on a line after the record's.
TEST_F(RepairLook, DecisionIsLoggedAfterTheRecordLine)
{
    scanSettings.batchMode = 1;
    scanSettings.batchAction = BatchActionCode::Disinfect;
    SetUpHardDisk(sim);
    Sector saved = MakePartitionRecord(0x22);
    const uint32_t otherCount = 5000;
    std::memcpy(&saved[446 + 12], &otherCount, 4);
    PutSector(Hard(), 0, 0, 7, saved);
    const Sector own = MakePartitionRecord(0x11);
    PutSector(Hard(), 0, 0, 1, Infect(own, "Stoned"));
    PutSector(Hard(), 1, 0, 1, MakeHardDiskBoot(0x33));

    CheckBootRecords("C:\\");
    ASSERT_EQ(LogLineCount(), 2);
    EXPECT_STREQ(LogLine(0), "Partition Record on Drive C:\r\n   Was infected with the Stoned virus. Disinfected.");
    EXPECT_STREQ(LogLine(1),
                 "   The code was restored; the disk's own partition table was kept, not the saved copy's.");
    const Sector master = GetSector(Hard(), 0, 0, 1);
    EXPECT_TRUE(std::equal(own.begin() + 440, own.end(), master.begin() + 440)) << "the disk's own table";
    EXPECT_TRUE(std::equal(saved.begin(), saved.begin() + 440, master.begin())) << "the saved code";
}

// A hard disk whose partition record names no DOS partition inside the
// disk gives its drive the disk from sector 0: that sector is checked and
// repaired as the partition record only, never as a boot record. Stoned in
// it, and a boot record (sound as one, with an empty table) where Stoned
// keeps its copy: the literal check took it for the boot record and wrote
// that copy over the table.
TEST_F(RepairLook, DiskWithoutDosPartitionHasNoBootRecord)
{
    struct Case {
        const char* name;
        uint8_t type;
        uint32_t start;
    };
    const Case cases[] = {
        {"Linux partition (83h)", 0x83, 63},
        {"extended partition only (05h)", 0x05, 63},
        {"DOS partition past the disk's end", 0x06, 100000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim = SimMachine();
        InstallBackend(&sim);
        StartRun();
        scanSettings.batchMode = 1;
        scanSettings.batchAction = BatchActionCode::Disinfect;
        SetUpHardDisk(sim);
        sim.drives[2].partitionOffset = 0;   // the drive from sector 0
        Sector master = MakePartitionRecord(0x11);
        master[446 + 4] = c.type;
        std::memcpy(&master[446 + 8], &c.start, 4);
        const Sector infected = Infect(master, "Stoned");
        PutSector(Hard(), 0, 0, 1, infected);
        Sector bootCopy = MakeHardDiskBoot(0x22);
        std::fill(bootCopy.begin() + 446, bootCopy.begin() + 510, uint8_t(0));
        PutSector(Hard(), 0, 0, 7, bootCopy);
        const std::vector<uint8_t> before = Hard().image;

        EXPECT_TRUE(BootRecordIsPartitionRecord(2));
        CheckBootRecords("C:\\");
        EXPECT_TRUE(Hard().image == before) << "the table is kept";
        EXPECT_THAT(sim.transcript, HasSubstr("Drive C: has no DOS partition: its sector 0 is the partition record, "
                                              "not a boot record."));
        EXPECT_EQ(scanCounters.bootRecordsInfected, 1) << "one record, checked once";
        EXPECT_EQ(scanCounters.bootRecordsRepaired, 0);
        ASSERT_EQ(LogLineCount(), 2);
        EXPECT_STREQ(LogLine(0), "Partition Record on Drive C:\r\n   Is infected with the Stoned virus. ");
        EXPECT_STREQ(LogLine(1), "   The saved copy is no sound partition record: nothing written.");

        // Called for the boot record all the same, a routine writes nothing.
        SetRecordUnderRepair(RecordKind::Boot);
        EXPECT_FALSE(DisinfectStoned(2));
        SetRecordUnderRepair(std::nullopt);
        EXPECT_TRUE(Hard().image == before);
        EXPECT_THAT(RepairNote(), HasSubstr("has no boot record of its own"));
    }
}

// A volume that starts at sector 0 without a partition table (its
// parameter block, no sound table) is a boot record there.
TEST_F(RepairLook, VolumeFromSectorZeroIsABootRecord)
{
    SetUpHardDisk(sim);
    sim.drives[2].partitionOffset = 0;
    PutSector(Hard(), 0, 0, 1, MakeHardDiskBoot(0x11));
    EXPECT_FALSE(BootRecordIsPartitionRecord(2));
    SetUpHardDisk(sim);
    PutSector(Hard(), 0, 0, 1, MakePartitionRecord(0x11));
    PutSector(Hard(), 1, 0, 1, MakeHardDiskBoot(0x11));
    EXPECT_FALSE(BootRecordIsPartitionRecord(2)) << "a DOS partition of its own";
}

}   // namespace
