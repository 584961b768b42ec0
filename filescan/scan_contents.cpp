// The windows of a file, the whole-file blocks, the unpacking step and the
// detector chain behind ScanContents.
#include "filescan/scan_contents.h"

#include <algorithm>
#include <cstring>

#include "host_link/host_link.h"
#include "run_state/run_state.h"
#include "run_state/settings.h"
#include "signatures/signatures.h"
#include "unpack/unpack.h"

namespace {

constexpr uint32_t SmallestSearch = 10;   // windows this short are not searched
constexpr size_t HeaderFieldBytes = 0x40;

bool IsJump(uint8_t value)
{
    return value == 0xE9 || value == 0xE8;
}

uint16_t Word(const uint8_t* bytes)
{
    return uint16_t(bytes[0] | bytes[1] << 8);
}

// The windows read the file through the handle; the platform's read cache
// holds a small file, so that their many small reads and seeks cost the
// machine little. Their positions are 64-bit: a program of any size is read
// at its start and its end.

// The count read, 0 on an error.
uint32_t Read(FileHandle handle, uint8_t* out, uint32_t size)
{
    const CountResult got = DosRead(handle, {out, size});
    return got.error == DosError::None ? got.count : 0;
}

// As SeekOrRewind: a failed seek goes back to the start and gives 0.
uint64_t Seek(FileHandle handle, int64_t offset, SeekOrigin origin)
{
    const LargePositionResult moved = DosSeek64(handle, offset, origin);
    if (moved.error == DosError::None)
        return moved.position;
    (void)DosSeek64(handle, 0, SeekOrigin::Start);
    return 0;
}

uint64_t Position(FileHandle handle)
{
    return DosSeek64(handle, 0, SeekOrigin::Current).position;
}

uint64_t Length(FileHandle handle)
{
    const uint64_t here = Position(handle);
    const LargePositionResult end = DosSeek64(handle, 0, SeekOrigin::End);
    (void)DosSeek64(handle, int64_t(here), SeekOrigin::Start);
    return end.error == DosError::None ? end.position : 0;
}

const SignatureRecord* Search(const uint8_t* bytes, uint32_t count)
{
    if (count <= SmallestSearch)
        return nullptr;
    return FindSignature(bytes, uint16_t(count)).record;
}

// One scan's request and what it has found out so far.
struct Contents {
    FileHandle handle;
    const ScanRequest& request;
    ScanOutcome& outcome;
};

void NoteMarks(Contents& c, std::span<const uint8_t> firstBlock)
{
    if (IsLzexeFile(firstBlock))
        c.outcome.compression.lzeDetected = 1;
    if (IsPkliteFile(firstBlock))
        c.outcome.compression.pklDetected = 1;
}

// The whole file from its start, in blocks of the work buffer's size; each
// block after the first begins with the last bytes of the one before, as
// many as a pattern can straddle, so a match across a block edge is seen.
// The sink gets each byte once.
const SignatureRecord* ScanWhole(Contents& c)
{
    (void)SeekOrRewind(c.handle, 0, SeekOrigin::Start);
    const ContentSink* sink = c.request.sink;
    if (sink != nullptr && sink->start != nullptr)
        sink->start(sink->context);
    const uint32_t overlap = ExactSearchOverlap();
    uint32_t kept = 0;
    for (bool first = true;; first = false) {
        const uint32_t wanted = uint32_t(WorkBufferSize) - kept;
        const uint32_t got = Read(c.handle, workBuffer + kept, wanted);
        if (first && c.request.decompress)
            NoteMarks(c, {workBuffer, got});
        if (got > 0 && sink != nullptr && sink->add != nullptr)
            sink->add(sink->context, {workBuffer + kept, got});
        const uint32_t count = kept + got;
        if (got == 0 || count <= SmallestSearch)
            return nullptr;
        if (const SignatureRecord* found = FindSignature(workBuffer, uint16_t(count)).record)
            return found;
        // A short block was the end of the file.
        if (got < wanted)
            return nullptr;
        kept = overlap < count ? overlap : count;
        std::memmove(workBuffer, workBuffer + count - kept, kept);
    }
}

uint32_t StartWindowSize()
{
    const uint32_t size = scanSettings.ScanStart;
    return size < 3 ? 3 : size > WorkBufferSize ? uint32_t(WorkBufferSize) : size;
}

uint32_t EndWindowSize()
{
    const uint32_t size = scanSettings.EndStart;
    return size > WorkBufferSize ? uint32_t(WorkBufferSize) : size;
}

// Executable mode: header window, then the entry window; a new-format
// program's header first, then the DOS entry.
const SignatureRecord* ScanExecutable(Contents& c)
{
    const FileHandle handle = c.handle;
    bool newFormatDone = false;
    for (;;) {
        (void)Seek(handle, 0, SeekOrigin::Start);
        const uint32_t count = Read(handle, workBuffer, StartWindowSize());
        const std::span<const uint8_t> header{workBuffer, count};
        if (count < 2 || workBuffer[0] != 'M' || workBuffer[1] != 'Z' || IsLzexeFile(header) || IsPkliteFile(header)) {
            c.outcome.scanMode = ScanMode::WholeFile;
            return ScanWhole(c);
        }
        if (count <= SmallestSearch)
            return nullptr;
        if (const SignatureRecord* found = Search(workBuffer, count))
            return found;
        // Header fields of a short header read as zero.
        uint8_t fields[HeaderFieldBytes] = {};
        std::memcpy(fields, workBuffer, count < sizeof fields ? count : sizeof fields);
        const uint16_t headerParagraphs = Word(fields + 0x08);
        uint32_t entry = 0;
        if (Word(fields + 0x18) == 0x40 && !newFormatDone) {
            newFormatDone = true;
            entry = uint32_t(Word(fields + 0x3C)) | uint32_t(Word(fields + 0x3E)) << 16;
        } else {
            newFormatDone = false;
            entry =
                (uint32_t(headerParagraphs) * 16 + uint32_t(Word(fields + 0x16)) * 16 + Word(fields + 0x14)) & 0xFFFFF;
        }
        (void)Seek(handle, entry, SeekOrigin::Start);
        uint8_t code[5] = {};
        (void)Read(handle, code, 3);
        uint32_t extra = 0;
        if (IsJump(code[0])) {
            extra = Word(code + 1);
        } else if (code[0] == 0x9A) {
            (void)Read(handle, code + 3, 2);
            const uint16_t segment = Word(code + 3);
            extra = Word(code + 1) + (segment != 0 ? (uint32_t(segment) + headerParagraphs) * 16 : 0);
        }
        const uint32_t half = EndWindowSize() / 2;
        const uint32_t from = (entry > half ? entry - half : 0) + extra;
        (void)Seek(handle, from, SeekOrigin::Start);
        const uint32_t got = Read(handle, workBuffer, EndWindowSize());
        if (got > 0)
            if (const SignatureRecord* found = Search(workBuffer, got))
                return found;
        if (!newFormatDone)
            return nullptr;
    }
}

// Follows a chain of leading near jumps and calls; leaves the handle behind
// the last three bytes read. A seek that lands elsewhere ends the chain.
// The links come from a window of the file held in memory (a read for many
// links); the chain only moves forward, so it ends at the file's end at the
// latest, and at a link already visited.
void FollowChain(FileHandle handle, uint8_t (&bytes)[3], uint32_t sizeLimit)
{
    ChainWindow window;
    window.file = handle;
    // The chain starts at the file's first bytes and ends before 2 GB.
    auto here = uint32_t(Position(handle));
    bool visitedAny = false;
    uint32_t lastLink = 0;
    for (;;) {
        const uint32_t target = here + Word(bytes + 1);
        if (sizeLimit != 0 && target > sizeLimit)
            break;
        if (target > uint32_t(INT32_MAX)) {
            (void)SeekOrRewind(handle, 0, SeekOrigin::Start);
            return;
        }
        if (visitedAny && target <= lastLink)
            break;
        visitedAny = true;
        lastLink = target;
        const uint32_t got = ChainWindowRead(window, target, bytes, 3);
        here = target + got;
        if (got == 0 || !IsJump(bytes[0]))
            break;
    }
    (void)Seek(handle, here, SeekOrigin::Start);
}

// Windows mode: start window and end window.
const SignatureRecord* ScanStartAndEnd(Contents& c)
{
    const FileHandle handle = c.handle;
    uint8_t first[3] = {};
    const uint32_t got = Read(handle, first, 3);
    if (got >= 2 && ((first[0] == 'M' && first[1] == 'Z') || (first[0] == 'Z' && first[1] == 'M'))) {
        c.outcome.scanMode = ScanMode::Executable;
        return ScanExecutable(c);
    }
    uint32_t count = 0;
    if (got > 0 && IsJump(first[0])) {
        FollowChain(handle, first, c.request.sizeLimit);
        const uint64_t p = Position(handle);
        (void)Seek(handle, int64_t(p > 512 ? p - 512 : 0), SeekOrigin::Start);
        count = Read(handle, workBuffer, StartWindowSize());
    } else {
        std::memcpy(workBuffer, first, 3);
        const uint32_t more = Read(handle, workBuffer + 3, StartWindowSize() - 3);
        count = more > 0 ? more + 3 : 0;
    }
    const std::span<const uint8_t> start{workBuffer, count};
    CompressionState& compression = c.outcome.compression;
    if (IsLzexeFile(start)) {
        compression.compressionKind = CompressionKind::Lzexe;
        compression.lzeDetected = 1;
    }
    if (IsPkliteFile(start)) {
        compression.compressionKind = CompressionKind::Pklite;
        compression.pklDetected = 1;
    }
    if (const SignatureRecord* found = Search(workBuffer, count))
        return found;
    const uint64_t length = Length(handle);
    const uint64_t from = length > EndWindowSize() ? length - EndWindowSize() : StartWindowSize() - 10;
    if (Seek(handle, int64_t(from), SeekOrigin::Start) < 10)
        return nullptr;
    return Search(workBuffer, Read(handle, workBuffer, EndWindowSize()));
}

const SignatureRecord* ReadWindows(Contents& c)
{
    if (c.request.sink != nullptr || c.request.rescan) {
        c.outcome.scanMode = ScanMode::WholeFile;
        return ScanWhole(c);
    }
    switch (c.request.scanMode) {
    case ScanMode::WholeFile:
        return ScanWhole(c);
    case ScanMode::Executable:
        return ScanExecutable(c);
    case ScanMode::Windows:
        break;
    }
    return ScanStartAndEnd(c);
}

// Packed programs with nothing found as stored are unpacked and searched.
const SignatureRecord* ScanUnpacked(Contents& c)
{
    if (!c.request.decompress)
        return nullptr;
    CompressionState& compression = c.outcome.compression;
    const SignatureRecord* found = nullptr;
    if (compression.lzeDetected != 0) {
        compression.compressionKind |= CompressionKind::Lzexe | CompressionKind::FoundUnpacked;
        found = ScanLzexeFile(c.handle);
        if (found == nullptr)
            compression.compressionKind &= uint16_t(~CompressionKind::FoundUnpacked);
    }
    if (found == nullptr && compression.pklDetected != 0) {
        compression.compressionKind |= CompressionKind::Pklite | CompressionKind::FoundUnpacked;
        found = ScanPkliteFile(c.handle);
        if (found == nullptr)
            compression.compressionKind &= uint16_t(~CompressionKind::FoundUnpacked);
    }
    return found;
}

}   // namespace

ScanOutcome ScanContents(FileHandle handle, const ScanRequest& request)
{
    ScanOutcome outcome;
    outcome.scanMode = request.scanMode;
    // A file whose end no position of the machine reaches cannot be checked
    // at its end (nor whole): it is not read at all. The size the open told
    // answers without moving to the end.
    const int64_t told = DosSizeAtOpen(handle);
    uint64_t end = 0;
    if (told >= 0) {
        end = uint64_t(told);
    } else {
        const LargePositionResult atEnd = DosSeek64(handle, 0, SeekOrigin::End);
        if (atEnd.error != DosError::None) {
            outcome.tooLarge = true;
            return outcome;
        }
        end = atEnd.position;
    }
    (void)DosSeek64(handle, 0, SeekOrigin::Start);
    ScanRequest bounded = request;
    // (A jump chain ends before 2 GB: a limit past that is no limit to it.)
    if (bounded.sizeLimit == SizeOfOpenedFile)
        bounded.sizeLimit = uint32_t(std::min<uint64_t>(end, SizeOfOpenedFile - 1));
    Contents c{handle, bounded, outcome};
    const SignatureRecord* found = ReadWindows(c);
    if (found == nullptr)
        found = ScanUnpacked(c);
    const bool fromWindows = found != nullptr;
    ChainOptions chain;
    chain.wildcardReach = scanSettings.longScanLevel2 != 0 ? WildcardReach::WholeFile : WildcardReach::Windows;
    chain.locatorObserver = scanSettings.debugLevel > 8 ? ShowLocatorStep : nullptr;
    found = RunDetectorChain(handle, found, chain, &outcome.repairData);
    if (found != nullptr) {
        found = ApplyCleanExceptions(found, handle);
        if (found != nullptr)
            outcome.method = fromWindows ? FindingMethod::WindowSearch : ChainMethodOf(*found);
    }
    outcome.record = found;
    return outcome;
}
