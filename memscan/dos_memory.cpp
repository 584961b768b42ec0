// Where a memory hit lies among DOS's own structures: the first block of the
// memory chain (DOS and its drivers) and the disk buffers, whose contents
// are copies of disk sectors and so may hold a virus that is not running.
//
// The structures are read from the machine's image of the low megabyte,
// which is outside input: every read goes through PeekWord, which answers
// nothing outside the image, and every chain walk has a step limit, so a
// damaged or hostile image gives "not there" instead of a hang.
//
//   list of lists - 2: segment of the first memory control block (MCB)
//   MCB + 3: the block's size in paragraphs
//   DOS 2.x/3.0: list of lists + 13h, DOS 3.1+: + 12h: the first buffer;
//     each buffer: +0 far pointer to the next (FFFF:FFFF ends), data at +10
//   DOS 4+: list of lists + 12h: buffer information; +0 far pointer to the
//     first chain entry (entries 64 bytes apart), +4 number of chains;
//     entry +2 far pointer to the chain's first buffer; each buffer: +0
//     offset of the next, +4 offset of the previous (same segment), data at
//     +240h
#include <optional>

#include "memscan/memscan.h"
#include "platform/platform.h"

namespace {

constexpr uint32_t BufferDataBytes = 512;
constexpr uint16_t Dos3BufferDataOffset = 10;
constexpr uint16_t Dos4BufferDataOffset = 0x240;
constexpr uint16_t Dos4ChainEntryBytes = 64;

struct Far {
    uint16_t segment = 0;
    uint16_t offset = 0;
};

// The word at segment:(offset + displacement), the offset wrapping within
// the segment as a real-mode access does; nothing outside the image.
std::optional<uint16_t> PeekWord(Far at, uint16_t displacement)
{
    uint8_t bytes[2] = {};
    const uint32_t linear = LinearAddress(at.segment, uint16_t(at.offset + displacement));
    if (ReadLowMemory(linear, bytes) != sizeof bytes)
        return std::nullopt;
    return uint16_t(bytes[0] | bytes[1] << 8);
}

// The far pointer (offset word, then segment word) at displacement.
std::optional<Far> PeekFar(Far at, uint16_t displacement)
{
    const std::optional<uint16_t> offset = PeekWord(at, displacement);
    const std::optional<uint16_t> segment = PeekWord(at, uint16_t(displacement + 2));
    if (!offset || !segment)
        return std::nullopt;
    return Far{*segment, *offset};
}

std::optional<Far> ListOfLists()
{
    const FarPointer list = DosListOfLists();
    if (!list.present)
        return std::nullopt;
    return Far{list.segment, list.offset};
}

// True when hit lies in the 512 data bytes starting dataOffset into buffer.
bool InBufferData(uint32_t hit, Far buffer, uint16_t dataOffset)
{
    const uint32_t start = LinearAddress(buffer.segment, buffer.offset) + dataOffset;
    return hit >= start && hit - start < BufferDataBytes;
}

// DOS 2.x and 3.x: one chain of far pointers ended by FFFF:FFFF.
bool InDos3Buffers(uint32_t hit, Far list, uint16_t firstBufferDisplacement)
{
    std::optional<Far> buffer = PeekFar(list, firstBufferDisplacement);
    for (uint32_t step = 0; buffer && step < DosChainStepLimit; ++step) {
        if (buffer->segment == 0xFFFF && buffer->offset == 0xFFFF)
            return false;
        if (InBufferData(hit, *buffer, Dos3BufferDataOffset))
            return true;
        buffer = PeekFar(*buffer, 0);
    }
    return false;
}

// DOS 4 and later: hashed chains of buffers linked by offsets within one
// segment. A chain ends when it comes back to its first buffer. A buffer
// whose back link does not name the buffer it was reached from marks the
// chains as broken: the walk stops after it, and every later chain is
// looked at only at its first buffer.
bool InDos4Buffers(uint32_t hit, Far list)
{
    const std::optional<Far> info = PeekFar(list, 0x12);
    if (!info)
        return false;
    const std::optional<Far> firstEntry = PeekFar(*info, 0);
    const std::optional<uint16_t> chains = PeekWord(*info, 4);
    if (!firstEntry || !chains)
        return false;
    bool broken = false;
    uint32_t visited = 0;
    for (uint32_t chain = 0; chain < *chains; ++chain) {
        const Far entry{firstEntry->segment, uint16_t(firstEntry->offset + chain * Dos4ChainEntryBytes)};
        const std::optional<Far> first = PeekFar(entry, 2);
        if (!first)
            return false;
        Far buffer = *first;
        for (uint32_t step = 0; step < DosChainStepLimit; ++step) {
            if (++visited > DosBufferWalkLimit)
                return false;
            if (InBufferData(hit, buffer, Dos4BufferDataOffset))
                return true;
            if (broken)
                break;
            const std::optional<uint16_t> next = PeekWord(buffer, 0);
            if (!next)
                return false;
            if (*next == first->offset)
                break;
            const Far reached{buffer.segment, *next};
            const std::optional<uint16_t> backLink = PeekWord(reached, 4);
            if (!backLink)
                return false;
            broken = *backLink != buffer.offset;
            buffer = reached;
        }
    }
    return false;
}

}   // namespace

bool IsInFirstDosBlock(uint32_t hitLinear)
{
    const std::optional<Far> list = ListOfLists();
    if (!list)
        return false;
    const std::optional<uint16_t> segment = PeekWord(*list, uint16_t(-2));
    if (!segment)
        return false;
    const std::optional<uint16_t> paragraphs = PeekWord(Far{*segment, 0}, 3);
    if (!paragraphs)
        return false;
    const uint32_t start = LinearAddress(*segment, 0);
    return hitLinear >= start && hitLinear - start < uint32_t(*paragraphs) * 16;
}

bool IsInDiskBuffer(uint32_t hitLinear)
{
    const std::optional<Far> list = ListOfLists();
    if (!list)
        return false;
    const DosVersionInfo version = DosVersion();
    if (version.major < 2)
        return false;
    if (version.major == 2 || (version.major == 3 && version.minor == 0))
        return InDos3Buffers(hitLinear, *list, 0x13);
    if (version.major == 3)
        return InDos3Buffers(hitLinear, *list, 0x12);
    return InDos4Buffers(hitLinear, *list);
}
