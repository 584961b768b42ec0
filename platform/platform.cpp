// Forwarding layer: every platform call goes to the installed backend. What
// is the same on every machine lives here: the C run-time's text mode, the
// critical-error hook with its retry loop, the pending control-break that
// runs the program's break dialog at a safe point, and the read cache that
// serves the many small reads and seeks of a scan from memory.
#include "platform/backend.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <type_traits>

namespace {

PlatformBackend* backend = nullptr;
BreakHook breakHook = nullptr;
CriticalErrorHook criticalHook = nullptr;
bool inBreakHook = false;
int madeUpEscapes = 0;   // Esc keys answered in a row after input ended

// Text-mode handles: a small fixed table; a handle not listed is binary.
struct TextHandle {
    int32_t value = -1;
    bool endOfText = false;   // a Ctrl-Z was read: further reads give 0
};
constexpr size_t MaxTextHandles = 32;
TextHandle textHandles[MaxTextHandles];

TextHandle* FindText(FileHandle handle)
{
    if (!handle.IsOpen())
        return nullptr;
    for (TextHandle& entry : textHandles)
        if (entry.value == handle.value)
            return &entry;
    return nullptr;
}

void MarkText(FileHandle handle)
{
    for (TextHandle& entry : textHandles) {
        if (entry.value < 0) {
            entry = {handle.value, false};
            return;
        }
    }
    // Table full: the handle stays binary; the program never holds this many.
}

void ForgetText(FileHandle handle)
{
    if (TextHandle* entry = FindText(handle))
        *entry = {};
}

// Read cache: a small file opened for reading in binary mode is held in
// memory as it is read, so that the scan's windows and detectors, which read
// and seek many times in one file, cost the machine a read or two. One
// handle at a time, the most recent such open. The handle's first
// successful read still goes to the machine as asked (so its errors and
// retries are the machine's own); after it the file's size is taken and the
// cache serves the handle: what the first read brought is kept, and a part
// not yet held is read from the machine once, a few KB at a time. Anything
// that could change the file's bytes or share the handle's position drops
// the cache first and moves the machine's position to the cached one, so
// the handle goes on uncached as if it had never been cached; so does a
// read of the cache's own that fails.
constexpr uint32_t ReadCacheBytes = 64 * 1024;
constexpr uint32_t CacheBlockBytes = 1024;      // the unit of what is held
constexpr uint32_t CacheLoadBytes = 4 * 1024;   // the least read from the machine at once
static_assert(ReadCacheBytes / CacheBlockBytes <= 64, "one bit per block in ReadCache::held");

struct ReadCache {
    int32_t value = -1;        // the handle; -1: none
    bool filled = false;       // size known, the cache serves the handle
    bool positionKnown = true; // before filling: position is the machine's
    uint32_t position = 0;
    uint32_t size = 0;
    int64_t machinePosition = -1;   // while filled: the machine's position, -1 unknown
    uint64_t held = 0;              // bit b: block b's bytes are in readCacheBytes
};
ReadCache readCache;
uint8_t readCacheBytes[ReadCacheBytes];

bool IsCached(FileHandle handle)
{
    return readCache.filled && handle.IsOpen() && readCache.value == handle.value;
}

// Moves the machine's position to position, in two steps past 2 GB.
void SeekMachineTo(FileHandle handle, uint32_t position)
{
    const uint32_t first = std::min<uint32_t>(position, INT32_MAX);
    (void)backend->Seek(handle, int32_t(first), SeekOrigin::Start);
    if (position > first)
        (void)backend->Seek(handle, int32_t(position - first), SeekOrigin::Current);
}

// Moves the machine's position to the cached one and forgets the handle.
void DropReadCache()
{
    if (readCache.filled && readCache.machinePosition != int64_t(readCache.position))
        SeekMachineTo({readCache.value}, readCache.position);
    readCache = {};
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

// Reads blocks first..last (and on to CacheLoadBytes) from the machine.
bool LoadBlocks(FileHandle handle, uint32_t first, uint32_t last)
{
    const uint32_t start = first * CacheBlockBytes;
    const uint32_t end = std::min(readCache.size, std::max((last + 1) * CacheBlockBytes, start + CacheLoadBytes));
    if (readCache.machinePosition != int64_t(start)) {
        readCache.machinePosition = -1;
        if (backend->Seek(handle, int32_t(start), SeekOrigin::Start).error != DosError::None)
            return false;
        readCache.machinePosition = start;
    }
    const CountResult got = backend->Read(handle, {readCacheBytes + start, end - start});
    if (got.error != DosError::None) {
        readCache.machinePosition = -1;
        return false;
    }
    readCache.machinePosition = start + got.count;
    if (got.count != end - start)
        return false;
    MarkHeld(start, end);
    return true;
}

// After the first successful read of the candidate: takes the file's size
// and keeps what was read, when the file has 1 to 64 KB. Otherwise the
// handle stays uncached at its position. A size of 0 is never cached (a
// device reads as empty too). atEnd: the read came back short, so it ended
// at the end of the file.
void FillReadCache(FileHandle handle, std::span<const uint8_t> justRead, bool atEnd)
{
    uint32_t here = readCache.position;
    if (!readCache.positionKnown) {
        const PositionResult current = backend->Seek(handle, 0, SeekOrigin::Current);
        if (current.error != DosError::None) {
            readCache = {};
            return;
        }
        here = current.position;
    }
    uint32_t size = here;
    if (!atEnd) {
        const PositionResult end = backend->Seek(handle, 0, SeekOrigin::End);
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
    readCache.size = size;
    readCache.machinePosition = size;
    readCache.held = 0;
    const uint32_t start = here - uint32_t(justRead.size());
    if (!justRead.empty()) {
        std::memcpy(readCacheBytes + start, justRead.data(), justRead.size());
        MarkHeld(start, here);
    }
}

// False when a part had to be read and the machine failed: the caller then
// reads uncached.
bool ReadCached(FileHandle handle, std::span<uint8_t> buffer, CountResult& result)
{
    result = {};
    if (readCache.position >= readCache.size || buffer.empty())
        return true;
    const uint32_t n = uint32_t(std::min<size_t>(buffer.size(), readCache.size - readCache.position));
    const uint32_t firstBlock = readCache.position / CacheBlockBytes;
    const uint32_t lastBlock = (readCache.position + n - 1) / CacheBlockBytes;
    uint32_t firstMissing = firstBlock;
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

void RunBreakHook(bool inputEnded = false)
{
    if (inBreakHook || breakHook == nullptr)
        return;
    inBreakHook = true;
    const BreakAnswer answer = breakHook(inputEnded);
    inBreakHook = false;
    if (answer == BreakAnswer::Abort)
        DosExit(1);
}

void CheckBreak()
{
    if (backend->TakeBreak())
        RunBreakHook();
}

// Asks the hook about a critical error. True: call the operation again.
// On fail, error is replaced by the error the hook returns.
bool ShouldRetry(DosError& error)
{
    if (!IsCriticalError(error))
        return false;
    if (criticalHook == nullptr)
        return false;
    const CriticalDecision decision = criticalHook(uint8_t(uint16_t(error) - 0x13));
    switch (decision.action) {
    case CriticalAction::Retry:
        return true;
    case CriticalAction::Abort:
        DosExit(1);
    case CriticalAction::Fail:
        break;
    }
    if (decision.failError != DosError::None)
        error = decision.failError;
    return false;
}

template <typename Operation>
auto WithCriticalRetry(Operation operation)
{
    for (;;) {
        auto result = operation();
        if constexpr (std::is_same_v<decltype(result), DosError>) {
            if (!ShouldRetry(result))
                return result;
        } else {
            if (!ShouldRetry(result.error))
                return result;
        }
    }
}

CountResult ReadText(FileHandle handle, TextHandle& text, std::span<uint8_t> buffer)
{
    if (text.endOfText || buffer.empty())
        return {};
    const CountResult raw = WithCriticalRetry([&] { return backend->Read(handle, buffer); });
    if (raw.error != DosError::None)
        return {raw.error, 0};
    const uint32_t n = raw.count;
    uint32_t out = 0;
    for (uint32_t i = 0; i < n; ++i) {
        const uint8_t byte = buffer[i];
        if (byte == 0x1A) {
            text.endOfText = true;
            break;
        }
        if (byte == '\r') {
            if (i + 1 < n) {
                if (buffer[i + 1] == '\n')
                    continue;
            } else {
                // A CR at the end of what was read: look one byte ahead.
                uint8_t next = 0;
                const CountResult ahead = backend->Read(handle, {&next, 1});
                if (ahead.error == DosError::None && ahead.count == 1) {
                    if (next == '\n') {
                        buffer[out++] = '\n';
                        break;
                    }
                    (void)backend->Seek(handle, -1, SeekOrigin::Current);
                }
            }
        }
        buffer[out++] = byte;
    }
    return {DosError::None, out};
}

CountResult WriteText(FileHandle handle, std::span<const uint8_t> bytes)
{
    uint8_t chunk[1024];
    size_t used = 0;
    uint32_t consumed = 0;
    auto flush = [&]() -> bool {
        if (used == 0)
            return true;
        const CountResult wrote =
            WithCriticalRetry([&] { return backend->Write(handle, {chunk, used}); });
        const bool ok = wrote.error == DosError::None && wrote.count == used;
        used = 0;
        return ok;
    };
    for (const uint8_t byte : bytes) {
        if (used + 2 > sizeof chunk && !flush())
            return {DosError::WriteFault, consumed};
        if (byte == '\n')
            chunk[used++] = '\r';
        chunk[used++] = byte;
        ++consumed;
    }
    if (!flush())
        return {DosError::WriteFault, 0};
    return {DosError::None, consumed};
}

}  // namespace

void InstallBackend(PlatformBackend* installed)
{
    backend = installed;
    breakHook = nullptr;
    criticalHook = nullptr;
    inBreakHook = false;
    madeUpEscapes = 0;
    for (TextHandle& entry : textHandles)
        entry = {};
    readCache = {};
}

PlatformBackend* InstalledBackend()
{
    return backend;
}

// ---- Files ----

HandleResult DosOpen(const char* path, OpenMode mode, FileMode fileMode)
{
    const HandleResult opened = WithCriticalRetry([&] { return backend->Open(path, mode); });
    if (opened.error == DosError::None && fileMode == FileMode::Text)
        MarkText(opened.handle);
    if (opened.error == DosError::None && fileMode == FileMode::Binary && mode == OpenMode::Read) {
        DropReadCache();
        readCache.value = opened.handle.value;
    }
    return opened;
}

namespace {
HandleResult CreateFile(const char* path, uint8_t attributes, bool exclusive, FileMode fileMode)
{
    DropReadCache();
    const HandleResult created =
        WithCriticalRetry([&] { return backend->Create(path, attributes, exclusive); });
    if (created.error == DosError::None && fileMode == FileMode::Text)
        MarkText(created.handle);
    return created;
}
}  // namespace

HandleResult DosCreate(const char* path, uint8_t attributes, FileMode fileMode)
{
    return CreateFile(path, attributes, false, fileMode);
}

HandleResult DosCreateNew(const char* path, uint8_t attributes, FileMode fileMode)
{
    return CreateFile(path, attributes, true, fileMode);
}

CountResult DosRead(FileHandle handle, std::span<uint8_t> buffer)
{
    if (IsCached(handle)) {   // never a text handle
        CountResult cached;
        if (ReadCached(handle, buffer, cached))
            return cached;
        DropReadCache();
    }
    if (TextHandle* text = FindText(handle))
        return ReadText(handle, *text, buffer);
    const bool candidate = handle.IsOpen() && readCache.value == handle.value;
    const CountResult got = WithCriticalRetry([&] {
        const CountResult attempt = backend->Read(handle, buffer);
        if (candidate && attempt.error != DosError::None)
            readCache.positionKnown = false;   // a failed read may have moved it
        return attempt;
    });
    if (got.error != DosError::None)
        return {got.error, 0};
    if (candidate) {
        readCache.position += got.count;
        // A short read that moved ended at the end of the file; one past
        // the end reads nothing and tells no size.
        FillReadCache(handle, buffer.first(got.count), got.count > 0 && got.count < buffer.size());
    }
    return got;
}

CountResult DosWrite(FileHandle handle, std::span<const uint8_t> bytes)
{
    DropReadCache();   // the write may reach the cached file through another handle
    if (FindText(handle) != nullptr && !bytes.empty())
        return WriteText(handle, bytes);
    const CountResult wrote = WithCriticalRetry([&] { return backend->Write(handle, bytes); });
    if (wrote.error != DosError::None)
        return {wrote.error, 0};
    return wrote;
}

PositionResult DosSeek(FileHandle handle, int32_t offset, SeekOrigin origin)
{
    if (IsCached(handle)) {   // never a text handle
        const int64_t base = origin == SeekOrigin::Start     ? 0
                             : origin == SeekOrigin::Current ? int64_t(readCache.position)
                                                             : int64_t(readCache.size);
        const int64_t target = base + offset;
        if (target >= 0 && target <= int64_t(UINT32_MAX)) {
            readCache.position = uint32_t(target);
            return {DosError::None, readCache.position};
        }
        // Out of range: refused as every machine refuses it, the position
        // left as it was and told.
        return {DosError::InvalidFunction, readCache.position};
    }
    const bool candidate = handle.IsOpen() && readCache.value == handle.value;
    if (candidate && readCache.positionKnown &&
        ((origin == SeekOrigin::Start && offset >= 0 && uint32_t(offset) == readCache.position) ||
         (origin == SeekOrigin::Current && offset == 0)))
        return {DosError::None, readCache.position};   // no move: as the machine would answer
    if (TextHandle* text = FindText(handle))
        text->endOfText = false;
    const PositionResult moved = WithCriticalRetry([&] { return backend->Seek(handle, offset, origin); });
    if (candidate) {
        if (moved.error == DosError::None)
            readCache.position = moved.position;
        else
            readCache.positionKnown = false;
    }
    return moved;
}

DosError DosClose(FileHandle handle)
{
    ForgetText(handle);
    if (handle.IsOpen() && readCache.value == handle.value)
        readCache = {};
    return backend->Close(handle);
}

HandleResult DosDuplicateHandle(FileHandle handle)
{
    if (handle.IsOpen() && readCache.value == handle.value)
        DropReadCache();   // the copy shares the machine's position
    const HandleResult duplicate = backend->Duplicate(handle);
    if (duplicate.error == DosError::None && FindText(handle) != nullptr)
        MarkText(duplicate.handle);
    return duplicate;
}

DosError DosDelete(const char* path)
{
    DropReadCache();
    return WithCriticalRetry([&] { return backend->Delete(path); });
}

DosError DosRename(const char* oldPath, const char* newPath)
{
    DropReadCache();
    return WithCriticalRetry([&] { return backend->Rename(oldPath, newPath); });
}

AttributeResult DosGetAttributes(const char* path)
{
    return WithCriticalRetry([&] { return backend->GetAttributes(path); });
}

DosError DosSetAttributes(const char* path, uint8_t attributes)
{
    return WithCriticalRetry([&] { return backend->SetAttributes(path, attributes); });
}

FileTimeResult DosGetFileTime(FileHandle handle)
{
    return backend->GetFileTime(handle);
}

DosError DosSetFileTime(FileHandle handle, uint16_t time, uint16_t date)
{
    return WithCriticalRetry([&] { return backend->SetFileTime(handle, time, date); });
}

DosError DosFindFirst(const char* pattern, uint8_t attributeMask, FindState& state)
{
    return WithCriticalRetry([&] { return backend->FindFirst(pattern, attributeMask, state); });
}

DosError DosFindNext(FindState& state)
{
    return backend->FindNext(state);
}

void DosFindClose(FindState& state)
{
    backend->FindClose(state);
}

uint8_t DosGetCurrentDrive()
{
    return backend->GetCurrentDrive();
}

DosError DosGetCurrentDirectory(uint8_t drive, std::span<char, 64> out)
{
    return backend->GetCurrentDirectory(drive, out);
}

DosError DosTruename(const char* path, std::span<char, 128> out)
{
    return backend->Truename(path, out);
}

void DosDiskReset()
{
    backend->DiskReset();
}

WordResult DosIoctlIsRemovable(uint8_t drive)
{
    return backend->IoctlIsRemovable(drive);
}

WordResult DosIoctlIsRemote(uint8_t drive)
{
    return backend->IoctlIsRemote(drive);
}

DosVersionInfo DosVersion()
{
    return backend->Version();
}

FarPointer DosListOfLists()
{
    return backend->ListOfLists();
}

void DosWriteText(std::string_view text)
{
    backend->Write(text);
}

void DosExit(uint8_t code)
{
    backend->Exit(code);
    std::abort();   // a backend's Exit does not return
}

// ---- Disks ----

AbsoluteResult AbsoluteRead(uint8_t drive, uint16_t count, uint32_t sector, bool extended,
                            std::span<uint8_t> buffer)
{
    return backend->AbsoluteRead(drive, count, sector, extended, buffer);
}

AbsoluteResult AbsoluteWrite(uint8_t drive, uint16_t count, uint32_t sector, bool extended,
                             std::span<const uint8_t> buffer)
{
    DropReadCache();
    return backend->AbsoluteWrite(drive, count, sector, extended, buffer);
}

uint8_t BiosDisk(uint8_t command, uint8_t biosDrive, uint8_t head, uint16_t cylinder, uint8_t sector,
                 uint8_t count, std::span<uint8_t> buffer)
{
    if (command == BiosCommand::Write)
        DropReadCache();
    return backend->BiosDisk(command, biosDrive, head, cylinder, sector, count, buffer);
}

DriveParameters BiosDiskParameters(uint8_t biosDrive)
{
    return backend->BiosDiskParameters(biosDrive);
}

uint8_t DosDriveBiosDisk(uint8_t drive)
{
    return backend->DriveBiosDisk(drive);
}

uint8_t BiosDiskWriteCheck(uint8_t biosDrive)
{
    return backend->BiosDiskWriteCheck(biosDrive);
}

DosError DosCheckWritable(const char* path)
{
    return backend->CheckWritable(path);
}

// ---- Memory, ports, time ----

uint16_t BiosMemorySizeKb()
{
    return backend->MemorySizeKb();
}

uint32_t ReadLowMemory(uint32_t linearAddress, std::span<uint8_t> out)
{
    return backend->ReadLowMemory(linearAddress, out);
}

uint8_t PortIn(uint16_t port)
{
    return backend->PortIn(port);
}

void PortOut(uint16_t port, uint8_t value)
{
    backend->PortOut(port, value);
}

uint32_t BiosTicks()
{
    return backend->Ticks();
}

void PlatformIdle()
{
    CheckBreak();
    backend->Idle();
}

LocalDateTime LocalTime()
{
    return backend->LocalTime();
}

// ---- Console ----

void ConsoleWrite(std::string_view text)
{
    CheckBreak();
    backend->Write(text);
}

void ConsoleSetCursor(int column, int row)
{
    backend->SetCursor(column, row);
}

CursorPosition ConsoleGetCursor()
{
    return backend->GetCursor();
}

void ConsoleClearScreen()
{
    backend->ClearScreen();
}

void ConsoleClearToEndOfLine()
{
    backend->ClearToEndOfLine();
}

int ConsoleScreenRows()
{
    return backend->ScreenRows();
}

uint8_t ConsoleGetAttribute()
{
    return backend->GetAttribute();
}

void ConsoleSetAttribute(uint8_t attribute)
{
    backend->SetAttribute(attribute);
}

void ConsolePutCells(int column, int row, std::span<const Cell> cells)
{
    backend->PutCells(column, row, cells);
}

void ConsoleSaveRect(int left, int top, int right, int bottom, std::span<uint8_t> out)
{
    backend->SaveRect(left, top, right, bottom, out);
}

void ConsoleRestoreRect(int left, int top, int right, int bottom, std::span<const uint8_t> saved)
{
    backend->RestoreRect(left, top, right, bottom, saved);
}

KeyRead ConsoleReadKey(bool echo)
{
    for (;;) {
        CheckBreak();
        const KeyRead key = backend->ReadKey(echo);
        if (backend->TakeBreak()) {
            // The Ctrl-C is the break itself, not a key for the caller.
            RunBreakHook();
            if (!key.endOfInput)
                continue;
        }
        if (!key.endOfInput) {
            madeUpEscapes = 0;
            return key;
        }
        // Input has ended: a run that keeps asking is ended, never left
        // spinning. Without a hook (or inside it) the exit answer is taken.
        if (++madeUpEscapes > EndOfInputReadLimit) {
            if (!inBreakHook && breakHook != nullptr)
                RunBreakHook(true);
            DosExit(1);
        }
        return key;
    }
}

bool ConsoleKeyAvailable()
{
    CheckBreak();
    return backend->KeyAvailable();
}

void SetBreakHook(BreakHook hook)
{
    breakHook = hook;
}

void PollBreak()
{
    CheckBreak();
}

void SetCriticalErrorHook(CriticalErrorHook hook)
{
    criticalHook = hook;
}

// ---- NetWare ----

bool NetwareShellPresent()
{
    return backend->NetwareShellPresent();
}

NetwareResult NetwareRequest(uint8_t function, std::span<const uint8_t> request, std::span<uint8_t> reply)
{
    return backend->NetwareRequest(function, request, reply);
}

bool NetwareDriveConnectionTable(std::span<uint8_t, 32> out)
{
    return backend->NetwareDriveConnectionTable(out);
}

bool NetwareServerNameTable(std::span<uint8_t, 8 * 48> out)
{
    return backend->NetwareServerNameTable(out);
}
