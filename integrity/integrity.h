// Integrity checking and generic repair: the integrity code, the protection
// file (a text list of program files and their codes), the inoculation file
// (a hash table of saved lengths, first bytes and codes), generic repair
// from it, the critical file (saved partition and boot records, the CMOS
// copy) and the self-check of the program's own file. The integrity run
// that uses them, with its dialogs, is integrity_run/, above the
// disinfectors.
#pragma once

#include <cstdint>
#include <cstring>
#include <span>
#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "filescan/scan_contents.h"
#include "integrity/self_check_area.h"
#include "platform/platform.h"
#include "platform/x86_vectors.h"
#include "run_state/run_state.h"
#include "run_state/settings.h"

struct RepairData;
struct SignatureRecord;

// ---- The integrity code ----

// The 16-bit add-rotate-exclusive-or code over the non-zero bytes of a run,
// continuing from code (0 for a whole file): code + d, rotated left by one,
// exclusive or d. "abc" gives 1525.
[[nodiscard]] uint16_t IntegrityCode(std::span<const uint8_t> bytes, uint16_t code);

// IntegrityCode's loop, inline for the self-check's summer, which the
// sealing tool compiles in without the library, so that both sum with the
// same code. The code is a chain through every non-zero byte (each step
// waits on the one before), so the fast form drops the zero bytes 16 at a
// time with byte shuffles and then runs the chain alone over what is left.
namespace IntegrityCodeLoop {

// The chain over bytes none of which is zero: add, rotate and exclusive or
// on a 16-bit register are the whole path from one byte to the next.
[[nodiscard]] inline uint16_t AddNonZero(const uint8_t* bytes, size_t count, uint16_t code)
{
    for (size_t i = 0; i < count; ++i) {
        const uint16_t d = bytes[i];
        code = uint16_t(code + d);
        code = uint16_t(code << 1 | code >> 15);
        code ^= d;
    }
    return code;
}

// Byte by byte, for short runs and processors without byte shuffles.
[[nodiscard]] inline uint16_t AddBytes(const uint8_t* bytes, size_t count, uint16_t code)
{
    for (size_t i = 0; i < count; ++i) {
        // Zero bytes leave the code alone, so padding with zeros changes nothing.
        if (bytes[i] != 0)
            code = AddNonZero(bytes + i, 1, code);
    }
    return code;
}

#if defined(__x86_64__) && (defined(__GNUC__) || defined(__clang__))
#define TLVSCAN_INTEGRITY_X86_VECTORS 1

// For each pattern of non-zero bytes in 8, the shuffle that gathers them at
// the front, and how many there are.
struct GatherTable {
    uint8_t lanes[256][8];
    uint8_t count[256];
};
constexpr GatherTable MakeGatherTable()
{
    GatherTable table = {};
    for (unsigned mask = 0; mask < 256; ++mask) {
        uint8_t kept = 0;
        for (uint8_t lane = 0; lane < 8; ++lane)
            if ((mask >> lane & 1) != 0)
                table.lanes[mask][kept++] = lane;
        table.count[mask] = kept;
        for (uint8_t lane = kept; lane < 8; ++lane)
            table.lanes[mask][lane] = 0x80;   // a shuffle gives 0 here
    }
    return table;
}
inline constexpr GatherTable GatherLanes = MakeGatherTable();

// The non-zero bytes of 16 gathered at out (two 8-byte stores, which may
// write up to 16 bytes there); their count.
[[gnu::target("ssse3")]] inline size_t KeepNonZero(const uint8_t* bytes, uint8_t* out)
{
    const __m128i v = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes));
    const unsigned mask = ~unsigned(_mm_movemask_epi8(_mm_cmpeq_epi8(v, _mm_setzero_si128()))) & 0xFFFF;
    const unsigned low = mask & 0xFF;
    const unsigned high = mask >> 8;
    const __m128i lowLanes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(GatherLanes.lanes[low]));
    const __m128i highLanes = _mm_loadl_epi64(reinterpret_cast<const __m128i*>(GatherLanes.lanes[high]));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out), _mm_shuffle_epi8(v, lowLanes));
    _mm_storel_epi64(reinterpret_cast<__m128i*>(out + GatherLanes.count[low]),
                     _mm_shuffle_epi8(_mm_srli_si128(v, 8), highLanes));
    return size_t(GatherLanes.count[low]) + GatherLanes.count[high];
}

// The code with the zero bytes dropped first: chunks of 4 KB, the kept
// bytes of each in a buffer on the stack. The chain over one chunk and the
// dropping of the next one's zeros do not wait on each other, so they run
// in one loop and the processor does both at once.
[[gnu::target("ssse3")]] inline uint16_t AddWithShuffles(const uint8_t* bytes, size_t count, uint16_t code)
{
    constexpr size_t Chunk = 4096;
    uint8_t kept[2][Chunk + 16];
    const size_t vectors = count & ~size_t(15);   // the bytes taken 16 at a time
    size_t done = 0;
    size_t keptCount = 0;   // in kept[current]
    unsigned current = 0;
    for (;;) {
        const size_t next = vectors - done < Chunk ? vectors - done : Chunk;
        const uint8_t* from = bytes + done;
        uint8_t* out = kept[current ^ 1];
        const uint8_t* chain = kept[current];
        size_t chained = 0;
        size_t dropped = 0;
        size_t nextKept = 0;
        for (; chained + 16 <= keptCount && dropped < next; chained += 16, dropped += 16) {
            nextKept += KeepNonZero(from + dropped, out + nextKept);
            code = AddNonZero(chain + chained, 16, code);
        }
        code = AddNonZero(chain + chained, keptCount - chained, code);
        for (; dropped < next; dropped += 16)
            nextKept += KeepNonZero(from + dropped, out + nextKept);
        if (next == 0)
            break;
        done += next;
        keptCount = nextKept;
        current ^= 1;
    }
    return AddBytes(bytes + vectors, count - vectors, code);
}

// The self-check's marker in bytes from at: 16 or 32 places at a time are
// tested for its first and last byte before the whole is compared. The
// first marker found, or null with at moved past the places tested.
inline const uint8_t* FindMarker16(const uint8_t* bytes, size_t count, const uint8_t* marker, size_t& at)
{
    constexpr size_t Size = SelfCheckArea::MarkerSize;
    const __m128i first = _mm_set1_epi8(char(marker[0]));
    const __m128i last = _mm_set1_epi8(char(marker[Size - 1]));
    for (; at + 16 + Size - 1 <= count; at += 16) {
        const __m128i starts = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + at));
        const __m128i ends = _mm_loadu_si128(reinterpret_cast<const __m128i*>(bytes + at + Size - 1));
        unsigned places =
            unsigned(_mm_movemask_epi8(_mm_and_si128(_mm_cmpeq_epi8(starts, first), _mm_cmpeq_epi8(ends, last))));
        for (; places != 0; places &= places - 1) {
            const uint8_t* candidate = bytes + at + __builtin_ctz(places);
            if (std::memcmp(candidate, marker, Size) == 0)
                return candidate;
        }
    }
    return nullptr;
}

[[gnu::target("avx2")]] inline const uint8_t* FindMarker32(const uint8_t* bytes, size_t count, const uint8_t* marker,
                                                           size_t& at)
{
    constexpr size_t Size = SelfCheckArea::MarkerSize;
    const __m256i first = _mm256_set1_epi8(char(marker[0]));
    const __m256i last = _mm256_set1_epi8(char(marker[Size - 1]));
    for (; at + 32 + Size - 1 <= count; at += 32) {
        const __m256i starts = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + at));
        const __m256i ends = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(bytes + at + Size - 1));
        unsigned places = unsigned(
            _mm256_movemask_epi8(_mm256_and_si256(_mm256_cmpeq_epi8(starts, first), _mm256_cmpeq_epi8(ends, last))));
        for (; places != 0; places &= places - 1) {
            const uint8_t* candidate = bytes + at + __builtin_ctz(places);
            if (std::memcmp(candidate, marker, Size) == 0)
                return candidate;
        }
    }
    return nullptr;
}
#endif

}   // namespace IntegrityCodeLoop

[[nodiscard]] inline uint16_t AddToIntegrityCode(std::span<const uint8_t> bytes, uint16_t code)
{
#ifdef TLVSCAN_INTEGRITY_X86_VECTORS
    if (bytes.size() >= 64 && HostX86Vectors().ssse3)
        return IntegrityCodeLoop::AddWithShuffles(bytes.data(), bytes.size(), code);
#endif
    return IntegrityCodeLoop::AddBytes(bytes.data(), bytes.size(), code);
}

// ---- The scan that also codes ----

// One pass over the file from its start for both its code and viruses (the
// whole-file scan of its contents); code is added to (callers start it at
// 0). The code is meaningful only when nothing is found. The file position
// is left anywhere. On a find, what its detector read for the repair goes
// to *repairData when given.
[[nodiscard]] const SignatureRecord* ScanAndCode(FileHandle handle, uint16_t& code, RepairData* repairData = nullptr);

// ---- The protection file ----

// Whether a file name has a program extension (COM, EXE, SYS, BIN, OV?).
[[nodiscard]] bool IsProgramFile(const char* name);

// ---- The inoculation file ----

inline constexpr uint16_t InoculationSlots = 3000;
inline constexpr uint32_t InoculationRecordSize = 56;
inline constexpr uint32_t InoculationFileSize = InoculationSlots * InoculationRecordSize;   // a new file
inline constexpr uint32_t InoculationSavedBytes = 32;

// One slot, as stored (little-endian).
struct InoculationRecord {
    uint8_t mark[2];        // "RG" in a used slot
    char name[14];          // last 13 characters of the path, null-ended
    uint8_t checkHash[2];   // PathHash of the reversed path, modulo 3000
    uint8_t length[4];      // file length when recorded
    uint8_t code[2];        // IntegrityCode of the whole file
    uint8_t firstBytes[32];
};
static_assert(sizeof(InoculationRecord) == InoculationRecordSize);

// The hash of a text (folded to upper case) modulo m: "AB" gives 1961 for
// m = 3000.
[[nodiscard]] uint16_t PathHash(const char* text, uint16_t m);
// Opens the inoculation file for reading and writing, creating it when it
// does not exist; a file that cannot be created ends the run with 1.
[[nodiscard]] FileHandle OpenInoculationFile(const char* path);
// Looks path (folded to upper case in place) up. True when its record was
// found: it is in record and the file is positioned at its slot. False: the
// file is positioned where a record for path belongs, or tableFull is set
// and no record may be written.
struct InoculationLookup {
    bool found = false;
    bool tableFull = false;
    bool damaged = false;   // the file is not a whole number of slots
    uint16_t home = 0;
    uint16_t check = 0;
    uint32_t slotOffset = 0;   // where the record is, or belongs
};
[[nodiscard]] InoculationLookup FindInoculationRecord(FileHandle inoculation, char* path, InoculationRecord& record);
// Adds or updates the record of the open file (its full path), asking when
// the recorded code differs.
void InoculateFile(FileHandle inoculation, uint16_t code, FileHandle file, const char* path,
                   const char* inoculationPath);
// Fills a record for path from the open file: its length, first 32 bytes and
// code. False when the file cannot be read.
[[nodiscard]] bool BuildInoculationRecord(FileHandle file, const char* path, uint16_t code, uint16_t check,
                                          InoculationRecord& record);
// Writes the whole record at offset. True on success.
[[nodiscard]] bool WriteInoculationRecord(FileHandle inoculation, uint32_t offset, const InoculationRecord& record);
[[nodiscard]] uint16_t RecordCode(const InoculationRecord& record);

// ---- Generic repair ----

enum class RepairKind : uint8_t {
    Plain,   // the repair undoes a change
    Virus,   // the repair removes a virus
};

// Rebuilds the file from its record in a new temporary file of its
// directory, checks it, and puts it in the file's place only after the user
// answers Y. True when the file was replaced. Its boxes are drawn from the
// caller's MessageLines (MessageLinesSize entries); when the user leaves the
// file in place, entries 1 and 2 say why, for the caller's next box.
[[nodiscard]] bool GenericRepair(const char* path, const char* inoculationPath, RepairKind kind,
                                 const char** MessageLines);
// Whether generic repair can be offered for an infected file: a record for
// it in the inoculation file, asked once per file (a second question about
// the same file, after a repair that left the virus, is answered no).
[[nodiscard]] bool GenericRepairOffered(const char* path);

// ---- The critical file and the CMOS copy ----

inline constexpr uint32_t CmosCopySize = 132;
inline constexpr uint32_t CriticalRecordSize = 1032;
inline constexpr uint32_t CriticalFileSize = CmosCopySize + 26 * CriticalRecordSize;   // 26964

// Saves the partition and boot records of the target's drive (a target
// whose second character is a colon, on a local drive). True when handled.
bool RecordBootRecords(const char* target, const char* inoculationPath);
// The saved record of the drive (letter and colon) into record. True when
// a whole saved record exists.
[[nodiscard]] bool ReadCriticalRecord(const char* drive, const char* inoculationPath,
                                      std::span<uint8_t, CriticalRecordSize> record);
// Writes the saved records of the drive back. partitionOnly: the partition
// record alone (for an infection found there). True when every sector it
// meant to write was written.
[[nodiscard]] bool RestoreBootRecords(const char* drive, const char* inoculationPath);
// Whether a boot-record infection of the drive can be removed: a boot
// routine, or a saved record in the critical file.
[[nodiscard]] bool CanRestoreBoot(const SignatureRecord& record, const char* drive);
[[nodiscard]] bool HasCmosClock();
void SaveCmos(const char* inoculationPath);
void RestoreCmos(const char* inoculationPath);

// ---- The self-check ----

// The running sum of a program file read in order from its start: the
// integrity code of every byte except the stored code and the patch area,
// which follow the marker wherever it lies, also across block ends. The
// build's sealing tool sums with the same record.
struct SelfCheckSummer {
    uint8_t marker[SelfCheckArea::MarkerSize] = {};
    uint16_t code = 0;
    uint16_t matched = 0;   // marker bytes seen so far
    uint32_t skip = 0;      // bytes still to leave out

    void Add(std::span<const uint8_t> block)
    {
        while (!block.empty()) {
            if (skip > 0) {
                const size_t left = skip < block.size() ? skip : block.size();
                skip -= uint32_t(left);
                block = block.subspan(left);
                continue;
            }
            // Every byte up to the marker's end counts, the marker's too.
            const size_t end = MarkerEnd(block);
            code = AddToIntegrityCode(block.first(end), code);
            block = block.subspan(end);
            if (matched == SelfCheckArea::MarkerSize) {
                matched = 0;
                skip = SelfCheckArea::LeftOut;
            }
        }
    }

private:
    // The first whole marker in bytes, or null.
    const uint8_t* FindMarker(const uint8_t* bytes, size_t count) const
    {
        size_t at = 0;
#ifdef TLVSCAN_INTEGRITY_X86_VECTORS
        if (HostX86Vectors().avx2) {
            if (const uint8_t* found = IntegrityCodeLoop::FindMarker32(bytes, count, marker, at))
                return found;
        }
        if (const uint8_t* found = IntegrityCodeLoop::FindMarker16(bytes, count, marker, at))
            return found;
#endif
        return static_cast<const uint8_t*>(memmem(bytes + at, count - at, marker, SelfCheckArea::MarkerSize));
    }

    // The length of block's start up to the end of the marker, when the
    // match (begun in an earlier block when matched is not 0) completes in
    // it; else the whole block, with matched the marker bytes its end holds.
    size_t MarkerEnd(std::span<const uint8_t> block)
    {
        constexpr size_t Size = SelfCheckArea::MarkerSize;
        size_t at = 0;
        // The marker's characters all differ, so a mismatch can only start
        // a new match at its first character.
        const auto step = [&](uint8_t b) {
            matched = b == marker[matched] ? uint16_t(matched + 1) : uint16_t(b == marker[0] ? 1 : 0);
            ++at;
        };
        while (matched != 0 && matched != Size && at < block.size())
            step(block[at]);
        if (matched == Size)
            return at;
        const size_t rest = block.size() - at;
        if (const uint8_t* found = FindMarker(block.data() + at, rest)) {
            matched = uint16_t(Size);
            return size_t(found - block.data()) + Size;
        }
        // No whole marker in the rest: its last bytes may begin one.
        at = rest < Size ? at : block.size() - (Size - 1);
        while (at < block.size())
            step(block[at]);
        return at;
    }
};

// One self-check of the program's own file: the file pipeline scans it as a
// whole, handing every byte to sink, which sums it; then the sum is
// compared with the code the build stored in the file.
struct SelfCheckRun {
    char path[TargetPathMax + 1] = {};   // the program file found
    WritesOff savedWritesOff = WritesOff::None;
    SelfCheckSummer summer;
    uint16_t selfCheckCode = 0;   // the sum of the last scan pass
    ContentSink sink;             // feeds SelfCheckSum
};
// Finds the program file (as given when it names its drive's root, else in
// the current directory), says that it is checked and probes it. False when
// there is no file: no check is made. run must stay where it is until the
// check is finished (the sink points at it).
[[nodiscard]] bool StartSelfCheck(const char* programPath, SelfCheckRun& run);
// Adds a block of the program file (in order from its start) to
// run.selfCheckCode, leaving out the stored code and the patch area.
void SelfCheckSum(SelfCheckRun& run, std::span<const uint8_t> block);
// After the scan (result 0 for clean, compression its file's): a compressed
// file is not compared; a changed file ends the run with 1; an infected one
// asks for a key.
void FinishSelfCheck(const SelfCheckRun& run, uint16_t result, const CompressionState& compression);
