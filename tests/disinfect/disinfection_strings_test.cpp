// Disinfection strings: the text form and its parser, and the interpreter
// on every built-in string, with the strings that do not fit a file.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/internal/phases.h"
#include "tests/disinfect/repair_fixture.h"

using testing::HasSubstr;

namespace {

// Checks disinfection strings from their text up to a repaired file. The parser tests feed text to
// ParseDisinfectionStrings and look at the entries it stores behind the built-in ones in
// DisinfectionStringTable. The repair tests go the other way: InfectCom and InfectExe read an
// entry backwards to build an infected host, which the repair must turn back into the clean one.
// Strings that cannot apply go through RunString, and the file must keep every byte. The stored
// strings and the simulated machine's transcript outlive a single parse, so tests reset or clear
// them between cases.
bool SameString(const DisinfectionString& a, const DisinfectionString& b)
{
    // Equal counts are settled here, so the loop can use a.count as the bound for both.
    // pairedWithNext is left out of the comparison: it tells how an entry is linked to the next
    // one, not what the string does.
    if (a.type != b.type || a.endCut != b.endCut || a.cutPoint != b.cutPoint || a.count != b.count)
        return false;
    for (size_t i = 0; i < a.count; ++i)
        if (a.operations[i].length != b.operations[i].length || a.operations[i].source != b.operations[i].source ||
            a.operations[i].destination != b.operations[i].destination)
            return false;
    return true;
}

const DisinfectionString& External(size_t i)
{
    // External strings follow the built-in ones in the same table. With 11 built-in entries (0 to
    // 10), External(0) is table entry 11, the index the later tests use directly.
    return DisinfectionStringTable[BuiltinDisinfectionStrings + i];
}

std::string Copies(int n)
{
    std::string text;
    // Each copy is nine digits: length 1, source i, destination 0. For i = 9 that is 1 0009 0000,
    // which is why the tenth operation is later expected to have source 9.
    for (int i = 0; i < n; ++i)
        text += "1000" + std::string(1, char('0' + i)) + "0000";
    return text;
}

}   // namespace

TEST(ReadHexField, ReadsFieldsOfOneTwoAndFourDigits)
{
    // Position 2 skips the mark and the type letter, so the first digit read is the 1.
    HexFieldReader reader{"<C1aF09Z", 2};
    uint16_t value = 0;
    ASSERT_TRUE(ReadHexField(reader, 1, value));
    EXPECT_EQ(value, 0x1);
    ASSERT_TRUE(ReadHexField(reader, 2, value));
    EXPECT_EQ(value, 0xAF);
    EXPECT_FALSE(ReadHexField(reader, 4, value)) << "a Z where a digit stands";
    // A failed read must leave the position alone. The digits 0 and 9 were good before the Z
    // stopped the four-digit read, yet the next two-digit read still starts at the 0 and gives
    // 09h.
    EXPECT_EQ(reader.position, 5u);
    ASSERT_TRUE(ReadHexField(reader, 2, value));
    EXPECT_EQ(value, 0x09);
    EXPECT_FALSE(ReadHexField(reader, 1, value));
    ASSERT_TRUE(ReadHexField(reader, 0, value));
    EXPECT_EQ(reader.position, 0u) << "n = 0 starts again";
    HexFieldReader shortText{"12", 0};
    EXPECT_FALSE(ReadHexField(shortText, 4, value)) << "nothing past the terminator";
}

TEST_F(RepairTest, ParserStoresWholeStringsOnly)
{
    struct Case {
        const char* name;
        std::string text;
        // Strings stored by one parse into an empty external area.
        int stored;
        // Expected link on the first external entry: set when the same text holds a second good
        // string.
        bool paired;
        // Part of the expected output; nullptr demands an empty transcript, so a good string must
        // be accepted silently.
        const char* message;
    };
    // The digits behind the type are endCut (4), cutPoint (4), then length (1), source (4) and
    // destination (4) for each copy. The first case reads C, FFFF, FFD5, 4, FFE7, 0000: no cut
    // from the end, cut at base - 43, four bytes from base - 25 to offset 0. A bad string is
    // skipped as a whole and parsing goes on behind it.
    const Case cases[] = {
        {"the first built-in string", "<CFFFFFFD54FFE70000>", 1, false, nullptr},
        {"lower case", "<cffffffd54ffe70000>", 1, false, nullptr},
        {"no copy", "<EFFFF13A8>", 1, false, nullptr},
        {"two strings, text between", "<CFFFFFFD54FFE70000>, then <EFFFF13A8>", 2, true, nullptr},
        {"ten copies", "<CFFFF0000" + Copies(10) + ">", 1, false, nullptr},
        {"eleven copies", "<CFFFF0000" + Copies(11) + ">", 0, false, "Bad Disinfection String:|<CFFFF0000"},
        {"no closing mark", "<CFFFFFFD54FFE70000", 0, false, "Bad Disinfection String:|<CFFFFFFD54FFE70000|"},
        {"ends inside a copy", "<CFFFFFFD54FF", 0, false, "Bad Disinfection String:"},
        {"no digit", "<CFFFFFFG54FFE70000>", 0, false, "Bad Disinfection String:"},
        {"unknown type", "<XFFFFFFD5>", 0, false, "Bad Disinfection String:|<XFFFFFFD5>|"},
        {"bad first, good second", "<CFFFFZ><EFFFF13A8>", 1, false, "Bad Disinfection String:|<CFFFFZ>|"},
        {"good first, bad second", "<EFFFF13A8><C>", 1, false, "Bad Disinfection String:|<C>|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetSignatureState();
        sim.transcript.clear();
        // The result is the number of external strings held before the call, hence 0 after a reset
        // even when nothing could be stored.
        EXPECT_EQ(ParseDisinfectionStrings(c.text.c_str(), ConsoleTalk), 0);
        EXPECT_EQ(signatureState.externalDisinfectionCount, c.stored);
        EXPECT_EQ(External(0).pairedWithNext, c.paired);
        if (c.message != nullptr)
            EXPECT_THAT(sim.transcript, HasSubstr(c.message));
        else
            EXPECT_EQ(sim.transcript, "");
    }
    ResetSignatureState();
    (void)ParseDisinfectionStrings("<CFFFFFFD54FFE70000>", ConsoleTalk);
    EXPECT_TRUE(SameString(External(0), DisinfectionStringTable[0])) << "the text form of entry 0";
    const std::string ten = "<CFFFF0000" + Copies(10) + ">";
    (void)ParseDisinfectionStrings(ten.c_str(), ConsoleTalk);
    // No reset since the last parse, so the ten-copy string lands in the second external slot.
    EXPECT_EQ(External(1).count, 10);
    EXPECT_EQ(External(1).operations[9].source, 9);
}

TEST_F(RepairTest, ParserRefusesTheTwentyFirstString)
{
    // Each call returns the count from before it, so 19 calls give 0 to 18 and leave one of the 20
    // slots free.
    for (int i = 0; i < 19; ++i)
        EXPECT_EQ(ParseDisinfectionStrings("<EFFFF13A8>", ConsoleTalk), i);
    // The first string of this text takes the last slot and the second has none. The link must
    // then stay clear, or entry 19 would point past the stored strings.
    EXPECT_EQ(ParseDisinfectionStrings("<CFFFFFFD54FFE70000><EFFFF13A8>", ConsoleTalk), 19);
    EXPECT_EQ(signatureState.externalDisinfectionCount, 20);
    EXPECT_FALSE(External(19).pairedWithNext) << "its second string found no room";
    EXPECT_THAT(sim.transcript, HasSubstr("Maximum External Disinfectors Already Used.\a"));
    sim.transcript.clear();
    EXPECT_EQ(ParseDisinfectionStrings("<CFFFFFFD54FFE70000><EFFFF13A8>", ConsoleTalk), 20);
    EXPECT_EQ(signatureState.externalDisinfectionCount, 20);
    EXPECT_EQ(sim.transcript, "Maximum External Disinfectors Already Used.\a\r\n") << "one message";
}

namespace {

// An infected copy of a host made to fit one string: the virus appended
// behind the host, the bytes the string puts back kept where it takes them
// from, the start (or the header's fields) overwritten, and the record's
// pattern in the virus body.
struct Infection {
    std::vector<uint8_t> clean;
    std::vector<uint8_t> infected;
};

Infection InfectCom(const DisinfectionString& entry, const std::vector<uint8_t>& pattern)
{
    Infection result;
    result.clean = CleanCom(600);
    const int64_t h = int64_t(result.clean.size());
    // The string cuts at base + cutPoint, so base is chosen to make the cut fall on the host's
    // end. With a cutPoint of -43 and 600 bytes of host, base is 643.
    const int64_t base = h - entry.cutPoint;
    std::vector<uint8_t> file = result.clean;
    Put(file, size_t(h), Filler(800, "virus body "));
    for (size_t i = 0; i < entry.count; ++i) {
        const DisinfectionCopy& copy = entry.operations[i];
        for (int k = 0; k < copy.length; ++k) {
            // Read from the clean host, not from file: an earlier copy may already have
            // overwritten the same place there with 5Ah.
            file[size_t(base + copy.source + k)] = result.clean[size_t(copy.destination + k)];
            file[size_t(copy.destination + k)] = 0x5A;
        }
    }
    // Carioca's second copy takes the last of its first copy's bytes again:
    // the repaired start then holds that byte twice.
    for (size_t i = 0; i < entry.count; ++i) {
        const DisinfectionCopy& copy = entry.operations[i];
        for (int k = 0; k < copy.length; ++k)
            result.clean[size_t(copy.destination + k)] = file[size_t(base + copy.source + k)];
    }
    // Written after the copies, since a copy with destination 0 would overwrite the jump with 5Ah.
    // The interpreter takes base from this jump's operand.
    file[0] = 0xE9;   // jmp base + 3
    PutWord(file, 1, uint16_t(base));
    // The pattern goes behind the whole body, where no saved bytes can land on it, and the cut at
    // the host's end removes it again.
    Put(file, file.size(), pattern);
    Put(file, file.size(), Filler(16, "tail "));
    result.infected = file;
    return result;
}

Infection InfectExe(const DisinfectionString& entry, const std::vector<uint8_t>& pattern)
{
    Infection result;
    // The string's own contents pick the layout. For one without copies, such as a cutPoint of
    // 13A8h (5032), the host gets its entry at 32 + 100 = 132 and a length of 5164, so entry +
    // cutPoint is its end.
    const bool copies = entry.count != 0;
    // A string that puts back no header keeps the host's own entry point:
    // the host then ends cutPoint bytes behind it.
    result.clean = copies ? CleanExe(2000) : CleanExe(size_t(32 + 100 + entry.cutPoint), 100);
    const int64_t h = int64_t(result.clean.size());
    std::vector<uint8_t> file = result.clean;
    Put(file, size_t(h), Filler(900, "virus body "));
    if (copies) {
        const int64_t base = h - entry.cutPoint;
        for (size_t i = 0; i < entry.count; ++i) {
            const DisinfectionCopy& copy = entry.operations[i];
            for (int k = 0; k < copy.length; ++k) {
                file[size_t(base + copy.source + k)] = result.clean[size_t(copy.destination + k)];
                file[size_t(copy.destination + k)] = 0x33;
            }
        }
        // The header takes 32 bytes, so a base of 2100 gives 2068: IP 4 and CS 129, and 129 * 16 +
        // 4 + 32 is 2100 again. Set after the copies, which may fill these same fields with 33h.
        PutWord(file, 0x14, uint16_t((base - 32) % 16));   // CS:IP of the virus
        PutWord(file, 0x16, uint16_t((base - 32) / 16));
    }
    Put(file, file.size(), pattern);
    Put(file, file.size(), Filler(16, "tail "));
    result.infected = file;
    return result;
}

}   // namespace

TEST_F(RepairTest, EveryBuiltInStringRepairsItsInfection)
{
    struct Case {
        const char* virus;
        uint8_t number;   // the record's: its first entry + 1
        size_t entry;     // the one the file's type takes
        bool exe;
    };
    const Case cases[] = {
        {"Quit-1992", 1, 0, false},  {"Quit-1992", 1, 1, true},        {"Carioca.A", 3, 2, false},
        {"Carioca.A", 3, 3, true},   {"Grither", 5, 4, false},         {"Npox.900", 6, 5, false},
        {"Npox.900", 6, 6, true},    {"South African 1", 8, 7, false}, {"Typo", 9, 8, false},
        {"Carioca.B", 10, 9, false}, {"Carioca.B", 10, 10, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.virus) + (c.exe ? " EXE" : " COM"));
        // A record's number leads to its first entry; a COM and EXE pair lies in two neighbouring
        // entries. Carioca.A has number 3, so a COM takes entry 2 and an EXE entry 3.
        ASSERT_EQ(DisinfectionNumber(*RecordNamed(c.virus)), c.number);
        const DisinfectionString& entry = DisinfectionStringTable[c.entry];
        const Infection infection =
            c.exe ? InfectExe(entry, PatternBytes(c.virus)) : InfectCom(entry, PatternBytes(c.virus));
        ExpectRepaired(sim, c.exe ? "C:\\HOST.EXE" : "C:\\HOST.COM", infection.infected, infection.clean, c.virus);
    }
}

// InfectCom derives its layout from the table entry, so a wrong entry would still match its own
// infection. Here the offsets are written out by hand and pin the entry's real values.
TEST_F(RepairTest, QuitComByHand)
{
    // 40 bytes of host, then the virus: the jump goes to base + 3 with base
    // = 40 + 43; the host's first four bytes lie at base - 25.
    std::vector<uint8_t> clean = CleanCom(40);
    std::vector<uint8_t> infected = clean;
    // The fourth byte is changed as well, because the string puts back four bytes while the jump
    // covers three.
    Put(infected, 0, {0xE9, 83, 0x00, 0x90});
    Put(infected, 40, Filler(200, "virus "));
    Put(infected, 83 - 25, {clean[0], clean[1], clean[2], clean[3]});
    Put(infected, 150, PatternBytes("Quit-1992"));
    ExpectRepaired(sim, "C:\\Q.COM", infected, clean, "Quit-1992");
}

namespace {

// A record that uses external entry i.
SignatureRecord UsingEntry(size_t index)
{
    SignatureRecord record;
    record.kind = SignatureKind::File;
    record.name = "Test";
    // The number, index + 1, sits above bit 0: entry 11 gives 12 << 1 = 24. The byte has room for
    // indexes up to 126.
    record.flags = uint8_t((index + 1) << 1);
    return record;
}

bool RunString(SimMachine& sim, const std::vector<uint8_t>& bytes, const SignatureRecord& record)
{
    // The name stays T.COM even for EXE contents; the repair goes by the file's bytes, as the
    // "type: E" message in a later test shows.
    AddFile(sim, "C:\\T.COM", bytes);
    const HandleResult opened = DosOpen("C:\\T.COM", OpenMode::ReadWrite);
    // EXPECT, because gtest's ASSERT macros need a function that returns void.
    EXPECT_EQ(opened.error, DosError::None);
    const bool done = RunDisinfectionString("C:\\T.COM", opened.handle, record, RepairData{});
    (void)DosClose(opened.handle);
    return done;
}

}   // namespace

TEST_F(RepairTest, StringsThatDoNotFitChangeNothing)
{
    // E9 0020: base 20h. External entry 11 holds the string under test.
    std::vector<uint8_t> com = Filler(100);
    Put(com, 0, {0xE9, 0x20, 0x00});
    struct Case {
        const char* name;
        const char* text;
        std::vector<uint8_t> file;
        bool done;
        std::vector<uint8_t> expected;
    };
    // Source 0005h counts from base 20h, so the three bytes come from 25h to 27h.
    std::vector<uint8_t> restored = com;
    Put(restored, 0, {com[0x25], com[0x26], com[0x27]});
    std::vector<uint8_t> cut = com;
    // Two strings reach this length of 48: base 20h + 0010h, and the file's end, 100, plus FFCCh
    // (-52).
    cut.resize(0x30);
    // The limits, for a file of 100 bytes: 20h + 0044h is 100 and allowed, 0045h is 101 and
    // refused. Source 0042h starts at 98 and destination 0063h at 99, so three bytes run past the
    // end. The string with a good copy and a bad cut shows that everything is checked before the
    // first write.
    const Case cases[] = {
        {"bytes put back, no cut", "<CFFFFFFFF300050000>", com, true, restored},
        {"cut only", "<CFFFF0010>", com, true, cut},
        {"cut from the end", "<CFFCCFFFF>", com, true, cut},
        {"cut at the length", "<CFFFF0044>", com, true, com},
        {"source before the file", "<CFFFFFFFF3FF000000>", com, false, com},
        {"source past the end", "<CFFFFFFFF300420000>", com, false, com},
        {"destination past the end", "<CFFFFFFFF300050063>", com, false, com},
        {"negative destination", "<CFFFFFFFF30005FFFF>", com, false, com},
        {"cut past the end", "<CFFFF0045>", com, false, com},
        {"cut at 0", "<CFFFFFFE0>", com, false, com},
        {"cut before the start", "<CFF00FFFF>", com, false, com},
        {"a good copy, then a bad cut", "<CFFFF0050300050000>", com, false, com},
        {"no jump at the start", "<CFFFF0010>", Filler(100), false, Filler(100)},
        {"shorter than a header", "<CFFFF0001>", Bytes(0xE9, 0x01, 0x00, 0x90), false, Bytes(0xE9, 0x01, 0x00, 0x90)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without the reset, the next string would land in entry 12 while the record still named
        // entry 11.
        ResetSignatureState();
        (void)ParseDisinfectionStrings(c.text, ConsoleTalk);
        // A string the parser rejected would also leave the file unchanged, and the refusal cases
        // would pass without testing the interpreter.
        ASSERT_EQ(signatureState.externalDisinfectionCount, 1);
        EXPECT_EQ(RunString(sim, c.file, UsingEntry(11)), c.done);
        EXPECT_EQ(FileBytes(sim, "C:\\T.COM"), c.expected);
    }
}

TEST_F(RepairTest, EntryOfTheOtherTypeIsNotUsed)
{
    // Grither's number leads to entry 4, which has no EXE string linked behind it. The key typed
    // beforehand answers the prompt that reports this.
    std::vector<uint8_t> exe = CleanExe(600);
    // Grither's string is for COM files only: an EXE is left alone.
    TypeKeys(sim, " ");
    EXPECT_FALSE(RunRoutineOn(sim, "C:\\G.EXE", exe, "Grither"));
    EXPECT_THAT(sim.transcript, HasSubstr("No disinfection string found for type: E. Press a key."));
    EXPECT_EQ(FileBytes(sim, "C:\\G.EXE"), exe);
    // A lone external string is never followed into another text's string.
    ResetSignatureState();
    (void)ParseDisinfectionStrings("<CFFFF0010>", ConsoleTalk);
    (void)ParseDisinfectionStrings("<EFFFF0010>", ConsoleTalk);
    // Cleared so that the message found below comes from this run and not from Grither's. The two
    // strings came from separate parses, so entry 11 has no link to the E string in entry 12.
    sim.transcript.clear();
    TypeKeys(sim, " ");
    EXPECT_FALSE(RunString(sim, exe, UsingEntry(11)));
    EXPECT_THAT(sim.transcript, HasSubstr("type: E"));
    EXPECT_EQ(FileBytes(sim, "C:\\T.COM"), exe);
    // An index past the stored strings names nothing.
    EXPECT_FALSE(RunString(sim, exe, UsingEntry(13)));
    EXPECT_EQ(FileBytes(sim, "C:\\T.COM"), exe);
}

TEST_F(RepairTest, BuiltInStringsAreLinkedToTheirRecords)
{
    for (const char* name : {"Quit-1992", "Carioca.A", "Grither", "Npox.900", "South African 1", "Typo", "Carioca.B"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(FileRoutineOf(*RecordNamed(name)), &RunDisinfectionString);
    }
    // A record without a disinfection string or routine of its own gets none.
    EXPECT_EQ(FileRoutineOf(*RecordNamed("EICAR-Test-File")), nullptr);
}

TEST_F(RepairTest, StringFromTheSignatureFileRepairsItsVirus)
{
    // "EXTERNAL-VIRUS-1" as the pattern, with a COM string like Quit-1992's.
    AddFile(sim, "C:\\TOLVA\\TOLVA.VIR",
            TextBytes("P EXT.VIRUS 45585445524E414C2D56495255532D31 <CFFFFFFD54FFE70000>\r\n"));
    // Reads the signature file, so it must come before the lookup of the record and before entry
    // 11 is used below.
    PrepareTables();
    const SignatureRecord* record = RecordNamed("EXT.VIRUS");
    ASSERT_NE(record, nullptr);
    EXPECT_EQ(FileRoutineOf(*record), &RunDisinfectionString);
    // The only external string sits in entry 11, so the infection is built from what the parser
    // stored, and the pattern bytes are those the signature line spells in hex.
    const Infection infection = InfectCom(DisinfectionStringTable[11], TextBytes("EXTERNAL-VIRUS-1"));
    ExpectRepaired(sim, "C:\\GAMES\\E.COM", infection.infected, infection.clean, "EXT.VIRUS");
}
