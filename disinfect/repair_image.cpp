// The repair held apart from the infected file until it is complete, and
// the step that puts it in the file's place (see repair_image.h).
//
// The new file is written beside the old one under a name of the form
// "TLVR1A2B.$$$", created exclusively so that nothing of that name is ever
// overwritten; the replacement is one platform step that keeps the old
// file's attributes. A failed write, a full disk or a failed replacement
// removes the new file again and leaves the old one alone.
#include "disinfect/internal/repair_image.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "platform/platform.h"

namespace {

constexpr size_t BlockBytes = 30720;
constexpr size_t PathBytes = 160;
constexpr int NameTries = 64;

uint8_t block[BlockBytes];

// Reads old bytes at offset; false unless all arrive.
bool ReadOld(FileHandle handle, uint32_t offset, std::span<uint8_t> out)
{
    const PositionResult moved = DosSeek(handle, int32_t(offset), SeekOrigin::Start);
    if (moved.error != DosError::None || moved.position != offset)
        return false;
    size_t done = 0;
    while (done < out.size()) {
        const CountResult got = DosRead(handle, out.subspan(done));
        if (got.error != DosError::None || got.count == 0)
            return false;
        done += got.count;
    }
    return true;
}

// Repaired bytes [offset, offset + out.size()), all inside the file.
bool Gather(RepairImage& image, uint32_t offset, std::span<uint8_t> out)
{
    const uint32_t end = offset + uint32_t(out.size());
    std::fill(out.begin(), out.end(), uint8_t(0));
    if (offset < image.keptLength) {
        const uint32_t oldEnd = std::min(end, image.keptLength);
        if (!ReadOld(image.handle, offset + image.shift, out.first(oldEnd - offset)))
            return false;
    }
    for (const RepairPatch& patch : image.patches) {
        const uint32_t from = std::max(offset, patch.offset);
        const uint32_t to = std::min(end, patch.offset + uint32_t(patch.bytes.size()));
        if (from < to)
            std::memcpy(out.data() + (from - offset), patch.bytes.data() + (from - patch.offset), to - from);
    }
    return true;
}

// "C:\GAMES\" of "C:\GAMES\PLAY.COM" into out; false when it does not fit.
bool DirectoryOf(const char* path, char* out, size_t size)
{
    size_t length = 0;
    for (size_t i = 0; path[i] != '\0'; ++i)
        if (path[i] == '\\' || path[i] == '/' || path[i] == ':')
            length = i + 1;
    if (length + 13 >= size)
        return false;
    std::memcpy(out, path, length);
    out[length] = '\0';
    return true;
}

// A new file beside path, of a name nothing else has. Its name goes to name.
HandleResult CreateBeside(const char* path, char* name, size_t size)
{
    char directory[PathBytes];
    if (!DirectoryOf(path, directory, sizeof directory))
        return {DosError::PathNotFound, {}};
    const uint32_t seed = BiosTicks();
    for (int i = 0; i < NameTries; ++i) {
        std::snprintf(name, size, "%sTLVR%04X.$$$", directory, unsigned((seed + uint32_t(i) * 0x9E37u) & 0xFFFF));
        const HandleResult created = DosCreateNew(name);
        if (created.error != DosError::FileExists)
            return created;
    }
    return {DosError::FileExists, {}};
}

bool WriteAll(FileHandle handle, std::span<const uint8_t> bytes)
{
    const CountResult wrote = DosWrite(handle, bytes);
    return wrote.error == DosError::None && wrote.count == bytes.size();
}

bool WriteRepairedBytes(RepairImage& image, FileHandle out)
{
    for (uint32_t offset = 0; offset < image.length;) {
        const uint32_t n = std::min<uint32_t>(image.length - offset, BlockBytes);
        if (!Gather(image, offset, {block, n}) || !WriteAll(out, {block, n}))
            return false;
        offset += n;
    }
    return true;
}

}   // namespace

bool OpenRepairImage(RepairImage& image, FileHandle handle)
{
    image = {};
    image.handle = handle;
    const PositionResult end = DosSeek(handle, 0, SeekOrigin::End);
    if (end.error != DosError::None || end.position > uint32_t(INT32_MAX))
        return false;
    image.time = DosGetFileTime(handle);
    if (image.time.error != DosError::None)
        return false;
    image.originalLength = end.position;
    image.keptLength = end.position;
    image.length = end.position;
    return true;
}

bool ReadAt(RepairImage& image, int64_t offset, std::span<uint8_t> out)
{
    if (offset < 0 || offset > int64_t(image.length) || int64_t(out.size()) > int64_t(image.length) - offset)
        return false;
    return Gather(image, uint32_t(offset), out);
}

bool WriteAt(RepairImage& image, int64_t offset, std::span<const uint8_t> bytes)
{
    if (offset < 0 || offset > int64_t(image.length) || int64_t(bytes.size()) > int64_t(INT32_MAX) - offset)
        return false;
    if (bytes.empty())
        return true;
    image.patches.push_back({uint32_t(offset), {bytes.begin(), bytes.end()}});
    image.length = std::max(image.length, uint32_t(offset + int64_t(bytes.size())));
    return true;
}

bool CutAt(RepairImage& image, int64_t length)
{
    if (length < 1 || length > int64_t(image.length))
        return false;
    image.length = uint32_t(length);
    image.keptLength = std::min(image.keptLength, image.length);
    for (RepairPatch& patch : image.patches) {
        if (patch.offset >= image.length)
            patch.bytes.clear();
        else if (patch.offset + patch.bytes.size() > image.length)
            patch.bytes.resize(image.length - patch.offset);
    }
    return true;
}

bool CutBelow(RepairImage& image, int64_t length)
{
    return length < int64_t(image.length) && CutAt(image, length);
}

bool MoveToFront(RepairImage& image, int64_t start, int64_t end)
{
    if (!image.patches.empty() || image.shift != 0 || image.length != image.originalLength || start < 0 ||
        end <= start || end > int64_t(image.length))
        return false;
    image.shift = uint32_t(start);
    image.length = uint32_t(end - start);
    image.keptLength = image.length;
    return true;
}

int64_t Length(const RepairImage& image)
{
    return image.length;
}

bool CommitRepair(RepairImage& image, const char* path, TimeRule time)
{
    char name[PathBytes];
    const HandleResult created = CreateBeside(path, name, sizeof name);
    if (created.error != DosError::None)
        return false;
    bool done = WriteRepairedBytes(image, created.handle);
    if (done && time == TimeRule::Kept)
        done = DosSetFileTime(created.handle, image.time.time, image.time.date) == DosError::None;
    done = DosClose(created.handle) == DosError::None && done;
    if (done && DosReplace(name, path) == DosError::None)
        return true;
    (void)DosDelete(name);
    return false;
}
