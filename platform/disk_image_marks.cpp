// The marks of the diskette image formats (see disk_image_marks.h).
#include "platform/disk_image_marks.h"

#include <cstring>

namespace {

constexpr DiskImageMark Marks[] = {
    {"IMD ", 4, "ImageDisk", "imd"},
    {"TD", 2, "TeleDisk", "tele"},
    {"td", 2, "TeleDisk", "tele"},
    {"CQ\x14", 3, "CopyQM", "copyqm"},
    {"MV - CPC", 8, "CPC DSK", "dsk"},
    {"EXTENDED CPC DSK", 16, "CPC DSK", "edsk"},
    {"ACT Apricot disk image\x1a\x04", 24, "ApriDisk", "apridisk"},
};

}   // namespace

const DiskImageMark* MarkedDiskImageFormat(std::span<const uint8_t> head)
{
    for (const DiskImageMark& format : Marks)
        if (head.size() >= format.length && std::memcmp(head.data(), format.mark, format.length) == 0)
            return &format;
    return nullptr;
}

bool HeaderBearsOutMark(const DiskImageMark& format, std::span<const uint8_t> head)
{
    if (format.length > 2)
        return true;
    // A TeleDisk header is 12 bytes, the last two a CRC-16 (polynomial
    // A097h, from 0, stored low byte first) of the ten before them.
    constexpr size_t HeaderBytes = 12;
    if (head.size() < HeaderBytes)
        return false;
    uint16_t crc = 0;
    for (size_t i = 0; i < HeaderBytes - 2; ++i) {
        crc = uint16_t(crc ^ head[i] << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) != 0 ? uint16_t(crc << 1 ^ 0xA097) : uint16_t(crc << 1);
    }
    return crc == uint16_t(head[10] | head[11] << 8);
}
