// A CD-ROM image (ISO 9660) as a read-only drive, as DOS with a CD-ROM
// driver shows a disc: the primary volume's names ("README.TXT", without
// the ";1" version), files read only, no boot record and no writes.
#pragma once

#include <memory>
#include <string>

#include "platform/drive_file_system.h"

// True when the file at path carries an ISO 9660 volume descriptor.
[[nodiscard]] bool IsCdImage(const std::string& path);
// The disc's files; nullptr with error set when the image cannot be read.
[[nodiscard]] std::unique_ptr<DriveFileSystem> MakeCdDrive(const std::string& path, std::string& error);
