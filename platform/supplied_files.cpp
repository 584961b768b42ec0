// Files the program supplies itself: read-only handles over a SuppliedFile,
// numbered apart from the machine's handles and never reused in a run.
#include "platform/internal/supplied_files.h"

#include <map>

namespace {

// Serves reads, seeks and closes on files held by SuppliedFile objects, through a map from handle
// number to file and position. Opening and duplicating both enter the map through Add, and the
// other calls look the number up with Find. The map only borrows the SuppliedFile, so the object
// must outlive its handles.
constexpr int32_t FirstSuppliedHandle = 0x40000000;

struct SuppliedHandle {
    SuppliedFile* file = nullptr;
    uint32_t position = 0;
};

std::map<int32_t, SuppliedHandle> supplied;
int32_t nextSupplied = FirstSuppliedHandle;

SuppliedHandle* Find(FileHandle handle)
{
    const auto found = supplied.find(handle.value);
    return found != supplied.end() ? &found->second : nullptr;
}

HandleResult Add(SuppliedFile* file, uint32_t position)
{
    // Stopping here keeps the increment below from overflowing; the last number given out is
    // INT32_MAX - 1.
    if (nextSupplied == INT32_MAX)
        return {DosError::TooManyOpenFiles, {}};
    const int32_t value = nextSupplied++;
    supplied[value] = {file, position};
    return {DosError::None, {value}};
}

}   // namespace

HandleResult DosOpenSupplied(SuppliedFile& file)
{
    return Add(&file, 0);
}

bool IsSuppliedHandle(FileHandle handle)
{
    // Tests the range alone, so a closed handle still passes and gets InvalidHandle from the calls
    // that look it up.
    return handle.value >= FirstSuppliedHandle;
}

CountResult ReadSupplied(FileHandle handle, std::span<uint8_t> buffer)
{
    SuppliedHandle* open = Find(handle);
    if (open == nullptr)
        return {DosError::InvalidHandle, 0};
    const uint32_t size = open->file->Size();
    // A seek may have left the position past the end, where the subtraction below would wrap. With
    // size 100, position 90 and a 64-byte buffer, 10 bytes are asked for.
    if (open->position >= size || buffer.empty())
        return {DosError::None, 0};
    const uint32_t left = size - open->position;
    const size_t wanted = buffer.size() < left ? buffer.size() : left;
    const CountResult got = open->file->ReadAt(open->position, buffer.first(wanted));
    if (got.error != DosError::None)
        return {got.error, 0};
    // Moves by what ReadAt delivered, not by what was asked; a failed read leaves the position
    // alone.
    open->position += got.count;
    return got;
}

LargePositionResult SeekSupplied(FileHandle handle, int64_t offset, SeekOrigin origin)
{
    SuppliedHandle* open = Find(handle);
    if (open == nullptr)
        return {DosError::InvalidHandle, 0};
    const int64_t base = origin == SeekOrigin::Start     ? 0
                         : origin == SeekOrigin::Current ? int64_t(open->position)
                                                         : int64_t(open->file->Size());
    const int64_t target = base + offset;
    // DOS moves the pointer anywhere from the start on; reads past the end
    // give nothing.
    if (target < 0 || target > int64_t(UINT32_MAX))
        return {DosError::SeekError, open->position};
    open->position = uint32_t(target);
    return {DosError::None, open->position};
}

DosError CloseSupplied(FileHandle handle)
{
    return supplied.erase(handle.value) != 0 ? DosError::None : DosError::InvalidHandle;
}

HandleResult DuplicateSupplied(FileHandle handle)
{
    SuppliedHandle* open = Find(handle);
    if (open == nullptr)
        return {DosError::InvalidHandle, {}};
    // The duplicate starts at the current position, then moves independently of the first handle.
    return Add(open->file, open->position);
}

FileTimeResult SuppliedFileTime(FileHandle handle)
{
    SuppliedHandle* open = Find(handle);
    if (open == nullptr)
        return {DosError::InvalidHandle, 0, 0};
    return open->file->Time();
}

void ResetSuppliedFiles()
{
    supplied.clear();
    // Numbering restarts, so a handle kept from before the reset may match a new one.
    nextSupplied = FirstSuppliedHandle;
}
