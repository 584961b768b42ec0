// Compressed executables: recognising programs packed by the two common DOS
// executable packers, and scanning their unpacked image.
#pragma once

#include <cstdint>
#include <span>

#include "platform/platform.h"

struct SignatureRecord;

// True when the first block of a file (at least 30 bytes) carries the LZ
// marks: "MZ", 1Ch at 18h and "LZ" at 1Ch.
[[nodiscard]] bool IsLzexeFile(std::span<const uint8_t> firstBlock);
// True when the first block (at least 48 bytes) carries the PK marks of a
// version 1 packed program: at 30 for an EXE, at 46 for a COM starting B8h.
[[nodiscard]] bool IsPkliteFile(std::span<const uint8_t> firstBlock);

// Unpack the program behind handle in memory and search it; the caller keeps
// the handle. Returns the record found, or nullptr.
[[nodiscard]] const SignatureRecord* ScanLzexeFile(FileHandle handle);
[[nodiscard]] const SignatureRecord* ScanPkliteFile(FileHandle handle);
