// Boot viruses that differ only in where they keep the clean record they
// replaced: a fixed place for each virus, the end of a diskette's root
// directory, or a place the virus code itself names. All of them end in
// RestoreSavedRecord, which reads that place, checks it and writes it back
// over the record under repair.
#include <array>
#include <cstdint>

#include "bootrec/bootrec.h"
#include "bootrec/internal/messages.h"
#include "platform/platform.h"

namespace {

// Diskette sectors tried, in this order, when the place is not known: the
// ends of the root directory of the common diskette formats.
constexpr std::array<uint8_t, 5> ProbeSectors = {15, 14, 12, 5, 3};

uint8_t ReadAt(uint8_t biosDrive, DiskLocation at, std::span<uint8_t, SectorSize> buffer)
{
    return BiosDisk(BiosCommand::Read, biosDrive, at.head, at.cylinder, at.sector, 1, buffer);
}

uint16_t Word(std::span<const uint8_t> bytes, size_t offset)
{
    return uint16_t(bytes[offset] | bytes[offset + 1] << 8);
}

// Where a virus keeps the saved record: on a diskette and on a hard disk.
// rootEnd: the diskette place is the last root-directory sector.
struct SavedPlace {
    DiskLocation diskette = {};
    DiskLocation hardDisk = {};
    bool rootEnd = false;
};

namespace Place {
constexpr SavedPlace Prtyboot = {{1, 0, 0}, {0, 0, 14}};
constexpr SavedPlace EmpireA = {{1, 0, 2}, {0, 0, 6}};
constexpr SavedPlace Stoned2 = {{1, 0, 3}, {0, 0, 2}};
constexpr SavedPlace EmpireB1 = {{1, 0, 3}, {0, 0, 3}};
constexpr SavedPlace StonedFace = {{1, 0, 3}, {0, 0, 6}};
constexpr SavedPlace Stoned = {{1, 0, 3}, {0, 0, 7}};
constexpr SavedPlace Spook = {{1, 0, 3}, {0, 0, 8}};
constexpr SavedPlace Stoned16 = {{1, 0, 3}, {0, 0, 16}};
constexpr SavedPlace Guillion = {{1, 0, 3}, {0, 0, 17}};
constexpr SavedPlace Stoned8 = {{0, 0, 5}, {0, 0, 8}};
constexpr SavedPlace Edv = {{1, 39, 8}, {1, 39, 8}};
constexpr SavedPlace Angelina = {{}, {0, 0, 2}, true};
constexpr SavedPlace Bunny = {{1, 0, 0}, {0, 0, 2}};
constexpr SavedPlace Devil = {{}, {0, 0, 10}, true};
constexpr SavedPlace Ripper = {{}, {0, 0, 9}, true};
constexpr SavedPlace Zharinov = {{1, 0, 0}, {0, 0, 6}};
constexpr SavedPlace EmpireB2 = {{1, 0, 0}, {0, 0, 3}};
}   // namespace Place

bool RestoreFrom(uint8_t dosDrive, RepairRoutine routine, const SavedPlace& place)
{
    DiskLocation diskette = place.diskette;
    if (place.rootEnd && IsDiskette(BiosDriveOf(dosDrive))) {
        const std::optional<DiskLocation> end = RootDirectoryEndLocation(dosDrive);
        if (!end)
            return false;
        diskette = *end;
    }
    return RestoreSavedRecord(dosDrive, routine, diskette, place.hardDisk);
}

// Where a virus names the place in its own code: the offsets of the bytes
// it loads into CH, CL and DH for its INT 13h call.
struct NamedPlace {
    uint16_t chAt = 0;
    uint16_t clAt = 0;
    uint16_t headAt = 0;
    uint8_t clAdd = 0;         // added to CL before use (the virus does the same)
    int8_t sectorAdjust = 0;   // added to the sector taken from CL
    bool hardDiskHeadZero = false;
};

namespace Named {
// Joshi's CL byte is masked with 3Fh as for every other virus here: the
// sector field of CL is bits 0-5, and any other mask would drop sector
// bits and keep a cylinder bit.
constexpr NamedPlace Joshi = {0x1E, 0x1F, 0x20, 0, 0, false};
constexpr NamedPlace ChinFish = {0xB5, 0xB6, 0xB7, 2, 0, true};
constexpr NamedPlace Quox = {0x1B1, 0x1B0, 0x1B3, 0, 0, false};
constexpr NamedPlace Flip = {0x2B, 0x2A, 0x2D, 0, 0, false};
constexpr NamedPlace Lzr = {0x5A, 0x59, 0x5D, 0, 1, false};
constexpr NamedPlace AntiExe = {0x05, 0x04, 0x06, 0, 0, true};
constexpr NamedPlace FinSpray = {0x43, 0x42, 0x44, 0, -1, false};
}   // namespace Named

// Reads the infected record at head 0, cylinder 0, sector 1, takes the
// place from it and restores from there. A sector outside 1..63 fails
// without writing: 0 would start the diskette probe, and 64 would spill
// into the cylinder bits.
bool RestoreFromNamed(uint8_t dosDrive, RepairRoutine routine, const NamedPlace& named)
{
    const std::span<uint8_t, SectorSize> buffer = SectorBuffer();
    if (!ReadRecordUnderRepair(dosDrive, MasterRecordKind(dosDrive), buffer))
        return false;
    const uint8_t cl = uint8_t(buffer[named.clAt] + named.clAdd);
    const int sector = int(cl & 0x3F) + named.sectorAdjust;
    if (sector < 1 || sector > 63)
        return false;
    DiskLocation at;
    at.head = buffer[named.headAt];
    at.cylinder = uint16_t(buffer[named.chAt] + ((cl & 0xC0) << 2));
    at.sector = uint8_t(sector);
    DiskLocation hardDisk = at;
    if (named.hardDiskHeadZero)
        hardDisk.head = 0;
    return RestoreSavedRecord(dosDrive, routine, at, hardDisk);
}

}   // namespace

bool RestoreSavedRecord(uint8_t dosDrive, RepairRoutine routine, DiskLocation diskette, DiskLocation hardDisk)
{
    const uint8_t biosDrive = BiosDriveOf(dosDrive);
    const std::span<uint8_t, SectorSize> buffer = SectorBuffer();
    DiskLocation at = IsDiskette(biosDrive) ? diskette : hardDisk;
    uint8_t status = 0;
    if (!IsDiskette(biosDrive) || at.sector != 0) {
        status = ReadAt(biosDrive, at, buffer);
    } else {
        bool found = false;
        for (const uint8_t sector : ProbeSectors) {
            at.sector = sector;
            if (ReadAt(biosDrive, at, buffer) == BiosStatus::Ok && IsValidRecord(buffer)) {
                found = true;
                break;
            }
        }
        if (!found)
            return false;
    }
    if (ReportRecordError(status, 0, buffer, "Stoned") != 0) {
        PrintFormatted("Head = %d, track = %d, sector = %d", int(at.head), int(at.cylinder), int(at.sector));
        WaitAnyKey();
        return false;
    }
    return WriteRestoredRecord(dosDrive, MasterRecordKind(dosDrive), routine, buffer);
}

std::optional<DiskLocation> RootDirectoryEndLocation(uint8_t dosDrive)
{
    const uint8_t biosDrive = BiosDriveOf(dosDrive);
    if (!IsDiskette(biosDrive))
        return DiskLocation{};
    uint8_t boot[SectorSize] = {};
    if (ReadAt(biosDrive, {0, 0, 1}, boot) != BiosStatus::Ok)
        return std::nullopt;
    const uint16_t sectorsPerFat = Word(boot, 0x16);
    const uint16_t rootEntries = Word(boot, 0x11);
    const uint16_t sectorsPerTrack = Word(boot, 0x18);
    const uint16_t heads = Word(boot, 0x1A);
    // A damaged or altered parameter block must not divide by zero.
    if (sectorsPerTrack == 0 || heads == 0)
        return std::nullopt;
    // The first sector after the root directory, counted from 0; as a
    // 1-based sector number on its track it names the last root sector.
    const uint32_t after = 2u * sectorsPerFat + rootEntries / 16u + 1u;
    const uint32_t track = after / sectorsPerTrack;
    const uint32_t cylinder = track / heads;
    if (cylinder > 1023 || after % sectorsPerTrack > 63)
        return std::nullopt;
    return DiskLocation{uint8_t(track % heads), uint16_t(cylinder), uint8_t(after % sectorsPerTrack)};
}

bool DisinfectPrtyboot(uint8_t dosDrive)
{
    return RestoreFrom(dosDrive, RepairRoutine::DisinfectPrtyboot, Place::Prtyboot);
}
bool DisinfectEmpireA(uint8_t dosDrive)
{
    return RestoreFrom(dosDrive, RepairRoutine::DisinfectEmpireA, Place::EmpireA);
}
bool DisinfectStoned2(uint8_t dosDrive)
{
    return RestoreFrom(dosDrive, RepairRoutine::DisinfectStoned2, Place::Stoned2);
}
bool DisinfectEmpireB1(uint8_t dosDrive)
{
    return RestoreFrom(dosDrive, RepairRoutine::DisinfectEmpireB1, Place::EmpireB1);
}
bool DisinfectStonedFace(uint8_t dosDrive)
{
    return RestoreFrom(dosDrive, RepairRoutine::DisinfectStonedFace, Place::StonedFace);
}
bool DisinfectStoned(uint8_t dosDrive)
{
    return RestoreFrom(dosDrive, RepairRoutine::DisinfectStoned, Place::Stoned);
}
bool DisinfectSpook(uint8_t dosDrive)
{
    return RestoreFrom(dosDrive, RepairRoutine::DisinfectSpook, Place::Spook);
}
bool DisinfectStoned16(uint8_t dosDrive)
{
    return RestoreFrom(dosDrive, RepairRoutine::DisinfectStoned16, Place::Stoned16);
}
bool DisinfectGuillion(uint8_t dosDrive)
{
    return RestoreFrom(dosDrive, RepairRoutine::DisinfectGuillion, Place::Guillion);
}
bool DisinfectStoned8(uint8_t dosDrive)
{
    return RestoreFrom(dosDrive, RepairRoutine::DisinfectStoned8, Place::Stoned8);
}
bool DisinfectEdv(uint8_t dosDrive)
{
    return RestoreFrom(dosDrive, RepairRoutine::DisinfectEdv, Place::Edv);
}
bool DisinfectAngelina(uint8_t dosDrive)
{
    return RestoreFrom(dosDrive, RepairRoutine::DisinfectAngelina, Place::Angelina);
}
bool DisinfectBunny(uint8_t dosDrive)
{
    return RestoreFrom(dosDrive, RepairRoutine::DisinfectBunny, Place::Bunny);
}
bool DisinfectDevil(uint8_t dosDrive)
{
    return RestoreFrom(dosDrive, RepairRoutine::DisinfectDevil, Place::Devil);
}
bool DisinfectRipper(uint8_t dosDrive)
{
    return RestoreFrom(dosDrive, RepairRoutine::DisinfectRipper, Place::Ripper);
}
bool DisinfectZharinov(uint8_t dosDrive)
{
    return RestoreFrom(dosDrive, RepairRoutine::DisinfectZharinov, Place::Zharinov);
}
bool DisinfectEmpireB2(uint8_t dosDrive)
{
    return RestoreFrom(dosDrive, RepairRoutine::DisinfectEmpireB2, Place::EmpireB2);
}

bool DisinfectJoshi(uint8_t dosDrive)
{
    return RestoreFromNamed(dosDrive, RepairRoutine::DisinfectJoshi, Named::Joshi);
}
bool DisinfectChinFish(uint8_t dosDrive)
{
    return RestoreFromNamed(dosDrive, RepairRoutine::DisinfectChinFish, Named::ChinFish);
}
bool DisinfectQuox(uint8_t dosDrive)
{
    return RestoreFromNamed(dosDrive, RepairRoutine::DisinfectQuox, Named::Quox);
}
bool DisinfectFlip(uint8_t dosDrive)
{
    return RestoreFromNamed(dosDrive, RepairRoutine::DisinfectFlip, Named::Flip);
}
bool DisinfectLzr(uint8_t dosDrive)
{
    return RestoreFromNamed(dosDrive, RepairRoutine::DisinfectLzr, Named::Lzr);
}
bool DisinfectAntiExe(uint8_t dosDrive)
{
    return RestoreFromNamed(dosDrive, RepairRoutine::DisinfectAntiExe, Named::AntiExe);
}
bool DisinfectFinSpray(uint8_t dosDrive)
{
    return RestoreFromNamed(dosDrive, RepairRoutine::DisinfectFinSpray, Named::FinSpray);
}
