// What makes a file an archive: its own marks, and the names archives
// usually have; reading an archive's handle at a position.
#include <array>
#include <cstring>

#include "archives/internal/member_reader.h"

namespace {

// Tells an archive by bytes at fixed positions, falls back to the disk image check, and then hands
// the handle to the reader for that format. Position reads go through ReadHandleAt, which seeks
// from the start each time, so callers need not restore the handle's position. The name helpers
// work on ASCII upper case, so names from a command line and names stored in an archive compare
// alike.
bool Starts(std::span<const uint8_t> bytes, const char* mark, size_t size)
{
    return bytes.size() >= size && std::memcmp(bytes.data(), mark, size) == 0;
}

}   // namespace

std::string ExtensionOf(const char* name)
{
    const char* base = name;
    for (const char* p = name; *p != '\0'; ++p)
        if (*p == '\\' || *p == '/' || *p == ':')
            base = p + 1;
    // Searching from base keeps a dot in a directory name out of it: "C:\A.B\README" gives "",
    // "x.tar.gz" gives "GZ".
    const char* dot = std::strrchr(base, '.');
    std::string extension = dot != nullptr ? dot + 1 : "";
    for (char& c : extension)
        if (c >= 'a' && c <= 'z')
            c = char(c - 'a' + 'A');
    return extension;
}

uint32_t Crc32(uint32_t crc, std::span<const uint8_t> bytes)
{
    static const std::array<uint32_t, 256> table = [] {
        std::array<uint32_t, 256> t{};
        for (uint32_t i = 0; i < 256; ++i) {
            uint32_t c = i;
            for (int k = 0; k < 8; ++k)
                c = (c & 1) != 0 ? 0xEDB88320u ^ (c >> 1) : c >> 1;
            t[i] = c;
        }
        return t;
    }();
    // Inverting on entry and on exit cancels out between calls, so a caller starts with 0 and
    // passes each result back in to sum data that comes in pieces.
    crc = ~crc;
    for (const uint8_t b : bytes)
        crc = table[(crc ^ b) & 0xFF] ^ (crc >> 8);
    return ~crc;
}

// Moves the handle to its end; a failed seek gives 0, the same as an empty file.
uint32_t HandleSize(FileHandle handle)
{
    const PositionResult end = DosSeek(handle, 0, SeekOrigin::End);
    return end.error == DosError::None ? end.position : 0;
}

// Fewer bytes than asked for is not a failure here: at the file's end the count is short and
// failed stays false, so callers compare the count too.
uint32_t ReadHandleAt(FileHandle handle, uint32_t position, std::span<uint8_t> out, bool& failed)
{
    failed = false;
    // A position past 2 GB is reached in two steps.
    const int32_t first = position > uint32_t(INT32_MAX) ? INT32_MAX : int32_t(position);
    // Seek offsets are signed: 3,000,000,000 becomes 2,147,483,647 from the start, then
    // 852,516,353 from there.
    PositionResult moved = DosSeek(handle, first, SeekOrigin::Start);
    if (moved.error == DosError::None && position > uint32_t(INT32_MAX))
        moved = DosSeek(handle, int32_t(position - uint32_t(INT32_MAX)), SeekOrigin::Current);
    if (moved.error != DosError::None || moved.position != position) {
        failed = true;
        return 0;
    }
    const CountResult got = DosRead(handle, out);
    if (got.error != DosError::None) {
        failed = true;
        return 0;
    }
    return got.count;
}

ArchiveFormat RecognizeArchive(FileHandle handle)
{
    uint8_t head[64] = {};
    bool failed = false;
    const uint32_t got = ReadHandleAt(handle, 0, head, failed);
    // Limiting the view to got bytes makes a short or unreadable file fail the marks instead of
    // matching the zeros in head.
    const std::span<const uint8_t> bytes{head, got};
    if (Starts(bytes, "PK\x03\x04", 4) || Starts(bytes, "PK\x05\x06", 4))
        return ArchiveFormat::Zip;
    if (got >= 2 && head[0] == 0x60 && head[1] == 0xEA)
        return ArchiveFormat::Arj;
    // An LZH header: its size, a sum, then the method "-lh5-" and the like.
    if (got >= 7 && head[2] == '-' && head[3] == 'l' && (head[4] == 'h' || head[4] == 'z') && head[6] == '-')
        return ArchiveFormat::Lzh;
    // This mark contains zero bytes, hence the explicit size and memcmp rather than a string
    // compare.
    if (Starts(bytes, "MSCF\0\0\0\0", 8))
        return ArchiveFormat::Cab;
    if (Starts(bytes, "7z\xBC\xAF\x27\x1C", 6))
        return ArchiveFormat::SevenZip;
    // The volume descriptors of a disc begin in its sector 16.
    uint8_t descriptor[6] = {};
    // The descriptor's first byte is its type, so the identifier is compared from the second.
    if (ReadHandleAt(handle, 16 * 2048, descriptor, failed) == sizeof descriptor &&
        std::memcmp(descriptor + 1, "CD001", 5) == 0)
        return ArchiveFormat::Iso9660;
    return RecognizeDiskImage(handle);
}

bool HasArchiveName(const char* name)
{
    const std::string extension = ExtensionOf(name);
    for (const char* usual : {"ZIP", "ARJ", "LZH", "LHA", "ISO"})
        if (extension == usual)
            return true;
    return false;
}

// Empty and "." components vanish and zero bytes are dropped: "./docs//a.txt" becomes
// "DOCS\A.TXT".
std::string DosMemberName(std::string_view stored)
{
    std::string name;
    std::string component;
    const auto flush = [&] {
        if (!component.empty() && component != ".") {
            if (!name.empty())
                name += '\\';
            name += component;
        }
        component.clear();
    };
    for (const char c : stored) {
        if (c == '/' || c == '\\') {
            flush();
        } else if (c != '\0') {
            component += c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
        }
    }
    flush();
    return name;
}

// Each call gives a reader standing before the first member, which the scan relies on when it
// starts again and counts its way back to a member.
std::unique_ptr<MemberReader> OpenMemberReader(FileHandle handle, ArchiveFormat format, std::string& reason)
{
    switch (format) {
    case ArchiveFormat::None:
        reason = "not an archive";
        return nullptr;
    case ArchiveFormat::Arj:
        return OpenArjReader(handle, reason);
    case ArchiveFormat::DisketteImage:
    case ArchiveFormat::HardDiskImage:
    case ArchiveFormat::PackedDiskImage:
        return OpenDiskImageReader(handle, format, reason);
    case ArchiveFormat::Zip:
        return OpenZipReader(handle, reason);
    default:
        return OpenLibarchiveReader(handle, format, reason);
    }
}
