// The files of one drive, beneath the DOS file layer (dos_files.h). The
// layer parses DOS paths, keeps the handle table and the listings, and
// routes each operation by drive letter to the drive's file system: a host
// directory or a FAT disk image on the host, memory on the simulated
// machine; no caller can tell them apart.
//
// Paths reach a file system as components below its root, already free of
// "." and "..": {"GAMES", "PLAY.COM"} for C:\GAMES\PLAY.COM, {} for C:\.
// Components come as the caller spelt them; a file system finds names
// without regard to case.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

using PathComponents = std::vector<std::string>;

// One open file (or device). Closing happens in the destructor too.
class DriveFile {
public:
    virtual ~DriveFile() = default;
    virtual CountResult Read(std::span<uint8_t> buffer) = 0;
    // Zero bytes cut the file at the current position.
    virtual CountResult Write(std::span<const uint8_t> bytes) = 0;
    // A position past limit (see FileServices::Seek) is refused, unmoved.
    virtual LargePositionResult Seek(int64_t offset, SeekOrigin origin, uint64_t limit) = 0;
    // Writes bytes at the end in one step (DosAppend). By default a seek to
    // the end and one write: the drive's files are this program's alone.
    virtual CountResult Append(std::span<const uint8_t> bytes)
    {
        (void)Seek(0, SeekOrigin::End, LargePositionLimit);   // a device has no end to seek to
        return Write(bytes);
    }
    // The file's size when it was opened, where the open learnt it; -1 otherwise.
    virtual int64_t SizeAtOpen() const { return -1; }
    virtual FileTimeResult GetTime() = 0;
    virtual DosError SetTime(uint16_t time, uint16_t date) = 0;
    // A second file sharing this one's position; nullptr with error set on failure.
    virtual std::unique_ptr<DriveFile> Duplicate(DosError& error) = 0;
    virtual DosError Close() = 0;
};

struct OpenFileResult {
    DosError error = DosError::None;
    std::unique_ptr<DriveFile> file;
};

// One entry as a listing shows it.
struct DriveEntry {
    std::string name;   // upper case (see the host directory's collision rule)
    uint8_t attributes = 0;
    uint16_t time = 0;
    uint16_t date = 0;
    uint32_t size = 0;
    // Size, date, time and the read-only bit not read yet (see Describe).
    bool statusPending = false;
};

class DriveFileSystem {
public:
    virtual ~DriveFileSystem() = default;
    virtual OpenFileResult Open(const PathComponents& path, OpenMode mode) = 0;
    // exclusive: fail with FileExists when the name exists (function 5Bh).
    virtual OpenFileResult Create(const PathComponents& path, uint8_t attributes, bool exclusive) = 0;
    virtual DosError Delete(const PathComponents& path) = 0;
    // Never replaces an existing entry.
    virtual DosError Rename(const PathComponents& from, const PathComponents& to) = 0;
    // Puts the file from in the place of the existing file to in one step
    // (see DosReplace). A drive that cannot do that in one step answers
    // InvalidFunction, so nothing is replaced there by halves.
    virtual DosError Replace(const PathComponents& from, const PathComponents& to)
    {
        (void)from;
        (void)to;
        return DosError::InvalidFunction;
    }
    virtual AttributeResult GetAttributes(const PathComponents& path) = 0;
    virtual DosError SetAttributes(const PathComponents& path, uint8_t attributes) = 0;
    // Every entry of a directory a listing may show, in listing order;
    // withDots adds "." and ".." first (a directory other than the root).
    virtual DosError List(const PathComponents& directory, bool withDots, std::vector<DriveEntry>& out) = 0;
    // The entries of List that a DOS pattern (see dos_names.h) may match,
    // in List's order, at least all that it does match; the layer filters
    // them again. A drive that can look names up cheaply (a host directory)
    // looks up only those.
    virtual DosError ListMatching(const PathComponents& directory, bool withDots, std::string_view pattern,
                                  std::vector<DriveEntry>& out)
    {
        (void)pattern;
        return List(directory, withDots, out);
    }
    // Every entry of the directory of a walk, as ListMatching "*.*" lists
    // them, except that a file's entry may be left statusPending: its
    // name, type and the other attributes are as listed.
    virtual DosError ListForWalk(const PathComponents& directory, bool withDots, std::vector<DriveEntry>& out)
    {
        return ListMatching(directory, withDots, "*.*", out);
    }
    // Fills in an entry left statusPending as a listing would have given it
    // (a file gone or changed since keeps what was listed).
    virtual void Describe(const PathComponents& directory, DriveEntry& entry)
    {
        (void)directory;
        entry.statusPending = false;
    }
    // The walk of a directory begins (see DosFiles::BeginDirectoryWalk) or
    // ends: meanwhile a drive may hold that directory by handle and find
    // the names below it there, without looking up the path above it again.
    virtual void HoldDirectory(const PathComponents& directory) { (void)directory; }
    virtual void ReleaseDirectory() {}
    // The files of the held directory the walk will open, in the order it
    // will open them (names as its listing gives them): a drive may read
    // them ahead meanwhile, as long as each open still reads the file as it
    // is then.
    virtual void ReadAhead(const PathComponents& directory, const std::vector<std::string>& names)
    {
        (void)directory;
        (void)names;
    }
    // Whether ReadAhead may do anything, so that the names are worth finding.
    [[nodiscard]] virtual bool ReadsAhead() const { return false; }
    // The path as listings spell it: existing components by their listed
    // names, a missing last component in upper case. PathNotFound when a
    // directory on the way does not exist.
    virtual DosError ListedPath(const PathComponents& path, PathComponents& out) = 0;
    // Whether a file could be created at path (in its directory), found
    // without writing: None, or why not (WriteProtected, AccessDenied,
    // PathNotFound).
    virtual DosError CheckWritable(const PathComponents& path)
    {
        (void)path;
        return DosError::None;
    }
};
