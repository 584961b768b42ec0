// The record check on the simulated machine: infected boot and partition
// records found, asked about (alert or batch answer), repaired by their
// boot routine and logged; clean records, write-protected disks, -K, quiet
// callers, file signatures in a record and failed reads.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "bootrec/bootrec.h"
#include "disinfect/disinfect.h"
#include "run_services/log_book.h"
#include "run_state/counters.h"
#include "run_state/settings.h"
#include "tests/bootrec/boot_fixtures.h"
#include "tests/support/sim_test.h"

using testing::HasSubstr;
using testing::Not;

namespace {

class RecordCheck : public SimTest {
protected:
    void SetUp() override
    {
        SimTest::SetUp();
        LoadBuiltinSignatures();
    }

    void BatchDisinfect()
    {
        scanSettings.batchMode = 1;
        scanSettings.batchAction = BatchActionCode::Disinfect;
    }

    std::string Log() const
    {
        std::string text;
        for (uint16_t i = 0; i < LogLineCount(); ++i)
            text += std::string(LogLine(i)) + "|";
        return text;
    }

    SimBiosDisk& Hard() { return sim.biosDisks[2]; }
    SimBiosDisk& Floppy() { return sim.biosDisks[0]; }
};

TEST_F(RecordCheck, InfectedDisketteIsRestoredByteForByteInBatchMode)
{
    for (const DisketteFormat& f : DisketteFormats) {
        SCOPED_TRACE(f.name);
        sim = SimMachine();
        InstallBackend(&sim);
        StartRun();
        BatchDisinfect();
        SetUpDiskette(sim, f);
        const Sector clean = MakeDisketteBoot(f, 0x22);
        PutSector(Floppy(), 1, 0, 3, clean);
        PutSector(Floppy(), 0, 0, 1, Infect(clean, "Stoned"));
        std::vector<uint8_t> expected = Floppy().image;
        std::memcpy(expected.data(), clean.data(), 512);

        CheckBootRecords("a:\\");
        EXPECT_TRUE(Floppy().image == expected);
        EXPECT_EQ(Log(), "Boot Record on Drive A:\r\n   Was infected with the Stoned virus. Disinfected.|");
        EXPECT_EQ(scanCounters.bootRecordsInfected, 1);
        EXPECT_EQ(scanCounters.bootRecordsRepaired, 1);
        EXPECT_EQ(scanCounters.bootRecordChecked, 1);
        EXPECT_THAT(sim.transcript, HasSubstr("Checking Boot Record on Drive A:...\r\n"));
        EXPECT_THAT(sim.transcript, Not(HasSubstr("Partition")));
    }
}

// The partition record of the first hard disk is checked for every fixed
// target and named after the target's drive.
TEST_F(RecordCheck, InfectedPartitionRecordIsLoggedUnderTheTargetDrive)
{
    for (const char* target : {"C:\\", "D:\\GAMES"}) {
        SCOPED_TRACE(target);
        sim = SimMachine();
        InstallBackend(&sim);
        StartRun();
        BatchDisinfect();
        SetUpHardDisk(sim);
        sim.drives[3].present = true;   // D: a drive without sectors
        const Sector clean = MakePartitionRecord(0x22);
        PutSector(Hard(), 0, 0, 7, clean);
        PutSector(Hard(), 0, 0, 1, Infect(clean, "Stoned"));
        PutSector(Hard(), 1, 0, 1, MakeHardDiskBoot(0x33));
        std::vector<uint8_t> expected = Hard().image;
        std::memcpy(expected.data(), clean.data(), 512);

        CheckBootRecords(target);
        EXPECT_TRUE(Hard().image == expected);
        const std::string letter(1, target[0]);
        EXPECT_EQ(Log(), "Partition Record on Drive " + letter +
                             ":\r\n   Was infected with the Stoned virus. Disinfected.|"
                             "   The code was restored; the disk's own partition table was kept.|");
        EXPECT_THAT(sim.transcript, HasSubstr("Checking Partition Record on Drive " + letter + ":...\r\n"));
    }
}

// A drive without sectors (a host directory) has no record to judge, so the
// summary must not claim its boot record is clean.
TEST_F(RecordCheck, DriveWithoutSectorsIsNotCountedAsChecked)
{
    sim.drives[2].present = true;
    CheckBootRecords("C:\\");
    EXPECT_EQ(scanCounters.bootRecordChecked, 0);
    EXPECT_EQ(LogLineCount(), 0);
    EXPECT_THAT(sim.transcript, Not(HasSubstr("Bad status")));
}

TEST_F(RecordCheck, AlertAnswerDecidesTheRepair)
{
    struct Case {
        const char* keys;
        bool repaired;
    };
    const Case cases[] = {{"D", true}, {"C", false}, {"xD", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        sim = SimMachine();
        InstallBackend(&sim);
        StartRun();
        SetUpDiskette(sim, Diskette1440);
        const Sector clean = MakeDisketteBoot(Diskette1440, 0x22);
        PutSector(Floppy(), 1, 0, 15, clean);
        const Sector infected = Infect(clean, "Stoned.Angelina");
        PutSector(Floppy(), 0, 0, 1, infected);
        TypeKeys(sim, c.keys);

        CheckBootRecords("A:");
        EXPECT_EQ(GetSector(Floppy(), 0, 0, 1), c.repaired ? clean : infected);
        EXPECT_EQ(Log(), c.repaired ? "Boot Record on Drive A:\r\n   Was infected with the Stoned.Angelina virus. "
                                      "Disinfected.|"
                                    : "Boot Record on Drive A:\r\n   Is infected with the Stoned.Angelina virus. |");
        EXPECT_THAT(KeyScreenRowText(sim, 12), HasSubstr("Drive A:"));
        EXPECT_EQ(scanCounters.ExitFlags & ExitFlag::BootRecord, ExitFlag::BootRecord);
    }
}

// A locked diskette: the write test fails, the alert asks to unlock it,
// and nothing on the disk changes.
TEST_F(RecordCheck, WriteProtectedDisketteIsNotWritten)
{
    struct Case {
        const char* name;
        bool batch;
    };
    for (const Case c : {Case{"alert", false}, Case{"batch", true}}) {
        SCOPED_TRACE(c.name);
        sim = SimMachine();
        InstallBackend(&sim);
        StartRun();
        if (c.batch)
            BatchDisinfect();
        SetUpDiskette(sim, Diskette360);
        Floppy().writeProtected = true;
        sim.drives[0].readOnly = true;
        const Sector clean = MakeDisketteBoot(Diskette360, 0x22);
        PutSector(Floppy(), 1, 0, 3, clean);
        PutSector(Floppy(), 0, 0, 1, Infect(clean, "Stoned"));
        const std::vector<uint8_t> before = Floppy().image;
        TypeKeys(sim, "\x1b");

        CheckBootRecords("A:");
        EXPECT_TRUE(Floppy().image == before);
        EXPECT_TRUE(HasAny(scanSettings.writesOff, WritesOff::WriteProtected));
        EXPECT_EQ(Log(), "Boot Record on Drive A:\r\n   Is infected with the Stoned virus. |");
        if (!c.batch)
            EXPECT_THAT(KeyScreenRowText(sim, 11), HasSubstr("VIRUS ALERT ON A LOCKED DISKETTE"));
        else
            EXPECT_EQ(sim.nextKey, 0u);
    }
}

// -K: reported, not offered, and the sector is not even written back for
// the write test (the probe's mark of the disk stays as it was).
TEST_F(RecordCheck, NoKillSwitchSkipsTheWriteTestAndTheRepair)
{
    BatchDisinfect();
    SetUpDiskette(sim, Diskette360);
    const Sector clean = MakeDisketteBoot(Diskette360, 0x22);
    PutSector(Floppy(), 1, 0, 3, clean);
    PutSector(Floppy(), 0, 0, 1, Infect(clean, "Stoned"));
    const std::vector<uint8_t> before = Floppy().image;
    scanSettings.writesOff = WritesOff::NoWrites | WritesOff::WriteProtected;

    CheckBootRecords("A:");
    EXPECT_TRUE(Floppy().image == before);
    EXPECT_EQ(scanSettings.writesOff, WritesOff::NoWrites | WritesOff::WriteProtected);
    EXPECT_EQ(Log(), "Boot Record on Drive A:\r\n   Is infected with the Stoned virus. |");
}

TEST_F(RecordCheck, CleanRecordsShowOnlyTheCheckingLines)
{
    SetUpHardDisk(sim);
    PutSector(Hard(), 0, 0, 1, MakePartitionRecord(0x22));
    PutSector(Hard(), 1, 0, 1, MakeHardDiskBoot(0x33));
    const std::vector<uint8_t> before = Hard().image;

    CheckBootRecords("C:\\");
    EXPECT_TRUE(Hard().image == before);
    EXPECT_EQ(LogLineCount(), 0);
    EXPECT_EQ(scanCounters.ExitFlags, 0);
    EXPECT_EQ(sim.nextKey, 0u);
    EXPECT_THAT(sim.transcript, HasSubstr("Checking Boot Record on Drive C:...\r\n"));
    EXPECT_THAT(sim.transcript, HasSubstr("Checking Partition Record on Drive C:...\r\n"));
}

// A quiet caller on a writable disk gets the repair without any window; the
// partition line is still written.
TEST_F(RecordCheck, QuietCallerGetsTheRepairWithoutAWindow)
{
    scanSettings.callerQuiet = 1;
    SetUpHardDisk(sim);
    const Sector clean = MakeHardDiskBoot(0x22);
    PutSector(Hard(), 0, 0, 1, MakePartitionRecord(0x11));
    PutSector(Hard(), 1, 0, 1, Infect(clean, "Aircop"));
    PutSector(Hard(), 1, 39, 9, clean);

    CheckBootRecords("C:");
    EXPECT_EQ(GetSector(Hard(), 1, 0, 1), clean);
    EXPECT_EQ(sim.nextKey, 0u);
    EXPECT_EQ(sim.transcript, "Checking Partition Record on Drive C:...\r\n");
    EXPECT_EQ(Log(), "Boot Record on Drive C:\r\n   Was infected with the Aircop virus. Disinfected.|");
}

// A boot virus without a routine is only reported; a file signature that
// matches a sector never has its file routine called with a drive number.
TEST_F(RecordCheck, RecordsWithoutABootRoutineAreOnlyReported)
{
    static bool fileRoutineCalled = false;
    constexpr RepairRoutine TestFileRoutine = RepairRoutine::DisinfectCascade;
    struct Case {
        const char* virus;
        bool fileRecord;
    };
    for (const Case c : {Case{"Brasil", false}, Case{"Abraxash-1", true}}) {
        SCOPED_TRACE(c.virus);
        sim = SimMachine();
        InstallBackend(&sim);
        StartRun();
        LoadBuiltinSignatures();
        BatchDisinfect();
        const FileRoutineReplacement replaced(TestFileRoutine,
                                              [](const char*, FileHandle, const SignatureRecord&, const RepairData&) {
                                                  fileRoutineCalled = true;
                                                  return true;
                                              });
        for (size_t i = 0; i < SignatureTableSize && SignatureTable[i].length != 0; ++i)
            if (std::strcmp(SignatureTable[i].name, c.virus) == 0 && c.fileRecord)
                SignatureTable[i].routine = TestFileRoutine;
        SetUpDiskette(sim, Diskette720);
        const Sector infected = Infect(MakeDisketteBoot(Diskette720, 0x11), c.virus);
        PutSector(Floppy(), 0, 0, 1, infected);
        CheckBootRecords("A:");
        EXPECT_EQ(GetSector(Floppy(), 0, 0, 1), infected);
        EXPECT_FALSE(fileRoutineCalled);
        EXPECT_THAT(Log(), HasSubstr("   Is infected with the "));
    }
}

TEST_F(RecordCheck, UnreadablePartitionRecordIsReportedWithItsStatus)
{
    SetUpHardDisk(sim);
    PutSector(Hard(), 1, 0, 1, MakeHardDiskBoot(0x33));
    sim.drives[2].biosDrive = -1;   // C:'s sectors apart from the BIOS disk
    sim.drives[2].sectors = MakeHardDiskBoot(0x33);
    Hard().failStatus = BiosStatus::SectorNotFound;
    TypeKeys(sim, " ");

    CheckBootRecords("C:");
    EXPECT_THAT(sim.transcript, HasSubstr("Bad status reading Partition Table: (4)\r\nPress a key to continue.\r\n"));
    EXPECT_THAT(sim.transcript, Not(HasSubstr("Checking Partition Record")));
    EXPECT_EQ(sim.nextKey, 1u);
    EXPECT_EQ(scanCounters.ExitFlags, 0);
}

// A partition of more than 65535 sectors refuses the classic absolute read;
// the boot record is still reached through the extended form.
TEST_F(RecordCheck, BootRecordOfALargePartitionIsExamined)
{
    BatchDisinfect();
    SetUpHardDisk(sim);
    Hard().cylinders = 600;   // 600 * 8 * 17 sectors: about 40 MB
    Hard().image.resize(size_t(600) * HardHeads * HardSectorsPerTrack * 512, 0xF6);
    PutSector(Hard(), 0, 0, 1, MakePartitionRecord(0x11));
    const Sector clean = MakeHardDiskBoot(0x22);
    PutSector(Hard(), 1, 0, 1, Infect(clean, "Aircop"));
    PutSector(Hard(), 1, 39, 9, clean);

    CheckBootRecords("C:");
    EXPECT_EQ(GetSector(Hard(), 1, 0, 1), clean);
    EXPECT_EQ(Log(), "Boot Record on Drive C:\r\n   Was infected with the Aircop virus. Disinfected.|");
}

}   // namespace
