// The per-file scan pipeline and the directory walk: windows of a file
// searched for signatures, the detector chain, the choice of action for an
// infected file, the result line and the counters.
#pragma once

#include <cstdint>

#include "filescan/scan_contents.h"
#include "run_services/batch_action.h"
#include "run_state/run_state.h"

namespace ScanResult {
inline constexpr uint16_t Clean = 0;
inline constexpr uint16_t Infected = 1;
inline constexpr uint16_t NotOpened = 2;
// Opened, but not checked whole (an archive's member): the verdict is
// uncertain as for a file not opened.
inline constexpr uint16_t Uncertain = NotOpened | 4;
}   // namespace ScanResult

// Scans directory + fileName (directory ends with '\' or is empty) in the
// scan mode its extension asks for; sizeLimit is the size from the listing
// (0: none; SizeOfOpenedFile: the file's size as opened) and bounds the jump
// chain. A sink gets every byte of the file
// (the whole file is then read); compression, when given, receives the
// compression state of the last pass.
uint16_t ScanFile(const char* directory, const char* fileName, bool showName, uint32_t sizeLimit, ScanMode scanMode,
                  const ContentSink* sink = nullptr, CompressionState* compression = nullptr);
// Scans one file as a whole; 1 when it was disinfected.
uint16_t ScanSingleFile(const char* path);
