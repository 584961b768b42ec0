// The machine behind platform.h. Seen only by the two backends, the
// forwarding layer, main.cpp and test set-up. The forwarding layer
// (platform.cpp and the files it names) adds what is the same on every
// machine: text-mode translation, the critical-error retry loop, the pending
// control-break and the read cache; a backend answers raw operations.
#pragma once

#include "platform/platform.h"

// Files and drives: the DOS file and directory services (a machine answers
// them through the DOS file layer, dos_files.h), the DOS version and list
// of lists. Errors come back as DOS errors; a critical one (13h..22h) is
// passed through the critical-error hook by the forwarding layer, which may
// call the operation again.
class FileServices {
public:
    virtual ~FileServices() = default;
    virtual HandleResult Open(const char* path, OpenMode mode) = 0;
    virtual HandleResult Create(const char* path, uint8_t attributes, bool exclusive) = 0;
    virtual CountResult Read(FileHandle handle, std::span<uint8_t> buffer) = 0;
    virtual CountResult Write(FileHandle handle, std::span<const uint8_t> bytes) = 0;
    // A position past limit (DosPositionLimit or LargePositionLimit) is
    // refused as one before the start is, the position left as it was.
    virtual LargePositionResult Seek(FileHandle handle, int64_t offset, SeekOrigin origin, uint64_t limit) = 0;
    // Writes bytes at the file's end in one step (DosAppend). By default a
    // seek to the end and one write, enough where no other program shares
    // the file.
    virtual CountResult Append(FileHandle handle, std::span<const uint8_t> bytes)
    {
        (void)Seek(handle, 0, SeekOrigin::End, LargePositionLimit);   // the printer has no end to seek to
        return Write(handle, bytes);
    }
    // The size of handle's file when it was opened, where the open learnt
    // it without asking more of the machine; -1 otherwise. Only a hint for
    // the read cache, which checks it by reading at that end.
    virtual int64_t SizeAtOpen(FileHandle handle)
    {
        (void)handle;
        return -1;
    }
    virtual DosError Close(FileHandle handle) = 0;
    virtual HandleResult Duplicate(FileHandle handle) = 0;
    virtual DosError Delete(const char* path) = 0;
    virtual DosError Rename(const char* oldPath, const char* newPath) = 0;
    virtual DosError Replace(const char* newPath, const char* path) = 0;
    virtual AttributeResult GetAttributes(const char* path) = 0;
    virtual DosError SetAttributes(const char* path, uint8_t attributes) = 0;
    virtual DosError CheckWritable(const char* path) = 0;
    virtual FileTimeResult GetFileTime(FileHandle handle) = 0;
    virtual DosError SetFileTime(FileHandle handle, uint16_t time, uint16_t date) = 0;
    virtual DosError FindFirst(const char* pattern, uint8_t attributeMask, FindState& state) = 0;
    virtual DosError FindNext(FindState& state) = 0;
    virtual void FindClose(FindState& state) = 0;
    // See DosBeginDirectoryWalk.
    virtual void BeginDirectoryWalk(const char* directory, std::span<const std::string_view> readAhead) = 0;
    virtual void EndDirectoryWalk() = 0;
    virtual uint8_t GetCurrentDrive() = 0;
    virtual DosError GetCurrentDirectory(uint8_t drive, std::span<char, 64> out) = 0;
    virtual DosError Truename(const char* path, std::span<char, 128> out) = 0;
    // A drive letter of its own for directory (see DosSubstitute); 0 where
    // the machine cannot give one.
    virtual char Substitute(const char* directory)
    {
        (void)directory;
        return 0;
    }
    virtual void EndSubstitute(char letter) { (void)letter; }
    virtual WordResult IoctlIsRemovable(uint8_t drive) = 0;
    virtual WordResult IoctlIsRemote(uint8_t drive) = 0;
    virtual DosVersionInfo Version() = 0;
    virtual FarPointer ListOfLists() = 0;
};

// Disks: absolute sectors of DOS drives, the BIOS disks, and the disk reset
// (a flush point of the drives).
class DiskServices {
public:
    virtual ~DiskServices() = default;
    virtual void DiskReset() = 0;
    virtual AbsoluteResult AbsoluteRead(uint8_t drive, uint16_t count, uint32_t sector, bool extended,
                                        std::span<uint8_t> buffer) = 0;
    virtual AbsoluteResult AbsoluteWrite(uint8_t drive, uint16_t count, uint32_t sector, bool extended,
                                         std::span<const uint8_t> buffer) = 0;
    virtual uint8_t BiosDisk(uint8_t command, uint8_t biosDrive, uint8_t head, uint16_t cylinder, uint8_t sector,
                             uint8_t count, std::span<uint8_t> buffer) = 0;
    virtual DriveParameters BiosDiskParameters(uint8_t biosDrive) = 0;
    virtual uint8_t DriveBiosDisk(uint8_t drive) = 0;
    virtual uint8_t BiosDiskWriteCheck(uint8_t biosDrive) = 0;
};

// Console and keys. A Ctrl-C typed or signalled is reported by TakeBreak
// (true once per break).
class ConsoleServices {
public:
    virtual ~ConsoleServices() = default;
    virtual void Write(std::string_view text) = 0;
    virtual void SetCursor(int column, int row) = 0;
    virtual CursorPosition GetCursor() = 0;
    virtual void ClearScreen() = 0;
    virtual void ClearToEndOfLine() = 0;
    virtual int ScreenRows() = 0;
    virtual uint8_t GetAttribute() = 0;
    virtual void SetAttribute(uint8_t attribute) = 0;
    virtual void PutCells(int column, int row, std::span<const Cell> cells) = 0;
    virtual void SaveRect(int left, int top, int right, int bottom, std::span<uint8_t> out) = 0;
    virtual void RestoreRect(int left, int top, int right, int bottom, std::span<const uint8_t> saved) = 0;
    virtual KeyRead ReadKey(bool echo) = 0;
    virtual bool KeyAvailable() = 0;
    virtual bool TakeBreak() = 0;
    // A request from outside to end the run (SIGTERM on the host): the run
    // ends as after the exit answer of its break dialog. True once per
    // request; a machine without such requests keeps this answer.
    virtual bool TakeTermination() { return false; }
    // Whether a person watches the output (a terminal), as opposed to a
    // file or a pipe; a machine that cannot tell says yes.
    virtual bool OutputIsTerminal() { return true; }
};

// Ports and CMOS, with the low megabyte of memory and the clock.
class PortServices {
public:
    virtual ~PortServices() = default;
    virtual uint16_t MemorySizeKb() = 0;
    virtual uint32_t ReadLowMemory(uint32_t linearAddress, std::span<uint8_t> out) = 0;
    virtual uint8_t PortIn(uint16_t port) = 0;
    virtual void PortOut(uint16_t port, uint8_t value) = 0;
    virtual uint32_t Ticks() = 0;
    virtual void Idle() = 0;
    virtual LocalDateTime LocalTime() = 0;
};

// Network: the NetWare shell.
class NetworkServices {
public:
    virtual ~NetworkServices() = default;
    virtual bool NetwareShellPresent() = 0;
    virtual NetwareResult NetwareRequest(uint8_t function, std::span<const uint8_t> request,
                                         std::span<uint8_t> reply) = 0;
    virtual bool NetwareDriveConnectionTable(std::span<uint8_t, 32> out) = 0;
    virtual bool NetwareServerNameTable(std::span<uint8_t, 8 * 48> out) = 0;
};

// The whole machine: every concern, and the end of the run.
class PlatformBackend : public FileServices,
                        public DiskServices,
                        public ConsoleServices,
                        public PortServices,
                        public NetworkServices {
public:
    ~PlatformBackend() override = default;
    // A file's Write and the console's are both called Write.
    using ConsoleServices::Write;
    using FileServices::Write;
    [[noreturn]] virtual void Exit(uint8_t code) = 0;
};

// Installs the machine every platform call goes to (not owned). Also clears
// the forwarding layer's per-run state (text handles, pending break, hooks).
void InstallBackend(PlatformBackend* backend);
[[nodiscard]] PlatformBackend* InstalledBackend();
