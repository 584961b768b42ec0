// The one entry of a file repair (CanRepair, RepairFile) and the routine a
// record carries: built-in records by the routine column of the data, records
// a user adds by the name of a built-in record of the same kind.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "disinfect/disinfect.h"
#include "signatures/extra_signatures.h"
#include "signatures/signatures.h"
#include "tests/disinfect/repair_fixture.h"

namespace {

// Shared by the three test routines below. The last test sets it back to 0 before each case, so it
// counts the calls made by a single RepairFile.
int routineCalls = 0;

// Cuts the file to its first 100 bytes.
bool CutTo100(const char*, FileHandle handle, const SignatureRecord&, const RepairData&)
{
    // Under DOS a write of no bytes ends the file at the current position, so the seek to 100
    // followed by the empty write turns a 500-byte file into 100 bytes. Both results are dropped,
    // so the routine reports success even if the cut failed.
    ++routineCalls;
    (void)DosSeek(handle, 100, SeekOrigin::Start);
    (void)DosWrite(handle, {});
    return true;
}

// Reports success with the file untouched, which separates what a routine claims from what it did.
bool ClaimOnly(const char*, FileHandle, const SignatureRecord&, const RepairData&)
{
    ++routineCalls;
    return true;
}

// The counter still goes up, so a refusal can be told from a routine that was never called.
bool Refuse(const char*, FileHandle, const SignatureRecord&, const RepairData&)
{
    ++routineCalls;
    return false;
}

TEST_F(RepairTest, UserRecordsGetTheRoutineOfTheirNameAndKind)
{
    struct Case {
        const char* line;   // type and name; a pattern of its own is added
        const char* name;
        RepairRoutine routine;
        uint8_t disinfectionNumber;
    };
    // The type letter matters as much as the name: WW2048 gets the boot routine under B and none
    // under P, while Greencat.ABCD has its routine only under P.
    const Case cases[] = {
        {"P WW2048(com)", "WW2048(com)", RepairRoutine::DisinfectWw2048, 0},
        {"P WW2048(exe)", "WW2048(exe)", RepairRoutine::DisinfectWw2048, 0},
        {"P Greencat.ABCD", "Greencat.ABCD", RepairRoutine::DisinfectGreencat, 0},
        {"B WW2048", "WW2048", RepairRoutine::DisinfectWw2048Boot, 0},
        {"B FinSpray", "FinSpray", RepairRoutine::DisinfectFinSpray, 0},
        {"B Qrry", "Qrry", RepairRoutine::DisinfectAircop, 0},
        {"B WXYC", "WXYC", RepairRoutine::DisinfectWxyc, 0},
        // The built-in string interpreter comes with the record's string.
        {"P Quit-1992", "Quit-1992", RepairRoutine::RunDisinfectionString, 1},
        // A name of the other kind, or of no built-in record: no routine.
        {"P WW2048", "WW2048", RepairRoutine::None, 0},
        {"B Greencat.ABCD", "Greencat.ABCD", RepairRoutine::None, 0},
        {"P Nobody.Knows", "Nobody.Knows", RepairRoutine::None, 0},
    };
    // Starting at 10 keeps the number at two digits: the eleven cases give "user record no.10" to
    // "user record no.20", all 17 bytes long, so no pattern is the beginning of another.
    auto patternOf = [](size_t n) { return "user record no." + std::to_string(10 + n); };
    std::string file;
    for (size_t n = 0; n < std::size(cases); ++n)
        file += std::string(cases[n].line) + " " + HexOf(patternOf(n)) + "\r\n";
    // This rebuilds the tables, so record pointers are taken only after it.
    UseSignatureFile(file);
    for (size_t n = 0; n < std::size(cases); ++n) {
        const Case& c = cases[n];
        SCOPED_TRACE(c.line);
        const std::vector<uint8_t> pattern = TextBytes(patternOf(n));
        const SignatureRecord* record = nullptr;
        // The search goes by pattern and starts behind the built-in records, because most of these
        // names also belong to a built-in record and a search by name could stop there. A null
        // name ends the table.
        for (size_t i = BuiltinSignatureCount; SignatureTable[i].name != nullptr; ++i)
            if (std::vector<uint8_t>(SignatureTable[i].pattern, SignatureTable[i].pattern + SignatureTable[i].length) ==
                pattern)
                record = &SignatureTable[i];
        // The checks below read through the pointer, so a missing record has to end the test here.
        ASSERT_NE(record, nullptr);
        EXPECT_STREQ(record->name, c.name);
        ASSERT_EQ(record->kind, c.line[0] == 'B' ? SignatureKind::Boot : SignatureKind::File) << "the added record";
        EXPECT_EQ(record->routine, c.routine);
        EXPECT_EQ(DisinfectionNumber(*record), c.disinfectionNumber);
        EXPECT_EQ(HasRepairRoutine(*record), c.routine != RepairRoutine::None);
    }
}

TEST_F(RepairTest, ExtraDatabaseRecordsGetTheRoutineOfTheirName)
{
    ASSERT_EQ(AddExtraSignatures("Greencat.ABCD:0:*:" + HexOf("extra Greencat 16") +
                                     "\nUnlisted:0:*:" + HexOf("extra unlisted 16") + "\n",
                                 "user.ndb", SignatureKind::File, nullptr),
              2u);
    ASSERT_EQ(
        AddExtraSignatures("WW2048:0:*:" + HexOf("extra WW2048 boot") + "\n", "boot.ndb", SignatureKind::Boot, nullptr),
        1u);
    // Called once, after both databases are added and before the first search.
    FinishExtraSignatures();
    const std::pair<std::string, RepairRoutine> cases[] = {
        {"extra Greencat 16", RepairRoutine::DisinfectGreencat},
        {"extra unlisted 16", RepairRoutine::None},
        {"extra WW2048 boot", RepairRoutine::DisinfectWw2048Boot},
    };
    for (const auto& [text, routine] : cases) {
        SCOPED_TRACE(text);
        std::vector<uint8_t> buffer = Filler(200);
        // The text lies at offset 50 of 200 filler bytes, so the search has to find it inside the
        // buffer and not just at its start.
        Put(buffer, 50, TextBytes(text));
        const SignatureMatch match = FindSignature(buffer.data(), uint16_t(buffer.size()));
        ASSERT_NE(match.record, nullptr);
        EXPECT_TRUE(IsExtraSignature(match.record));
        EXPECT_EQ(match.record->routine, routine);
    }
}

// The routine runs on a read-write handle of its own, and its success counts
// only when the file changed; a boot record's routine never runs on a file.
TEST_F(RepairTest, RoutineCountsOnlyWhenTheFileChanged)
{
    struct Case {
        const char* name;
        FileRoutine routine;
        SignatureKind kind;
        bool allowed;
        bool repaired;
        // Tells apart cases that all end unrepaired: a refusal makes 1 call, a forbidden repair or
        // a boot record 0.
        int calls;
    };
    const Case cases[] = {
        {"changes the file", CutTo100, SignatureKind::File, true, true, 1},
        {"claims success, changes nothing", ClaimOnly, SignatureKind::File, true, false, 1},
        {"refuses", Refuse, SignatureKind::File, true, false, 1},
        {"no more repairs allowed", CutTo100, SignatureKind::File, false, false, 0},
        {"boot record", CutTo100, SignatureKind::Boot, true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        StartRun();
        routineCalls = 0;
        // Puts the case's routine in the place of DisinfectSunday, the one the record below names.
        // The object has to stay alive until RepairFile has run.
        const FileRoutineReplacement replaced(RepairRoutine::DisinfectSunday, c.routine);
        const SignatureRecord record{.kind = c.kind, .name = "Test", .routine = RepairRoutine::DisinfectSunday};
        const std::vector<uint8_t> bytes = Filler(500);
        // Written anew for each case, since the first one leaves only 100 bytes.
        AddFile(sim, "C:\\T.COM", bytes);
        RepairHit hit;
        hit.routineAllowed = c.allowed;
        EXPECT_EQ(RepairFile("C:\\T.COM", record, hit), c.repaired);
        EXPECT_EQ(routineCalls, c.calls);
        EXPECT_EQ(FileBytes(sim, "C:\\T.COM").size(), c.repaired ? 100u : 500u);
        // The answer follows the record's kind and not routineAllowed: with no more repairs
        // allowed, CanRepair is still true although RepairFile returns false.
        EXPECT_EQ(CanRepair(record, "C:\\T.COM"), c.kind == SignatureKind::File);
    }
}

}   // namespace
