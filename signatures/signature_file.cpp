// The signature file C:\TOLVA\TOLVA.VIR, read once at start-up. Each line
// adds to the built-in tables:
//
//   P NAME 8CC8BA0100 [!][checksum][<string>[<string>]]   file virus
//   B NAME 33C08ED0BC007C ...                          boot virus
//   P NAME B8??00CD**21                                wildcard pattern
//   L Some Name <entry,start,end>                      locator (hex offsets)
//   D Some Name <string>[<string>]                     disinfection strings
//
// and any other first character makes a comment. A line is read as at most
// 127 characters; " #" is added behind it so that a line of two tokens
// still has a third. Lines that would break a table are refused with a
// message: names over 60 characters, patterns of an odd number of
// characters, exact patterns under ten bytes (the exact search keys on ten),
// wildcard patterns that begin with a wildcard or end with a gap, an
// undoubled "?" or "*", a full table, a locator bracket of fewer than three
// numbers, a locator naming record 0, and disinfection strings for a boot
// signature. The messages, and the keys waited for after them, go through
// the caller's LoaderTalk.
#include "signatures/internal/signature_file.h"

#include <cstdio>
#include <cstring>

#include "platform/platform.h"
#include "platform/text.h"
#include "signatures/internal/signature_memory.h"
#include "signatures/signatures.h"

namespace {

constexpr const char* SignatureFilePath = "C:\\TOLVA\\TOLVA.VIR";
constexpr size_t LineChars = 127;
constexpr size_t LineBytes = LineChars + 8;   // the line, " #" and the terminator
constexpr size_t TokenBytes = LineBytes;
constexpr size_t MaxNameChars = 60;
constexpr size_t MinExactPattern = 10;
constexpr size_t MaxExternalWildcards = WildcardTableSize - 1 - BuiltinWildcardSignatures;

// Blocks the loader allocated, released by ResetExternalSignatures.
void* allocatedBlocks[2 * MaxExternalSignatures] = {};
size_t allocatedCount = 0;
size_t exactInsertion = BuiltinSignatureCount;
size_t wildcardInsertion = BuiltinWildcardSignatures;

// The signature file read through a small buffer, line by line.
struct LineReader {
    FileHandle handle = {};
    uint8_t buffer[512] = {};
    uint32_t count = 0;
    uint32_t next = 0;
    bool ended = false;
};

int NextChar(LineReader& reader)
{
    if (reader.next == reader.count) {
        if (reader.ended)
            return -1;
        const CountResult got = DosRead(reader.handle, reader.buffer);
        reader.count = got.error == DosError::None ? got.count : 0;
        reader.next = 0;
        if (reader.count == 0) {
            reader.ended = true;
            return -1;
        }
    }
    return reader.buffer[reader.next++];
}

// Up to 127 characters, through the line break when it comes first. False
// at the end of the file.
bool ReadLineOfFile(LineReader& reader, char* line)
{
    size_t length = 0;
    while (length < LineChars) {
        const int c = NextChar(reader);
        if (c < 0)
            break;
        line[length++] = c == 0 ? ' ' : char(c);   // a zero byte would end the line early
        if (c == '\n')
            break;
    }
    line[length] = '\0';
    return length != 0;
}

void Say(const LoaderTalk& talk, const char* text)
{
    talk.say(text);
}

// Prints a text whose line breaks are single LF characters.
void SayLines(const LoaderTalk& talk, const char* text)
{
    for (const char* p = text; *p != '\0';) {
        const char* end = std::strchr(p, '\n');
        if (end == nullptr) {
            talk.say(p);
            return;
        }
        talk.say(std::string_view(p, size_t(end - p)));
        talk.say("\r\n");
        p = end + 1;
    }
}

void SayAndWait(const LoaderTalk& talk, const char* format, const char* text)
{
    char message[TokenBytes + 80];
    std::snprintf(message, sizeof message, format, text);
    SayLines(talk, message);
    Say(talk, "\r\n");
    (void)talk.waitKey();
}

// The line without its line break, for messages that quote it.
void Unbroken(const char* line, char* out)
{
    size_t n = 0;
    while (line[n] != '\0' && line[n] != '\n' && line[n] != '\r' && n < LineChars)
        ++n;
    std::memcpy(out, line, n);
    out[n] = '\0';
}

void* Allocate(const LoaderTalk& talk, size_t sizeBytes, const char* failure)
{
    void* block = AllocateSignatureMemory(sizeBytes);
    if (block == nullptr) {
        Say(talk, failure);
        Say(talk, "\r\n");
        DosExit(1);
    }
    allocatedBlocks[allocatedCount++] = block;
    return block;
}

void Release(void* block)
{
    if (allocatedCount > 0 && allocatedBlocks[allocatedCount - 1] == block)
        --allocatedCount;
    ReleaseSignatureMemory(block);
}

// Blank-separated token starting at or after from; empty at the end.
const char* Token(const char* from, char* out)
{
    while (*from == ' ' || *from == '\t' || *from == '\n' || *from == '\r')
        ++from;
    size_t n = 0;
    while (from[n] != '\0' && from[n] != ' ' && from[n] != '\t' && from[n] != '\n' && from[n] != '\r' &&
           n + 1 < TokenBytes) {
        out[n] = from[n];
        ++n;
    }
    out[n] = '\0';
    return from + n;
}

int DigitValue(char c)
{
    return c >= '0' && c <= '9' ? c - '0' : c - 55;
}

// Leading hexadecimal digits as a number (0 when there are none); where
// the digits end goes to end.
uint32_t ReadHexNumber(const char* text, const char** end)
{
    uint32_t value = 0;
    const char* p = text;
    for (int digit = HexDigitValue(*p); digit >= 0; digit = HexDigitValue(*++p))
        value = value << 4 | uint32_t(digit);
    if (end != nullptr)
        *end = p;
    return value;
}

struct Pattern {
    uint8_t* bytes = nullptr;
    uint16_t length = 0;
    uint16_t checksum = 0;
    bool wildcard = false;
};

// Converts an upper-case pattern text. False, after the message, for a text
// the search could not use.
bool ConvertPattern(const LoaderTalk& talk, const char* text, const char* line, Pattern& pattern)
{
    const size_t chars = std::strlen(text);
    pattern.wildcard = std::strpbrk(text, "?*") != nullptr;
    for (size_t i = 0; i + 1 < chars; i += 2) {
        const bool wild = text[i] == '?' || text[i] == '*';
        if ((wild || text[i + 1] == '?' || text[i + 1] == '*') && text[i] != text[i + 1]) {
            char message[64];
            std::snprintf(message, sizeof message, "Mismatched wild card: %c != %c\r\n", wild ? text[i] : text[i + 1],
                          wild ? text[i + 1] : text[i]);
            Say(talk, message);
            (void)talk.waitKey();
            return false;
        }
    }
    const size_t items = chars / 2;
    char quoted[LineBytes];
    Unbroken(line, quoted);
    const bool wildEdge = pattern.wildcard && (text[0] == '?' || text[0] == '*' || text[chars - 1] == '*');
    if (chars % 2 != 0 || (!pattern.wildcard && items < MinExactPattern) || items > 255 || wildEdge) {
        SayAndWait(talk, "Bad Signature String:|%s|", quoted);
        return false;
    }
    pattern.bytes = static_cast<uint8_t*>(Allocate(talk, items + 2, "No memory for extra string alloc"));
    for (size_t k = 0; k < items; ++k) {
        const char high = text[2 * k];
        if (high == '?' || high == '*') {
            pattern.bytes[k] = high == '?' ? WildcardAnyByte : WildcardGap;
            continue;
        }
        pattern.bytes[k] = uint8_t(DigitValue(high) * 16 + DigitValue(text[2 * k + 1]));
        pattern.checksum = uint16_t(pattern.checksum + pattern.bytes[k]);
    }
    pattern.bytes[items] = 0;
    pattern.bytes[items + 1] = 0;
    pattern.length = uint16_t(items);
    return true;
}

// The checksum test of the extra token; true when the signature is taken.
bool ChecksumAccepted(const LoaderTalk& talk, const char* extra, const char* line, uint16_t actual)
{
    const char* text = extra[0] == '!' ? extra + 1 : extra;
    const uint32_t stated = ReadHexNumber(text, nullptr);
    if (stated == 0 || stated == actual)
        return true;
    Say(talk, "  \aError on checksums in .VIR file:\r\n  ");
    SayLines(talk, line);
    char message[96];
    std::snprintf(message, sizeof message, "     Actual checksum is: %.4x, stated checksum is: %.4x\r\n",
                  unsigned(actual), unsigned(stated));
    Say(talk, message);
    Say(talk, "  Press 'Y' to accept new signature anyway:");
    const uint8_t key = talk.waitKey();
    Say(talk, "\r\n");
    if (key == 'Y' || key == 'y')
        return true;
    Say(talk, "\r\nSkipping new virus signature.\r\n");
    return false;
}

// Stores the strings at text; the table index + 1 of the first one, or 0.
uint8_t AddStrings(const LoaderTalk& talk, const char* text)
{
    const uint16_t before = ParseDisinfectionStrings(text, talk);
    if (signatureState.externalDisinfectionCount == before)
        return 0;
    return uint8_t(before + BuiltinDisinfectionStrings + 1);
}

void ProcessSignatureLine(const LoaderTalk& talk, char type, const char* name, const char* patternText,
                          const char* extra, const char* line)
{
    if (name[0] == '\0' || patternText[0] == '\0')
        return;
    if (std::strlen(name) > MaxNameChars) {
        SayAndWait(talk, "Viral name too long: %s", name);
        return;
    }
    char upper[TokenBytes];
    size_t n = 0;
    for (; patternText[n] != '\0'; ++n)
        upper[n] = FoldUpper(patternText[n]);
    upper[n] = '\0';
    const bool wildcard = std::strpbrk(upper, "?*") != nullptr;
    size_t& insertion = wildcard ? wildcardInsertion : exactInsertion;
    const size_t end = wildcard ? WildcardTableSize - 1 : SignatureTableSize - 1;
    char quoted[LineBytes];
    Unbroken(line, quoted);
    if (insertion >= end || (wildcard && insertion - BuiltinWildcardSignatures >= MaxExternalWildcards)) {
        SayAndWait(talk, "Signature table full:|%s|", quoted);
        return;
    }
    Pattern pattern;
    if (!ConvertPattern(talk, upper, line, pattern))
        return;
    if (!ChecksumAccepted(talk, extra, line, pattern.checksum)) {
        Release(pattern.bytes);
        return;
    }
    const char* strings = extra[0] == '!' ? extra + 1 : extra;
    strings = std::strchr(strings, '<');
    uint8_t number = 0;
    if (strings != nullptr && type == 'B')
        SayAndWait(talk, "Disinfection strings are for program signatures only:|%s|", quoted);
    else if (strings != nullptr)
        number = AddStrings(talk, strings);
    char* copy = static_cast<char*>(Allocate(talk, std::strlen(name) + 1, "No memory for extra name alloc"));
    std::memcpy(copy, name, std::strlen(name) + 1);
    SignatureRecord& record = wildcard ? WildcardTable[insertion] : SignatureTable[insertion];
    record = {};
    record.kind = type == 'B' ? SignatureKind::Boot : SignatureKind::File;
    record.pattern = pattern.bytes;
    record.length = uint8_t(pattern.length);
    record.name = copy;
    record.flags = uint8_t((std::strchr(extra, '!') != nullptr ? SignatureFlag::Virulent : 0) | number << 1);
    (void)LinkRoutineByName(record);
    ++insertion;
    ++signatureState.externalSignatureCount;
}

// The name of an L or D line: from the third character to the blanks before
// the first "<". Empty when there is none.
void NameBefore(const char* line, const char* bracket, char* out)
{
    const char* end = bracket;
    while (end > line && (end[-1] == ' ' || end[-1] == '\t'))
        --end;
    const char* start = line + 2;
    const size_t n = end > start ? size_t(end - start) : 0;
    std::memcpy(out, start, n);
    out[n] = '\0';
}

bool NameEquals(const char* a, const char* b)
{
    for (; *a != '\0' && *b != '\0'; ++a, ++b) {
        const char x = FoldUpper(*a);
        const char y = FoldUpper(*b);
        if (x != y)
            return false;
    }
    return *a == *b;
}

// The first exact record of that name, up to the first free one; -1 when
// there is none.
long FindRecord(const char* name)
{
    for (size_t i = 0; i < SignatureTableSize && SignatureTable[i].length != 0; ++i)
        if (SignatureTable[i].name != nullptr && NameEquals(SignatureTable[i].name, name))
            return long(i);
    return -1;
}

// Three hexadecimal numbers separated by commas behind the "<".
bool ReadBracket(const char* bracket, uint32_t (&values)[3])
{
    const char* p = bracket + 1;
    for (int i = 0; i < 3; ++i) {
        while (*p == ' ')
            ++p;
        const char* end = nullptr;
        values[i] = ReadHexNumber(p, &end);
        if (end == p)
            return false;
        p = end;
        while (*p == ' ')
            ++p;
        if (i < 2 && *p++ != ',')
            return false;
    }
    return true;
}

void ProcessLocatorLine(const LoaderTalk& talk, const char* line)
{
    char quoted[LineBytes];
    Unbroken(line, quoted);
    const char* bracket = std::strchr(line, '<');
    uint32_t values[3] = {};
    if (bracket == nullptr || !ReadBracket(bracket, values)) {
        SayAndWait(talk, "Bad Locator String:|%s|", quoted);
        return;
    }
    char name[LineBytes];
    NameBefore(line, bracket, name);
    if (name[0] == '\0') {
        Say(talk, "Bad Locator String2\r\n");
        (void)talk.waitKey();
        return;
    }
    const long index = FindRecord(name);
    if (index <= 0) {
        SayAndWait(
            talk, index == 0 ? "Locator for the first record refused: `%s'." : "Viral name not found for locator `%s'.",
            name);
        return;
    }
    size_t last = 0;
    while (last < LocatorTableSize && LocatorTable[last].recordIndex != 0)
        ++last;
    if (last >= LocatorTableSize - 1) {
        SayAndWait(talk, "Locator table full:|%s|", quoted);
        return;
    }
    LocatorTable[last] = {uint16_t(index), int32_t(values[0]), int32_t(values[2]), int32_t(values[1])};
    LocatorTable[last + 1] = {};
}

void ProcessDisinfectorLine(const LoaderTalk& talk, char* line)
{
    char quoted[LineBytes];
    Unbroken(line, quoted);
    char* bracket = std::strchr(line, '<');
    if (bracket == nullptr) {
        SayAndWait(talk, "Bad Disinfector String:|%s|", quoted);
        return;
    }
    if (char* close = std::strrchr(bracket, '>'))
        close[1] = '\0';
    char name[LineBytes];
    NameBefore(line, bracket, name);
    if (name[0] == '\0') {
        SayAndWait(talk, "Bad Disinfector String:|%s|", quoted);
        return;
    }
    const long index = FindRecord(name);
    if (index < 0) {
        SayAndWait(talk, "Viral name not found for `%s'.", name);
        return;
    }
    SignatureRecord& record = SignatureTable[index];
    if (record.kind != SignatureKind::File) {
        SayAndWait(talk, "Disinfection strings are for program signatures only:|%s|", quoted);
        return;
    }
    const uint8_t number = AddStrings(talk, bracket);
    if (number != 0) {
        // The file's string wins over any routine of the record's own.
        record.flags = uint8_t((record.flags & SignatureFlag::Virulent) | number << 1);
        record.routine = RepairRoutine::RunDisinfectionString;
    }
}

void ProcessLine(const LoaderTalk& talk, char* line)
{
    const size_t length = std::strlen(line);
    std::memcpy(line + length, " #", 3);
    line[0] = FoldUpper(line[0]);
    const char type = line[0];
    if (type == 'L') {
        ProcessLocatorLine(talk, line);
    } else if (type == 'D') {
        ProcessDisinfectorLine(talk, line);
    } else if (type == 'B' || type == 'P') {
        char name[TokenBytes];
        char pattern[TokenBytes];
        char extra[TokenBytes];
        const char* next = Token(line + 1, name);
        next = Token(next, pattern);
        (void)Token(next, extra);
        ProcessSignatureLine(talk, type, name, pattern, extra, line);
    }
}

}   // namespace

uint16_t LoadExternalSignatures(const LoaderTalk& talk)
{
    uint16_t wildcards = 0;
    while (wildcards < WildcardTableSize && WildcardTable[wildcards].length != 0)
        ++wildcards;
    signatureState.otherSignatureCount = uint16_t(DetectorRecordCount + wildcards);
    const uint16_t restored = RestorePatterns();
    exactInsertion = restored;
    wildcardInsertion = wildcards;
    const HandleResult opened = DosOpen(SignatureFilePath, OpenMode::Read, FileMode::Text);
    if (opened.error == DosError::None) {
        LineReader reader;
        reader.handle = opened.handle;
        char line[LineBytes];
        while (signatureState.externalSignatureCount < MaxExternalSignatures && ReadLineOfFile(reader, line))
            ProcessLine(talk, line);
        (void)DosClose(opened.handle);
    }
    return uint16_t(restored + signatureState.externalSignatureCount + signatureState.otherSignatureCount);
}

void ResetExternalSignatures()
{
    for (size_t i = 0; i < allocatedCount; ++i)
        ReleaseSignatureMemory(allocatedBlocks[i]);
    allocatedCount = 0;
    signatureState.externalSignatureCount = 0;
    exactInsertion = BuiltinSignatureCount;
    wildcardInsertion = BuiltinWildcardSignatures;
}
