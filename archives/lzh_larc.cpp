// The LZH members of the LArc methods, -lzs- and -lz5-, decoded by our own
// code: libarchive reads their headers but not their data. Each is LZSS
// over a ring: -lzs- a 2 KiB ring of spaces, a flag bit before each item (1
// a literal of 8 bits, 0 an 11-bit ring position and a 4-bit length for 2
// to 17 bytes), bits most significant first; -lz5- a 4 KiB ring filled
// beforehand (each byte value 13 times, the values up, the values down, 128
// zeros, spaces), a flag byte for the next eight items, least significant
// bit first (1 a literal byte, 0 two bytes: the position's low 8 bits, then
// its high 4 bits and the length less 3). The member's header (of level
// 0, the only one LArc writes) is read again here for where its data
// begins, its sizes and its CRC. Every length is checked against the archive; the decoder works in
// its ring and hands out data as it is asked for, so a member of any size
// takes the same memory.
#include <array>
#include <cstring>

#include "archives/internal/member_reader.h"

namespace {

constexpr uint32_t InputBufferBytes = 8 * 1024;

uint16_t Word(const uint8_t* p)
{
    return uint16_t(p[0] | p[1] << 8);
}

uint32_t Long(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

uint16_t Crc16(uint16_t crc, std::span<const uint8_t> bytes)
{
    static const std::array<uint16_t, 256> table = [] {
        std::array<uint16_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) != 0 ? 0xA001u ^ (c >> 1) : c >> 1;
            t[i] = uint16_t(c);
        }
        return t;
    }();
    for (const uint8_t b : bytes)
        crc = uint16_t(table[(crc ^ b) & 0xFF] ^ (crc >> 8));
    return crc;
}

struct LarcHeader {
    bool lz5 = false;
    uint32_t dataStart = 0;
    uint32_t packed = 0;
    uint32_t size = 0;
    uint16_t crc = 0;
};

// The header at position, when it is one of a LArc method. False with
// reason empty for another method, with reason set for a damaged header.
bool ReadLarcHeader(FileHandle handle, uint32_t position, LarcHeader& header, std::string& reason)
{
    uint8_t base[256 + 2] = {};
    bool failed = false;
    const uint32_t got = ReadHandleAt(handle, position, base, failed);
    if (failed || got < 22)
        return false;
    if (std::memcmp(base + 2, "-lzs-", 5) == 0)
        header.lz5 = false;
    else if (std::memcmp(base + 2, "-lz5-", 5) == 0)
        header.lz5 = true;
    else
        return false;
    const uint32_t archiveSize = HandleSize(handle);
    const uint8_t level = base[20];
    header.packed = Long(base + 7);
    header.size = Long(base + 11);
    // LArc writes headers of level 0 only (and libarchive takes its
    // methods in no other).
    if (level != 0) {
        reason = "a member header of level " + std::to_string(level) + " for a LArc method";
        return false;
    }
    const uint32_t baseSize = uint32_t(base[0]) + 2;
    const uint32_t nameLength = base[21];
    if (baseSize < 24 + nameLength || baseSize > got) {
        reason = "damaged: a member header's size is wrong";
        return false;
    }
    header.crc = Word(base + 22 + nameLength);
    const uint64_t dataStart = uint64_t(position) + baseSize;
    if (dataStart > archiveSize || header.packed > archiveSize - dataStart) {
        reason = "damaged: a member reaches past the archive's end";
        return false;
    }
    header.dataStart = uint32_t(dataStart);
    return true;
}

class LarcDecoder final : public MemberDecoder {
public:
    LarcDecoder(FileHandle handle, const LarcHeader& header) : handle(handle), header(header)
    {
        next = header.dataStart;
        end = header.dataStart + header.packed;
        if (header.lz5) {
            mask = 4095;
            uint32_t at = 0;
            for (uint32_t value = 0; value < 256; ++value)
                for (int i = 0; i < 13; ++i)
                    ring[at++] = uint8_t(value);
            for (uint32_t value = 0; value < 256; ++value)
                ring[at++] = uint8_t(value);
            for (uint32_t value = 0; value < 256; ++value)
                ring[at++] = uint8_t(255 - value);
            std::memset(&ring[at], 0, 128);
            at += 128;
            std::memset(&ring[at], ' ', ring.size() - at);
            position = 4096 - 18;
        } else {
            mask = 2047;
            std::memset(ring.data(), ' ', ring.size());
            position = 2048 - 17;
        }
    }

    ReadStep Read(std::span<uint8_t> out) override
    {
        uint32_t done = 0;
        while (done < out.size() && produced < header.size) {
            // What was decoded before the damage is handed out first.
            if (copyLeft == 0 && !NextItem()) {
                if (done > 0)
                    break;
                return {ReadStatus::Failed, 0,
                        failed ? "the archive could not be read" : "damaged: its data ends early"};
            }
            // A literal or the next byte of a match, through the ring.
            const uint8_t byte = literalPending ? literal : ring[copyFrom++ & mask];
            literalPending = false;
            --copyLeft;
            ring[position++ & mask] = byte;
            out[done++] = byte;
            ++produced;
        }
        crc = Crc16(crc, out.first(done));
        if (done == 0 && produced == header.size && !checked) {
            checked = true;
            if (crc != header.crc)
                return {ReadStatus::Failed, 0, "damaged: its CRC is wrong"};
        }
        return {ReadStatus::Ok, done, {}};
    }

private:
    // The next packed byte; false past the packed data.
    bool Byte(uint8_t& byte)
    {
        if (bufferAt == bufferCount) {
            if (next >= end)
                return false;
            const uint32_t count = std::min<uint32_t>(InputBufferBytes, end - next);
            const uint32_t got = ReadHandleAt(handle, next, {buffer.data(), count}, failed);
            if (failed || got != count) {
                failed = true;
                return false;
            }
            next += count;
            bufferAt = 0;
            bufferCount = count;
        }
        byte = buffer[bufferAt++];
        return true;
    }

    // The next n bits (at most 16), most significant first.
    bool Bits(int n, uint32_t& value)
    {
        while (held < n) {
            uint8_t byte = 0;
            if (!Byte(byte))
                return false;
            bits = bits << 8 | byte;
            held += 8;
        }
        held -= n;
        value = (bits >> held) & ((1u << n) - 1);
        return true;
    }

    // Reads the next item: a literal, or a match to copy.
    bool NextItem()
    {
        if (!header.lz5) {
            uint32_t flag = 0;
            uint32_t value = 0;
            if (!Bits(1, flag))
                return false;
            if (flag != 0) {
                if (!Bits(8, value))
                    return false;
                return Literal(uint8_t(value));
            }
            uint32_t length = 0;
            if (!Bits(11, value) || !Bits(4, length))
                return false;
            copyFrom = value;
            copyLeft = length + 2;
            return true;
        }
        if (flagsLeft == 0) {
            if (!Byte(flags))
                return false;
            flagsLeft = 8;
        }
        const bool isLiteral = (flags & 1) != 0;
        flags = uint8_t(flags >> 1);
        --flagsLeft;
        uint8_t first = 0;
        if (!Byte(first))
            return false;
        if (isLiteral)
            return Literal(first);
        uint8_t second = 0;
        if (!Byte(second))
            return false;
        copyFrom = uint32_t(first) | uint32_t(second & 0xF0) << 4;
        copyLeft = (second & 0x0Fu) + 3;
        return true;
    }

    bool Literal(uint8_t byte)
    {
        literal = byte;
        literalPending = true;
        copyLeft = 1;
        return true;
    }

    FileHandle handle;
    LarcHeader header;
    std::array<uint8_t, 4096> ring = {};
    uint32_t mask = 0;
    uint32_t position = 0;
    uint32_t copyFrom = 0;
    uint32_t copyLeft = 0;
    uint8_t literal = 0;
    bool literalPending = false;
    uint8_t flags = 0;
    int flagsLeft = 0;
    uint32_t bits = 0;
    int held = 0;
    std::array<uint8_t, InputBufferBytes> buffer = {};
    uint32_t bufferAt = 0;
    uint32_t bufferCount = 0;
    uint32_t next = 0;
    uint32_t end = 0;
    bool failed = false;
    uint32_t produced = 0;
    uint16_t crc = 0;
    bool checked = false;
};

}   // namespace

std::unique_ptr<MemberDecoder> OpenLarcDecoder(FileHandle handle, uint32_t headerPosition, std::string& reason)
{
    reason.clear();
    LarcHeader header;
    if (!ReadLarcHeader(handle, headerPosition, header, reason))
        return nullptr;
    return std::make_unique<LarcDecoder>(handle, header);
}
