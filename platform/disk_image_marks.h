// The diskette image formats other than raw sector dumps, by the mark their
// files start with: ImageDisk "IMD ", TeleDisk "TD" or "td" (packed),
// CopyQM "CQ\x14", the CPC "MV - CPC" and "EXTENDED CPC DSK", ApriDisk.
// The host reads them through LibDsk; the image drives and the images
// inside archives recognise them by the same marks.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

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
