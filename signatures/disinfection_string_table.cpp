// The disinfection-string table: the eleven built-in strings and the parser
// of the text form that the signature file uses to add up to twenty more.
//
//   <CFFFFFFD54FFE70000>        type C, no end cut, cut at base - 43,
//                                copy 4 bytes from base - 25 to offset 0
//   <C...><E...>                 a COM string and an EXE string of one virus
//
// A string is stored only whole: one that ends early, holds a character
// that is no hexadecimal digit where a field stands, names another type, or
// has more than ten copies is refused with a message, so a signature never
// points at half a string.
#include <cstdio>
#include <cstring>

#include "platform/platform.h"
#include "platform/text.h"
#include "signatures/internal/signature_file.h"
#include "signatures/signatures.h"

namespace {

constexpr DisinfectionString BuiltinStrings[BuiltinDisinfectionStrings] = {
    // 0, 1: Quit-1992
    {'C', NoCut, -43, 1, {{4, -25, 0}}, true},
    {'E', NoCut, -46, 5, {{1, -26, 2}, {1, -24, 4}, {4, -14, 14}, {4, -8, 20}, {1, -44, 27}}, false},
    // 2, 3: Carioca.A
    {'C', NoCut, -468, 2, {{4, -465, 0}, {1, -462, 4}}, true},
    {'E', NoCut, 5032, 0, {}, false},
    // 4: Grither
    {'C', NoCut, 3, 1, {{3, 516, 0}}, false},
    // 5, 6: Npox.900
    {'C', NoCut, -640, 1, {{3, -252, 0}}, true},
    {'E',
     NoCut,
     -643,
     6,
     {{1, -217, 14}, {1, -232, 15}, {2, -219, 16}, {1, -223, 20}, {1, -224, 21}, {2, -221, 22}},
     false},
    // 7: South African 1
    {'C', NoCut, 0, 1, {{3, 6, 0}}, false},
    // 8: Typo
    {'C', NoCut, -22, 1, {{3, -11, 0}}, false},
    // 9, 10: Carioca.B
    {'C', NoCut, -468, 2, {{4, -465, 0}, {1, -462, 4}}, true},
    {'E', NoCut, 5032, 0, {}, false},
};

// The text of a refused string up to its end, or up to the next "<".
void ReportBadString(const char* text, const LoaderTalk& talk)
{
    size_t length = 1;
    while (text[length] != '\0' && text[length] != '<' && text[length - 1] != '>')
        ++length;
    char line[200];
    std::snprintf(line, sizeof line, "Bad Disinfection String:|%.*s|\r\n", int(length < 120 ? length : 120), text);
    talk.say(line);
}

const char* NextString(const char* text)
{
    const char* next = std::strchr(text + 1, '<');
    return next != nullptr ? next : text + std::strlen(text);
}

// Reads one string of the text form into entry; false when it is not whole.
bool ReadString(const char* text, DisinfectionString& entry)
{
    HexFieldReader reader{text, 0};
    uint16_t value = 0;
    (void)ReadHexField(reader, 0, value);
    if (text[0] != '<' || text[1] == '\0')
        return false;
    const char type = text[1];
    if (type != 'C' && type != 'E' && type != 'c' && type != 'e')
        return false;
    entry = {};
    entry.type = uint8_t(type & ~0x20);
    reader.position = 2;
    uint16_t endCut = 0;
    uint16_t cutPoint = 0;
    if (!ReadHexField(reader, 4, endCut) || !ReadHexField(reader, 4, cutPoint))
        return false;
    entry.endCut = int16_t(endCut);
    entry.cutPoint = int16_t(cutPoint);
    while (text[reader.position] != '>') {
        if (entry.count == MaxDisinfectionCopies)
            return false;
        uint16_t length = 0;
        uint16_t source = 0;
        uint16_t destination = 0;
        if (!ReadHexField(reader, 1, length) || !ReadHexField(reader, 4, source) ||
            !ReadHexField(reader, 4, destination))
            return false;
        entry.operations[entry.count++] = {length, int16_t(source), int16_t(destination)};
    }
    return true;
}

}   // namespace

DisinfectionString DisinfectionStringTable[DisinfectionStringTableSize] = {
    BuiltinStrings[0], BuiltinStrings[1], BuiltinStrings[2], BuiltinStrings[3], BuiltinStrings[4],  BuiltinStrings[5],
    BuiltinStrings[6], BuiltinStrings[7], BuiltinStrings[8], BuiltinStrings[9], BuiltinStrings[10],
};

bool ReadHexField(HexFieldReader& reader, size_t n, uint16_t& value)
{
    if (n == 0) {
        reader.position = 0;
        return true;
    }
    uint16_t result = 0;
    for (size_t i = 0; i < n; ++i) {
        const int digit = HexDigitValue(reader.text[reader.position + i]);
        if (digit < 0)
            return false;   // also at the terminator: nothing past it is read
        result = uint16_t(result << 4 | digit);
    }
    reader.position += n;
    value = result;
    return true;
}

const char* ParseDisinfectionString(const char* text, const LoaderTalk& talk)
{
    if (signatureState.externalDisinfectionCount >= MaxExternalDisinfectionStrings) {
        talk.say("Maximum External Disinfectors Already Used.\a\r\n");
        return text + 1;
    }
    DisinfectionString entry;
    if (!ReadString(text, entry)) {
        ReportBadString(text, talk);
        return NextString(text);
    }
    DisinfectionStringTable[BuiltinDisinfectionStrings + signatureState.externalDisinfectionCount] = entry;
    ++signatureState.externalDisinfectionCount;
    return NextString(text);
}

uint16_t ParseDisinfectionStrings(const char* text, const LoaderTalk& talk)
{
    const uint16_t before = signatureState.externalDisinfectionCount;
    if (before >= MaxExternalDisinfectionStrings) {
        // One message for the whole text: no part of it can be stored.
        (void)ParseDisinfectionString(text, talk);
        return before;
    }
    const char* next = ParseDisinfectionString(text, talk);
    const bool first = signatureState.externalDisinfectionCount > before;
    if (*next == '\0')
        return before;
    const uint16_t second = signatureState.externalDisinfectionCount;
    (void)ParseDisinfectionString(next, talk);
    // Only a stored first string and a stored second make a pair; a lone
    // second string stands for the whole text.
    if (first && signatureState.externalDisinfectionCount > second)
        DisinfectionStringTable[BuiltinDisinfectionStrings + before].pairedWithNext = true;
    return before;
}

void ResetDisinfectionStrings()
{
    for (size_t i = 0; i < DisinfectionStringTableSize; ++i)
        DisinfectionStringTable[i] = i < BuiltinDisinfectionStrings ? BuiltinStrings[i] : DisinfectionString{};
    signatureState.externalDisinfectionCount = 0;
}
