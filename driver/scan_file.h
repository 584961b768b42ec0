// The per-file scan pipeline and the directory walk: windows of a file
// searched for signatures, the detector chain, the choice of action for an
// infected file, the result line and the counters.
#pragma once

#include <cstdint>

struct SignatureRecord;

// Compression state of the file being scanned, reset for every pass.
namespace CompressionKind {
inline constexpr uint16_t Plain = 1;
inline constexpr uint16_t Lzexe = 2;
inline constexpr uint16_t Pklite = 4;
inline constexpr uint16_t FoundUnpacked = 8;   // found in the unpacked program
}  // namespace CompressionKind
extern uint16_t lzeDetected;
extern uint16_t pklDetected;
extern uint16_t compressionKind;

// The first file of a directory that cannot be opened beeps once.
extern uint16_t canOpenBeeped;

namespace ScanResult {
inline constexpr uint16_t Clean = 0;
inline constexpr uint16_t Infected = 1;
inline constexpr uint16_t NotOpened = 2;
}  // namespace ScanResult

// Scans directory + fileName (directory ends with '\' or is empty); sizeLimit
// is the size from the listing (0: none) and bounds the jump chain.
uint16_t ScanFile(const char* directory, const char* fileName, bool showName, uint32_t sizeLimit);
// Scans one file as a whole; 1 when it was disinfected.
uint16_t ScanSingleFile(const char* path);

// The answer of batch mode for an infected file or record: 'D', 'R', 'M',
// 'I' or 'C'.
uint8_t BatchAction(const SignatureRecord& record, uint16_t writesOff, bool canDisinfect, const char* path,
                    bool bootFlag);

// Back to the state at program start (tests).
void ResetScanFileState();
