// Raw disk images as BIOS disks and DOS drives' logical sectors.
//
// A: and B: take diskette images: geometry from the image size (160K
// 40x1x8, 180K 40x1x9, 320K 40x2x8, 360K 40x2x9, 720K 80x2x9, 1.2M
// 80x2x15, 1.44M 80x2x18, 2.88M 80x2x36), other sizes from the boot
// sector's parameter block; the DOS drive's sectors are the whole image.
// An image shorter than its parameter block says is that block's disk,
// read as far as the image goes. Later letters take hard-disk images: sector 0 is the
// partition record and the DOS drive is the first DOS partition in DOS's
// order (partition_table.h); the disk's other DOS partitions are listed
// for the drives that follow. Without a valid table or a DOS partition the
// image is one bare partition from sector 0. Hard-disk geometry is 16 heads x 63
// sectors unless the first partition's end address gives a consistent
// other one; cylinders are capped at 1024.
//
// Status codes: no image 80h (not ready); write to a protected drive 03h;
// an address outside the geometry or past the end 04h; a count of 0 or a
// buffer too small 01h; a host read error 10h, a host write error CCh.
// INT 25h/26h error words (AH, AL): no image 8002h, write protected 0300h,
// past the end 0408h, classic form on more than 65535 sectors 0207h (as
// DOS 4 and later refuse it), bad request 010Ch, host read error 100Bh,
// host write error CC0Ah.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/host/image_store.h"
#include "platform/partition_table.h"
#include "platform/platform.h"

struct DiskGeometry {
    uint16_t cylinders = 0;
    uint8_t heads = 0;
    uint8_t sectorsPerTrack = 0;
};

struct HostDisk {
    std::shared_ptr<DiskImage> image;
    char letter = 'A';
    uint8_t biosDrive = 0;
    bool diskette = true;
    bool writeProtected = false;   // --readonly, or the image cannot be written
    uint64_t sectorCount = 0;      // whole image, 512-byte sectors
    DiskGeometry geometry;
    uint32_t partitionStart = 0;   // DOS logical sector 0
    uint32_t partitionSectors = 0;
    // A hard disk's DOS partitions in DOS's order, the first the drive's
    // own; and what was found wrong in its tables.
    std::vector<DosPartition> partitions;
    std::vector<std::string> partitionNotes;
    // Another partition's drive on a disk that belongs to an earlier letter:
    // its sectors only, never a BIOS disk of its own.
    bool partitionOnly = false;
    // The bytes the drive's boot sector or partition entry says the disk
    // has, when the image is shorter (0 when it is whole): its sectors are
    // read as far as the image goes, the rest cannot be read, and nothing
    // is ever written to it.
    uint64_t statedBytes = 0;
};

// Opens the image for drive letter; nullptr with a message when it cannot
// be used (not a regular file, diskette size with no valid parameter block).
std::unique_ptr<HostDisk> OpenHostDisk(const std::string& image, char letter, bool readOnly, std::string& error);
// The same over image bytes already open (another format's, or memory).
std::unique_ptr<HostDisk> OpenHostDiskImage(std::shared_ptr<DiskImage> image, char letter, std::string& error);
void CloseHostDisk(HostDisk& disk);

// Geometry of a diskette image of sizeBytes, or from its boot sector;
// all zero when neither gives one.
[[nodiscard]] DiskGeometry DisketteGeometry(uint64_t sizeBytes, std::span<const uint8_t> bootSector);

[[nodiscard]] uint8_t HostDiskTransfer(HostDisk& disk, bool write, uint8_t head, uint16_t cylinder, uint8_t sector,
                                       uint8_t count, std::span<uint8_t> buffer);
[[nodiscard]] DriveParameters HostDiskParameters(const HostDisk& disk, uint8_t driveCount);
[[nodiscard]] AbsoluteResult HostAbsoluteRead(HostDisk& disk, uint16_t count, uint32_t sector, bool extended,
                                              std::span<uint8_t> buffer);
[[nodiscard]] AbsoluteResult HostAbsoluteWrite(HostDisk& disk, uint16_t count, uint32_t sector, bool extended,
                                               std::span<const uint8_t> buffer);
