// The simulated machine: a PlatformBackend whose whole state is a plain
// record that a test fills, installs (InstallBackend(&sim)) and reads back.
//
//   SimMachine sim;
//   sim.AddFile("C:\\GAMES\\PLAY.COM", {0xE9, 0x10, 0x00});
//   sim.keys = {{'y'}};
//   InstallBackend(&sim);
//
// Files live in memory per drive, keyed by their upper-case path without
// the drive ("\GAMES\PLAY.COM"); a directory is an entry with the Directory
// attribute (the root always exists). Each drive is a MemoryDrive behind a
// FaultingDrive (memory_drive.h) beneath the DOS file layer every machine
// shares (dos_files.h), which keeps the handles and listings.
//
// Time: ticks advances by one on every BiosTicks read and by idleStep on
// every PlatformIdle; LocalTime is localTime plus the seconds those ticks
// make, so a wait on the clock always ends after a bounded number of polls.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/backend.h"
#include "platform/dos_files.h"
#include "platform/simulated/memory_drive.h"

inline constexpr size_t SimSectorSize = 512;
inline constexpr uint32_t SimMemoryBytes = 0x100000;

struct SimFile {
    std::vector<uint8_t> bytes = {};
    uint8_t attributes = 0;   // Attr bits; Directory for a directory
    uint16_t time = 0;        // DOS packed time and date
    uint16_t date = 0;
};

struct SimDrive {
    bool present = false;
    bool removable = false;
    bool remote = false;
    bool readOnly = false;                       // write-protected: writes fail with WriteProtected
    bool notReady = false;                       // every access fails with DriveNotReady
    std::map<std::string, SimFile> files = {};   // "\DIR\NAME.EXT" -> entry
    std::string currentDirectory = {};           // "" at the root, else "DIR\SUB"
    std::string volumeLabel = {};                // listed for attribute mask 08h
    // Logical sectors for AbsoluteRead/Write: taken from the BIOS disk
    // biosDrive (00h, 01h, 80h, 81h) at partitionOffset when biosDrive is
    // set, else from sectors at partitionOffset.
    int16_t biosDrive = -1;
    uint32_t partitionOffset = 0;
    std::vector<uint8_t> sectors = {};
};

struct SimBiosDisk {
    bool present = false;
    bool writeProtected = false;
    uint8_t heads = 2;
    uint16_t cylinders = 80;
    uint8_t sectorsPerTrack = 18;
    std::vector<uint8_t> image = {};   // heads * cylinders * sectorsPerTrack sectors
    uint8_t failStatus = 0;            // non-zero: reads and writes fail with it
    int failCount = -1;                // how many transfers fail; -1 every one
};

// Which file operation a fault applies to.
enum class SimOperation : uint8_t {
    Open,
    Create,
    Read,
    Write,
    Delete,
    Rename,
    GetAttributes,
    SetAttributes,
    Find,
    Any
};

// An injected failure: operation on path (full upper-case DOS path such as
// "C:\A.COM", or "" for any path) fails with error, count times (-1: always).
struct SimFault {
    std::string path = {};
    SimOperation operation = SimOperation::Any;
    DosError error = DosError::ReadFault;
    int count = -1;
};

struct SimKey {
    uint8_t code = 0;          // 00h: an extended key
    uint8_t scanCode = 0;      // for an extended key
    bool typedAhead = false;   // seen by the key-available test
};

struct SimPortWrite {
    uint16_t port = 0;
    uint8_t value = 0;
    uint32_t tick = 0;
};

// A change of what the speaker plays: timer-2 divisor and whether the gate
// (port 61h bits 0 and 1) is on, and the tick at which it changed.
struct SimTone {
    uint16_t divisor = 0;
    bool on = false;
    uint32_t tick = 0;
};

struct SimNetRequest {
    uint8_t function = 0;
    std::vector<uint8_t> request = {};
};

struct SimNetware {
    bool present = false;
    uint8_t connectionNumber = 0;   // 0: not logged in to a server
    uint32_t objectId = 0x01000001;
    std::string loginName = "SUPERVISOR";
    bool connectionInfoFails = false;
    bool logRequestFails = false;
    uint8_t driveConnections[32] = {};   // drive 0 = A:, server number or 0
    std::string serverNames[8] = {};
    std::vector<SimNetRequest> requests = {};   // every request, in order
};

struct SimMachine;

// Everything a test sets and reads; SimMachine copies it whole when a test
// starts over with "sim = SimMachine()".
struct SimState {
    SimDrive drives[26];
    uint8_t currentDrive = 2;   // C:
    DosVersionInfo dosVersion = {5, 0};
    FarPointer listOfLists = {};
    std::vector<SimFault> faults;

    SimBiosDisk biosDisks[4];          // 00h, 01h, 80h, 81h
    std::vector<uint8_t> biosResets;   // the drive of every BIOS reset, in order

    std::vector<uint8_t> memory = std::vector<uint8_t>(SimMemoryBytes);
    uint16_t memorySizeKb = 640;
    uint8_t cmos[64] = {};
    uint8_t cmosIndex = 0;
    uint8_t port61 = 0;
    uint8_t timerControl = 0;
    uint16_t timerDivisor = 0;
    bool timerHighByteNext = false;
    std::vector<SimPortWrite> portWrites;   // every write to 42h, 43h, 61h
    std::vector<SimTone> tones;

    Cell screen[ScreenRowsMax][ScreenColumns] = {};
    int cursorColumn = 1;
    int cursorRow = 1;
    uint8_t attribute = 0x07;
    int screenRows = 25;      // 0: the query fails
    std::string transcript;   // every byte written by teletype, BEL included
    // The screen as it stood when the program last read a key (what a
    // dialog showed while it waited).
    Cell keyScreen[ScreenRowsMax][ScreenColumns] = {};

    std::vector<SimKey> keys;   // the script; a key is typed when it is read
    size_t nextKey = 0;
    bool pendingScanCode = false;
    uint8_t scanCode = 0;
    bool breakPending = false;   // a Ctrl-C seen (or signalled)
    int endOfInputReads = 0;     // made-up Esc keys answered

    LocalDateTime localTime = {1994, 6, 15, 12, 0, 0, 3, 165};
    uint32_t ticks = 0;
    uint32_t idleStep = 1;
    // Called on every PlatformIdle, after the ticks advanced: lets a test
    // look at the screen or type a key while the program waits.
    void (*onIdle)(SimMachine& machine) = nullptr;

    bool printerPresent = false;
    std::string printer;

    SimNetware netware;

    bool exited = false;
    uint8_t exitCode = 0;
    // Called by Exit before the process ends (the scenario runner writes the
    // final state with it).
    void (*exitObserver)(const SimMachine& machine) = nullptr;

    // Whether an open tells the file's size (SizeAtOpen), as the host does.
    bool tellsSizeAtOpen = true;
};

struct SimMachine : SimState, PlatformBackend, DosDriveTable {
    // The DOS file layer over the drives; its handles and listings.
    DosFiles dos{*this};

    SimMachine();
    ~SimMachine() override;
    // A copy has the state and none of the open handles and listings.
    SimMachine(const SimMachine& other);
    SimMachine& operator=(const SimMachine& other);

    // ---- Fixture helpers ----
    // Adds a file (and any missing parent directories) on a present drive.
    void AddFile(const std::string& path, std::vector<uint8_t> bytes, uint8_t attributes = 0, uint16_t time = 0,
                 uint16_t date = 0);
    void AddDirectory(const std::string& path, uint8_t attributes = 0);
    // The entry for path, or nullptr.
    [[nodiscard]] SimFile* FindFile(const std::string& path);
    // 512-byte sector access to a BIOS disk's image by linear sector.
    [[nodiscard]] SimBiosDisk* BiosDiskFor(uint8_t biosDrive);
    [[nodiscard]] uint16_t NowDosTime() const;
    [[nodiscard]] uint16_t NowDosDate() const;

    // ---- PlatformBackend ----
    HandleResult Open(const char* path, OpenMode mode) override;
    HandleResult Create(const char* path, uint8_t attributes, bool exclusive) override;
    CountResult Read(FileHandle handle, std::span<uint8_t> buffer) override;
    CountResult Write(FileHandle handle, std::span<const uint8_t> bytes) override;
    CountResult Append(FileHandle handle, std::span<const uint8_t> bytes) override;
    LargePositionResult Seek(FileHandle handle, int64_t offset, SeekOrigin origin, uint64_t limit) override;
    int64_t SizeAtOpen(FileHandle handle) override;
    DosError Close(FileHandle handle) override;
    HandleResult Duplicate(FileHandle handle) override;
    DosError Delete(const char* path) override;
    DosError Rename(const char* oldPath, const char* newPath) override;
    DosError Replace(const char* newPath, const char* path) override;
    AttributeResult GetAttributes(const char* path) override;
    DosError SetAttributes(const char* path, uint8_t attributes) override;
    DosError CheckWritable(const char* path) override;
    FileTimeResult GetFileTime(FileHandle handle) override;
    DosError SetFileTime(FileHandle handle, uint16_t time, uint16_t date) override;
    DosError FindFirst(const char* pattern, uint8_t attributeMask, FindState& state) override;
    DosError FindNext(FindState& state) override;
    void FindClose(FindState& state) override;
    void BeginDirectoryWalk(const char* directory, std::span<const std::string_view> readAhead) override
    {
        dos.BeginDirectoryWalk(directory, readAhead);
    }
    void EndDirectoryWalk() override { dos.EndDirectoryWalk(); }
    uint8_t GetCurrentDrive() override;
    DosError GetCurrentDirectory(uint8_t drive, std::span<char, 64> out) override;
    DosError Truename(const char* path, std::span<char, 128> out) override;
    char Substitute(const char* directory) override { return dos.Substitute(directory); }
    void EndSubstitute(char letter) override { dos.EndSubstitute(letter); }
    void DiskReset() override;
    WordResult IoctlIsRemovable(uint8_t drive) override;
    WordResult IoctlIsRemote(uint8_t drive) override;
    DosVersionInfo Version() override;
    FarPointer ListOfLists() override;
    [[noreturn]] void Exit(uint8_t code) override;

    AbsoluteResult AbsoluteRead(uint8_t drive, uint16_t count, uint32_t sector, bool extended,
                                std::span<uint8_t> buffer) override;
    AbsoluteResult AbsoluteWrite(uint8_t drive, uint16_t count, uint32_t sector, bool extended,
                                 std::span<const uint8_t> buffer) override;
    uint8_t BiosDisk(uint8_t command, uint8_t biosDrive, uint8_t head, uint16_t cylinder, uint8_t sector, uint8_t count,
                     std::span<uint8_t> buffer) override;
    DriveParameters BiosDiskParameters(uint8_t biosDrive) override;
    uint8_t DriveBiosDisk(uint8_t drive) override;
    uint8_t BiosDiskWriteCheck(uint8_t biosDrive) override;

    uint16_t MemorySizeKb() override;
    uint32_t ReadLowMemory(uint32_t linearAddress, std::span<uint8_t> out) override;
    uint8_t PortIn(uint16_t port) override;
    void PortOut(uint16_t port, uint8_t value) override;
    uint32_t Ticks() override;
    void Idle() override;
    LocalDateTime LocalTime() override;

    void Write(std::string_view text) override;
    void SetCursor(int column, int row) override;
    CursorPosition GetCursor() override;
    void ClearScreen() override;
    void ClearToEndOfLine() override;
    int ScreenRows() override;
    uint8_t GetAttribute() override;
    void SetAttribute(uint8_t attribute) override;
    void PutCells(int column, int row, std::span<const Cell> cells) override;
    void SaveRect(int left, int top, int right, int bottom, std::span<uint8_t> out) override;
    void RestoreRect(int left, int top, int right, int bottom, std::span<const uint8_t> saved) override;
    KeyRead ReadKey(bool echo) override;
    bool KeyAvailable() override;
    bool TakeBreak() override;

    bool NetwareShellPresent() override;
    NetwareResult NetwareRequest(uint8_t function, std::span<const uint8_t> request, std::span<uint8_t> reply) override;
    bool NetwareDriveConnectionTable(std::span<uint8_t, 32> out) override;
    bool NetwareServerNameTable(std::span<uint8_t, 8 * 48> out) override;

    // ---- The drive table beneath the DOS file layer ----
    uint8_t CurrentDrive() override { return currentDrive; }
    DosDriveState Drive(char letter, bool forFiles) override;
    OpenFileResult OpenDevice(DosDevice device, OpenMode mode) override;

    // Takes one use of a matching fault; None when no fault applies.
    [[nodiscard]] DosError TakeFault(SimOperation operation, const std::string& fullPath);

private:
    void MakeDrives();
    std::unique_ptr<MemoryDrive> memoryDrives[26];
    std::unique_ptr<FaultingDrive> faultingDrives[26];
};
