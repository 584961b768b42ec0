// The DOS-era ZIP packers. Bits go out least significant first. Matches are
// found through a hash of three bytes, the latest few candidates tried:
// the packing need not be good, only right.
#include "tests/support/zip_encoder.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <map>
#include <unordered_map>

namespace {

// Packs bytes with one of three old ZIP methods, or stores them, and wraps the results in a
// complete archive image in memory. PackOldZip picks the packer and sets the method number and
// flags to match. Reduce and Implode both take their matches from MatchFinder, while Shrink keeps
// its own code table; the three send their output through LsbBitWriter. OldZipOf then gathers
// stream, size and checksum for ZipFile, which writes the local entries first because the
// directory after them needs their offsets. No state outlives a call, so equal input gives equal
// bytes.
class LsbBitWriter {
public:
    void Bits(uint32_t value, int count)
    {
        for (int i = 0; i < count; ++i) {
            // A new byte opens only when a bit needs it, so the output has no spare byte at its
            // end and unused high bits of the last byte stay zero. Bits(256, 9) on an empty writer
            // gives 00 01.
            if (used == 0)
                out.push_back(0);
            if (((value >> i) & 1) != 0)
                out.back() |= uint8_t(1u << used);
            used = (used + 1) % 8;
        }
    }
    void Byte(uint8_t value) { Bits(value, 8); }
    std::vector<uint8_t> out;

private:
    // Bits taken in the last byte, 0 to 7; 0 means that the next bit opens a new byte.
    int used = 0;
};

// Greedy LZ77: at each position the longest match within reach, or none.
struct Match {
    size_t length = 0;
    size_t distance = 0;
};

// Holds a reference to the data, which must outlive the finder. Callers ask At for a position
// before they Insert it: a position already in its chain would match itself at distance 0.
class MatchFinder {
public:
    MatchFinder(const std::vector<uint8_t>& data, size_t window, size_t shortest, size_t longest)
        : data(data), window(window), shortest(shortest), longest(longest)
    {}
    Match At(size_t at)
    {
        Match best;
        // Key reads three bytes, so the last two positions of the data never start a match.
        if (at + 3 <= data.size()) {
            std::vector<size_t>& chain = chains[Key(at)];
            for (size_t k = chain.size(), tried = 0; k-- > 0 && tried < 64; ++tried) {
                const size_t from = chain[k];
                // Chains grow in rising order and are walked from the newest end, so once one
                // candidate is out of reach the older ones are too.
                if (at - from > window)
                    break;
                size_t length = 0;
                // The source may run into the bytes being matched, as LZ77 allows: in "aaaaaa"
                // position 1 matches position 0 at distance 1 for a length of 5.
                while (at + length < data.size() && length < longest && data[from + length] == data[at + length])
                    ++length;
                // Only a strictly longer match replaces the best, so the nearest wins among
                // equals.
                if (length > best.length)
                    best = {length, at - from};
            }
        }
        if (best.length < shortest)
            best = {};
        return best;
    }
    // Positions up to (not including) to become candidates.
    void Insert(size_t from, size_t to)
    {
        for (size_t i = from; i < to && i + 3 <= data.size(); ++i)
            chains[Key(i)].push_back(i);
    }

private:
    // The key holds all three bytes whole, so candidates in a chain share at least three bytes. A
    // two-byte match is therefore not found even where shortest is 2.
    uint32_t Key(size_t at) const { return uint32_t(data[at]) << 16 | uint32_t(data[at + 1]) << 8 | data[at + 2]; }
    const std::vector<uint8_t>& data;
    size_t window;
    size_t shortest;
    size_t longest;
    std::unordered_map<uint32_t, std::vector<size_t>> chains;
};

// ---- Shrink: LZW whose table mirrors the reader's, slot for slot ----

class Shrinker {
public:
    // w is the code of the longest known string ending at the current byte. "ABABAB" gives 65, 66,
    // 257, 257: AB becomes 257 and BA 258 on the way, and ABA becomes 259 after the first 257 is
    // sent.
    std::vector<uint8_t> Pack(const std::vector<uint8_t>& data)
    {
        for (uint32_t c = 0; c < 256; ++c)
            parent[c] = Root;
        for (uint32_t c = 256; c < Codes; ++c)
            parent[c] = Free;
        if (data.empty())
            return {};
        uint32_t w = data[0];
        for (size_t i = 1; i < data.size(); ++i) {
            const uint32_t key = w << 8 | data[i];
            const auto found = lookup.find(key);
            if (found != lookup.end()) {
                w = found->second;
                continue;
            }
            Emit(w);
            Add(w, data[i]);
            // Restarting from a plain byte also means that no code is carried across a partial
            // clear, which could have freed it.
            w = data[i];
        }
        Emit(w);
        return bits.out;
    }

private:
    static constexpr uint32_t Codes = 8192;
    // Marks the 256 single-byte codes, which have no parent. It equals the control code 256, which
    // is never given to a string, so it cannot be mistaken for a real parent.
    static constexpr uint16_t Root = 256;
    static constexpr uint16_t Free = 0xFFFF;

    void Emit(uint32_t code)
    {
        // Control code 256 followed by 1 tells the reader to widen its codes by a bit. Both go out
        // at the old width, before the code that needs the new one: 600 does not fit in 9 bits, so
        // the pair is sent in 9 and 600 in 10. The width never shrinks, not even after a partial
        // clear.
        while (code >= (1u << codeBits)) {
            bits.Bits(256, codeBits);
            bits.Bits(1, codeBits);
            ++codeBits;
        }
        bits.Bits(code, codeBits);
    }
    uint32_t FreeSlot() const
    {
        // The search starts after the last slot filled, not at 257, so slots are taken in rising
        // order between clears.
        uint32_t slot = lastUsed + 1;
        while (slot < Codes && parent[slot] != Free)
            ++slot;
        return slot;
    }
    // The entry the reader makes on reading the next code; a full table is
    // partly cleared first, as the reader is told to.
    void Add(uint32_t w, uint8_t c)
    {
        uint32_t slot = FreeSlot();
        if (slot >= Codes) {
            // Code 256 followed by 2 orders the partial clear. It must go out before the table
            // changes here, so that both sides clear at the same point in the stream.
            bits.Bits(256, codeBits);
            bits.Bits(2, codeBits);
            PartialClear();
            slot = FreeSlot();
            if (slot >= Codes)
                return;
        }
        lastUsed = slot;
        parent[slot] = uint16_t(w);
        value[slot] = c;
        // A child of a freed code means whatever later takes that code's
        // place: it is never looked up.
        if (w < 256 || parent[w] != Free)
            lookup[w << 8 | c] = slot;
    }
    void PartialClear()
    {
        // Parents are marked before anything is freed, so one clear removes only the strings that
        // nothing extends. In a chain 257, 300, 301, only 301 goes; 300 becomes a leaf for the
        // next clear.
        std::vector<bool> hasChild(Codes);
        for (uint32_t c = 257; c <= lastUsed; ++c)
            if (parent[c] != Free && parent[c] > Root)
                hasChild[parent[c]] = true;
        for (uint32_t c = 257; c <= lastUsed; ++c)
            if (!hasChild[c])
                parent[c] = Free;
        lastUsed = 256;
        // The lookup is rebuilt from the surviving slots, since an old entry could yield a freed
        // code. Entries whose parent is free are left out.
        lookup.clear();
        for (uint32_t c = 257; c < Codes; ++c)
            if (parent[c] != Free && (parent[c] < 256 || parent[parent[c]] != Free))
                lookup[uint32_t(parent[c]) << 8 | value[c]] = c;
    }

    LsbBitWriter bits;
    int codeBits = 9;
    uint32_t lastUsed = 256;
    // parent and value describe a string backwards: its last byte, and the code of all before it.
    // lookup is the same relation forwards, from code and next byte to the longer string's code.
    std::array<uint16_t, Codes> parent{};
    std::array<uint8_t, Codes> value{};
    std::unordered_map<uint32_t, uint32_t> lookup;
};

// ---- Reduce: LZ77 with a DLE escape, then follower sets ----

std::vector<uint8_t> ReduceExpanded(const std::vector<uint8_t>& data, int factor)
{
    constexpr uint8_t Dle = 0x90;
    // The byte after the escape shares its 8 bits between length and distance. Factor 1 leaves 7
    // bits for the length and 1 for the distance, with a window of 512; factor 4 leaves 4 and 4,
    // with a window of 4096.
    const size_t lengthMask = 0xFFu >> factor;
    const size_t window = size_t(256) << factor;
    MatchFinder finder(data, window, 3, lengthMask + 255 + 3);
    std::vector<uint8_t> out;
    for (size_t at = 0; at < data.size();) {
        Match match = finder.At(at);
        const size_t high = match.length != 0 ? (match.distance - 1) >> 8 : 0;
        // Wraps around when there is no match, but the test of match.length below then discards v
        // before it is used.
        const size_t length = match.length - 3;
        const size_t v = high << (8 - factor) | std::min(length, lengthMask);
        // An escape followed by 0 stands for a literal 0x90, so a match whose v would be 0 (length
        // 3, distance up to 256) cannot be written as one and goes out as literals.
        if (match.length == 0 || v == 0) {
            out.push_back(data[at]);
            if (data[at] == Dle)
                out.push_back(0);
            finder.Insert(at, at + 1);
            ++at;
            continue;
        }
        // With factor 2, a match of length 10 at distance 300 has high 1 and length 7, so it
        // becomes 90 47 2B. A length field filled with ones calls for one more byte holding the
        // rest, which is why matches stop at lengthMask + 255 + 3.
        out.push_back(Dle);
        out.push_back(uint8_t(v));
        if (length >= lengthMask)
            out.push_back(uint8_t(length - lengthMask));
        out.push_back(uint8_t((match.distance - 1) & 0xFF));
        finder.Insert(at, at + match.length);
        at += match.length;
    }
    return out;
}

std::vector<uint8_t> Reduce(const std::vector<uint8_t>& data, int factor)
{
    if (data.empty())
        return {};
    const std::vector<uint8_t> stream = ReduceExpanded(data, factor);
    // Each byte's followers, the most frequent first; the set's size varies
    // with the byte so that every width of index is used.
    std::vector<std::map<uint8_t, size_t>> seen(256);
    // The byte before the first counts as 0, here and in the coding loop below; both must start
    // alike for the sets to fit the stream.
    uint8_t last = 0;
    for (const uint8_t b : stream) {
        ++seen[last][b];
        last = b;
    }
    std::vector<std::vector<uint8_t>> sets(256);
    for (int c = 0; c < 256; ++c) {
        std::vector<std::pair<size_t, uint8_t>> order;
        for (const auto& [b, n] : seen[size_t(c)])
            order.emplace_back(n, b);
        std::stable_sort(order.begin(), order.end(), [](const auto& a, const auto& b) { return a.first > b.first; });
        // From 1 to 32 followers: 32 is the most that a 5-bit index can reach, and its count still
        // fits the 6 bits written below.
        const size_t cap = size_t(1 + c % 32);
        for (size_t i = 0; i < order.size() && i < cap; ++i)
            sets[size_t(c)].push_back(order[i].second);
    }
    LsbBitWriter bits;
    // The sets go out from byte 255 down to 0, each as a count and its members, ahead of the coded
    // data.
    for (int c = 255; c >= 0; --c) {
        bits.Bits(uint32_t(sets[size_t(c)].size()), 6);
        for (const uint8_t b : sets[size_t(c)])
            bits.Byte(b);
    }
    const auto indexBits = [](size_t n) { return n > 16 ? 5 : n > 8 ? 4 : n > 4 ? 3 : n > 2 ? 2 : 1; };
    last = 0;
    for (const uint8_t b : stream) {
        const std::vector<uint8_t>& set = sets[last];
        if (set.empty()) {
            bits.Byte(b);
        } else {
            const auto found = std::find(set.begin(), set.end(), b);
            // A 1 bit announces a plain byte, a 0 bit an index into the set. After byte 65 the set
            // holds at most 2 followers, so a hit costs 2 bits and a miss 9.
            if (found == set.end()) {
                bits.Bits(1, 1);
                bits.Byte(b);
            } else {
                bits.Bits(0, 1);
                bits.Bits(uint32_t(found - set.begin()), indexBits(set.size()));
            }
        }
        last = b;
    }
    return bits.out;
}

// ---- Implode: LZ77, then Shannon-Fano trees sent as runs of lengths ----

// Code lengths of at most 16 bits for every one of the values, from their
// counts: a Huffman code over the counts plus one, the counts halved until
// it fits.
std::vector<int> CodeLengths(std::vector<size_t> counts)
{
    // Adding one gives unused values a code too, so every length is at least 1, as Describe needs
    // when it stores length - 1.
    for (size_t& n : counts)
        ++n;
    for (;;) {
        const size_t values = counts.size();
        std::vector<size_t> weight(counts);
        // Leaves are numbered from 0 and joined nodes from values upwards. The root keeps -1,
        // which ends the climb that measures a leaf's depth.
        std::vector<int> parentOf(2 * values, -1);
        std::multimap<size_t, int> queue;
        for (size_t i = 0; i < values; ++i)
            queue.emplace(weight[i], int(i));
        int next = int(values);
        while (queue.size() > 1) {
            const auto a = *queue.begin();
            queue.erase(queue.begin());
            const auto b = *queue.begin();
            queue.erase(queue.begin());
            parentOf[size_t(a.second)] = next;
            parentOf[size_t(b.second)] = next;
            queue.emplace(a.first + b.first, next++);
        }
        std::vector<int> lengths(values);
        int longest = 0;
        for (size_t i = 0; i < values; ++i) {
            int depth = 0;
            for (int n = int(i); parentOf[size_t(n)] >= 0; n = parentOf[size_t(n)])
                ++depth;
            lengths[i] = depth;
            longest = std::max(longest, depth);
        }
        if (longest <= 16)
            return lengths;
        // Halving flattens the differences, so the deepest leaf rises. Counts settle at 1 or 2,
        // where the tree is nearly balanced, so the loop ends.
        for (size_t& n : counts)
            n = n / 2 + 1;
    }
}

// Lengths {2, 1, 2} give value 1 the code 0, value 0 the code 10 and value 2 the code 11. The
// lengths alone settle the codes, so Describe need not send them.
class ImplodeTree {
public:
    explicit ImplodeTree(const std::vector<size_t>& counts) : lengths(CodeLengths(counts)), codes(lengths.size())
    {
        // The canonical code: shorter codes first, by value within a length.
        uint32_t code = 0;
        for (int len = 1; len <= 16; ++len) {
            for (size_t v = 0; v < lengths.size(); ++v)
                if (lengths[v] == len)
                    codes[v] = code++;
            code <<= 1;
        }
    }
    // The tree's description: runs of values with the same length.
    void Describe(LsbBitWriter& bits) const
    {
        std::vector<uint8_t> runs;
        for (size_t v = 0; v < lengths.size();) {
            size_t run = 1;
            while (v + run < lengths.size() && run < 16 && lengths[v + run] == lengths[v])
                ++run;
            // The high four bits hold the run less one, the low four the length less one. Twenty
            // values of length 6 become F5 and 35, as a run stops at 16.
            runs.push_back(uint8_t((run - 1) << 4 | size_t(lengths[v] - 1)));
            v += run;
        }
        bits.Byte(uint8_t(runs.size() - 1));
        for (const uint8_t r : runs)
            bits.Byte(r);
    }
    // The code, first bit its highest, every bit inverted.
    void Put(LsbBitWriter& bits, size_t v) const
    {
        // Bits go one at a time because the writer sends the lowest first, which would reverse the
        // code. Code 10 goes out as 0, then 1.
        for (int i = lengths[v] - 1; i >= 0; --i)
            bits.Bits(((codes[v] >> i) & 1) ^ 1, 1);
    }

private:
    // Must stay declared before codes: members are initialized in this order, and codes takes its
    // size from lengths.
    std::vector<int> lengths;
    std::vector<uint32_t> codes;
};

// Works in two passes, since the trees depend on the counts of all tokens and yet precede them in
// the stream. Empty data still yields the tree descriptions.
std::vector<uint8_t> Implode(const std::vector<uint8_t>& data, bool window8K, bool literalTree)
{
    const size_t shortest = literalTree ? 3 : 2;
    // The distance's high part must fit the 64 values of its tree: 8191 >> 7 and 4095 >> 6 are
    // both 63.
    const int lowBits = window8K ? 7 : 6;
    MatchFinder finder(data, window8K ? 8192 : 4096, shortest, shortest + 63 + 255);
    struct Token {
        uint8_t literal;
        size_t length;   // 0 for a literal
        size_t distance;
    };
    std::vector<Token> tokens;
    std::vector<size_t> literalCounts(256), lengthCounts(64), distanceCounts(64);
    for (size_t at = 0; at < data.size();) {
        const Match match = finder.At(at);
        if (match.length == 0) {
            tokens.push_back({data[at], 0, 0});
            ++literalCounts[data[at]];
            finder.Insert(at, at + 1);
            ++at;
            continue;
        }
        tokens.push_back({0, match.length, match.distance});
        ++lengthCounts[std::min<size_t>(match.length - shortest, 63)];
        ++distanceCounts[(match.distance - 1) >> lowBits];
        finder.Insert(at, at + match.length);
        at += match.length;
    }
    const ImplodeTree literals(literalCounts);
    const ImplodeTree lengths(lengthCounts);
    const ImplodeTree distances(distanceCounts);
    LsbBitWriter bits;
    if (literalTree)
        literals.Describe(bits);
    lengths.Describe(bits);
    distances.Describe(bits);
    for (const Token& t : tokens) {
        if (t.length == 0) {
            bits.Bits(1, 1);
            if (literalTree)
                literals.Put(bits, t.literal);
            else
                bits.Byte(t.literal);
            continue;
        }
        bits.Bits(0, 1);
        // The low distance bits go out plain, the rest through the tree. In the 8K window,
        // distance 1000 is sent as 999: 103 in 7 bits, then value 7.
        bits.Bits(uint32_t((t.distance - 1) & ((1u << lowBits) - 1)), lowBits);
        distances.Put(bits, (t.distance - 1) >> lowBits);
        const size_t code = t.length - shortest;
        lengths.Put(bits, std::min<size_t>(code, 63));
        // Value 63 means that a further byte follows, even when it is 0. With the literal tree, a
        // match of 70 has code 67 and is sent as 63 and 4.
        if (code >= 63)
            bits.Byte(uint8_t(code - 63));
    }
    return bits.out;
}

// Writes the low byte first and drops everything above 16 bits.
void Put16(std::vector<uint8_t>& out, uint32_t v)
{
    out.push_back(uint8_t(v));
    out.push_back(uint8_t(v >> 8));
}

void Put32(std::vector<uint8_t>& out, uint32_t v)
{
    Put16(out, v & 0xFFFF);
    Put16(out, v >> 16);
}

// size and crc are those of the unpacked data. ZipFile copies them into the headers without
// comparing them with the stream.
struct Written {
    std::string name;
    OldZipStream stream;
    uint32_t size;
    uint32_t crc;
};

std::vector<uint8_t> ZipFile(const std::vector<Written>& members)
{
    constexpr uint32_t DosTime = 0x6000;   // 12:00:00
    constexpr uint32_t DosDate = 0x1421;   // 1990-01-01
    std::vector<uint8_t> out;
    std::vector<uint32_t> offsets;
    for (const Written& m : members) {
        // Taken before the local header is written, as the directory entry must point at its
        // signature.
        offsets.push_back(uint32_t(out.size()));
        out.insert(out.end(), {'P', 'K', 3, 4});
        Put16(out, 10);
        Put16(out, m.stream.flags);
        Put16(out, m.stream.method);
        Put16(out, DosTime);
        Put16(out, DosDate);
        Put32(out, m.crc);
        Put32(out, uint32_t(m.stream.packed.size()));
        Put32(out, m.size);
        Put16(out, uint32_t(m.name.size()));
        Put16(out, 0);
        out.insert(out.end(), m.name.begin(), m.name.end());
        out.insert(out.end(), m.stream.packed.begin(), m.stream.packed.end());
    }
    const uint32_t directoryAt = uint32_t(out.size());
    for (size_t i = 0; i < members.size(); ++i) {
        const Written& m = members[i];
        out.insert(out.end(), {'P', 'K', 1, 2});
        Put16(out, 10);   // made by MS-DOS, version 1.0
        Put16(out, 10);
        Put16(out, m.stream.flags);
        Put16(out, m.stream.method);
        Put16(out, DosTime);
        Put16(out, DosDate);
        Put32(out, m.crc);
        Put32(out, uint32_t(m.stream.packed.size()));
        Put32(out, m.size);
        Put16(out, uint32_t(m.name.size()));
        Put16(out, 0);
        Put16(out, 0);
        Put16(out, 0);
        Put16(out, 0);
        Put32(out, 0x20);   // the archive attribute
        Put32(out, offsets[i]);
        out.insert(out.end(), m.name.begin(), m.name.end());
    }
    // Measured before the end record is added, which does not count as part of the directory.
    const uint32_t directorySize = uint32_t(out.size()) - directoryAt;
    out.insert(out.end(), {'P', 'K', 5, 6});
    Put16(out, 0);
    Put16(out, 0);
    Put16(out, uint32_t(members.size()));
    Put16(out, uint32_t(members.size()));
    Put32(out, directorySize);
    Put32(out, directoryAt);
    Put16(out, 0);
    return out;
}

}   // namespace

uint32_t ZipCrc32(const std::vector<uint8_t>& bytes)
{
    // Starting from all ones and inverting at the end gives the usual ZIP checksum; empty input
    // yields 0.
    uint32_t crc = 0xFFFFFFFFu;
    for (const uint8_t b : bytes) {
        crc ^= b;
        for (int k = 0; k < 8; ++k)
            crc = (crc & 1) != 0 ? 0xEDB88320u ^ (crc >> 1) : crc >> 1;
    }
    return ~crc;
}

OldZipStream PackOldZip(const std::vector<uint8_t>& bytes, const OldZipPacking& packing)
{
    OldZipStream stream;
    switch (packing.method) {
    case OldZipMethod::Stored:
        stream.packed = bytes;
        stream.method = 0;
        break;
    case OldZipMethod::Shrink:
        stream.packed = Shrinker().Pack(bytes);
        stream.method = 1;
        break;
    case OldZipMethod::Reduce:
        stream.packed = Reduce(bytes, packing.factor);
        // Factors 1 to 4 become methods 2 to 5, between shrink and implode.
        stream.method = uint16_t(1 + packing.factor);
        break;
    case OldZipMethod::Implode:
        stream.packed = Implode(bytes, packing.window8K, packing.literalTree);
        stream.method = 6;
        // The reader learns window and tree only from these flags, so they must agree with the
        // arguments given to Implode.
        stream.flags = uint16_t((packing.window8K ? 2 : 0) | (packing.literalTree ? 4 : 0));
        break;
    }
    return stream;
}

std::vector<uint8_t> OldZipOf(const std::vector<OldZipMember>& members)
{
    std::vector<Written> written;
    for (const OldZipMember& m : members)
        written.push_back({m.name, PackOldZip(m.bytes, m.packing), uint32_t(m.bytes.size()), ZipCrc32(m.bytes)});
    return ZipFile(written);
}

std::vector<uint8_t> OldZipOfStream(const std::string& name, const OldZipStream& stream, uint32_t size, uint32_t crc)
{
    // size and crc are passed on unchecked, so a test can state values that do not belong to the
    // stream.
    return ZipFile({{name, stream, size, crc}});
}
