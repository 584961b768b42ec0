// The FAT12 or FAT16 file system of a disk image as a drive's files, with
// DOS 5's behaviour: 8.3 names found in any case and listed as stored,
// long-name and deleted entries not listed, the volume label listed only to
// a search for it, attributes and times from the directory entries, both
// FAT copies written alike, a full disk ending a write short.
//
// Mounting reads the parameter block, the first FAT and every directory,
// and follows every chain once. A file system found damaged (parameters
// that do not describe a volume inside the image, FAT copies that differ,
// chains that loop, leave the volume or end early, clusters claimed twice,
// directories that contain themselves) is read as far as it is sound:
// files on bad chains cannot be opened (AccessDenied) and nothing is ever
// written to it (WriteProtected); the mount's problem says why.
//
// Changes go to the image's pending changes (see image_store.h); the drive
// never writes the image file itself.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>

#include "platform/drive_file_system.h"
#include "platform/host/host_directory.h"
#include "platform/host/image_store.h"

struct FatLayout {
    uint16_t bytesPerSector = 0;
    uint8_t sectorsPerCluster = 0;
    uint16_t reservedSectors = 0;
    uint8_t fatCount = 0;
    uint16_t rootEntries = 0;
    uint32_t totalSectors = 0;
    uint16_t sectorsPerFat = 0;
    uint8_t fatBits = 0;          // 12 or 16
    uint32_t clusterCount = 0;    // data clusters, numbered from 2
    uint32_t clusterBytes = 0;
    uint64_t fatOffset = 0;       // bytes from the volume's start
    uint64_t rootOffset = 0;
    uint32_t rootBytes = 0;
    uint64_t dataOffset = 0;
};

// The layout a boot sector describes for a volume of volumeBytes; false
// with the reason when it describes no FAT12/FAT16 volume that fits.
[[nodiscard]] bool ReadFatLayout(std::span<const uint8_t> bootSector, uint64_t volumeBytes, FatLayout& out,
                                 std::string& reason);

struct FatMount {
    std::unique_ptr<DriveFileSystem> files;   // nullptr: no FAT file system
    std::string problem;                      // why not, or why it is read only
};

// The volume of volumeBytes at volumeOffset of the image. clock gives the
// time stamps of files written.
FatMount MountFatVolume(std::shared_ptr<DiskImage> image, uint64_t volumeOffset, uint64_t volumeBytes,
                        bool writeProtected, std::function<PackedTime()> clock);

// Whole-image exercise for the fuzzer and its replay test: the bytes as a
// diskette and as a hard-disk image, every listing and file read, then
// files created, written, cut, renamed and deleted in memory.
void ExerciseFatImage(std::span<const uint8_t> bytes);
