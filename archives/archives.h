// Archives and their members: a file that is an archive (ZIP, LZH/LHA, ARJ,
// ISO 9660, CAB, 7z) is opened, and each member is scanned in memory as a
// file of its own, by the same scan as a file on a drive (ScanContents). A
// member that is itself an archive is opened in turn. Nothing here writes:
// what is done with an archive found infected is the caller's.
//
// Bounds against archive bombs (ArchiveSettings): the bytes unpacked from
// one archive, nested archives included, the ratio of those to the size of
// the archive, and the depth of nesting; reaching one leaves the archive
// uncertain. Members are read as streams: one that is larger than a
// member may be in memory is read again from the archive where a scan goes
// back in it, so memory stays bounded whatever the archive holds.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "filescan/scan_contents.h"
#include "host_link/host_link.h"
#include "platform/platform.h"

// DisketteImage: a FAT12/FAT16 diskette image by its size and boot sector.
enum class ArchiveFormat : uint8_t { None, Zip, Lzh, Arj, Iso9660, Cab, SevenZip, DisketteImage };

// The format the file's own marks show (the handle's position is left
// anywhere); None for a file that is no archive.
[[nodiscard]] ArchiveFormat RecognizeArchive(FileHandle handle);
// True for the names archives usually have (.ZIP .ARJ .LZH .LHA .ISO).
[[nodiscard]] bool HasArchiveName(const char* name);

// A member found infected, or one (or the archive, with members empty)
// that could not be checked whole.
struct ArchiveFinding {
    std::vector<std::string> members;          // the path in each container, outermost first
    const SignatureRecord* record = nullptr;   // nullptr: uncertain, for reason
    FindingMethod method = FindingMethod::WindowSearch;
    CompressionState compression;
    std::string reason;
};

struct ArchiveScan {
    std::vector<ArchiveFinding> infected;
    std::vector<ArchiveFinding> uncertain;
    uint32_t membersScanned = 0;
};

// Scans the members of the archive open in handle (format as
// RecognizeArchive found it). Which members are scanned, and how, follows
// the run's settings as for files on a drive: by their DOS names, or all of
// them with -A.
[[nodiscard]] ArchiveScan ScanArchive(FileHandle handle, ArchiveFormat format, const ArchiveSettings& settings);
