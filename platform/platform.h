// The machine as the program sees it: DOS file and disk services, the BIOS,
// the ports, memory, the console, the clock, the printer and the network
// shell. Every other directory calls these functions instead of the host;
// each forwards to the installed PlatformBackend (platform/backend.h): the
// host backend in the real program, the simulated machine in tests.
//
// Paths are DOS paths ("C:\GAMES\PLAY.COM", "\DOS", "PLAY.COM"); '/' and
// '\' both separate. Drive numbers: DOS drive 0 = A:, "1-based" drive 1 = A:
// where the DOS service counts that way; BIOS drive 00h/01h diskettes, 80h
// and up hard disks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

// DOS error codes (extended error numbers) as the file services return them.
enum class DosError : uint16_t {
    None = 0x00,
    InvalidFunction = 0x01,
    FileNotFound = 0x02,
    PathNotFound = 0x03,
    TooManyOpenFiles = 0x04,
    AccessDenied = 0x05,
    InvalidHandle = 0x06,
    InsufficientMemory = 0x08,
    InvalidAccessCode = 0x0C,
    InvalidDrive = 0x0F,
    NotSameDevice = 0x11,
    NoMoreFiles = 0x12,
    // 13h..1Fh and 20h/21h are raised through the critical-error hook first;
    // their critical-error code is the error number minus 13h.
    WriteProtected = 0x13,
    UnknownUnit = 0x14,
    DriveNotReady = 0x15,
    UnknownCommand = 0x16,
    DataError = 0x17,
    BadRequestLength = 0x18,
    SeekError = 0x19,
    UnknownMedia = 0x1A,
    SectorNotFound = 0x1B,
    OutOfPaper = 0x1C,
    WriteFault = 0x1D,
    ReadFault = 0x1E,
    GeneralFailure = 0x1F,
    SharingViolation = 0x20,
    LockViolation = 0x21,
    InvalidDiskChange = 0x22,
    FileExists = 0x50,
};

// True for the errors DOS reports through the critical-error handler.
[[nodiscard]] constexpr bool IsCriticalError(DosError error)
{
    return uint16_t(error) >= 0x13 && uint16_t(error) <= 0x22;
}

// DOS file attribute bits.
namespace Attr {
inline constexpr uint8_t ReadOnly = 0x01;
inline constexpr uint8_t Hidden = 0x02;
inline constexpr uint8_t System = 0x04;
inline constexpr uint8_t Volume = 0x08;
inline constexpr uint8_t Directory = 0x10;
inline constexpr uint8_t Archive = 0x20;
}   // namespace Attr

enum class OpenMode : uint8_t { Read = 0, Write = 1, ReadWrite = 2 };
// Text mode is the DOS C run-time's: CR LF written for LF, CR LF read as LF,
// Ctrl-Z ends a read. Binary mode passes bytes unchanged.
enum class FileMode : uint8_t { Binary, Text };
enum class SeekOrigin : uint8_t { Start = 0, Current = 1, End = 2 };

// An open file. Handle numbers are never reused within a run, so a second
// close of the same handle is harmless (it fails with InvalidHandle).
struct FileHandle {
    int32_t value = -1;
    [[nodiscard]] bool IsOpen() const { return value >= 0; }
};

struct HandleResult {
    DosError error = DosError::None;
    FileHandle handle = {};
};
struct CountResult {
    DosError error = DosError::None;
    uint32_t count = 0;   // bytes moved; 0 on failure, never negative
};
struct PositionResult {
    DosError error = DosError::None;
    uint32_t position = 0;
};
// A position in a file of any size the host holds (DosSeek64).
struct LargePositionResult {
    DosError error = DosError::None;
    uint64_t position = 0;
};
// The furthest position each seek may reach: DOS's 32-bit one, and the
// host's.
inline constexpr uint64_t DosPositionLimit = UINT32_MAX;
inline constexpr uint64_t LargePositionLimit = uint64_t(INT64_MAX);
struct AttributeResult {
    DosError error = DosError::None;
    uint8_t attributes = 0;
};
// DOS packed date and time: time = hour << 11 | minute << 5 | second / 2,
// date = (year - 1980) << 9 | month << 5 | day.
struct FileTimeResult {
    DosError error = DosError::None;
    uint16_t time = 0;
    uint16_t date = 0;
};
struct WordResult {
    DosError error = DosError::None;
    uint16_t value = 0;
};

// Longest name a listing hands back (host names may exceed 8.3).
inline constexpr size_t FindNameSize = 256;

// One entry of a directory listing, and the state of that listing. Every
// level of a walk keeps its own FindState; DosFindClose releases it (also
// after NoMoreFiles, and harmlessly twice).
struct FindState {
    uint32_t id = 0;   // 0: no listing open
    uint8_t attributes = 0;
    uint16_t time = 0;
    uint16_t date = 0;
    uint32_t size = 0;
    char name[FindNameSize] = {};   // upper case, as DOS lists it
    // Set by a caller that needs only names and attributes: a file's size,
    // date and time may then read 0 and its read-only bit be missing (a
    // host directory then spares a status call a file).
    bool namesOnly = false;
};

// ---- DOS file and directory services (INT 21h) ----
[[nodiscard]] HandleResult DosOpen(const char* path, OpenMode mode, FileMode fileMode = FileMode::Binary);
// Creates or truncates (function 3Ch).
[[nodiscard]] HandleResult DosCreate(const char* path, uint8_t attributes = 0, FileMode fileMode = FileMode::Binary);
// Creates only when no such name exists (function 5Bh): FileExists otherwise.
// Never follows a host symbolic link.
[[nodiscard]] HandleResult DosCreateNew(const char* path, uint8_t attributes = 0, FileMode fileMode = FileMode::Binary);
[[nodiscard]] CountResult DosRead(FileHandle handle, std::span<uint8_t> buffer);
// A write of zero bytes cuts the file at the current position.
[[nodiscard]] CountResult DosWrite(FileHandle handle, std::span<const uint8_t> bytes);
// Writes bytes at the end of handle's file in one step, as they are (no
// text-mode translation): programs sharing the file that append the same way
// (under an advisory lock on the host) never cut into one another's bytes,
// and none is lost. A device without an end (the printer) just writes.
[[nodiscard]] CountResult DosAppend(FileHandle handle, std::span<const uint8_t> bytes);
// A result past 4 GB is refused (InvalidFunction), the position left as it was.
[[nodiscard]] PositionResult DosSeek(FileHandle handle, int32_t offset, SeekOrigin origin);
// The same seek with 64-bit offsets and positions, for the program's own
// reads of files of any size (the scan's windows): a position up to
// LargePositionLimit, wherever the machine's file reaches.
[[nodiscard]] LargePositionResult DosSeek64(FileHandle handle, int64_t offset, SeekOrigin origin);
// The size of handle's file as its drive told it at the open, without a
// call of the machine; -1 when the open did not tell. A hint: the file may
// have changed since.
[[nodiscard]] int64_t DosSizeAtOpen(FileHandle handle);
DosError DosClose(FileHandle handle);
[[nodiscard]] HandleResult DosDuplicateHandle(FileHandle handle);
[[nodiscard]] DosError DosDelete(const char* path);
// Never replaces an existing file: FileExists (as DOS's AccessDenied) then.
[[nodiscard]] DosError DosRename(const char* oldPath, const char* newPath);
// Puts the file newPath in the place of the existing file path in one step:
// path then names newPath's bytes and time, newPath is gone, and path keeps
// its own attributes (and host permission bits). An interruption leaves path
// either as it was or replaced whole. Both must be files on one drive.
[[nodiscard]] DosError DosReplace(const char* newPath, const char* path);
[[nodiscard]] AttributeResult DosGetAttributes(const char* path);
[[nodiscard]] DosError DosSetAttributes(const char* path, uint8_t attributes);
[[nodiscard]] FileTimeResult DosGetFileTime(FileHandle handle);
[[nodiscard]] DosError DosSetFileTime(FileHandle handle, uint16_t time, uint16_t date);
// Lists pattern (may hold '*' and '?' in its last component) with the DOS
// attribute mask rules: normal files always, hidden, system and directory
// entries only when their bit is in the mask.
[[nodiscard]] DosError DosFindFirst(const char* pattern, uint8_t attributeMask, FindState& state);
[[nodiscard]] DosError DosFindNext(FindState& state);
void DosFindClose(FindState& state);
// The walk of one directory ("C:\GAMES\", with its closing separator):
// until DosEndDirectoryWalk (or the next walk), its listings answer from one
// reading of it, in DOS order and by DOS's rules as ever; the program's own
// changes there are seen at once, as a fresh listing would show them, and
// others' changes at the next walk.
// readAhead: the patterns of the files the walk will open, in that order;
// a machine may read them ahead, each open still reading its file as it is.
void DosBeginDirectoryWalk(const char* directory, std::span<const std::string_view> readAhead = {});
void DosEndDirectoryWalk();
[[nodiscard]] uint8_t DosGetCurrentDrive();   // 0 = A:
// Current directory of drive (0 = default, 1 = A:) without drive and leading
// '\', into out (64 bytes); "" at the root.
[[nodiscard]] DosError DosGetCurrentDirectory(uint8_t drive, std::span<char, 64> out);
// The canonical full path (function 60h) into out (128 bytes).
[[nodiscard]] DosError DosTruename(const char* path, std::span<char, 128> out);
// Gives an existing directory a drive letter of its own, as SUBST does, so
// that the files below a directory whose path is too long for DOS can be
// named: "Z:\GAME.COM" is then the file GAME.COM of directory (a path of
// any length). The letter is one no drive has, from Z: down; 0 when none is
// free or the machine cannot. DosEndSubstitute gives the letter up again.
[[nodiscard]] char DosSubstitute(const char* directory);
void DosEndSubstitute(char letter);
void DosDiskReset();
// IOCTL 4408h: value 0 removable, 1 fixed. IOCTL 4409h: value is DX, bit 12
// (1000h) set for a remote drive. drive: 0 = default, 1 = A:.
[[nodiscard]] WordResult DosIoctlIsRemovable(uint8_t drive);
[[nodiscard]] WordResult DosIoctlIsRemote(uint8_t drive);
struct DosVersionInfo {
    uint8_t major = 0;
    uint8_t minor = 0;
};
[[nodiscard]] DosVersionInfo DosVersion();
// Far address of DOS's list of lists (function 52h) in the low megabyte;
// present false when the machine has no DOS structures to show.
struct FarPointer {
    bool present = false;
    uint16_t segment = 0;
    uint16_t offset = 0;
};
[[nodiscard]] FarPointer DosListOfLists();
// Writes text to standard output (function 09h without the '$').
void DosWriteText(std::string_view text);
// Whether a file could be created in the directory holding path (path
// itself need not exist), found without writing anything: None, or
// WriteProtected / AccessDenied / the error of the path.
[[nodiscard]] DosError DosCheckWritable(const char* path);
[[noreturn]] void DosExit(uint8_t code);

// ---- Files the program supplies ----
// A read-only file whose bytes the program itself holds or makes (a member
// of an archive): opened as a handle, it is read, sought, duplicated and
// closed through the file services like a file of a drive, so every scan
// reads it as it reads any file. Writes fail with AccessDenied. The file is
// the caller's and must outlive every handle to it.
class SuppliedFile {
public:
    virtual ~SuppliedFile() = default;
    [[nodiscard]] virtual uint32_t Size() const = 0;
    // Bytes from offset (below Size()) into out; fewer only at the end.
    virtual CountResult ReadAt(uint32_t offset, std::span<uint8_t> out) = 0;
    [[nodiscard]] virtual FileTimeResult Time() const { return {}; }
};
[[nodiscard]] HandleResult DosOpenSupplied(SuppliedFile& file);

// ---- Absolute sectors of a DOS drive (INT 25h / INT 26h) ----
// drive 0 = A:. The classic form addresses 16-bit sectors and fails on a
// partition of more than 65535 sectors; the extended form takes a 32-bit
// sector. Both return 0 or -1 and leave the INT 25h error word (AH BIOS-ish
// status, AL critical-error code) in errorCode.
struct AbsoluteResult {
    int16_t status = 0;   // 0 success, -1 failure
    uint16_t errorCode = 0;
};
[[nodiscard]] AbsoluteResult AbsoluteRead(uint8_t drive, uint16_t count, uint32_t sector, bool extended,
                                          std::span<uint8_t> buffer);
[[nodiscard]] AbsoluteResult AbsoluteWrite(uint8_t drive, uint16_t count, uint32_t sector, bool extended,
                                           std::span<const uint8_t> buffer);

// ---- BIOS disk services (INT 13h) ----
namespace BiosCommand {
inline constexpr uint8_t Reset = 0x00;
inline constexpr uint8_t Read = 0x02;
inline constexpr uint8_t Write = 0x03;
}   // namespace BiosCommand
namespace BiosStatus {
inline constexpr uint8_t Ok = 0x00;
inline constexpr uint8_t BadCommand = 0x01;
inline constexpr uint8_t AddressMarkNotFound = 0x02;
inline constexpr uint8_t WriteProtected = 0x03;
inline constexpr uint8_t SectorNotFound = 0x04;
inline constexpr uint8_t Timeout = 0x80;   // drive not ready / no such drive
}   // namespace BiosStatus
// Reads (02h) or writes (03h) count sectors of 512 bytes at (head, cylinder,
// sector 1-based), or resets (00h). buffer must hold count * 512 bytes.
// Returns the BIOS status byte, 0 on success.
[[nodiscard]] uint8_t BiosDisk(uint8_t command, uint8_t biosDrive, uint8_t head, uint16_t cylinder, uint8_t sector,
                               uint8_t count, std::span<uint8_t> buffer);
// Function 08h: the last head, cylinder and sector numbers (not counts).
struct DriveParameters {
    uint8_t status = 0;    // 0 success
    uint8_t maxHead = 0;   // DH
    uint16_t maxCylinder = 0;
    uint8_t maxSector = 0;
    uint8_t driveCount = 0;   // DL
    uint16_t cx = 0;          // raw CX: cylinder low in CH, high bits and sector in CL
};
[[nodiscard]] DriveParameters BiosDiskParameters(uint8_t biosDrive);
// The BIOS disk a DOS drive's sectors lie on (drive 0 = A:); NoBiosDisk
// when the drive has none (a host directory).
inline constexpr uint8_t NoBiosDisk = 0xFF;
[[nodiscard]] uint8_t DosDriveBiosDisk(uint8_t drive);
// The status a write to the BIOS disk would get (0, WriteProtected,
// Timeout), found without writing.
[[nodiscard]] uint8_t BiosDiskWriteCheck(uint8_t biosDrive);

// ---- Memory, ports, ticks ----
// INT 12h: conventional memory in KB.
[[nodiscard]] uint16_t BiosMemorySizeKb();
// Copies from the low megabyte (linear address) into out; bytes at or past
// 1 MB read as 0. Returns the count copied from within the megabyte.
uint32_t ReadLowMemory(uint32_t linearAddress, std::span<uint8_t> out);
[[nodiscard]] uint8_t PortIn(uint16_t port);
void PortOut(uint16_t port, uint8_t value);
// The BIOS tick counter at 0040:006Ch (18.2 per second); monotonic, wraps at
// 32 bits, never jumps with the local clock.
[[nodiscard]] uint32_t BiosTicks();
// Lets the machine idle while a caller polls the ticks or the keyboard.
void PlatformIdle();

// ---- Clock ----
struct LocalDateTime {
    uint16_t year = 1980;
    uint8_t month = 1;   // 1-12
    uint8_t day = 1;     // 1-31
    uint8_t hour = 0;
    uint8_t minute = 0;
    uint8_t second = 0;
    uint8_t dayOfWeek = 0;    // 0 = Sunday
    uint16_t dayOfYear = 0;   // 0 = 1 January
};
[[nodiscard]] LocalDateTime LocalTime();

// ---- Console ----
inline constexpr int ScreenColumns = 80;
inline constexpr int ScreenRowsMax = 25;
struct Cell {
    uint8_t character = ' ';
    uint8_t attribute = 0x07;
};
// Teletype output to standard output: CR, LF, BS and BEL act, the screen
// scrolls at the bottom.
void ConsoleWrite(std::string_view text);
void ConsoleSetCursor(int column, int row);   // 1-based; clipped to the screen
struct CursorPosition {
    int column = 1;
    int row = 1;
};
[[nodiscard]] CursorPosition ConsoleGetCursor();
void ConsoleClearScreen();
void ConsoleClearToEndOfLine();
// Text rows of the screen, 0 when the console cannot be asked.
[[nodiscard]] int ConsoleScreenRows();
[[nodiscard]] uint8_t ConsoleGetAttribute();
void ConsoleSetAttribute(uint8_t attribute);   // for the cells ConsoleWrite puts
// Puts cells on one row from column on; cells past column 80 are dropped.
void ConsolePutCells(int column, int row, std::span<const Cell> cells);
// Saves and restores the rectangle (left, top)-(right, bottom), 2 bytes a
// cell, row by row. out / saved must hold width * height * 2 bytes.
void ConsoleSaveRect(int left, int top, int right, int bottom, std::span<uint8_t> out);
void ConsoleRestoreRect(int left, int top, int right, int bottom, std::span<const uint8_t> saved);
// Key input. An extended key reads as 00h, then its scan code. At the end of
// the keyboard input every read answers Esc (1Bh).
struct KeyRead {
    uint8_t code = 0;
    bool endOfInput = false;   // this Esc was made up because input ended
    // This Esc answers a change of diskette: every diskette of the drive
    // has been examined and none is left to insert.
    bool noMoreDisks = false;
};
[[nodiscard]] KeyRead ConsoleReadKey(bool echo);
[[nodiscard]] bool ConsoleKeyAvailable();
// Whether the output goes to a terminal that a person watches.
[[nodiscard]] bool ConsoleIsTerminal();

// Control-break: a Ctrl-C seen by the platform only marks a break as
// pending; the installed hook (the program's break dialog) runs at the next
// console read or write, or when PollBreak is called between files. When the
// keyboard input has ended and the program still asks for keys
// (EndOfInputReadLimit made-up Esc keys in a row), the hook is called with
// inputEnded true and must end the run as its exit answer does.
enum class BreakAnswer : uint8_t { Continue, Abort };
using BreakHook = BreakAnswer (*)(bool inputEnded);
inline constexpr int EndOfInputReadLimit = 8;
void SetBreakHook(BreakHook hook);
void PollBreak();

// Critical errors: the hook decides what a failing disk operation does.
// Fail returns the error given in failError to the caller.
enum class CriticalAction : uint8_t { Fail, Retry, Abort };
struct CriticalDecision {
    CriticalAction action = CriticalAction::Fail;
    DosError failError = DosError::None;   // None: the operation's own error
};
using CriticalErrorHook = CriticalDecision (*)(uint8_t code);
void SetCriticalErrorHook(CriticalErrorHook hook);   // nullptr: every error fails

// ---- Printer device PRN ----
// The path "PRN" (any case, with or without a drive) opens the printer for
// writing; it fails when the machine has none.

// ---- NetWare shell ----
// INT 2Fh function 7A00h.
[[nodiscard]] bool NetwareShellPresent();
struct NetwareResult {
    uint8_t al = 0;
    bool carry = false;
};
// One INT 21h shell request (AH = function: DCh, E1h, E3h, ...) with its
// request block (DS:SI) and reply block (ES:DI).
NetwareResult NetwareRequest(uint8_t function, std::span<const uint8_t> request, std::span<uint8_t> reply);
// AX=EF02h: the 32-byte drive connection table (drive 0 = A:), and AX=EF04h:
// the 8 x 48-byte file-server name table. False without a shell.
[[nodiscard]] bool NetwareDriveConnectionTable(std::span<uint8_t, 32> out);
[[nodiscard]] bool NetwareServerNameTable(std::span<uint8_t, 8 * 48> out);
