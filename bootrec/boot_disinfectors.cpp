// Boot viruses whose repair needs steps of its own: the saved record named
// by a parameter-block field, kept encoded, kept at the end of the disk, or
// not kept at all (a partition record is then rebuilt around its table).
// Each reads and checks the sector it writes back, and writes it only over
// the record under repair; a failed read or check leaves the disk as it was.
#include <algorithm>
#include <array>
#include <cstdint>
#include <cstring>

#include "bootrec/bootrec.h"
#include "bootrec/internal/messages.h"
#include "platform/platform.h"
#include "run_services/exit.h"

namespace {

constexpr uint8_t MonkeyKey = 0x2E;
constexpr uint16_t PingPongMark = 0x1357;

uint8_t Read(uint8_t biosDrive, uint8_t head, uint16_t cylinder, uint8_t sector, std::span<uint8_t> buffer)
{
    return BiosDisk(BiosCommand::Read, biosDrive, head, cylinder, sector, 1, buffer);
}

// The record kept at head 0, cylinder 0, sector 1, written back over the
// record under repair.
bool WriteMaster(uint8_t dosDrive, RepairRoutine routine, std::span<const uint8_t, SectorSize> buffer)
{
    return WriteRestoredRecord(dosDrive, MasterRecordKind(dosDrive), routine, buffer);
}

uint16_t Word(std::span<const uint8_t> bytes, size_t offset)
{
    return uint16_t(bytes[offset] | bytes[offset + 1] << 8);
}

// Reads a saved DOS boot record and writes it to logical sector 0.
bool RestoreDosBootFrom(uint8_t dosDrive, RepairRoutine routine, uint8_t head, uint16_t cylinder, uint8_t sector)
{
    const std::span<uint8_t, SectorSize> buffer = SectorBuffer();
    if (Read(BiosDriveOf(dosDrive), head, cylinder, sector, buffer) != BiosStatus::Ok || !IsValidRecord(buffer))
        return false;
    return WriteRestoredRecord(dosDrive, RecordKind::Boot, routine, buffer);
}

bool IsMonkeyRecord(std::span<const uint8_t> sector)
{
    return (sector[510] ^ MonkeyKey) == 0x55 && (sector[511] ^ MonkeyKey) == 0xAA;
}

}   // namespace

bool DisinfectForm(uint8_t dosDrive)
{
    const std::span<uint8_t, SectorSize> buffer = SectorBuffer();
    if (!ReadRecordUnderRepair(dosDrive, RecordKind::Boot, buffer) || !IsValidRecord(buffer))
        return false;
    const uint8_t head = buffer[0x4C];
    const uint16_t cylinder = uint16_t(buffer[0x4A] + ((buffer[0x49] & 0xC0) << 2));
    const uint8_t sector = uint8_t(buffer[0x49] & 0x3F);
    return RestoreDosBootFrom(dosDrive, RepairRoutine::DisinfectForm, head, cylinder, sector);
}

bool DisinfectAircop(uint8_t dosDrive)
{
    return RestoreDosBootFrom(dosDrive, RepairRoutine::DisinfectAircop, 1, 39, 9);
}

bool DisinfectPrScrBoo(uint8_t dosDrive)
{
    if (IsDiskette(BiosDriveOf(dosDrive)))
        return RestoreDosBootFrom(dosDrive, RepairRoutine::DisinfectPrScrBoo, 1, 0, 3);
    return RestoreDosBootFrom(dosDrive, RepairRoutine::DisinfectPrScrBoo, 3, 1, 13);
}

// On a diskette the saved record sits at the end of the root directory,
// which the size of the FAT in the record the check left in the buffer tells.
bool DisinfectWxyc(uint8_t dosDrive)
{
    const uint8_t biosDrive = BiosDriveOf(dosDrive);
    if (!IsDiskette(biosDrive))
        return RestoreDosBootFrom(dosDrive, RepairRoutine::DisinfectWxyc, 0, 0, 3);
    const std::span<uint8_t, SectorSize> buffer = SectorBuffer();
    uint8_t sector = 3;
    switch (buffer[0x16]) {
    case 3:
        sector = 5;
        break;
    case 7:
        sector = 14;
        break;
    case 9:
        sector = 15;
        break;
    default:
        break;
    }
    if (Read(biosDrive, 1, 0, sector, buffer) != BiosStatus::Ok || !IsValidRecord(buffer))
        return false;
    return WriteMaster(dosDrive, RepairRoutine::DisinfectWxyc, buffer);
}

// The virus's own code names the saved sector (byte 08h) and cylinder
// (byte 09h); a sector byte above 100 is its hard-disk form.
bool DisinfectMichelangelo(uint8_t dosDrive)
{
    const uint8_t biosDrive = BiosDriveOf(dosDrive);
    const std::span<uint8_t, SectorSize> buffer = SectorBuffer();
    const bool read = ReadRecordUnderRepair(dosDrive, MasterRecordKind(dosDrive), buffer);
    if (ReportRecordError(read ? BiosStatus::Ok : BiosStatus::SectorNotFound, 0, buffer, "Mich 1") != 0)
        return false;
    uint8_t sector = buffer[0x08];
    uint8_t cylinder = buffer[0x09];
    if (sector > 100) {
        sector = 7;
        cylinder = 0;
    }
    const uint8_t head = sector == 7 ? 0 : 1;
    if (ReportRecordError(Read(biosDrive, head, cylinder, sector, buffer), 0, buffer, "Mich 2") != 0)
        return false;
    return WriteMaster(dosDrive, RepairRoutine::DisinfectMichelangelo, buffer);
}

// The place comes from a word the virus adds to the boot record and the
// geometry of its parameter block (both from the disk, so checked).
bool DisinfectDiskKiller(uint8_t dosDrive)
{
    const uint8_t biosDrive = BiosDriveOf(dosDrive);
    const std::span<uint8_t, SectorSize> buffer = SectorBuffer();
    const bool read = ReadRecordUnderRepair(dosDrive, RecordKind::Boot, buffer);
    if (ReportRecordError(read ? BiosStatus::Ok : BiosStatus::SectorNotFound, 0, buffer, "Ogre 1") != 0)
        return false;
    const int16_t value = int16_t(Word(buffer, 0x42));
    const int16_t sectorsPerTrack = int16_t(Word(buffer, 0x18));
    const uint16_t heads = Word(buffer, 0x1A);
    if (sectorsPerTrack == 0 || heads == 0)
        return false;
    const uint16_t track = uint16_t(value / sectorsPerTrack);
    const int sector = value % sectorsPerTrack + 5;
    const uint16_t head = uint16_t(track % heads);
    const uint16_t cylinder = uint16_t(track / heads);
    if (sector < 1 || sector > 63 || head > 255 || cylinder > 1023)
        return false;
    if (ReportRecordError(Read(biosDrive, uint8_t(head), cylinder, uint8_t(sector), buffer), 0, buffer, "Ogre 2") != 0)
        return false;
    return WriteRestoredRecord(dosDrive, RecordKind::Boot, RepairRoutine::DisinfectDiskKiller, buffer);
}

// The virus marks its boot record with 1357h at 1FCh and keeps the logical
// sector before the clean one in the word at 1F9h. A disk that cannot be
// read or written here ends the run.
bool DisinfectPingPong(uint8_t dosDrive)
{
    // Its record is a boot record: called for a partition record, there
    // is nothing of its own to put back.
    if (RecordUnderRepair(RecordKind::Boot) != RecordKind::Boot && !IsDiskette(BiosDriveOf(dosDrive)))
        return false;
    uint8_t buffer[SectorSize] = {};
    uint16_t error = 0;
    if (!ReadLogicalSector(dosDrive, 0, buffer, &error)) {
        PrintFormatted("Error: %x on initial read\n", unsigned(error));
        ExitProgram(1);
    }
    const uint16_t mark = Word(buffer, 0x1FC);
    if (mark != PingPongMark) {
        PrintFormatted("Not really infected:%x\n", unsigned(mark));
        WaitAnyKey();
        return false;
    }
    if (!ReadLogicalSector(dosDrive, uint32_t(Word(buffer, 0x1F9)) + 1, buffer, &error)) {
        PrintFormatted("Error: %x on second read\n", unsigned(error));
        ExitProgram(1);
    }
    // A clean boot record starts with a short jump and ends in 55h AAh.
    if (buffer[0] != 0xEB || !IsValidRecord(buffer)) {
        PrintText("Not a real boot sector!\n");
        WaitAnyKey();
        return false;
    }
    if (!LookBeforeRepair(dosDrive, RecordKind::Boot, RepairRoutine::DisinfectPingPong))
        return false;
    if (!WriteLogicalSector(dosDrive, 0, buffer, &error)) {
        PrintFormatted("Error: %x on write\n", unsigned(error));
        ExitProgram(1);
    }
    return true;
}

// On a hard disk the virus keeps no copy: the code part of the partition
// record is replaced by our own loader, the partition table is kept.
bool DisinfectAzusa(uint8_t dosDrive)
{
    const uint8_t biosDrive = BiosDriveOf(dosDrive);
    const std::span<uint8_t, SectorSize> buffer = SectorBuffer();
    if (IsDiskette(biosDrive)) {
        if (Read(biosDrive, 1, 39, 8, buffer) != BiosStatus::Ok || !IsValidRecord(buffer))
            return false;
        return WriteMaster(dosDrive, RepairRoutine::DisinfectAzusa, buffer);
    }
    if (!ReadRecordUnderRepair(dosDrive, RecordKind::Partition, buffer) || !IsValidRecord(buffer))
        return false;
    std::memcpy(buffer.data(), MasterBootProgram, MasterBootProgramSize);
    std::fill(buffer.begin() + MasterBootProgramSize, buffer.begin() + 446, uint8_t(0));
    return WriteRestoredRecord(dosDrive, RecordKind::Partition, RepairRoutine::DisinfectAzusa, buffer);
}

// The saved record is kept with every byte XORed with 2Eh.
bool DisinfectMonkey(uint8_t dosDrive)
{
    const uint8_t biosDrive = BiosDriveOf(dosDrive);
    const std::span<uint8_t, SectorSize> buffer = SectorBuffer();
    static constexpr std::array<uint8_t, 3> DisketteSectors = {14, 5, 3};
    bool found = false;
    if (!IsDiskette(biosDrive)) {
        found = Read(biosDrive, 0, 0, 3, buffer) == BiosStatus::Ok && IsMonkeyRecord(buffer);
    } else {
        for (const uint8_t sector : DisketteSectors) {
            if (Read(biosDrive, 1, 0, sector, buffer) == BiosStatus::Ok && IsMonkeyRecord(buffer)) {
                found = true;
                break;
            }
        }
    }
    if (!found)
        return false;
    for (uint8_t& byte : buffer)
        byte ^= MonkeyKey;
    return WriteMaster(dosDrive, RepairRoutine::DisinfectMonkey, buffer);
}

// The saved record is the very last sector of the first hard disk.
bool DisinfectWw2048Boot(uint8_t dosDrive)
{
    const uint8_t biosDrive = BiosDriveOf(dosDrive);
    if (IsDiskette(biosDrive))
        return false;
    const DriveParameters last = BiosDiskParameters(biosDrive);
    if (last.status != BiosStatus::Ok)
        return false;
    const uint8_t cl = uint8_t(last.cx & 0xFF);
    const uint16_t cylinder = uint16_t((last.cx >> 8) + ((cl & 0xC0) << 2));
    const std::span<uint8_t, SectorSize> buffer = SectorBuffer();
    if (Read(biosDrive, last.maxHead, cylinder, uint8_t(cl & 0x3F), buffer) != BiosStatus::Ok || !IsValidRecord(buffer))
        return false;
    return WriteMaster(dosDrive, RepairRoutine::DisinfectWw2048Boot, buffer);
}
