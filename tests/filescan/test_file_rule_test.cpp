// The standard anti-virus test file as its makers define it, through every
// scan of a file: the 68-byte test string at the start, nothing but white
// space after it, at most 128 bytes in all. The string anywhere else (a
// file-type database, a document quoting it) is no finding, and no buffer
// search ever reports it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "filescan/scan_contents.h"
#include "signatures/signatures.h"
#include "tests/filescan/scan_fixture.h"

namespace {

const std::string TestString = "X5O!P%@AP[4\\PZX54(P^)7CC)7}$EICAR-STANDARD-ANTIVIRUS-TEST-FILE!$H+H*";

std::vector<uint8_t> Text(const std::string& text)
{
    return {text.begin(), text.end()};
}

const SignatureRecord* TestFileRecord()
{
    for (size_t i = 0; i < SignatureTableSize && SignatureTable[i].length != 0; ++i)
        if (SignatureTable[i].rule == MatchRule::TestFile)
            return &SignatureTable[i];
    return nullptr;
}

}   // namespace

TEST_F(ContentsTest, TestFileIsFoundOnlyAsAFileOfItsOwn)
{
    const SignatureRecord* record = TestFileRecord();
    ASSERT_NE(record, nullptr);
    EXPECT_STREQ(record->name, "EICAR-Test-File");
    EXPECT_EQ(TestString.compare(0, record->length, reinterpret_cast<const char*>(record->pattern), record->length), 0);

    std::string changed = TestString;
    changed[40] = 'x';
    std::vector<uint8_t> inside(4000, 0);
    Place(inside, 1000, Text(TestString));
    std::vector<uint8_t> atStart = Text(TestString);
    atStart.resize(2000, 0x90);
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        bool found;
    };
    const Case cases[] = {
        {"the test string alone", Text(TestString), true},
        {"followed by blanks", Text(TestString + "    "), true},
        {"followed by CR LF", Text(TestString + "\r\n"), true},
        {"followed by tab, line feed and end-of-file mark", Text(TestString + "\t\n\x1A"), true},
        {"128 bytes in all", Text(TestString + std::string(60, ' ')), true},
        {"129 bytes in all", Text(TestString + std::string(61, ' ')), false},
        {"followed by another byte", Text(TestString + "!"), false},
        {"white space, then another byte", Text(TestString + " \r\nx"), false},
        {"at offset 1", Text(" " + TestString), false},
        {"cut short by a byte", Text(TestString.substr(0, 67)), false},
        {"a byte changed behind the record's pattern", Text(changed), false},
        {"the record's pattern alone", Text(TestString.substr(0, record->length)), false},
        {"at the start of a bigger file", atStart, false},
        {"inside a bigger file", inside, false},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string name = "T" + std::to_string(n++) + ".COM";
        const SignatureRecord* expected = c.found ? record : nullptr;
        // The buffer searches never report it, whatever holds it.
        EXPECT_NE(FindSignature(c.bytes.data(), uint16_t(c.bytes.size())).record, record);
        // The pipeline's whole-file scan (-A), every mode of the scan of a
        // file's contents, and the integrity run.
        EXPECT_EQ(PipelineVerdict(sim, name, c.bytes), expected);
        for (const ScanMode mode : {ScanMode::Windows, ScanMode::Executable, ScanMode::WholeFile}) {
            SCOPED_TRACE(int(mode));
            const HandleResult opened = DosOpen(("C:\\" + name).c_str(), OpenMode::Read);
            ASSERT_EQ(opened.error, DosError::None);
            ScanRequest request;
            request.scanMode = mode;
            const ScanOutcome outcome = ScanContents(opened.handle, request);
            DosClose(opened.handle);
            EXPECT_EQ(outcome.record, expected);
            if (c.found) {
                EXPECT_EQ(outcome.method, FindingMethod::WindowSearch);
            }
        }
        EXPECT_EQ(IntegrityRunVerdict(sim, name, c.bytes).record, expected);
    }
}
