// The byte stream the unpackers read a packed file through, the searches
// they hand their output to, and the notice shown while they work.
#include <cstring>

#include "console/console.h"
#include "run_state/settings.h"
#include "signatures/signatures.h"
#include "unpack/internal/unpack_core.h"

namespace {

constexpr int NoticeRow = 12;
constexpr int NoticeColumn = 25;

const SignatureRecord* ExactSearch(void*, const uint8_t* bytes, uint16_t count)
{
    return FindSignature(bytes, count).record;
}

const SignatureRecord* WildcardSearch(void*, const uint8_t* bytes, uint16_t count)
{
    return FindWildcardSignature(bytes, count);
}

}   // namespace

// Only positions the file and empties the buffer; the first read comes with the first refill. It
// also clears endOfFile, so one stream can be restarted at several offsets, as SeekPackedData does
// for header, entry code, stub and data.
bool StartStream(UnpackStream& stream, FileHandle handle, uint32_t offset)
{
    stream.handle = handle;
    stream.at = 0;
    stream.count = 0;
    stream.endOfFile = false;
    // The seek takes a signed offset, so a larger one would turn negative in the cast.
    if (offset > uint32_t(INT32_MAX))
        return false;
    const PositionResult moved = DosSeek(handle, int32_t(offset), SeekOrigin::Start);
    return moved.error == DosError::None && moved.position == offset;
}

// Overwrites the buffer, so unread bytes are lost unless at has reached count.
bool RefillStream(UnpackStream& stream)
{
    if (stream.endOfFile)
        return false;
    const CountResult got = DosRead(stream.handle, {stream.bytes, UnpackReadSize});
    stream.at = 0;
    // A failed read counts as zero bytes and so ends the stream just like the end of the file.
    // endOfFile is set by the read that brings nothing, not by taking the last byte.
    stream.count = got.error == DosError::None ? uint16_t(got.count) : 0;
    if (stream.count == 0)
        stream.endOfFile = true;
    return stream.count != 0;
}

// Returns fewer bytes than asked for when the stream ends first; callers compare the result with
// the size they need.
size_t TakeBytes(UnpackStream& stream, std::span<uint8_t> out)
{
    size_t taken = 0;
    while (taken < out.size()) {
        if (stream.at == stream.count && !RefillStream(stream))
            break;
        const size_t part = std::min<size_t>(out.size() - taken, size_t(stream.count - stream.at));
        std::memcpy(out.data() + taken, stream.bytes + stream.at, part);
        stream.at = uint16_t(stream.at + part);
        taken += part;
    }
    return taken;
}

UnpackSearches SignatureSearches()
{
    return {ExactSearch, WildcardSearch, nullptr, ExactSearchOverlap()};
}

void ShowUnpackNotice(UnpackNotice& notice, const char* text)
{
    // Cleared before the early return, so that RemoveUnpackNotice restores nothing when no notice
    // was drawn.
    notice.shown = false;
    if (scanSettings.plainOutput != 0)
        return;
    const size_t length = std::strlen(text);
    // A saved cell takes two bytes, so longer text is cut to the cells that saved can hold.
    notice.width = int(length < sizeof notice.saved / 2 ? length : sizeof notice.saved / 2);
    // The right column is inclusive: 29 characters from column 25 end at 53.
    const int right = NoticeColumn + notice.width - 1;
    ConsoleSaveRect(NoticeColumn, NoticeRow, right, NoticeRow, {notice.saved, size_t(notice.width) * 2});
    Cell cells[sizeof notice.saved / 2];
    const uint8_t attribute = BoxAttribute();
    for (int i = 0; i < notice.width; ++i)
        cells[i] = {uint8_t(text[i]), attribute};
    ConsolePutCells(NoticeColumn, NoticeRow, {cells, size_t(notice.width)});
    notice.shown = true;
}

void RemoveUnpackNotice(const UnpackNotice& notice)
{
    if (!notice.shown)
        return;
    const int right = NoticeColumn + notice.width - 1;
    ConsoleRestoreRect(NoticeColumn, NoticeRow, right, NoticeRow, {notice.saved, size_t(notice.width) * 2});
}
