// The inoculation file: a new file byte for byte, the records the recording
// writes, the hash probe with slot 3000 and the full table, and damaged files.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <map>

#include "console/console.h"
#include "disinfect/disinfect.h"
#include "tests/integrity/integrity_fixture.h"

using testing::HasSubstr;
using testing::Not;

namespace {

// The inoculation file is a hash table of 56-byte slots, and the tests check it by slot number and
// raw bytes. A path's hash gives its home slot, from 0 to 2999, and a taken slot sends the search
// on to the next. A new file has 3000 slots, 168000 bytes; slot 3000 is appended only when a
// search runs past the end, which gives 168056. After slot 3000 the search goes on at slot 0. The
// hash of the reversed path is kept in the record to tell apart files that share a name field.
constexpr size_t Slot = 56;

class InoculationFile : public IntegrityTest {
protected:
    std::vector<uint8_t>& Inoc() { return sim.FindFile("C:\\INOC.TLO")->bytes; }
    // The slot must exist: in a file of 168000 bytes, asking for slot 3000 would read past the
    // end.
    std::vector<uint8_t> SlotBytes(size_t slot)
    {
        const auto& bytes = Inoc();
        return {bytes.begin() + long(slot * Slot), bytes.begin() + long(slot * Slot + Slot)};
    }
    // Lays down the free table directly, so a test can fill slots before the first recording.
    void NewFile() { AddFile(sim, "C:\\INOC.TLO", std::vector<uint8_t>(168000, 0xE5)); }
    void PutSlot(size_t slot, const std::vector<uint8_t>& bytes)
    {
        auto& file = Inoc();
        // Slot 3000 is not part of a new file. Putting a record there grows the file to 3001 * 56
        // = 168056 bytes.
        if (file.size() < slot * Slot + Slot)
            file.resize(slot * Slot + Slot, 0xE5);
        std::copy(bytes.begin(), bytes.end(), file.begin() + long(slot * Slot));
    }
    // A foreign used record, matching no path of the tests.
    static std::vector<uint8_t> Foreign() { return UsedSlot("\\NOBODY.XYZ", 2999, 1, 1, {}); }
};

// A path "C:\\<letters>.COM" whose home slot is home (the skip-th such).
std::string PathWithHome(uint16_t home, int skip = 0)
{
    for (int n = 0; n < 2000000; ++n) {
        std::string name;
        // Writes n in base 26 with the lowest letter first and at least two letters, so no name
        // comes twice: 0 gives AA, 1 gives BA, 26 gives AB and 676 gives AAB.
        for (int v = n; name.size() < 2 || v > 0; v /= 26)
            name += char('A' + v % 26);
        const std::string path = "C:\\" + name + ".COM";
        // The skip count goes down only on a path whose home slot matches, because the right side
        // of && is not evaluated otherwise.
        if (PathHash(path.c_str(), 3000) == home && skip-- == 0)
            return path;
    }
    ADD_FAILURE() << "no path with home slot " << home;
    return {};
}

// The name field of a path: its last 13 characters.
std::string NameField(const std::string& path)
{
    // C:\GAMES\PLAYTIME.COM becomes \PLAYTIME.COM, which is exactly 13 characters. A shorter path
    // is kept whole, drive included.
    return path.size() > 13 ? path.substr(path.size() - 13) : path;
}

TEST_F(InoculationFile, NewFileIsThreeThousandFreeSlots)
{
    const FileHandle handle = OpenInoculationFile("C:\\INOC.TLO");
    ASSERT_TRUE(handle.IsOpen());
    DosClose(handle);
    EXPECT_EQ(Inoc(), std::vector<uint8_t>(168000, 0xE5));
    // The count moves in steps of 50 up to 2900 and then one by one from 2951, so 2950 is never
    // printed.
    EXPECT_THAT(sim.transcript, HasSubstr("Initializing Inoculation File.\r\n0000\r0050\r"));
    EXPECT_THAT(sim.transcript, HasSubstr("2900\r2951\r2952\r"));
    EXPECT_THAT(sim.transcript, HasSubstr("2999\r3000\r"));
    EXPECT_THAT(sim.transcript, Not(HasSubstr("2950\r")));
    // Nothing but the file itself is left in the directory.
    EXPECT_FALSE(FileExists(sim, "C:\\$$$.$$$"));
}

TEST_F(InoculationFile, FileThatCannotBeCreatedEndsTheRun)
{
    // EXPECT_EXIT runs the call in a child process, so the exit does not end the other tests.
    EXPECT_EXIT({ (void)OpenInoculationFile("C:\\NODIR\\INOC.TLO"); }, testing::ExitedWithCode(1), "");
}

TEST_F(InoculationFile, RecordHoldsNameHashLengthCodeAndFirstBytes)
{
    // The first 40 bytes differ from the 90h filler, so the 32 bytes kept in the record are
    // recognisable: A to Z, then A to F. The code is taken over all 100 bytes.
    std::vector<uint8_t> program(100, 0x90);
    for (size_t i = 0; i < 40; ++i)
        program[i] = uint8_t('A' + i % 26);
    AddFile(sim, "C:\\GAMES\\PLAYTIME.COM", program);
    ASSERT_EQ(Run(IntegrityMode::RecordInoculation, "C:\\GAMES"), 0);
    const std::string path = "C:\\GAMES\\PLAYTIME.COM";
    const uint16_t home = PathHash(path.c_str(), 3000);
    const std::vector<uint8_t> expected =
        UsedSlot(NameField(path), PathHash(Reversed(path).c_str(), 3000), 100, IntegrityCode(program, 0),
                 std::vector<uint8_t>(program.begin(), program.begin() + 32));
    EXPECT_EQ(SlotBytes(home), expected);
    EXPECT_EQ(Inoc().size(), 168000u);
    EXPECT_THAT(sim.transcript, HasSubstr("Inoculated: \r\n"));
    // Recording again changes nothing.
    const std::vector<uint8_t> before = Inoc();
    ASSERT_EQ(Run(IntegrityMode::RecordInoculation, "C:\\GAMES"), 0);
    EXPECT_EQ(Inoc(), before);
}

TEST_F(InoculationFile, ProbeTakesTheNextSlotsAndSlot3000)
{
    struct Case {
        const char* name;
        std::vector<size_t> taken;   // slots already holding other records
        uint16_t home;
        size_t expectedSlot;
        size_t expectedSize;
    };
    // In the third case home slot 2999 is taken and the file ends there, so the record is appended
    // as slot 3000. In the last case that slot is taken too, and the search wraps round to slot 0
    // without growing the file again.
    const Case cases[] = {
        {"home slot free", {}, 17, 17, 168000},
        {"home taken: the next slot", {17}, 17, 18, 168000},
        {"end of a new file: slot 3000 appended", {2999}, 2999, 3000, 168056},
        {"after slot 3000: slot 0", {2999, 3000}, 2999, 0, 168056},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        NewFile();
        for (const size_t slot : c.taken)
            PutSlot(slot, Foreign());
        const std::string path = PathWithHome(c.home);
        AddFile(sim, path, Of("abc"));
        ASSERT_EQ(Run(IntegrityMode::RecordInoculation, path.c_str()), 0);
        EXPECT_EQ(Inoc().size(), c.expectedSize);
        EXPECT_EQ(SlotBytes(c.expectedSlot)[0], 'R');
        // The name starts at byte 2, after the mark, and ends at a zero byte. The copied slot
        // lives only until the end of this statement, so the string must be built within it.
        EXPECT_EQ(std::string(reinterpret_cast<const char*>(SlotBytes(c.expectedSlot).data()) + 2), NameField(path));
        for (const size_t slot : c.taken)
            EXPECT_EQ(SlotBytes(slot), Foreign());
        // The record is found again where it went.
        char key[128];
        // The lookup gets its own copy of the path, so nothing it does to the buffer can reach
        // path.
        std::snprintf(key, sizeof key, "%s", path.c_str());
        const HandleResult opened = DosOpen("C:\\INOC.TLO", OpenMode::Read);
        InoculationRecord record = {};
        const InoculationLookup lookup = FindInoculationRecord(opened.handle, key, record);
        DosClose(opened.handle);
        EXPECT_TRUE(lookup.found);
        // The offset is in bytes: slot 18 is found at 18 * 56 = 1008.
        EXPECT_EQ(lookup.slotOffset, c.expectedSlot * Slot);
        TearDown();
    }
}

TEST_F(InoculationFile, TwoPathsWithOneHomeSlotAreBothFound)
{
    NewFile();
    std::map<uint16_t, std::string> seen;
    std::string first;
    std::string second;
    for (int n = 0; n < 100000 && second.empty(); ++n) {
        const std::string path = "C:\\P" + std::to_string(n) + ".COM";
        // The map keeps the first path seen for each home slot; emplace adds nothing for a second
        // one and returns the first. With 3000 home slots a pair must turn up by the 3001st path.
        const auto [at, added] = seen.emplace(PathHash(path.c_str(), 3000), path);
        if (!added) {
            first = at->second;
            second = path;
        }
    }
    ASSERT_FALSE(second.empty());
    const size_t home = PathHash(first.c_str(), 3000);
    AddFile(sim, first, Of("abc"));
    AddFile(sim, second, Of("abcd"));
    ASSERT_EQ(Run(IntegrityMode::RecordInoculation, (first + " " + second).c_str()), 0);
    for (const std::string& path : {first, second}) {
        char key[128];
        std::snprintf(key, sizeof key, "%s", path.c_str());
        const HandleResult opened = DosOpen("C:\\INOC.TLO", OpenMode::Read);
        InoculationRecord record = {};
        EXPECT_TRUE(FindInoculationRecord(opened.handle, key, record).found) << path;
        DosClose(opened.handle);
    }
    EXPECT_EQ(SlotBytes(home)[0], 'R');
    // The first file named takes the home slot and the second the one after it. If the lookup
    // stopped at the first used slot, the second file would not be found.
    EXPECT_EQ(SlotBytes(home + 1)[0], 'R');
}

TEST_F(InoculationFile, FullTableIsReportedAndNothingIsOverwritten)
{
    // The two homes start the search at the table's beginning and in its middle, where it has to
    // wrap round before it can call the table full.
    for (const uint16_t home : {uint16_t(0), uint16_t(1234)}) {
        SCOPED_TRACE(home);
        SetUp();
        NewFile();
        // Slot 3000 must be filled as well, or the recording would find room there.
        for (size_t slot = 0; slot <= 3000; ++slot)
            PutSlot(slot, Foreign());
        const std::vector<uint8_t> before = Inoc();
        const std::string path = PathWithHome(home);
        AddFile(sim, path, Of("abc"));
        // A full table does not fail the run: the exit code is still 0 and only the messages tell.
        ASSERT_EQ(Run(IntegrityMode::RecordInoculation, path.c_str()), 0);
        EXPECT_EQ(Inoc(), before);
        EXPECT_THAT(sim.transcript, HasSubstr("Table full...\r\n(" + std::to_string(home) + ")("));
        EXPECT_THAT(sim.transcript, HasSubstr(")(3000)\r\n(" + path + ")\r\n"));
        TearDown();
    }
}

// Past the table's size the full table is said once (one key asked for),
// and the protection entries of every file are still recorded.
TEST_F(InoculationFile, FullTableIsSaidOnceAndRecordingGoesOn)
{
    NewFile();
    for (size_t slot = 0; slot <= 3000; ++slot)
        PutSlot(slot, Foreign());
    for (int i = 0; i < 12; ++i)
        AddFile(sim, "C:\\NEW\\F" + std::to_string(i) + ".COM", Of("abc"));
    ASSERT_EQ(Run(IntegrityMode::RecordProtection | IntegrityMode::RecordInoculation, "C:\\NEW"), 0);
    size_t said = 0;
    for (size_t at = sim.transcript.find("Table full"); at != std::string::npos;
         at = sim.transcript.find("Table full", at + 1))
        ++said;
    EXPECT_EQ(said, 1u);
    // No keys are typed, so each wait for a key reads past the end of the input. One such read
    // means one wait for all 12 files.
    EXPECT_EQ(sim.endOfInputReads, 1);
    const SimFile* protection = sim.FindFile("C:\\TOLVA.DAT");
    ASSERT_NE(protection, nullptr);
    EXPECT_EQ(std::count(protection->bytes.begin(), protection->bytes.end(), '\n'), 12);
}

TEST_F(InoculationFile, SameTailAndCheckHashCountAsOneFile)
{
    // Two directories whose reversed paths hash alike, with the same 13-character tail.
    const std::string tail = "\\LONGNAME.COM";
    std::map<uint16_t, std::string> seen;
    std::string first;
    std::string second;
    for (int n = 0; n < 100000 && second.empty(); ++n) {
        const std::string path = "C:\\D" + std::to_string(n) + tail;
        // Only the reversed path's hash has to agree here. The name fields are equal already,
        // because the tail fills all 13 characters.
        const uint16_t check = PathHash(Reversed(path).c_str(), 3000);
        const auto [at, added] = seen.emplace(check, path);
        if (!added) {
            first = at->second;
            second = path;
        }
    }
    ASSERT_FALSE(second.empty());
    NewFile();
    AddFile(sim, first, Of("abc"));
    ASSERT_EQ(Run(IntegrityMode::RecordInoculation, first.c_str()), 0);
    // Placed in the second path's home slot, the first path's record is
    // taken for the second file's.
    const size_t firstSlot = PathHash(first.c_str(), 3000);
    const size_t secondSlot = PathHash(second.c_str(), 3000);
    // A record is matched by its name field and stored hash alone, so a path that agrees in both
    // finds another file's record. The second file need not even exist.
    PutSlot(secondSlot, SlotBytes(firstSlot));
    char key[128];
    std::snprintf(key, sizeof key, "%s", second.c_str());
    const HandleResult opened = DosOpen("C:\\INOC.TLO", OpenMode::Read);
    InoculationRecord record = {};
    EXPECT_TRUE(FindInoculationRecord(opened.handle, key, record).found);
    DosClose(opened.handle);
}

TEST_F(InoculationFile, DamagedFilesAreReportedAndLeftAlone)
{
    const char* MessageLines[MessageLinesSize] = {};
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
    };
    // Only 168000 and 168056 bytes are sizes a sound table can have. 168010 is ten bytes into slot
    // 3000, and 56 is a whole slot but far too short a table.
    const Case cases[] = {
        {"empty", {}},
        {"truncated", std::vector<uint8_t>(100000, 0xE5)},
        {"part of slot 3000", std::vector<uint8_t>(168010, 0xE5)},
        {"oversized", std::vector<uint8_t>(200000, 0xE5)},
        {"garbage of a slot's size", std::vector<uint8_t>(56, 'R')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        AddFile(sim, "C:\\INOC.TLO", c.bytes);
        AddFile(sim, "C:\\A.COM", Of("abc"));
        // Repair from the inoculation file is switched on, so the refusal from CanRepair further
        // down is due to the damage and not to the setting.
        scanSettings.inoculationEnabled = 1;
        ASSERT_EQ(Run(IntegrityMode::RecordInoculation, "C:\\A.COM"), 0);
        EXPECT_EQ(Inoc(), c.bytes);
        EXPECT_THAT(sim.transcript, HasSubstr("Inoculation file C:\\INOC.TLO is damaged (" +
                                              std::to_string(c.bytes.size()) + " bytes, not 168000)"));
        // Repair neither trusts it nor writes anything.
        sim.transcript.clear();
        EXPECT_FALSE(GenericRepair("C:\\A.COM", "C:\\INOC.TLO", RepairKind::Plain, MessageLines));
        EXPECT_THAT(sim.transcript, HasSubstr("is damaged"));
        EXPECT_EQ(FileBytes(sim, "C:\\A.COM"), Of("abc"));
        SignatureRecord plain{.kind = SignatureKind::File};
        EXPECT_FALSE(CanRepair(plain, "C:\\A.COM"));
        TearDown();
    }
}

}   // namespace
