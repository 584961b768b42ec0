// The read cache of binary read-only handles.
//
// A small file opened for reading in binary mode is held in memory as it is
// read, so that the scan's windows and detectors, which read and seek many
// times in one file, cost the machine a read or two. One handle at a time,
// the most recent such open. When the machine told the file's size at the
// open, a file outside 1 to 64 KB is never cached, and the first read of
// one inside brings a whole block (the whole rest of a small file) in one
// read of the machine; a size told at the open is taken only once a read of
// the machine has stopped at that end (it asks one byte past it), and
// anything else ends the cache. Without a size from the open, the first
// successful read goes to the machine as asked and the size is taken after
// it. Either way the cache then serves the handle: a part not yet held is
// read from the machine once, a few KB at a time. Whenever a read of the
// cache's own fails, the caller's read is made as asked (so its errors and
// retries are the machine's own). Anything that could change the file's
// bytes or share the handle's position drops the cache first and moves the
// machine's position to the cached one, so the handle goes on uncached as if
// it had never been cached; so does a read of the cache's own that fails.
#include "platform/internal/read_cache.h"

#include <algorithm>
#include <cstring>

#include "platform/backend.h"
#include "platform/internal/critical_retry.h"
#include "platform/internal/supplied_files.h"
#include "platform/internal/text_mode.h"

namespace {

constexpr uint32_t ReadCacheBytes = 64 * 1024;
constexpr uint32_t CacheBlockBytes = 1024;      // the unit of what is held
constexpr uint32_t CacheLoadBytes = 4 * 1024;   // the least read from the machine at once
// A scan reads the first KB or two and the last 4 KB of a file; every byte
// brought beyond that is copied for nothing.
constexpr uint32_t FirstBlockBytes = 2 * 1024;   // the least a first read brings
constexpr uint32_t SmallRestBytes = 6 * 1024;    // a first read brings up to this much whole
constexpr uint32_t TailBytes = 4 * 1024;         // the end read to check a size told at the open
static_assert(ReadCacheBytes / CacheBlockBytes <= 64, "one bit per block in ReadCache::held");

struct ReadCache {
    int32_t value = -1;          // the handle; -1: none
    bool filled = false;         // size known, the cache serves the handle
    bool positionKnown = true;   // before filling: position is the machine's
    uint64_t position = 0;       // past size only after a seek there
    uint32_t size = 0;
    int64_t machinePosition = -1;   // while filled: the machine's position, -1 unknown
    uint64_t held = 0;              // bit b: block b's bytes are in readCacheBytes
    uint32_t tailFrom = UINT32_MAX;   // the bytes from here to size are in readCacheBytes too
    int64_t sizeAtOpen = -1;        // the size the machine told at the open; -1 not told
    bool sizeChecked = true;        // while filled: a read stopped at size's end
};
ReadCache readCache;
uint8_t readCacheBytes[ReadCacheBytes + 1];   // one past the end, for the byte that checks it

bool IsCached(FileHandle handle)
{
    return readCache.filled && handle.IsOpen() && readCache.value == handle.value;
}

// Moves the machine's position to position.
bool SeekMachineTo(FileHandle handle, uint64_t position)
{
    return InstalledBackend()->Seek(handle, int64_t(position), SeekOrigin::Start, LargePositionLimit).error ==
           DosError::None;
}

// Marks the blocks lying wholly in [start, end) as held; the last block of
// the file ends at the file's end.
void MarkHeld(uint32_t start, uint32_t end)
{
    for (uint32_t block = (start + CacheBlockBytes - 1) / CacheBlockBytes; block * CacheBlockBytes < end; ++block)
        if (std::min(readCache.size, (block + 1) * CacheBlockBytes) <= end)
            readCache.held |= uint64_t(1) << block;
}

bool Held(uint32_t block)
{
    return ((readCache.held >> block) & 1) != 0;
}

// Whether the bytes [from, to) are in readCacheBytes: those below tailFrom
// in held blocks.
bool HeldRange(uint32_t from, uint32_t to)
{
    to = std::min(to, std::max(from, readCache.tailFrom));
    if (to <= from)
        return true;
    const uint32_t first = from / CacheBlockBytes;
    const uint32_t last = (to - 1) / CacheBlockBytes;
    const uint64_t wanted = (~uint64_t(0) >> (63 - last)) & (~uint64_t(0) << first);
    return (readCache.held & wanted) == wanted;
}

// Reads the bytes [start, end) from the machine. A load that reaches an end
// not checked yet asks one byte more: the machine must stop short of it.
// False when the file is not as long as the cache holds it to be.
bool LoadRange(FileHandle handle, uint32_t start, uint32_t end)
{
    const bool checksEnd = end == readCache.size && !readCache.sizeChecked;
    if (readCache.machinePosition != int64_t(start)) {
        readCache.machinePosition = -1;
        if (InstalledBackend()->Seek(handle, start, SeekOrigin::Start, LargePositionLimit).error != DosError::None)
            return false;
        readCache.machinePosition = start;
    }
    const CountResult got =
        InstalledBackend()->Read(handle, {readCacheBytes + start, end - start + (checksEnd ? 1u : 0u)});
    if (got.error != DosError::None) {
        readCache.machinePosition = -1;
        return false;
    }
    readCache.machinePosition = start + got.count;
    if (got.count != end - start)
        return false;
    if (checksEnd)
        readCache.sizeChecked = true;
    MarkHeld(start, end);
    if (end == readCache.size)
        readCache.tailFrom = std::min(readCache.tailFrom, start);
    return true;
}

// Reads blocks first..last (and on to CacheLoadBytes) from the machine.
bool LoadBlocks(FileHandle handle, uint32_t first, uint32_t last)
{
    const uint32_t start = first * CacheBlockBytes;
    return LoadRange(handle, start,
                     std::min(readCache.size, std::max((last + 1) * CacheBlockBytes, start + CacheLoadBytes)));
}

// Checks a size told at the open before an answer depends on it, by reading
// the file's last TailBytes (which a scan reads next anyway), from the
// first of them not held yet.
bool CheckSize(FileHandle handle)
{
    if (readCache.sizeChecked)
        return true;
    const uint32_t last = (readCache.size - 1) / CacheBlockBytes;
    uint32_t start = readCache.size > TailBytes ? readCache.size - TailBytes : 0;
    while (start / CacheBlockBytes < last && Held(start / CacheBlockBytes))
        start = (start / CacheBlockBytes + 1) * CacheBlockBytes;
    return LoadRange(handle, start, readCache.size);
}

// After the first successful read of the candidate: takes the file's size
// and keeps what was read, when the file has 1 to 64 KB. Otherwise the
// handle stays uncached at its position. A size of 0 is never cached (a
// device reads as empty too). atEnd: the read came back short, so it ended
// at the end of the file.
void FillReadCache(FileHandle handle, std::span<const uint8_t> justRead, bool atEnd)
{
    uint64_t here = readCache.position;
    if (!readCache.positionKnown) {
        const LargePositionResult current =
            InstalledBackend()->Seek(handle, 0, SeekOrigin::Current, LargePositionLimit);
        if (current.error != DosError::None) {
            readCache = {};
            return;
        }
        here = current.position;
    }
    uint64_t size = here;
    if (!atEnd) {
        const LargePositionResult end = InstalledBackend()->Seek(handle, 0, SeekOrigin::End, LargePositionLimit);
        if (end.error != DosError::None) {
            readCache = {};
            return;
        }
        size = end.position;
        if (size == 0 || size > ReadCacheBytes || here > size) {
            SeekMachineTo(handle, here);
            readCache = {};
            return;
        }
    } else if (size == 0 || size > ReadCacheBytes) {
        readCache = {};
        return;
    }
    readCache.filled = true;
    readCache.position = here;
    readCache.size = uint32_t(size);
    readCache.machinePosition = int64_t(size);
    readCache.held = 0;
    readCache.tailFrom = UINT32_MAX;
    const uint32_t start = uint32_t(here - justRead.size());
    if (!justRead.empty()) {
        std::memcpy(readCacheBytes + start, justRead.data(), justRead.size());
        MarkHeld(start, uint32_t(here));
    }
}

// False when a part had to be read and the machine failed: the caller then
// reads uncached.
bool ReadCached(FileHandle handle, std::span<uint8_t> buffer, CountResult& result)
{
    result = {};
    if (buffer.empty())
        return true;
    if (buffer.size() > readCache.size - std::min<uint64_t>(readCache.position, readCache.size) && !CheckSize(handle))
        return false;   // the count read depends on where the file ends
    if (readCache.position >= readCache.size)
        return true;
    const uint32_t n = uint32_t(std::min<size_t>(buffer.size(), readCache.size - readCache.position));
    const auto from = uint32_t(readCache.position);
    // What lies from tailFrom on is held.
    const uint32_t to = std::min(from + n, std::max(from, readCache.tailFrom));
    const uint32_t firstBlock = from / CacheBlockBytes;
    const uint32_t lastBlock = to > from ? (to - 1) / CacheBlockBytes : firstBlock;
    uint32_t firstMissing = to > from ? firstBlock : lastBlock + 1;
    while (firstMissing <= lastBlock && Held(firstMissing))
        ++firstMissing;
    if (firstMissing <= lastBlock) {
        uint32_t lastMissing = lastBlock;
        while (Held(lastMissing))
            --lastMissing;
        if (!LoadBlocks(handle, firstMissing, lastMissing))
            return false;
    }
    std::memcpy(buffer.data(), readCacheBytes + readCache.position, n);
    readCache.position += n;
    result = {DosError::None, n};
    return true;
}

// The first read of a handle whose file the open told to hold 1 to 64 KB:
// one read of the machine brings the block from the position on (the whole
// rest of a small file, and one byte past its end to check it). The read is
// the caller's as far as errors go: a failure of it is the caller's answer,
// and later reads go to the machine as asked. False, the machine left at the
// position, when the caller's read must go to the machine as asked: the
// file is empty there now, or it grew since the open.
bool ReadFirstBlock(FileHandle handle, std::span<uint8_t> buffer, CountResult& result)
{
    const uint32_t told = uint32_t(readCache.sizeAtOpen);
    const auto start = uint32_t(readCache.position);   // below told
    uint32_t end = uint32_t(std::min<uint64_t>(told, start + std::max<uint64_t>(buffer.size(), FirstBlockBytes)));
    if (told - start <= SmallRestBytes)
        end = told;
    const bool checksEnd = end == told;
    const CountResult got = WithCriticalRetry([&] {
        return InstalledBackend()->Read(handle, {readCacheBytes + start, end - start + (checksEnd ? 1u : 0u)});
    });
    if (got.error != DosError::None) {
        readCache.sizeAtOpen = -1;
        readCache.positionKnown = false;   // a failed read may have moved it
        result = {got.error, 0};
        return true;
    }
    if (got.count == 0 || got.count > end - start) {
        readCache.sizeAtOpen = -1;
        if (got.count == 0 || SeekMachineTo(handle, start))
            return false;   // nothing read and nothing moved, or moved back
        readCache.positionKnown = false;
        result = {DosError::SeekError, 0};
        return true;
    }
    readCache.filled = true;
    readCache.held = 0;
    readCache.tailFrom = UINT32_MAX;
    readCache.sizeChecked = checksEnd || got.count < end - start;   // a short read stopped at the end
    readCache.size = readCache.sizeChecked ? start + got.count : told;
    readCache.machinePosition = start + got.count;
    MarkHeld(start, start + got.count);
    const uint32_t n = uint32_t(std::min<size_t>(buffer.size(), got.count));
    std::memcpy(buffer.data(), readCacheBytes + start, n);
    readCache.position = start + n;
    result = {DosError::None, n};
    return true;
}

}   // namespace

void ResetReadCache()
{
    readCache = {};
}

void BeginReadCache(FileHandle handle)
{
    DropReadCache();
    readCache.value = handle.value;
    readCache.sizeAtOpen = InstalledBackend()->SizeAtOpen(handle);
}

void DropReadCache()
{
    if (readCache.filled && readCache.machinePosition != int64_t(readCache.position))
        SeekMachineTo({readCache.value}, readCache.position);
    readCache = {};
}

void DropReadCacheOf(FileHandle handle)
{
    if (IsReadCacheCandidate(handle))
        DropReadCache();   // the copy shares the machine's position
}

void ForgetReadCacheOf(FileHandle handle)
{
    if (IsReadCacheCandidate(handle))
        readCache = {};
}

bool IsReadCacheCandidate(FileHandle handle)
{
    return handle.IsOpen() && readCache.value == handle.value;
}

namespace {

bool ReadFromCache(FileHandle handle, std::span<uint8_t> buffer, CountResult& result)
{
    if (!IsCached(handle))   // never a text handle
        return false;
    // Most reads of a scan lie wholly in blocks already held, before the
    // end or at an end already checked.
    const uint64_t position = readCache.position;
    if (!buffer.empty() && position < readCache.size &&
        (buffer.size() <= readCache.size - position || readCache.sizeChecked)) {
        const auto n = uint32_t(std::min<uint64_t>(buffer.size(), readCache.size - position));
        if (HeldRange(uint32_t(position), uint32_t(position) + n)) {
            std::memcpy(buffer.data(), readCacheBytes + position, n);
            readCache.position = position + n;
            result = {DosError::None, n};
            return true;
        }
    }
    if (ReadCached(handle, buffer, result))
        return true;
    DropReadCache();
    return false;
}

CountResult ReadCandidate(FileHandle handle, std::span<uint8_t> buffer)
{
    if (readCache.sizeAtOpen == 0 || readCache.sizeAtOpen > int64_t(ReadCacheBytes)) {
        readCache = {};   // never cached: the machine answers every read and seek
        const CountResult got = WithCriticalRetry([&] { return InstalledBackend()->Read(handle, buffer); });
        return got.error != DosError::None ? CountResult{got.error, 0} : got;
    }
    CountResult first;
    if (readCache.sizeAtOpen > 0 && readCache.positionKnown && !buffer.empty() &&
        readCache.position < uint64_t(readCache.sizeAtOpen) && ReadFirstBlock(handle, buffer, first))
        return first;
    const CountResult got = WithCriticalRetry([&] {
        const CountResult attempt = InstalledBackend()->Read(handle, buffer);
        if (attempt.error != DosError::None)
            readCache.positionKnown = false;   // a failed read may have moved it
        return attempt;
    });
    if (got.error != DosError::None)
        return {got.error, 0};
    readCache.position += got.count;
    // A short read that moved ended at the end of the file; one past the end
    // reads nothing and tells no size.
    FillReadCache(handle, buffer.first(got.count), got.count > 0 && got.count < buffer.size());
    return got;
}

bool SeekInCache(FileHandle handle, int64_t offset, SeekOrigin origin, uint64_t limit, LargePositionResult& result)
{
    if (IsCached(handle)) {   // never a text handle
        if (origin == SeekOrigin::End && !CheckSize(handle)) {
            DropReadCache();
            return false;   // the machine answers from the file's real end
        }
        const int64_t base = origin == SeekOrigin::Start     ? 0
                             : origin == SeekOrigin::Current ? int64_t(readCache.position)
                                                             : int64_t(readCache.size);
        const int64_t target = base + offset;
        if (target >= 0 && uint64_t(target) <= limit) {
            readCache.position = uint64_t(target);
            result = {DosError::None, readCache.position};
            return true;
        }
        // Out of range: refused as every machine refuses it, the position
        // left as it was and told.
        result = {DosError::InvalidFunction, readCache.position};
        return true;
    }
    if (IsReadCacheCandidate(handle) && readCache.positionKnown &&
        ((origin == SeekOrigin::Start && offset >= 0 && uint64_t(offset) == readCache.position) ||
         (origin == SeekOrigin::Current && offset == 0))) {
        result = {DosError::None, readCache.position};   // no move: as the machine would answer
        return true;
    }
    return false;
}

void NoteMachineSeek(FileHandle handle, const LargePositionResult& moved)
{
    if (!IsReadCacheCandidate(handle))
        return;
    if (moved.error == DosError::None)
        readCache.position = moved.position;
    else
        readCache.positionKnown = false;
}

LargePositionResult SeekUpTo(FileHandle handle, int64_t offset, SeekOrigin origin, uint64_t limit)
{
    LargePositionResult answered;
    if (SeekInCache(handle, offset, origin, limit, answered))   // never a supplied handle
        return answered;
    if (IsSuppliedHandle(handle))
        return SeekSupplied(handle, offset, origin);
    if (TextHandle* text = FindText(handle))
        text->endOfText = false;
    const LargePositionResult moved =
        WithCriticalRetry([&] { return InstalledBackend()->Seek(handle, offset, origin, limit); });
    NoteMachineSeek(handle, moved);
    return moved;
}

}   // namespace

CountResult DosRead(FileHandle handle, std::span<uint8_t> buffer)
{
    CountResult cached;
    if (ReadFromCache(handle, buffer, cached))   // never a supplied handle
        return cached;
    if (IsSuppliedHandle(handle))
        return ReadSupplied(handle, buffer);
    if (TextHandle* text = FindText(handle))
        return ReadText(handle, *text, buffer);
    if (IsReadCacheCandidate(handle))
        return ReadCandidate(handle, buffer);
    const CountResult got = WithCriticalRetry([&] { return InstalledBackend()->Read(handle, buffer); });
    if (got.error != DosError::None)
        return {got.error, 0};
    return got;
}

PositionResult DosSeek(FileHandle handle, int32_t offset, SeekOrigin origin)
{
    const LargePositionResult moved = SeekUpTo(handle, offset, origin, DosPositionLimit);
    // Only a refusal leaves a position past 4 GB (one a 64-bit seek made):
    // DOS cannot tell it.
    return {moved.error, moved.position <= DosPositionLimit ? uint32_t(moved.position) : 0};
}

LargePositionResult DosSeek64(FileHandle handle, int64_t offset, SeekOrigin origin)
{
    return SeekUpTo(handle, offset, origin, LargePositionLimit);
}
