// The scan of one file's contents, the same for every caller: the file
// pipeline, the integrity run and the self-check. Which windows of the file
// are read by the scan mode, the packed-program step, the detector chain and
// the known clean files; a caller that needs every byte of the file (an
// integrity code, the self-check's sum) gets them through a sink while the
// whole file is searched.
//
// Windows, by scan mode:
//   Windows     start window (behind a leading jump chain), then end window
//   WholeFile   the whole file in blocks, each repeating the end of the one
//               before by as much as a pattern can straddle
//   Executable  EXE header window, then the window around the entry point
//               (first the new-format header's, when the header announces one)
#pragma once

#include <cstdint>
#include <span>

#include "host_link/host_link.h"
#include "platform/platform.h"
#include "signatures/signatures.h"

struct SignatureRecord;
struct LocatorEvent;

enum class ScanMode : uint8_t { Windows = 1, WholeFile = 2, Executable = 3 };

// Compression of the file being scanned, found afresh by every scan.
namespace CompressionKind {
inline constexpr uint16_t Plain = 1;
inline constexpr uint16_t Lzexe = 2;
inline constexpr uint16_t Pklite = 4;
inline constexpr uint16_t FoundUnpacked = 8;   // found in the unpacked program
}   // namespace CompressionKind
struct CompressionState {
    uint16_t lzeDetected = 0;   // the first block carries the LZ marks
    uint16_t pklDetected = 0;   // the first block carries the PK marks
    uint16_t compressionKind = CompressionKind::Plain;
};

// Where a whole-file scan hands every byte of the file, once and in order
// from the start: start is called before the first byte of each scan, add
// with each run of bytes read.
struct ContentSink {
    void (*start)(void* context) = nullptr;
    void (*add)(void* context, std::span<const uint8_t> bytes) = nullptr;
    void* context = nullptr;
};

// A size limit that is the file's own size as opened: a listing that told
// no size. (No file a scan reads has a listed size this large: past 4 GB
// no position reaches its end.)
inline constexpr uint32_t SizeOfOpenedFile = UINT32_MAX;

struct ScanRequest {
    ScanMode scanMode = ScanMode::Windows;
    // The size from the listing bounds the jump chain (0: none;
    // SizeOfOpenedFile: the file's size as opened).
    uint32_t sizeLimit = 0;
    bool rescan = false;                 // a repaired file: read as a whole
    bool decompress = true;              // packed programs are unpacked and searched
    const ContentSink* sink = nullptr;   // given: the whole file is read
};

struct ScanOutcome {
    const SignatureRecord* record = nullptr;   // nullptr: clean
    FindingMethod method = FindingMethod::WindowSearch;
    CompressionState compression;
    ScanMode scanMode = ScanMode::Windows;   // the mode the windows ended in
    RepairData repairData;                   // what the record's detector read for the repair
    // The file's end is beyond what the machine's seeks reach: nothing was
    // read, and the file is uncertain, never clean.
    bool tooLarge = false;
};

// Scans the open file from its start; the handle stays the caller's, its
// position is left anywhere, and the work buffer is used.
[[nodiscard]] ScanOutcome ScanContents(FileHandle handle, const ScanRequest& request);

// The locator scan's debug display: shows one step on the console and waits
// for a key. ScanContents has the chain tell it every step when the debug
// level is above 8.
void ShowLocatorStep(const LocatorEvent& event);
