// A repair as it is being worked out: the infected file's bytes (read
// through its handle) with the repair's writes laid over them and its cut,
// held apart from the file until the whole repair is known. Every read,
// write and cut is checked against the file: one outside it makes the
// repair fail, and nothing is written. CommitRepair then writes the repaired
// bytes into a new file beside the old one, created exclusively, and puts it
// in the old one's place in one step; a repair that is interrupted, or fails
// at any point, leaves the infected file exactly as it was.
//
//   RepairImage image;
//   if (!OpenRepairImage(image, handle)) return false;
//   uint8_t saved[3];
//   bool done = ReadAt(image, d + 1001, saved) && WriteAt(image, 0, saved) && CutBelow(image, d + 3);
//   return done && CommitRepair(image, path, TimeRule::Now);
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "platform/platform.h"

struct RepairPatch {
    uint32_t offset = 0;
    std::vector<uint8_t> bytes;
};

struct RepairImage {
    FileHandle handle = {};
    uint32_t originalLength = 0;
    // Byte p of the repaired file is byte p + shift of the old one where no
    // write covers it and p lies below keptLength.
    uint32_t shift = 0;
    uint32_t keptLength = 0;
    uint32_t length = 0;                // of the repaired file
    std::vector<RepairPatch> patches;   // later ones lie over earlier ones
    FileTimeResult time = {};           // the old file's, read at the start
};

// Takes the file's length and time. False when they cannot be read.
[[nodiscard]] bool OpenRepairImage(RepairImage& image, FileHandle handle);
// Reads out.size() bytes of the repaired file at offset: false unless they
// all lie inside it.
[[nodiscard]] bool ReadAt(RepairImage& image, int64_t offset, std::span<uint8_t> out);
// Writes at an offset inside the file or at its end (the file grows then).
[[nodiscard]] bool WriteAt(RepairImage& image, int64_t offset, std::span<const uint8_t> bytes);
// Cuts the file to length: false unless 1 <= length <= the length now.
[[nodiscard]] bool CutAt(RepairImage& image, int64_t length);
// As CutAt, but something must be cut off: 1 <= length < the length now.
[[nodiscard]] bool CutBelow(RepairImage& image, int64_t length);
// Makes the old file's bytes [start, end) the whole repaired file. Only as
// the first change; false unless 0 <= start < end <= the length.
[[nodiscard]] bool MoveToFront(RepairImage& image, int64_t start, int64_t end);
[[nodiscard]] int64_t Length(const RepairImage& image);

enum class TimeRule : uint8_t {
    Now,    // the repaired file gets the time of the repair
    Kept,   // it keeps the infected file's date and time
};
// Puts the repaired file in the place of path (see above). True when it is
// there whole; false, with path unchanged, otherwise.
[[nodiscard]] bool CommitRepair(RepairImage& image, const char* path, TimeRule time);
