// The walk of the low megabyte: eleven 64 KB blocks from 0000h to A000h (the
// last one the 64 KB above 640 KB), sixteen up to F000h with -X. Each block
// is searched on its own, again and again from the byte after each hit, so
// that two copies in one block are both reported; then the seam to the next
// block, the bytes around the block edge, so that a pattern that straddles
// two blocks is found too (and only there).
//
// Each search after a hit is given the remaining count of the one before,
// less one, so the searched window ends ten bytes earlier with every hit: a
// block with many hits is searched less far towards its end.
#include <cstdio>

#include "console/console.h"
#include "disinfect/disinfect.h"
#include "host_link/host_link.h"
#include "memscan/memscan.h"
#include "platform/platform.h"
#include "run_services/exit.h"
#include "run_services/log_book.h"
#include "run_state/counters.h"
#include "run_state/settings.h"
#include "signatures/signatures.h"

namespace {

// The alert window: columns 6 to 76, rows 10 to 15.
constexpr int AlertLeft = 6;
constexpr int AlertRight = 76;
constexpr int AlertTop = 10;
constexpr int AlertBottom = 15;
constexpr size_t AlertSaveBytes = (AlertRight - AlertLeft + 1) * (AlertBottom - AlertTop + 1) * 2;
static_assert(AlertSaveBytes == 852);

// What the walk has found that decides how the run goes on.
struct MemoryScanState {
    bool bootVirus = false;
    bool virulentVirus = false;
};

// One block as the machine's memory holds it; the platform hands memory out
// by copying, so the walk keeps its own 64 KB.
uint8_t blockBytes[MemoryBlockBytes];
// The bytes around one block edge: as many as a pattern can straddle on
// each side, and room beside them for the own-pattern check's context.
constexpr uint32_t SeamContext = 64;
uint8_t seamBytes[2 * (MaxSearchOverlap + 1 + SeamContext)];

void PrintHeader(uint16_t signaturesInUse)
{
    const uint16_t realKb = BiosMemorySizeKb();
    char line[128];
    std::snprintf(line, sizeof line, "Scanning 640K of memory (%dK real, %dK Phantom) in system for %d viruses.\r\n",
                  int(realKb), 640 - int(realKb), int(signaturesInUse));
    ConsoleWrite(line);
}

void ShowAlertWindow(const char* hitLine, const char* locationLine)
{
    uint8_t saved[AlertSaveBytes];
    AlertTones();
    ConsoleSaveRect(AlertLeft, AlertTop, AlertRight, AlertBottom, saved);
    const char* const MessageLines[MessageLinesSize] = {
        "                         VIRUS ALERT!!",
        hitLine,
        locationLine,
        "                 (Press a key to continue)",
    };
    (void)DrawBox(AlertTop, AlertBottom, AlertLeft, AlertRight, MessageLines, nullptr, 1);
    (void)WaitKey();
    ConsoleRestoreRect(AlertLeft, AlertTop, AlertRight, AlertBottom, saved);
}

// Counts, shows and logs one hit at segment:offset.
void ReportHit(const SignatureRecord& record, uint16_t segment, uint16_t offset, MemoryScanState& state)
{
    const uint32_t linear = LinearAddress(segment, offset);
    const char* label = "";
    if (IsInFirstDosBlock(linear))
        label = "(DOS Memory)";
    else if (IsInDiskBuffer(linear))
        label = "(Disk Buffer)";

    const bool boot = record.kind == SignatureKind::Boot;
    if (boot) {
        scanCounters.bootVirusInMemory = 1;
        state.bootVirus = true;
    }
    if (IsVirulent(record))
        state.virulentVirus = true;
    ++scanCounters.memoryVirusesFound;
    scanCounters.ExitFlags |= ExitFlag::MemoryVirus;

    char hitLine[MemoryHitLineSize];
    char locationLine[MemoryHitLineSize];
    std::snprintf(hitLine, sizeof hitLine, "`%s Virus' %s found in memory.", record.name != nullptr ? record.name : "",
                  boot ? "(a boot virus)" : "");
    std::snprintf(locationLine, sizeof locationLine, "It was found at memory location %04X:%04X %s", unsigned(segment),
                  unsigned(offset), label);
    char where[16];
    std::snprintf(where, sizeof where, "%04X:%04X", unsigned(segment), unsigned(offset));
    FindingRecord finding;
    finding.object = FindingObject::Memory;
    finding.virusName = record.name;
    finding.method = FindingMethod::Memory;
    finding.source = SignatureSourceOf(record);
    finding.memoryLocation = where;
    ReportFinding(finding);
    (void)NetworkAlert(hitLine);
    (void)NetworkAlert(locationLine);
    if (scanSettings.batchMode != 0) {
        AlertTones();
        ConsoleWrite(hitLine);
        ConsoleWrite("\r\n");
        ConsoleWrite(locationLine);
        ConsoleWrite("\r\n");
    } else {
        ShowAlertWindow(hitLine, locationLine);
    }
    AddLogLine(hitLine);
}

// Searches one block from its start, then from the byte after each hit.
void ScanBlock(uint16_t segment, MemoryScanState& state)
{
    (void)ReadLowMemory(LinearAddress(segment, 0), blockBytes);
    uint16_t start = 0;
    uint16_t length = MemoryBlockSearchLength;
    for (;;) {
        const SignatureMatch match = FindSignature(blockBytes + start, length);
        if (match.record == nullptr)
            return;
        const auto offset = uint16_t(start + match.position);
        if (!IsScannerPattern(blockBytes, offset, *match.record))
            ReportHit(*match.record, segment, offset, state);
        if (match.remaining <= 10)
            return;
        start = uint16_t(offset + 1);
        length = uint16_t(match.remaining - 1);
    }
}

// Searches the bytes around the end of the block at segment for the hits the
// two block searches cannot see: those that begin in this block and do not
// end inside its searched length.
void ScanSeam(uint16_t segment, MemoryScanState& state)
{
    const uint32_t reach = ExactSearchOverlap() + 1 + SeamContext;
    const uint32_t edge = LinearAddress(segment, 0) + MemoryBlockBytes;
    const uint32_t from = edge - reach;
    const auto length = uint16_t(2 * reach);
    (void)ReadLowMemory(from, {seamBytes, length});
    uint16_t start = 0;
    uint16_t left = length;
    for (;;) {
        const SignatureMatch match = FindSignature(seamBytes + start, left);
        if (match.record == nullptr)
            return;
        const auto at = uint16_t(start + match.position);
        if (at >= reach)
            return;   // begins in the next block, whose own search sees it
        // A hit the block's own search (its 65535 bytes, blockBytes still
        // holding them) had there is not reported again.
        const auto offset = uint16_t(MemoryBlockBytes - reach + at);
        const SignatureMatch inBlock = FindSignature(blockBytes + offset, uint16_t(MemoryBlockSearchLength - offset));
        const bool seen = inBlock.record != nullptr && inBlock.position == 0;
        if (!seen && !IsScannerPattern({seamBytes, length}, at, *match.record))
            ReportHit(*match.record, segment, offset, state);
        if (match.remaining <= 10)
            return;
        start = uint16_t(at + 1);
        left = uint16_t(length - start);
    }
}

// The end of a run that found a virus which must not be left running while
// disks are examined: the advice, the log book and the summary, the exit.
[[noreturn]] void EndRunAfterMemoryHit(const MemoryScanState& state)
{
    if (state.virulentVirus)
        ConsoleWrite("\r\n\r\n\r\nA particularly virulent virus was found in memory.\r\n");
    if (state.bootVirus)
        ConsoleWrite("\r\n\r\n\r\nA boot record or partition record virus was found in memory.\r\n");
    ConsoleWrite("Turn off the system, then reboot, from a clean, write-protected DOS\r\n");
    ConsoleWrite("floppy, then scan again immediately to verify infection status.\r\n");
    scanCounters.summaryFlag = 1;
    PrintLogToConsole();
    ExitProgram(0);
}

}   // namespace

bool IsScannerPattern(std::span<const uint8_t> block, uint16_t offset, const SignatureRecord& record)
{
    return IsOwnPatternCopy(block, offset, record);
}

uint16_t ScanMemory(uint16_t signaturesInUse)
{
    PrintHeader(signaturesInUse);
    // 32 bits, tested before the step: a 16-bit segment would wrap from
    // F000h to 0000h and never end the -X walk.
    const uint32_t endSegment = scanSettings.extraMemory != 0 ? ExtraMemoryEndSegment : MemoryEndSegment;
    MemoryScanState state;
    for (uint32_t segment = 0; segment <= endSegment; segment += MemoryBlockSegmentStep) {
        char progress[16];
        std::snprintf(progress, sizeof progress, "%uK Scanned\r", unsigned(segment / 64));
        ConsoleWrite(progress);
        ScanBlock(uint16_t(segment), state);
        if (segment + MemoryBlockSegmentStep <= endSegment)
            ScanSeam(uint16_t(segment), state);
    }
    if (!state.bootVirus && !state.virulentVirus)
        return 0;
    EndRunAfterMemoryHit(state);
}
