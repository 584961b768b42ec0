// Generic repair from the inoculation file: the rebuilt copy, its check,
// the question, the temporary file, and the infected-file dialog around it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "console/console.h"
#include "disinfect/disinfect.h"
#include "run_state/counters.h"
#include "tests/integrity/integrity_fixture.h"

using testing::HasSubstr;
using testing::Not;

namespace {

// Records a clean 300-byte program in the inoculation file, then changes the program and checks
// what the repair makes of it. The repair has only the record to work from: the old length, a
// check code and the first bytes. It can therefore undo a changed start and an added end, but
// nothing in between. SetUp must record before a test changes the file, or the changed bytes would
// become the reference. The dialog test covers the path from the user's key through the offer of a
// repair to the repair's own question.
class GenericRepairTest : public IntegrityTest {
protected:
    void SetUp() override
    {
        IntegrityTest::SetUp();
        // The values run from 1 to 251 and neighbours always differ, so a shifted or wrongly cut
        // copy does not match. Byte 0 is 1, byte 1 is 8, and byte 36 is 1 + 252 % 251 = 2.
        for (size_t i = 0; i < original.size(); ++i)
            original[i] = uint8_t(1 + i * 7 % 251);
        AddFile(sim, "C:\\GAMES\\PLAY.COM", original);
        ASSERT_EQ(Run(IntegrityMode::RecordInoculation, "C:\\GAMES\\PLAY.COM"), 0);
        // The recording's own messages are dropped, so later checks see just what the repair
        // prints.
        sim.transcript.clear();
    }
    // What a file virus leaves: a jump at the start and its body at the end.
    std::vector<uint8_t> Infected(const std::string& body = "VIRUS BODY") const
    {
        std::vector<uint8_t> bytes = original;
        // E9h is a near jump, followed by its distance with the low byte first, here 1234h. With
        // the default body the file grows from 300 to 310 bytes.
        bytes[0] = 0xE9;
        bytes[1] = 0x34;
        bytes[2] = 0x12;
        bytes.insert(bytes.end(), body.begin(), body.end());
        return bytes;
    }
    std::vector<uint8_t>& Play() { return sim.FindFile("C:\\GAMES\\PLAY.COM")->bytes; }
    bool TemporaryLeft()
    {
        // Looks through every directory of drive C: for the characters of a temporary name. It
        // would also count such a file put there by the test itself.
        for (const auto& [key, file] : sim.drives[2].files)
            if (key.find("$$$") != std::string::npos)
                return true;
        return false;
    }

    std::vector<uint8_t> original = std::vector<uint8_t>(300);
};

TEST_F(GenericRepairTest, LengthenedFileIsRebuiltOnlyAfterYes)
{
    const char* MessageLines[MessageLinesSize] = {};
    struct Case {
        const char* keys;
        bool repaired;
    };
    // Escape counts as no. After either refusal the file must still hold the infected bytes, not a
    // half-finished repair.
    const Case cases[] = {{"Y", true}, {"N", false}, {"\x1B", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        SetUp();
        Play() = Infected();
        TypeKeys(sim, c.keys);
        EXPECT_EQ(GenericRepair("C:\\GAMES\\PLAY.COM", "C:\\INOC.TLO", RepairKind::Plain, MessageLines), c.repaired);
        EXPECT_THAT(KeyScreen(sim), HasSubstr("Press 'Y' to complete repair, or 'N' to leave the"));
        EXPECT_EQ(Play(), c.repaired ? original : Infected());
        EXPECT_FALSE(TemporaryLeft());
        if (!c.repaired) {
            // The repair hands its reason back through the caller's array; the infected-file
            // dialog shows the same lines in its next box.
            EXPECT_STREQ(MessageLines[1], "    This is because you have chosen to");
            EXPECT_STREQ(MessageLines[2], "    leave the infected file in place.");
        }
        TearDown();
    }
}

TEST_F(GenericRepairTest, FileChangedInsideCannotBeRepaired)
{
    const char* MessageLines[MessageLinesSize] = {};
    // Byte 150 lies past the first bytes kept in the record, so no rebuilt copy can match the
    // code. It goes from 2Fh to 7Ah, and the file must keep that value even though a Y is waiting.
    Play()[150] ^= 0x55;
    TypeKeys(sim, "Y");
    EXPECT_FALSE(GenericRepair("C:\\GAMES\\PLAY.COM", "C:\\INOC.TLO", RepairKind::Plain, MessageLines));
    EXPECT_THAT(KeyScreen(sim), HasSubstr("The file could not be repaired.  This may be due to an update to a"));
    EXPECT_EQ(Play()[150], original[150] ^ 0x55);
    EXPECT_FALSE(TemporaryLeft());
}

TEST_F(GenericRepairTest, ExistingTemporaryNameIsNeverTouched)
{
    const char* MessageLines[MessageLinesSize] = {};
    AddFile(sim, "C:\\GAMES\\$$$.$$$", Of("mine"));
    Play() = Infected();
    TypeKeys(sim, "Y");
    EXPECT_TRUE(GenericRepair("C:\\GAMES\\PLAY.COM", "C:\\INOC.TLO", RepairKind::Plain, MessageLines));
    EXPECT_EQ(Play(), original);
    EXPECT_EQ(FileBytes(sim, "C:\\GAMES\\$$$.$$$"), Of("mine"));
    // TemporaryLeft would find the test's own file here, so the entries are counted instead. A
    // sixth one would be a temporary file left behind.
    EXPECT_EQ(sim.drives[2].files.size(), 5u);   // GAMES, PLAY.COM, $$$.$$$, INOC.TLO, CRITICAL.TLO
}

TEST_F(GenericRepairTest, FailuresSayWhy)
{
    const char* MessageLines[MessageLinesSize] = {};
    struct Case {
        const char* path;
        const char* inoculation;
        const char* text;
    };
    const Case cases[] = {
        {"C:\\GAMES\\NONE.COM", "C:\\INOC.TLO", "\r\nCan't open input file: C:\\GAMES\\NONE.COM\r\n"},
        {"C:\\GAMES\\PLAY.COM", "C:\\NO.TLO", "\r\nCan't open inoculation file: C:\\NO.TLO\r\n"},
        {"C:\\GAMES\\OTHER.COM", "C:\\INOC.TLO",
         "\r\nNo inoc record found for: C:\\GAMES\\OTHER.COM in C:\\INOC.TLO\r\n"},
    };
    // Added after SetUp made its recording, so this file exists but has no record.
    AddFile(sim, "C:\\GAMES\\OTHER.COM", Of("abc"));
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        sim.transcript.clear();
        EXPECT_FALSE(GenericRepair(c.path, c.inoculation, RepairKind::Plain, MessageLines));
        EXPECT_THAT(sim.transcript, HasSubstr(c.text));
    }
    EXPECT_EQ(FileBytes(sim, "C:\\GAMES\\OTHER.COM"), Of("abc"));
}

TEST_F(GenericRepairTest, RepairIsOfferedOncePerFileWithoutARoutine)
{
    scanSettings.inoculationEnabled = 1;
    const SignatureRecord plain{.kind = SignatureKind::File, .name = "Plain"};
    EXPECT_TRUE(CanRepair(plain, "C:\\GAMES\\PLAY.COM"));
    // Asking uses up the offer: the first call for a path says yes and the next says no. An extra
    // call, even just to test, would take the choice away from the user. A virus with a repair
    // routine of its own is not limited this way.
    EXPECT_FALSE(CanRepair(plain, "C:\\GAMES\\PLAY.COM"));
    EXPECT_FALSE(CanRepair(plain, "C:\\GAMES\\NONE.COM"));
    const SignatureRecord routine{
        .kind = SignatureKind::File, .name = "Routine", .routine = RepairRoutine::DisinfectSunday};
    EXPECT_TRUE(CanRepair(routine, "C:\\GAMES\\PLAY.COM"));
    EXPECT_TRUE(CanRepair(routine, "C:\\GAMES\\PLAY.COM"));
}

TEST_F(GenericRepairTest, InfectedFileDialog)
{
    const SignatureRecord virus{.kind = SignatureKind::File, .name = "Test"};
    struct Case {
        const char* name;
        const char* path;
        const char* keys;
        bool removed;
        bool repaired;
        const char* lastBox;
    };
    const Case cases[] = {
        {"repaired", "C:\\GAMES\\PLAY.COM", "DY", false, true, "The infected program can be successfully disinfected."},
        {"declined, then ignored", "C:\\GAMES\\PLAY.COM", "DNI", false, false,
         "Unable to repair virus infection found in file.\nThis is because you have chosen to\n"
         "leave the infected file in place.\nPress `R' to remove, or `I' to ignore."},
        {"removed", "C:\\GAMES\\PLAY.COM", "R", true, false,
         "Press `D' to disinfect, `R' to remove, or `I' to ignore."},
        {"no record: D is not offered", "C:\\GAMES\\OTHER.COM", "DI", false, false,
         "is infected with the `Test Virus'\nPress `R' to remove, or `I' to ignore."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        scanSettings.inoculationEnabled = 1;
        AddFile(sim, "C:\\GAMES\\OTHER.COM", Of("abc"));
        Play() = Infected();
        TypeKeys(sim, c.keys);
        const HandleResult opened = DosOpen(c.path, OpenMode::Read);
        FileHandle handle = opened.handle;
        EXPECT_EQ(HandleInfectedFile(c.path, virus, RepairData{}, handle, "C:\\INOC.TLO"), c.repaired);
        std::string box;
        for (int row = 1; row <= 25; ++row) {
            std::string text = KeyScreenRowText(sim, row);
            // Blanks and the box's vertical lines are cut from both ends, and rows with nothing
            // else are dropped. Lines of a box that have an empty row between them thus become
            // neighbours, as the expected texts have them.
            const size_t start = text.find_first_not_of(" \xBA\xB3|");
            const size_t end = text.find_last_not_of(" \xBA\xB3|");
            if (start != std::string::npos)
                box += text.substr(start, end - start + 1) + "\n";
        }
        EXPECT_THAT(box, HasSubstr(c.lastBox));
        EXPECT_EQ(FileExists(sim, c.path), !c.removed);
        // The exit flag reports a virus still on the disk, so it is set only when the file was
        // neither removed nor repaired.
        EXPECT_EQ((scanCounters.ExitFlags & ExitFlag::InfectedFile) != 0, !c.removed && !c.repaired);
        if (c.repaired) {
            EXPECT_EQ(Play(), original);
        }
        DosClose(handle);
        TearDown();
    }
}

}   // namespace
