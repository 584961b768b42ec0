// The memory scan: before any disk is examined, the low megabyte is searched
// for the patterns of every known virus, because a virus active in memory
// can hide from the scan or re-infect what the scan repairs. Each hit is
// told apart by where it lies (DOS's own first memory block, one of DOS's
// disk buffers, or elsewhere), shown, sent to the network console and
// logged; a boot-record or particularly virulent virus ends the run.
//
// Memory is read through ReadLowMemory, so the DOS structures come from the
// machine's image of the low megabyte: DosListOfLists gives the list of
// lists (none: no hit is ever in DOS memory or a disk buffer) and
// DosVersion decides the layout of the disk-buffer chains.
#pragma once

#include <cstdint>
#include <span>

struct SignatureRecord;

// One block of the walk: 64 KB from segment:0000, searched with a length of
// FFFFh (the block's last byte is never part of a match).
inline constexpr uint32_t MemoryBlockBytes = 0x10000;
inline constexpr uint16_t MemoryBlockSearchLength = 0xFFFF;
inline constexpr uint16_t MemoryBlockSegmentStep = 0x1000;
inline constexpr uint16_t MemoryEndSegment = 0xA000;        // last block scanned
inline constexpr uint16_t ExtraMemoryEndSegment = 0xF000;   // with -X
// Longest hit or location line, terminator included.
inline constexpr uint16_t MemoryHitLineSize = 128;
// Most buffers a walk of one DOS buffer chain visits; memory is outside input
// and a chain may loop.
inline constexpr uint32_t DosChainStepLimit = 1024;
// Most buffers the whole walk of the DOS 4 hashed chains visits.
inline constexpr uint32_t DosBufferWalkLimit = 65536;

// Linear address of a real-mode far address.
[[nodiscard]] constexpr uint32_t LinearAddress(uint16_t segment, uint16_t offset)
{
    return uint32_t(segment) * 16 + offset;
}

// Scans the low megabyte (signaturesInUse is shown in the header line).
// Returns 0 when no boot-record or particularly virulent virus was found;
// after such a hit it shows the log book and the summary and ends the run.
uint16_t ScanMemory(uint16_t signaturesInUse);

// True when the record's hit at offset of the searched block is the
// program's own copy of the pattern: its pattern tables lie in the memory it
// walks.
[[nodiscard]] bool IsScannerPattern(std::span<const uint8_t> block, uint16_t offset, const SignatureRecord& record);
// True when the linear address lies in the first block of DOS's memory chain
// (DOS itself and its drivers).
[[nodiscard]] bool IsInFirstDosBlock(uint32_t hitLinear);
// True when the linear address lies in the 512 data bytes of one of DOS's
// disk buffers.
[[nodiscard]] bool IsInDiskBuffer(uint32_t hitLinear);
