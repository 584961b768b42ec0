// Disk image files in the formats a drive can take.
//
// A raw image (sector after sector) is used in place. A file that starts
// with the mark of another diskette format (ImageDisk "IMD ", TeleDisk "TD"
// or "td", CopyQM "CQ\x14", the CPC "MV - CPC" and "EXTENDED CPC DSK",
// ApriDisk) is unpacked by LibDsk into memory, sectors of 512 bytes in
// cylinder, head, sector order with the geometry its boot sector gives, and
// is write-protected: those formats are never written.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>
#include <vector>

#include "platform/disk_image_marks.h"
#include "platform/host/image_store.h"

// nullptr with a message when the file cannot be used.
std::shared_ptr<DiskImage> OpenDiskImageFile(const std::string& path, bool readOnly, std::string& error);
// The sectors of a diskette image in one of the marked formats whose file
// is held in bytes (a member of an archive), read by LibDsk in the confined
// reader as the image drives' are. False with a message when it cannot be.
bool UnpackDiskImageBytes(std::span<const uint8_t> bytes, std::vector<uint8_t>& sectors, std::string& error);
// LibDsk is loaded by the first read of an image in one of its formats.
// The tests load it by another name from then on ("" for the build's): a
// name that cannot be loaded leaves raw images readable and refuses the
// others with the reason.
void LoadLibDskNamed(const std::string& name);
