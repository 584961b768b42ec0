// The per-file scan pipeline and the directory walk: windows of a file
// searched for signatures, the detector chain, the choice of action for an
// infected file, the result line and the counters.
#pragma once

#include <cstdint>

#include "filescan/scan_contents.h"
#include "run_services/batch_action.h"
#include "run_state/run_state.h"

// What the scan of a file found, as bits; a directory's result is the
// union of its files'.
enum class ScanResult : uint16_t {
    Clean = 0,
    Infected = 1,
    NotOpened = 2,
    // Opened, but not checked whole (an archive's member): the verdict is
    // uncertain as for a file not opened.
    Uncertain = NotOpened | 4,
};
constexpr ScanResult operator|(ScanResult a, ScanResult b)
{
    return ScanResult(uint16_t(a) | uint16_t(b));
}
constexpr ScanResult operator&(ScanResult a, ScanResult b)
{
    return ScanResult(uint16_t(a) & uint16_t(b));
}
constexpr ScanResult& operator|=(ScanResult& a, ScanResult b)
{
    return a = a | b;
}
// Whether result holds all the bits of bits.
constexpr bool HasAll(ScanResult result, ScanResult bits)
{
    return (result & bits) == bits;
}

// Scans directory + fileName (directory ends with '\' or is empty) in the
// scan mode its extension asks for; sizeLimit is the size from the listing
// (0: none; SizeOfOpenedFile: the file's size as opened) and bounds the jump
// chain. A sink gets every byte of the file
// (the whole file is then read); compression, when given, receives the
// compression state of the last pass.
ScanResult ScanFile(const char* directory, const char* fileName, bool showName, uint32_t sizeLimit, ScanMode scanMode,
                    const ContentSink* sink = nullptr, CompressionState* compression = nullptr);
// Scans one file as a whole; 1 when it was disinfected.
uint16_t ScanSingleFile(const char* path);
