// Sector I/O on disk images with BIOS geometry (see host_disks.h). Sector
// writes join the image's pending changes (image_store.h).
#include "platform/host/host_disks.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/disk_image_marks.h"
#include "platform/host/image_formats.h"

namespace {

constexpr uint32_t SectorBytes = 512;

// Reads a little-endian word, so bytes 00h 02h give 0200h (512). An offset too near the end gives
// 0 instead of reading outside the span; ParameterBlockShape relies on this for a short or empty
// boot sector, where 0 bytes per sector fails its check.
uint16_t Word(std::span<const uint8_t> bytes, size_t offset)
{
    return offset + 2 <= bytes.size() ? uint16_t(bytes[offset] | bytes[offset + 1] << 8) : 0;
}

uint32_t Dword(std::span<const uint8_t> bytes, size_t offset)
{
    return offset + 4 <= bytes.size() ? uint32_t(Word(bytes, offset) | uint32_t(Word(bytes, offset + 2)) << 16) : 0;
}

bool ReadSectorZero(DiskImage& image, uint8_t (&sector)[SectorBytes])
{
    return image.Read(0, sector);
}

// Starts from 16 x 63 and takes the partition's end head and sector instead only if they agree
// with its start and length. With start 63, 100737 sectors and an end of cylinder 99, head 15,
// sector 63, last is (99 * 16 + 15) * 63 + 62 = 100799, which equals 63 + 100737 - 1, so the end
// address is believed.
DiskGeometry HardDiskGeometry(const DosPartition* partition, uint64_t imageSectors)
{
    uint8_t heads = 16;
    uint8_t sectors = 63;
    // An end sector of 0 would make the division below divide by zero, and an end head of 255
    // would give 256 heads, which a uint8_t cannot hold.
    if (partition != nullptr && partition->endSector >= 1 && partition->endHead < 255) {
        // The end address is consistent when it names the partition's last
        // sector, or the 1023 cylinder cap of a larger disk.
        const uint64_t h = partition->endHead + 1u;
        const uint64_t s = partition->endSector;
        const uint64_t last = (partition->endCylinder * h + partition->endHead) * s + s - 1;
        if (last == uint64_t(partition->start) + partition->sectors - 1 || partition->endCylinder == 1023) {
            heads = uint8_t(h);
            sectors = uint8_t(s);
        }
    }
    // The lower bound keeps an image smaller than one cylinder usable, since HostDiskParameters
    // subtracts 1 from the count. At 16 x 63, an image of 2097152 sectors comes to 2080 cylinders
    // and is capped at 1024.
    const uint64_t cylinders = std::clamp<uint64_t>(imageSectors / (uint64_t(heads) * sectors), 1, 1024);
    return {uint16_t(cylinders), heads, sectors};
}

// Byte offset of count sectors from lba, when they all lie in the image.
bool SectorsInImage(const HostDisk& disk, uint64_t lba, uint32_t count)
{
    // Subtracting after lba is known to be in range avoids the overflow that lba + count could
    // have. A count of 0 is accepted even at lba == sectorCount.
    return lba <= disk.sectorCount && count <= disk.sectorCount - lba;
}

bool TransferBytes(DiskImage& image, bool write, uint8_t* data, size_t size, uint64_t offset)
{
    if (!write)
        return image.Read(offset, std::span(data, size));
    // Counts write requests, not sectors, and does so before the attempt, so a failed write is
    // counted too.
    ++image.sectorWrites;
    return image.Write(offset, std::span<const uint8_t>(data, size));
}

}   // namespace

namespace {

// The geometry and size a boot sector's parameter block gives: bytes per
// sector at 0Bh, sectors per track at 18h, heads at 1Ah, total sectors at
// 13h (or 20h when that is 0). total 0: no valid block.
struct BlockShape {
    DiskGeometry geometry;
    uint32_t total = 0;
};

BlockShape ParameterBlockShape(std::span<const uint8_t> bootSector)
{
    const uint16_t bytesPerSector = Word(bootSector, 0x0B);
    const uint16_t perTrack = Word(bootSector, 0x18);
    const uint16_t heads = Word(bootSector, 0x1A);
    uint32_t total = Word(bootSector, 0x13);
    if (total == 0)
        total = Dword(bootSector, 0x20);
    // These ranges let heads and sectors fit their uint8_t fields and keep the division below from
    // dividing by zero.
    if (bytesPerSector != SectorBytes || perTrack < 1 || perTrack > 63 || heads < 1 || heads > 255 || total == 0)
        return {};
    // A last, partly filled cylinder is dropped here while total keeps its sectors. 2880 sectors
    // with 2 heads and 18 per track give 80 cylinders.
    const uint32_t cylinders = total / (uint32_t(heads) * perTrack);
    if (cylinders < 1 || cylinders > 1024)
        return {};
    return {{uint16_t(cylinders), uint8_t(heads), uint8_t(perTrack)}, total};
}

}   // namespace

DiskGeometry DisketteGeometry(uint64_t sizeBytes, std::span<const uint8_t> bootSector)
{
    // A short image (one copied from worn media) has the geometry its
    // parameter block gives, whatever its size.
    const BlockShape block = ParameterBlockShape(bootSector);
    // Tested before the table of known sizes, because a cut-off image can happen to have a known
    // size: 737280 bytes whose block states 2880 sectors is an 80 x 2 x 18 disk, not a 720K one.
    if (block.total != 0 && uint64_t(block.total) * SectorBytes > sizeBytes)
        return block.geometry;
    for (const DisketteShape& known : KnownDiskettes)
        if (known.bytes == sizeBytes)
            return {known.cylinders, known.heads, known.sectorsPerTrack};
    // All zero when the block was not valid; OpenHostDiskImage takes 0 cylinders as failure.
    return block.geometry;
}

std::unique_ptr<HostDisk> OpenHostDisk(const std::string& image, char letter, bool readOnly, std::string& error)
{
    std::shared_ptr<DiskImage> bytes = OpenDiskImageFile(image, readOnly, error);
    return bytes != nullptr ? OpenHostDiskImage(std::move(bytes), letter, error) : nullptr;
}

std::unique_ptr<HostDisk> OpenHostDiskImage(std::shared_ptr<DiskImage> image, char letter, std::string& error)
{
    const uint64_t sizeBytes = image->SizeBytes();
    // Copied now because the image is moved into the disk below and released before the later
    // error messages are built.
    const std::string name = image->Path();
    if (sizeBytes < SectorBytes) {
        error = "not a disk image (at least one sector): " + name;
        return nullptr;
    }
    auto disk = std::make_unique<HostDisk>();
    disk->image = std::move(image);
    disk->letter = letter;
    disk->diskette = letter == 'A' || letter == 'B';
    // A and B become 00h and 01h; C becomes 80h, D 81h and so on.
    disk->biosDrive = disk->diskette ? uint8_t(letter - 'A') : uint8_t(0x80 + (letter - 'C'));
    disk->writeProtected = !disk->image->Writable();
    // Bytes after the last whole sector are left out and cannot be addressed.
    disk->sectorCount = sizeBytes / SectorBytes;
    uint8_t sector[SectorBytes] = {};
    if (!ReadSectorZero(*disk->image, sector)) {
        CloseHostDisk(*disk);
        error = "cannot read disk image " + name;
        return nullptr;
    }
    if (disk->diskette) {
        disk->geometry = DisketteGeometry(sizeBytes, sector);
        if (disk->geometry.cylinders == 0) {
            CloseHostDisk(*disk);
            error = "diskette image of unknown size and without a valid boot sector: " + name;
            return nullptr;
        }
        disk->partitionSectors = uint32_t(std::min<uint64_t>(disk->sectorCount, UINT32_MAX));
        const BlockShape block = ParameterBlockShape(sector);
        // An invalid block has total 0 and never passes this test. partitionSectors then covers
        // the stated disk, while sectorCount stays at what the image holds, so requests past the
        // image's end are still refused.
        if (uint64_t(block.total) * SectorBytes > sizeBytes) {
            disk->statedBytes = uint64_t(block.total) * SectorBytes;
            disk->partitionSectors = block.total;
        }
        return disk;
    }
    DiskImage& bytes = *disk->image;
    PartitionList list = ReadPartitions(sector, disk->sectorCount, [&bytes](uint64_t at, std::span<uint8_t, 512> out) {
        return bytes.Read(at * SectorBytes, out);
    });
    // Points into list.partitions, so its fields are used before the list is moved into the disk
    // at the end.
    const DosPartition* first = list.partitions.empty() ? nullptr : &list.partitions.front();
    disk->geometry = HardDiskGeometry(first, disk->sectorCount);
    disk->partitionStart = first != nullptr ? first->start : 0;
    disk->partitionSectors =
        first != nullptr ? first->sectors : uint32_t(std::min<uint64_t>(disk->sectorCount, UINT32_MAX));
    // The 64-bit sum cannot wrap. A partition at 63 with 100737 sectors in an image of 50000 sets
    // statedBytes to 100800 * 512.
    if (first != nullptr && uint64_t(first->start) + first->sectors > disk->sectorCount)
        disk->statedBytes = (uint64_t(first->start) + first->sectors) * SectorBytes;
    // A disk that is one volume from sector 0 and shorter than its boot
    // sector says is read as a short diskette is.
    const BlockShape block = ParameterBlockShape(sector);
    if (first == nullptr && block.total > disk->sectorCount) {
        disk->statedBytes = uint64_t(block.total) * SectorBytes;
        disk->partitionSectors = block.total;
    }
    disk->partitions = std::move(list.partitions);
    disk->partitionNotes = std::move(list.notes);
    return disk;
}

void CloseHostDisk(HostDisk& disk)
{
    // Gives up this disk's share only; the image lives on while another owner holds it. The other
    // fields keep their values.
    disk.image.reset();
}

uint8_t HostDiskTransfer(HostDisk& disk, bool write, uint8_t head, uint16_t cylinder, uint8_t sector, uint8_t count,
                         std::span<uint8_t> buffer)
{
    const DiskGeometry& g = disk.geometry;
    if (count == 0 || buffer.size() < size_t(count) * SectorBytes)
        return BiosStatus::BadCommand;
    if (write && disk.writeProtected)
        return BiosStatus::WriteProtected;
    // Only the first sector is checked against the geometry. A transfer may run on over track,
    // head and cylinder ends, as far as the image goes.
    if (sector < 1 || sector > g.sectorsPerTrack || head >= g.heads || cylinder >= g.cylinders)
        return BiosStatus::SectorNotFound;
    // Sectors count from 1, heads and cylinders from 0. On 80 x 2 x 18, cylinder 1, head 0, sector
    // 1 is lba (1 * 2 + 0) * 18 + 0 = 36.
    const uint64_t lba = (uint64_t(cylinder) * g.heads + head) * g.sectorsPerTrack + (sector - 1);
    if (!SectorsInImage(disk, lba, count))
        return BiosStatus::SectorNotFound;
    if (!TransferBytes(*disk.image, write, buffer.data(), size_t(count) * SectorBytes, lba * SectorBytes))
        return write ? 0xCC : 0x10;
    return BiosStatus::Ok;
}

DriveParameters HostDiskParameters(const HostDisk& disk, uint8_t driveCount)
{
    const DiskGeometry& g = disk.geometry;
    DriveParameters parameters;
    // Needs a geometry without zeros, or these subtractions would wrap.
    parameters.maxHead = uint8_t(g.heads - 1);
    parameters.maxCylinder = uint16_t(g.cylinders - 1);
    parameters.maxSector = g.sectorsPerTrack;
    parameters.driveCount = driveCount;
    // The low eight cylinder bits go in the high byte, cylinder bits 8 and 9 in bits 6 and 7 of
    // the low byte, and the sector in the six bits below. Cylinder 614 (266h) with sector 17 gives
    // 6691h.
    parameters.cx = uint16_t((parameters.maxCylinder & 0xFF) << 8 | (parameters.maxCylinder >> 2 & 0xC0) |
                             (g.sectorsPerTrack & 0x3F));
    return parameters;
}

namespace {

// Checks an INT 25h/26h request; 0 when it may go ahead.
uint16_t AbsoluteRequestError(const HostDisk& disk, uint16_t count, uint32_t sector, bool extended, size_t bufferSize)
{
    // The partition's size alone refuses the classic form, even for a low sector: 65535 sectors
    // pass, 65536 do not.
    if (!extended && (disk.partitionSectors > 0xFFFF || sector > 0xFFFF))
        return 0x0207;
    if (bufferSize < size_t(count) * SectorBytes)
        return 0x010C;
    // Both limits are needed: the partition may end before the image does, and a cut-off image may
    // end before its partition. The 64-bit sums keep a sector near FFFFFFFFh from wrapping to a
    // low one.
    if (uint64_t(sector) + count > disk.partitionSectors ||
        !SectorsInImage(disk, uint64_t(disk.partitionStart) + sector, count))
        return 0x0408;
    return 0;
}

}   // namespace

AbsoluteResult HostAbsoluteRead(HostDisk& disk, uint16_t count, uint32_t sector, bool extended,
                                std::span<uint8_t> buffer)
{
    const uint16_t refused = AbsoluteRequestError(disk, count, sector, extended, buffer.size());
    if (refused != 0)
        return {-1, refused};
    // Sector numbers are relative to the partition, so its start is added before scaling to bytes.
    const uint64_t offset = (uint64_t(disk.partitionStart) + sector) * SectorBytes;
    if (!TransferBytes(*disk.image, false, buffer.data(), size_t(count) * SectorBytes, offset))
        return {-1, 0x100B};
    return {0, 0};
}

AbsoluteResult HostAbsoluteWrite(HostDisk& disk, uint16_t count, uint32_t sector, bool extended,
                                 std::span<const uint8_t> buffer)
{
    // Comes before the request checks, so a malformed write to a protected disk reports 0300h.
    // HostDiskTransfer checks count and buffer first instead.
    if (disk.writeProtected)
        return {-1, 0x0300};
    const uint16_t refused = AbsoluteRequestError(disk, count, sector, extended, buffer.size());
    if (refused != 0)
        return {-1, refused};
    const uint64_t offset = (uint64_t(disk.partitionStart) + sector) * SectorBytes;
    // pwrite does not change the bytes; TransferBytes shares the read path.
    if (!TransferBytes(*disk.image, true, const_cast<uint8_t*>(buffer.data()), size_t(count) * SectorBytes, offset))
        return {-1, 0xCC0A};
    return {0, 0};
}
