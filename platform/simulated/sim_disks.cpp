// Sectors of the simulated machine: BIOS disks 00h, 01h, 80h, 81h with
// their geometry, and DOS drives whose logical sector 0 is the boot sector
// (a BIOS disk's image at the partition offset, or the drive's own sectors).
#include <algorithm>
#include <cstring>

#include "platform/simulated/sim_machine.h"

namespace {

// INT 25h/26h error words: AH a BIOS-like status, AL the critical code.
constexpr uint16_t AbsoluteUnknownUnit = 0x0201;
constexpr uint16_t AbsoluteNotReady = 0x8002;
constexpr uint16_t AbsoluteWriteProtected = 0x0300;
constexpr uint16_t AbsoluteBadRequest = 0x0105;
constexpr uint16_t AbsoluteTooLarge = 0x0207;   // classic call on a partition over 65535 sectors
constexpr uint16_t AbsoluteSectorNotFound = 0x0408;

// Where the logical sectors of a DOS drive live, and how many there are.
struct LogicalArea {
    // Points at a vector owned by the machine's SimDrive or SimBiosDisk, so an area is only good
    // while that machine lives. Null after AreaOf means that the backing BIOS disk is unknown or
    // absent.
    std::vector<uint8_t>* image = nullptr;
    // Stays null for a drive with its own sectors, and then the BIOS disk's injected failures and
    // write protection do not apply.
    SimBiosDisk* disk = nullptr;
    uint64_t firstByte = 0;
    uint32_t sectorCount = 0;
};

// Works out the area afresh for each transfer, so a test may swap an image or move a partition
// between calls.
LogicalArea AreaOf(SimMachine& sim, SimDrive& drive)
{
    LogicalArea area;
    // Any negative number means no BIOS disk; only then do the drive's own sectors count.
    if (drive.biosDrive >= 0) {
        area.disk = sim.BiosDiskFor(uint8_t(drive.biosDrive));
        if (area.disk == nullptr || !area.disk->present)
            return {};
        area.image = &area.disk->image;
    } else {
        area.image = &drive.sectors;
    }
    // Only whole sectors count: an image of 1000 bytes has one.
    const uint64_t total = area.image->size() / SimSectorSize;
    area.firstByte = uint64_t(drive.partitionOffset) * SimSectorSize;
    // The comparison keeps the unsigned subtraction from wrapping. A 2880-sector image with the
    // partition at 63 leaves 2817 sectors; an offset at or past the end leaves 0.
    area.sectorCount = total > drive.partitionOffset ? uint32_t(total - drive.partitionOffset) : 0;
    return area;
}

// Checks an absolute transfer; 0 when it may go ahead, else the error word.
uint16_t CheckAbsolute(SimMachine& sim, uint8_t drive, uint16_t count, uint32_t sector, bool extended,
                       size_t bufferSize, bool writing, LogicalArea& area)
{
    // The range test must come first, because drive indexes the table. Drives count from 0 for A:.
    if (drive >= 26 || !sim.drives[drive].present)
        return AbsoluteUnknownUnit;
    SimDrive& target = sim.drives[drive];
    if (target.notReady)
        return AbsoluteNotReady;
    area = AreaOf(sim, target);
    if (area.image == nullptr)
        return AbsoluteNotReady;
    if (size_t(count) * SimSectorSize > bufferSize)
        return AbsoluteBadRequest;
    // The classic call is refused by the size of the area, not by the sector asked for: with 65536
    // sectors even sector 0 fails, with 65535 it passes.
    if (!extended && area.sectorCount > 0xFFFF)
        return AbsoluteTooLarge;
    // The sum is made in 64 bits, so sector FFFFFFFFh with count 1 is seen as past the end and
    // does not wrap to 0.
    if (uint64_t(sector) + count > area.sectorCount)
        return AbsoluteSectorNotFound;
    // Reached only by a request that is otherwise in range, so a refused request uses up no
    // failure. A negative failCount never runs down.
    if (area.disk != nullptr && area.disk->failStatus != 0 && area.disk->failCount != 0) {
        if (area.disk->failCount > 0)
            --area.disk->failCount;
        // The disk's status goes to AH, and AL tells write from read: status 04h gives 040Ah for a
        // write and 040Bh for a read.
        return uint16_t(area.disk->failStatus << 8 | (writing ? 0x0A : 0x0B));
    }
    // Comes after the injected failure, which therefore wins on a protected disk. Either the DOS
    // drive or the disk beneath it can refuse the write.
    if (writing && (target.readOnly || (area.disk != nullptr && area.disk->writeProtected)))
        return AbsoluteWriteProtected;
    return 0;
}

}   // namespace

// Returns the slot whether or not a disk is in it, so callers test present as well as null.
SimBiosDisk* SimMachine::BiosDiskFor(uint8_t biosDrive)
{
    switch (biosDrive) {
    case 0x00:
        return &biosDisks[0];
    case 0x01:
        return &biosDisks[1];
    case 0x80:
        return &biosDisks[2];
    case 0x81:
        return &biosDisks[3];
    default:
        return nullptr;
    }
}

AbsoluteResult SimMachine::AbsoluteRead(uint8_t drive, uint16_t count, uint32_t sector, bool extended,
                                        std::span<uint8_t> buffer)
{
    LogicalArea area;
    const uint16_t error = CheckAbsolute(*this, drive, count, sector, extended, buffer.size(), false, area);
    if (error != 0)
        return {-1, error};
    // CheckAbsolute has already bounded the range and the buffer. With the partition at sector 63,
    // logical sector 1 starts at byte 64 * 512 = 32768.
    const uint64_t from = area.firstByte + uint64_t(sector) * SimSectorSize;
    std::memcpy(buffer.data(), area.image->data() + from, size_t(count) * SimSectorSize);
    return {0, 0};
}

AbsoluteResult SimMachine::AbsoluteWrite(uint8_t drive, uint16_t count, uint32_t sector, bool extended,
                                         std::span<const uint8_t> buffer)
{
    LogicalArea area;
    const uint16_t error = CheckAbsolute(*this, drive, count, sector, extended, buffer.size(), true, area);
    if (error != 0)
        return {-1, error};
    const uint64_t to = area.firstByte + uint64_t(sector) * SimSectorSize;
    // On a drive backed by a BIOS disk this changes the very bytes that BiosDisk reads.
    std::memcpy(area.image->data() + to, buffer.data(), size_t(count) * SimSectorSize);
    return {0, 0};
}

uint8_t SimMachine::BiosDisk(uint8_t command, uint8_t biosDrive, uint8_t head, uint16_t cylinder, uint8_t sector,
                             uint8_t count, std::span<uint8_t> buffer)
{
    SimBiosDisk* disk = BiosDiskFor(biosDrive);
    // Logged before the disk is looked up, so resets of absent drives are recorded too.
    if (command == BiosCommand::Reset)
        biosResets.push_back(biosDrive);
    // Drive 00h resets with success even when no diskette drive is present; any other absent drive
    // times out.
    if (command == BiosCommand::Reset)
        return disk != nullptr && disk->present ? BiosStatus::Ok
                                                : (biosDrive == 0 ? BiosStatus::Ok : BiosStatus::Timeout);
    if (command != BiosCommand::Read && command != BiosCommand::Write)
        return BiosStatus::BadCommand;
    if (disk == nullptr || !disk->present)
        return BiosStatus::Timeout;
    if (size_t(count) * SimSectorSize > buffer.size())
        return BiosStatus::BadCommand;
    // Unlike in CheckAbsolute, the failure comes before the address checks, so a transfer to a
    // sector that does not exist uses one up too.
    if (disk->failStatus != 0 && disk->failCount != 0) {
        if (disk->failCount > 0)
            --disk->failCount;
        return disk->failStatus;
    }
    // Sectors count from 1, heads and cylinders from 0. Refusing sector 0 here keeps the
    // subtraction below from going negative.
    if (sector == 0 || sector > disk->sectorsPerTrack || head >= disk->heads || cylinder >= disk->cylinders)
        return BiosStatus::SectorNotFound;
    // With 2 heads and 18 sectors a track, cylinder 1, head 0, sector 1 is linear sector (1 * 2 +
    // 0) * 18 + 0 = 36.
    const uint64_t linear = (uint64_t(cylinder) * disk->heads + head) * disk->sectorsPerTrack + (sector - 1);
    const uint64_t from = linear * SimSectorSize;
    const uint64_t size = uint64_t(count) * SimSectorSize;
    // Only the first sector is held to the geometry; a run may cross tracks as long as it ends
    // inside the image.
    if (from + size > disk->image.size())
        return BiosStatus::SectorNotFound;
    if (command == BiosCommand::Write) {
        if (disk->writeProtected)
            return BiosStatus::WriteProtected;
        std::memcpy(disk->image.data() + from, buffer.data(), size_t(size));
    } else {
        std::memcpy(buffer.data(), disk->image.data() + from, size_t(size));
    }
    return BiosStatus::Ok;
}

DriveParameters SimMachine::BiosDiskParameters(uint8_t biosDrive)
{
    SimBiosDisk* disk = BiosDiskFor(biosDrive);
    // Zero heads or cylinders are refused because the maxima below are these counts less one.
    if (disk == nullptr || !disk->present || disk->heads == 0 || disk->cylinders == 0)
        return {BiosStatus::Timeout, 0, 0, 0, 0, 0};
    const bool hard = biosDrive >= 0x80;
    uint8_t sameKind = 0;
    // Slots 0 and 1 are diskettes, 2 and 3 hard disks; the count covers only the kind asked about.
    for (int i = hard ? 2 : 0; i < (hard ? 4 : 2); ++i)
        if (biosDisks[i].present)
            ++sameKind;
    DriveParameters parameters;
    parameters.maxHead = uint8_t(disk->heads - 1);
    parameters.maxCylinder = uint16_t(disk->cylinders - 1);
    parameters.maxSector = disk->sectorsPerTrack;
    parameters.driveCount = sameKind;
    // CX as the BIOS packs it: low eight cylinder bits in CH, the top two in bits 6 and 7 of CL,
    // the sector below them. Maximum cylinder 300 (12Ch) with 17 sectors gives 2C51h.
    parameters.cx = uint16_t((parameters.maxCylinder & 0xFF) << 8 | (parameters.maxCylinder >> 2 & 0xC0) |
                             (disk->sectorsPerTrack & 0x3F));
    return parameters;
}

// A drive without a BIOS disk of its own is taken as DOS numbers them:
// A: and B: the diskettes, every other letter the first hard disk.
uint8_t SimMachine::DriveBiosDisk(uint8_t drive)
{
    if (drive >= 26)
        return NoBiosDisk;
    // A disk set by the test wins over the numbering by letter.
    if (drives[drive].biosDrive >= 0)
        return uint8_t(drives[drive].biosDrive);
    return drive == 0 ? 0x00 : drive == 1 ? 0x01 : 0x80;
}

uint8_t SimMachine::BiosDiskWriteCheck(uint8_t biosDrive)
{
    const SimBiosDisk* disk = BiosDiskFor(biosDrive);
    if (disk == nullptr || !disk->present)
        return BiosStatus::Timeout;
    // Foretells the failure without using it up: failCount stays as it is, so the write that
    // follows still meets it.
    if (disk->failStatus != 0 && disk->failCount != 0)
        return disk->failStatus;
    return disk->writeProtected ? BiosStatus::WriteProtected : BiosStatus::Ok;
}
