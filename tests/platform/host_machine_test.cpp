// The host machine apart from its files: disk images with their geometry and
// partitions, the memory snapshot, CMOS and ports, the clock, and the host
// command line with its drive mapping.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/host/host_backend.h"
#include "platform/host/host_disks.h"
#include "platform/host/read_ahead.h"
#include "tests/support/builders.h"
#include "tests/support/e2e_runner.h"

namespace {

namespace fs = std::filesystem;
// The tests count in these units: sector 19 starts at byte 9728, and an image of 2880 sectors is
// 1474560 bytes long.
constexpr size_t SectorBytes = 512;

using TempDir = TempDirectory;

// A file that cannot be opened gives an empty vector, so a comparison with expected contents fails
// instead of throwing.
std::vector<uint8_t> ReadHostFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteHostFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    // Truncation keeps a longer earlier file from leaving its tail behind. The stream closes on
    // return, so a machine built afterwards finds the bytes in the file.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

// A sparse image of sectorCount sectors; each sector listed gets its own
// number as a marker in its first four bytes (and 55AA at its end).
void MakeImage(const std::string& path, uint64_t sectorCount, const std::vector<uint32_t>& marked)
{
    const int fd = open(path.c_str(), O_CREAT | O_TRUNC | O_WRONLY, 0644);
    // A failed ASSERT returns from the enclosing function, which must therefore be void; it ends
    // this helper and not the calling test.
    ASSERT_GE(fd, 0);
    // Extending the file this way makes the unwritten sectors read as zeros. Later tests rely on
    // that when they count changed bytes or expect an empty sector.
    ASSERT_EQ(ftruncate(fd, off_t(sectorCount * SectorBytes)), 0);
    for (const uint32_t lba : marked) {
        uint8_t sector[SectorBytes] = {};
        // Copied in the host's byte order and read back the same way by Marker. Sector 0 gets the
        // marker 0, so its first four bytes look like those of an unmarked sector.
        std::memcpy(sector, &lba, 4);
        sector[510] = 0x55;
        sector[511] = 0xAA;
        ASSERT_EQ(pwrite(fd, sector, SectorBytes, off_t(uint64_t(lba) * SectorBytes)), ssize_t(SectorBytes));
    }
    close(fd);
}

// Writes a partition record with one entry into sector 0 of the image.
struct PartitionSpec {
    uint8_t type = 0x06;
    uint32_t start = 0;
    uint32_t sectors = 0;
    // The address of the partition's last sector. Heads and cylinders count from 0 and sectors
    // from 1, so 3, 17, 9 describes a disk with at least 4 heads, 17 sectors a track and 10
    // cylinders.
    uint8_t endHead = 0;
    uint8_t endSector = 0;
    uint16_t endCylinder = 0;
};
// Call it after MakeImage: the open has no O_CREAT, so the image must exist, and all 512 bytes of
// sector 0 are replaced, including a marker put there.
void WritePartitionRecord(const std::string& path, const PartitionSpec& p)
{
    uint8_t record[SectorBytes] = {};
    // The first of the four 16-byte entries of a master boot record; the other three stay zero,
    // which means unused.
    uint8_t* entry = record + 0x1BE;
    entry[0] = 0x80;
    entry[4] = p.type;
    entry[5] = p.endHead;
    // The cylinder has ten bits: the top two share this byte with the sector and the low eight go
    // into the next one. Cylinder 300 (0x12C) gives 300 >> 2 = 0x4B, masked to 0x40, and then
    // 0x2C. The shift binds tighter than the mask.
    entry[6] = uint8_t((p.endCylinder >> 2 & 0xC0) | p.endSector);
    entry[7] = uint8_t(p.endCylinder);
    // Start and length are little-endian on disk; a plain copy gives that order on a little-endian
    // host.
    std::memcpy(entry + 8, &p.start, 4);
    std::memcpy(entry + 12, &p.sectors, 4);
    record[510] = 0x55;
    record[511] = 0xAA;
    const int fd = open(path.c_str(), O_WRONLY);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(pwrite(fd, record, SectorBytes, 0), ssize_t(SectorBytes));
    close(fd);
}

// Needs at least four bytes in the span. The copy avoids reading a uint32_t through a pointer that
// may not be aligned for it.
uint32_t Marker(std::span<const uint8_t> sector)
{
    uint32_t value = 0;
    std::memcpy(&value, sector.data(), 4);
    return value;
}

// Makes a backend and keeps it installed for the lifetime of the object. The Bios, Dos and Port
// functions take no machine argument, so a test must hold one of these while it calls them, and
// one at a time, since the destructor installs null whatever was there before.
struct HostMachine {
    std::unique_ptr<PlatformBackend> backend;
    explicit HostMachine(const HostMachineOptions& options)
    {
        std::string error;
        backend = MakeHostBackend(options, error);
        // ASSERT cannot be used in a constructor because it returns, so a refusal is recorded here
        // with its reason and construction goes on.
        EXPECT_NE(backend, nullptr) << error;
        InstallBackend(backend.get());
    }
    // The body runs before the members are destroyed, so the backend is uninstalled while it still
    // exists.
    ~HostMachine() { InstallBackend(nullptr); }
};

// The directory stays empty: the drive has sectors from the image but no host files behind it.
HostMachineOptions WithDisk(char letter, const std::string& image, bool readOnly = false)
{
    HostMachineOptions options;
    options.drives.push_back({letter, "", image, readOnly});
    return options;
}

}   // namespace

// Without a boot sector the size alone picks the geometry. A usable parameter block wins even over
// a standard size: 737280 bytes with the 2880-sector block gives 18 sectors a track, not the 9 of
// a 720K disk.
TEST(HostDisks, DisketteGeometryFollowsSizeOrParameterBlock)
{
    std::vector<uint8_t> bpb(SectorBytes, 0);
    bpb[0x0B] = 0x00, bpb[0x0C] = 0x02;   // 512 bytes a sector
    bpb[0x18] = 10;                       // sectors per track
    bpb[0x1A] = 2;                        // heads
    bpb[0x13] = 0x20, bpb[0x14] = 0x03;   // 800 sectors: 40 cylinders
    // Same block with other numbers: 0x0B40 = 2880 sectors over 2 heads x 18 sectors gives 80
    // cylinders.
    std::vector<uint8_t> bpb1440 = bpb;
    bpb1440[0x18] = 18;
    bpb1440[0x13] = 0x40, bpb1440[0x14] = 0x0B;   // 2880 sectors
    struct Case {
        const char* name;
        uint64_t sizeBytes;
        std::vector<uint8_t> boot;
        DiskGeometry expected;
    };
    // 409600 bytes are 800 sectors, which match no standard size; the block makes them 800 / (2 x
    // 10) = 40 cylinders, and without it the result is all zeros, meaning no geometry was found.
    const Case cases[] = {
        {"360K", 368640, {}, {40, 2, 9}},
        {"720K", 737280, {}, {80, 2, 9}},
        {"1.2M", 1228800, {}, {80, 2, 15}},
        {"1.44M", 1474560, {}, {80, 2, 18}},
        {"2.88M", 2949120, {}, {80, 2, 36}},
        {"odd size, valid block", 409600, bpb, {40, 2, 10}},
        {"odd size, no block", 409600, {}, {0, 0, 0}},
        // A short image: the disk its block describes, read as far as it goes.
        {"block claims more than the image", 100 * 512, bpb, {40, 2, 10}},
        {"block claims more than a 720K image", 737280, bpb1440, {80, 2, 18}},
        {"DOS 1.x 160K", 163840, {}, {40, 1, 8}},
        {"DOS 1.x 180K", 184320, {}, {40, 1, 9}},
        {"DOS 1.x 320K", 327680, {}, {40, 2, 8}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const DiskGeometry got = DisketteGeometry(c.sizeBytes, c.boot);
        EXPECT_EQ(got.cylinders, c.expected.cylinders);
        EXPECT_EQ(got.heads, c.expected.heads);
        EXPECT_EQ(got.sectorsPerTrack, c.expected.sectorsPerTrack);
    }
}

TEST(HostDisks, UnusableImagesAreRefused)
{
    TempDir dir;
    // 801 sectors match no diskette size, and the zeroed first sector holds no parameter block to
    // fall back on.
    MakeImage(dir / "odd.img", 801, {});
    // Opening a pipe for reading normally waits for a writer, so this case also shows that the
    // refusal comes back instead of hanging.
    ASSERT_EQ(mkfifo((dir / "pipe.img").c_str(), 0644), 0);
    for (const std::string& image : {dir / "odd.img", dir / "pipe.img", dir.path, dir / "missing.img"}) {
        SCOPED_TRACE(image);
        std::string error;
        EXPECT_EQ(MakeHostBackend(WithDisk('A', image), error), nullptr);
        // A null backend comes with a reason in the error string, which the user needs to see what
        // was wrong with the image.
        EXPECT_FALSE(error.empty());
    }
}

TEST(HostDisks, DisketteSectorsByBiosAddressAndDosNumberAreTheSameImage)
{
    TempDir dir;
    MakeImage(dir / "a.img", 2880, {0, 19, 2879});
    HostMachine machine(WithDisk('A', dir / "a.img"));
    uint8_t sector[SectorBytes] = {};
    // The arguments after the drive are head, cylinder, sector and count. With 2 heads of 18
    // sectors the address is (cylinder x 2 + head) x 18 + sector - 1, here (0 + 1) x 18 + 1 = 19.
    ASSERT_EQ(BiosDisk(BiosCommand::Read, 0x00, 1, 0, 2, 1, sector), BiosStatus::Ok);   // LBA 19
    EXPECT_EQ(Marker(sector), 19u);
    // DOS numbers drives from 0 here, so 0 is A:, and counts sectors from 0 straight through the
    // disk.
    ASSERT_EQ(AbsoluteRead(0, 1, 2879, false, sector).status, 0);
    EXPECT_EQ(Marker(sector), 2879u);
    // The same sector by its BIOS address: (79 x 2 + 1) x 18 + 17 = 2879, the last one of the
    // image.
    ASSERT_EQ(BiosDisk(BiosCommand::Read, 0x00, 1, 79, 18, 1, sector), BiosStatus::Ok);
    EXPECT_EQ(Marker(sector), 2879u);
    const DriveParameters parameters = BiosDiskParameters(0x00);
    EXPECT_EQ(parameters.status, 0);
    EXPECT_EQ(parameters.maxHead, 1);
    EXPECT_EQ(parameters.maxCylinder, 79);
    EXPECT_EQ(parameters.maxSector, 18);
    // As the BIOS packs it: the low cylinder bits in the high byte, the sector in the low byte,
    // 0x4F12 here. The shift binds tighter than the OR.
    EXPECT_EQ(parameters.cx, 79 << 8 | 18);
    // This call counts drives from 1, so 1 is A:, unlike the 0 given to AbsoluteRead. The value 0
    // means removable.
    EXPECT_EQ(DosIoctlIsRemovable(1).value, 0);
}

TEST(HostDisks, HardDiskDosSectorsStartAtTheFirstDosPartition)
{
    TempDir dir;
    // 80000 sectors; the partition from 63 holds more than 65535 sectors.
    MakeImage(dir / "hd.img", 80000, {63, 64, 79062});
    // The end address must agree with start and length under 16 x 63. The last sector is 63 +
    // 79000 - 1 = 79062; 79062 = 78 x 1008 + 438 and 438 = 6 x 63 + 60, which is cylinder 78, head
    // 6, sector 61.
    WritePartitionRecord(dir / "hd.img", {0x06, 63, 79000, 6, 61, 78});
    HostMachine machine(WithDisk('C', dir / "hd.img"));
    uint8_t sector[SectorBytes] = {};
    ASSERT_EQ(BiosDisk(BiosCommand::Read, 0x80, 0, 0, 1, 1, sector), BiosStatus::Ok);
    EXPECT_EQ(sector[0x1BE + 4], 0x06);                                                 // the partition record
    ASSERT_EQ(BiosDisk(BiosCommand::Read, 0x80, 1, 0, 1, 1, sector), BiosStatus::Ok);   // 16 x 63: LBA 63
    EXPECT_EQ(Marker(sector), 63u);
    // The false flag asks for the classic call with a 16-bit sector number. On a partition of more
    // than 65535 sectors it is refused even for sector 0, which the number could reach.
    const AbsoluteResult classic = AbsoluteRead(2, 1, 0, false, sector);
    EXPECT_EQ(classic.status, -1);
    EXPECT_EQ(classic.errorCode, 0x0207);
    // The true flag selects the form with a 32-bit sector number, the one that works on this
    // partition.
    ASSERT_EQ(AbsoluteRead(2, 1, 0, true, sector).status, 0);
    EXPECT_EQ(Marker(sector), 63u);
    // Logical numbers are relative to the partition: 63 + 78999 = 79062.
    ASSERT_EQ(AbsoluteRead(2, 1, 78999, true, sector).status, 0);
    EXPECT_EQ(Marker(sector), 79062u);
    // One sector past the partition. The image itself goes on to sector 79999, so the limit that
    // applies is the partition's length, not the file's.
    const AbsoluteResult past = AbsoluteRead(2, 1, 79000, true, sector);
    EXPECT_EQ(past.status, -1);
    EXPECT_EQ(past.errorCode, 0x0408);
    const DriveParameters parameters = BiosDiskParameters(0x80);
    EXPECT_EQ(parameters.maxHead, 15);
    EXPECT_EQ(parameters.maxSector, 63);
    EXPECT_EQ(parameters.maxCylinder, 78);   // 79 whole cylinders of 1008 sectors
    EXPECT_EQ(parameters.driveCount, 1);
}

TEST(HostDisks, PartitionEndAddressGivesTheGeometry)
{
    TempDir dir;
    // 10 cylinders of 4 heads x 17 sectors; the partition's last sector is
    // cylinder 9, head 3, sector 17.
    MakeImage(dir / "mfm.img", 680, {17});
    // Start 17 and length 663 end at sector 679 = (9 x 4 + 3) x 17 + 16, which is the end address
    // given, so 4 heads and 17 sectors are accepted.
    WritePartitionRecord(dir / "mfm.img", {0x04, 17, 663, 3, 17, 9});
    // Inconsistent end: the default 16 x 63 stays.
    MakeImage(dir / "odd.img", 2016, {});
    // The partition ends at sector 63 + 1953 - 1 = 2015, but cylinder 2, head 3, sector 17 on a 4
    // x 17 disk is sector 203, so the end address is not believed.
    WritePartitionRecord(dir / "odd.img", {0x06, 63, 1953, 3, 17, 2});
    HostMachineOptions options = WithDisk('C', dir / "mfm.img");
    options.drives.push_back({'D', "", dir / "odd.img", false});
    HostMachine machine(options);
    const DriveParameters mfm = BiosDiskParameters(0x80);
    EXPECT_EQ(mfm.maxHead, 3);
    EXPECT_EQ(mfm.maxSector, 17);
    EXPECT_EQ(mfm.maxCylinder, 9);
    // Both images count as hard disks, numbered in the order of their drives: C: is 0x80 and D: is
    // 0x81.
    EXPECT_EQ(mfm.driveCount, 2);
    uint8_t sector[SectorBytes] = {};
    // Head 1, sector 1 is sector 17 with 17 sectors a track; under the default geometry it would
    // be sector 63, which has no marker.
    ASSERT_EQ(BiosDisk(BiosCommand::Read, 0x80, 1, 0, 1, 1, sector), BiosStatus::Ok);
    EXPECT_EQ(Marker(sector), 17u);
    const DriveParameters odd = BiosDiskParameters(0x81);
    EXPECT_EQ(odd.maxHead, 15);
    EXPECT_EQ(odd.maxSector, 63);
}

TEST(HostDisks, ImageWithoutDosPartitionIsOneBarePartition)
{
    TempDir dir;
    MakeImage(dir / "bare.img", 100, {});
    MakeImage(dir / "linux.img", 200, {0, 50});
    // Type 0x83 is not a DOS partition, so its start must not be added. If it were, logical 50
    // would land on image sector 100, which is all zeros, and the marker check would fail.
    WritePartitionRecord(dir / "linux.img", {0x83, 50, 150, 0, 0, 0});
    HostMachineOptions options = WithDisk('C', dir / "bare.img");
    options.drives.push_back({'D', "", dir / "linux.img", false});
    HostMachine machine(options);
    uint8_t sector[SectorBytes] = {};
    // Set to a non-zero value first, so that the zero found afterwards must have come from the
    // read.
    sector[0] = 0xEE;
    ASSERT_EQ(AbsoluteRead(2, 1, 0, false, sector).status, 0);
    EXPECT_EQ(sector[0], 0);
    ASSERT_EQ(AbsoluteRead(3, 1, 50, false, sector).status, 0);
    EXPECT_EQ(Marker(sector), 50u);   // D: logical 50 is image sector 50
}

TEST(HostDisks, WritesReachOnlyTheAddressedSectorAndNeverAProtectedImage)
{
    TempDir dir;
    MakeImage(dir / "a.img", 720, {});
    // No byte of the pattern is zero, so on a zeroed image the number of non-zero bytes equals the
    // number of bytes written.
    std::vector<uint8_t> pattern(SectorBytes, 0x5A);
    {
        HostMachine machine(WithDisk('A', dir / "a.img"));
        ASSERT_EQ(BiosDisk(BiosCommand::Write, 0x00, 1, 2, 3, 1, pattern), BiosStatus::Ok);
        ASSERT_EQ(AbsoluteWrite(0, 1, 5, false, pattern).status, 0);
    }
    // Read after the scope has ended the first machine, so the contents are those left once the
    // backend is gone.
    const std::vector<uint8_t> image = ReadHostFile(dir / "a.img");
    ASSERT_EQ(image.size(), 720 * SectorBytes);
    // 720 sectors make a 360K disk of 2 heads x 9 sectors, so this is sector 47, at byte 24064.
    const size_t chs = ((2 * 2 + 1) * 9 + 2) * SectorBytes;   // cylinder 2, head 1, sector 3
    size_t changed = 0;
    for (size_t i = 0; i < image.size(); ++i)
        changed += image[i] != 0;
    // Two one-sector writes must change exactly 1024 bytes; a stray write elsewhere would raise
    // the count even where the checks below do not look.
    EXPECT_EQ(changed, 2 * SectorBytes);
    EXPECT_EQ(image[chs], 0x5A);
    EXPECT_EQ(image[chs + SectorBytes - 1], 0x5A);
    EXPECT_EQ(image[5 * SectorBytes], 0x5A);

    MakeImage(dir / "b.img", 720, {});
    HostMachine machine(WithDisk('A', dir / "b.img", true));
    // Protection shows as a BIOS status here and as an error code from the DOS call below, while
    // reading still works and the file keeps its zeros.
    EXPECT_EQ(BiosDisk(BiosCommand::Write, 0x00, 0, 0, 1, 1, pattern), BiosStatus::WriteProtected);
    const AbsoluteResult write = AbsoluteWrite(0, 1, 0, false, pattern);
    EXPECT_EQ(write.status, -1);
    EXPECT_EQ(write.errorCode, 0x0300);
    uint8_t sector[SectorBytes] = {};
    EXPECT_EQ(BiosDisk(BiosCommand::Read, 0x00, 0, 0, 1, 1, sector), BiosStatus::Ok);
    EXPECT_EQ(ReadHostFile(dir / "b.img"), std::vector<uint8_t>(720 * SectorBytes, 0));
}

TEST(HostDisks, BadRequestsAndMissingDisksGiveBiosAndDosErrors)
{
    TempDir dir;
    MakeImage(dir / "a.img", 720, {});
    HostMachine machine(WithDisk('A', dir / "a.img"));
    uint8_t sector[SectorBytes] = {};
    uint8_t small[100] = {};
    struct Case {
        const char* name;
        uint8_t command, drive, head;
        uint16_t cylinder;
        uint8_t sector, count;
        // A view of the local buffers above, which must outlive the table.
        std::span<uint8_t> buffer;
        uint8_t status;
    };
    // The disk has 40 cylinders, 2 heads and 9 sectors, so sector 10, head 2 and cylinder 40 are
    // each the first value out of range. Reset ignores the address and count, and succeeds even
    // for drive 0x80, which has no image.
    const Case cases[] = {
        {"no image in B:", BiosCommand::Read, 0x01, 0, 0, 1, 1, sector, BiosStatus::Timeout},
        {"no hard disk", BiosCommand::Read, 0x80, 0, 0, 1, 1, sector, BiosStatus::Timeout},
        {"sector 0", BiosCommand::Read, 0x00, 0, 0, 0, 1, sector, BiosStatus::SectorNotFound},
        {"sector past the track", BiosCommand::Read, 0x00, 0, 0, 10, 1, sector, BiosStatus::SectorNotFound},
        {"head past the disk", BiosCommand::Read, 0x00, 2, 0, 1, 1, sector, BiosStatus::SectorNotFound},
        {"cylinder past the disk", BiosCommand::Read, 0x00, 0, 40, 1, 1, sector, BiosStatus::SectorNotFound},
        {"run past the end", BiosCommand::Read, 0x00, 1, 39, 9, 2, sector, BiosStatus::BadCommand},
        {"buffer too small", BiosCommand::Read, 0x00, 0, 0, 1, 1, small, BiosStatus::BadCommand},
        {"count 0", BiosCommand::Read, 0x00, 0, 0, 1, 0, sector, BiosStatus::BadCommand},
        {"unknown command", 0x05, 0x00, 0, 0, 1, 1, sector, BiosStatus::BadCommand},
        {"reset", BiosCommand::Reset, 0x80, 0, 0, 0, 0, sector, BiosStatus::Ok},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(BiosDisk(c.command, c.drive, c.head, c.cylinder, c.sector, c.count, c.buffer), c.status);
    }
    std::vector<uint8_t> two(2 * SectorBytes);
    // Cylinder 39, head 1, sector 9 is sector 719, the last one, so a run of two leaves the disk.
    // With the one-sector buffer in the table the same request gives BadCommand: the buffer size
    // is judged before the end of the disk.
    EXPECT_EQ(BiosDisk(BiosCommand::Read, 0x00, 1, 39, 9, 2, two), BiosStatus::SectorNotFound);
    const AbsoluteResult missing = AbsoluteRead(2, 1, 0, false, sector);
    EXPECT_EQ(missing.status, -1);
    EXPECT_EQ(missing.errorCode, 0x8002);
    // Sectors run from 0 to 719, so 720 is the first one refused.
    EXPECT_EQ(AbsoluteRead(0, 1, 720, false, sector).errorCode, 0x0408);
    EXPECT_EQ(AbsoluteRead(0, 1, 0, false, small).status, -1);
    EXPECT_EQ(BiosDiskParameters(0x80).status, BiosStatus::Timeout);
    // A: has sectors but no files yet.
    EXPECT_EQ(DosOpen("A:\\X.COM", OpenMode::Read).error, DosError::InvalidDrive);
}

TEST(HostMemory, SnapshotIsPaddedAndGivesMemorySizeAndTicks)
{
    TempDir dir;
    // Shorter than the first megabyte on purpose: addresses from 0x500 up have to read as zeros.
    std::vector<uint8_t> snapshot(0x500, 0);
    // The BIOS data area keeps the memory size as a word at 0x413 and the tick count as a double
    // word at 0x46C, both little-endian: 0x0200 = 512 and 0x03E8 = 1000.
    snapshot[0x413] = 0x00, snapshot[0x414] = 0x02;   // 512 KB
    snapshot[0x46C] = 0xE8, snapshot[0x46D] = 0x03;   // 1000 ticks
    snapshot[0x4FE] = 0xAB, snapshot[0x4FF] = 0xCD;
    WriteHostFile(dir / "memory.bin", snapshot);
    HostMachineOptions options;
    options.drives.push_back({'C', dir.path, "", false});
    options.memoryFile = dir / "memory.bin";
    {
        HostMachine machine(options);
        EXPECT_EQ(BiosMemorySizeKb(), 512);
        uint8_t bytes[4] = {1, 1, 1, 1};
        // Straddles the end of the snapshot: two bytes come from the file and two from the
        // padding.
        EXPECT_EQ(ReadLowMemory(0x4FE, bytes), 4u);
        EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + 4), Bytes(0xAB, 0xCD, 0, 0));
        // Low memory ends at 0x100000, so two of the four bytes asked for exist; a read starting
        // at the end gives none.
        EXPECT_EQ(ReadLowMemory(0xFFFFE, bytes), 2u);
        EXPECT_EQ(ReadLowMemory(0x100000, bytes), 0u);
        EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + 4), Bytes(0, 0, 0, 0));
        const uint32_t ticks = BiosTicks();
        EXPECT_GE(ticks, 1000u);
        // The counter runs on from the snapshot's value at about 18 ticks a second, so this leaves
        // the test a minute.
        EXPECT_LT(ticks, 1000u + 18 * 60);
        EXPECT_GE(BiosTicks(), ticks);
    }
    options.memoryFile.clear();
    HostMachine machine(options);
    // With no snapshot the size is a default and not a reading of memory: the word at 0x413 is
    // zero, as checked below.
    EXPECT_EQ(BiosMemorySizeKb(), 640);
    uint8_t bytes[2] = {1, 1};
    EXPECT_EQ(ReadLowMemory(0x413, bytes), 2u);
    EXPECT_EQ(std::vector<uint8_t>(bytes, bytes + 2), Bytes(0, 0));
    EXPECT_FALSE(DosListOfLists().present);
    EXPECT_EQ(DosVersion().major, 5);
}

TEST(HostCmos, ClockRegistersFollowTheDateAndOthersGoBackToTheFile)
{
    TempDir dir;
    std::vector<uint8_t> file(128, 0);
    file[0x10] = 0x40;
    file[0x7F] = 0x77;   // past the 64 registers: kept as it was
    WriteHostFile(dir / "cmos.bin", file);
    HostMachineOptions options;
    options.drives.push_back({'C', dir.path, "", false});
    options.cmosFile = dir / "cmos.bin";
    options.hasDate = true;
    options.date = {2024, 2, 29, 13, 45, 30, 0, 0};   // a Thursday
    HostMachine machine(options);
    // Port 0x70 selects the register that port 0x71 then reads, so the order of the two matters.
    auto read = [](uint8_t index) {
        PortOut(0x70, index);
        return PortIn(0x71);
    };
    // The registers hold BCD, so 0x30 is 30 seconds. BCD bytes keep their numeric order, which
    // lets these bounds work.
    EXPECT_LE(read(0x00), 0x32);   // the clock may have run on a second or two
    EXPECT_GE(read(0x00), 0x30);
    EXPECT_EQ(read(0x02), 0x45);
    EXPECT_EQ(read(0x04), 0x13);
    EXPECT_EQ(read(0x06), 5);   // 1 = Sunday
    EXPECT_EQ(read(0x07), 0x29);
    EXPECT_EQ(read(0x08), 0x02);
    EXPECT_EQ(read(0x09), 0x24);
    // 0x90 without bit 7 is 0x10, the register set in the file.
    EXPECT_EQ(read(0x90), 0x40);   // bit 7 of the index is ignored
    const LocalDateTime now = LocalTime();
    // The same Thursday counts from Sunday = 0 here, but from 1 in the CMOS register above.
    EXPECT_EQ(now.dayOfWeek, 4);
    // Days of the year count from 0: 31 in January plus 28 before the 29th gives 59.
    EXPECT_EQ(now.dayOfYear, 59);

    PortOut(0x70, 0x10);
    PortOut(0x71, 0x44);
    PortOut(0x70, 0x00);
    PortOut(0x71, 0x59);   // the clock is not set from here
    // One byte may differ from the original file. Byte 0 must stay zero, so neither the attempt to
    // set the seconds nor the running clock is saved.
    std::vector<uint8_t> expected = file;
    expected[0x10] = 0x44;
    EXPECT_EQ(ReadHostFile(dir / "cmos.bin"), expected);
    size_t entries = 0;
    // Searching backwards from position 0 is a prefix test, so a leftover such as cmos.bin.tmp
    // would be counted too.
    for (const auto& entry : fs::directory_iterator(dir.path))
        entries += entry.path().filename().string().rfind("cmos.bin", 0) == 0;
    EXPECT_EQ(entries, 1u);   // no temporary file left beside it
    EXPECT_EQ(read(0x10), 0x44);
}

TEST(HostCmos, ALinkNamedForTheFileStaysALink)
{
    // A CMOS path that is a link (as a device or pipe would be) is written
    // through in place, never replaced by a file of its own.
    TempDir dir;
    WriteHostFile(dir / "real.bin", std::vector<uint8_t>(64, 0));
    fs::create_symlink(dir / "real.bin", dir / "cmos.bin");
    HostMachineOptions options;
    options.drives.push_back({'C', dir.path, "", false});
    options.cmosFile = dir / "cmos.bin";
    HostMachine machine(options);
    PortOut(0x70, 0x10);
    PortOut(0x71, 0x44);
    // Saving by renaming a new file over the path would turn the link into a regular file and
    // leave real.bin unchanged.
    EXPECT_TRUE(fs::is_symlink(dir / "cmos.bin"));
    std::vector<uint8_t> expected(64, 0);
    expected[0x10] = 0x44;
    EXPECT_EQ(ReadHostFile(dir / "real.bin"), expected);
}

TEST(HostCmos, WithoutFileOnlyTheClockAnswersAndSpeakerGateReadsBack)
{
    TempDir dir;
    HostMachineOptions options;
    options.drives.push_back({'C', dir.path, "", false});
    HostMachine machine(options);
    PortOut(0x70, 0x10);
    PortOut(0x71, 0x44);
    // With no file to keep it, the value written to an ordinary register is dropped and reads as
    // 0.
    EXPECT_EQ(PortIn(0x71), 0);
    PortOut(0x70, 0x08);
    const uint8_t month = PortIn(0x71);
    EXPECT_GE(month, 0x01);
    EXPECT_LE(month, 0x12);
    PortOut(0x61, 0x03);
    EXPECT_EQ(PortIn(0x61), 0x03);
    // These timer writes for the speaker's tone have no result to check; the machine just has to
    // accept them.
    PortOut(0x43, 0xB6);
    PortOut(0x42, 0x34);
    EXPECT_FALSE(NetwareShellPresent());
    // With no NetWare shell present, a request must come back with the carry flag set, the DOS
    // sign of failure.
    EXPECT_TRUE(NetwareRequest(0xE3, {}, {}).carry);
}

TEST(HostCommandLine, SplitsHostOptionsFromProgramArguments)
{
    struct Case {
        const char* name;
        std::vector<const char*> arguments;
        HostCommand command;
        std::vector<std::string> program;
    };
    // Host options take their values out of the list, while -B and -E pass through to the program
    // in order. After the first -- nothing is interpreted, so a second -- reaches the program.
    // Drive letters compare without case, which makes D: and d: the same drive.
    const Case cases[] = {
        {"arguments in order",
         {"C:\\", "--date", "2020-01-02", "-B", "--keys=y", "-E"},
         HostCommand::Run,
         {"C:\\", "-B", "-E"}},
        {"-- ends the options", {"-X", "--", "--drive", "--", "C:"}, HostCommand::Run, {"-X", "--drive", "--", "C:"}},
        {"unknown option", {"C:\\", "--xyz"}, HostCommand::Error, {}},
        {"option missing its value", {"--memory"}, HostCommand::Error, {}},
        {"drive without directory", {"--drive", "C:"}, HostCommand::Error, {}},
        {"drive letter not a letter", {"--drive", "1:=/tmp"}, HostCommand::Error, {}},
        {"same drive twice", {"--drive", "D:=/a", "--drive", "d:=/b"}, HostCommand::Error, {}},
        {"bad date", {"--date", "2020-13-01"}, HostCommand::Error, {}},
        {"bad version", {"--dos-version", "5"}, HostCommand::Error, {}},
        {"bad key script", {"--keys", "{Nope}"}, HostCommand::Error, {}},
        {"read-ahead by an unknown reader", {"--read-ahead=fast"}, HostCommand::Error, {}},
        {"no read-ahead with a value", {"--no-read-ahead=thread"}, HostCommand::Error, {}},
        {"help", {"C:\\", "--help"}, HostCommand::Help, {}},
        {"version", {"--version"}, HostCommand::Version, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Parsing starts after argument 0, so a program name has to be put in front of each case.
        std::vector<const char*> argv = {"tlvscan"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        const HostCommandLine line = ParseHostCommandLine(int(argv.size()), argv.data(), "/work");
        EXPECT_EQ(line.command, c.command) << line.error;
        if (c.command == HostCommand::Run) {
            EXPECT_EQ(line.programArguments, c.program);
        }
        if (c.command == HostCommand::Error) {
            EXPECT_FALSE(line.error.empty());
        }
    }
}

// --read-ahead=thread (for tests, read by no environment variable) keeps
// the reader off io_uring; the switches given later decide.
TEST(HostCommandLine, ReadAheadSwitchesPickTheReader)
{
    struct Case {
        const char* name;
        std::vector<const char*> arguments;
        HostReadAheadMode mode;
        bool ring;
    };
    // The last switch decides both settings: --no-read-ahead after =thread turns reading ahead off
    // and also sets the ring choice back to true.
    const Case cases[] = {
        {"none", {}, HostReadAheadMode::Default, true},
        {"on", {"--read-ahead"}, HostReadAheadMode::On, true},
        {"by the thread", {"--read-ahead=thread"}, HostReadAheadMode::On, false},
        {"by the thread, then on", {"--read-ahead=thread", "--read-ahead"}, HostReadAheadMode::On, true},
        {"off", {"--read-ahead=thread", "--no-read-ahead"}, HostReadAheadMode::Off, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Parsing changes settings shared by the whole process, so each case starts from the
        // defaults; otherwise the case before it would show through.
        SetHostReadAhead(HostReadAheadMode::Default);
        SetHostReadAheadRing(true);
        std::vector<const char*> argv = {"tlvscan"};
        argv.insert(argv.end(), c.arguments.begin(), c.arguments.end());
        const HostCommandLine line = ParseHostCommandLine(int(argv.size()), argv.data(), "/work");
        ASSERT_EQ(line.command, HostCommand::Run) << line.error;
        EXPECT_EQ(HostReadAhead(), c.mode);
        EXPECT_EQ(HostReadAheadRing(), c.ring);
    }
    // Put back for the tests that run later in the same process.
    SetHostReadAhead(HostReadAheadMode::Default);
    SetHostReadAheadRing(true);
}

TEST(HostCommandLine, OptionsFillTheMachineDescription)
{
    // The drive given to --readonly is matched without case, so a: protects the A: image named
    // earlier.
    const char* argv[] = {"tlvscan",    "--drive", "d:=/srv/files",       "--disk",    "A:=/tmp/a.img",
                          "--readonly", "a:",      "--dos-version",       "3.30",      "--list-of-lists",
                          "0070:0026",  "--date",  "1994-03-07T08:09:10", "--printer", "/tmp/prn"};
    const HostCommandLine line = ParseHostCommandLine(int(std::size(argv)), argv, "/home/user");
    ASSERT_EQ(line.command, HostCommand::Run) << line.error;
    const HostMachineOptions& o = line.options;
    ASSERT_EQ(o.drives.size(), 3u);
    EXPECT_EQ(o.drives[0].letter, 'D');
    EXPECT_EQ(o.drives[0].directory, "/srv/files");
    EXPECT_EQ(o.drives[1].letter, 'A');
    EXPECT_EQ(o.drives[1].diskImage, "/tmp/a.img");
    EXPECT_TRUE(o.drives[1].readOnly);
    EXPECT_EQ(o.drives[2].letter, 'C');   // C: is the working directory when not given
    EXPECT_EQ(o.drives[2].directory, "/home/user");
    EXPECT_EQ(o.dosVersion.major, 3);
    // The part after the point is taken as the number 30, not as 3.
    EXPECT_EQ(o.dosVersion.minor, 30);
    EXPECT_TRUE(o.listOfLists.present);
    EXPECT_EQ(o.listOfLists.segment, 0x0070);
    EXPECT_EQ(o.listOfLists.offset, 0x0026);
    ASSERT_TRUE(o.hasDate);
    EXPECT_EQ(o.date.year, 1994);
    EXPECT_EQ(o.date.second, 10);
    EXPECT_EQ(o.printerFile, "/tmp/prn");
}

TEST(HostCommandLine, AbsoluteHostPathsBecomeDrivesOfTheirOwn)
{
    TempDir dir;
    fs::create_directory(dir / "collection");
    WriteHostFile(dir / "collection/virus.com", Bytes(0xC3));
    WriteHostFile(dir / "Other.Exe", Bytes(0xC3));
    const std::string collection = dir / "collection";
    const std::string file = dir / "collection/virus.com";
    const std::string other = dir / "Other.Exe";
    // D: is given and C: falls to the working directory, so the first free letter is E:. The file
    // inside the collection reuses E:, and Other.Exe needs its parent directory as F:. A path that
    // does not exist and the switch /B are passed on unchanged.
    const char* argv[] = {"tlvscan",    "--drive",     "D:=/srv",           collection.c_str(),
                          file.c_str(), other.c_str(), "/nonexistent/path", "/B"};
    const HostCommandLine line = ParseHostCommandLine(int(std::size(argv)), argv, "/work");
    ASSERT_EQ(line.command, HostCommand::Run) << line.error;
    EXPECT_EQ(line.programArguments,
              (std::vector<std::string>{"E:\\", "E:\\VIRUS.COM", "F:\\OTHER.EXE", "/nonexistent/path", "/B"}));
    // Drives hold the resolved path, which differs from dir.path when the temporary directory is
    // reached through a link.
    const std::string real = fs::canonical(dir.path).string();
    ASSERT_EQ(line.options.drives.size(), 4u);
    EXPECT_EQ(line.options.drives[2].letter, 'E');
    EXPECT_EQ(line.options.drives[2].directory, real + "/collection");
    EXPECT_EQ(line.options.drives[3].letter, 'F');
    EXPECT_EQ(line.options.drives[3].directory, real);
    // Three arguments were rewritten and each has its note, although two new drives were enough. A
    // note repeats the path as it was typed.
    ASSERT_EQ(line.notes.size(), 3u);
    EXPECT_EQ(line.notes[0], "tlvscan: " + collection + " is drive E:");
}

TEST(HostMain, WrongOptionsEndWithStatusTwoBeforeTheProgramRuns)
{
    const char* argv[] = {"tlvscan", "--xyz"};
    EXPECT_EQ(HostMain(2, const_cast<char**>(argv), [](int, char**) { FAIL() << "the program ran"; }), 2);
    // This option is well formed, so the refusal comes from the directory that does not exist,
    // with the same status as a wrong option.
    const char* missing[] = {"tlvscan", "--drive", "C:=/nonexistent/dir"};
    EXPECT_EQ(HostMain(3, const_cast<char**>(missing), [](int, char**) { FAIL() << "the program ran"; }), 2);
}

TEST(HostMainDeathTest, ProgramGetsItsArgumentsAndEndsThroughDosExit)
{
    TempDir dir;
    const std::string drive = "C:=" + dir.path;
    // The closing null is not counted in the 7 passed below; the program's own list must end with
    // one as well.
    const char* argv[] = {"tlvscan", "--drive", drive.c_str(), "C:\\", "--keys", "n", "-B", nullptr};
    // DosExit ends the process, so this runs in the child of a death test and reports through its
    // exit code: 7 if the arguments were right, 1 if not. The host options and their values must
    // be gone, leaving three arguments.
    auto run = [](int argc, char** args) {
        // Argument 0 names the program's own file as the program reads it.
        const bool expected = argc == 3 && std::string(args[0]) == "C:\\DEV\\TLVSCAN$" &&
                              std::string(args[1]) == "C:\\" && std::string(args[2]) == "-B" && args[3] == nullptr;
        DosExit(expected ? 7 : 1);
    };
    EXPECT_EXIT(HostMain(7, const_cast<char**>(argv), run), testing::ExitedWithCode(7), "");
}
