// Small helpers the integrity files share (besides those of
// integrity/output.h): the directory part of a path, temporary files beside
// a path, and the little-endian fields of the stored records.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "integrity/output.h"
#include "platform/platform.h"

// The drive and directory of path (up to and including its last '\', '/'
// or ':'), then name, into out. False when it does not fit.
[[nodiscard]] bool PathBeside(const char* path, const char* name, std::span<char> out);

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

// A key folded to upper case.
[[nodiscard]] char FoldKey(uint8_t key);
