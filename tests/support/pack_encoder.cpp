// Packers for test fixtures: a greedy matcher over hash chains and the two
// formats' stream writers and file layouts.
#include "tests/support/pack_encoder.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>

namespace {

// One item of a packed stream: a literal (length 0) or a copy.
struct Token {
    size_t length = 0;
    size_t distance = 0;
};

using CanEncode = std::function<bool(size_t length, size_t distance)>;

// The source may run on into the bytes at `at` itself, as an overlapping copy does: in five equal
// bytes, from 0 and at 1 with limit 4 give 4. The limit must keep at + limit within the image, and
// from must lie before at.
size_t CommonLength(const std::vector<uint8_t>& image, size_t from, size_t at, size_t limit)
{
    size_t length = 0;
    while (length < limit && image[from + length] == image[at + length])
        ++length;
    return length;
}

// Greedy: at each position the longest copy the format can hold, found among
// the last positions with the same three bytes; else a two-byte copy close
// by; else a literal.
std::vector<Token> Tokenize(const std::vector<uint8_t>& image, size_t maxLength, size_t maxDistance,
                            const CanEncode& canEncode)
{
    // Bounds the work on repetitive input: the search sees the 48 latest candidates of a chain, so
    // a longer match further back can be missed.
    constexpr size_t ChainSteps = 48;
    constexpr size_t None = SIZE_MAX;
    std::vector<size_t> head(1 << 16, None);
    std::vector<size_t> previous(image.size(), None);
    // Reads three bytes, so a caller first checks at + 2 against the size. Different triples can
    // share a value (0, 0, 11 and 0, 1, 0 both give 11), which is why each candidate is still
    // compared byte by byte.
    auto hash = [&](size_t at) { return (image[at] * 251u + image[at + 1] * 11u + image[at + 2]) & 0xFFFF; };
    // Puts at in front of its chain, so that a chain runs from the newest position to the oldest.
    // The image's last two positions start no triple and are left out.
    auto insert = [&](size_t at) {
        if (at + 2 < image.size()) {
            const size_t h = hash(at);
            previous[at] = head[h];
            head[h] = at;
        }
    };
    std::vector<Token> tokens;
    for (size_t at = 0; at < image.size();) {
        Token best;
        const size_t limit = std::min(maxLength, image.size() - at);
        if (at + 2 < image.size()) {
            size_t steps = 0;
            for (size_t from = head[hash(at)]; from != None && steps < ChainSteps; from = previous[from], ++steps) {
                // Distances only grow along a chain, so every later candidate would be too far as
                // well.
                if (at - from > maxDistance)
                    break;
                size_t length = CommonLength(image, from, at, limit);
                // A length the format cannot hold at this distance is shortened until it can: in
                // the PK format 258 bytes at distance 300 become 257.
                while (length >= 2 && !canEncode(length, at - from))
                    --length;
                // Only a strictly longer match replaces the best one, so among equal lengths the
                // nearest wins.
                if (length >= 3 && length > best.length)
                    best = {length, at - from};
            }
        }
        // The chains are keyed by three bytes and cannot find a pair, so near distances are tried
        // one by one. The limit of 2 keeps image[at + 1] inside the image.
        if (best.length < 3 && limit >= 2) {
            for (size_t distance = 1; distance <= std::min<size_t>(at, 255); ++distance)
                if (image[at - distance] == image[at] && image[at - distance + 1] == image[at + 1] &&
                    canEncode(2, distance)) {
                    best = {2, distance};
                    break;
                }
        }
        const size_t step = best.length >= 2 ? best.length : 1;
        if (best.length < 2)
            best = {};
        tokens.push_back(best);
        // Positions inside a copy are entered too, so that later matches can start in its middle.
        // This comes after the search, or a position would find itself at distance 0.
        for (size_t k = 0; k < step; ++k)
            insert(at + k);
        at += step;
    }
    return tokens;
}

// Stores the low byte first. Both bytes must exist already, as nothing is grown here.
void PutWord(std::vector<uint8_t>& bytes, size_t offset, uint16_t value)
{
    bytes[offset] = uint8_t(value);
    bytes[offset + 1] = uint8_t(value >> 8);
}

void PutBitString(PackBitWriter& bits, const std::string& text)
{
    for (const char c : text)
        bits.Bit(c == '1' ? 1u : 0u);
}

// Keeps leading zeros and drops bits above width: Binary(5, 4) is "0101".
std::string Binary(unsigned value, int width)
{
    std::string text;
    for (int i = width - 1; i >= 0; --i)
        text += (value >> i & 1u) != 0 ? '1' : '0';
    return text;
}

// The distance high part's code, by its rule: 1 for 0; then groups of
// codes of growing length.
std::string HighPartCode(unsigned high)
{
    if (high == 0)
        return "1";
    if (high <= 2)
        return "000" + Binary(high - 1, 1);
    if (high <= 6)
        return "001" + Binary(high - 3, 2);
    // 7 to 13 use the three-bit tails 000 to 110. The tail 111 is left free and opens the longer
    // codes of 14 and 15 below, so no code is the start of another.
    if (high <= 13)
        return "010" + Binary(high - 7, 3);
    if (high <= 15)
        return "010111" + Binary(high - 14, 1);
    // Four bits reach up to 31, which is the high part of the largest distance, 8191.
    return "011" + Binary(high - 16, 4);
}

// Indexed by length - 2, so these are lengths 2 to 9, and the large table holds 2 to 24. Neither
// special code is the start of a length code or begins with one, so a reader can tell them apart
// bit by bit.
const std::array<const char*, 8> NormalLengthCodes = {"010", "00", "100", "101", "1100", "1101", "1110", "1111"};
constexpr const char* NormalSpecialCode = "011";
const std::array<const char*, 23> LargeLengthCodes = {
    "10",       "11",        "000",       "0010",      "0011",      "0100",      "01010",    "01011",
    "01100",    "011010",    "011011",    "0111010",   "0111011",   "0111100",   "01111010", "01111011",
    "01111100", "011111010", "011111011", "011111100", "011111101", "011111110", "011111111"};
constexpr const char* LargeSpecialCode = "011100";

}   // namespace

// The first word's two bytes are reserved before anything else, as the reader needs its bits
// before any byte.
PackBitWriter::PackBitWriter() : out(2, 0)
{}

void PackBitWriter::Bit(unsigned bit)
{
    // Bits fill the word from its lowest bit up: 1, 0, 1 give the value 5.
    word = uint16_t(word | (bit & 1u) << used);
    if (++used == 16) {
        // The full word goes into the place kept for it, and the next word's place is reserved at
        // once, with the 16th bit. Reserving it later, at the next bit, would let a byte written
        // in between land ahead of the word.
        PutWord(out, wordAt, word);
        wordAt = out.size();
        out.resize(out.size() + 2);
        word = 0;
        used = 0;
    }
}

void PackBitWriter::Bits(uint32_t code, int length)
{
    for (int i = length - 1; i >= 0; --i)
        Bit(code >> i & 1u);
}

void PackBitWriter::Byte(uint8_t value)
{
    out.push_back(value);
}

// Stores the last word with its unused bits zero. When the bits ended exactly at 16, the word
// reserved after them remains as two zero bytes: 16 bits and no bytes give four bytes.
std::vector<uint8_t> PackBitWriter::Finish()
{
    PutWord(out, wordAt, word);
    return out;
}

// ---- The PK format ----

void PkliteStreamWriter::LengthCode(size_t length)
{
    // The first length past the table, and also the base of the escape's byte: in the normal model
    // length 20 is the special code and a byte of 10. The longest length gives 253 in both models,
    // which leaves 0xFE and 0xFF for Nothing and End.
    const size_t special = large ? 25 : 10;
    if (length < special) {
        PutBitString(bits, large ? LargeLengthCodes[length - 2] : NormalLengthCodes[length - 2]);
        return;
    }
    PutBitString(bits, large ? LargeSpecialCode : NormalSpecialCode);
    bits.Byte(uint8_t(length - special));
}

void PkliteStreamWriter::Literal(uint8_t value)
{
    bits.Bit(0);
    // The key is taken after the flag bit, so the order of these two calls matters. For a stream's
    // first literal 15 bits are left, and 0x41 is stored as 0x4E.
    bits.Byte(scrambled ? uint8_t(value ^ bits.BitsLeft()) : value);
}

void PkliteStreamWriter::Copy(size_t length, size_t distance)
{
    bits.Bit(1);
    LengthCode(length);
    // Lengths 2 and 258 carry no high part, so only the distance's low byte reaches the stream.
    if ((length & 0xFF) == 2) {
        bits.Byte(uint8_t(distance));
        return;
    }
    // Distance 1315 is 0x523: the high part 5 is written as 00110, then the byte 0x23 follows.
    PutBitString(bits, HighPartCode(unsigned(distance >> 8)));
    bits.Byte(uint8_t(distance));
}

void PkliteStreamWriter::Nothing()
{
    bits.Bit(1);
    PutBitString(bits, large ? LargeSpecialCode : NormalSpecialCode);
    bits.Byte(0xFE);
}

void PkliteStreamWriter::End()
{
    bits.Bit(1);
    PutBitString(bits, large ? LargeSpecialCode : NormalSpecialCode);
    bits.Byte(0xFF);
}

// The options must be those the stream was written with, since they are only recorded here and the
// stream is not checked against them. A dataStart given by the caller must leave room for the
// header and the marks.
std::vector<uint8_t> PkliteFile(const std::vector<uint8_t>& stream, const PkliteOptions& options)
{
    // The stub: NOPs, with the 0Ch 0Dh pair right before the stream's
    // paragraph (an EXE's stream starts past the pair's two bytes).
    const size_t dataStart = options.dataStart != 0 ? options.dataStart : options.exe ? 0x80 : 0x60;
    std::vector<uint8_t> bytes(dataStart, 0x90);
    const size_t marks = options.exe ? 28 : 44;
    if (options.exe) {
        bytes[0] = 'M';
        bytes[1] = 'Z';
        const size_t total = dataStart + stream.size();
        // The size as bytes in the last 512-byte page and a count of pages rounded up: 1128 bytes
        // give 104 and 3. A remainder of 0 means the last page is full.
        PutWord(bytes, 0x02, uint16_t(total % 512));
        PutWord(bytes, 0x04, uint16_t((total + 511) / 512));
        PutWord(bytes, 0x06, 0);   // no relocations
        PutWord(bytes, 0x08, 2);   // header paragraphs
        PutWord(bytes, 0x0A, 0x20);
        PutWord(bytes, 0x0C, 0xFFFF);
        PutWord(bytes, 0x0E, 0);
        PutWord(bytes, 0x10, 0x200);
        PutWord(bytes, 0x12, 0);
        PutWord(bytes, 0x14, 0);
        PutWord(bytes, 0x16, 0);
        PutWord(bytes, 0x18, 0x1C);
        PutWord(bytes, 0x1A, 0);
        // With the default start of 0x80 the pair is at 0x6E and 0x6F, so one whole paragraph lies
        // between it and the stream. In a COM program the pair ends right at the stream, at 0x5E
        // and 0x5F for 0x60.
        bytes[dataStart - 0x12] = 0x0C;
        bytes[dataStart - 0x11] = 0x0D;
    } else {
        bytes[0] = 0xB8;   // mov ax, 0120h
        bytes[1] = 0x20;
        bytes[2] = 0x01;
        bytes[dataStart - 0x02] = 0x0C;
        bytes[dataStart - 0x01] = 0x0D;
    }
    bytes[marks] = options.minorVersion;
    bytes[marks + 1] = uint8_t(0x01 | (options.large ? 0x20 : 0) | (options.scrambled ? 0x10 : 0));
    bytes[marks + 2] = 'P';
    bytes[marks + 3] = 'K';
    bytes.insert(bytes.end(), stream.begin(), stream.end());
    return bytes;
}

std::vector<uint8_t> PackPklite(const std::vector<uint8_t>& image, const PkliteOptions& options)
{
    PkliteStreamWriter writer(options.large, options.scrambled);
    const CanEncode canEncode = [&](size_t length, size_t distance) {
        return length >= 2 && length <= writer.MaxLength() && distance >= 1 && distance <= 8191 &&
               ((length & 0xFF) != 2 || distance <= 255);
    };
    size_t at = 0;
    // Tokens hold no positions, so at follows the image along with them and finds each literal's
    // byte.
    for (const Token& token : Tokenize(image, writer.MaxLength(), 8191, canEncode)) {
        if (token.length == 0) {
            writer.Literal(image[at++]);
        } else {
            writer.Copy(token.length, token.distance);
            at += token.length;
        }
    }
    writer.End();
    return PkliteFile(writer.Finish(), options);
}

// ---- The LZ format ----

void LzexeStreamWriter::Literal(uint8_t value)
{
    bits.Bit(1);
    bits.Byte(value);
}

void LzexeStreamWriter::Copy(size_t length, size_t distance)
{
    bits.Bit(0);
    // The short form holds lengths 2 to 5 in two bits and the distance as a negative byte: 1 is
    // stored as 0xFF and 256 as 0.
    if (length <= 5 && distance <= 256) {
        bits.Bit(0);
        bits.Bits(unsigned(length - 2), 2);
        bits.Byte(uint8_t(256 - distance));
        return;
    }
    bits.Bit(1);
    // The long form stores the distance as a negative 13-bit number, its high five bits above the
    // three length bits. Length 7 at distance 1000 gives back 0x1C18, and the bytes 0x18 and 0xE5.
    const size_t back = 8192 - distance;
    // Lengths 3 to 9 become 1 to 7, and 0 announces a third byte of length - 1, at least 9 for
    // these longer copies. Third bytes 0 and 1 belong to End and Nothing, so a length of 2 must
    // never come this way.
    const uint8_t lengthBits = length <= 9 ? uint8_t(length - 2) : 0;
    bits.Byte(uint8_t(back));
    bits.Byte(uint8_t((back >> 5 & 0xF8) | lengthBits));
    if (lengthBits == 0)
        bits.Byte(uint8_t(length - 1));
}

void LzexeStreamWriter::Nothing()
{
    bits.Bit(0);
    bits.Bit(1);
    bits.Byte(0);
    bits.Byte(0);
    bits.Byte(1);
}

void LzexeStreamWriter::End()
{
    bits.Bit(0);
    bits.Bit(1);
    bits.Byte(0);
    bits.Byte(0);
    bits.Byte(0);
}

std::vector<uint8_t> LzexeFile(const std::vector<uint8_t>& stream, const LzexeOptions& options)
{
    const bool v091 = options.version == LzexeVersion::V091;
    const uint16_t packedParagraphs = uint16_t((stream.size() + 15) / 16);
    const uint16_t ip = v091 ? 0x14 : 0x10;
    std::vector<uint8_t> bytes(32, 0);
    bytes[0] = 'M';
    bytes[1] = 'Z';
    PutWord(bytes, 0x06, 0);   // no relocations
    PutWord(bytes, 0x08, 2);   // header paragraphs
    PutWord(bytes, 0x0A, 0x40);
    PutWord(bytes, 0x0C, 0xFFFF);
    // The stack segment starts 512 bytes after the unpacker's, clear of its 64 or 68 bytes.
    PutWord(bytes, 0x0E, uint16_t(packedParagraphs + 0x20));
    PutWord(bytes, 0x10, 0x80);
    PutWord(bytes, 0x14, ip);
    PutWord(bytes, 0x16, packedParagraphs);   // the unpacker's segment follows the stream
    PutWord(bytes, 0x18, 0x1C);
    bytes[0x1C] = 'L';
    bytes[0x1D] = 'Z';
    bytes[0x1E] = v091 ? '9' : '0';
    bytes[0x1F] = v091 ? '1' : '9';
    bytes.insert(bytes.end(), stream.begin(), stream.end());
    // Zeros fill the stream's last paragraph, because the segment after it can only begin at a
    // multiple of 16: 1000 bytes take 63 paragraphs, or 1008 bytes.
    bytes.resize(32 + size_t(packedParagraphs) * 16, 0);
    // The unpacker's segment: its header, then its code at IP.
    std::vector<uint8_t> stub(ip + 48, 0x90);
    PutWord(stub, 0, 0);      // the program's own IP
    PutWord(stub, 2, 0);      // and CS
    PutWord(stub, 4, 0x80);   // SP
    PutWord(stub, 6, 0x10);   // SS
    PutWord(stub, 8, packedParagraphs);
    PutWord(stub, 10, 0x10);
    PutWord(stub, 12, uint16_t(stub.size()));
    PutWord(stub, 14, 0);
    const uint8_t entry[] = {0x06, 0x0E, 0x1F, 0x8B, 0x0E, 0x0C, 0x00};   // push es; push cs; pop ds; mov cx, [000Ch]
    std::copy(std::begin(entry), std::end(entry), stub.begin() + ip);
    bytes.insert(bytes.end(), stub.begin(), stub.end());
    // The size fields come last, when the unpacker's segment is in place and counted.
    const size_t total = bytes.size();
    PutWord(bytes, 0x02, uint16_t(total % 512));
    PutWord(bytes, 0x04, uint16_t((total + 511) / 512));
    return bytes;
}

std::vector<uint8_t> PackLzexe(const std::vector<uint8_t>& image, const LzexeOptions& options)
{
    return LzexeFile(PackLzexeStream(image), options);
}

std::vector<uint8_t> PackLzexeStream(const std::vector<uint8_t>& image)
{
    LzexeStreamWriter writer;
    const CanEncode canEncode = [](size_t length, size_t distance) {
        // Length 2 has only the short form, hence its smaller distance; 256 is the most that
        // length - 1 can hold in a byte.
        return length >= 2 && length <= 256 && distance >= 1 && (length == 2 ? distance <= 256 : distance <= 8192);
    };
    size_t at = 0;
    for (const Token& token : Tokenize(image, 256, 8192, canEncode)) {
        if (token.length == 0) {
            writer.Literal(image[at++]);
        } else {
            writer.Copy(token.length, token.distance);
            at += token.length;
        }
    }
    writer.End();
    return writer.Finish();
}

// The same size and seed give the same bytes on each platform, as the generator is plain 32-bit
// unsigned arithmetic that wraps. Adding, dropping or reordering a draw changes every sample after
// it.
std::vector<uint8_t> SampleProgram(size_t size, uint32_t seed)
{
    uint32_t state = seed * 2654435761u + 1;
    auto next = [&](uint32_t range) {
        state = state * 1103515245u + 12345u;
        // The low eight bits are dropped because in a generator of this kind they repeat after
        // short periods. The range must not be 0.
        return (state >> 8) % range;
    };
    std::vector<std::vector<uint8_t>> phrases(16);
    for (auto& phrase : phrases) {
        phrase.resize(3 + next(38));
        for (uint8_t& b : phrase)
            b = uint8_t(next(256));
    }
    const std::string text = "Press any key to continue. Not enough memory. ";
    std::vector<uint8_t> bytes;
    bytes.reserve(size);
    while (bytes.size() < size) {
        const uint32_t kind = next(100);
        if (kind < 35) {
            const auto& phrase = phrases[next(uint32_t(phrases.size()))];
            bytes.insert(bytes.end(), phrase.begin(), phrase.end());
        } else if (kind < 55 && bytes.size() > 16) {
            const size_t reach = next(4) == 0 ? 8000 : 300;
            const size_t distance = 1 + next(uint32_t(std::min(reach, bytes.size() - 1)));
            const size_t length = 3 + next(next(8) == 0 ? 300 : 20);
            // One byte at a time, since the length may exceed the distance and the copy then
            // repeats bytes it has just added.
            for (size_t k = 0; k < length; ++k)
                bytes.push_back(bytes[bytes.size() - distance]);
        } else if (kind < 62) {
            // The byte is drawn before the count, whatever the compiler's
            // order of arguments, so that every build packs the same sample.
            const auto value = uint8_t(next(256));
            bytes.insert(bytes.end(), 4 + next(60), value);
        } else if (kind < 66) {
            bytes.insert(bytes.end(), text.begin(), text.end());
        } else {
            for (uint32_t k = 1 + next(20); k > 0; --k)
                bytes.push_back(uint8_t(next(256)));
        }
    }
    // The last item usually overshoots and is cut here to the exact size.
    bytes.resize(size);
    return bytes;
}
