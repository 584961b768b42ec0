// Whether archives are opened in this run, and their bounds; who unpacks
// the diskette images found in them.
#include "host_link/host_link.h"

namespace {
ArchiveSettings current = {};
DiskImageUnpacker unpacker = nullptr;
}   // namespace

ArchiveSettings HostArchiveSettings()
{
    return current;
}

void SetArchiveSettings(const ArchiveSettings& settings)
{
    current = settings;
}

void SetDiskImageUnpacker(DiskImageUnpacker installed)
{
    unpacker = installed;
}

bool UnpackDiskImage(std::span<const uint8_t> image, std::vector<uint8_t>& sectors, std::string& reason)
{
    if (unpacker == nullptr) {
        reason = "no reader for this diskette image format here";
        return false;
    }
    return unpacker(image, sectors, reason);
}
