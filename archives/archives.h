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

// Disk images are read as disks: their boot (and partition) records are
// checked and their files are members. DisketteImage: a raw FAT12/FAT16
// diskette by its size and boot sector; HardDiskImage: a partitioned disk
// with a DOS partition holding a FAT volume, or a FAT volume from sector 0
// of a size no diskette has; PackedDiskImage: a diskette in a format of its
// own (ImageDisk, TeleDisk, CopyQM, CPC DSK, ApriDisk) by its mark, unpacked
// by the host.
enum class ArchiveFormat : uint8_t {
    None,
    Zip,
    Lzh,
    Arj,
    Iso9660,
    Cab,
    SevenZip,
    DisketteImage,
    HardDiskImage,
    PackedDiskImage
};

// The format the file's own marks show (the handle's position is left
// anywhere); None for a file that is no archive.
[[nodiscard]] ArchiveFormat RecognizeArchive(FileHandle handle);
// True for the names archives usually have (.ZIP .ARJ .LZH .LHA .ISO).
[[nodiscard]] bool HasArchiveName(const char* name);

// A member found infected, or one (or the archive, with members empty)
// that could not be checked whole. A disk image's infected boot or
// partition record is a finding of that object, members naming the image
// (and, past a hard disk's first DOS partition, the partition).
struct ArchiveFinding {
    std::vector<std::string> members;          // the path in each container, outermost first
    FindingObject object = FindingObject::File;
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
