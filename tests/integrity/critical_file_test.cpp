// The critical file: the records of a hard-disk image saved, restored byte
// for byte (with or without the partition table), the questions about
// changed records, the CMOS copy, and damaged files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "bootrec/bootrec.h"
#include "run_services/log_book.h"
#include "run_state/counters.h"
#include "tests/bootrec/boot_fixtures.h"
#include "tests/integrity/integrity_fixture.h"

using testing::HasSubstr;
using testing::Not;

namespace {

// The tests put records on a simulated disk, run the recording or the repair, then compare raw
// bytes of C:\CRITICAL.TLO and raw sectors, so the file's layout is spelled out here as offsets.
// The file is 132 bytes for the CMOS copy, then 26 drive records of 1032 bytes, A: to Z:, which
// makes 132 + 26 * 1032 = 26964. C: is the third record and starts at 2196. A restore takes its
// sectors from that file, so a recording, or a file laid out by hand, has to come first.
constexpr size_t DriveC = 132 + 2 * 1032;

class CriticalFile : public IntegrityTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first because the lines below build on its sim. Tests that loop
        // over cases call SetUp again for each one, on top of the call gtest makes, so everything
        // here must bear being run repeatedly.
        IntegrityTest::SetUp();
        LoadBuiltinSignatures();
        SetUpHardDisk(sim);
        PutSector(Disk(), 0, 0, 1, partition);
        PutSector(Disk(), 1, 0, 1, boot);
    }
    SimBiosDisk& Disk() { return sim.biosDisks[2]; }
    // Refers straight into the simulated file, so changing the result damages the file on purpose.
    // The file must exist: call this only after a recording or an AddFile.
    std::vector<uint8_t>& Critical() { return sim.FindFile("C:\\CRITICAL.TLO")->bytes; }
    // Returns a copy, so a part saved before a second recording keeps the old bytes. There is no
    // range check; offset + size must lie inside the file.
    std::vector<uint8_t> Part(size_t offset, size_t size)
    {
        return {Critical().begin() + long(offset), Critical().begin() + long(offset + size)};
    }
    // A boot virus of the built-in table without a routine of its own, so
    // only the critical file can repair it.
    static const SignatureRecord* BootVirusWithoutRoutine()
    {
        // A record of length 0 ends the table early, before SignatureTableSize is reached. With no
        // match the result is null, which the callers assert against before they use the name.
        for (size_t i = 0; i < SignatureTableSize && SignatureTable[i].length != 0; ++i)
            if (SignatureTable[i].kind == SignatureKind::Boot && !HasRepairRoutine(SignatureTable[i]))
                return &SignatureTable[i];
        return nullptr;
    }

    // The two sectors are made with different values, so a partition record stored in the boot
    // area, or the reverse, fails the comparison.
    Sector partition = MakePartitionRecord(0x11);
    Sector boot = MakeHardDiskBoot(0x22);
};

TEST_F(CriticalFile, RecordingCStoresItsRecordAt2196)
{
    ASSERT_EQ(Run(IntegrityMode::RecordInoculation, "C:"), 0);
    ASSERT_EQ(Critical().size(), 26964u);
    EXPECT_EQ(Part(0, 132), std::vector<uint8_t>(132, 0x5E));   // the clock does not tick: no CMOS copy
    // A used record begins with the mark RG. From the record's start, the partition code is at 4,
    // the partition sector at 6, the boot code at 518 and the boot sector at 520, which ends the
    // record at 1032.
    EXPECT_EQ(Part(DriveC, 2), Bytes('R', 'G'));
    const uint16_t partitionCode = IntegrityCode(partition, 0);
    const uint16_t bootCode = IntegrityCode(boot, 0);
    // Codes are stored low byte first: a code of 1234h would be the bytes 34h 12h.
    EXPECT_EQ(Part(DriveC + 4, 2), Bytes(partitionCode & 0xFF, partitionCode >> 8));
    EXPECT_EQ(Part(DriveC + 6, 512), partition);
    EXPECT_EQ(Part(DriveC + 518, 2), Bytes(bootCode & 0xFF, bootCode >> 8));
    EXPECT_EQ(Part(DriveC + 520, 512), boot);
    EXPECT_EQ(Part(132, 2064), std::vector<uint8_t>(2064, 0xE5));   // A: and B:
    // D: to Z: stay free: 26964 - 2196 - 1032 = 23736 bytes, which is 23 records of 1032. Free
    // drive records are filled with E5h, while an unsaved CMOS area is filled with 5Eh.
    EXPECT_EQ(Part(DriveC + 1032, 26964 - DriveC - 1032), std::vector<uint8_t>(26964 - DriveC - 1032, 0xE5));
    EXPECT_THAT(sim.transcript, HasSubstr("Initializing critical file...\r\n"));
    EXPECT_THAT(sim.transcript, HasSubstr("Checking Partition Boot Record on Drive C:...\r\n"));
    EXPECT_THAT(sim.transcript, HasSubstr("Storing New Boot record information.\r\n"));
    EXPECT_FALSE(FileExists(sim, "C:\\$$$.$$$"));
}

TEST_F(CriticalFile, DisketteAndNetworkDrives)
{
    SetUpDiskette(sim, Diskette1440);
    const Sector floppy = MakeDisketteBoot(Diskette1440, 0x33);
    PutSector(sim.biosDisks[0], 0, 0, 1, floppy);
    EXPECT_TRUE(RecordBootRecords("A:", "C:\\INOC.TLO"));
    EXPECT_EQ(Part(132, 2), Bytes('R', 'G'));
    // The 514 bytes are the two-byte code and the 512-byte partition sector. A diskette leaves
    // both zero, and its boot sector still goes to offset 520 of the record.
    EXPECT_EQ(Part(132 + 4, 514), std::vector<uint8_t>(514, 0));   // no partition record, code 0
    EXPECT_EQ(Part(132 + 520, 512), floppy);
    const std::vector<uint8_t> before = Critical();
    // A network drive is refused before anything is written, hence the comparison with the whole
    // file as it was. A drive name that is not a letter is refused too.
    sim.drives[2].remote = true;
    EXPECT_FALSE(RecordBootRecords("C:", "C:\\INOC.TLO"));
    EXPECT_EQ(Critical(), before);
    EXPECT_FALSE(RecordBootRecords("1:", "C:\\INOC.TLO"));
}

TEST_F(CriticalFile, InfectedRecordIsNotStored)
{
    const SignatureRecord* virus = BootVirusWithoutRoutine();
    ASSERT_NE(virus, nullptr);
    PutSector(Disk(), 1, 0, 1, Infect(boot, virus->name));
    EXPECT_FALSE(RecordBootRecords("C:", "C:\\INOC.TLO"));
    EXPECT_THAT(sim.transcript, HasSubstr(std::string("\aDOS Boot Record Infected with the `") + virus->name +
                                          " Virus' -- rescan\r\n"));
    // The file itself has been created by now, but C:'s record is still free fill: an infected
    // sector must not become the copy that a later repair restores.
    EXPECT_EQ(Part(DriveC, 1032), std::vector<uint8_t>(1032, 0xE5));
}

TEST_F(CriticalFile, ChangedRecordsAreStoredUnlessTheLastAnswerIsNo)
{
    struct Case {
        const char* keys;
        bool stored;
    };
    // The first key answers for the partition record, the second for the boot record, and the
    // second decides for both. NY therefore stores both new sectors, although the first answer was
    // no, and YN stores neither. Small letters count as well.
    const Case cases[] = {{"NY", true}, {"YN", false}, {"yy", true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        SetUp();
        ASSERT_TRUE(RecordBootRecords("C:", "C:\\INOC.TLO"));
        const std::vector<uint8_t> saved = Part(DriveC, 1032);
        const Sector newPartition = MakePartitionRecord(0x44);
        const Sector newBoot = MakeHardDiskBoot(0x55);
        PutSector(Disk(), 0, 0, 1, newPartition);
        PutSector(Disk(), 1, 0, 1, newBoot);
        sim.transcript.clear();
        TypeKeys(sim, c.keys);
        // The result is true even where the answers keep the old record: declining an update is
        // not a failure.
        ASSERT_TRUE(RecordBootRecords("C:", "C:\\INOC.TLO"));
        EXPECT_THAT(sim.transcript, HasSubstr("   Partition Boot Record has changed !\r\n"
                                              "   Update Inoculate database anyway (Y/N) ?\r\n"));
        EXPECT_THAT(sim.transcript, HasSubstr("   DOS Boot Record has changed !\r\n"));
        // In the saved copy of the record, the partition sector is bytes 6 to 517 and the boot
        // sector runs from 520 to the end.
        EXPECT_EQ(Part(DriveC + 6, 512), c.stored ? newPartition : Sector(saved.begin() + 6, saved.begin() + 518));
        EXPECT_EQ(Part(DriveC + 520, 512), c.stored ? newBoot : Sector(saved.begin() + 520, saved.end()));
        TearDown();
    }
}

TEST_F(CriticalFile, RestoreKeepsThePartitionTableUnlessTheWholeRecordIsAsked)
{
    for (const uint16_t entire : {uint16_t(0), uint16_t(1)}) {
        SCOPED_TRACE(entire);
        SetUp();
        ASSERT_TRUE(RecordBootRecords("C:", "C:\\INOC.TLO"));
        const SignatureRecord* virus = BootVirusWithoutRoutine();
        ASSERT_NE(virus, nullptr);
        Sector infectedPartition = Infect(partition, virus->name);
        // The partition table starts at byte 446 of the sector, and byte 4 of an entry is the
        // partition's type. Changing it lets the test tell the disk's present table from the
        // recorded one.
        infectedPartition[446 + 4] = 0x06;   // the table changed too
        PutSector(Disk(), 0, 0, 1, infectedPartition);
        PutSector(Disk(), 1, 0, 1, Infect(boot, virus->name));
        scanSettings.entireMbr = entire;
        EXPECT_EQ(Run(IntegrityMode::Repair, "C:"), 0);
        // With entireMbr 0 only the code before byte 446 comes from the file; everything from 446
        // on stays as the disk has it now. With 1 the recorded sector replaces all 512 bytes,
        // changed table included.
        Sector expected = partition;
        if (entire == 0)
            std::copy(infectedPartition.begin() + 446, infectedPartition.end(), expected.begin() + 446);
        EXPECT_EQ(GetSector(Disk(), 0, 0, 1), expected);
        EXPECT_EQ(GetSector(Disk(), 1, 0, 1), boot);
        EXPECT_THAT(sim.transcript, HasSubstr("Restoring Partition Record on Drive C:...\r\n"));
        EXPECT_THAT(sim.transcript, HasSubstr("Restoring Boot Record on Drive C:...\r\n"));
        TearDown();
    }
}

// A disk whose table names no DOS partition inside it: its drive starts at
// sector 0, so the saved boot record is the partition record as it was
// recorded. Restoring it as a boot record would put the old table back over
// the disk's own; only the partition record is restored, its table kept.
TEST_F(CriticalFile, DiskWithoutDosPartitionGetsNoBootRecordRestore)
{
    sim.drives[2].partitionOffset = 0;
    Sector linux = partition;
    linux[446 + 4] = 0x83;
    PutSector(Disk(), 0, 0, 1, linux);
    ASSERT_TRUE(RecordBootRecords("C:", "C:\\INOC.TLO"));
    const SignatureRecord* virus = BootVirusWithoutRoutine();
    ASSERT_NE(virus, nullptr);
    Sector infected = Infect(linux, virus->name);
    const uint32_t grown = 8000;   // the table changed since it was recorded
    // Bytes 12 to 15 of a table entry hold the partition's sector count.
    std::memcpy(&infected[446 + 12], &grown, 4);
    PutSector(Disk(), 0, 0, 1, infected);
    // Leaving out the boot record still counts as success, because the partition record was
    // restored.
    EXPECT_TRUE(RestoreBootRecords("C:", "C:\\INOC.TLO"));
    Sector expected = linux;
    std::copy(infected.begin() + 446, infected.end(), expected.begin() + 446);
    EXPECT_EQ(GetSector(Disk(), 0, 0, 1), expected);
    EXPECT_THAT(sim.transcript, HasSubstr("Drive C: has no DOS partition: no boot record to restore.\r\n"));
    EXPECT_THAT(sim.transcript, Not(HasSubstr("Restoring Boot Record")));
}

TEST_F(CriticalFile, SectorsNeverReadAreNeverWritten)
{
    // A record saved while the first hard disk could not be read: its
    // partition area is zero, and the boot area is damaged too.
    AddFile(sim, "C:\\CRITICAL.TLO", std::vector<uint8_t>(26964, 0xE5));
    std::vector<uint8_t>& file = Critical();
    std::fill(file.begin() + long(DriveC), file.begin() + long(DriveC + 1032), 0);
    // The mark makes the record look used, so the refusal has to come from the zero sectors and
    // not from a free record. A zero partition area is also what a diskette's record holds.
    file[DriveC] = 'R';
    file[DriveC + 1] = 'G';
    const Sector infected(512, 0x99);
    PutSector(Disk(), 0, 0, 1, infected);
    PutSector(Disk(), 1, 0, 1, infected);
    // This asks for the widest write, the whole partition sector. Were the zeros taken as a saved
    // sector, the disk would lose its partition table.
    scanSettings.entireMbr = 1;
    EXPECT_FALSE(RestoreBootRecords("C:", "C:\\INOC.TLO"));
    EXPECT_EQ(GetSector(Disk(), 0, 0, 1), infected);
    EXPECT_EQ(GetSector(Disk(), 1, 0, 1), infected);
}

TEST_F(CriticalFile, BootCheckRepairsFromTheSavedCopy)
{
    ASSERT_TRUE(RecordBootRecords("C:", "C:\\INOC.TLO"));
    const SignatureRecord* virus = BootVirusWithoutRoutine();
    ASSERT_NE(virus, nullptr);
    PutSector(Disk(), 1, 0, 1, Infect(boot, virus->name));
    EXPECT_TRUE(CanRestoreBoot(*virus, "C:"));
    // Nothing was recorded for D:, so the same virus can be repaired on C: but not there.
    EXPECT_FALSE(CanRestoreBoot(*virus, "D:"));
    // Batch mode with the disinfect action stands in for the user's answer, as no keys are typed
    // in this test.
    scanSettings.batchMode = 1;
    scanSettings.batchAction = BatchActionCode::Disinfect;
    CheckBootRecords("C:");
    EXPECT_EQ(GetSector(Disk(), 1, 0, 1), boot);
    EXPECT_EQ(scanCounters.bootRecordsRepaired, 1);
    EXPECT_THAT(LogLine(0), HasSubstr("Was infected with the"));
    EXPECT_THAT(LogLine(0), HasSubstr("Disinfected."));
}

TEST_F(CriticalFile, DamagedFilesAreReportedNotTrustedNotWritten)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    // The oversized file carries a proper mark at C:'s record, so its size alone must get it
    // refused.
    std::vector<uint8_t> oversized(30000, 0xE5);
    oversized[DriveC] = 'R';
    oversized[DriveC + 1] = 'G';
    const Case cases[] = {
        {"empty", {}},
        {"truncated inside C's record", std::vector<uint8_t>(DriveC + 100, 'R')},
        {"oversized", oversized},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        AddFile(sim, "C:\\CRITICAL.TLO", c.bytes);
        EXPECT_FALSE(RecordBootRecords("C:", "C:\\INOC.TLO"));
        EXPECT_THAT(sim.transcript, HasSubstr("Critical file C:\\CRITICAL.TLO is damaged (" +
                                              std::to_string(c.bytes.size()) + " bytes, not 26964)"));
        EXPECT_EQ(Critical(), c.bytes);
        uint8_t record[1032];
        EXPECT_FALSE(ReadCriticalRecord("C:", "C:\\INOC.TLO", record));
        sim.transcript.clear();
        const Sector infected(512, 0x99);
        PutSector(Disk(), 1, 0, 1, infected);
        EXPECT_FALSE(RestoreBootRecords("C:", "C:\\INOC.TLO"));
        EXPECT_THAT(sim.transcript, HasSubstr("Can't locate part_inoc\r\n"));
        EXPECT_EQ(GetSector(Disk(), 1, 0, 1), infected);
        SaveCmos("C:\\INOC.TLO");
        EXPECT_EQ(Critical(), c.bytes);
        TearDown();
    }
}

// A clock that ticks: register 00h moves on as the machine idles.
void TickClock(SimMachine& machine)
{
    // The register wraps from 255 to 0, so it differs after every idle call.
    machine.cmos[0] = uint8_t(machine.cmos[0] + 1);
}

TEST_F(CriticalFile, CmosCopyIsSavedAndRestoredWithoutTheClock)
{
    for (uint8_t i = 0; i < 64; ++i)
        sim.cmos[i] = uint8_t(0x40 + i);
    sim.onIdle = TickClock;
    ASSERT_EQ(Run(IntegrityMode::RecordInoculation, "C:"), 0);
    EXPECT_EQ(Part(0, 4), Bytes('R', 'G', 64, 0));
    const std::vector<uint8_t> registers = Part(4, 64);
    // The sum runs over all 64 registers as saved, register 0 included. At most it is 64 * 255 =
    // 16320, so it fits 16 bits without wrapping.
    uint16_t sum = 0;
    for (const uint8_t b : registers)
        sum = uint16_t(sum + b);
    EXPECT_EQ(Part(68, 2), Bytes(sum & 0xFF, sum >> 8));
    // Register 0 is left out because it has ticked on since the loop above set it.
    for (uint8_t i = 1; i < 64; ++i)
        EXPECT_EQ(registers[i], uint8_t(0x40 + i)) << int(i);
    uint8_t changed[64];
    // These values are 80h or more, while the saved ones run from 40h to 7Fh, so each register
    // shows whether it was restored.
    for (uint8_t i = 0; i < 64; ++i)
        changed[i] = sim.cmos[i] = uint8_t(0xA0 ^ i);
    scanSettings.cmosMbr = 1;
    EXPECT_EQ(Run(IntegrityMode::Repair, "C:"), 0);
    // Registers 0 to 9 hold the time and date. Putting old values back would set the clock wrong,
    // so the restore begins at register 10.
    for (uint8_t i = 1; i < 10; ++i)
        EXPECT_EQ(sim.cmos[i], changed[i]) << "register " << int(i) << " must stay";
    for (uint8_t i = 10; i < 64; ++i)
        EXPECT_EQ(sim.cmos[i], uint8_t(0x40 + i)) << "register " << int(i);
}

TEST_F(CriticalFile, CmosRestoreNeedsASavedCopyAndATickingClock)
{
    // The file has the right size but no mark in its CMOS area, so there is no copy to restore.
    AddFile(sim, "C:\\CRITICAL.TLO", std::vector<uint8_t>(26964, 0x5E));
    for (uint8_t i = 0; i < 64; ++i)
        sim.cmos[i] = i;
    scanSettings.cmosMbr = 1;
    EXPECT_EQ(Run(IntegrityMode::Repair, "C:"), 0);
    EXPECT_THAT(sim.transcript, HasSubstr("Not a CMOS'ed machine!\r\n"));
    // With the clock ticking the machine passes as one with CMOS, and now the missing copy alone
    // must keep the registers as they are.
    sim.onIdle = TickClock;
    EXPECT_EQ(Run(IntegrityMode::Repair, "C:"), 0);
    for (uint8_t i = 1; i < 64; ++i)
        EXPECT_EQ(sim.cmos[i], i);
}

}   // namespace
