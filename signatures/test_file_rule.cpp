// The anti-virus test file as its makers define it: the 68-byte test string
// at the very start of the file, followed by nothing but white space (blank,
// tab, line feed, carriage return, end-of-file mark), the whole file at most
// 128 bytes. Anywhere else the string is data (a file-type database, a
// document about the test file) and no finding, so its record takes no part
// in the buffer searches and is reported only from here.
#include <cstring>

#include "platform/platform.h"
#include "signatures/signatures.h"

namespace {

constexpr char TestString[] = "X5O!P%@AP[4\\PZX54(P^)7CC)7}$EICAR-STANDARD-ANTIVIRUS-TEST-FILE!$H+H*";
constexpr size_t TestStringBytes = sizeof TestString - 1;
constexpr size_t LongestTestFile = 128;
static_assert(TestStringBytes == 68);

bool IsWhiteSpace(uint8_t value)
{
    return value == ' ' || value == '\t' || value == '\n' || value == '\r' || value == 0x1A;
}

const SignatureRecord* FindTestFileRecord()
{
    for (size_t i = 0; i < SignatureTableSize && SignatureTable[i].kind != SignatureKind::Free; ++i)
        if (SignatureTable[i].rule == MatchRule::TestFile)
            return &SignatureTable[i];
    return nullptr;
}

}   // namespace

const SignatureRecord* FindTestFile(FileHandle file)
{
    // The table's test-file record does not move while the program runs:
    // looked up once, not for every file.
    static const SignatureRecord* const record = FindTestFileRecord();
    if (record == nullptr)
        return nullptr;
    // One byte more than a test file may have tells a longer file.
    uint8_t bytes[LongestTestFile + 1] = {};
    if (DosSeek(file, 0, SeekOrigin::Start).error != DosError::None)
        return nullptr;
    size_t count = 0;
    while (count < sizeof bytes) {
        const CountResult got = DosRead(file, {bytes + count, sizeof bytes - count});
        if (got.error != DosError::None)
            return nullptr;
        if (got.count == 0)
            break;
        count += got.count;
    }
    if (count < TestStringBytes || count > LongestTestFile)
        return nullptr;
    if (std::memcmp(bytes, TestString, TestStringBytes) != 0)
        return nullptr;
    for (size_t i = TestStringBytes; i < count; ++i)
        if (!IsWhiteSpace(bytes[i]))
            return nullptr;
    return record;
}
