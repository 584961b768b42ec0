// The DOS file layer: the INT 21h file and directory services of platform.h
// written once over the drives' file systems (drive_file_system.h), for
// every machine. It parses DOS paths, keeps the handle table and the
// listings, knows the devices and answers Truename; a machine only says
// which drives it has (DosDriveTable) and opens its devices.
//
// Paths: '/' and '\' both separate; "." and ".." are resolved (".." stops at
// the root); a relative path starts at its drive's current directory; a
// path beginning "\\" (a network name) is not found. Handles count up from
// 5 (after DOS's standard ones), at most 255 open at once, and are never
// reused in a run, so a second close is a harmless InvalidHandle. A drive
// the table does not have answers InvalidDrive; so do the file services of
// a drive that has sectors only.
//
// Devices: NUL and PRN name a device in the root, in \DEV or in any
// existing directory; \DEV\TLVSCAN$ (ProgramDeviceName) is the program's own
// file, read only. Opening PRN for reading fails with FileNotFound, as does
// a device the machine does not have.
#pragma once

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/drive_file_system.h"
#include "platform/platform.h"

// The device name under \DEV under which the program reads its own file for
// the self-check; the host passes "L:\DEV\TLVSCAN$" (L the current drive)
// as the program's argument 0 when that file can be read.
inline constexpr const char* ProgramDeviceName = "TLVSCAN$";

enum class DosDevice : uint8_t { None, Nul, Printer, Program };

// A DOS path split into its drive and the components below the root.
struct DosPath {
    DosError error = DosError::None;
    char letter = 'C';
    PathComponents components;
};

// What the layer is told about one drive letter.
struct DosDriveState {
    bool present = false;                // the letter names a drive
    DriveFileSystem* files = nullptr;    // its files; nullptr: sectors only
    bool removable = false;              // IOCTL 4408h
    bool remote = false;                 // IOCTL 4409h
    std::string_view currentDirectory;   // "" at the root, else "DIR\SUB"
};

// The machine beneath the layer.
class DosDriveTable {
public:
    virtual ~DosDriveTable() = default;
    [[nodiscard]] virtual uint8_t CurrentDrive() = 0;   // 0 = A:
    // The drive of letter ('A'..'Z'); forFiles is set when an operation is
    // about to use its files (a host counts that as use of the diskette).
    virtual DosDriveState Drive(char letter, bool forFiles) = 0;
    // Opens a device for mode (never DosDevice::None).
    virtual OpenFileResult OpenDevice(DosDevice device, OpenMode mode) = 0;
    // Whether a file could be created at path on the drive: by default the
    // drive's files answer (InvalidDrive without files).
    virtual DosError DriveWriteCheck(char letter, const PathComponents& path);
};

class DosFiles {
public:
    explicit DosFiles(DosDriveTable& table) : table(table) {}
    DosFiles(const DosFiles&) = delete;
    DosFiles& operator=(const DosFiles&) = delete;

    // keepLast leaves the last component as it is (a listing's pattern).
    [[nodiscard]] DosPath Parse(const char* text, bool keepLast = false);

    HandleResult Open(const char* path, OpenMode mode);
    HandleResult Create(const char* path, uint8_t attributes, bool exclusive);
    CountResult Read(FileHandle handle, std::span<uint8_t> buffer);
    CountResult Write(FileHandle handle, std::span<const uint8_t> bytes);
    CountResult Append(FileHandle handle, std::span<const uint8_t> bytes);
    LargePositionResult Seek(FileHandle handle, int64_t offset, SeekOrigin origin, uint64_t limit);
    int64_t SizeAtOpen(FileHandle handle);
    DosError Close(FileHandle handle);
    HandleResult Duplicate(FileHandle handle);
    DosError Delete(const char* path);
    DosError Rename(const char* oldPath, const char* newPath);
    DosError Replace(const char* newPath, const char* path);
    AttributeResult GetAttributes(const char* path);
    DosError SetAttributes(const char* path, uint8_t attributes);
    DosError CheckWritable(const char* path);
    FileTimeResult GetFileTime(FileHandle handle);
    DosError SetFileTime(FileHandle handle, uint16_t time, uint16_t date);
    // The walk of one directory ("C:\GAMES\"): from here to
    // EndDirectoryWalk, every listing of that directory answers from one
    // reading of it, made at its first listing. The program's own changes
    // there (a file created, written, renamed, deleted, its attributes or
    // time set; the directory or one above it renamed or removed) make the
    // next listing read it again, so it answers as a fresh listing would;
    // changes made by others are seen at the next walk, as a listing made
    // before them shows them. One walk at a time: a new one ends the last.
    // readAhead: the patterns of the files the walk will open, in order;
    // the drive may read those ahead.
    void BeginDirectoryWalk(const char* directory, std::span<const std::string_view> readAhead = {});
    void EndDirectoryWalk();
    DosError FindFirst(const char* pattern, uint8_t attributeMask, FindState& state);
    DosError FindNext(FindState& state);
    void FindClose(FindState& state);
    uint8_t GetCurrentDrive() { return table.CurrentDrive(); }
    DosError GetCurrentDirectory(uint8_t drive, std::span<char, 64> out);
    DosError Truename(const char* path, std::span<char, 128> out);
    // A letter no drive has standing for directory (see DosSubstitute); 0
    // when directory is no directory or no letter is free.
    char Substitute(const char* directory);
    void EndSubstitute(char letter) { substitutes.erase(letter); }
    WordResult IoctlIsRemovable(uint8_t drive);
    WordResult IoctlIsRemote(uint8_t drive);

    // Closes every handle (at exit, before the drives are written).
    void CloseAll() { handles.clear(); }
    // Closes every handle and listing and starts the numbers over: a new
    // machine's layer.
    void Reset()
    {
        handles.clear();
        listings.clear();
        substitutes.clear();
        writers.clear();
        walk = {};
        nextHandle = 5;
        nextListing = 1;
    }
    [[nodiscard]] size_t OpenHandles() const { return handles.size(); }
    [[nodiscard]] size_t OpenListings() const { return listings.size(); }

private:
    struct Listing {
        std::vector<DriveEntry> entries;
        size_t next = 0;
    };
    // The directory of the walk and what its one reading found.
    struct Walk {
        bool active = false;
        char letter = 0;
        PathComponents directory;
        DriveFileSystem* files = nullptr;   // told of the walk
        std::vector<std::string> readAhead;
        bool read = false;   // entries hold the reading, still valid
        std::vector<DriveEntry> entries;
    };
    // A change at path (its entry, or the directory itself or one above it)
    // makes the walk's reading invalid when it falls in the walk's directory.
    void Changed(char letter, const PathComponents& path);
    // The entries of a listing of directory on files: from the walk's
    // reading where it is the walk's directory. namesOnly: a file's status
    // may stay pending (see FindState). matched: every entry given matches
    // pattern (the drive's own listing may give more).
    DosError ListFor(DriveFileSystem* files, char letter, const PathComponents& directory, std::string_view pattern,
                     bool namesOnly, std::vector<DriveEntry>& out, bool& matched);
    // The file system of a parsed path; error InvalidDrive when it has none.
    DriveFileSystem* FilesOf(const DosPath& path, DosError& error);
    DosDevice DeviceOf(const DosPath& path, DosError& error);
    HandleResult AddHandle(std::unique_ptr<DriveFile> file);
    DriveFile* FileOf(FileHandle handle);
    HandleResult OpenDevice(DosDevice device, OpenMode mode);
    // The state of a drive counted from 1 (0 = current), with its letter.
    DosDriveState DriveByNumber(uint8_t drive, char& letter);

    DosDriveTable& table;
    std::map<int32_t, std::unique_ptr<DriveFile>> handles;
    int32_t nextHandle = 5;
    std::map<uint32_t, Listing> listings;
    uint32_t nextListing = 1;
    // The substituted letters: each the drive and directory it stands for.
    struct Substituted {
        char letter = 'C';
        PathComponents directory;
    };
    std::map<char, Substituted> substitutes;
    Walk walk;
    // The handles that can write, by the path of their file.
    struct Writer {
        char letter = 0;
        PathComponents path;
    };
    std::map<int32_t, Writer> writers;
};
