// The reads the special detectors share. Every buffer is zero-filled before
// a read and handed on with the count actually read; a byte looked up
// outside that count reads as 00h, so no detector sees stale or foreign
// bytes, whatever offsets a file's fields lead to.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <span>

#include "platform/platform.h"

inline constexpr size_t ProgramHeaderBytes = 27;

// Bytes read into a buffer and how many of them are real.
struct ReadBytes {
    const uint8_t* data = nullptr;
    size_t count = 0;
    [[nodiscard]] uint8_t At(int64_t index) const { return index >= 0 && uint64_t(index) < count ? data[index] : 0; }
    [[nodiscard]] uint16_t WordAt(int64_t index) const { return uint16_t(At(index) | At(index + 1) << 8); }
    // True when [index, index + size) lies inside the bytes read.
    [[nodiscard]] bool Holds(int64_t index, size_t size) const
    {
        return index >= 0 && uint64_t(index) <= count && size <= count - size_t(index);
    }
};

// Zero-fills buffer, then reads into it from the current position.
inline ReadBytes ReadFresh(FileHandle file, std::span<uint8_t> buffer)
{
    std::memset(buffer.data(), 0, buffer.size());
    const CountResult got = DosRead(file, buffer);
    return {buffer.data(), got.error == DosError::None ? got.count : 0};
}

// The same from the file start.
inline ReadBytes ReadAtStart(FileHandle file, std::span<uint8_t> buffer)
{
    (void)DosSeek(file, 0, SeekOrigin::Start);
    return ReadFresh(file, buffer);
}

[[nodiscard]] inline bool IsExeMark(const ReadBytes& bytes)
{
    return (bytes.At(0) == 'M' && bytes.At(1) == 'Z') || (bytes.At(0) == 'Z' && bytes.At(1) == 'M');
}

// The file's length; the position is left at the end.
[[nodiscard]] inline uint32_t LengthOfFile(FileHandle file)
{
    const PositionResult end = DosSeek(file, 0, SeekOrigin::End);
    return end.error == DosError::None ? end.position : 0;
}
