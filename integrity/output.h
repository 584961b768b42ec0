// Output and small file helpers the integrity libraries share: text to the
// screen as the DOS C library writes it (each bare LF as CR LF), a
// one-second wait, and whole reads at an offset.
#pragma once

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

// Creates a new file beside path, never replacing or following anything:
// "$$$.$$$" first, then "$$$.$00" to "$$$.$99". name receives its path.
[[nodiscard]] HandleResult CreateTemporaryBeside(const char* path, std::span<char> name);

// Waits one second on the BIOS clock (at once in batch mode).
void WaitOneSecond();

// The length of an open file (its position is left at the end); false when
// it cannot be asked.
[[nodiscard]] bool FileLength(FileHandle handle, uint32_t& length);
// Reads exactly bytes.size() bytes at offset; false on a short read.
[[nodiscard]] bool ReadAt(FileHandle handle, uint32_t offset, std::span<uint8_t> bytes);
