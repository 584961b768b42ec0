// The host backend: the drive table (letter -> host directory and/or disk
// image), DOS path parsing, handles and listings, the devices NUL and PRN,
// the low megabyte, CMOS and the other ports, the clock. The console goes to
// the HostConsole* functions.
//
// Handles count up from 5 (after DOS's standard ones) and are never reused
// in a run, so a second close is a harmless InvalidHandle. A drive without
// a mapping answers as DOS answers for a missing drive (InvalidDrive), a
// drive with a disk image only has sectors but no files yet (InvalidDrive
// for its files) unless the image holds a FAT file system, which then is
// the drive's files. Opening PRN without --printer fails with FileNotFound.
//
// Images are written only at flush points: a disk reset (DOS function
// 0Dh), a diskette of a stack taken out, and the exit.
#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>
#ifdef TLVSCAN_LEAK_CHECK
#include <sanitizer/lsan_interface.h>
#endif

#include "platform/dos_names.h"
#include "platform/host/host_backend.h"
#include "platform/host/host_directory.h"
#include "platform/host/fat_volume.h"
#include "platform/host/host_disks.h"
#include "platform/host/posix_file.h"
#include "platform/host/findings_log.h"
#include "platform/text.h"

namespace {

constexpr uint32_t LowMemoryBytes = 0x100000;
constexpr size_t MaxOpenHandles = 255;
constexpr size_t CmosBytes = 64;

// A DOS path split into its drive and the components below the root.
struct DosPath {
    DosError error = DosError::None;
    char letter = 'C';
    PathComponents components;
};

DosPath FailedPath(DosError error)
{
    DosPath path;
    path.error = error;
    return path;
}

// "." and ".." are resolved (".." stops at the root) in every component,
// or in every component but the last when keepLast is set (a listing's
// pattern). A relative path starts at the drive's current directory, which
// is always its root here.
DosPath ParseDosPath(const char* text, char currentDrive, bool keepLast)
{
    DosPath path;
    if (text == nullptr || *text == '\0')
        return FailedPath(DosError::PathNotFound);
    std::string rest = text;
    std::replace(rest.begin(), rest.end(), '/', '\\');
    path.letter = currentDrive;
    if (rest.size() >= 2 && rest[1] == ':') {
        path.letter = FoldUpper(rest[0]);
        if (path.letter < 'A' || path.letter > 'Z')
            return FailedPath(DosError::InvalidDrive);
        rest.erase(0, 2);
    }
    if (rest.rfind("\\\\", 0) == 0)
        return FailedPath(DosError::PathNotFound);   // no network here
    PathComponents raw;
    size_t start = 0;
    while (start <= rest.size()) {
        size_t end = rest.find('\\', start);
        if (end == std::string::npos)
            end = rest.size();
        if (end > start)
            raw.push_back(rest.substr(start, end - start));
        start = end + 1;
    }
    for (size_t i = 0; i < raw.size(); ++i) {
        const bool last = i + 1 == raw.size();
        if (last && keepLast) {
            path.components.push_back(raw[i]);
        } else if (raw[i] == "..") {
            if (!path.components.empty())
                path.components.pop_back();
        } else if (raw[i] != ".") {
            path.components.push_back(raw[i]);
        }
    }
    return path;
}

bool IsDeviceName(std::string_view name, const char* device)
{
    return UpperText(name) == device;
}

// The running program's own file, read only: what the self-check reads
// under the name \DEV\TLVSCAN$ (the host passes that name as argument 0).
class ProgramFile final : public DriveFile {
public:
    explicit ProgramFile(int fd) : fd(fd) {}
    ~ProgramFile() override { (void)Close(); }
    CountResult Read(std::span<uint8_t> buffer) override
    {
        const ssize_t got = ReadFull(fd, buffer);
        return got < 0 ? CountResult{DosError::ReadFault, 0} : CountResult{DosError::None, uint32_t(got)};
    }
    CountResult Write(std::span<const uint8_t>) override { return {DosError::AccessDenied, 0}; }
    PositionResult Seek(int32_t offset, SeekOrigin origin) override
    {
        const int whence = origin == SeekOrigin::Start ? SEEK_SET : origin == SeekOrigin::Current ? SEEK_CUR : SEEK_END;
        const off_t here = lseek(fd, 0, SEEK_CUR);
        const off_t moved = lseek(fd, offset, whence);
        // A position before the start or past 4 GB is refused without moving.
        if (moved < 0 || moved > off_t(UINT32_MAX)) {
            if (here >= 0)
                (void)lseek(fd, here, SEEK_SET);
            return {DosError::InvalidFunction, uint32_t(here < 0 ? 0 : here)};
        }
        return {DosError::None, uint32_t(moved)};
    }
    FileTimeResult GetTime() override
    {
        struct stat st = {};
        const PackedTime packed = PackHostTime(fstat(fd, &st) == 0 ? int64_t(st.st_mtime) : int64_t(time(nullptr)));
        return {DosError::None, packed.time, packed.date};
    }
    DosError SetTime(uint16_t, uint16_t) override { return DosError::AccessDenied; }
    std::unique_ptr<DriveFile> Duplicate(DosError& error) override
    {
        const int copy = fcntl(fd, F_DUPFD_CLOEXEC, 0);
        error = copy < 0 ? DosError::TooManyOpenFiles : DosError::None;
        return copy < 0 ? nullptr : std::make_unique<ProgramFile>(copy);
    }
    DosError Close() override
    {
        if (fd >= 0)
            close(fd);
        fd = -1;
        return DosError::None;
    }

private:
    int fd = -1;
};

// NUL swallows writes and reads nothing; PRN appends to the --printer file.
class DeviceFile final : public DriveFile {
public:
    explicit DeviceFile(int fd) : fd(fd) {}
    ~DeviceFile() override { (void)Close(); }
    CountResult Read(std::span<uint8_t>) override { return {}; }
    CountResult Write(std::span<const uint8_t> bytes) override
    {
        if (fd >= 0 && WriteAll(fd, bytes) < bytes.size())
            return {DosError::WriteFault, 0};
        return {DosError::None, uint32_t(bytes.size())};
    }
    PositionResult Seek(int32_t, SeekOrigin) override { return {}; }
    FileTimeResult GetTime() override
    {
        const PackedTime now = PackHostTime(int64_t(time(nullptr)));
        return {DosError::None, now.time, now.date};
    }
    DosError SetTime(uint16_t, uint16_t) override { return DosError::None; }
    std::unique_ptr<DriveFile> Duplicate(DosError& error) override
    {
        const int copy = fd < 0 ? -1 : fcntl(fd, F_DUPFD_CLOEXEC, 0);
        error = fd >= 0 && copy < 0 ? DosError::TooManyOpenFiles : DosError::None;
        return error == DosError::None ? std::make_unique<DeviceFile>(copy) : nullptr;
    }
    DosError Close() override
    {
        if (fd >= 0)
            close(fd);
        fd = -1;
        return DosError::None;
    }

private:
    int fd = -1;   // -1 for NUL
};

uint8_t Bcd(int value)
{
    return uint8_t((value / 10 % 10) << 4 | value % 10);
}

int64_t MonotonicNanoseconds()
{
    struct timespec now = {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t(now.tv_sec) * 1000000000 + now.tv_nsec;
}


// Replaces path with bytes in one step; a path that is no regular file (a
// link, a device, a pipe) is written through in place instead.
bool ReplaceFile(const std::string& path, std::span<const uint8_t> bytes)
{
    struct stat target = {};
    if (lstat(path.c_str(), &target) == 0 && !S_ISREG(target.st_mode))
        return WriteInPlace(path, bytes);
    struct stat st = {};
    return WriteFileAtomically(path, bytes, stat(path.c_str(), &st) == 0 ? st.st_mode & 07777 : 0600);
}

class HostBackend final : public PlatformBackend {
public:
    // A machine taken down in order is a flush point too.
    ~HostBackend() override { (void)CommitImages(); }
    bool Start(const HostMachineOptions& options, std::string& error);

    HandleResult Open(const char* path, OpenMode mode) override;
    HandleResult Create(const char* path, uint8_t attributes, bool exclusive) override;
    CountResult Read(FileHandle handle, std::span<uint8_t> buffer) override;
    CountResult Write(FileHandle handle, std::span<const uint8_t> bytes) override;
    PositionResult Seek(FileHandle handle, int32_t offset, SeekOrigin origin) override;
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
    uint8_t GetCurrentDrive() override { return uint8_t(currentDrive - 'A'); }
    DosError GetCurrentDirectory(uint8_t drive, std::span<char, 64> out) override;
    DosError Truename(const char* path, std::span<char, 128> out) override;
    void DiskReset() override;
    WordResult IoctlIsRemovable(uint8_t drive) override;
    WordResult IoctlIsRemote(uint8_t drive) override;
    DosVersionInfo Version() override { return dosVersion; }
    FarPointer ListOfLists() override { return listOfLists; }
    [[noreturn]] void Exit(uint8_t code) override;

    AbsoluteResult AbsoluteRead(uint8_t drive, uint16_t count, uint32_t sector, bool extended,
                                std::span<uint8_t> buffer) override;
    AbsoluteResult AbsoluteWrite(uint8_t drive, uint16_t count, uint32_t sector, bool extended,
                                 std::span<const uint8_t> buffer) override;
    uint8_t BiosDisk(uint8_t command, uint8_t biosDrive, uint8_t head, uint16_t cylinder, uint8_t sector,
                     uint8_t count, std::span<uint8_t> buffer) override;
    DriveParameters BiosDiskParameters(uint8_t biosDrive) override;
    uint8_t DriveBiosDisk(uint8_t drive) override;
    uint8_t BiosDiskWriteCheck(uint8_t biosDrive) override;

    uint16_t MemorySizeKb() override;
    uint32_t ReadLowMemory(uint32_t linearAddress, std::span<uint8_t> out) override;
    uint8_t PortIn(uint16_t port) override;
    void PortOut(uint16_t port, uint8_t value) override;
    uint32_t Ticks() override;
    void Idle() override
    {
        HostConsoleFlush();   // text written before a wait shows during it
        usleep(1000);
    }
    LocalDateTime LocalTime() override;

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

    // No NetWare shell on the host.
    bool NetwareShellPresent() override { return false; }
    NetwareResult NetwareRequest(uint8_t, std::span<const uint8_t>, std::span<uint8_t>) override
    {
        return {0xFF, true};
    }
    bool NetwareDriveConnectionTable(std::span<uint8_t, 32>) override { return false; }
    bool NetwareServerNameTable(std::span<uint8_t, 8 * 48>) override { return false; }

    HostLocation Locate(const char* dosPath);

private:
    // The last file deleted or renamed away, as the host spelt it, so that
    // a finding about it can still name it.
    struct GoneFile {
        char letter = 0;
        PathComponents components;
        std::string hostPath;
    };
    void RememberGone(const DosPath& path);
    GoneFile gone;

    struct Drive {
        std::unique_ptr<DriveFileSystem> files;
        HostDirectoryDrive* directory = nullptr;   // files, when a host directory
        std::unique_ptr<HostDisk> disk;
        std::string imagePath;   // the disk image as given, with disk
        bool readOnly = false;
        bool filesFromImage = false;          // files is the image's file system
        std::vector<std::string> stack;       // diskette images still to come
        size_t nextInStack = 0;
        bool usedSinceInserted = false;
        bool changeAsked = false;             // a disk reset after use: the next key read changes the disk
        [[nodiscard]] bool Mapped() const { return files != nullptr || disk != nullptr; }
    };
    struct Listing {
        std::vector<DriveEntry> entries;
        size_t next = 0;
    };
    enum class Device : uint8_t { None, Nul, Printer, Program };

    // The drive of a DOS drive number counted from 1 (0 = current), or nullptr.
    Drive* DriveByNumber(uint8_t drive, char& letter);
    // The file system of a parsed path; error InvalidDrive when it has none.
    DriveFileSystem* FilesOf(const DosPath& path, DosError& error);
    Device DeviceOf(const DosPath& path, DosError& error);
    HandleResult AddHandle(std::unique_ptr<DriveFile> file);
    DriveFile* FileOf(FileHandle handle);
    HandleResult OpenDevice(Device device);
    HostDisk* DiskByBios(uint8_t biosDrive, uint8_t& sameKind);
    // Opens a drive's disk image and, unless the drive has a directory,
    // its file system; false with a message.
    bool InsertImage(Drive& drive, char letter, const std::string& image, std::string& error);
    // Writes every image's pending changes; false when one could not be.
    bool CommitImages();
    int64_t NowSeconds();
    uint8_t CmosRead(uint8_t index);
    void CmosWrite(uint8_t index, uint8_t value);

    std::array<Drive, 26> drives;
    char currentDrive = 'C';
    std::map<int32_t, std::unique_ptr<DriveFile>> handles;
    int32_t nextHandle = 5;
    std::map<uint32_t, Listing> listings;
    uint32_t nextListing = 1;

    std::vector<uint8_t> memory;
    bool hasMemorySnapshot = false;
    uint32_t tickOffset = 0;
    int64_t startNanoseconds = 0;
    bool hasDate = false;
    int64_t dateSeconds = 0;   // --date as host time at startNanoseconds

    std::array<uint8_t, CmosBytes> cmos = {};
    std::vector<uint8_t> cmosFileBytes;   // the whole file, its first 64 bytes mirrored by cmos
    std::string cmosPath;                 // real path; empty without --cmos
    uint8_t cmosIndex = 0;
    uint8_t timerData = 0;     // port 42h
    uint8_t timerControl = 0;  // port 43h
    uint8_t speakerGate = 0;   // port 61h

    std::string printerFile;
    DosVersionInfo dosVersion = {5, 0};
    FarPointer listOfLists = {};
};

bool HostBackend::Start(const HostMachineOptions& options, std::string& error)
{
    std::vector<HostDriveMapping> mappings = options.drives;
    if (mappings.empty()) {
        char* here = getcwd(nullptr, 0);
        mappings.push_back({'C', here != nullptr ? here : ".", "", false});
        free(here);
    }
    for (const HostDriveMapping& mapping : mappings) {
        const char letter = FoldUpper(mapping.letter);
        if (letter < 'A' || letter > 'Z') {
            error = std::string("not a drive letter: ") + mapping.letter;
            return false;
        }
        Drive& drive = drives[size_t(letter - 'A')];
        drive.readOnly = drive.readOnly || mapping.readOnly;
        if (!mapping.directory.empty()) {
            std::unique_ptr<HostDirectoryDrive> directory =
                MakeHostDirectoryFileSystem(mapping.directory, drive.readOnly, error);
            if (directory == nullptr)
                return false;
            drive.directory = directory.get();
            drive.files = std::move(directory);
        }
        if (!mapping.diskImage.empty()) {
            for (const HostDiskStack& stack : options.diskStacks)
                if (FoldUpper(stack.letter) == letter)
                    drive.stack = stack.images;
            // A bad image of a stack is skipped with its note, the first as
            // any other; the run ends only when none of them can be used.
            std::string first = mapping.diskImage;
            while (!InsertImage(drive, letter, first, error)) {
                if (drive.nextInStack >= drive.stack.size())
                    return false;
                fprintf(stderr, "tlvscan: %s; the next diskette follows\n", error.c_str());
                error.clear();
                first = drive.stack[drive.nextInStack++];
            }
            if (!drive.stack.empty())
                fprintf(stderr, "tlvscan: %s is in drive %c:\n", first.c_str(), letter);
        }
        if (!drive.Mapped()) {
            error = std::string("drive ") + letter + ": has neither a directory nor a disk image";
            return false;
        }
    }
    // Hard-disk images are the BIOS disks 80h, 81h, ... in letter order, so
    // that each letter's records are read and written on its own image.
    uint8_t nextHardDisk = 0x80;
    for (Drive& drive : drives)
        if (drive.disk != nullptr && !drive.disk->diskette)
            drive.disk->biosDrive = nextHardDisk++;
    currentDrive = FoldUpper(options.currentDrive);

    // Without a snapshot low memory reads as zeros, and nothing is held for it.
    if (!options.memoryFile.empty()) {
        memory.assign(LowMemoryBytes, 0);
        std::vector<uint8_t> snapshot;
        if (!ReadSmallFile(options.memoryFile, LowMemoryBytes, snapshot)) {
            error = "cannot read memory snapshot " + options.memoryFile;
            return false;
        }
        std::copy(snapshot.begin(), snapshot.end(), memory.begin());
        hasMemorySnapshot = true;
        tickOffset = uint32_t(memory[0x46C] | memory[0x46D] << 8 | memory[0x46E] << 16 | uint32_t(memory[0x46F]) << 24);
    }
    if (!options.cmosFile.empty()) {
        char* real = realpath(options.cmosFile.c_str(), nullptr);
        if (real != nullptr) {
            cmosPath = real;
            free(real);
        }
        if (cmosPath.empty() || !ReadSmallFile(cmosPath, 4096, cmosFileBytes) || cmosFileBytes.size() < CmosBytes) {
            error = "cannot read CMOS file (at least 64 bytes) " + options.cmosFile;
            return false;
        }
        std::copy_n(cmosFileBytes.begin(), CmosBytes, cmos.begin());
    }
    startNanoseconds = MonotonicNanoseconds();
    if (options.hasDate) {
        struct tm local = {};
        local.tm_year = options.date.year - 1900;
        local.tm_mon = options.date.month - 1;
        local.tm_mday = options.date.day;
        local.tm_hour = options.date.hour;
        local.tm_min = options.date.minute;
        local.tm_sec = options.date.second;
        local.tm_isdst = -1;
        hasDate = true;
        dateSeconds = int64_t(mktime(&local));
    }
    printerFile = options.printerFile;
    dosVersion = options.dosVersion;
    listOfLists = options.listOfLists;
    return true;
}

// ---- Files ----

DriveFileSystem* HostBackend::FilesOf(const DosPath& path, DosError& error)
{
    if (path.error != DosError::None) {
        error = path.error;
        return nullptr;
    }
    Drive& drive = drives[size_t(path.letter - 'A')];
    drive.usedSinceInserted = true;
    DriveFileSystem* files = drive.files.get();
    error = files != nullptr ? DosError::None : DosError::InvalidDrive;
    return files;
}

// NUL and PRN name a device in the root, in \DEV, or in any existing directory.
HostBackend::Device HostBackend::DeviceOf(const DosPath& path, DosError& error)
{
    error = DosError::None;
    if (path.error != DosError::None || path.components.empty())
        return Device::None;
    const std::string& last = path.components.back();
    if (path.components.size() == 2 && IsDeviceName(path.components[0], "DEV") &&
        IsDeviceName(last, ProgramDeviceName))
        return Device::Program;
    const Device device = IsDeviceName(last, "NUL") ? Device::Nul
                          : IsDeviceName(last, "PRN") ? Device::Printer
                                                      : Device::None;
    if (device == Device::None)
        return device;
    const PathComponents directory(path.components.begin(), path.components.end() - 1);
    if (directory.empty() || (directory.size() == 1 && IsDeviceName(directory[0], "DEV")))
        return device;
    DriveFileSystem* files = FilesOf(path, error);
    if (files == nullptr)
        return Device::None;
    const AttributeResult found = files->GetAttributes(directory);
    if (found.error != DosError::None || (found.attributes & Attr::Directory) == 0) {
        error = DosError::PathNotFound;
        return Device::None;
    }
    return device;
}

HandleResult HostBackend::AddHandle(std::unique_ptr<DriveFile> file)
{
    if (handles.size() >= MaxOpenHandles)
        return {DosError::TooManyOpenFiles, {}};
    const int32_t value = nextHandle++;
    handles[value] = std::move(file);
    return {DosError::None, {value}};
}

DriveFile* HostBackend::FileOf(FileHandle handle)
{
    const auto found = handles.find(handle.value);
    return found != handles.end() ? found->second.get() : nullptr;
}

HandleResult HostBackend::OpenDevice(Device device)
{
    if (device == Device::Nul)
        return AddHandle(std::make_unique<DeviceFile>(-1));
    if (device == Device::Program) {
        const int fd = open("/proc/self/exe", O_RDONLY | O_CLOEXEC);
        if (fd < 0)
            return {DosError::FileNotFound, {}};
        return AddHandle(std::make_unique<ProgramFile>(fd));
    }
    if (printerFile.empty())
        return {DosError::FileNotFound, {}};
    const int fd = open(printerFile.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_CLOEXEC | O_NOCTTY, 0666);
    if (fd < 0)
        return {DosErrorFromErrno(errno, HostIo::Write), {}};
    return AddHandle(std::make_unique<DeviceFile>(fd));
}

HandleResult HostBackend::Open(const char* text, OpenMode mode)
{
    const DosPath path = ParseDosPath(text, currentDrive, false);
    DosError error = DosError::None;
    const Device device = DeviceOf(path, error);
    if (error != DosError::None)
        return {error, {}};
    if (device == Device::Printer && mode == OpenMode::Read)
        return {DosError::FileNotFound, {}};   // the printer only takes output
    if (device == Device::Program && mode != OpenMode::Read)
        return {DosError::AccessDenied, {}};
    if (device != Device::None)
        return OpenDevice(device);
    DriveFileSystem* files = FilesOf(path, error);
    if (files == nullptr)
        return {error, {}};
    if (handles.size() >= MaxOpenHandles)
        return {DosError::TooManyOpenFiles, {}};
    OpenFileResult opened = files->Open(path.components, mode);
    if (opened.error != DosError::None)
        return {opened.error, {}};
    return AddHandle(std::move(opened.file));
}

HandleResult HostBackend::Create(const char* text, uint8_t attributes, bool exclusive)
{
    const DosPath path = ParseDosPath(text, currentDrive, false);
    DosError error = DosError::None;
    const Device device = DeviceOf(path, error);
    if (error != DosError::None)
        return {error, {}};
    if (device == Device::Program)
        return {DosError::AccessDenied, {}};
    if (device != Device::None)
        return OpenDevice(device);
    DriveFileSystem* files = FilesOf(path, error);
    if (files == nullptr)
        return {error, {}};
    if (handles.size() >= MaxOpenHandles)
        return {DosError::TooManyOpenFiles, {}};
    OpenFileResult created = files->Create(path.components, attributes, exclusive);
    if (created.error != DosError::None)
        return {created.error, {}};
    return AddHandle(std::move(created.file));
}

CountResult HostBackend::Read(FileHandle handle, std::span<uint8_t> buffer)
{
    DriveFile* file = FileOf(handle);
    return file != nullptr ? file->Read(buffer) : CountResult{DosError::InvalidHandle, 0};
}

CountResult HostBackend::Write(FileHandle handle, std::span<const uint8_t> bytes)
{
    DriveFile* file = FileOf(handle);
    return file != nullptr ? file->Write(bytes) : CountResult{DosError::InvalidHandle, 0};
}

PositionResult HostBackend::Seek(FileHandle handle, int32_t offset, SeekOrigin origin)
{
    DriveFile* file = FileOf(handle);
    return file != nullptr ? file->Seek(offset, origin) : PositionResult{DosError::InvalidHandle, 0};
}

int64_t HostBackend::SizeAtOpen(FileHandle handle)
{
    const DriveFile* file = FileOf(handle);
    return file != nullptr ? file->SizeAtOpen() : -1;
}

DosError HostBackend::Close(FileHandle handle)
{
    const auto found = handles.find(handle.value);
    if (found == handles.end())
        return DosError::InvalidHandle;
    const DosError result = found->second->Close();
    handles.erase(found);
    return result;
}

HandleResult HostBackend::Duplicate(FileHandle handle)
{
    DriveFile* file = FileOf(handle);
    if (file == nullptr)
        return {DosError::InvalidHandle, {}};
    if (handles.size() >= MaxOpenHandles)
        return {DosError::TooManyOpenFiles, {}};
    DosError error = DosError::None;
    std::unique_ptr<DriveFile> copy = file->Duplicate(error);
    if (copy == nullptr)
        return {error, {}};
    return AddHandle(std::move(copy));
}

DosError HostBackend::Delete(const char* text)
{
    const DosPath path = ParseDosPath(text, currentDrive, false);
    DosError error = DosError::None;
    if (DeviceOf(path, error) != Device::None)
        return DosError::AccessDenied;
    DriveFileSystem* files = FilesOf(path, error);
    if (files == nullptr)
        return error;
    RememberGone(path);
    return files->Delete(path.components);
}

DosError HostBackend::Rename(const char* oldText, const char* newText)
{
    const DosPath from = ParseDosPath(oldText, currentDrive, false);
    const DosPath to = ParseDosPath(newText, currentDrive, false);
    DosError error = DosError::None;
    DriveFileSystem* files = FilesOf(from, error);
    if (files == nullptr)
        return error;
    if (to.error != DosError::None)
        return to.error;
    if (to.letter != from.letter)
        return DosError::NotSameDevice;
    RememberGone(from);
    return files->Rename(from.components, to.components);
}

void HostBackend::RememberGone(const DosPath& path)
{
    const Drive& drive = drives[size_t(path.letter - 'A')];
    gone = {};
    if (drive.directory == nullptr)
        return;
    gone.letter = path.letter;
    gone.components = path.components;
    gone.hostPath = drive.directory->HostPathOf(path.components);
}

DosError HostBackend::Replace(const char* newText, const char* text)
{
    const DosPath from = ParseDosPath(newText, currentDrive, false);
    const DosPath to = ParseDosPath(text, currentDrive, false);
    DosError error = DosError::None;
    if (DeviceOf(from, error) != Device::None || DeviceOf(to, error) != Device::None)
        return DosError::AccessDenied;
    DriveFileSystem* files = FilesOf(from, error);
    if (files == nullptr)
        return error;
    if (to.error != DosError::None)
        return to.error;
    if (to.letter != from.letter)
        return DosError::NotSameDevice;
    return files->Replace(from.components, to.components);
}

AttributeResult HostBackend::GetAttributes(const char* text)
{
    const DosPath path = ParseDosPath(text, currentDrive, false);
    DosError error = DosError::None;
    if (DeviceOf(path, error) != Device::None)
        return {DosError::None, 0};
    if (error != DosError::None)
        return {error, 0};
    DriveFileSystem* files = FilesOf(path, error);
    return files != nullptr ? files->GetAttributes(path.components) : AttributeResult{error, 0};
}

DosError HostBackend::SetAttributes(const char* text, uint8_t attributes)
{
    const DosPath path = ParseDosPath(text, currentDrive, false);
    DosError error = DosError::None;
    if (DeviceOf(path, error) != Device::None)
        return DosError::AccessDenied;
    DriveFileSystem* files = FilesOf(path, error);
    return files != nullptr ? files->SetAttributes(path.components, attributes) : error;
}

DosError HostBackend::CheckWritable(const char* text)
{
    const DosPath path = ParseDosPath(text, currentDrive, false);
    DosError error = DosError::None;
    if (path.error != DosError::None)
        return path.error;
    const Drive& drive = drives[size_t(path.letter - 'A')];
    if (!drive.Mapped())
        return DosError::InvalidDrive;
    if (drive.readOnly)
        return DosError::WriteProtected;
    // Files on the image are written to the image.
    if (drive.files == nullptr || drive.filesFromImage)
        return drive.disk != nullptr && drive.disk->writeProtected ? DosError::WriteProtected : DosError::None;
    const PathComponents directory(path.components.begin(), path.components.end() - (path.components.empty() ? 0 : 1));
    error = drive.files->CheckWritable(directory);
    return error;
}

FileTimeResult HostBackend::GetFileTime(FileHandle handle)
{
    DriveFile* file = FileOf(handle);
    return file != nullptr ? file->GetTime() : FileTimeResult{DosError::InvalidHandle, 0, 0};
}

DosError HostBackend::SetFileTime(FileHandle handle, uint16_t time, uint16_t date)
{
    DriveFile* file = FileOf(handle);
    return file != nullptr ? file->SetTime(time, date) : DosError::InvalidHandle;
}

// ---- Listings ----

namespace {

// An entry shows when its hidden, system and directory bits are all in
// the mask; a mask of exactly 08h asks for the volume label, which host
// drives do not have.
bool ShownByMask(uint8_t attributes, uint8_t mask)
{
    const uint8_t special = Attr::Hidden | Attr::System | Attr::Directory;
    return (attributes & special & ~mask) == 0;
}

void FillFindState(const DriveEntry& entry, FindState& state)
{
    state.attributes = entry.attributes;
    state.time = entry.time;
    state.date = entry.date;
    state.size = entry.size;
    const size_t length = std::min(entry.name.size(), FindNameSize - 1);
    std::memcpy(state.name, entry.name.data(), length);
    state.name[length] = '\0';
}

}  // namespace


DosError HostBackend::FindFirst(const char* pattern, uint8_t attributeMask, FindState& state)
{
    FindClose(state);
    const DosPath path = ParseDosPath(pattern, currentDrive, true);
    DosError error = DosError::None;
    const Device device = DeviceOf(path, error);
    if (error != DosError::None)
        return error;
    Listing listing;
    if (device != Device::None) {
        listing.entries.push_back({device == Device::Nul ? "NUL" : "PRN", 0, 0, 0x21, 0});
    } else {
        DriveFileSystem* files = FilesOf(path, error);
        if (files == nullptr)
            return error;
        if (path.components.empty())
            return DosError::NoMoreFiles;
        const std::string& last = path.components.back();
        const PathComponents directory(path.components.begin(), path.components.end() - 1);
        for (const std::string& part : directory)
            if (HasWildcards(part))
                return DosError::PathNotFound;
        std::vector<DriveEntry> entries;
        HostDirectoryDrive* byName = drives[size_t(path.letter - 'A')].directory;
        const DosError listed = byName != nullptr ? byName->ListMatching(directory, !directory.empty(), last, entries)
                                                  : files->List(directory, !directory.empty(), entries);
        if (listed != DosError::None)
            return listed;
        // A mask of exactly 08h lists the volume label only; other masks
        // never show it.
        const bool labelOnly = attributeMask == Attr::Volume;
        for (DriveEntry& entry : entries) {
            const bool label = (entry.attributes & Attr::Volume) != 0;
            if (label == labelOnly && (labelOnly || ShownByMask(entry.attributes, attributeMask)) &&
                DosNameMatches(last, entry.name))
                listing.entries.push_back(std::move(entry));
        }
    }
    if (listing.entries.empty())
        return DosError::NoMoreFiles;
    state.id = nextListing++;
    listings[state.id] = std::move(listing);
    return FindNext(state);
}

DosError HostBackend::FindNext(FindState& state)
{
    const auto found = listings.find(state.id);
    if (found == listings.end())
        return DosError::NoMoreFiles;
    Listing& listing = found->second;
    if (listing.next >= listing.entries.size())
        return DosError::NoMoreFiles;
    FillFindState(listing.entries[listing.next++], state);
    return DosError::None;
}

void HostBackend::FindClose(FindState& state)
{
    if (state.id != 0)
        listings.erase(state.id);
    state.id = 0;
}

// ---- Drives and directories ----

HostBackend::Drive* HostBackend::DriveByNumber(uint8_t drive, char& letter)
{
    letter = drive == 0 ? currentDrive : char('A' + drive - 1);
    if (letter < 'A' || letter > 'Z')
        return nullptr;
    Drive& found = drives[size_t(letter - 'A')];
    return found.Mapped() ? &found : nullptr;
}

DosError HostBackend::GetCurrentDirectory(uint8_t drive, std::span<char, 64> out)
{
    char letter = 'C';
    if (DriveByNumber(drive, letter) == nullptr)
        return DosError::InvalidDrive;
    out[0] = '\0';   // every drive stays at its root
    return DosError::None;
}

DosError HostBackend::Truename(const char* text, std::span<char, 128> out)
{
    const DosPath path = ParseDosPath(text, currentDrive, false);
    if (path.error != DosError::None)
        return path.error;
    const Drive& drive = drives[size_t(path.letter - 'A')];
    if (!drive.Mapped())
        return DosError::InvalidDrive;
    PathComponents listed;
    if (drive.files != nullptr) {
        if (!path.components.empty() && HasWildcards(path.components.back())) {
            const PathComponents directory(path.components.begin(), path.components.end() - 1);
            const DosError error = drive.files->ListedPath(directory, listed);
            if (error != DosError::None)
                return error;
            listed.push_back(UpperText(path.components.back()));
        } else {
            const DosError error = drive.files->ListedPath(path.components, listed);
            if (error != DosError::None)
                return error;
        }
    } else {
        for (const std::string& part : path.components)
            listed.push_back(UpperText(part));
    }
    std::string canonical = std::string(1, path.letter) + ":\\";
    for (size_t i = 0; i < listed.size(); ++i)
        canonical += (i > 0 ? "\\" : "") + listed[i];
    if (canonical.size() >= out.size())
        return DosError::PathNotFound;
    std::memcpy(out.data(), canonical.c_str(), canonical.size() + 1);
    return DosError::None;
}

WordResult HostBackend::IoctlIsRemovable(uint8_t drive)
{
    char letter = 'C';
    if (DriveByNumber(drive, letter) == nullptr)
        return {DosError::InvalidDrive, 0};
    return {DosError::None, uint16_t(letter == 'A' || letter == 'B' ? 0 : 1)};
}

WordResult HostBackend::IoctlIsRemote(uint8_t drive)
{
    char letter = 'C';
    if (DriveByNumber(drive, letter) == nullptr)
        return {DosError::InvalidDrive, 0};
    return {DosError::None, 0};
}

void HostBackend::Exit(uint8_t code)
{
    // A --screen file that could not be written fails the run.
    if (!HostConsoleEnd())
        code = 2;
    FindingsLogFinish(code);
    // What the drives could not show is said once, at the end.
    uint64_t skipped = 0;
    for (const Drive& drive : drives)
        if (drive.directory != nullptr)
            skipped += drive.directory->SkippedEntries();
    if (skipped != 0)
        fprintf(stderr, "tlvscan: %llu host %s skipped (not DOS names, devices, pipes, links out of the drive)\n",
                static_cast<unsigned long long>(skipped), skipped == 1 ? "entry" : "entries");
    handles.clear();
    (void)CommitImages();
    for (Drive& drive : drives)
        if (drive.disk != nullptr)
            CloseHostDisk(*drive.disk);
    fflush(stdout);
    fflush(stderr);
#ifdef TLVSCAN_LEAK_CHECK
    // _exit skips the leak check a sanitizer build makes at a normal end.
    __lsan_do_leak_check();
#endif
    _exit(code);
}

// ---- Disks ----

AbsoluteResult HostBackend::AbsoluteRead(uint8_t drive, uint16_t count, uint32_t sector, bool extended,
                                         std::span<uint8_t> buffer)
{
    if (drive >= drives.size() || drives[drive].disk == nullptr)
        return {-1, 0x8002};
    drives[drive].usedSinceInserted = true;
    return HostAbsoluteRead(*drives[drive].disk, count, sector, extended, buffer);
}

AbsoluteResult HostBackend::AbsoluteWrite(uint8_t drive, uint16_t count, uint32_t sector, bool extended,
                                          std::span<const uint8_t> buffer)
{
    if (drive >= drives.size() || drives[drive].disk == nullptr)
        return {-1, 0x8002};
    drives[drive].usedSinceInserted = true;
    return HostAbsoluteWrite(*drives[drive].disk, count, sector, extended, buffer);
}

// The disk of a BIOS drive number, and how many disks of its kind there are.
HostDisk* HostBackend::DiskByBios(uint8_t biosDrive, uint8_t& sameKind)
{
    HostDisk* found = nullptr;
    sameKind = 0;
    for (Drive& drive : drives) {
        if (drive.disk == nullptr || (drive.disk->biosDrive & 0x80) != (biosDrive & 0x80))
            continue;
        ++sameKind;
        if (drive.disk->biosDrive == biosDrive) {
            found = drive.disk.get();
            drive.usedSinceInserted = true;
        }
    }
    return found;
}

uint8_t HostBackend::BiosDisk(uint8_t command, uint8_t biosDrive, uint8_t head, uint16_t cylinder, uint8_t sector,
                              uint8_t count, std::span<uint8_t> buffer)
{
    if (command == BiosCommand::Reset)
        return BiosStatus::Ok;
    if (command != BiosCommand::Read && command != BiosCommand::Write)
        return BiosStatus::BadCommand;
    uint8_t sameKind = 0;
    HostDisk* disk = DiskByBios(biosDrive, sameKind);
    if (disk == nullptr)
        return BiosStatus::Timeout;
    return HostDiskTransfer(*disk, command == BiosCommand::Write, head, cylinder, sector, count, buffer);
}

DriveParameters HostBackend::BiosDiskParameters(uint8_t biosDrive)
{
    uint8_t sameKind = 0;
    const HostDisk* disk = DiskByBios(biosDrive, sameKind);
    if (disk == nullptr) {
        DriveParameters missing;
        missing.status = BiosStatus::Timeout;
        missing.driveCount = sameKind;
        return missing;
    }
    return HostDiskParameters(*disk, sameKind);
}

uint8_t HostBackend::DriveBiosDisk(uint8_t drive)
{
    if (drive >= drives.size() || drives[drive].disk == nullptr)
        return NoBiosDisk;
    return drives[drive].disk->biosDrive;
}

uint8_t HostBackend::BiosDiskWriteCheck(uint8_t biosDrive)
{
    uint8_t sameKind = 0;
    const HostDisk* disk = DiskByBios(biosDrive, sameKind);
    if (disk == nullptr)
        return BiosStatus::Timeout;
    return disk->writeProtected ? BiosStatus::WriteProtected : BiosStatus::Ok;
}

// ---- Disk images ----

bool HostBackend::InsertImage(Drive& drive, char letter, const std::string& image, std::string& error)
{
    std::unique_ptr<HostDisk> disk = OpenHostDisk(image, letter, drive.readOnly, error);
    if (disk == nullptr)
        return false;
    if (drive.disk != nullptr && !disk->diskette)
        disk->biosDrive = drive.disk->biosDrive;   // the next image of a letter is its BIOS disk
    drive.disk = std::move(disk);
    drive.imagePath = image;
    drive.usedSinceInserted = false;
    if (drive.files != nullptr && !drive.filesFromImage)
        return true;   // --drive gives the files; the image gives the sectors
    drive.files.reset();
    drive.filesFromImage = false;
    FatMount mount = MountFatVolume(drive.disk->image, uint64_t(drive.disk->partitionStart) * 512,
                                    uint64_t(drive.disk->partitionSectors) * 512, drive.readOnly,
                                    [this] { return PackHostTime(NowSeconds()); });
    if (!mount.problem.empty()) {
        fprintf(stderr, "tlvscan: %c: %s: %s\n", letter, image.c_str(), mount.problem.c_str());
        if (mount.files != nullptr)
            drive.disk->image->Protect();   // a damaged file system is never written
        drive.disk->writeProtected = !drive.disk->image->Writable();
    }
    if (mount.files != nullptr) {
        drive.files = std::move(mount.files);
        drive.filesFromImage = true;
    }
    return true;
}

bool HostBackend::CommitImages()
{
    bool ok = true;
    for (Drive& drive : drives) {
        std::string error;
        if (drive.disk != nullptr && !drive.disk->image->Commit(error)) {
            fprintf(stderr, "tlvscan: %s\n", error.c_str());
            ok = false;
        }
    }
    return ok;
}

void HostBackend::DiskReset()
{
    (void)CommitImages();
    for (Drive& drive : drives)
        drive.changeAsked = drive.disk != nullptr && drive.disk->diskette && drive.usedSinceInserted;
}

// After a disk reset that followed use of a diskette image, the key the
// program waits for is the change of diskette: the next image of its stack
// goes in and the read answers Enter; after the last image (or the only
// one) it answers Esc, marked as the end of the diskettes.
KeyRead HostBackend::ReadKey(bool echo)
{
    for (size_t i = 0; i < drives.size(); ++i) {
        Drive& drive = drives[i];
        if (!drive.changeAsked)
            continue;
        for (Drive& other : drives)
            other.changeAsked = false;
        const char letter = char('A' + i);
        std::string error;
        if (drive.disk != nullptr && !drive.disk->image->Commit(error))
            fprintf(stderr, "tlvscan: %s\n", error.c_str());
        while (drive.nextInStack < drive.stack.size()) {
            const std::string& image = drive.stack[drive.nextInStack++];
            if (InsertImage(drive, letter, image, error)) {
                fprintf(stderr, "tlvscan: %s is in drive %c:\n", image.c_str(), letter);
                return {0x0D, false};
            }
            fprintf(stderr, "tlvscan: %s; the next diskette follows\n", error.c_str());
        }
        return {0x1B, false, true};
    }
    return HostConsoleReadKey(echo);
}

// ---- Memory, ports, clock ----

uint16_t HostBackend::MemorySizeKb()
{
    return hasMemorySnapshot ? uint16_t(memory[0x413] | memory[0x414] << 8) : 640;
}

uint32_t HostBackend::ReadLowMemory(uint32_t linearAddress, std::span<uint8_t> out)
{
    std::fill(out.begin(), out.end(), uint8_t(0));
    if (linearAddress >= LowMemoryBytes)
        return 0;
    const uint32_t available = std::min<uint64_t>(out.size(), LowMemoryBytes - linearAddress);
    if (!memory.empty())
        std::copy_n(memory.begin() + linearAddress, available, out.begin());
    return available;
}

int64_t HostBackend::NowSeconds()
{
    if (!hasDate)
        return int64_t(time(nullptr));
    return dateSeconds + (MonotonicNanoseconds() - startNanoseconds) / 1000000000;
}

LocalDateTime HostBackend::LocalTime()
{
    const time_t now = time_t(NowSeconds());
    struct tm local = {};
    localtime_r(&now, &local);
    LocalDateTime result;
    result.year = uint16_t(local.tm_year + 1900);
    result.month = uint8_t(local.tm_mon + 1);
    result.day = uint8_t(local.tm_mday);
    result.hour = uint8_t(local.tm_hour);
    result.minute = uint8_t(local.tm_min);
    result.second = uint8_t(local.tm_sec);
    result.dayOfWeek = uint8_t(local.tm_wday);
    result.dayOfYear = uint16_t(local.tm_yday);
    return result;
}

uint32_t HostBackend::Ticks()
{
    const double elapsed = double(MonotonicNanoseconds() - startNanoseconds) / 1e9;
    return uint32_t(uint64_t(elapsed * 18.2065) + tickOffset);
}

// Registers 00h-09h are the clock (BCD, 24-hour); the rest is the file's.
uint8_t HostBackend::CmosRead(uint8_t index)
{
    if (index >= CmosBytes)
        return 0;
    const LocalDateTime now = LocalTime();
    switch (index) {
    case 0x00: return Bcd(now.second);
    case 0x02: return Bcd(now.minute);
    case 0x04: return Bcd(now.hour);
    case 0x06: return uint8_t(now.dayOfWeek + 1);
    case 0x07: return Bcd(now.day);
    case 0x08: return Bcd(now.month);
    case 0x09: return Bcd(now.year % 100);
    default: return cmos[index];
    }
}

void HostBackend::CmosWrite(uint8_t index, uint8_t value)
{
    const bool clock = index == 0x00 || index == 0x02 || index == 0x04 || (index >= 0x06 && index <= 0x09);
    if (cmosPath.empty() || index >= CmosBytes || clock || cmos[index] == value)
        return;   // without --cmos, writes go nowhere
    cmos[index] = value;
    std::copy(cmos.begin(), cmos.end(), cmosFileBytes.begin());
    if (!ReplaceFile(cmosPath, cmosFileBytes))
        fprintf(stderr, "tlvscan: cannot write CMOS file %s\n", cmosPath.c_str());
}

uint8_t HostBackend::PortIn(uint16_t port)
{
    switch (port) {
    case 0x70: return cmosIndex;
    case 0x71: return CmosRead(cmosIndex);
    case 0x42: return timerData;
    case 0x43: return timerControl;
    case 0x61: return speakerGate;
    default: return 0xFF;   // nothing answers
    }
}

void HostBackend::PortOut(uint16_t port, uint8_t value)
{
    switch (port) {
    case 0x70: cmosIndex = uint8_t(value & 0x7F); break;
    case 0x71: CmosWrite(cmosIndex, value); break;
    case 0x42: timerData = value; break;
    case 0x43: timerControl = value; break;
    case 0x61: speakerGate = value; break;   // the speaker stays silent
    default: break;
    }
}

}  // namespace

bool SameNames(const PathComponents& a, const PathComponents& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (UpperText(a[i]) != UpperText(b[i]))
            return false;
    return true;
}

HostLocation HostBackend::Locate(const char* text)
{
    HostLocation location;
    const DosPath path = ParseDosPath(text, currentDrive, false);
    if (path.error != DosError::None)
        return location;
    Drive& drive = drives[size_t(path.letter - 'A')];
    if (drive.directory != nullptr)
        location.hostPath = drive.directory->HostPathOf(path.components);
    // A file removed or renamed away is named as it was spelt on the host.
    struct stat st = {};
    if (drive.directory != nullptr && lstat(location.hostPath.c_str(), &st) != 0 && path.letter == gone.letter &&
        SameNames(path.components, gone.components))
        location.hostPath = gone.hostPath;
    if (drive.disk != nullptr) {
        location.image = drive.imagePath;
        // The files of an image drive are inside the image.
        for (size_t i = 0; drive.directory == nullptr && i < path.components.size(); ++i)
            location.pathInImage += "\\" + path.components[i];
    }
    return location;
}

HostLocation LocateOnHost(const char* dosPath)
{
    HostBackend* host = dynamic_cast<HostBackend*>(InstalledBackend());
    if (host == nullptr || dosPath == nullptr)
        return {};
    return host->Locate(dosPath);
}

std::unique_ptr<PlatformBackend> MakeHostBackend(const HostMachineOptions& options, std::string& error)
{
    auto backend = std::make_unique<HostBackend>();
    if (!backend->Start(options, error))
        return nullptr;
    return backend;
}

bool ReadSmallFile(const std::string& path, size_t limit, std::vector<uint8_t>& out)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
    if (fd < 0)
        return false;
    struct stat st = {};
    if (fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        close(fd);
        return false;
    }
    out.assign(std::min<size_t>(size_t(st.st_size), limit), 0);
    const ssize_t done = ReadFullAt(fd, out, 0);
    close(fd);
    out.resize(done < 0 ? 0 : size_t(done));
    return true;
}
