// Shrink, reduce and implode, decoded as the data is asked for. The packed
// bits are taken least significant first; past the packed bytes they read as
// zero, and reading well past them is damage. Copies that reach before the
// member's start read zeros, as the packers assumed.
#include "archives/internal/zip_methods.h"

#include <cstring>

#include "archives/internal/member_reader.h"

namespace {

constexpr uint32_t InputBufferBytes = 8 * 1024;
constexpr uint32_t Ring = 8192;   // the largest window (implode's 8K); reduce reaches back at most 4096
constexpr uint32_t RingMask = Ring - 1;

// The member's packed bytes as bits, least significant first.
class BitInput {
public:
    void Start(FileHandle file, uint32_t from, uint32_t count)
    {
        input.Start(file, from, count);
        bits = 0;
        held = 0;
    }
    // n (at most 24) bits.
    uint32_t Take(int n)
    {
        while (held < n) {
            bits |= uint32_t(input.Next()) << held;
            held += 8;
        }
        const uint32_t value = bits & ((1u << n) - 1);
        bits >>= n;
        held -= n;
        return value;
    }
    [[nodiscard]] bool Broken() const { return input.Broken(); }

private:
    PackedBytes<InputBufferBytes> input;
    uint32_t bits = 0;   // held bits, the next one lowest
    int held = 0;
};

// ---- Shrink ----

constexpr int ShrinkFirstBits = 9;
constexpr int ShrinkMostBits = 13;
constexpr uint32_t ShrinkCodes = 1u << ShrinkMostBits;
constexpr uint16_t Control = 256;   // also the parent of the 256 byte codes
constexpr uint16_t FreeCode = 0xFFFF;

struct ShrinkState {
    uint16_t parent[ShrinkCodes];
    uint8_t value[ShrinkCodes];
    uint8_t stack[ShrinkCodes];       // a code's string, built from its end
    uint32_t stackAt = ShrinkCodes;   // the string's bytes not yet handed out
    int codeBits = ShrinkFirstBits;
    uint32_t lastUsed = Control;   // the code most recently given out
    int32_t previous = -1;         // the code before, -1 at the start
    uint8_t first = 0;             // the first byte of that code's string

    void Reset()
    {
        for (uint32_t c = 0; c < Control; ++c) {
            parent[c] = Control;
            value[c] = uint8_t(c);
        }
        for (uint32_t c = Control; c < ShrinkCodes; ++c)
            parent[c] = FreeCode;
        stackAt = ShrinkCodes;
        codeBits = ShrinkFirstBits;
        lastUsed = Control;
        previous = -1;
    }

    // Frees every code up to the last given out that is no code's parent.
    void PartialClear()
    {
        static_assert(ShrinkCodes % 8 == 0);
        uint8_t hasChild[ShrinkCodes / 8] = {};
        for (uint32_t c = Control + 1; c <= lastUsed; ++c)
            if (parent[c] != FreeCode && parent[c] > Control)
                hasChild[parent[c] / 8] |= uint8_t(1u << (parent[c] % 8));
        for (uint32_t c = Control + 1; c <= lastUsed; ++c)
            if ((hasChild[c / 8] & (1u << (c % 8))) == 0)
                parent[c] = FreeCode;
        lastUsed = Control;
    }

    // Decodes the next code's string onto the stack; false on damage.
    bool Next(BitInput& in)
    {
        uint32_t code = 0;
        for (;;) {
            code = in.Take(codeBits);
            if (in.Broken())
                return false;
            if (code != Control)
                break;
            const uint32_t what = in.Take(codeBits);
            if (what == 1) {
                if (++codeBits > ShrinkMostBits)
                    return false;
            } else if (what == 2) {
                PartialClear();
            } else {
                return false;
            }
        }
        if (previous < 0) {
            if (code >= Control)
                return false;
            stack[--stackAt] = uint8_t(code);
            first = uint8_t(code);
            previous = int32_t(code);
            return true;
        }
        const uint32_t current = code;
        uint32_t at = ShrinkCodes;
        // A code not yet given out is the one about to be: the previous
        // string and its own first byte. A code whose parent was freed
        // reads the same way, as the packers' own readers do.
        for (;;) {
            if (code == Control)
                break;
            if (at == 0)
                return false;   // a string longer than any code can hold: a loop
            if (parent[code] == FreeCode) {
                stack[--at] = first;
                code = uint32_t(previous);
                continue;
            }
            stack[--at] = value[code];
            code = parent[code];
        }
        stackAt = at;
        first = stack[at];
        // The new code: the previous string and this one's first byte.
        uint32_t slot = lastUsed + 1;
        while (slot < ShrinkCodes && parent[slot] != FreeCode)
            ++slot;
        if (slot < ShrinkCodes) {
            lastUsed = slot;
            value[slot] = first;
            parent[slot] = uint16_t(previous);
        }
        previous = int32_t(current);
        return true;
    }
};

// ---- Reduce ----

constexpr uint8_t Dle = 0x90;
constexpr int MostFollowers = 32;

struct ReduceState {
    uint8_t followers[256][MostFollowers];
    uint8_t counts[256];
    bool haveSets = false;
    uint8_t last = 0;   // the byte the follower sets last gave
    int stage = 0;      // of the DLE expansion: 0 plain, 1 after DLE, 2 a long length, 3 the distance
    uint8_t lengthByte = 0;
    uint32_t length = 0;

    static int IndexBits(int count) { return count > 16 ? 5 : count > 8 ? 4 : count > 4 ? 3 : count > 2 ? 2 : 1; }

    bool ReadSets(BitInput& in)
    {
        for (int set = 255; set >= 0; --set) {
            const int count = int(in.Take(6));
            if (count > MostFollowers)
                return false;
            counts[set] = uint8_t(count);
            for (int i = 0; i < count; ++i)
                followers[set][i] = uint8_t(in.Take(8));
        }
        haveSets = true;
        return !in.Broken();
    }

    // The next byte of the follower-set layer; -1 on damage.
    int NextByte(BitInput& in)
    {
        int byte = 0;
        const int count = counts[last];
        if (count == 0 || in.Take(1) != 0) {
            byte = int(in.Take(8));
        } else {
            const uint32_t index = in.Take(IndexBits(count));
            if (index >= uint32_t(count))
                return -1;
            byte = followers[last][index];
        }
        if (in.Broken())
            return -1;
        last = uint8_t(byte);
        return byte;
    }
};

// ---- Implode ----

// A Shannon-Fano tree as the member sends it: the bit lengths of its
// values, coded as the canonical code of those lengths over inverted bits.
class Tree {
public:
    static constexpr int MostBits = 16;

    // The tree's description: a count of bytes, each one a run of values
    // with one bit length. False when it does not describe values values.
    bool Read(BitInput& in, int values)
    {
        uint8_t lengths[256] = {};
        const int bytes = int(in.Take(8)) + 1;
        int filled = 0;
        for (int i = 0; i < bytes; ++i) {
            const uint32_t b = in.Take(8);
            const int bits = int(b & 0x0F) + 1;
            const int run = int(b >> 4) + 1;
            if (filled + run > values)
                return false;
            for (int k = 0; k < run; ++k)
                lengths[filled++] = uint8_t(bits);
        }
        if (filled != values || in.Broken())
            return false;
        std::memset(counts, 0, sizeof counts);
        for (int i = 0; i < values; ++i)
            ++counts[lengths[i]];
        // An over-full set of lengths has no code; one with codes left over
        // decodes, and a code it lacks is damage.
        int32_t left = 1;
        for (int len = 1; len <= MostBits; ++len) {
            left = (left << 1) - counts[len];
            if (left < 0)
                return false;
        }
        int offsets[MostBits + 2] = {};
        for (int len = 1; len <= MostBits; ++len)
            offsets[len + 1] = offsets[len] + counts[len];
        for (int i = 0; i < values; ++i)
            symbols[offsets[lengths[i]]++] = uint8_t(i);
        return true;
    }
    // The next value; -1 for a code the tree lacks.
    [[nodiscard]] int Decode(BitInput& in) const
    {
        int code = 0;
        int first = 0;
        int index = 0;
        for (int len = 1; len <= MostBits; ++len) {
            code |= int(in.Take(1) ^ 1);
            const int count = counts[len];
            if (code - first < count)
                return symbols[index + code - first];
            index += count;
            first = (first + count) << 1;
            code <<= 1;
        }
        return -1;
    }

private:
    uint16_t counts[MostBits + 1] = {};
    uint8_t symbols[256] = {};
};

struct ImplodeState {
    bool haveTrees = false;
    bool literalTree = false;
    int distanceLowBits = 6;
    Tree literals;
    Tree lengths;
    Tree distances;

    bool ReadTrees(BitInput& in)
    {
        haveTrees = true;
        return (!literalTree || literals.Read(in, 256)) && lengths.Read(in, 64) && distances.Read(in, 64);
    }
};

}   // namespace

struct OldZipDecoder::State {
    BitInput in;
    uint16_t method = 0;
    uint32_t left = 0;   // bytes still to come out
    uint8_t ring[Ring];
    uint32_t position = 0;
    uint32_t copyLeft = 0;
    uint32_t copyFrom = 0;
    ShrinkState shrink;
    ReduceState reduce;
    ImplodeState implode;

    void Put(uint8_t byte, std::span<uint8_t> out, uint32_t& got)
    {
        ring[position] = byte;
        position = (position + 1) & RingMask;
        out[got++] = byte;
        --left;
    }
    void Copy(std::span<uint8_t> out, uint32_t& got)
    {
        while (copyLeft > 0 && got < out.size() && left > 0) {
            const uint8_t byte = ring[copyFrom];
            copyFrom = (copyFrom + 1) & RingMask;
            --copyLeft;
            Put(byte, out, got);
        }
        if (left == 0)
            copyLeft = 0;
    }
    void StartCopy(uint32_t length, uint32_t distance)
    {
        copyLeft = length;
        copyFrom = (position + Ring - distance) & RingMask;
    }

    bool Shrink(std::span<uint8_t> out, uint32_t& got)
    {
        while (got < out.size() && left > 0) {
            if (shrink.stackAt == ShrinkCodes && !shrink.Next(in))
                return false;
            while (shrink.stackAt < ShrinkCodes && got < out.size() && left > 0)
                Put(shrink.stack[shrink.stackAt++], out, got);
        }
        return true;
    }

    bool Reduce(std::span<uint8_t> out, uint32_t& got)
    {
        if (!reduce.haveSets && !reduce.ReadSets(in))
            return false;
        const uint32_t factor = method - ZipMethod::ReduceFirst + 1;
        const uint32_t lengthMask = 0xFFu >> factor;
        while (got < out.size() && left > 0) {
            if (copyLeft > 0) {
                Copy(out, got);
                continue;
            }
            const int byte = reduce.NextByte(in);
            if (byte < 0)
                return false;
            switch (reduce.stage) {
            case 0:
                if (byte == Dle)
                    reduce.stage = 1;
                else
                    Put(uint8_t(byte), out, got);
                break;
            case 1:
                if (byte == 0) {
                    Put(Dle, out, got);
                    reduce.stage = 0;
                } else {
                    reduce.lengthByte = uint8_t(byte);
                    reduce.length = uint32_t(byte) & lengthMask;
                    reduce.stage = reduce.length == lengthMask ? 2 : 3;
                }
                break;
            case 2:
                reduce.length += uint32_t(byte);
                reduce.stage = 3;
                break;
            default:
                StartCopy(reduce.length + 3, (uint32_t(reduce.lengthByte) >> (8 - factor)) * 256 + uint32_t(byte) + 1);
                reduce.stage = 0;
                break;
            }
        }
        return true;
    }

    bool Implode(std::span<uint8_t> out, uint32_t& got)
    {
        if (!implode.haveTrees && !implode.ReadTrees(in))
            return false;
        const uint32_t shortest = implode.literalTree ? 3 : 2;
        while (got < out.size() && left > 0) {
            if (copyLeft > 0) {
                Copy(out, got);
                continue;
            }
            if (in.Take(1) != 0) {
                const int byte = implode.literalTree ? implode.literals.Decode(in) : int(in.Take(8));
                if (byte < 0 || in.Broken())
                    return false;
                Put(uint8_t(byte), out, got);
                continue;
            }
            const uint32_t low = in.Take(implode.distanceLowBits);
            const int high = implode.distances.Decode(in);
            int length = implode.lengths.Decode(in);
            if (high < 0 || length < 0)
                return false;
            if (length == 63)
                length += int(in.Take(8));
            if (in.Broken())
                return false;
            StartCopy(uint32_t(length) + shortest, (uint32_t(high) << implode.distanceLowBits | low) + 1);
        }
        return true;
    }
};

OldZipDecoder::OldZipDecoder() : state(std::make_unique<State>())
{}
OldZipDecoder::~OldZipDecoder() = default;

void OldZipDecoder::Start(FileHandle handle, uint32_t from, uint32_t packed, uint32_t size, uint16_t method,
                          uint16_t flags)
{
    State& s = *state;
    s.in.Start(handle, from, packed);
    s.method = method;
    s.left = size;
    std::memset(s.ring, 0, sizeof s.ring);
    s.position = 0;
    s.copyLeft = 0;
    s.shrink.Reset();
    s.reduce.haveSets = false;
    s.reduce.last = 0;
    s.reduce.stage = 0;
    s.implode.haveTrees = false;
    s.implode.literalTree = (flags & ImplodeFlag::LiteralTree) != 0;
    s.implode.distanceLowBits = (flags & ImplodeFlag::Window8K) != 0 ? 7 : 6;
}

bool OldZipDecoder::Read(std::span<uint8_t> out, uint32_t& got, std::string& reason)
{
    State& s = *state;
    got = 0;
    if (s.left == 0)
        return true;
    bool ok = false;
    if (s.method == ZipMethod::Shrink)
        ok = s.Shrink(out, got);
    else if (s.method >= ZipMethod::ReduceFirst && s.method <= ZipMethod::ReduceLast)
        ok = s.Reduce(out, got);
    else if (s.method == ZipMethod::Implode)
        ok = s.Implode(out, got);
    else
        reason = "unknown method " + std::to_string(s.method);
    if (!ok && reason.empty())
        reason = s.in.Broken() ? "damaged: its packed data ends early" : "damaged: its packed data does not decode";
    return ok;
}
