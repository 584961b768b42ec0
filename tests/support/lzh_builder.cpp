// An encoder of the LArc methods and LZH headers (see lzh_builder.h).
#include "tests/support/lzh_builder.h"

#include <algorithm>

namespace {

// Builds LZH archives in memory, with members stored or packed and headers of level 0, 1 or 2.
// LzhOf packs each member through LzssEncode unless its method is "-lz4-", puts a header before
// the data and closes the archive with a zero byte. LzssEncode asks LongestMatch for a copy from
// the Ring, writes either that copy or one literal byte, and then Puts the bytes it covered into
// the ring. A decoder repeats the same ring steps, so the starting contents, the start position
// and every update must agree with it.
struct Ring {
    std::vector<uint8_t> bytes;
    uint32_t position = 0;
    uint32_t mask = 0;
    uint32_t longest = 0;
    uint32_t shortest = 0;
};

Ring StartRing(const std::string& method)
{
    Ring ring;
    if (method == "-lzs-") {
        ring.bytes.assign(2048, ' ');
        ring.position = 2048 - 17;
        ring.longest = 17;
        ring.shortest = 2;
    } else {
        // The fill takes 256 * 13 + 256 + 256 + 128 = 3968 bytes; the last 128 keep the spaces
        // from assign. Matches may refer to this fill before any data is written, so each byte of
        // it counts.
        ring.bytes.assign(4096, ' ');
        size_t at = 0;
        for (int value = 0; value < 256; ++value)
            for (int i = 0; i < 13; ++i)
                ring.bytes[at++] = uint8_t(value);
        for (int value = 0; value < 256; ++value)
            ring.bytes[at++] = uint8_t(value);
        for (int value = 0; value < 256; ++value)
            ring.bytes[at++] = uint8_t(255 - value);
        for (int i = 0; i < 128; ++i)
            ring.bytes[at++] = 0;
        ring.position = 4096 - 18;
        ring.longest = 18;
        ring.shortest = 3;
    }
    // Both ring sizes are powers of two, so an AND with size - 1 wraps a position: 2047 or 4095.
    ring.mask = uint32_t(ring.bytes.size() - 1);
    return ring;
}

// The longest match for data from at in the ring, none shorter than the
// method allows; a match never reads bytes its own copy writes.
void LongestMatch(const Ring& ring, const std::vector<uint8_t>& data, size_t at, uint32_t& bestPosition,
                  uint32_t& bestLength)
{
    bestLength = 0;
    const uint32_t most = uint32_t(std::min<size_t>(ring.longest, data.size() - at));
    for (uint32_t p = 0; p <= ring.mask; ++p) {
        if (ring.bytes[p] != data[at])
            continue;
        // The distance from p forward to the write position is how many bytes may be copied before
        // reaching those the copy itself writes. With position 2031 and p 2030 it is 1. At p equal
        // to position it is 0, so that place gives no match.
        const uint32_t distance = (ring.position - p) & ring.mask;
        const uint32_t limit = std::min(most, distance);
        uint32_t length = 0;
        while (length < limit && ring.bytes[(p + length) & ring.mask] == data[at + length])
            ++length;
        // The strict comparison keeps the lowest ring position among matches of equal length, so
        // the output is the same on each run.
        if (length > bestLength) {
            bestLength = length;
            bestPosition = p;
        }
    }
    // Length 0 tells the caller to write a literal. Shorter matches could not be written, since
    // the length field holds length minus shortest.
    if (bestLength < ring.shortest)
        bestLength = 0;
}

void Put(Ring& ring, uint8_t byte)
{
    ring.bytes[ring.position] = byte;
    ring.position = (ring.position + 1) & ring.mask;
}

class BitWriter {
public:
    void Bits(uint32_t value, int count)
    {
        // Bits go out highest first: Bits(5, 3) adds 1, 0, 1.
        for (int i = count - 1; i >= 0; --i) {
            current = uint8_t(current << 1 | (value >> i & 1));
            if (++used == 8) {
                out.push_back(current);
                current = 0;
                used = 0;
            }
        }
    }
    std::vector<uint8_t> Finish()
    {
        // The last byte is filled with zero bits on the right: a remaining 101 becomes A0h.
        if (used > 0)
            out.push_back(uint8_t(current << (8 - used)));
        return out;
    }

private:
    std::vector<uint8_t> out;
    uint8_t current = 0;
    int used = 0;
};

uint16_t Crc16(const std::vector<uint8_t>& bytes)
{
    // The CRC starts at 0 and takes the low bit first, with the reversed polynomial A001h; empty
    // input gives 0.
    uint16_t crc = 0;
    for (const uint8_t b : bytes) {
        crc = uint16_t(crc ^ b);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 1) != 0 ? uint16_t(crc >> 1 ^ 0xA001) : uint16_t(crc >> 1);
    }
    return crc;
}

void Word(std::vector<uint8_t>& out, uint32_t value)
{
    // Low byte first, and bits above 16 are dropped: 1234h is written as 34h 12h.
    out.push_back(uint8_t(value));
    out.push_back(uint8_t(value >> 8));
}

void Long(std::vector<uint8_t>& out, uint32_t value)
{
    Word(out, value & 0xFFFF);
    Word(out, value >> 16);
}

}   // namespace

std::vector<uint8_t> LzssEncode(const std::vector<uint8_t>& data, const std::string& method)
{
    Ring ring = StartRing(method);
    const bool lzs = method == "-lzs-";
    BitWriter bits;
    std::vector<uint8_t> out;
    std::vector<uint8_t> group;   // lz5: the items after their flag byte
    uint8_t flags = 0;
    int items = 0;
    size_t flagAt = 0;
    for (size_t at = 0; at < data.size();) {
        uint32_t position = 0;
        uint32_t length = 0;
        LongestMatch(ring, data, at, position, length);
        if (lzs) {
            if (length == 0) {
                // A literal is a 1 bit and eight data bits. A copy is a 0 bit, 11 bits of ring
                // position and 4 bits of length, where 2 to 17 is stored as 0 to 15.
                bits.Bits(1, 1);
                bits.Bits(data[at], 8);
            } else {
                bits.Bits(0, 1);
                bits.Bits(position, 11);
                bits.Bits(length - 2, 4);
            }
        } else {
            if (items == 0) {
                // Reserves the flag byte ahead of its group of up to eight items. It is kept as an
                // index because out may move as it grows.
                flagAt = out.size();
                out.push_back(0);
                flags = 0;
            }
            if (length == 0) {
                // A set bit marks a literal and a clear one a copy; the first item of the group
                // uses bit 0.
                flags = uint8_t(flags | 1 << items);
                out.push_back(data[at]);
            } else {
                out.push_back(uint8_t(position));
                // The high four position bits share a byte with the length: position ABCh and
                // length 5 give BCh, then A2h.
                out.push_back(uint8_t((position >> 4 & 0xF0) | (length - 3)));
            }
            // Storing the flags after each item keeps them right when the data ends in the middle
            // of a group.
            out[flagAt] = flags;
            items = (items + 1) % 8;
        }
        // The ring takes the unpacked bytes, for copies as well as literals, and only after the
        // search.
        const size_t taken = length == 0 ? 1 : length;
        for (size_t i = 0; i < taken; ++i)
            Put(ring, data[at + i]);
        at += taken;
    }
    return lzs ? bits.Finish() : out;
}

std::vector<uint8_t> LzhOf(const std::vector<LzhMember>& members, int level)
{
    std::vector<uint8_t> archive;
    for (const LzhMember& member : members) {
        const std::vector<uint8_t> packed =
            member.method == "-lz4-" ? member.bytes : LzssEncode(member.bytes, member.method);
        // "GAMES/PLAY.COM" splits into "GAMES/" and "PLAY.COM"; the directory keeps its final
        // slash, which is stored as FFh.
        const size_t slash = member.name.rfind('/');
        const std::string directory = slash == std::string::npos ? "" : member.name.substr(0, slash + 1);
        const std::string base = slash == std::string::npos ? member.name : member.name.substr(slash + 1);
        // Extended headers (levels 1 and 2), each its size, type and data:
        // level 2's the member's name, both levels' its directory with
        // '\xFF' between its parts.
        std::vector<uint8_t> extended;
        const auto add = [&extended](uint8_t type, const std::string& data) {
            // The size counts its own two bytes and the type byte, so eight bytes of data give 11.
            Word(extended, uint32_t(data.size() + 3));
            extended.push_back(type);
            extended.insert(extended.end(), data.begin(), data.end());
        };
        if (level == 2)
            add(0x01, base);
        if (level > 0 && !directory.empty()) {
            std::string stored = directory;
            std::replace(stored.begin(), stored.end(), '/', '\xFF');
            add(0x02, stored);
        }
        // Level 0 has no extended headers, so its name field carries the whole path, with
        // backslashes.
        std::string name = level == 0 ? member.name : base;
        std::replace(name.begin(), name.end(), '/', '\\');
        std::vector<uint8_t> header;
        if (level < 2) {
            header.push_back(0);   // its size, below
            header.push_back(0);   // its sum, below
        } else {
            Word(header, 0);   // the whole header's size, below
        }
        header.insert(header.end(), member.method.begin(), member.method.end());
        // Level 1 counts its extended headers in the packed size.
        Long(header, uint32_t(packed.size() + (level == 1 ? extended.size() : 0)));
        Long(header, uint32_t(member.bytes.size()));
        Long(header, 0x5A210000);   // a DOS time and date
        header.push_back(level < 2 ? 0x20 : 0x00);
        header.push_back(uint8_t(level));
        if (level < 2) {
            header.push_back(uint8_t(name.size()));
            header.insert(header.end(), name.begin(), name.end());
        }
        // The checksum covers the unpacked bytes, not the packed ones.
        Word(header, Crc16(member.bytes));
        if (level > 0)
            header.push_back('M');
        if (level == 1) {
            // The base header ends with the first extended header's size;
            // in the chain each ends with the next one's.
            std::vector<uint8_t> chain;
            // Moves each size from the front of its header to the end of the one before. For
            // "GAMES/" the size is 9: the base header ends with 9, and the chain holds the type,
            // six bytes and a closing 0 word. That is again 9 bytes, so the total added to the
            // packed size still holds.
            for (size_t at = 0; at < extended.size();) {
                const size_t size = size_t(extended[at] | extended[at + 1] << 8);
                if (at == 0)
                    Word(header, uint32_t(size));
                chain.insert(chain.end(), extended.begin() + long(at) + 2, extended.begin() + long(at + size));
                at += size;
                Word(chain, at < extended.size() ? uint32_t(extended[at] | extended[at + 1] << 8) : 0);
            }
            if (extended.empty())
                Word(header, 0);
            // Size and sum leave out their own two bytes. The chain is appended afterwards because
            // neither covers it, while the first extended size just written belongs to both.
            header[0] = uint8_t(header.size() - 2);
            uint8_t sum = 0;
            for (size_t i = 2; i < header.size(); ++i)
                sum = uint8_t(sum + header[i]);
            header[1] = sum;
            header.insert(header.end(), chain.begin(), chain.end());
        } else if (level == 2) {
            // Extended headers with their own sizes, then a size of 0.
            header.insert(header.end(), extended.begin(), extended.end());
            Word(header, 0);
            // Level 2 has no sum byte here; its 16-bit size covers the whole header, including the
            // extended headers and the closing 0 word, so it is set last.
            header[0] = uint8_t(header.size());
            header[1] = uint8_t(header.size() >> 8);
        } else {
            header[0] = uint8_t(header.size() - 2);
            uint8_t sum = 0;
            for (size_t i = 2; i < header.size(); ++i)
                sum = uint8_t(sum + header[i]);
            header[1] = sum;
        }
        archive.insert(archive.end(), header.begin(), header.end());
        archive.insert(archive.end(), packed.begin(), packed.end());
    }
    // A zero where the next header's size would stand ends the archive; with no members this is
    // the only byte.
    archive.push_back(0);
    return archive;
}
