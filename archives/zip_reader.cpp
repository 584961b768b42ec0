// ZIP archives: libarchive walks the members and reads the methods it
// knows (stored, deflate and the later ones). It leaves the DOS-era methods
// (shrink, reduce, implode) unread and gives no way to their packed bytes,
// so this reader also reads the central directory itself: a member that
// directory gives one of those methods is found by its local header and
// decoded here, its CRC checked against the directory's.
//
// libarchive visits the members in the order of their local headers; the
// directory's entries are put in that order too, and each member libarchive
// names is matched with the next entry of the same name.
#include <algorithm>
#include <cstring>
#include <vector>

#include "archives/internal/member_reader.h"
#include "archives/internal/zip_methods.h"

namespace {

constexpr uint32_t EndRecordBytes = 22;
constexpr uint32_t DirectoryEntryBytes = 46;
constexpr uint32_t LocalHeaderBytes = 30;
// A directory larger than this is not read: its members of the old methods
// are left to libarchive, which refuses them (the archive is uncertain).
constexpr uint32_t MostDirectoryBytes = 4u << 20;

namespace Flag {
inline constexpr uint16_t Encrypted = 0x0001;
}   // namespace Flag

uint16_t Word(const uint8_t* p)
{
    return uint16_t(p[0] | p[1] << 8);
}

uint32_t Long(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

struct DirectoryEntry {
    std::string name;   // as DosMemberName spells it
    uint16_t flags = 0;
    uint16_t method = 0;
    uint32_t crc = 0;
    uint32_t packed = 0;
    uint32_t size = 0;
    uint32_t localAt = 0;
};

// The central directory's entries in the order of their local headers;
// empty when the archive has no directory this reader can use.
std::vector<DirectoryEntry> ReadDirectory(FileHandle handle)
{
    std::vector<DirectoryEntry> entries;
    const uint32_t size = HandleSize(handle);
    if (size < EndRecordBytes)
        return entries;
    constexpr uint32_t Searched = EndRecordBytes + 0xFFFF;
    const uint32_t from = size > Searched ? size - Searched : 0;
    std::vector<uint8_t> tail(size - from);
    bool failed = false;
    if (ReadHandleAt(handle, from, tail, failed) != tail.size() || failed)
        return entries;
    uint32_t end = UINT32_MAX;
    for (uint32_t at = uint32_t(tail.size()) - EndRecordBytes + 1; at-- > 0;) {
        if (std::memcmp(tail.data() + at, "PK\x05\x06", 4) == 0 &&
            at + EndRecordBytes + Word(tail.data() + at + 20) == tail.size()) {
            end = at;
            break;
        }
    }
    if (end == UINT32_MAX)
        return entries;
    const uint8_t* record = tail.data() + end;
    const uint32_t count = Word(record + 10);
    const uint32_t directorySize = Long(record + 12);
    const uint32_t directoryAt = Long(record + 16);
    if (directorySize > MostDirectoryBytes || directoryAt > from + end || from + end - directoryAt < directorySize)
        return entries;
    std::vector<uint8_t> directory(directorySize);
    if (ReadHandleAt(handle, directoryAt, directory, failed) != directorySize || failed)
        return entries;
    uint32_t at = 0;
    for (uint32_t i = 0; i < count; ++i) {
        if (directorySize - at < DirectoryEntryBytes || std::memcmp(directory.data() + at, "PK\x01\x02", 4) != 0)
            break;
        const uint8_t* e = directory.data() + at;
        const uint32_t nameBytes = Word(e + 28);
        const uint32_t recordBytes = DirectoryEntryBytes + nameBytes + Word(e + 30) + Word(e + 32);
        if (directorySize - at < recordBytes)
            break;
        DirectoryEntry entry;
        entry.flags = Word(e + 8);
        entry.method = Word(e + 10);
        entry.crc = Long(e + 16);
        entry.packed = Long(e + 20);
        entry.size = Long(e + 24);
        entry.localAt = Long(e + 42);
        entry.name = DosMemberName(std::string_view(reinterpret_cast<const char*>(e + DirectoryEntryBytes), nameBytes));
        entries.push_back(std::move(entry));
        at += recordBytes;
    }
    std::stable_sort(entries.begin(), entries.end(),
                     [](const DirectoryEntry& a, const DirectoryEntry& b) { return a.localAt < b.localAt; });
    return entries;
}

class ZipReader final : public MemberReader {
public:
    bool Open(FileHandle file, std::string& reason)
    {
        handle = file;
        inner = OpenLibarchiveReader(file, ArchiveFormat::Zip, reason);
        if (inner == nullptr)
            return false;
        entries = ReadDirectory(file);
        return true;
    }

    ReadStep Next(MemberHeader& header) override
    {
        current = nullptr;
        const ReadStep step = inner->Next(header);
        if (step.status != ReadStatus::Ok)
            return step;
        for (size_t i = cursor; i < entries.size(); ++i) {
            if (entries[i].name != header.name)
                continue;
            cursor = i + 1;
            if (IsOldZipMethod(entries[i].method)) {
                current = &entries[i];
                header.size = current->size;
                header.encrypted = (current->flags & Flag::Encrypted) != 0;
                started = false;
                crc = 0;
                failure.clear();
            }
            break;
        }
        return step;
    }

    ReadStep Read(std::span<uint8_t> out) override
    {
        if (current == nullptr)
            return inner->Read(out);
        if (!failure.empty())
            return {ReadStatus::Failed, 0, failure};
        if (!started && !Begin())
            return {ReadStatus::Failed, 0, failure};
        uint32_t got = 0;
        if (!decoder.Read(out, got, failure))
            return {ReadStatus::Failed, 0, failure};
        crc = Crc32(crc, out.first(got));
        if (got == 0 && crc != current->crc) {
            failure = "wrong CRC";
            return {ReadStatus::Failed, 0, failure};
        }
        return {ReadStatus::Ok, got, {}};
    }

    [[nodiscard]] bool CanGoOn() const override { return inner->CanGoOn(); }

private:
    // Finds the member's packed bytes past its local header.
    bool Begin()
    {
        started = true;
        uint8_t local[LocalHeaderBytes];
        bool failed = false;
        if (ReadHandleAt(handle, current->localAt, local, failed) != LocalHeaderBytes || failed ||
            std::memcmp(local, "PK\x03\x04", 4) != 0) {
            failure = "damaged: no local header where the directory puts one";
            return false;
        }
        if (Word(local + 8) != current->method) {
            failure = "damaged: its local header and the directory give different methods";
            return false;
        }
        const uint64_t dataAt = uint64_t(current->localAt) + LocalHeaderBytes + Word(local + 26) + Word(local + 28);
        if (dataAt + current->packed > HandleSize(handle)) {
            failure = "damaged: its packed data runs past the archive's end";
            return false;
        }
        decoder.Start(handle, uint32_t(dataAt), current->packed, current->size, current->method, current->flags);
        return true;
    }

    FileHandle handle;
    std::unique_ptr<MemberReader> inner;
    std::vector<DirectoryEntry> entries;
    size_t cursor = 0;
    const DirectoryEntry* current = nullptr;   // a member decoded here, not by libarchive
    bool started = false;
    uint32_t crc = 0;
    std::string failure;
    OldZipDecoder decoder;
};

}   // namespace

std::unique_ptr<MemberReader> OpenZipReader(FileHandle handle, std::string& reason)
{
    auto reader = std::make_unique<ZipReader>();
    if (!reader->Open(handle, reason))
        return nullptr;
    return reader;
}
