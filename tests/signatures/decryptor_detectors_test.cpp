// The virus-specific decryptor detectors: each fixture is a program built
// from the decryptor's instruction shapes, reported by its detector, and a
// near miss of it that is not.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "signatures/signatures.h"
#include "tests/signatures/signature_fixture.h"
#include "tests/support/detector_fixtures.h"

namespace {

using DetectorFunction = const SignatureRecord* (*)(FileHandle file);

// Feeds the detectors small programs built in memory and checks that a match returns the
// detector's own record and a near miss returns null. Builders make a whole file, and With or Cut
// then changes a small part of it, so that a refusal can be traced to one cause. Detectors::Expect
// serves detectors that take just a file handle; tests that also look at registers, decrypted text
// or repair data run their own tables of cases.
struct FileCase {
    const char* name;
    std::vector<uint8_t> file;
    bool reported;
};

class Detectors : public DetectorTest {
protected:
    void Expect(DetectorFunction detector, const char* recordName, const std::vector<FileCase>& cases)
    {
        const SignatureRecord* record = DetectorNamed(recordName);
        // Without this stop a name missing from the table would give null, and the cases that
        // expect a report would then accept null as the right answer.
        ASSERT_NE(record, nullptr);
        for (const FileCase& c : cases) {
            SCOPED_TRACE(c.name);
            // Compares addresses: the result must be the table's own entry, not an equal copy.
            EXPECT_EQ(detector(Open(c.file)), c.reported ? record : nullptr);
        }
    }
};

// Overwrites bytes, never inserts them, so later offsets stay valid. A part that reaches past the
// end makes the file longer, with zeros in a gap. The argument is a copy, and the caller's bytes
// do not change.
std::vector<uint8_t> With(std::vector<uint8_t> bytes, size_t offset, const std::vector<uint8_t>& part)
{
    if (bytes.size() < offset + part.size())
        bytes.resize(offset + part.size());
    std::copy(part.begin(), part.end(), bytes.begin() + long(offset));
    return bytes;
}

// A length beyond the present size would add zeros instead of cutting.
std::vector<uint8_t> Cut(std::vector<uint8_t> bytes, size_t length)
{
    bytes.resize(length);
    return bytes;
}

TEST_F(Detectors, Tremor)
{
    const std::vector<uint8_t> code = TremorCode();
    // The stages in another order: the add before the xor.
    const std::vector<uint8_t> swapped = Hex("BF 00 02 B9 10 08 BB 34 12 2E 81 C3 55 AA 31 1D 47 47 E2 F2");
    // The xor one byte past its window of eight positions.
    const std::vector<uint8_t> lateXor =
        Hex("BF 00 02 B9 10 08 BB 34 12 2E 90 90 90 90 90 90 90 31 1D 81 C3 55 AA 47 47 E2 F2");
    const std::vector<uint8_t> exeCode = code;
    // The distance from entry to end of file must lie between 4000 and 4516, and both limits are
    // tried from either side. The EXE adds 32 header bytes and the entry offset 40h, which leaves
    // 4300. In the COM file the code starts at 100h, so 100h + 19 is the loop's displacement byte:
    // F7h, or -9, is accepted, while F8h jumps back too little and EEh too far.
    Expect(DetectTremor, "Tremor",
           {
               {"4200 bytes from the entry", TremorFile(4200), true},
               {"4000 bytes from the entry", TremorFile(4000), true},
               {"4516 bytes from the entry", TremorFile(4516), true},
               {"3999 bytes from the entry", TremorFile(3999), false},
               {"4517 bytes from the entry", TremorFile(4517), false},
               {"in an EXE", ExeWithEntry(0x40, code, 32 + 0x40 + 4300), true},
               {"stages out of order", ComWithEntry(0x100, swapped, 0x100 + 4200), false},
               {"xor outside its window", ComWithEntry(0x100, lateXor, 0x100 + 4200), false},
               {"loop back EEh", With(TremorFile(), 0x100 + 19, Hex("EE")), false},
               {"loop back F8h", With(TremorFile(), 0x100 + 19, Hex("F8")), false},
               {"loop back F7h", With(TremorFile(), 0x100 + 19, Hex("F7")), true},
               {"no entry jump", With(TremorFile(), 0, Hex("90 90 90")), false},
           });
}

TEST_F(Detectors, EncryptedBodiesOf1260AndCasper)
{
    std::vector<uint8_t> lowerQ = Plain1260;
    lowerQ[5] = 'q';   // 51h 'Q' in the pattern: letters compare without case
    std::vector<uint8_t> lowerFirst = PlainCasper;
    lowerFirst[0] = 0x94;   // not a letter: the first byte must be exact
    struct Case {
        const char* name;
        EncryptedBodyOptions options;
        bool is1260;
        bool isCasper;
    };
    // Options not named keep the builder's defaults, so a case differs in what it lists. A
    // register loaded with 0 cannot be told from one never loaded, which is why both zero cases
    // are refused.
    const Case cases[] = {
        {"1260 body", {.plain = Plain1260}, true, false},
        {"Casper body", {.plain = PlainCasper}, false, true},
        {"other registers", {.ax = 0xFFFF, .cx = 0x0001, .di = 0x0250, .plain = Plain1260}, true, false},
        {"letter in another case", {.plain = lowerQ}, true, false},
        {"first byte differs", {.plain = lowerFirst}, false, false},
        {"wrong key", {.plain = Plain1260, .keyError = 0x0100}, false, false},
        {"MOV CX of 0 counts as missing", {.cx = 0, .plain = Plain1260}, false, false},
        {"MOV AX of 0 counts as missing", {.ax = 0, .plain = Plain1260}, false, false},
        {"body beyond the end", {.di = 0x0500, .plain = Plain1260}, false, false},
    };
    const SignatureRecord* r1260 = DetectorNamed("1260");
    const SignatureRecord* casper = DetectorNamed("Casper");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The same file goes to both detectors, which also proves that neither claims the other's
        // body.
        const std::vector<uint8_t> file = EncryptedBodyFile(c.options);
        EXPECT_EQ(Detect1260(Open(file)), c.is1260 ? r1260 : nullptr);
        EXPECT_EQ(DetectCasper(Open(file)), c.isCasper ? casper : nullptr);
    }
    // Casper's bytes in clear after the decrypted ones are found too.
    EXPECT_EQ(DetectCasper(Open(EncryptedBodyFile({.plain = Plain1260, .extraPlain = PlainCasper}))), casper);
}

TEST_F(Detectors, ReadDecryptorRegisters)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> code;   // at the jump target
        bool found;
        DecryptorRegisters registers;
    };
    // Operands are stored low byte first, and DI comes back less 100h, as an offset in the COM
    // file: 0300h gives 0200h. All three loads are required. In the third case B9h stands at 3 + 3
    // + 12 = 18, so its last operand byte is at 20, one past the buffer. In the last case B9h is
    // part of the operand of B8h and is stepped over.
    const Case cases[] = {
        {"all three", Hex("B8 34 12 B9 78 56 BF 00 03"), true, {0x1234, 0x5678, 0x0200}},
        {"the last load wins", Hex("B8 01 00 B9 02 00 BF 00 01 B8 05 00"), true, {0x0005, 0x0002, 0x0000}},
        {"operand beyond the 20 bytes",
         Hex("B8 34 12 BF 00 03 90 90 90 90 90 90 90 90 90 90 90 90 B9 78 56"),
         false,
         {}},
        {"no DI", Hex("B8 34 12 B9 78 56"), false, {}},
        {"an immediate is not an opcode", Hex("B8 B9 00 BF 00 03"), false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        uint8_t buffer[20];
        DecryptorRegisters registers;
        EXPECT_EQ(ReadDecryptorRegisters(Open(ComWithEntry(0x100, c.code, 0x200)), buffer, registers), c.found);
        // After a failure the registers are not compared, so callers must not count on their
        // contents.
        if (c.found) {
            EXPECT_EQ(registers.ax, c.registers.ax);
            EXPECT_EQ(registers.cx, c.registers.cx);
            EXPECT_EQ(registers.di, c.registers.di);
        }
    }
    uint8_t buffer[20];
    DecryptorRegisters registers;
    // All three loads are present, but the file starts with EBh, which is not taken as the entry
    // jump, so they are not reached.
    EXPECT_FALSE(ReadDecryptorRegisters(Open(Hex("EB 10 00 B8 34 12 B9 78 56 BF 00 03")), buffer, registers));
}

TEST(FindEncryptedPattern, FirstByteExactOthersWithoutCase)
{
    const std::vector<uint8_t> pattern = TextBytes("Xab1");
    struct Case {
        const char* name;
        std::vector<uint8_t> buffer;
        bool found;
    };
    // After a partial match the search must go on at the next byte, or "XaXab1" would be missed. A
    // match may end on the last byte: 3 + 4 = 7 fits a buffer of 7, while starting at 4 would need
    // 8.
    const Case cases[] = {
        {"at the start", TextBytes("Xab1...."), true},
        {"at the second occurrence of the first byte", TextBytes("XaXab1"), true},
        {"other letters in upper case", TextBytes("..XAB1"), true},
        {"first byte in lower case", TextBytes("..xab1"), false},
        {"digit differs", TextBytes("Xab2Xab"), false},
        {"runs past the end", TextBytes("....Xab"), false},
        {"ends at the last byte", TextBytes("...Xab1"), true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(
            FindEncryptedPattern(pattern.data(), uint16_t(pattern.size()), c.buffer.data(), uint16_t(c.buffer.size())),
            c.found);
    }
}

TEST_F(Detectors, V2P6)
{
    // This body is four bytes long. LOOP counts from the byte after its own two, so FAh, or -6,
    // leads back to the start of the body.
    const std::vector<uint8_t> body = V2p6Body();
    // FBh, or -5, spans three bytes and is refused even when the body has just three, so four is
    // the shortest loop accepted here. An INT 21h rules the program out both before and inside the
    // loop. 07h and 47h differ in bit 6 alone, which decides that pair.
    Expect(DetectV2P6, "V2P6",
           {
               {"xor, nop, inc and loop", V2p6File(V2p6Code(body, 0xFA)), true},
               {"INT 21h before the LOOP", V2p6File(Hex("BE 00 01 B9 40 00 CD 21 B4 5A 30 24 90 46 E2 FA")), false},
               {"INT 21h inside the loop", V2p6File(V2p6Code(Hex("CD 21 30 24 90 46"), 0xF8)), false},
               {"LOOP displacement FEh", V2p6File(V2p6Code(body, 0xFE)), false},
               {"LOOP displacement FDh", V2p6File(V2p6Code(body, 0xFD)), false},
               {"LOOP displacement FCh", V2p6File(V2p6Code(body, 0xFC)), false},
               {"LOOP displacement FFh", V2p6File(V2p6Code(body, 0xFF)), false},
               {"three-byte loop, displacement FBh", V2p6File(V2p6Code(Hex("30 24 46"), 0xFB)), false},
               {"four-byte loop, displacement FAh", V2p6File(V2p6Code(Hex("30 24 46 47"), 0xFA)), true},
               {"loop target before the code", V2p6File(V2p6Code(body, 0x80)), false},
               {"no increment", V2p6File(V2p6Code(Hex("30 24 90 90"), 0xFA)), false},
               {"no exclusive-or", V2p6File(V2p6Code(Hex("90 90 90 46"), 0xFA)), false},
               {"byte without bit 6 in the loop", V2p6File(V2p6Code(Hex("30 24 07 46"), 0xFA)), false},
               {"byte with bit 6 in the loop", V2p6File(V2p6Code(Hex("30 24 47 46"), 0xFA)), true},
               // The loop body from the target: xor with a one-byte
               // displacement ends exactly before the LOOP's last byte ...
               {"operand with 8-bit displacement", V2p6File(V2p6Code(Hex("30 64 05 46"), 0xFA)), true},
               // ... one with a 16-bit displacement passes over it: the walk
               // stops there and reports nothing.
               {"operand carries past the loop", V2p6File(V2p6Code(Hex("30 A4 05 46"), 0xFA)), false},
               {"call at the jump target", V2p6File(Hex("E8 00 00")), false},
               {"no entry jump", With(V2p6File(V2p6Code(body, 0xFA)), 0, Hex("EB")), false},
           });
    // More than two exclusive-ors need exactly three moves.
    Expect(DetectV2P6, "V2P6",
           {
               {"three exclusive-ors, two moves", V2p6File(Hex("BE 00 01 B9 40 00 30 24 30 24 30 24 46 E2 F7")), false},
               {"three exclusive-ors, three moves", V2p6File(Hex("BE 00 01 B9 40 00 B4 5A 30 24 30 24 30 24 46 E2 F7")),
                true},
           });
}

TEST_F(Detectors, Tequila)
{
    // The count 0960h is accepted with the xor and the add form; zero and the nearby counts 0961h
    // and 0970h are refused. Source and target may not change places, and 26 bytes are not enough
    // for the header.
    Expect(DetectTequila, "Tequila",
           {
               {"xor decryptor", TequilaFile(), true},
               {"add decryptor", TequilaFile(0x0960, 0x00), true},
               {"count 0961h", TequilaFile(0x0961), false},
               {"count 0000h", TequilaFile(0x0000), false},
               {"count 0970h", TequilaFile(0x0970), false},
               {"source and target swapped", TequilaFile(0x0960, 0x30, 0x17), false},
               {"other source operand", TequilaFile(0x0960, 0x30, 0x15), false},
               {"ZM header", With(TequilaFile(), 0, TextBytes("ZM")), false},
               {"header cut short", Cut(TequilaFile(), 26), false},
           });
}

TEST_F(Detectors, Necros)
{
    // The jump may stand at 15 or 18 but not at 14, while the first byte and the xor at 13 are
    // tied to their places. A longer file does no harm; one of 20 bytes is too short.
    Expect(DetectNecros, "Necros",
           {
               {"jump at 15", NecrosFile(15), true},
               {"jump at 18", NecrosFile(18), true},
               {"jump at 14", NecrosFile(14), false},
               {"20 bytes", NecrosFile(15, 20), false},
               {"longer file", NecrosFile(15, 3000), true},
               {"first byte BBh", With(NecrosFile(15), 0, Hex("BB")), false},
               {"no xor at 13", With(NecrosFile(15), 13, Hex("33")), false},
           });
}

TEST_F(Detectors, MalteseAmoeba)
{
    struct Case {
        const char* name;
        AmoebaOptions options;
        bool reported;
        bool repairable;
    };
    // Detection and repair are separate results: a file can be recognised although the host's
    // bytes are out of reach, and it is then reported with valid unset.
    const Case cases[] = {
        {"COM", {}, true, true},
        {"COM with filler", {.filler = 12}, true, true},
        {"EXE", {.exe = true}, true, true},
        {"EXE with filler", {.exe = true, .filler = 7}, true, true},
        {"other key", {.key = 0x1357}, true, true},
        {"host bytes beyond the bytes read", {.filler = 120}, true, false},
        {"file ends inside the host words", {.exe = true, .length = 0x120 + 0x180}, true, false},
        {"a plain byte differs", {.plainError = 0x01}, false, false},
        {"no LODSW", {.dropLodsw = true}, false, false},
        {"XOR before the LODSW", {.xorBeforeLodsw = true}, false, false},
        {"loop back before the pointer load", {.loopDisplacement = 0xF0}, false, false},
    };
    const SignatureRecord* record = DetectorNamed("Maltese Amoeba");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // New for each case, so that repair data from an earlier hit cannot pass for this one's.
        RepairData hit;
        const AmoebaRepairData& amoebaRepairData = hit.amoebaRepairData;
        EXPECT_EQ(DetectMalteseAmoeba(Open(AmoebaFile(c.options)), hit), c.reported ? record : nullptr);
        if (!c.reported)
            continue;
        EXPECT_EQ(amoebaRepairData.exe, c.options.exe);
        EXPECT_EQ(amoebaRepairData.valid, c.repairable);
        // An offset in the file, not in memory: the EXE's 32 header bytes come before its code, so
        // they are added to the entry's IP.
        EXPECT_EQ(amoebaRepairData.virusOffset, c.options.exe ? 32u + AmoebaExeIp : AmoebaComEntry);
        if (!c.repairable)
            continue;
        // What is restored depends on the kind of program: four header words for an EXE, the first
        // three bytes for a COM.
        if (c.options.exe) {
            for (size_t i = 0; i < 4; ++i)
                EXPECT_EQ(amoebaRepairData.hostHeaderWords[i], AmoebaHostWords[i]) << i;
        } else {
            EXPECT_EQ(std::vector<uint8_t>(amoebaRepairData.hostBytes, amoebaRepairData.hostBytes + 3),
                      std::vector<uint8_t>(AmoebaHostBytes, AmoebaHostBytes + 3));
        }
    }
    // Neither a leading jump nor an EXE header: nothing to walk.
    RepairData hit;
    EXPECT_EQ(DetectMalteseAmoeba(Open(With(AmoebaFile({}), 0, Hex("EB"))), hit), nullptr);
}

// A file record whose pattern holds no NOP, found in its own bytes.
const SignatureRecord* RecordWithoutNop()
{
    // The table ends with an entry whose name is null.
    for (size_t i = 0; SignatureTable[i].name != nullptr; ++i) {
        const SignatureRecord& record = SignatureTable[i];
        if (record.kind != SignatureKind::File || record.length < 12)
            continue;
        const std::vector<uint8_t> pattern(record.pattern, record.pattern + record.length);
        // The scan drops NOPs from the code before comparing, so a pattern that holds one could
        // not be found again.
        if (std::find(pattern.begin(), pattern.end(), 0x90) != pattern.end())
            continue;
        std::vector<uint8_t> padded = pattern;
        padded.resize(pattern.size() + 16);
        // Several records may match the same bytes. Taking one that the search returns for its own
        // pattern makes the expected result certain.
        if (FindSignature(padded.data(), uint16_t(padded.size())).record == &record)
            return &record;
    }
    return nullptr;
}

TEST_F(Detectors, ScanNopStripped)
{
    const SignatureRecord* record = RecordWithoutNop();
    ASSERT_NE(record, nullptr);
    const std::vector<uint8_t> pattern(record->pattern, record->pattern + record->length);
    std::vector<uint8_t> padded = {0x90};
    for (size_t i = 0; i < pattern.size(); ++i) {
        padded.push_back(pattern[i]);
        // Puts 0, 1, 2, 0, 1, 2 and so on NOPs behind successive bytes, so the pattern is never
        // whole in the file and is found only once they are removed.
        for (size_t k = 0; k < i % 3; ++k)
            padded.push_back(0x90);
    }
    std::vector<uint8_t> plain = {0x90};
    plain.insert(plain.end(), pattern.begin(), pattern.end());
    std::vector<uint8_t> afterCall = Hex("E8 00 00");
    // begin() + 1 leaves out the leading NOP, so that the call, and below it the other
    // instruction, is the first thing at the entry.
    afterCall.insert(afterCall.end(), padded.begin() + 1, padded.end());
    std::vector<uint8_t> afterMov = Hex("B4 09");
    afterMov.insert(afterMov.end(), padded.begin() + 1, padded.end());
    struct Case {
        const char* name;
        std::vector<uint8_t> file;
        const SignatureRecord* expected;
    };
    // The call and the other instruction are followed by the same padded pattern, yet only the
    // call leads to a report. A file of NOPs alone has nothing left to compare and must end
    // without a match.
    const Case cases[] = {
        {"entry code without NOPs", ComWithEntry(0x100, plain, 0x400), record},
        {"the same padded with NOPs", ComWithEntry(0x100, padded, 0x400), record},
        {"padded, in an EXE", ExeWithEntry(0x10, padded, 0x400), record},
        {"padded, after a call", ComWithEntry(0x100, afterCall, 0x400), record},
        {"padded, after another instruction", ComWithEntry(0x100, afterMov, 0x400), nullptr},
        // No jump: the code is read from the fourth byte on.
        {"no entry jump", With(std::vector<uint8_t>(0x400), 3, padded), record},
        {"no entry jump, code at the start", With(std::vector<uint8_t>(0x400), 0, padded), nullptr},
        {"NOPs only", ComWithEntry(0x100, std::vector<uint8_t>(300, 0x90), 0x100 + 300), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ScanNopStripped(Open(c.file)), c.expected);
    }
}

}   // namespace
