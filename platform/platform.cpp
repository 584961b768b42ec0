// Forwarding layer: every platform call goes to the installed backend,
// through what is the same on every machine: the C run-time's text mode
// (text_mode.cpp), the critical-error retry loop (critical_retry.cpp), the
// pending control-break that runs the program's break dialog at a safe
// point (pending_break.cpp), and the read cache that serves the many small
// reads and seeks of a scan from memory (read_cache.cpp, where DosRead and
// DosSeek are made).
#include <cstdlib>

#include "platform/backend.h"
#include "platform/internal/critical_retry.h"
#include "platform/internal/pending_break.h"
#include "platform/internal/read_cache.h"
#include "platform/internal/supplied_files.h"
#include "platform/internal/text_mode.h"

namespace {
// Not owned here and never tested for null: each forwarded call goes straight through this
// pointer, so InstallBackend has to run with a live backend before anything else in the layer is
// used.
PlatformBackend* backend = nullptr;
}

// Clears all that was remembered about the machine before: handle numbers, text marks and cached
// bytes mean nothing to the new one. The break hook goes too, so SetBreakHook has to be called
// after this, not before.
void InstallBackend(PlatformBackend* installed)
{
    backend = installed;
    ResetPendingBreak();
    ResetCriticalRetry();
    ForgetAllText();
    // Reset rather than DropReadCache: a drop would move the file position on the new backend,
    // using a handle that belonged to the old one.
    ResetReadCache();
    ResetSuppliedFiles();
}

PlatformBackend* InstalledBackend()
{
    return backend;
}

// ---- Files ----

HandleResult DosOpen(const char* path, OpenMode mode, FileMode fileMode)
{
    // The lambda runs once more for each retry the hook grants, so path must stay valid until the
    // call returns. An error seen below is the one left after the hook had its say.
    const HandleResult opened = WithCriticalRetry([&] { return backend->Open(path, mode); });
    if (opened.error == DosError::None && fileMode == FileMode::Text)
        MarkText(opened.handle);
    // Only this kind of handle may be cached. A text handle is translated as it is read, and a
    // handle open for writing would make the held bytes stale.
    if (opened.error == DosError::None && fileMode == FileMode::Binary && mode == OpenMode::Read)
        BeginReadCache(opened.handle);
    return opened;
}

namespace {
HandleResult CreateFile(const char* path, uint8_t attributes, bool exclusive, FileMode fileMode)
{
    // Creating may truncate the very file being cached. The path is not compared with the cached
    // handle, so the cache goes in every case, before the backend is called.
    DropReadCache();
    const HandleResult created = WithCriticalRetry([&] { return backend->Create(path, attributes, exclusive); });
    if (created.error == DosError::None && fileMode == FileMode::Text)
        MarkText(created.handle);
    return created;
}
}   // namespace

HandleResult DosCreate(const char* path, uint8_t attributes, FileMode fileMode)
{
    return CreateFile(path, attributes, false, fileMode);
}

HandleResult DosCreateNew(const char* path, uint8_t attributes, FileMode fileMode)
{
    return CreateFile(path, attributes, true, fileMode);
}

CountResult DosWrite(FileHandle handle, std::span<const uint8_t> bytes)
{
    // Refused before the cache is touched: a supplied handle is unknown to the backend, and the
    // cached file stays as it was.
    if (IsSuppliedHandle(handle))
        return {DosError::AccessDenied, 0};
    DropReadCache();   // the write may reach the cached file through another handle
    // An empty write skips the text translation and reaches the backend even on a text handle,
    // because in DOS a write of zero bytes sets the file's size to the current position.
    if (FindText(handle) != nullptr && !bytes.empty())
        return WriteText(handle, bytes);
    const CountResult wrote = WithCriticalRetry([&] { return backend->Write(handle, bytes); });
    // The count is forced to 0 on an error, so a caller never sees a partial count beside a
    // failure.
    if (wrote.error != DosError::None)
        return {wrote.error, 0};
    return wrote;
}

CountResult DosAppend(FileHandle handle, std::span<const uint8_t> bytes)
{
    DropReadCache();
    // A Ctrl-Z read earlier makes further reads give 0; appending lifts that mark from the handle.
    if (TextHandle* text = FindText(handle))
        text->endOfText = false;
    // The bytes go out as given: unlike DosWrite, no LF becomes CR LF here, even on a text handle.
    const CountResult wrote = WithCriticalRetry([&] { return backend->Append(handle, bytes); });
    if (wrote.error != DosError::None)
        return {wrote.error, 0};
    return wrote;
}

int64_t DosSizeAtOpen(FileHandle handle)
{
    // -1 stands for a size that is not known, which is the answer for each supplied handle.
    return IsSuppliedHandle(handle) ? -1 : backend->SizeAtOpen(handle);
}

DosError DosClose(FileHandle handle)
{
    if (IsSuppliedHandle(handle))
        return CloseSupplied(handle);
    // Both records are keyed by handle number, and DOS gives a closed number out again. A mark
    // left behind would translate the next file opened under it, even a binary one.
    ForgetText(handle);
    ForgetReadCacheOf(handle);
    return backend->Close(handle);
}

HandleResult DosDuplicateHandle(FileHandle handle)
{
    if (IsSuppliedHandle(handle))
        return DuplicateSupplied(handle);
    // Example: if the cache has read 2048 bytes ahead and the caller has taken 100, the machine
    // stands at 2048. The drop moves it back to 100, so the copy starts where the caller thinks it
    // is.
    DropReadCacheOf(handle);   // the copy shares the machine's position
    const HandleResult duplicate = backend->Duplicate(handle);
    // The text mark belongs to a handle, not to the file, so the copy needs its own or it would
    // read as binary.
    if (duplicate.error == DosError::None && FindText(handle) != nullptr)
        MarkText(duplicate.handle);
    return duplicate;
}

DosError DosDelete(const char* path)
{
    // The path may name the cached file, so the cache is given up first. If the operation then
    // fails, the only cost is reading the bytes again.
    DropReadCache();
    return WithCriticalRetry([&] { return backend->Delete(path); });
}

DosError DosRename(const char* oldPath, const char* newPath)
{
    DropReadCache();
    return WithCriticalRetry([&] { return backend->Rename(oldPath, newPath); });
}

DosError DosReplace(const char* newPath, const char* path)
{
    DropReadCache();
    return WithCriticalRetry([&] { return backend->Replace(newPath, path); });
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
    if (IsSuppliedHandle(handle))
        return SuppliedFileTime(handle);
    return backend->GetFileTime(handle);
}

DosError DosSetFileTime(FileHandle handle, uint16_t time, uint16_t date)
{
    if (IsSuppliedHandle(handle))
        return DosError::AccessDenied;
    return WithCriticalRetry([&] { return backend->SetFileTime(handle, time, date); });
}

DosError DosFindFirst(const char* pattern, uint8_t attributeMask, FindState& state)
{
    return WithCriticalRetry([&] { return backend->FindFirst(pattern, attributeMask, state); });
}

void DosBeginDirectoryWalk(const char* directory, std::span<const std::string_view> readAhead)
{
    backend->BeginDirectoryWalk(directory, readAhead);
}

void DosEndDirectoryWalk()
{
    backend->EndDirectoryWalk();
}

DosError DosFindNext(FindState& state)
{
    // Goes without the retry loop, unlike DosFindFirst: an error in mid-search comes straight back
    // and the critical-error hook is not asked.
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

// The extent is part of the type: the caller provides exactly 64 bytes, the size DOS defines for
// this buffer, and no length needs checking here.
DosError DosGetCurrentDirectory(uint8_t drive, std::span<char, 64> out)
{
    return backend->GetCurrentDirectory(drive, out);
}

DosError DosTruename(const char* path, std::span<char, 128> out)
{
    return backend->Truename(path, out);
}

char DosSubstitute(const char* directory)
{
    return backend->Substitute(directory);
}

void DosEndSubstitute(char letter)
{
    backend->EndSubstitute(letter);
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
    // Makes no break check, unlike ConsoleWrite, so the break dialog cannot start from this call.
    backend->Write(text);
}

// The break handling counts on this not returning: CheckBreak and ConsoleReadKey have no path of
// their own for a run that goes on after it.
void DosExit(uint8_t code)
{
    backend->Exit(code);
    std::abort();   // a backend's Exit does not return
}

// ---- Disks ----

AbsoluteResult AbsoluteRead(uint8_t drive, uint16_t count, uint32_t sector, bool extended, std::span<uint8_t> buffer)
{
    return backend->AbsoluteRead(drive, count, sector, extended, buffer);
}

AbsoluteResult AbsoluteWrite(uint8_t drive, uint16_t count, uint32_t sector, bool extended,
                             std::span<const uint8_t> buffer)
{
    // Sectors are written beneath the file system and may belong to the cached file, which cannot
    // be told from a sector number.
    DropReadCache();
    return backend->AbsoluteWrite(drive, count, sector, extended, buffer);
}

uint8_t BiosDisk(uint8_t command, uint8_t biosDrive, uint8_t head, uint16_t cylinder, uint8_t sector, uint8_t count,
                 std::span<uint8_t> buffer)
{
    // Only the write command costs the cache; other commands, such as reads, leave it standing.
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
    // A loop that merely waits still notices a Ctrl-C this way. The call may not return: if the
    // dialog answers Abort, CheckBreak ends the run with exit code 1.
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
    // Checked before the text goes out, so the dialog comes ahead of it and not in its middle. The
    // dialog may itself write through here: inBreakHook keeps a further break from starting a
    // second dialog inside the first.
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

bool ConsoleKeyAvailable()
{
    // The check comes first because the dialog may read keys itself; asking the backend before it
    // could report a key that is gone by the time the caller reads.
    CheckBreak();
    return backend->KeyAvailable();
}

bool ConsoleIsTerminal()
{
    return backend->OutputIsTerminal();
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

// The caller provides exactly 384 bytes: 8 server slots of 48 bytes each, so slot 2, counted from
// 0, begins at byte 96.
bool NetwareServerNameTable(std::span<uint8_t, 8 * 48> out)
{
    return backend->NetwareServerNameTable(out);
}
