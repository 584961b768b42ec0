// Unpacking an LZ-packed EXE program in memory to search it.
//
// The header's CS:IP points at the unpacker, whose first bytes are
// 06 0E 1F 8B (push es; push cs; pop ds; mov ...); the 16 bytes at CS:0 hold
// the packed size in paragraphs at offset 8, and the packed data ends where
// CS:0 begins. The stream is a sequence of items, each opened by bits:
//   1            literal byte
//   0 0 h l  b   copy 2 + 2h + l bytes from 256 - b back
//   0 1  lo hi   copy from 8192 - ((hi & F8h) * 32 + lo) back, (hi & 7) + 2
//                bytes; when hi & 7 is 0 a count byte c follows: 0 ends the
//                data, 1 is nothing, else c + 1 bytes
// The output window is the work buffer less 1024 bytes; when it holds 500
// bytes less than that, its first half is searched and dropped.
#include <algorithm>
#include <cstring>

#include "run_state/run_state.h"
#include "unpack/internal/unpack_core.h"
#include "unpack/unpack.h"

namespace {

constexpr size_t HeaderBytes = 32;
constexpr size_t StubHeaderBytes = 16;
constexpr size_t ReservedBytes = 1024;   // end of the buffer the output never uses
constexpr size_t FlushMargin = 500;      // room left for the longest copy (256)
constexpr size_t WildcardBytes = 1000;
constexpr uint8_t EntryCode[] = {0x06, 0x0E, 0x1F, 0x8B};
// No real-mode program unpacks to more than the 1 MB address space; a stream
// that goes on past it is not a program.
constexpr uint64_t ImageLimit = 0x100000;

uint16_t Word(const uint8_t* bytes)
{
    return uint16_t(bytes[0] | bytes[1] << 8);
}

// Positions the stream at the packed data; false when the file does not
// carry the unpacker at its entry point.
bool SeekPackedData(UnpackStream& stream, FileHandle handle)
{
    uint8_t header[HeaderBytes];
    if (!StartStream(stream, handle, 0) || TakeBytes(stream, header) < HeaderBytes)
        return false;
    const uint16_t headerParagraphs = Word(header + 0x08);
    const uint16_t ip = Word(header + 0x14);
    const uint16_t cs = Word(header + 0x16);
    const uint32_t codeSegment = (uint32_t(headerParagraphs) + cs) * 16;
    uint8_t entry[sizeof EntryCode];
    if (!StartStream(stream, handle, codeSegment + ip) || TakeBytes(stream, entry) < sizeof entry ||
        std::memcmp(entry, EntryCode, sizeof entry) != 0)
        return false;
    uint8_t stubHeader[StubHeaderBytes];
    if (!StartStream(stream, handle, codeSegment) || TakeBytes(stream, stubHeader) < StubHeaderBytes)
        return false;
    const uint16_t packedParagraphs = Word(stubHeader + 8);
    // The paragraph sum wraps at 16 bits as the unpacker's own segment
    // arithmetic does.
    const uint16_t dataParagraph = uint16_t(cs - packedParagraphs + headerParagraphs);
    return StartStream(stream, handle, uint32_t(dataParagraph) * 16);
}

struct Decoder {
    uint8_t* out = nullptr;
    size_t position = 0;
    size_t threshold = 0;   // a flush comes when the output holds this much
    size_t step = 0;        // what a flush searches and drops
    uint64_t total = 0;     // bytes decoded
    bool wildcardDone = false;
    const UnpackSearches* searches = nullptr;
};

// Searches the piece the flush drops and, so that nothing is lost at its
// edge, the first bytes of what stays; the next flush begins with them.
const SignatureRecord* Flush(Decoder& d)
{
    const size_t count = std::min(d.position, d.step + d.searches->overlap);
    if (const SignatureRecord* found = d.searches->exact(d.searches->context, d.out, uint16_t(count)))
        return found;
    if (!d.wildcardDone) {
        d.wildcardDone = true;
        const size_t count = std::min(WildcardBytes, d.position);
        if (const SignatureRecord* found = d.searches->wildcard(d.searches->context, d.out, uint16_t(count)))
            return found;
    }
    std::memmove(d.out, d.out + d.step, d.position - d.step);
    d.position -= d.step;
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
    for (;;) {
        if (stream.endOfFile)
            return Finish(d, UnpackEnd::EndOfFile);
        if (d.total >= ImageLimit)
            return Finish(d, UnpackEnd::OutputLimit);
        if (d.position >= d.threshold)
            if (const SignatureRecord* found = Flush(d))
                return {found, UnpackEnd::Found};
        if (TakeBit(bits) != 0) {
            d.out[d.position++] = TakeByte(stream);
            ++d.total;
            continue;
        }
        size_t length = 0;
        size_t distance = 0;
        if (TakeBit(bits) == 0) {
            const unsigned high = TakeBit(bits);
            length = 2 + 2 * high + TakeBit(bits);
            distance = 256 - TakeByte(stream);
        } else {
            const uint8_t low = TakeByte(stream);
            const uint8_t high = TakeByte(stream);
            distance = 8192 - ((size_t(high & 0xF8) << 5) + low);
            if ((high & 7) != 0) {
                length = size_t(high & 7) + 2;
            } else {
                const uint8_t count = TakeByte(stream);
                if (count == 0)
                    return Finish(d, UnpackEnd::EndCode);
                if (count == 1)
                    continue;
                length = size_t(count) + 1;
            }
        }
        CopyMatch(d.out, d.position, distance, length);
        d.total += length;
    }
}

}   // namespace

UnpackOutcome UnpackLzexe(FileHandle handle, std::span<uint8_t> buffer, const UnpackSearches& searches)
{
    if (buffer.size() < UnpackBufferMin || buffer.size() > UnpackBufferMax)
        return {};
    UnpackStream stream;
    if (!SeekPackedData(stream, handle))
        return {};
    Decoder d;
    d.out = buffer.data();
    d.threshold = buffer.size() - ReservedBytes - FlushMargin;
    d.step = d.threshold / 2;
    d.searches = &searches;
    return Decode(d, stream);
}

const SignatureRecord* DecompressLzexe(FileHandle handle, std::span<uint8_t> buffer)
{
    return UnpackLzexe(handle, buffer, SignatureSearches()).record;
}

const SignatureRecord* ScanLzexeFile(FileHandle handle)
{
    UnpackNotice notice;
    ShowUnpackNotice(notice, "  Decompressing LZE File...  ");
    const SignatureRecord* found = DecompressLzexe(handle, {workBuffer, WorkBufferSize});
    RemoveUnpackNotice(notice);
    return found;
}
