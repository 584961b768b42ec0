// The FAT12, FAT16 or FAT32 file system of a disk image as a drive's files, with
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
#include "platform/host/fat_layout.h"
#include "platform/host/host_directory.h"
#include "platform/host/image_store.h"

struct FatMount {
    std::unique_ptr<DriveFileSystem> files;   // nullptr: no FAT file system
    std::string problem;                      // why not, or why it is read only
};

// The volume of volumeBytes at volumeOffset of the image. clock gives the
// time stamps of files written.
FatMount MountFatVolume(std::shared_ptr<DiskImage> image, uint64_t volumeOffset, uint64_t volumeBytes,
                        bool writeProtected, std::function<PackedTime()> clock);
