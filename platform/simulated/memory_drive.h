// The simulated machine's drives beneath the DOS file layer: the files of a
// SimDrive in memory, and a wrapper that injects the test's faults.
#pragma once

#include <cstdint>
#include <set>
#include <string>

#include "platform/drive_file_system.h"

struct SimMachine;
struct SimDrive;
enum class SimOperation : uint8_t;
class MemoryFile;

// The key of a path in SimDrive::files: "\DIR\NAME" in upper case, "\" for
// the root.
[[nodiscard]] std::string MemoryKey(const PathComponents& path);

// SimDrive::files as a drive: entries keyed by MemoryKey, a directory an
// entry with the Directory attribute (the root always exists); names are
// found in any case and listed in upper case, in byte order. A handle
// names its file by key: it follows a rename, reads the replacement after
// a replace, and fails with InvalidHandle once its file is deleted. A
// write-protected drive (SimDrive::readOnly) fails writes with
// WriteProtected. Times are the machine's clock.
class MemoryDrive final : public DriveFileSystem {
public:
    MemoryDrive(SimMachine& machine, uint8_t drive) : machine(machine), drive(drive) {}
    MemoryDrive(const MemoryDrive&) = delete;
    MemoryDrive& operator=(const MemoryDrive&) = delete;

    OpenFileResult Open(const PathComponents& path, OpenMode mode) override;
    OpenFileResult Create(const PathComponents& path, uint8_t attributes, bool exclusive) override;
    DosError Delete(const PathComponents& path) override;
    DosError Rename(const PathComponents& from, const PathComponents& to) override;
    DosError Replace(const PathComponents& from, const PathComponents& to) override;
    AttributeResult GetAttributes(const PathComponents& path) override;
    DosError SetAttributes(const PathComponents& path, uint8_t attributes) override;
    DosError List(const PathComponents& directory, bool withDots, std::vector<DriveEntry>& out) override;
    DosError ListedPath(const PathComponents& path, PathComponents& out) override;
    DosError CheckWritable(const PathComponents& path) override;

private:
    friend class MemoryFile;
    [[nodiscard]] SimDrive& Files() const;
    // Points the open files of key at newKey.
    void Moved(const std::string& key, const std::string& newKey);

    SimMachine& machine;
    uint8_t drive = 0;   // 0 = A:
    std::set<MemoryFile*> openFiles;
};

// A drive whose operations first meet the machine's injected faults
// (SimMachine::faults, by full upper-case DOS path "C:\A.COM") and its
// not-ready flag (DriveNotReady for every access), then go to files.
// Rename and Replace meet the faults of SimOperation::Rename on both
// paths, CheckWritable those of SimOperation::Create, a listing those of
// SimOperation::Find on the pattern's path.
class FaultingDrive final : public DriveFileSystem {
public:
    FaultingDrive(SimMachine& machine, uint8_t drive, DriveFileSystem& files)
        : machine(machine), drive(drive), files(files)
    {}

    OpenFileResult Open(const PathComponents& path, OpenMode mode) override;
    OpenFileResult Create(const PathComponents& path, uint8_t attributes, bool exclusive) override;
    DosError Delete(const PathComponents& path) override;
    DosError Rename(const PathComponents& from, const PathComponents& to) override;
    DosError Replace(const PathComponents& from, const PathComponents& to) override;
    AttributeResult GetAttributes(const PathComponents& path) override;
    DosError SetAttributes(const PathComponents& path, uint8_t attributes) override;
    DosError List(const PathComponents& directory, bool withDots, std::vector<DriveEntry>& out) override;
    DosError ListMatching(const PathComponents& directory, bool withDots, std::string_view pattern,
                          std::vector<DriveEntry>& out) override;
    DosError ListedPath(const PathComponents& path, PathComponents& out) override
    {
        return files.ListedPath(path, out);
    }
    DosError CheckWritable(const PathComponents& path) override;

    // DriveNotReady, an injected fault of operation on path, or None.
    [[nodiscard]] DosError Check(SimOperation operation, const std::string& fullPath);
    [[nodiscard]] std::string FullPath(const PathComponents& path) const;

private:
    OpenFileResult Wrap(OpenFileResult opened, const PathComponents& path);

    SimMachine& machine;
    uint8_t drive = 0;
    DriveFileSystem& files;
};
