// The simulated machine's own behaviour that the conformance suite cannot
// show on the host: faults, disks and geometry, ports and tones, the clock,
// the scripted keyboard and the teletype screen.
#include <gtest/gtest.h>

#include "platform/dos_names.h"
#include "tests/support/sim_test.h"

TEST(DosNameMatches, FollowsDosWildcardRules)
{
    struct Case {
        const char* pattern;
        const char* name;
        bool matches;
    };
    // A '?' may also stand for a missing character at the end of a part, so "*.OV?" takes X.OV but
    // not X.O, which lacks the V. A pattern with an empty extension or none takes only names
    // without one, and letter case does not count.
    const Case cases[] = {
        {"*.*", "PLAY.COM", true},
        {"*.*", "README", true},
        {"*.", "README", true},
        {"*.", "PLAY.COM", false},
        {"*", "README", true},
        {"*", "PLAY.COM", false},
        {"*.COM", "play.com", true},
        {"*.COM", "PLAY.EXE", false},
        {"*.COM", "LONGNAME1.COM", true},
        {"*.OV?", "X.OV", true},
        {"*.OV?", "X.OVL", true},
        {"*.OV?", "X.O", false},
        {"*.OV?", "X.OVLY", false},
        {"P?AY.COM", "PLAY.COM", true},
        {"PLAY?.COM", "PLAY.COM", true},
        {"P?.COM", "PLAY.COM", false},
        {"PL*X.COM", "PLAY.COM", true},   // what follows '*' in a part is ignored
        {"PLAY.COM", "PLAY.COM", true},
        {"PLAY", "PLAY.COM", false},
        {"*.*", ".", true},
        {"*.*", "..", true},
        {"A*.*", "..", false},
        {"???", "ABC", true},
        {"???", "ABCD", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " vs " + c.name);
        EXPECT_EQ(DosNameMatches(c.pattern, c.name), c.matches);
    }
}

class SimMachineTest : public SimTest {};

TEST_F(SimMachineTest, InjectedFaultFailsTheNamedOperationItsCountOfTimes)
{
    AddFile(sim, "C:\\A.COM", Bytes(0xC3));
    // The last field is how many times the fault strikes. The open succeeds because the fault
    // names only Read; the first read uses up the count and the second works.
    sim.faults.push_back({"C:\\A.COM", SimOperation::Read, DosError::DataError, 1});
    const HandleResult file = DosOpen("C:\\A.COM", OpenMode::Read);
    ASSERT_EQ(file.error, DosError::None);
    uint8_t buffer[4] = {};
    const CountResult failed = DosRead(file.handle, buffer);   // no hook installed: the error comes back
    EXPECT_EQ(failed.error, DosError::DataError);
    EXPECT_EQ(failed.count, 0u);
    // The failed read did not move the file position, so the single byte is still there to be
    // read, giving 1 although 4 were asked for.
    EXPECT_EQ(DosRead(file.handle, buffer).count, 1u);
}

TEST_F(SimMachineTest, DriveStatesGiveTheirErrors)
{
    sim.drives[0].present = true;
    sim.drives[0].removable = true;
    sim.drives[0].notReady = true;
    sim.drives[1].present = true;
    sim.drives[1].readOnly = true;
    // Adding through sim bypasses the write protection set just above, which binds only the Dos
    // calls.
    sim.AddFile("B:\\A.COM", Bytes(1, 2, 3));
    EXPECT_EQ(DosOpen("A:\\X.COM", OpenMode::Read).error, DosError::DriveNotReady);
    EXPECT_EQ(DosOpen("Q:\\X.COM", OpenMode::Read).error, DosError::InvalidDrive);
    EXPECT_EQ(DosCreate("B:\\NEW.COM").error, DosError::WriteProtected);
    EXPECT_EQ(DosDelete("B:\\A.COM"), DosError::WriteProtected);
    // Opening for writing succeeds on a write-protected drive; the refusal comes at the write, and
    // the contents stay as they were.
    const HandleResult opened = DosOpen("B:\\A.COM", OpenMode::ReadWrite);
    ASSERT_EQ(opened.error, DosError::None);
    EXPECT_EQ(DosWrite(opened.handle, Bytes(9)).error, DosError::WriteProtected);
    EXPECT_EQ(FileBytes(sim, "B:\\A.COM"), Bytes(1, 2, 3));
    // Drive numbers count from 1 here, while sim.drives counts from 0: 1 is A: and 3 is C:. A
    // value of 0 means removable, 1 means fixed.
    EXPECT_EQ(DosIoctlIsRemovable(1).value, 0);
    EXPECT_EQ(DosIoctlIsRemovable(3).value, 1);
    EXPECT_EQ(DosIoctlIsRemovable(5).error, DosError::InvalidDrive);
}

TEST_F(SimMachineTest, PathsGoOnFromTheCurrentDirectory)
{
    sim.AddFile("C:\\GAMES\\SUB\\X.COM", Bytes(1));
    sim.AddFile("C:\\GAMES\\Y.COM", Bytes(1));
    // The current directory is kept without drive letter or leading backslash.
    sim.drives[2].currentDirectory = "GAMES\\SUB";
    struct Case {
        const char* path;
        DosError error;
        const char* expected;
    };
    // From GAMES\SUB, "..\y.com" drops SUB and gives C:\GAMES\Y.COM. Either slash separates, and
    // doubled ones inside a path count as one, but two at the very start mark a network name. The
    // file need not exist: Z.COM is never added, yet its name resolves.
    const Case cases[] = {
        {"x.com", DosError::None, "C:\\GAMES\\SUB\\X.COM"},
        {"C:x.com", DosError::None, "C:\\GAMES\\SUB\\X.COM"},
        {"..\\y.com", DosError::None, "C:\\GAMES\\Y.COM"},
        {"../y.com", DosError::None, "C:\\GAMES\\Y.COM"},
        {".\\..\\..\\..\\z.com", DosError::None, "C:\\Z.COM"},   // ".." stops at the root
        {"C:", DosError::None, "C:\\GAMES\\SUB"},
        {"..", DosError::None, "C:\\GAMES"},
        {"\\y.com", DosError::None, "C:\\Y.COM"},
        {"/games//sub\\\\x.com", DosError::None, "C:\\GAMES\\SUB\\X.COM"},
        {"/\\SERVER\\X.COM", DosError::PathNotFound, ""},   // a network name
        {"1:\\X.COM", DosError::InvalidDrive, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::array<char, 128> out = {};
        EXPECT_EQ(DosTruename(c.path, out), c.error);
        if (c.error == DosError::None) {
            EXPECT_STREQ(out.data(), c.expected);
        }
    }
    EXPECT_EQ(FileBytes(sim, "C:\\GAMES\\SUB\\X.COM"), Bytes(1));
    const HandleResult opened = DosOpen("..\\SUB\\X.COM", OpenMode::Read);
    ASSERT_EQ(opened.error, DosError::None);
    (void)DosClose(opened.handle);
}

TEST_F(SimMachineTest, AbsoluteSectorZeroIsThePartitionsBootSector)
{
    // Slots 0 and up hold the drives numbered from 0, and slot 2 is the first fixed disk, 80h.
    // That leaves 81h without a disk below, so it times out.
    SimBiosDisk& disk = sim.biosDisks[2];
    disk.present = true;
    disk.heads = 4;
    disk.cylinders = 10;
    disk.sectorsPerTrack = 17;
    disk.image.assign(size_t(4) * 10 * 17 * SimSectorSize, 0);
    disk.image[17 * SimSectorSize] = 0xEB;   // first sector of head 1: the boot sector
    sim.drives[2].biosDrive = 0x80;
    // The offset is in sectors and is added to each absolute sector number. With 17 sectors to a
    // track, disk sector 17 is cylinder 0, head 1, sector 1, which is why the BIOS read below
    // finds the same byte.
    sim.drives[2].partitionOffset = 17;
    uint8_t sector[SimSectorSize] = {};
    EXPECT_EQ(AbsoluteRead(2, 1, 0, false, sector).status, 0);
    EXPECT_EQ(sector[0], 0xEB);
    EXPECT_EQ(BiosDisk(BiosCommand::Read, 0x80, 1, 0, 1, 1, sector), BiosStatus::Ok);
    EXPECT_EQ(sector[0], 0xEB);
    EXPECT_EQ(BiosDisk(BiosCommand::Read, 0x80, 0, 0, 18, 1, sector), BiosStatus::SectorNotFound);
    EXPECT_EQ(BiosDisk(BiosCommand::Read, 0x81, 0, 0, 1, 1, sector), BiosStatus::Timeout);
    // The disk has 4 * 10 * 17 = 680 sectors and the partition starts at 17, so its last sector is
    // 662 and 663 is the first one past the end.
    const AbsoluteResult past = AbsoluteRead(2, 1, 4 * 10 * 17 - 17, false, sector);
    EXPECT_EQ(past.status, -1);
    EXPECT_EQ(past.errorCode & 0xFF, 0x08);
    const DriveParameters parameters = BiosDiskParameters(0x80);
    // Heads and cylinders are numbered from 0, so their highest values are one below the counts;
    // sectors are numbered from 1, so the highest equals the count.
    EXPECT_EQ(parameters.maxHead, 3);
    EXPECT_EQ(parameters.maxCylinder, 9);
    EXPECT_EQ(parameters.maxSector, 17);
    EXPECT_EQ(parameters.driveCount, 1);
}

TEST_F(SimMachineTest, ClassicAbsoluteReadFailsOnLargePartitions)
{
    // 70000 sectors are more than a 16-bit sector number can reach. The classic form then fails
    // even for sector 0, because the size of the partition decides and not the sector asked for;
    // the extended form, chosen by the fourth argument, reads up to the last sector, 69999.
    sim.drives[2].sectors.assign(size_t(70000) * SimSectorSize, 0);
    uint8_t sector[SimSectorSize] = {};
    EXPECT_EQ(AbsoluteRead(2, 1, 0, false, sector).status, -1);
    EXPECT_EQ(AbsoluteRead(2, 1, 69999, true, sector).status, 0);
}

TEST_F(SimMachineTest, BiosFaultClearsAfterItsCount)
{
    SimBiosDisk& disk = sim.biosDisks[0];
    disk.present = true;
    disk.image.assign(size_t(2) * 80 * 18 * SimSectorSize, 0);
    disk.failStatus = BiosStatus::Timeout;
    // Each failing call takes one from the count, so two reads time out and the third goes through
    // to the image.
    disk.failCount = 2;
    uint8_t sector[SimSectorSize] = {};
    EXPECT_EQ(BiosDisk(BiosCommand::Read, 0, 0, 0, 1, 1, sector), BiosStatus::Timeout);
    EXPECT_EQ(BiosDisk(BiosCommand::Read, 0, 0, 0, 1, 1, sector), BiosStatus::Timeout);
    EXPECT_EQ(BiosDisk(BiosCommand::Read, 0, 0, 0, 1, 1, sector), BiosStatus::Ok);
}

TEST_F(SimMachineTest, SpeakerWritesBecomeTonesWithTheirTicks)
{
    sim.ticks = 100;
    PortOut(0x43, 0xB6);
    PortOut(0x42, 0x34);   // divisor 1234h, low byte first
    PortOut(0x42, 0x12);
    // Reading the port first keeps its other bits. Setting both low bits turns the tone on and
    // clearing them turns it off; those two changes make the two tones recorded, while loading the
    // divisor alone records none.
    PortOut(0x61, uint8_t(PortIn(0x61) | 0x03));
    sim.ticks = 109;
    PortOut(0x61, uint8_t(PortIn(0x61) & ~0x03));
    ASSERT_EQ(sim.tones.size(), 2u);
    EXPECT_EQ(sim.tones[0].divisor, 0x1234);
    EXPECT_TRUE(sim.tones[0].on);
    EXPECT_EQ(sim.tones[0].tick, 100u);
    EXPECT_FALSE(sim.tones[1].on);
    EXPECT_EQ(sim.tones[1].tick, 109u);
    // One write to 43h, two to 42h and two to 61h; the reads of 61h are not counted.
    EXPECT_EQ(sim.portWrites.size(), 5u);
}

TEST_F(SimMachineTest, CmosIsReachedThroughItsIndexPort)
{
    sim.cmos[0x10] = 0x44;
    // 90h without bit 7 is index 10h. The index stays selected after the read, so the write to 71h
    // reaches the same cell without choosing it again.
    PortOut(0x70, 0x90);   // bit 7 masks NMI and is no part of the index
    EXPECT_EQ(PortIn(0x71), 0x44);
    PortOut(0x71, 0x22);
    EXPECT_EQ(sim.cmos[0x10], 0x22);
}

TEST_F(SimMachineTest, LocalTimeRunsOnWithTheTicks)
{
    sim.localTime = {1994, 12, 31, 23, 59, 55, 6, 364};
    // At about 18.2065 ticks a second, 182 ticks fall just short of ten seconds. Only nine whole
    // seconds are added, so 23:59:55 becomes 00:00:04 and not 00:00:05, carrying day, month and
    // year along.
    sim.ticks = 182;   // ten seconds
    const LocalDateTime now = LocalTime();
    EXPECT_EQ(now.year, 1995);
    EXPECT_EQ(now.month, 1);
    EXPECT_EQ(now.day, 1);
    EXPECT_EQ(now.hour, 0);
    EXPECT_EQ(now.second, 4);
    EXPECT_EQ(now.dayOfWeek, 0);   // a Sunday
    EXPECT_EQ(now.dayOfYear, 0);
    const uint32_t before = BiosTicks();
    // Idling must move the tick count on, or a loop that waits for a later tick would never end on
    // the simulated machine.
    PlatformIdle();
    EXPECT_GT(BiosTicks(), before);
}

TEST_F(SimMachineTest, LowMemoryReadsPastTheMegabyteAsZero)
{
    sim.memory[0xFFFFF] = 0xAA;
    // Filled with ones so that the zeros checked below must come from the call. Address FFFFFh is
    // the last byte of the megabyte: one byte is counted as read and the rest of the buffer is
    // cleared.
    uint8_t out[4] = {1, 1, 1, 1};
    EXPECT_EQ(ReadLowMemory(0xFFFFF, out), 1u);
    EXPECT_EQ(out[0], 0xAA);
    EXPECT_EQ(out[1], 0);
    EXPECT_EQ(ReadLowMemory(0x200000, out), 0u);
    EXPECT_EQ(out[0], 0);
}

TEST_F(SimMachineTest, ScriptedKeysAreTypedWhenReadTypedAheadOnesAreSeenEarlier)
{
    TypeKeys(sim, "a");
    EXPECT_FALSE(ConsoleKeyAvailable());
    EXPECT_EQ(ConsoleReadKey(false).code, 'a');
    TypeAhead(sim, "b");
    EXPECT_TRUE(ConsoleKeyAvailable());
    // An extended key takes two reads, first 0 and then the scan code. It queues behind the "b"
    // typed ahead, so that comes out first.
    TypeExtended(sim, ScanF1);
    EXPECT_EQ(ConsoleReadKey(false).code, 'b');
    EXPECT_EQ(ConsoleReadKey(false).code, 0);
    EXPECT_TRUE(ConsoleKeyAvailable());   // the scan code waits
    EXPECT_EQ(ConsoleReadKey(false).code, ScanF1);
    // With the script used up the read gives Escape; only endOfInput tells it from an Escape that
    // was typed.
    const KeyRead end = ConsoleReadKey(false);
    EXPECT_EQ(end.code, 0x1B);
    EXPECT_TRUE(end.endOfInput);
}

TEST_F(SimMachineTest, TeletypeActsOnControlBytesAndScrolls)
{
    ConsoleSetCursor(1, 25);
    // Backspace moves back onto the "b" and "c" overwrites it, leaving "ac". The line feed on row
    // 25 scrolls that up to row 24, and the bell draws nothing. The transcript keeps the bytes as
    // written.
    ConsoleWrite("ab\bc\r\nX\a");
    EXPECT_EQ(ScreenRowText(sim, 24), "ac");
    EXPECT_EQ(ScreenRowText(sim, 25), "X");
    EXPECT_EQ(sim.transcript, "ab\bc\r\nX\a");
    ConsoleSetCursor(80, 1);
    // "y" fills the last column of row 1, so "z" wraps to the start of row 2.
    ConsoleWrite("yz");
    EXPECT_EQ(CellAt(sim, 80, 1).character, 'y');
    EXPECT_EQ(CellAt(sim, 1, 2).character, 'z');
    ConsoleSetCursor(200, -3);   // clipped to the screen
    EXPECT_EQ(ConsoleGetCursor().column, 80);
    EXPECT_EQ(ConsoleGetCursor().row, 1);
}

TEST_F(SimMachineTest, PrinterTakesWritesOnlyWhenPresent)
{
    EXPECT_NE(DosOpen("PRN", OpenMode::Write).error, DosError::None);
    sim.printerPresent = true;
    // Device names ignore letter case too, and the same open that failed before now succeeds
    // because the printer is present.
    const HandleResult printer = DosOpen("prn", OpenMode::Write);
    ASSERT_EQ(printer.error, DosError::None);
    EXPECT_EQ(DosWrite(printer.handle, TextBytes("page")).count, 4u);
    EXPECT_EQ(sim.printer, "page");
}

TEST_F(SimMachineTest, ExitRecordsTheCodeAndEndsTheProcess)
{
    // The exit happens in a child process, so the test run survives it and sees only the exit
    // status.
    EXPECT_EXIT(DosExit(7), testing::ExitedWithCode(7), "");
}
