// The signature file: the lines it adds, the lines it refuses and their
// messages, the checksum question, and the limits of the tables.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "disinfect/disinfect.h"
#include "driver/internal/phases.h"
#include "signatures/signatures.h"
#include "tests/signatures/signature_fixture.h"

using testing::HasSubstr;

namespace {

// LoadExternalSignatures is given no path, so a test file has to be placed where the loader itself
// looks for it.
constexpr const char* VirPath = "C:\\TOLVA\\TOLVA.VIR";
// A built-in record whose name contains blanks, so the L and D lines that use it also show that
// the name runs up to the "<" and does not stop at the first blank.
constexpr const char* CascadeB = "1701/1704 Cascade - Version B";

// Writes the file (LF line ends turned into CR LF) and loads it.
uint16_t Load(SimMachine& sim, const std::string& text)
{
    // A CR goes in before every LF, so the texts passed in must use a bare \n; one that already
    // had \r\n would end up with two CRs.
    std::string dos;
    for (const char c : text) {
        if (c == '\n')
            dos += '\r';
        dos += c;
    }
    AddFile(sim, VirPath, TextBytes(dos));
    // Several tests load more than one file. Without this reset, the records, locators and strings
    // of an earlier file would still be in the tables, and the counts and Added(0) would be wrong.
    ResetSignatureState();
    return LoadExternalSignatures(ConsoleTalk);
}

// Program and boot records share this table, so i counts both in file order. An index equal to the
// number of exact records added gives the end record, whose length is 0.
const SignatureRecord& Added(size_t i)
{
    return SignatureTable[BuiltinSignatureCount + i];
}

const SignatureRecord& AddedWildcard(size_t i)
{
    return WildcardTable[BuiltinWildcardSignatures + i];
}

// The braces choose the iterator-pair constructor, because pointers cannot become uint8_t
// elements; the result is a copy of exactly length bytes.
std::vector<uint8_t> PatternOf(const SignatureRecord& record)
{
    return {record.pattern, record.pattern + record.length};
}

size_t IndexOf(const char* name)
{
    return TableIndex(RecordNamed(name));
}

// Reads otherSignatureCount at the moment of the call, so call it after the load whose total it is
// compared with.
uint16_t BuiltinTotal()
{
    return uint16_t(BuiltinSignatureCount + signatureState.otherSignatureCount);
}

// A P line of a distinct ten-byte pattern.
std::string ExactLine(int i)
{
    // The last two bytes hold i with the low byte first: 69 gives "P SIG.69 01020304050607084500".
    // Patterns stay distinct up to i = 65535, and each has ten bytes, one more than the SHORT line
    // that is refused below.
    char line[64];
    std::snprintf(line, sizeof line, "P SIG.%d 0102030405060708%02X%02X\n", i, i & 0xFF, (i >> 8) & 0xFF);
    return line;
}

}   // namespace

TEST_F(SignatureTest, SignatureFileAddsWhatItsLinesSay)
{
    // The first three lines are passed over silently. Letters count in either case, for the line
    // type, the hex digits and the name looked up by "d next.exact". ZERO.SUM states 0 although
    // its bytes add up to 00D7h, and no question follows.
    const uint16_t total = Load(sim, "# a comment\n"
                                     " a line that starts with a blank\n"
                                     "X a line of another letter\n"
                                     "p lower.case 8cc8ba01008ed0bc007c00fb\n"
                                     "P WILD.ONE B8??00CD21**CD20C3\n"
                                     "L 1701/1704 Cascade - Version B <100,FFFF,200>\n"
                                     "D 1701/1704 Cascade - Version B <CFFFFFFD54FFE70000>\n"
                                     "P NEXT.EXACT 0102030405060708090A0B\n"
                                     "P ZERO.SUM 1112131415161718191A 0\n"
                                     "P BANG.ONLY 2122232425262728292A !\n"
                                     "B BOOT.ONE 33C08ED0BC007CFB5007\n"
                                     "d next.exact <EFFFF13A8>\n");
    EXPECT_EQ(sim.transcript, "") << "no line gives a message";
    // Five exact records and one wildcard record; the L and D lines do not count.
    EXPECT_EQ(signatureState.externalSignatureCount, 6);
    EXPECT_EQ(total, BuiltinSignatureCount + 6 + signatureState.otherSignatureCount);
    // The added wildcard record is counted among the external signatures only, so this number
    // stays at its built-in value and the total does not count WILD.ONE twice.
    EXPECT_EQ(signatureState.otherSignatureCount, DetectorRecordCount + BuiltinWildcardSignatures);

    // Exact records follow the built-in ones in file order; the wildcard
    // line and the L and D lines between them move no insertion point.
    const char* exactNames[] = {"lower.case", "NEXT.EXACT", "ZERO.SUM", "BANG.ONLY", "BOOT.ONE"};
    for (size_t i = 0; i < 5; ++i)
        EXPECT_STREQ(Added(i).name, exactNames[i]);
    EXPECT_EQ(Added(5).length, 0) << "the end record";
    EXPECT_EQ(PatternOf(Added(0)), Hex("8C C8 BA 01 00 8E D0 BC 00 7C 00 FB"));
    EXPECT_EQ(Added(0).kind, SignatureKind::File);
    EXPECT_EQ(Added(4).kind, SignatureKind::Boot);
    EXPECT_EQ(Added(2).flags, 0);
    EXPECT_EQ(Added(3).flags, SignatureFlag::Virulent) << "\"!\" alone";
    EXPECT_STREQ(AddedWildcard(0).name, "WILD.ONE");
    EXPECT_EQ(PatternOf(AddedWildcard(0)), Hex("B8 3F 00 CD 21 2A CD 20 C3"));
    EXPECT_EQ(AddedWildcard(1).length, 0);

    // Entries 0 and 1 are built in, so the first L line lands in entry 2. Its numbers are read as
    // hexadecimal.
    const LocatorEntry& locator = LocatorTable[2];
    EXPECT_EQ(locator.recordIndex, IndexOf(CascadeB)) << "a name with blanks";
    EXPECT_EQ(locator.entryOffset, 0x100);
    EXPECT_EQ(locator.startOffset, 0xFFFF);
    EXPECT_EQ(locator.endOffset, 0x200);
    // A recordIndex of 0 marks the end of the table. That is why a locator for the first record
    // has to be refused: it would look like the end.
    EXPECT_EQ(LocatorTable[3].recordIndex, 0);

    // Disinfection strings: the first external entry for the Cascade record,
    // the second for a record this file added.
    EXPECT_EQ(DisinfectionNumber(*RecordNamed(CascadeB)), 12);
    // Disinfection numbers count from 1, so number 12 is DisinfectionStringTable[11], the first
    // place after the built-in strings.
    EXPECT_EQ(DisinfectionNumber(Added(1)), 13);
    EXPECT_EQ(signatureState.externalDisinfectionCount, 2);
    EXPECT_EQ(RecordNamed(CascadeB)->routine, RepairRoutine::RunDisinfectionString) << "the file's string wins";
    EXPECT_EQ(Added(1).routine, RepairRoutine::RunDisinfectionString);
    EXPECT_EQ(CountSignatures(), total) << "the start-up line counts the same";
}

TEST_F(SignatureTest, SignatureLineWithStrings)
{
    (void)Load(sim, "P WITH.STR 0102030405060708090A !<CFFFFFFD54FFE70000><EFFFF13A8>\n"
                    "B BOOT.STR 1112131415161718191A <CFFFF0010>\n");
    // The disinfection number is kept in the flags shifted left by one, beside the virulent flag.
    // Only the first string's number, 12, is stored; the second string is reached through
    // pairedWithNext.
    EXPECT_EQ(Added(0).flags, SignatureFlag::Virulent | 12 << 1);
    EXPECT_TRUE(DisinfectionStringTable[11].pairedWithNext);
    EXPECT_EQ(DisinfectionStringTable[12].type, 'E');
    EXPECT_STREQ(Added(1).name, "BOOT.STR") << "added, without a string";
    EXPECT_EQ(Added(1).flags, 0);
    // Both strings come from the P line; the string on the B line takes no place in the table.
    EXPECT_EQ(signatureState.externalDisinfectionCount, 2);
    EXPECT_THAT(sim.transcript, HasSubstr("Disinfection strings are for program signatures only:|B BOOT.STR"));
}

TEST_F(SignatureTest, SignatureFileRefusesBrokenLines)
{
    SignatureRecord* boot = nullptr;
    // Index 0 is skipped so that the boot record and the first record, which serve different cases
    // below, are never the same one.
    for (size_t i = 0; SignatureTable[i].name != nullptr && boot == nullptr; ++i)
        if (SignatureTable[i].kind == SignatureKind::Boot && i != 0)
            boot = &SignatureTable[i];
    ASSERT_NE(boot, nullptr);
    const std::string bootName = boot->name;
    const std::string firstName = SignatureTable[0].name;
    struct Case {
        std::string line;
        std::string message;
    };
    // Each line breaks one rule: nine bytes, an odd digit count, half a wildcard pair, a wildcard
    // at either end, a 61-character name, two offsets where three are needed, a missing bracket or
    // name, or a name no record has.
    const Case cases[] = {
        {"P NAME", "Bad Signature String:|P NAME|"},
        {"P SHORT 010203040506070809", "Bad Signature String:|P SHORT 010203040506070809|"},
        {"P ODD 0102030405060708090A0", "Bad Signature String:"},
        {"P MISMATCH 0102?30405060708090A", "Mismatched wild card: ? != 3\r\n"},
        {"P STAR 01*20304050607", "Mismatched wild card: * != 2\r\n"},
        {"P LEADING ??02030405060708", "Bad Signature String:"},
        {"P TRAILING 0102030405060708**", "Bad Signature String:"},
        {"P " + std::string(61, 'N') + " 0102030405060708090A", "Viral name too long: NNNN"},
        {"L NOBRACKET 1,2,3", "Bad Locator String:|L NOBRACKET 1,2,3|"},
        {"L 1701/1704 Cascade - Version B <100,200>", "Bad Locator String:|L 1701/1704 Cascade"},
        {"L <1,2,3>", "Bad Locator String2"},
        {"L NO SUCH NAME <1,2,3>", "Viral name not found for locator `NO SUCH NAME'."},
        {"L " + firstName + " <1,2,3>", "Locator for the first record refused: `" + firstName + "'."},
        {"D NOBRACKET CFFFF0010", "Bad Disinfector String:|D NOBRACKET CFFFF0010|"},
        {"D <CFFFF0010>", "Bad Disinfector String:|D <CFFFF0010>|"},
        {"D NO SUCH <CFFFF0010>", "Viral name not found for `NO SUCH'."},
        {"D " + bootName + " <CFFFF0010>", "Disinfection strings are for program signatures only:"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        // Otherwise a message left by the previous case could satisfy this one.
        sim.transcript.clear();
        TypeKeys(sim, " ");
        (void)Load(sim, c.line + "\n");
        EXPECT_THAT(sim.transcript, HasSubstr(c.message));
        // A refused line must leave no trace, so every table a line could have changed is checked,
        // whichever kind of line was refused.
        EXPECT_EQ(signatureState.externalSignatureCount, 0);
        EXPECT_EQ(Added(0).length, 0);
        EXPECT_EQ(AddedWildcard(0).length, 0);
        EXPECT_EQ(LocatorTable[2].recordIndex, 0);
        EXPECT_EQ(signatureState.externalDisinfectionCount, 0);
        EXPECT_EQ(sim.nextKey, sim.keys.size()) << "the message waited for a key";
    }
}

TEST_F(SignatureTest, WrongChecksumIsAskedAbout)
{
    // The bytes 01..0A add up to 0037h.
    const std::string line = "P SUMMED 0102030405060708090A 1234";
    struct Case {
        const char* key;
        bool added;
    };
    // Only Y, in either case, accepts the signature; Enter counts as a refusal.
    for (const Case c : {Case{"y", true}, Case{"Y", true}, Case{"n", false}, Case{"\r", false}}) {
        SCOPED_TRACE(c.key);
        sim.transcript.clear();
        // One key is enough: 11h to 1Ah add up to 00D7h, so the second line's sum is right.
        TypeKeys(sim, c.key);
        (void)Load(sim, line + "\nP RIGHT.SUM 1112131415161718191A 00D7\n");
        EXPECT_THAT(sim.transcript, HasSubstr("  \aError on checksums in .VIR file:\r\n  " + line +
                                              "\r\n #     Actual checksum is: 0037, stated checksum is: 1234\r\n"
                                              "  Press 'Y' to accept new signature anyway:\r\n"));
        EXPECT_EQ(sim.transcript.find("Skipping new virus signature.") != std::string::npos, !c.added);
        // A refused record leaves no gap, and reading goes on: RIGHT.SUM takes the first place.
        EXPECT_STREQ(Added(0).name, c.added ? "SUMMED" : "RIGHT.SUM");
        EXPECT_EQ(signatureState.externalSignatureCount, c.added ? 2 : 1);
    }
}

TEST_F(SignatureTest, SignatureFileLimits)
{
    std::string text;
    // Six lines more than the 64 that are accepted, then a D line that would be valid on its own
    // and shows whether reading went on.
    for (int i = 0; i < 70; ++i)
        text += ExactLine(i);
    text += "D 1701/1704 Cascade - Version B <CFFFF0010>\n";
    const uint16_t total = Load(sim, text);
    EXPECT_EQ(total, BuiltinSignatureCount + 64 + signatureState.otherSignatureCount);
    EXPECT_EQ(signatureState.externalSignatureCount, 64);
    EXPECT_STREQ(Added(63).name, "SIG.63");
    EXPECT_EQ(Added(64).length, 0) << "the 65th is not read";
    EXPECT_EQ(signatureState.externalDisinfectionCount, 0) << "nor anything after it";

    text.clear();
    // Eleven lines are far below the limit of 64, so here it is the wildcard table that runs out,
    // after ten.
    for (int i = 0; i < 11; ++i)
        text += "P W." + std::to_string(i) + " 0102??" + std::string(1, char('A' + i)) + "0\n";
    TypeKeys(sim, " ");
    (void)Load(sim, text);
    EXPECT_EQ(signatureState.externalSignatureCount, 10);
    EXPECT_STREQ(AddedWildcard(9).name, "W.9");
    EXPECT_EQ(WildcardTable[WildcardTableSize - 1].length, 0) << "the end record stays";
    EXPECT_THAT(sim.transcript, HasSubstr("Signature table full:|P W.10 0102??K0|"));

    text.clear();
    for (int i = 0; i < 12; ++i)
        text += "L 1701/1704 Cascade - Version B <" + std::to_string(i + 1) + ",FFFF,FFFF>\n";
    TypeKeys(sim, " ");
    (void)Load(sim, text);
    // The decimal text "11" is read as hexadecimal, hence 0x11. It is the eleventh line, stored in
    // the last place before the end mark; the twelfth is refused.
    EXPECT_EQ(LocatorTable[LocatorTableSize - 2].entryOffset, 0x11);
    EXPECT_EQ(LocatorTable[LocatorTableSize - 1].recordIndex, 0) << "the end mark stays";
    EXPECT_THAT(sim.transcript, HasSubstr("Locator table full:"));

    text.clear();
    // Starting at 10 keeps the number at two digits, so every string has the same form.
    for (int i = 0; i < 21; ++i)
        text += "D 1701/1704 Cascade - Version B <CFFFF00" + std::to_string(10 + i) + ">\n";
    sim.transcript.clear();
    (void)Load(sim, text);
    EXPECT_EQ(signatureState.externalDisinfectionCount, 20);
    // Each D line takes a new place even for the same record, which keeps the latest number: 11
    // built-in strings plus 20 gives 31. The 21st line changes nothing.
    EXPECT_EQ(DisinfectionNumber(*RecordNamed(CascadeB)), 31) << "the last string stored";
    EXPECT_THAT(sim.transcript, HasSubstr("Maximum External Disinfectors Already Used."));
}

TEST_F(SignatureTest, SignatureFileEdges)
{
    // No file: the built-in tables alone.
    ResetSignatureState();
    // Called directly, since Load would create the file.
    const uint16_t total = LoadExternalSignatures(ConsoleTalk);
    EXPECT_EQ(total, BuiltinTotal());
    EXPECT_EQ(signatureState.externalSignatureCount, 0);
    // A line longer than 127 characters is read in pieces: here the second
    // piece is a signature line of its own.
    (void)Load(sim, "#" + std::string(126, 'x') + "P PIECE 0102030405060708090A\n");
    // "#" and 126 x's make exactly 127 characters, so the second piece begins at the "P".
    EXPECT_STREQ(Added(0).name, "PIECE");
    // A file without a line break at its end, and a Ctrl-Z ending the text.
    (void)Load(sim, "P LAST 0102030405060708090A");
    EXPECT_STREQ(Added(0).name, "LAST");
    (void)Load(sim, "P BEFORE 0102030405060708090A\n\x1AP AFTER 1112131415161718191A\n");
    // AFTER stands behind the Ctrl-Z and is not read. In the literal, \x1A ends where it should
    // because "P" is no hex digit; a letter from A to F there would become part of the escape.
    EXPECT_EQ(signatureState.externalSignatureCount, 1);
}
