// What makes a file a diskette image: the sizes of the diskettes DOS knows
// (a raw image), and the formats other than raw sector dumps, by the mark
// their files start with: ImageDisk "IMD ", TeleDisk "TD" or "td" (packed),
// CopyQM "CQ\x14", the CPC "MV - CPC" and "EXTENDED CPC DSK", ApriDisk.
// The host reads them through LibDsk; the image drives and the images
// inside archives recognise them by the same marks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

// The diskettes DOS knows, 160 KB to 2.88 MB, by their size.
struct DisketteShape {
    uint32_t bytes;
    uint16_t cylinders;
    uint8_t heads;
    uint8_t sectorsPerTrack;
};
inline constexpr DisketteShape KnownDiskettes[] = {
    {163840, 40, 1, 8}, {184320, 40, 1, 9},   {327680, 40, 2, 8},   {368640, 40, 2, 9},
    {737280, 80, 2, 9}, {1228800, 80, 2, 15}, {1474560, 80, 2, 18}, {2949120, 80, 2, 36},
};

struct DiskImageMark {
    const char* mark;
    size_t length;
    const char* name;         // "ImageDisk", for messages
    const char* libdskType;   // LibDsk's name of its driver
};

// The format the bytes at a file's start mark; nullptr for none (a raw
// image, or no image at all).
[[nodiscard]] const DiskImageMark* MarkedDiskImageFormat(std::span<const uint8_t> head);
// Whether a file's start, marked as format, bears the mark out: for the
// short TeleDisk marks the header's check value; the longer marks alone.
// Where a file is not known to be an image (a member of an archive), a
// two-byte mark is too weak to go on.
[[nodiscard]] bool HeaderBearsOutMark(const DiskImageMark& format, std::span<const uint8_t> head);
// The longest mark, so that reading this many bytes is enough.
inline constexpr size_t DiskImageMarkBytes = 32;
