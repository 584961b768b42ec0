// One pass over the members of an archive, whichever code reads its format:
// libarchive for what it reads, our own readers for the rest. A reader reads
// its archive through a handle and never holds more than its own buffers.
#pragma once

#include <array>
#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "archives/archives.h"
#include "platform/platform.h"

struct MemberHeader {
    std::string name;      // DOS style: "INNER\PROG.COM", upper case
    int64_t size = -1;     // unpacked size the archive states; -1 when it states none
    bool regular = true;   // a file (not a directory, link or device)
    bool encrypted = false;
};

// A boot or partition record of a disk image, as read at its open.
struct DiskRecord {
    FindingObject object = FindingObject::BootRecord;
    std::string part;   // "" for the disk's own records, "PARTITION5" for a further partition's
    std::array<uint8_t, 512> bytes = {};
};

enum class ReadStatus : uint8_t { Ok, End, Failed };

struct ReadStep {
    ReadStatus status = ReadStatus::Ok;
    uint32_t count = 0;   // bytes of data, with Ok
    std::string reason;   // with Failed: why the archive or member cannot be read on
};

class MemberReader {
public:
    virtual ~MemberReader() = default;
    // The next member's header: Ok, End after the last, Failed when the
    // archive cannot be read on.
    virtual ReadStep Next(MemberHeader& header) = 0;
    // The current member's data in order: Ok with a count (0 at its end),
    // or Failed (a damaged member, an unknown method, a wrong CRC); after a
    // Failed the next member may still be read when the archive allows.
    virtual ReadStep Read(std::span<uint8_t> out) = 0;
    // Whether a Failed member leaves the rest of the archive readable.
    [[nodiscard]] virtual bool CanGoOn() const { return true; }
    // The records of a disk image, to be checked as a drive's are; none
    // for an archive.
    [[nodiscard]] virtual std::span<const DiskRecord> Records() const { return {}; }
};

// The data of one member, decoded by our own code inside an archive another
// reader walks.
class MemberDecoder {
public:
    virtual ~MemberDecoder() = default;
    // As MemberReader::Read.
    virtual ReadStep Read(std::span<uint8_t> out) = 0;
};
// A decoder of the LZH member whose header is at headerPosition when its
// method is one of LArc's (-lzs-, -lz5-), which libarchive does not decode;
// nullptr with reason empty for another method, with reason set for a
// damaged header.
[[nodiscard]] std::unique_ptr<MemberDecoder> OpenLarcDecoder(FileHandle handle, uint32_t headerPosition,
                                                             std::string& reason);

// Opens a reader of format over handle from its start; nullptr with reason
// set when the archive cannot be opened.
[[nodiscard]] std::unique_ptr<MemberReader> OpenMemberReader(FileHandle handle, ArchiveFormat format,
                                                             std::string& reason);
// The readers, by format.
[[nodiscard]] std::unique_ptr<MemberReader> OpenLibarchiveReader(FileHandle handle, ArchiveFormat format,
                                                                 std::string& reason);

// ZIP: libarchive, and our own decoders for the methods it does not read.
[[nodiscard]] std::unique_ptr<MemberReader> OpenZipReader(FileHandle handle, std::string& reason);
[[nodiscard]] std::unique_ptr<MemberReader> OpenArjReader(FileHandle handle, std::string& reason);
[[nodiscard]] std::unique_ptr<MemberReader> OpenDiskImageReader(FileHandle handle, ArchiveFormat format,
                                                                std::string& reason);
// The kind of disk image in handle (DisketteImage, HardDiskImage or
// PackedDiskImage, see ArchiveFormat), None for no image.
[[nodiscard]] ArchiveFormat RecognizeDiskImage(FileHandle handle);

// The CRC-32 of ZIP and ARJ, continued from crc (0 to start).
[[nodiscard]] uint32_t Crc32(uint32_t crc, std::span<const uint8_t> bytes);
// The handle's size (0 when it cannot be asked), and reads at a position.
[[nodiscard]] uint32_t HandleSize(FileHandle handle);
[[nodiscard]] uint32_t ReadHandleAt(FileHandle handle, uint32_t position, std::span<uint8_t> out, bool& failed);

// A member's packed bytes read in order through a handle, Bytes at a time,
// for the bit readers of our own decoders. Past their end they read as zero;
// reading well past it, or a failed read, is damage.
template <uint32_t Bytes>
class PackedBytes {
public:
    void Start(FileHandle file, uint32_t from, uint32_t count)
    {
        handle = file;
        next = from;
        end = from + count < from ? UINT32_MAX : from + count;
        bufferCount = bufferAt = 0;
        overrun = 0;
        failed = false;
    }
    uint8_t Next()
    {
        if (bufferAt == bufferCount) {
            if (next >= end || failed) {
                ++overrun;
                return 0;
            }
            const uint32_t want = end - next < Bytes ? end - next : Bytes;
            bool bad = false;
            bufferCount = ReadHandleAt(handle, next, {buffer, want}, bad);
            bufferAt = 0;
            if (bad || bufferCount == 0) {
                failed = true;
                bufferCount = 0;
                return 0;
            }
            next += bufferCount;
        }
        return buffer[bufferAt++];
    }
    [[nodiscard]] bool Broken() const { return failed || overrun > 4; }

private:
    FileHandle handle = {};
    uint32_t next = 0;
    uint32_t end = 0;
    uint8_t buffer[Bytes];
    uint32_t bufferCount = 0;
    uint32_t bufferAt = 0;
    int overrun = 0;
    bool failed = false;
};

// A member's name from an archive's own spelling: '/' and '\' separate, a
// leading separator, "." and empty components are dropped, ASCII letters
// upper case.
[[nodiscard]] std::string DosMemberName(std::string_view stored);
// The extension of a DOS name's last component, upper case; "" without one.
[[nodiscard]] std::string ExtensionOf(const char* name);
