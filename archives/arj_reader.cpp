// ARJ archives, read by our own code: the headers, and the data of methods
// 0 (stored), 1 to 3 (LZ77 with Huffman codes sent per block) and 4 (LZ77
// with codes of fixed shape). Every length from the archive is checked; the
// decoders work in a 26,624-byte window and hand out data as it is asked
// for, so a member of any size takes the same memory.
#include <cstring>

#include "archives/internal/member_reader.h"

namespace {

// Walks an ARJ archive header by header and unpacks members piece by piece. ArjReader::Next reads
// a member's header and notes where the following one lies; Read then pulls data through the
// Decoder, which draws on BitInput and the Huffman codes, and sums it for the CRC. Since the next
// header's place is known before any data is decoded, a member can be skipped or found damaged
// without losing the walk. One Decoder serves all members of a reader, so Next must come before
// Read, and a failure found in a member is kept and repeated until the next one.
constexpr uint16_t HeaderMark = 0xEA60;
constexpr uint16_t LongestHeader = 2600;
// Distances and positions are taken modulo this size, so a valid distance is 0 to 26,623.
constexpr uint32_t Window = 26624;
constexpr uint32_t InputBufferBytes = 16 * 1024;

namespace Flag {
inline constexpr uint8_t Garbled = 0x01;
inline constexpr uint8_t Volume = 0x04;
inline constexpr uint8_t ExtFile = 0x08;
}   // namespace Flag

namespace FileType {
inline constexpr uint8_t Binary = 0;
inline constexpr uint8_t Text = 1;
}   // namespace FileType

uint16_t Word(const uint8_t* p)
{
    return uint16_t(p[0] | p[1] << 8);
}

uint32_t Long(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// The member's packed bytes as bits, most significant first; past their
// end the bits read as zero, and reading far past it is damage.
class BitInput {
public:
    // Dropping the held bits matters: the previous member's leftovers would otherwise be decoded
    // as the start of this one.
    void Start(FileHandle file, uint32_t from, uint32_t count)
    {
        input.Start(file, from, count);
        bits = 0;
        held = 0;
    }
    // The next n (at most 16) bits, without taking them.
    uint16_t Peek(int n)
    {
        // Fill leaves at least 25 bits held, enough for the longest request of 16.
        Fill();
        return uint16_t(bits >> (32 - n));
    }
    void Skip(int n)
    {
        Fill();
        bits <<= n;
        held -= n;
    }
    uint16_t Take(int n)
    {
        // Peek(0) would shift a 32-bit value by 32, which is undefined, and a zero-width field
        // does occur, as with pointer symbol 1.
        if (n == 0)
            return 0;
        const uint16_t value = Peek(n);
        Skip(n);
        return value;
    }
    // True once the decoder has read well past the packed bytes, or they
    // could not be read.
    [[nodiscard]] bool Broken() const { return input.Broken(); }

private:
    void Fill()
    {
        while (held <= 24) {
            // The new byte goes just below the held bits: with 10 held it is shifted left by 14.
            // Above 24 held bits it would no longer fit.
            bits |= uint32_t(input.Next()) << (24 - held);
            held += 8;
        }
    }

    PackedBytes<InputBufferBytes> input;
    uint32_t bits = 0;   // held bits, left aligned
    int held = 0;
};

// A canonical Huffman code as methods 1 to 3 send it: the bit lengths of
// the symbols, codes given out shortest first and, within a length, by
// symbol. A code of one symbol sent as such takes no bits.
class Huffman {
public:
    static constexpr int MostBits = 16;
    static constexpr int MostSymbols = 510;

    // False when the lengths do not make a complete code.
    bool Build(const uint8_t* lengths, int count)
    {
        single = false;
        std::memset(counts, 0, sizeof counts);
        for (int i = 0; i < count; ++i) {
            if (lengths[i] > MostBits)
                return false;
            ++counts[lengths[i]];
        }
        // Unused symbols were counted under length 0 and must not take part in the code space or
        // the offsets.
        counts[0] = 0;
        // left is the number of codes still free at each length. Lengths 1, 2, 2 give 2-1=1, then
        // 2-2=0, a complete code; 1, 1, 1 goes negative, and 2, 2 leaves codes over, so both are
        // refused.
        int32_t left = 1;
        for (int len = 1; len <= MostBits; ++len) {
            left <<= 1;
            left -= counts[len];
            if (left < 0)
                return false;
        }
        if (left != 0)
            return false;
        // offsets[len] is where the symbols of that length begin; filling in symbol order gives
        // the order within a length that Decode counts on.
        int offsets[MostBits + 2] = {};
        for (int len = 1; len <= MostBits; ++len)
            offsets[len + 1] = offsets[len] + counts[len];
        for (int i = 0; i < count; ++i)
            if (lengths[i] != 0)
                symbols[offsets[lengths[i]]++] = uint16_t(i);
        return true;
    }
    void Single(uint16_t symbol)
    {
        single = true;
        only = symbol;
    }
    // The next symbol; -1 for a code the table does not have.
    int Decode(BitInput& in) const
    {
        // Taking no bits is part of the format here: the lone symbol is repeated for the whole
        // block without moving the input.
        if (single)
            return only;
        const uint16_t peek = in.Peek(MostBits);
        int code = 0;
        int first = 0;
        int index = 0;
        // first is the lowest code of this length and index the place of its symbol. With lengths
        // A=1, B=2, C=2 and bits 10: at length 1 the code 1 is not below the count 1, so index
        // becomes 1 and first 2; at length 2 the code 2 gives symbols[1 + 0], which is B.
        for (int len = 1; len <= MostBits; ++len) {
            code |= (peek >> (MostBits - len)) & 1;
            const int count = counts[len];
            if (code - first < count) {
                in.Skip(len);
                return symbols[index + code - first];
            }
            index += count;
            first = (first + count) << 1;
            code <<= 1;
        }
        return -1;
    }

private:
    bool single = false;
    uint16_t only = 0;
    uint16_t counts[MostBits + 1] = {};
    uint16_t symbols[MostSymbols] = {};
};

// One member's data, decoded as it is asked for.
class Decoder {
public:
    // False with reason for a method this reader does not know.
    bool Start(FileHandle handle, uint8_t method, uint32_t from, uint32_t packed, uint32_t size, std::string& reason)
    {
        if (method > 4) {
            reason = "unknown method " + std::to_string(method);
            return false;
        }
        this->method = method;
        this->handle = handle;
        storedAt = from;
        // Cannot wrap for members from ArjReader::Next, which has checked that the packed data
        // lies within the archive.
        storedEnd = from + packed;
        left = size;
        in.Start(handle, from, packed);
        // Zero makes the first token of methods 1 to 3 read a block's tables.
        blockLeft = 0;
        copyLeft = 0;
        position = 0;
        return true;
    }
    // Bytes into out; false with reason on damage.
    bool Read(std::span<uint8_t> out, uint32_t& got, std::string& reason)
    {
        got = 0;
        if (method == 0)
            return ReadStored(out, got, reason);
        while (got < out.size() && left > 0) {
            if (copyLeft == 0 && !NextToken(reason))
                return false;
            if (literal >= 0) {
                Put(uint8_t(literal));
                out[got++] = uint8_t(literal);
                literal = -1;
                continue;
            }
            // One byte at a time, because source and target may overlap: a match of distance 0 and
            // length 5 repeats the last byte five times, each copy reading what the one before it
            // wrote.
            while (copyLeft > 0 && got < out.size() && left > 0) {
                const uint8_t byte = window[copyFrom];
                copyFrom = (copyFrom + 1) % Window;
                --copyLeft;
                Put(byte);
                out[got++] = byte;
            }
            // A match may reach beyond the member's stated size; the rest of it is dropped.
            copyLeft = left == 0 ? 0 : copyLeft;
        }
        if (in.Broken()) {
            reason = "damaged: its packed data ends early";
            return false;
        }
        return true;
    }

private:
    // Callers check that left is not zero first, as it is unsigned and would wrap. Literals and
    // copied bytes alike must pass through here, or later matches would point at the wrong place.
    void Put(uint8_t byte)
    {
        window[position] = byte;
        position = (position + 1) % Window;
        --left;
    }

    bool ReadStored(std::span<uint8_t> out, uint32_t& got, std::string& reason)
    {
        const uint32_t want = out.size() < left ? uint32_t(out.size()) : left;
        // The member's end: success with got still 0.
        if (want == 0)
            return true;
        // The stated size asks for more than the packed bytes hold.
        if (storedEnd - storedAt < want) {
            reason = "damaged: its stored data ends early";
            return false;
        }
        bool failed = false;
        got = ReadHandleAt(handle, storedAt, out.first(want), failed);
        if (failed || got != want) {
            reason = "damaged: its stored data cannot be read";
            return false;
        }
        storedAt += got;
        left -= got;
        return true;
    }

    // The next literal (into literal) or match (copyLeft, copyFrom).
    bool NextToken(std::string& reason)
    {
        uint32_t length = 0;
        uint32_t distance = 0;
        if (method == 4) {
            const uint32_t c = FixedLength();
            if (c == 0) {
                literal = in.Take(8);
                // Damaged returns false, so this succeeds unless the input is broken and sets
                // reason in the same step.
                return !in.Broken() || Damaged(reason);
            }
            // Counts start at 1 for the shortest match, 3 bytes.
            length = c - 1 + 3;
            distance = FixedPointer();
        } else {
            if (blockLeft == 0 && !ReadTables(reason))
                return false;
            // A block's size counts symbols, not bytes: a match of any length uses up one.
            --blockLeft;
            const int c = charCode.Decode(in);
            if (c < 0)
                return Damaged(reason);
            if (c < 256) {
                literal = c;
                return !in.Broken() || Damaged(reason);
            }
            // Symbols from 256 on are lengths: 256 means 3 bytes, the last one, 509, means 256.
            length = uint32_t(c) - 256 + 3;
            const int p = pointerCode.Decode(in);
            if (p < 0)
                return Damaged(reason);
            // The symbol gives the distance's bit length and the bits after its leading one
            // follow: p = 5 gives 16 plus four bits, 16 to 31.
            distance = p == 0 ? 0 : (1u << (p - 1)) + in.Take(p - 1);
        }
        // Symbols 15 and 16 can state distances beyond the window; without this check the unsigned
        // sum below could wrap to a wrong position.
        if (in.Broken() || distance >= Window)
            return Damaged(reason);
        copyLeft = length;
        // Distance 0 is the byte written last. Adding Window first keeps the unsigned value from
        // going below zero.
        copyFrom = (position + Window - distance - 1) % Window;
        return true;
    }

    bool Damaged(std::string& reason)
    {
        reason = "damaged: its packed data does not decode";
        return false;
    }

    // Method 4's length: a unary count of extra bits, then the bits.
    uint32_t FixedLength()
    {
        uint32_t plus = 0;
        uint32_t power = 1;
        int width = 0;
        // Bits 1, 1, 0 give plus = 3 and width = 2; a following 01 makes 4, a match of 6 bytes.
        // After seven ones no closing zero is read, so the largest value is 127 + 127 = 254, a
        // match of 256 bytes.
        for (; width < 7; ++width) {
            if (in.Take(1) == 0)
                break;
            plus += power;
            power <<= 1;
        }
        return (width != 0 ? in.Take(width) : 0) + plus;
    }
    uint32_t FixedPointer()
    {
        uint32_t plus = 0;
        uint32_t power = 1u << 9;
        int width = 9;
        // The same scheme from 9 bits up: a first 0 leaves distances 0 to 511, bits 1, 0 lead to
        // 512 to 1535, and four ones reach at most 7680 + 8191 = 15,871, within the window.
        for (; width < 13; ++width) {
            if (in.Take(1) == 0)
                break;
            plus += power;
            power <<= 1;
        }
        return in.Take(width) + plus;
    }

    // Methods 1 to 3: a block's size, then its three codes.
    bool ReadTables(std::string& reason)
    {
        blockLeft = in.Take(16);
        // The order is the stream's own, and ReadCharCode decodes with lengthCode, which must
        // therefore be built first. The pointer code then reuses neither of them.
        if (blockLeft == 0 || !ReadLengthCode(lengthCode, 19, 5, 3) || !ReadCharCode() ||
            !ReadLengthCode(pointerCode, 17, 5, -1)) {
            reason = "damaged: a block's codes do not decode";
            return false;
        }
        return true;
    }
    // A code sent as lengths of three bits or more: the code of the code
    // lengths (special: after that many lengths a two-bit count of zero
    // lengths follows), and the pointer code (17 symbols, no zero run:
    // special -1).
    bool ReadLengthCode(Huffman& code, int most, int countBits, int special)
    {
        uint8_t lengths[19] = {};
        const int n = in.Take(countBits);
        // No lengths at all means a single symbol, sent in a field as wide as the count; the field
        // can hold values beyond the alphabet.
        if (n == 0) {
            const uint16_t only = in.Take(countBits);
            if (only >= most)
                return false;
            code.Single(only);
            return true;
        }
        // Keeps the writes below inside lengths, which has room for exactly the larger of the two
        // alphabets.
        if (n > most)
            return false;
        int i = 0;
        while (i < n) {
            int c = in.Peek(3);
            if (c == 7) {
                uint16_t rest = in.Peek(16);
                // Bit 12 is the fourth of the 16, right after the three ones; each further one
                // adds 1 to the length.
                uint16_t mask = 1u << 12;
                while ((rest & mask) != 0) {
                    ++c;
                    mask >>= 1;
                    if (c > 16)
                        return false;
                }
            }
            // Lengths from 7 up take c - 3 bits, closing zero included: 7 is 1110 and 8 is 11110.
            in.Skip(c < 7 ? 3 : c - 3);
            lengths[i++] = uint8_t(c);
            if (i == special) {
                int zeros = in.Take(2);
                // The run may go past n, so it is bounded by the alphabet instead; Build takes all
                // of it, with unsent lengths as 0.
                while (zeros-- > 0 && i < most)
                    lengths[i++] = 0;
            }
        }
        return code.Build(lengths, most);
    }
    bool ReadCharCode()
    {
        constexpr int Symbols = 510;
        uint8_t lengths[Symbols] = {};
        const int n = in.Take(9);
        if (n == 0) {
            const uint16_t only = in.Take(9);
            if (only >= Symbols)
                return false;
            charCode.Single(only);
            return true;
        }
        if (n > Symbols)
            return false;
        int i = 0;
        while (i < n) {
            const int c = lengthCode.Decode(in);
            if (c < 0)
                return false;
            if (c <= 2) {
                // Symbols 0 to 2 are runs of unused characters: one, 3 to 18, or 20 to 531.
                const int zeros = c == 0 ? 1 : c == 1 ? in.Take(4) + 3 : in.Take(9) + 20;
                if (i + zeros > n)
                    return false;
                i += zeros;
            } else {
                // Symbols 3 to 18 stand for lengths 1 to 16, just what Build accepts.
                lengths[i++] = uint8_t(c - 2);
            }
        }
        return charCode.Build(lengths, Symbols);
    }

    FileHandle handle;
    uint8_t method = 0;
    uint32_t storedAt = 0;
    uint32_t storedEnd = 0;
    uint32_t left = 0;   // bytes of the member still to come
    BitInput in;
    Huffman lengthCode;
    Huffman charCode;
    Huffman pointerCode;
    uint32_t blockLeft = 0;
    int literal = -1;
    uint32_t copyLeft = 0;
    uint32_t copyFrom = 0;
    uint32_t position = 0;
    uint8_t window[Window] = {};
};

class ArjReader final : public MemberReader {
public:
    bool Open(FileHandle file, std::string& reason)
    {
        handle = file;
        size = HandleSize(file);
        Header header;
        if (!ReadHeader(0, header, reason))
            return false;
        if (header.end) {
            reason = "damaged: no main header";
            return false;
        }
        // The main header describes the archive and has no data after it, so the first member's
        // header follows directly.
        next = header.dataAt;
        return true;
    }

    ReadStep Next(MemberHeader& out) override
    {
        if (done)
            return {ReadStatus::End, 0, {}};
        Header header;
        std::string reason;
        if (!ReadHeader(next, header, reason)) {
            // With a bad header the place of the next one is unknown; later calls report the end.
            done = true;
            return {ReadStatus::Failed, 0, reason};
        }
        if (header.end) {
            done = true;
            return {ReadStatus::End, 0, {}};
        }
        // Testing dataAt first keeps the subtraction from wrapping, and subtracting rather than
        // adding keeps a huge packed size from passing.
        if (header.dataAt > size || size - header.dataAt < header.packed) {
            done = true;
            return {ReadStatus::Failed, 0, "damaged: a member runs past the archive's end"};
        }
        next = header.dataAt + header.packed;
        out.name = DosMemberName(header.name);
        out.size = header.size;
        out.regular = header.type == FileType::Binary || header.type == FileType::Text;
        out.encrypted = (header.flags & Flag::Garbled) != 0;
        current = header;
        started = false;
        crc = 0;
        produced = 0;
        // The member is still returned as Ok with its name; the failure comes from the first Read,
        // so one that is never read is not reported.
        if ((header.flags & (Flag::Volume | Flag::ExtFile)) != 0)
            pendingFailure = "continued in another volume";
        else
            pendingFailure.clear();
        return {ReadStatus::Ok, 0, {}};
    }

    ReadStep Read(std::span<uint8_t> out) override
    {
        if (!pendingFailure.empty())
            return {ReadStatus::Failed, 0, pendingFailure};
        std::string reason;
        // Decoding is set up at the first Read, so members that are skipped cost only their
        // header.
        if (!started) {
            started = true;
            if (!decoder->Start(handle, current.method, current.dataAt, current.packed, current.size, reason)) {
                pendingFailure = reason;
                return {ReadStatus::Failed, 0, reason};
            }
        }
        uint32_t got = 0;
        if (!decoder->Read(out, got, reason)) {
            pendingFailure = reason;
            return {ReadStatus::Failed, 0, reason};
        }
        crc = Crc32(crc, out.first(got));
        produced += got;
        // The sum is checked on the call after the last data, when got is 0. A caller must read on
        // until then, or a wrong CRC goes unnoticed.
        if (got == 0 && produced == current.size && crc != current.crc) {
            pendingFailure = "wrong CRC";
            return {ReadStatus::Failed, 0, pendingFailure};
        }
        return {ReadStatus::Ok, got, {}};
    }

private:
    struct Header {
        bool end = false;
        uint8_t flags = 0;
        uint8_t method = 0;
        uint8_t type = 0;
        uint32_t packed = 0;
        uint32_t size = 0;
        uint32_t crc = 0;
        std::string name;
        uint32_t dataAt = 0;   // just past the header and its extended headers
    };

    bool ReadHeader(uint32_t at, Header& header, std::string& reason)
    {
        // Mark and length, the longest header, and its CRC.
        uint8_t bytes[4 + LongestHeader + 4];
        bool failed = false;
        // Also sets the handle's position by itself, so reading headers and member data in turn
        // does not disturb either.
        if (ReadHandleAt(handle, at, {bytes, 4}, failed) != 4 || failed) {
            reason = "damaged: the archive ends inside a header";
            return false;
        }
        if (Word(bytes) != HeaderMark) {
            reason = "damaged: no header where one belongs";
            return false;
        }
        const uint16_t length = Word(bytes + 2);
        // A mark with length 0 closes the archive; nothing after it is read.
        if (length == 0) {
            header.end = true;
            return true;
        }
        // The fixed fields and the first-header size need 30 bytes; the upper limit keeps the next
        // read inside the buffer.
        if (length > LongestHeader || length < 30) {
            reason = "damaged: a header of a wrong size";
            return false;
        }
        if (ReadHandleAt(handle, at + 4, {bytes + 4, size_t(length) + 4}, failed) != uint32_t(length) + 4 || failed) {
            reason = "damaged: the archive ends inside a header";
            return false;
        }
        const uint8_t* basic = bytes + 4;
        if (Crc32(0, {basic, length}) != Long(basic + length)) {
            reason = "damaged: a header's CRC is wrong";
            return false;
        }
        // The first part's own size, which is where the name begins; it must lie within the bytes
        // the CRC covered.
        const uint8_t first = basic[0];
        if (first < 30 || first > length) {
            reason = "damaged: a header of a wrong size";
            return false;
        }
        header.flags = basic[4];
        header.method = basic[5];
        header.type = basic[6];
        header.packed = Long(basic + 12);
        header.size = Long(basic + 16);
        header.crc = Long(basic + 20);
        const char* name = reinterpret_cast<const char*>(basic + first);
        // Bounded by the header's end, since the name need not have a closing zero.
        header.name.assign(name, strnlen(name, size_t(length - first)));
        // Extended headers follow, each with its size and CRC; none is used.
        uint32_t pos = at + 4 + length + 4;
        for (int extra = 0;; ++extra) {
            uint8_t sizeBytes[2];
            // A header of 40 bytes at 0 puts pos at 48; a zero size there ends the list and the
            // data begins at 50. The limit on extra stops a long chain of tiny headers.
            if (ReadHandleAt(handle, pos, sizeBytes, failed) != 2 || failed || extra > 64) {
                reason = "damaged: the archive ends inside a header";
                return false;
            }
            const uint16_t extended = Word(sizeBytes);
            pos += 2;
            if (extended == 0)
                break;
            // The size does not include the 4-byte CRC after the extended header.
            pos += uint32_t(extended) + 4;
        }
        header.dataAt = pos;
        return true;
    }

    FileHandle handle;
    uint32_t size = 0;
    uint32_t next = 0;
    bool done = false;
    Header current;
    bool started = false;
    uint32_t crc = 0;
    uint32_t produced = 0;
    std::string pendingFailure;
    // On the heap because it holds the whole window, and kept for the reader's life so members do
    // not allocate it anew.
    std::unique_ptr<Decoder> decoder = std::make_unique<Decoder>();
};

}   // namespace

std::unique_ptr<MemberReader> OpenArjReader(FileHandle handle, std::string& reason)
{
    auto reader = std::make_unique<ArjReader>();
    if (!reader->Open(handle, reason))
        return nullptr;
    return reader;
}
