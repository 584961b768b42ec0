// A drive whose files are a host directory.
//
// Names: listed in upper case and found without regard to case. When two
// host names in one directory differ only in case ("a.com", "A.COM"), both
// are listed, each in its exact host spelling, so that neither hides the
// other; a DOS name resolves to the exact-case match first, else to the
// first case-insensitive match in byte order. Host names that cannot be
// written as DOS names (control bytes, DEL, any of " * / : < > ? \ |) are
// not listed and cannot be opened; bytes 80h-FFh pass unchanged (the console
// shows them in code page 437).
//
// Safety: every path stays inside the root: ".." is resolved before the
// host sees the path and never climbs above the root; each directory on a
// path is entered through the handle of the one above it, without following
// a link and only on the root's file system, and every lookup, open,
// listing, rename and removal goes through the handle of its directory, so
// a directory swapped for a link while the program works cannot lead it
// outside. A link to a file is followed only while it stays below the root
// (the kernel checks that as it walks). Only regular files are files
// (pipes, devices and sockets are never listed nor opened); a link to a
// directory, and a directory on another file system than the root's, are
// not listed, so a walk never loops nor leaves the drive. A directory that
// cannot be read is an error, not an empty listing.
//
// Attributes: read-only from the host permissions (no owner write bit),
// unless the run set it otherwise; that, and hidden, system and archive,
// are kept in memory for the run, and the host permissions are never
// changed, so a killed run leaves them as they were (files start
// with archive set).
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/drive_file_system.h"

// A host directory drive lists by name (ListMatching looks up on the host
// only the names a pattern matches: a walk lists each directory once for
// every kind of program file; the others cost nothing then), and answers
// where a DOS path lies on the host.
class HostDirectoryDrive : public DriveFileSystem {
public:
    // How many host entries listings could not show (names that are no DOS
    // names, devices and pipes, links leading out of the drive, directories
    // on another file system), each counted once.
    [[nodiscard]] virtual uint64_t SkippedEntries() const = 0;
    // The host path a DOS path names (the entry itself, a link not
    // followed; a missing last name in upper case); empty when a directory
    // on the way is missing.
    virtual std::string HostPathOf(const PathComponents& path) = 0;
    // The host path of the last file deleted or renamed away on this drive,
    // as the host spelt it, when path names it; empty otherwise. A finding
    // about a file gone can still name it.
    [[nodiscard]] virtual std::string GoneHostPath(const PathComponents& path) const = 0;
    // Waits until the read-ahead of the walked directory is done, and
    // counts the files whose opens took read-ahead bytes (tests).
    virtual void WaitForReadAhead() {}
    [[nodiscard]] virtual uint64_t ReadAheadTaken() const { return 0; }
    // Whether the read-ahead went through io_uring (tests; false before any).
    [[nodiscard]] virtual bool ReadAheadThroughRing() { return false; }
};

// The directory must exist; nullptr with a message in error otherwise.
std::unique_ptr<HostDirectoryDrive> MakeHostDirectoryFileSystem(const std::string& directory, bool writeProtected,
                                                                std::string& error);

// Whether mount table text, as /proc/self/mountinfo gives it, names a mount
// point below the real path root (the root itself is not below it); true
// for a line that cannot be read.
[[nodiscard]] bool MountPointBelow(std::string_view mountInfo, std::string_view root);
// The same asked of the kernel (listmount and statmount, Linux 6.8) for the
// mounts on the root's own mount; nullopt where the host has no such calls
// or refuses them.
[[nodiscard]] std::optional<bool> MountsBelowByMountCalls(const std::string& root);

// True when a host name can be shown as a DOS name (see above).
[[nodiscard]] bool IsListableHostName(std::string_view name);

// DOS error for a host errno; reading tells a failed read from a write.
enum class HostIo : uint8_t { Lookup, Read, Write };
[[nodiscard]] DosError DosErrorFromErrno(int error, HostIo io);

// DOS packed date and time of a host time, clamped to 1980-2107.
struct PackedTime {
    uint16_t time = 0;
    uint16_t date = 0;
};
[[nodiscard]] PackedTime PackHostTime(int64_t seconds);
[[nodiscard]] int64_t UnpackDosTime(uint16_t time, uint16_t date);
