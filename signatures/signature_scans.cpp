// The file scans of the detector chain that work on fixed places of a file:
// the locator scan (exact patterns anchored at an offset from the start, the
// end or the program entry), the wildcard scan with its position table, and
// the file positioning they share with the special detectors.
#include <algorithm>
#include <cstdint>
#include <cstring>

#include "platform/platform.h"
#include "signatures/internal/search_index.h"
#include "signatures/internal/signature_memory.h"
#include "signatures/signatures.h"

namespace {

constexpr size_t HeaderBytes = 27;
constexpr size_t WindowBytes = 256;
constexpr size_t EndWindowBytes = 510;
constexpr size_t TailBytes = 512;
constexpr size_t LongBlockBytes = 10240;

bool IsJump(uint8_t value)
{
    return value == 0xE9 || value == 0xE8;
}

// Reads up to size bytes; the count actually read (0 on failure).
uint16_t ReadInto(FileHandle file, uint8_t* buffer, size_t size)
{
    return uint16_t(DosRead(file, {buffer, size}).count);
}

uint32_t FileLength(FileHandle file)
{
    const PositionResult here = DosSeek(file, 0, SeekOrigin::Current);
    const PositionResult end = DosSeek(file, 0, SeekOrigin::End);
    (void)DosSeek(file, int32_t(here.position), SeekOrigin::Start);
    return end.error == DosError::None ? end.position : 0;
}

// Tells the observer, when there is one, what the locator scan does.
void Tell(LocatorObserver observer, const LocatorEvent& event)
{
    if (observer != nullptr)
        observer(event);
}

bool PatternAtStart(const SignatureRecord& record, const uint8_t* bytes, uint16_t count)
{
    return Searchable(record) && count >= record.length && std::memcmp(record.pattern, bytes, record.length) == 0;
}

// The first occurrence of the record's first element, then the forward
// match from there over the rest of the bytes read.
bool WildcardInWindow(const SignatureRecord& record, const uint8_t* bytes, uint16_t count)
{
    if (!Searchable(record))
        return false;
    const void* first = std::memchr(bytes, record.pattern[0], count);
    if (first == nullptr)
        return false;
    const auto k = uint16_t(static_cast<const uint8_t*>(first) - bytes);
    return WildcardMatch(record.pattern, record.length, bytes + k, uint16_t(count - k));
}

enum class EntryResult : uint8_t { Positioned, NoHeader, NoEntry };

// Positions the file at the program's first instruction after a leading
// jump chain, the way both entry windows do.
EntryResult SeekProgramEntry(FileHandle file, LocatorObserver observer)
{
    uint8_t bytes[3] = {};
    (void)DosSeek(file, 0, SeekOrigin::Start);
    (void)ReadInto(file, bytes, 3);
    if (bytes[0] == 'M' && bytes[1] == 'Z') {
        Tell(observer, {LocatorStep::IsExe});
        uint8_t header[HeaderBytes] = {};
        (void)DosSeek(file, 0, SeekOrigin::Start);
        if (ReadInto(file, header, HeaderBytes) < HeaderBytes)
            return EntryResult::NoHeader;
        (void)DosSeek(file, int32_t(EntryOffset(header)), SeekOrigin::Start);
        std::memset(bytes, 0, sizeof bytes);
        if (ReadInto(file, bytes, 3) == 0)
            return EntryResult::NoEntry;
    }
    if (IsJump(bytes[0])) {
        Tell(observer, {LocatorStep::Tracing});
        FollowJumpChain(file, bytes);
    } else {
        (void)SeekOrRewind(file, -3, SeekOrigin::Current);
    }
    return EntryResult::Positioned;
}

// Most position entries look at the program entry, at the same few
// offsets: the entry is found once per file and the window at each offset
// read once; a window looked at again is served from memory. A read that
// failed is not kept (the next entry at that offset reads again, as when
// the offset changes), and the file is moved to where the last window's
// read leaves it before anything depends on the position.
struct EntryWindowRead {
    int64_t at = -1;
    uint16_t count = 0;
    uint8_t bytes[WindowBytes];   // count of them read
    // A window looked at by several entries is searched once for the
    // records that may lie in it; the first entry is tried directly.
    uint8_t looks = 0;
    WildcardRecordSet candidates;
};

struct EntryWindow {
    static constexpr size_t Kept = 6;
    bool located = false;
    EntryResult found = EntryResult::Positioned;
    uint32_t entry = 0;                // where the program's first instruction lies
    EntryWindowRead reads[Kept + 1];   // the last one holds a read that is not kept
    size_t kept = 0;
    EntryWindowRead* last = nullptr;         // the window looked at last
    bool owed = false;                       // last came from memory: the file is not at its end
    // The window looked at last.
    [[nodiscard]] const uint8_t* Bytes() const { return last->bytes; }
    [[nodiscard]] uint16_t Count() const { return last->count; }
    // Whether the wildcard record may lie in the window looked at last.
    [[nodiscard]] bool MayHold(const SignatureRecord& record)
    {
        EntryWindowRead& read = *last;
        if (read.looks == 0) {
            read.looks = 1;
            return true;
        }
        if (read.looks == 1) {
            read.candidates = WildcardCandidates(read.bytes, read.count);
            read.looks = 2;
        }
        const auto index = size_t(&record - WildcardTable);
        return index >= WildcardTableSize || read.candidates.Has(index);
    }
    // The records that may lie in these bytes, when a window searched for
    // them held the same; nullptr otherwise.
    [[nodiscard]] const WildcardRecordSet* CandidatesFor(const uint8_t* bytes, uint16_t count) const
    {
        for (const EntryWindowRead& read : reads)
            if (read.looks == 2 && read.count == count && std::memcmp(read.bytes, bytes, count) == 0)
                return &read.candidates;
        return nullptr;
    }
};

// The 256 bytes from offset bytes after the program entry (a seek before the
// file start reads from the start). False when the file has no entry to
// look at, which ends the position check.
bool ReadEntryWindow(FileHandle file, int32_t offset, EntryWindow& window)
{
    if (!window.located) {
        window.located = true;
        window.found = SeekProgramEntry(file, nullptr);
        window.entry = DosSeek(file, 0, SeekOrigin::Current).position;
    }
    if (window.found != EntryResult::Positioned)
        return false;
    int64_t at = int64_t(window.entry) + offset;
    if (at < 0)
        at = 0;   // a seek before the start goes to the start
    if (window.last != nullptr && at == window.last->at)
        return true;
    for (size_t i = 0; i < window.kept; ++i)
        if (window.reads[i].at == at) {
            window.last = &window.reads[i];
            window.owed = true;
            return true;
        }
    window.owed = false;
    EntryWindowRead& read = window.reads[std::min(window.kept, EntryWindow::Kept)];
    if (at <= INT32_MAX) {
        (void)SeekOrRewind(file, int32_t(at), SeekOrigin::Start);
    } else {
        (void)SeekProgramEntry(file, nullptr);   // too far for one seek from the start
        at = SeekOrRewind(file, offset, SeekOrigin::Current);
    }
    const CountResult got = DosRead(file, {read.bytes, WindowBytes});
    read.count = uint16_t(got.count);
    read.at = at;
    read.looks = 0;
    window.last = &read;
    if (got.error == DosError::None && window.kept < EntryWindow::Kept)
        ++window.kept;
    return true;
}

// Moves the file to where the read of the window looked at last left it,
// when that window came from memory.
void SettleEntryWindow(FileHandle file, EntryWindow& window)
{
    if (!window.owed)
        return;
    window.owed = false;
    (void)SeekOrRewind(file, int32_t(window.last->at), SeekOrigin::Start);
    (void)DosSeek(file, window.last->count, SeekOrigin::Current);
}

// One locator window: read 256 bytes at the position and compare.
bool LocatorWindowMatches(FileHandle file, const SignatureRecord& record)
{
    uint8_t bytes[WindowBytes] = {};
    const uint16_t count = ReadInto(file, bytes, sizeof bytes);
    return PatternAtStart(record, bytes, count);
}

const SignatureRecord* ScanOneLocator(FileHandle file, const LocatorEntry& entry, const SignatureRecord& record,
                                      LocatorObserver observer)
{
    if (entry.startOffset != WindowSkipped) {
        Tell(observer, {LocatorStep::StartWindow, &record, entry.startOffset});
        (void)SeekOrRewind(file, entry.startOffset, SeekOrigin::Start);
        if (LocatorWindowMatches(file, record))
            return &record;
    }
    if (entry.endOffset != WindowSkipped) {
        Tell(observer, {LocatorStep::EndWindow, &record, entry.endOffset});
        (void)SeekOrRewind(file, -entry.endOffset, SeekOrigin::End);
        if (LocatorWindowMatches(file, record))
            return &record;
    }
    if (entry.entryOffset == WindowSkipped)
        return nullptr;
    Tell(observer, {LocatorStep::EntryWindow, &record, entry.entryOffset});
    if (SeekProgramEntry(file, observer) != EntryResult::Positioned)
        return nullptr;
    (void)SeekOrRewind(file, entry.entryOffset, SeekOrigin::Current);
    uint8_t bytes[WindowBytes] = {};
    const uint16_t count = ReadInto(file, bytes, sizeof bytes);
    Tell(observer, {LocatorStep::EntryBytes, &record, entry.entryOffset, {bytes, count}});
    return PatternAtStart(record, bytes, count) ? &record : nullptr;
}

// The wildcard search over the start window (after the entry jumps) and
// the last 512 bytes. The position check has mostly searched the start
// window's bytes for their records already.
const SignatureRecord* ScanWildcardWindows(FileHandle file, const EntryWindow& entryWindow)
{
    uint8_t bytes[TailBytes];   // as many as each read gives are looked at
    (void)DosSeek(file, 0, SeekOrigin::Start);
    if (ReadInto(file, bytes, 3) < 3)
        return nullptr;
    if (bytes[0] == 'M' && bytes[1] == 'Z') {
        uint8_t header[HeaderBytes] = {};
        (void)DosSeek(file, 0, SeekOrigin::Start);
        if (ReadInto(file, header, HeaderBytes) < HeaderBytes)
            return nullptr;
        (void)DosSeek(file, int32_t(EntryOffset(header)), SeekOrigin::Start);
        if (ReadInto(file, bytes, 3) < 3)
            return nullptr;
    }
    if (IsJump(bytes[0]))
        FollowJumpChain(file, bytes);
    else
        (void)SeekOrRewind(file, -3, SeekOrigin::Current);
    uint16_t count = ReadInto(file, bytes, WindowBytes);
    if (const SignatureRecord* found =
            FindWildcardSignatureAmong(bytes, count, entryWindow.CandidatesFor(bytes, count)))
        return found;
    const uint32_t length = FileLength(file);
    if (length > TailBytes)
        (void)DosSeek(file, -int32_t(TailBytes), SeekOrigin::End);
    else
        (void)DosSeek(file, 0, SeekOrigin::Start);
    count = ReadInto(file, bytes, TailBytes);
    return FindWildcardSignature(bytes, count);
}

// -L2: the whole file in blocks, each repeating as much of the one before as
// a wildcard pattern can straddle.
const SignatureRecord* ScanWildcardWholeFile(FileHandle file)
{
    uint8_t small[TailBytes] = {};
    auto* block = static_cast<uint8_t*>(AllocateSignatureMemory(LongBlockBytes));
    size_t size = TailBytes;
    uint8_t* buffer = small;
    if (block != nullptr) {
        std::memset(block, 0, LongBlockBytes);
        buffer = block;
        size = LongBlockBytes;
    }
    const SignatureRecord* found = nullptr;
    const auto overlap = int32_t(std::min<size_t>(WildcardSearchOverlap(), size / 2));
    (void)DosSeek(file, 0, SeekOrigin::Start);
    for (;;) {
        const uint16_t count = ReadInto(file, buffer, size);
        if (count == 0)
            break;
        found = FindWildcardSignature(buffer, count);
        if (found != nullptr)
            break;
        if (count == size)
            (void)DosSeek(file, -overlap, SeekOrigin::Current);
    }
    ReleaseSignatureMemory(block);
    return found;
}

}   // namespace

uint32_t SeekOrRewind(FileHandle file, int32_t offset, SeekOrigin origin)
{
    const PositionResult moved = DosSeek(file, offset, origin);
    if (moved.error != DosError::None) {
        (void)DosSeek(file, 0, SeekOrigin::Start);
        return 0;
    }
    return moved.position;
}

uint32_t EntryOffset(std::span<const uint8_t> header)
{
    auto word = [&](size_t at) -> uint32_t {
        return at + 1 < header.size() ? uint32_t(header[at] | header[at + 1] << 8) : 0;
    };
    return 16 * word(0x08) + 16 * word(0x16) + word(0x14);
}

uint32_t ChainWindowRead(ChainWindow& window, uint32_t offset, uint8_t* out, uint32_t size)
{
    const bool held = window.loaded && offset >= window.start && offset - window.start < window.count &&
                      window.count - (offset - window.start) >= size;
    if (!held) {
        window.loaded = false;
        if (offset > uint32_t(INT32_MAX) || SeekOrRewind(window.file, int32_t(offset), SeekOrigin::Start) != offset)
            return 0;
        const CountResult got = DosRead(window.file, {window.bytes, ChainBlockBytes});
        window.start = offset;
        window.count = got.error == DosError::None ? got.count : 0;
        window.loaded = true;
    }
    const uint32_t from = offset - window.start;
    const uint32_t available = from < window.count ? window.count - from : 0;
    const uint32_t copied = available < size ? available : size;
    std::memcpy(out, window.bytes + from, copied);
    return copied;
}

// Each link is taken from the window, not read from the file. A link's
// displacement is added unsigned, so the chain only moves forward: it ends
// at the file's end at the latest, and a link at or before the last one
// (already visited) would end it too.
namespace {

// The chain followed last: where it started (the position after its first
// link, and that link's bytes) and where it ended.
struct FollowedChain {
    bool shared = false;
    bool valid = false;
    int32_t handle = -1;
    uint32_t length = 0;
    uint32_t start = 0;
    uint8_t startBytes[3] = {};
    uint32_t end = 0;
    uint8_t endBytes[3] = {};
};
FollowedChain followedChain;

}   // namespace

void ShareJumpChain(bool shared)
{
    followedChain.shared = shared;
    followedChain.valid = false;
}

void FollowJumpChain(FileHandle file, uint8_t bytes[3])
{
    const uint32_t length = FileLength(file);
    uint32_t here = DosSeek(file, 0, SeekOrigin::Current).position;
    FollowedChain& last = followedChain;
    if (last.shared && last.valid && last.handle == file.value && last.length == length && last.start == here &&
        std::memcmp(last.startBytes, bytes, 3) == 0) {
        std::memcpy(bytes, last.endBytes, 3);
        (void)SeekOrRewind(file, int32_t(last.end), SeekOrigin::Start);
        (void)SeekOrRewind(file, -3, SeekOrigin::Current);
        return;
    }
    last = {last.shared, last.shared, file.value, length, here, {bytes[0], bytes[1], bytes[2]}, 0, {}};
    ChainWindow window;
    window.file = file;
    bool visitedAny = false;
    uint32_t lastLink = 0;
    for (;;) {
        const uint32_t target = here + uint32_t(bytes[1] | bytes[2] << 8);
        if (length != 0 && target > length)
            break;
        if ((visitedAny && target <= lastLink) || target > uint32_t(INT32_MAX))
            break;
        visitedAny = true;
        lastLink = target;
        bytes[0] = 0;
        const uint32_t got = ChainWindowRead(window, target, bytes, 3);
        here = target + got;
        if (got < 3 || !IsJump(bytes[0]))
            break;
    }
    last.end = here;
    std::memcpy(last.endBytes, bytes, 3);
    (void)SeekOrRewind(file, int32_t(here), SeekOrigin::Start);
    (void)SeekOrRewind(file, -3, SeekOrigin::Current);
}

uint32_t SeekToEntryPoint(FileHandle file)
{
    uint8_t bytes[3] = {};
    (void)DosSeek(file, 0, SeekOrigin::Start);
    (void)ReadInto(file, bytes, 3);
    if ((bytes[0] == 'M' && bytes[1] == 'Z') || (bytes[0] == 'Z' && bytes[1] == 'M')) {
        uint8_t header[HeaderBytes] = {};
        (void)DosSeek(file, 0, SeekOrigin::Start);
        if (ReadInto(file, header, HeaderBytes) < HeaderBytes)
            return 0;
        const uint32_t entry = EntryOffset(header);
        return SeekOrRewind(file, int32_t(entry), SeekOrigin::Start) == 0 ? 0 : entry;
    }
    if (IsJump(bytes[0])) {
        const auto entry = uint16_t(bytes[1] + 256 * bytes[2] + 3);
        return SeekOrRewind(file, entry, SeekOrigin::Start) == 0 ? 0 : entry;
    }
    return 0;
}

const SignatureRecord* ScanLocators(FileHandle file, LocatorObserver observer)
{
    for (size_t i = 0; i < LocatorTableSize && LocatorTable[i].recordIndex != 0; ++i) {
        const LocatorEntry& entry = LocatorTable[i];
        if (entry.recordIndex >= SignatureTableSize)
            continue;
        const SignatureRecord& record = SignatureTable[entry.recordIndex];
        Tell(observer, {LocatorStep::Record, &record});
        if (const SignatureRecord* found = ScanOneLocator(file, entry, record, observer))
            return found;
    }
    return nullptr;
}

namespace {

const SignatureRecord* CheckPositions(FileHandle file, EntryWindow& entryWindow)
{
    uint8_t bytes[EndWindowBytes];   // as many as each read gives are looked at
    uint16_t count = 0;
    // The end window read last, when nothing was read or looked at after it
    // and it read without an error: the next entry at that offset looks at
    // it again, and the file stands where a second read would leave it.
    int32_t heldEnd = WindowSkipped;
    const SignatureRecord* found = nullptr;
    for (size_t i = 0; i < WildcardPositionTableSize && WildcardPositionTable[i].record != nullptr; ++i) {
        const WildcardPositionEntry& entry = WildcardPositionTable[i];
        SignatureRecord& record = *entry.record;
        if (entry.startOffset != WindowSkipped) {
            record.key |= WildcardState::PositionOnly;
            entryWindow.owed = false;
            heldEnd = WindowSkipped;
            (void)SeekOrRewind(file, entry.startOffset, SeekOrigin::Start);
            if (WildcardInWindow(record, bytes, ReadInto(file, bytes, WindowBytes)))
                return &record;
        }
        if (entry.endOffset != WindowSkipped) {
            record.key |= WildcardState::PositionOnly;
            entryWindow.owed = false;
            if (heldEnd != entry.endOffset) {
                (void)SeekOrRewind(file, -entry.endOffset, SeekOrigin::End);
                const CountResult got = DosRead(file, {bytes, EndWindowBytes});
                count = uint16_t(got.count);
                heldEnd = got.error == DosError::None ? entry.endOffset : WindowSkipped;
            }
            if (WildcardInWindow(record, bytes, count))
                return &record;
        }
        if (entry.entryOffset != WindowSkipped) {
            heldEnd = WindowSkipped;
            record.key |= WildcardState::PositionOnly;
            if (!ReadEntryWindow(file, entry.entryOffset, entryWindow))
                return nullptr;
            if (entryWindow.MayHold(record) && WildcardInWindow(record, entryWindow.Bytes(), entryWindow.Count())) {
                found = &record;
                break;
            }
        }
    }
    SettleEntryWindow(file, entryWindow);
    return found;
}

}   // namespace

const SignatureRecord* CheckWildcardPositions(FileHandle file)
{
    EntryWindow entryWindow;
    return CheckPositions(file, entryWindow);
}

const SignatureRecord* ScanWildcardSignatures(FileHandle file, WildcardReach reach)
{
    EntryWindow entryWindow;
    if (const SignatureRecord* found = CheckPositions(file, entryWindow))
        return found;
    (void)DosSeek(file, 0, SeekOrigin::Start);
    return reach == WildcardReach::WholeFile ? ScanWildcardWholeFile(file) : ScanWildcardWindows(file, entryWindow);
}
