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

// Unpack the program behind handle in memory and search it, with the
// progress notice on row 12 meanwhile; the caller keeps the handle, whose
// position is left anywhere. Returns the record found, or nullptr.
[[nodiscard]] const SignatureRecord* ScanLzexeFile(FileHandle handle);
[[nodiscard]] const SignatureRecord* ScanPkliteFile(FileHandle handle);

// The unpacking itself, into buffer (the work buffer's size; 2048 to 65535
// bytes). A file without the packer's marks, entry or data gives nullptr; a
// stream that stops early, reaches back before the output's start or goes
// on past any real program's size still has what it decoded searched.
[[nodiscard]] const SignatureRecord* DecompressLzexe(FileHandle handle, std::span<uint8_t> buffer);
[[nodiscard]] const SignatureRecord* DecompressPklite(FileHandle handle, std::span<uint8_t> buffer);
