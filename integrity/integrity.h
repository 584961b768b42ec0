// Integrity checking and generic repair: the protection file, the
// inoculation file and the critical file. For now: the whole-file scan and
// the repair question the pipeline asks.
#pragma once

#include <cstdint>

#include "platform/platform.h"

struct SignatureRecord;

// Searches the file from its current position in blocks of up to 30720
// bytes overlapping by 8; sets lzeDetected and pklDetected from the first
// block unless decompression is off. Returns the record found, or nullptr.
[[nodiscard]] const SignatureRecord* ScanWholeFile(FileHandle handle);
// Whether the infection in path can be repaired.
[[nodiscard]] bool CanRepairFile(const SignatureRecord& record, const char* path);
