// Shared pieces of the two unpackers: the byte stream over the packed file,
// the bit reader both formats use, what the decoders hand their output to,
// and the progress notice.
//
// Both formats mix 16-bit bit words into the byte stream: the first word
// comes first; a fresh word is read the moment the last bit of the one
// before is taken, so a byte taken next comes after it in the file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/platform.h"

struct SignatureRecord;

inline constexpr size_t UnpackReadSize = 1024;   // the stream reads the file in pieces this big

// The file in file order, one byte at a time. Past the end (or after a
// failed read) every byte is 0 and endOfFile is set.
struct UnpackStream {
    FileHandle handle = {};
    uint8_t bytes[UnpackReadSize] = {};
    uint16_t at = 0;
    uint16_t count = 0;
    bool endOfFile = false;
};

// Positions the stream at offset. False when the seek fails.
[[nodiscard]] bool StartStream(UnpackStream& stream, FileHandle handle, uint32_t offset);
// Reads the next piece; false at the end of the file.
[[nodiscard]] bool RefillStream(UnpackStream& stream);
// Takes up to out.size() bytes; returns how many there were.
[[nodiscard]] size_t TakeBytes(UnpackStream& stream, std::span<uint8_t> out);

inline uint8_t TakeByte(UnpackStream& stream)
{
    if (stream.at == stream.count && !RefillStream(stream))
        return 0;
    return stream.bytes[stream.at++];
}

inline uint16_t TakeWord(UnpackStream& stream)
{
    const uint8_t low = TakeByte(stream);
    return uint16_t(low | TakeByte(stream) << 8);
}

// Bits come from the low end of the word; count is the bits left (1 to 16).
struct UnpackBits {
    UnpackStream* stream = nullptr;
    uint16_t word = 0;
    uint8_t count = 16;
};

inline void StartBits(UnpackBits& bits, UnpackStream& stream)
{
    bits.stream = &stream;
    bits.word = TakeWord(stream);
    bits.count = 16;
}

// Once the file has ended every bit is 0.
inline unsigned TakeBit(UnpackBits& bits)
{
    if (bits.stream->endOfFile)
        return 0;
    const unsigned bit = bits.word & 1u;
    bits.word = uint16_t(bits.word >> 1);
    if (--bits.count == 0) {
        bits.word = TakeWord(*bits.stream);
        bits.count = 16;
    }
    return bit;
}

// Where the decoders hand what they decode: the exact search over every
// piece, the wildcard search over the first bytes. A record returned ends
// the decoding. Each piece handed to the exact search repeats overlap bytes
// of the one before, so that a match across a flush is seen.
struct UnpackSearches {
    const SignatureRecord* (*exact)(void* context, const uint8_t* bytes, uint16_t count) = nullptr;
    const SignatureRecord* (*wildcard)(void* context, const uint8_t* bytes, uint16_t count) = nullptr;
    void* context = nullptr;
    uint32_t overlap = 0;
};
// FindSignature and FindWildcardSignature.
[[nodiscard]] UnpackSearches SignatureSearches();

// How a decoding ended.
enum class UnpackEnd : uint8_t {
    NotPacked,     // the marks, the entry or the data start are not there
    Found,         // a search returned a record
    EndCode,       // the stream's end code
    EndOfFile,     // the file ended (or a read failed) before the end code
    OutputLimit,   // more output than a real image can hold
};
struct UnpackOutcome {
    const SignatureRecord* record = nullptr;
    UnpackEnd end = UnpackEnd::NotPacked;
};

// The smallest and largest output buffers the decoders work with: room for
// the longest copy twice over, and no more than a search can take.
inline constexpr size_t UnpackBufferMin = 2048;
inline constexpr size_t UnpackBufferMax = 65535;

[[nodiscard]] UnpackOutcome UnpackLzexe(FileHandle handle, std::span<uint8_t> buffer, const UnpackSearches& searches);
[[nodiscard]] UnpackOutcome UnpackPklite(FileHandle handle, std::span<uint8_t> buffer, const UnpackSearches& searches);

// Copies length bytes from distance back to the output position, one by one
// so that an overlapping copy repeats what it has just written. Bytes before
// the buffer's start read as 0. The caller makes room for length bytes.
inline void CopyMatch(uint8_t* buffer, size_t& position, size_t distance, size_t length)
{
    for (size_t i = 0; i < length; ++i, ++position)
        buffer[position] = position >= distance ? buffer[position - distance] : 0;
}

// The notice on row 12 while a file is unpacked, and the cells it covers.
struct UnpackNotice {
    bool shown = false;
    int width = 0;
    uint8_t saved[2 * 40] = {};
};
// Shows text (at most 40 characters) from column 25 of row 12, unless the
// output is plain.
void ShowUnpackNotice(UnpackNotice& notice, const char* text);
void RemoveUnpackNotice(const UnpackNotice& notice);
