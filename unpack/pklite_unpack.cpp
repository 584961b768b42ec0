// Unpacking a PK-packed program (EXE, or COM starting with B8h) in memory to
// search it.
//
// The marks: minor version at m - 2, major version and options at m - 1
// (20h large model, 10h literals XORed with the bits left in the bit word),
// "PK" at m, where m is 46 in a COM file and 30 otherwise. The packed data
// starts at the first paragraph after the first 0Ch 0Dh pair of the first
// 1024 bytes (after the pair's two bytes in an EXE). Each item opens with a
// bit: 0 a literal byte, 1 a copy whose length and distance high part are
// prefix codes (tables below) and whose distance low part is a byte.
// A length code with the special value takes a byte c: FEh is nothing, FFh
// ends the data, else the length is special + c. A copy whose length's low
// byte is 2 has a one-byte distance.
//
// The output goes into the work buffer; when it is full (or a copy would not
// fit) the whole buffer is searched and its second half moved down to serve
// as the window for later copies.
#include <algorithm>
#include <cstring>

#include "run_state/run_state.h"
#include "unpack/internal/unpack_core.h"
#include "unpack/unpack.h"

namespace {

constexpr size_t ComMarkShift = 16;   // a COM file's marks stand 16 bytes further on
constexpr uint8_t LargeModel = 0x20;
constexpr uint8_t ScrambledLiterals = 0x10;
constexpr uint8_t EscapeNothing = 0xFE;
constexpr uint8_t EscapeEnd = 0xFF;
constexpr uint8_t NormalSpecial = 10;
constexpr uint8_t LargeSpecial = 25;
constexpr size_t WildcardBytes = 1000;
// The bytes handed to the searches (each flush counts the whole buffer, so
// the kept half counts twice) after which the rest is left undecoded.
constexpr uint32_t SearchedLimit = 0x5A000;

struct CodeEntry {
    uint16_t code = 0;    // the bits in the order read, the first one highest
    uint8_t length = 0;   // how many bits
    uint8_t value = 0;
};

constexpr CodeEntry Code(const char* bits, uint8_t value)
{
    CodeEntry entry{0, 0, value};
    for (; bits[entry.length] != '\0'; ++entry.length)
        entry.code = uint16_t(entry.code << 1 | (bits[entry.length] - '0'));
    return entry;
}

constexpr CodeEntry NormalLengths[] = {
    Code("00", 3),   Code("010", 2),  Code("011", NormalSpecial),
    Code("100", 4),  Code("101", 5),  Code("1100", 6),
    Code("1101", 7), Code("1110", 8), Code("1111", 9),
};

constexpr CodeEntry LargeLengths[] = {
    Code("10", 2),         Code("11", 3),         Code("000", 4),        Code("0010", 5),
    Code("0011", 6),       Code("0100", 7),       Code("01010", 8),      Code("01011", 9),
    Code("01100", 10),     Code("011010", 11),    Code("011011", 12),    Code("011100", LargeSpecial),
    Code("0111010", 13),   Code("0111011", 14),   Code("0111100", 15),   Code("01111010", 16),
    Code("01111011", 17),  Code("01111100", 18),  Code("011111010", 19), Code("011111011", 20),
    Code("011111100", 21), Code("011111101", 22), Code("011111110", 23), Code("011111111", 24),
};

constexpr CodeEntry DistanceHighParts[] = {
    Code("1", 0),        Code("0000", 1),     Code("0001", 2),     Code("00100", 3),    Code("00101", 4),
    Code("00110", 5),    Code("00111", 6),    Code("010000", 7),   Code("010001", 8),   Code("010010", 9),
    Code("010011", 10),  Code("010100", 11),  Code("010101", 12),  Code("010110", 13),  Code("0101110", 14),
    Code("0101111", 15), Code("0110000", 16), Code("0110001", 17), Code("0110010", 18), Code("0110011", 19),
    Code("0110100", 20), Code("0110101", 21), Code("0110110", 22), Code("0110111", 23), Code("0111000", 24),
    Code("0111001", 25), Code("0111010", 26), Code("0111011", 27), Code("0111100", 28), Code("0111101", 29),
    Code("0111110", 30), Code("0111111", 31),
};

// A prefix code as a tree walked a bit at a time: next[node][bit] is the
// child node, or -1 - value at a leaf; 0 (the root) is never a child, so it
// marks a missing branch.
struct CodeTree {
    int16_t next[32][2] = {};
};

template <size_t N>
constexpr CodeTree BuildTree(const CodeEntry (&table)[N])
{
    static_assert(N <= 32);
    CodeTree tree;
    int16_t nodes = 1;
    for (const CodeEntry& entry : table) {
        int16_t node = 0;
        for (int i = entry.length - 1; i > 0; --i) {
            int16_t& child = tree.next[node][entry.code >> i & 1];
            if (child == 0)
                child = nodes++;
            node = child;
        }
        tree.next[node][entry.code & 1] = int16_t(-1 - entry.value);
    }
    return tree;
}

// True when every branch of the tree ends in a value: any bits read spell a
// code, so the walk always ends.
constexpr bool Complete(const CodeTree& tree, int16_t node = 0, int depth = 0)
{
    if (depth > 16)
        return false;
    for (const int16_t child : tree.next[node])
        if (child == 0 || (child > 0 && !Complete(tree, child, depth + 1)))
            return false;
    return true;
}

constexpr CodeTree NormalLengthTree = BuildTree(NormalLengths);
constexpr CodeTree LargeLengthTree = BuildTree(LargeLengths);
constexpr CodeTree DistanceHighPartTree = BuildTree(DistanceHighParts);
static_assert(Complete(NormalLengthTree) && Complete(LargeLengthTree) && Complete(DistanceHighPartTree));

uint8_t TakeCode(UnpackBits& bits, const CodeTree& tree)
{
    int16_t node = 0;
    for (;;) {
        node = tree.next[node][TakeBit(bits)];
        if (node < 0)
            return uint8_t(-1 - node);
    }
}

struct Decoder {
    uint8_t* out = nullptr;
    size_t size = 0;
    size_t half = 0;
    size_t position = 0;
    uint32_t searched = 0;   // bytes handed to the searches
    bool wildcardDone = false;
    uint8_t special = NormalSpecial;
    const CodeTree* lengths = &NormalLengthTree;
    bool scrambled = false;
    const UnpackSearches* searches = nullptr;
};

// Searches the whole buffer, the first time after a literal filled it also
// its first bytes by wildcard, then keeps its second half as the window.
const SignatureRecord* Flush(Decoder& d, bool withWildcard)
{
    d.searched += uint32_t(d.position);
    if (const SignatureRecord* found = d.searches->exact(d.searches->context, d.out, uint16_t(d.position)))
        return found;
    if (withWildcard && !d.wildcardDone) {
        d.wildcardDone = true;
        if (const SignatureRecord* found = d.searches->wildcard(d.searches->context, d.out, uint16_t(WildcardBytes)))
            return found;
    }
    std::memmove(d.out, d.out + d.half, d.size - d.half);
    d.position -= d.half;
    return nullptr;
}

// The search of what the buffer holds when the decoding stops, however it
// stops: a file cut short is still searched as far as it goes.
UnpackOutcome Finish(const Decoder& d, UnpackEnd end)
{
    if (d.position == 0)
        return {nullptr, end};
    if (const SignatureRecord* found = d.searches->exact(d.searches->context, d.out, uint16_t(d.position)))
        return {found, UnpackEnd::Found};
    const size_t count = std::min(WildcardBytes, d.position);
    const SignatureRecord* found = d.searches->wildcard(d.searches->context, d.out, uint16_t(count));
    return {found, found != nullptr ? UnpackEnd::Found : end};
}

UnpackOutcome Decode(Decoder& d, UnpackStream& stream)
{
    UnpackBits bits;
    StartBits(bits, stream);
    while (d.searched < SearchedLimit) {
        if (TakeBit(bits) == 0) {
            if (stream.endOfFile)
                return Finish(d, UnpackEnd::EndOfFile);
            uint8_t literal = TakeByte(stream);
            if (d.scrambled)
                literal = uint8_t(literal ^ bits.count);
            if (stream.endOfFile)
                return Finish(d, UnpackEnd::EndOfFile);
            // A copy may have filled the buffer to its last byte: the flush
            // a literal makes comes before it is stored.
            if (d.position == d.size)
                if (const SignatureRecord* found = Flush(d, true))
                    return {found, UnpackEnd::Found};
            d.out[d.position++] = literal;
            if (d.position == d.size)
                if (const SignatureRecord* found = Flush(d, true))
                    return {found, UnpackEnd::Found};
            continue;
        }
        size_t length = TakeCode(bits, *d.lengths);
        if (length == d.special) {
            const uint8_t escape = TakeByte(stream);
            if (escape == EscapeNothing)
                continue;
            if (escape == EscapeEnd)
                return Finish(d, UnpackEnd::EndCode);
            length = size_t(d.special) + escape;
        }
        size_t distance = 0;
        if ((length & 0xFF) == 2) {
            distance = TakeByte(stream);
        } else {
            const size_t high = TakeCode(bits, DistanceHighPartTree);
            distance = high << 8 | TakeByte(stream);
        }
        if (d.position + length > d.size)
            if (const SignatureRecord* found = Flush(d, false))
                return {found, UnpackEnd::Found};
        CopyMatch(d.out, d.position, distance, length);
    }
    return Finish(d, UnpackEnd::OutputLimit);
}

// Offset of the packed data from the first bytes of the file, 0 when the
// marks or the 0Ch 0Dh pair are missing.
uint32_t PackedDataStart(const uint8_t* first, size_t count, Decoder& d)
{
    const size_t shift = count > 0 && first[0] == 0xB8 ? ComMarkShift : 0;
    // Both mark bytes must be there; a file that only looked packed (its
    // window was read elsewhere) is searched as stored.
    if (count < shift + 32 || first[shift + 30] != 'P' || first[shift + 31] != 'K')
        return 0;
    const uint8_t options = first[shift + 29];
    if ((options & LargeModel) != 0) {
        d.special = LargeSpecial;
        d.lengths = &LargeLengthTree;
    }
    d.scrambled = (options & ScrambledLiterals) != 0;
    for (size_t p = 0; p + 1 < count; ++p)
        if (first[p] == 0x0C && first[p + 1] == 0x0D)
            return uint32_t((shift == 0 ? p + 2 : p) / 16 * 16 + 16);
    return 0;
}

}   // namespace

UnpackOutcome UnpackPklite(FileHandle handle, std::span<uint8_t> buffer, const UnpackSearches& searches)
{
    if (buffer.size() < UnpackBufferMin || buffer.size() > UnpackBufferMax)
        return {};
    UnpackStream stream;
    if (!StartStream(stream, handle, 0) || !RefillStream(stream))
        return {};
    Decoder d;
    const uint32_t dataStart = PackedDataStart(stream.bytes, stream.count, d);
    // The data may start past the first piece read: read it from there.
    if (dataStart == 0 || !StartStream(stream, handle, dataStart))
        return {};
    d.out = buffer.data();
    d.size = buffer.size();
    d.half = d.size / 2;
    d.searches = &searches;
    return Decode(d, stream);
}

const SignatureRecord* DecompressPklite(FileHandle handle, std::span<uint8_t> buffer)
{
    return UnpackPklite(handle, buffer, SignatureSearches()).record;
}

const SignatureRecord* ScanPkliteFile(FileHandle handle)
{
    UnpackNotice notice;
    ShowUnpackNotice(notice, "  Decompressing PKLITE File...  ");
    const SignatureRecord* found = DecompressPklite(handle, {workBuffer, WorkBufferSize});
    RemoveUnpackNotice(notice);
    return found;
}
