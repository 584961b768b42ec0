// The host backend's parts, seen only by its own files: the drive table
// (letter -> host directory and/or disk image) beneath the DOS file layer,
// the disks (host_machine.cpp), the devices NUL, PRN and the program's own
// file (host_devices.cpp), the low megabyte, CMOS and the other ports and
// the clock (host_ports.cpp). The console goes to the HostConsole*
// functions.
//
// A drive without a mapping answers as DOS answers for a missing drive
// (InvalidDrive), a drive with a disk image only has sectors but no files
// (InvalidDrive for its files) unless the image holds a FAT file system,
// which then is the drive's files. Opening PRN without --printer fails with
// FileNotFound.
//
// Images are written only at flush points: a disk reset (DOS function
// 0Dh), a diskette of a stack taken out, and the exit.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/dos_files.h"
#include "platform/host/host_backend.h"
#include "platform/host/host_console.h"
#include "platform/host/host_directory.h"
#include "platform/host/host_disks.h"

inline constexpr uint32_t LowMemoryBytes = 0x100000;
inline constexpr size_t CmosBytes = 64;

// The machine's clock: the real one, or --date running on from the start.
struct HostClock {
    int64_t startNanoseconds = 0;
    bool hasDate = false;
    int64_t dateSeconds = 0;   // --date as host time at startNanoseconds
    void Start(const HostMachineOptions& options);
    [[nodiscard]] int64_t NowSeconds() const;
    [[nodiscard]] LocalDateTime Local() const;
    [[nodiscard]] uint32_t Ticks(uint32_t tickOffset) const;
};

// Memory, CMOS and the ports the program uses.
struct HostPorts {
    std::vector<uint8_t> memory;
    bool hasMemorySnapshot = false;
    uint32_t tickOffset = 0;

    std::array<uint8_t, CmosBytes> cmos = {};
    std::vector<uint8_t> cmosFileBytes;   // the whole file, its first 64 bytes mirrored by cmos
    std::string cmosPath;                 // real path; empty without --cmos
    uint8_t cmosIndex = 0;
    uint8_t timerData = 0;      // port 42h
    uint8_t timerControl = 0;   // port 43h
    uint8_t speakerGate = 0;    // port 61h

    // Reads --memory and --cmos; false with a message.
    bool Start(const HostMachineOptions& options, std::string& error);
    [[nodiscard]] uint16_t MemorySizeKb() const;
    uint32_t ReadLowMemory(uint32_t linearAddress, std::span<uint8_t> out) const;
    uint8_t In(uint16_t port, const HostClock& clock);
    void Out(uint16_t port, uint8_t value);
};

// The devices a host run has.
std::unique_ptr<DriveFile> OpenNulDevice();
OpenFileResult OpenProgramFile();
// Appends to the --printer file; FileNotFound without one.
OpenFileResult OpenPrinterFile(const std::string& printerFile);

class HostBackend final : public PlatformBackend, public DosDriveTable {
public:
    // A machine taken down in order is a flush point too.
    ~HostBackend() override { (void)CommitImages(); }
    bool Start(const HostMachineOptions& options, std::string& error);

    // ---- The drive table beneath the DOS file layer ----
    uint8_t CurrentDrive() override { return uint8_t(currentDrive - 'A'); }
    DosDriveState Drive(char letter, bool forFiles) override;
    OpenFileResult OpenDevice(DosDevice device, OpenMode mode) override;
    DosError DriveWriteCheck(char letter, const PathComponents& path) override;

    // ---- Files and drives ----
    HandleResult Open(const char* path, OpenMode mode) override { return files.Open(path, mode); }
    HandleResult Create(const char* path, uint8_t attributes, bool exclusive) override
    {
        return files.Create(path, attributes, exclusive);
    }
    CountResult Read(FileHandle handle, std::span<uint8_t> buffer) override { return files.Read(handle, buffer); }
    CountResult Write(FileHandle handle, std::span<const uint8_t> bytes) override { return files.Write(handle, bytes); }
    CountResult Append(FileHandle handle, std::span<const uint8_t> bytes) override
    {
        return files.Append(handle, bytes);
    }
    LargePositionResult Seek(FileHandle handle, int64_t offset, SeekOrigin origin, uint64_t limit) override
    {
        return files.Seek(handle, offset, origin, limit);
    }
    int64_t SizeAtOpen(FileHandle handle) override { return files.SizeAtOpen(handle); }
    DosError Close(FileHandle handle) override { return files.Close(handle); }
    HandleResult Duplicate(FileHandle handle) override { return files.Duplicate(handle); }
    DosError Delete(const char* path) override { return files.Delete(path); }
    DosError Rename(const char* oldPath, const char* newPath) override { return files.Rename(oldPath, newPath); }
    DosError Replace(const char* newPath, const char* path) override { return files.Replace(newPath, path); }
    AttributeResult GetAttributes(const char* path) override { return files.GetAttributes(path); }
    DosError SetAttributes(const char* path, uint8_t attributes) override
    {
        return files.SetAttributes(path, attributes);
    }
    DosError CheckWritable(const char* path) override { return files.CheckWritable(path); }
    FileTimeResult GetFileTime(FileHandle handle) override { return files.GetFileTime(handle); }
    DosError SetFileTime(FileHandle handle, uint16_t time, uint16_t date) override
    {
        return files.SetFileTime(handle, time, date);
    }
    DosError FindFirst(const char* pattern, uint8_t attributeMask, FindState& state) override
    {
        return files.FindFirst(pattern, attributeMask, state);
    }
    DosError FindNext(FindState& state) override { return files.FindNext(state); }
    void FindClose(FindState& state) override { files.FindClose(state); }
    void BeginDirectoryWalk(const char* directory, std::span<const std::string_view> readAhead) override
    {
        files.BeginDirectoryWalk(directory, readAhead);
    }
    void EndDirectoryWalk() override { files.EndDirectoryWalk(); }
    uint8_t GetCurrentDrive() override { return files.GetCurrentDrive(); }
    DosError GetCurrentDirectory(uint8_t drive, std::span<char, 64> out) override
    {
        return files.GetCurrentDirectory(drive, out);
    }
    DosError Truename(const char* path, std::span<char, 128> out) override { return files.Truename(path, out); }
    char Substitute(const char* directory) override;
    // The disk image in a drive now (a stack's current one), "" without.
    [[nodiscard]] std::string MediumIn(char letter) const;
    void EndSubstitute(char letter) override { files.EndSubstitute(letter); }
    WordResult IoctlIsRemovable(uint8_t drive) override { return files.IoctlIsRemovable(drive); }
    WordResult IoctlIsRemote(uint8_t drive) override { return files.IoctlIsRemote(drive); }
    void DiskReset() override;
    DosVersionInfo Version() override { return dosVersion; }
    FarPointer ListOfLists() override { return listOfLists; }
    [[noreturn]] void Exit(uint8_t code) override;

    // ---- Disks ----
    AbsoluteResult AbsoluteRead(uint8_t drive, uint16_t count, uint32_t sector, bool extended,
                                std::span<uint8_t> buffer) override;
    AbsoluteResult AbsoluteWrite(uint8_t drive, uint16_t count, uint32_t sector, bool extended,
                                 std::span<const uint8_t> buffer) override;
    uint8_t BiosDisk(uint8_t command, uint8_t biosDrive, uint8_t head, uint16_t cylinder, uint8_t sector, uint8_t count,
                     std::span<uint8_t> buffer) override;
    DriveParameters BiosDiskParameters(uint8_t biosDrive) override;
    uint8_t DriveBiosDisk(uint8_t drive) override;
    uint8_t BiosDiskWriteCheck(uint8_t biosDrive) override;

    // ---- Memory, ports, clock ----
    uint16_t MemorySizeKb() override { return ports.MemorySizeKb(); }
    uint32_t ReadLowMemory(uint32_t linearAddress, std::span<uint8_t> out) override
    {
        return ports.ReadLowMemory(linearAddress, out);
    }
    uint8_t PortIn(uint16_t port) override { return ports.In(port, clock); }
    void PortOut(uint16_t port, uint8_t value) override { ports.Out(port, value); }
    uint32_t Ticks() override { return clock.Ticks(ports.tickOffset); }
    void Idle() override;
    LocalDateTime LocalTime() override { return clock.Local(); }

    // ---- Console ----
    void Write(std::string_view text) override { HostConsoleWrite(text); }
    void SetCursor(int column, int row) override { HostConsoleSetCursor(column, row); }
    CursorPosition GetCursor() override { return HostConsoleGetCursor(); }
    void ClearScreen() override { HostConsoleClearScreen(); }
    void ClearToEndOfLine() override { HostConsoleClearToEndOfLine(); }
    int ScreenRows() override { return HostConsoleScreenRows(); }
    uint8_t GetAttribute() override { return HostConsoleGetAttribute(); }
    void SetAttribute(uint8_t attribute) override { HostConsoleSetAttribute(attribute); }
    void PutCells(int column, int row, std::span<const Cell> cells) override
    {
        HostConsolePutCells(column, row, cells);
    }
    void SaveRect(int left, int top, int right, int bottom, std::span<uint8_t> out) override
    {
        HostConsoleSaveRect(left, top, right, bottom, out);
    }
    void RestoreRect(int left, int top, int right, int bottom, std::span<const uint8_t> saved) override
    {
        HostConsoleRestoreRect(left, top, right, bottom, saved);
    }
    KeyRead ReadKey(bool echo) override;
    bool KeyAvailable() override { return HostConsoleKeyAvailable(); }
    bool TakeBreak() override { return HostConsoleTakeBreak(); }
    bool TakeTermination() override { return HostConsoleTakeTermination(); }
    bool OutputIsTerminal() override { return HostConsoleIsTerminal(); }

    // ---- Network: no NetWare shell on the host ----
    bool NetwareShellPresent() override { return false; }
    NetwareResult NetwareRequest(uint8_t, std::span<const uint8_t>, std::span<uint8_t>) override
    {
        return {0xFF, true};
    }
    bool NetwareDriveConnectionTable(std::span<uint8_t, 32>) override { return false; }
    bool NetwareServerNameTable(std::span<uint8_t, 8 * 48>) override { return false; }

    HostLocation Locate(const char* dosPath);

private:
    struct HostDrive {
        std::unique_ptr<DriveFileSystem> files;
        HostDirectoryDrive* directory = nullptr;   // files, when a host directory
        std::unique_ptr<HostDisk> disk;
        std::string imagePath;   // the disk image as given, with disk
        bool readOnly = false;
        bool filesFromImage = false;      // files is the image's file system
        std::vector<std::string> stack;   // diskette images still to come
        size_t nextInStack = 0;
        bool usedSinceInserted = false;
        bool changeAsked = false;   // a disk reset after use: the next key read changes the disk
        char diskOwner = 0;         // a partition's drive: the letter whose disk it is on
        std::string cdImage;        // a CD-ROM drive: its ISO 9660 image, the drive's files
        [[nodiscard]] bool Mapped() const { return files != nullptr || disk != nullptr; }
    };

    HostDisk* DiskByBios(uint8_t biosDrive, uint8_t& sameKind);
    // Opens a drive's disk image and, unless the drive has a directory,
    // its file system; false with a message.
    bool InsertImage(HostDrive& drive, char letter, const std::string& image, std::string& error);
    // True (with a message) when another letter's image is that very file.
    bool ImageInUse(char letter, const std::string& image, std::string& error) const;
    // The image's file system as the drive's files, with a note when it
    // has none or is damaged.
    void MountImageFiles(HostDrive& drive, char letter);
    // Every further DOS partition of the hard-disk images a drive of its
    // own, at the letters after the first image's that the user left free.
    void GivePartitionLetters(const std::array<bool, 26>& mapped);
    // Writes every image's pending changes; false when one could not be.
    bool CommitImages();

    std::array<HostDrive, 26> drives;
    char currentDrive = 'C';
    DosFiles files{*this};
    HostPorts ports;
    HostClock clock;
    std::string printerFile;
    DosVersionInfo dosVersion = {5, 0};
    FarPointer listOfLists = {};
};
