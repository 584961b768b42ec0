// Output and small helpers the integrity files share: formatted text to the
// screen as the DOS C library writes it (each bare LF as CR LF), the
// directory part of a path, a one-second wait, temporary files beside a
// path, and the little-endian fields of the stored records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <span>
#include <string_view>

#include "platform/platform.h"

// Writes text, turning every LF not preceded by CR into CR LF.
void Say(std::string_view text);

template <typename... Args>
void SayFormatted(const char* format, Args... args)
{
    char line[512];
    std::snprintf(line, sizeof line, format, args...);
    Say(line);
}

// Waits one second on the BIOS clock.
void WaitOneSecond();

// The drive and directory of path (up to and including its last '\', '/'
// or ':'), then name, into out. False when it does not fit.
[[nodiscard]] bool PathBeside(const char* path, const char* name, std::span<char> out);

// Creates a new file beside path, never replacing or following anything:
// "$$$.$$$" first, then "$$$.$00" to "$$$.$99". name receives its path.
[[nodiscard]] HandleResult CreateTemporaryBeside(const char* path, std::span<char> name);

// The length of an open file (its position is left at the end); false when
// it cannot be asked.
[[nodiscard]] bool FileLength(FileHandle handle, uint32_t& length);
// Reads exactly bytes.size() bytes at offset; false on a short read.
[[nodiscard]] bool ReadAt(FileHandle handle, uint32_t offset, std::span<uint8_t> bytes);
// Writes all of bytes at offset in one write; false unless all were written.
[[nodiscard]] bool WriteAt(FileHandle handle, uint32_t offset, std::span<const uint8_t> bytes);

[[nodiscard]] inline uint16_t LoadWord(const uint8_t* bytes)
{
    return uint16_t(bytes[0] | bytes[1] << 8);
}
[[nodiscard]] inline uint32_t LoadLong(const uint8_t* bytes)
{
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}
inline void StoreWord(uint8_t* bytes, uint16_t value)
{
    bytes[0] = uint8_t(value);
    bytes[1] = uint8_t(value >> 8);
}
inline void StoreLong(uint8_t* bytes, uint32_t value)
{
    for (int i = 0; i < 4; ++i)
        bytes[i] = uint8_t(value >> (8 * i));
}
inline bool HasMark(const uint8_t* bytes)
{
    return bytes[0] == 'R' && bytes[1] == 'G';
}

// "Inoculation file ... is damaged" with its length.
void ReportDamagedInoculationFile(const char* path, uint32_t length);

// Forgets the last path the repair question looked up (tests).
void ResetGenericRepairState();

// A key folded to upper case.
[[nodiscard]] char FoldKey(uint8_t key);
