// ScanCounters: what the run has found so far, for the summary and the exit
// code. The counts are 32-bit: a tree of any size is counted without
// wrapping, and the exit code never takes a wrapped count for "all handled".
#pragma once

#include <cstdint>

// Bits of ScanCounters::ExitFlags, ORed into the exit code.
namespace ExitFlag {
inline constexpr uint8_t Incomplete = 0x01;          // scan aborted, or files uncertain
inline constexpr uint8_t IntegrityMismatch = 0x02;   // or files uncertain at exit
inline constexpr uint8_t InfectedFile = 0x04;        // cleared at exit when all were handled
inline constexpr uint8_t MemoryVirus = 0x08;
inline constexpr uint8_t BootRecord = 0x10;   // cleared at exit when all were repaired
}   // namespace ExitFlag

// The per-disk counts of the diskettes examined before the one in the drive:
// the run's totals are these plus the current disk's.
struct EarlierDiskCounts {
    int64_t directoriesExamined = 0;
    int64_t filesExamined = 0;
    int64_t filesInfected = 0;
    int64_t virusesRemoved = 0;
    int64_t filesDeleted = 0;
    int64_t filesUncertain = 0;
    int64_t bootRecordsInfected = 0;
    int64_t bootRecordsRepaired = 0;
};

struct ScanCounters {
    int32_t directoriesExamined = 0;
    int32_t filesExamined = 0;
    int32_t filesInfected = 0;
    int32_t virusesRemoved = 0;   // one per successful disinfection pass
    int32_t filesCleaned = 0;     // files whose last pass found nothing after a repair
    int32_t filesDeleted = 0;
    int32_t filesUncertain = 0;
    int32_t bootRecordsInfected = 0;
    int32_t bootRecordsRepaired = 0;
    int32_t memoryVirusesFound = 0;
    uint16_t bootRecordChecked = 0;
    uint16_t bootVirusInMemory = 0;
    uint16_t scanAborted = 0;   // ESC during a scan; cleared for each new disk
    uint16_t summaryFlag = 0;   // the next report also prints the summary
    uint8_t ExitFlags = 0;      // ExitFlag bits
    // "File left" and "boot record left" bits of earlier diskettes: their
    // counters were zeroed for the next disk, so the exit test cannot see them.
    uint8_t stickyExitFlags = 0;
    EarlierDiskCounts earlierDisks = {};
};

// The current run's counters (CurrentRun().counters).
extern ScanCounters& scanCounters;
