// Sector transfers and their error reports, shared by the record check and
// the boot disinfectors: the sector buffer, the validity test, logical
// sectors through INT 25h / INT 26h, and the BIOS disk error texts.
#include <algorithm>
#include <cstdio>

#include "bootrec/bootrec.h"
#include "bootrec/internal/messages.h"
#include "platform/platform.h"
#include "run_state/run_state.h"

// Moves boot and partition records between disk and memory and decides whether a saved copy may
// replace the record now on disk. WriteRestoredRecord is where a repair ends: it tests the copy,
// has LookBeforeRepair test the disk, and only then writes. A record kind set in recordUnderRepair
// overrides the kind a caller passes as natural, so it must be set before the repair starts.
// Refusals and the outcome of a partition repair are left in repairNote for the caller to fetch.
const char* const BiosDiskErrorTexts[BiosDiskErrorTextCount] = {
    "No Error",   // status 0 never reaches the texts; kept so the index is the status
    "Bad Command",
    "Address mark not found",
    "Attempt to write to write-protected disk",
    "Sector not found",
    "Reset failed on hard disk",
    "Disk changed since last operation",
    "Drive parameter activity failed",
    "DMA Overdun",
    "Attempt to DMA across 64K boundary",
    "Bad sector detected",
    "Bad track detected",
    "Unsupported Track",
    "Unknown Error D",
    "Unknown Error E",
    "Unknown Error F",
    "Bad CRC/ECC on disk read",
    "CRC/ECC corrected data error",
};

// Each call returns a view of the same workBuffer, so the next read through it replaces what an
// earlier caller put there. Take out what is needed before calling code that reads into it.
std::span<uint8_t, SectorSize> SectorBuffer()
{
    return std::span<uint8_t, SectorSize>(workBuffer, SectorSize);
}

bool IsValidRecord(std::span<const uint8_t> sector)
{
    // The size test comes first so that a short span is refused before bytes 510 and 511 are
    // indexed.
    return sector.size() >= SectorSize && sector[510] == 0x55 && sector[511] == 0xAA;
}

uint8_t BiosDriveOf(uint8_t dosDrive)
{
    // The platform's own mapping wins; only when it has none do drives 0 and 1 stand for BIOS
    // units 0 and 1. Drive 2 without a mapping gives NoBiosDisk, which the record functions here
    // treat as failure.
    const uint8_t disk = DosDriveBiosDisk(dosDrive);
    if (disk != NoBiosDisk)
        return disk;
    return dosDrive == 0 ? 0x00 : dosDrive == 1 ? 0x01 : NoBiosDisk;
}

namespace {

// Empty means that the caller's natural kind applies. The value stays in force until
// SetRecordUnderRepair is called again.
std::optional<RecordKind> recordUnderRepair;
char repairNote[160] = "";

// Bytes 440 to 511 of a partition record: the disk signature (440-445), the
// partition table (446-509) and the 55h AAh mark. A repair restores the code
// before them and keeps the disk's own.
constexpr size_t DiskOwnBytesAt = 440;

uint32_t Dword(std::span<const uint8_t> bytes, size_t offset)
{
    // Little-endian: 3F 00 00 00 gives 63. Each byte is widened before its shift, as a byte
    // promoted to int could overflow when shifted by 24. The caller must ensure that offset + 3 is
    // inside the span.
    return uint32_t(bytes[offset]) | uint32_t(bytes[offset + 1]) << 8 | uint32_t(bytes[offset + 2]) << 16 |
           uint32_t(bytes[offset + 3]) << 24;
}

// Needs at least 510 bytes: the last entry starts at 0x1EE and its sector count ends at byte 509.
bool IsSoundPartitionTable(std::span<const uint8_t> sector)
{
    size_t partitions = 0;
    size_t active = 0;
    for (size_t i = 0; i < 4; ++i) {
        const size_t entry = 0x1BE + i * 16;
        const uint8_t flag = sector[entry];
        // The flag is tested before the type, so a stray flag makes the table unsound even in an
        // unused entry.
        if (flag != 0x00 && flag != 0x80)
            return false;
        if (sector[entry + 4] == 0)
            continue;
        // A used entry must have a nonzero start sector (offset 8) and sector count (offset 12).
        if (Dword(sector, entry + 8) == 0 || Dword(sector, entry + 12) == 0)
            return false;
        ++partitions;
        active += flag == 0x80 ? 1 : 0;
    }
    // An empty table is not sound, and neither is one with two active partitions. No active
    // partition at all is accepted.
    return partitions > 0 && active <= 1;
}

bool HoldsParameterBlock(std::span<const uint8_t> sector)
{
    const bool jump = sector[0] == 0xEB || sector[0] == 0xE9;
    // Bytes 0Bh and 0Ch are the little-endian bytes per sector: 00 02 is 0200h, or 512.
    return jump && sector[0x0B] == 0x00 && sector[0x0C] == 0x02;
}

bool ContainsPattern(std::span<const uint8_t> sector, const SignatureRecord& record)
{
    // An empty pattern has to be refused here, because std::search finds one at the very start and
    // every sector would then match.
    if (record.pattern == nullptr || record.length == 0 || record.length > sector.size())
        return false;
    const uint8_t* const end = sector.data() + sector.size();
    return std::search(sector.data(), end, record.pattern, record.pattern + record.length) != end;
}

// The name of a virus the routine removes, for the messages.
const char* VirusOfRoutine(RepairRoutine routine)
{
    // The first Free entry ends the table. When several names share a routine, the first one is
    // shown.
    for (size_t i = 0; i < SignatureTableSize && SignatureTable[i].kind != SignatureKind::Free; ++i)
        if (SignatureTable[i].kind == SignatureKind::Boot && SignatureTable[i].routine == routine)
            return SignatureTable[i].name;
    return "boot";
}

}   // namespace

void SetRecordUnderRepair(std::optional<RecordKind> kind)
{
    recordUnderRepair = kind;
}

void NoteRepair(const char* text, bool show)
{
    // The text goes through "%s" so that a percent sign in it is not taken as a format. Anything
    // beyond 159 characters is cut, and the previous note is lost.
    std::snprintf(repairNote, sizeof repairNote, "%s", text);
    if (show)
        PrintFormatted("%s\r\n", text);
}

const char* RepairNote()
{
    return repairNote;
}

void ClearRepairNote()
{
    repairNote[0] = '\0';
}

bool CarriesMarksOf(RepairRoutine routine, std::span<const uint8_t> sector)
{
    // Without this test, a table entry that has no routine could count as a mark of the requested
    // one.
    if (routine == RepairRoutine::None)
        return false;
    // Tests each searchable boot pattern of this routine directly, since FindSignature returns a
    // single match, which may belong to another routine.
    for (size_t i = 0; i < SignatureTableSize && SignatureTable[i].kind != SignatureKind::Free; ++i) {
        const SignatureRecord& record = SignatureTable[i];
        if (record.kind == SignatureKind::Boot && record.routine == routine && Searchable(record) &&
            ContainsPattern(sector, record))
            return true;
    }
    // A record of an extra database (--boot-signatures) of a routine's name
    // has that routine too; the search finds those.
    const SignatureMatch match = FindSignature(sector.data(), uint16_t(sector.size()));
    return match.record != nullptr && match.record->kind == SignatureKind::Boot && match.record->routine == routine;
}

// A failed read also gives false, so false does not prove that the drive has a boot record of its
// own. LookBeforeRepair still makes its own read afterwards.
bool BootRecordIsPartitionRecord(uint8_t dosDrive)
{
    const uint8_t biosDrive = BiosDriveOf(dosDrive);
    if (biosDrive == NoBiosDisk || IsDiskette(biosDrive))
        return false;
    uint8_t boot[SectorSize] = {};
    uint8_t master[SectorSize] = {};
    // Both calls aim at a first sector: logical sectors count from 0 within the drive, while BIOS
    // sectors count from 1 on head 0, cylinder 0.
    if (!ReadLogicalSector(dosDrive, 0, boot) ||
        BiosDisk(BiosCommand::Read, biosDrive, 0, 0, 1, 1, master) != BiosStatus::Ok)
        return false;
    if (!std::equal(boot, boot + SectorSize, master))
        return false;
    // One sector at both places: the drive starts at the disk's sector 0. A
    // volume there without a partition table (its parameter block and no
    // sound table) is a boot record; anything else is the partition record.
    return IsSoundPartitionTable(master) || !HoldsParameterBlock(master);
}

bool LookBeforeRepair(uint8_t dosDrive, RecordKind natural, RepairRoutine routine)
{
    const RecordKind kind = recordUnderRepair.value_or(natural);
    const char* const label = kind == RecordKind::Partition ? "partition" : "boot";
    if (kind == RecordKind::Boot && BootRecordIsPartitionRecord(dosDrive)) {
        NoteRepair("The drive has no boot record of its own (its sector 0 is the partition record): nothing written.",
                   true);
        return false;
    }
    // A local array, because the record waiting to be written may itself lie in the shared sector
    // buffer.
    uint8_t current[SectorSize] = {};
    if (!ReadRecordUnderRepair(dosDrive, natural, current)) {
        char note[120];
        std::snprintf(note, sizeof note, "The %s record cannot be read: nothing written.", label);
        NoteRepair(note, true);
        return false;
    }
    // A record that no longer carries the mark is left alone, so repeating a successful repair
    // writes nothing.
    if (!CarriesMarksOf(routine, current)) {
        char note[160];
        std::snprintf(note, sizeof note, "The %s record carries no mark of the %s virus: nothing written.", label,
                      VirusOfRoutine(routine));
        NoteRepair(note, true);
        return false;
    }
    return true;
}

RecordKind RecordUnderRepair(RecordKind natural)
{
    return recordUnderRepair.value_or(natural);
}

bool IsPlausibleRecord(RecordKind kind, std::span<const uint8_t> sector, bool holdsParameterBlock)
{
    if (!IsValidRecord(sector))
        return false;
    if (kind == RecordKind::Partition)
        return IsSoundPartitionTable(sector);
    // WriteRestoredRecord asks for a parameter block on hard disks only; a diskette's boot record
    // passes with the 55h AAh mark alone.
    return !holdsParameterBlock || HoldsParameterBlock(sector);
}

RecordKind MasterRecordKind(uint8_t dosDrive)
{
    return IsDiskette(BiosDriveOf(dosDrive)) ? RecordKind::Boot : RecordKind::Partition;
}

bool ReadRecordUnderRepair(uint8_t dosDrive, RecordKind natural, std::span<uint8_t, SectorSize> buffer)
{
    const RecordKind kind = recordUnderRepair.value_or(natural);
    const uint8_t biosDrive = BiosDriveOf(dosDrive);
    if (biosDrive == NoBiosDisk)
        return false;
    // A hard disk's boot record lies at the start of its partition, so it is reached as logical
    // sector 0. The other cases use head 0, cylinder 0, sector 1.
    if (kind == RecordKind::Boot && !IsDiskette(biosDrive))
        return ReadLogicalSector(dosDrive, 0, buffer);
    return BiosDisk(BiosCommand::Read, biosDrive, 0, 0, 1, 1, buffer) == BiosStatus::Ok;
}

bool WriteRestoredRecord(uint8_t dosDrive, RecordKind natural, RepairRoutine routine,
                         std::span<const uint8_t, SectorSize> record)
{
    const RecordKind kind = recordUnderRepair.value_or(natural);
    const uint8_t biosDrive = BiosDriveOf(dosDrive);
    if (biosDrive == NoBiosDisk)
        return false;
    const char* const label = kind == RecordKind::Partition ? "partition" : "boot";
    char note[160];
    // The copy is judged before the disk is touched, so a bad copy is refused whatever the disk
    // holds.
    if (!IsPlausibleRecord(kind, record, !IsDiskette(biosDrive))) {
        std::snprintf(note, sizeof note, "The saved copy is no sound %s record: nothing written.", label);
        NoteRepair(note, true);
        return false;
    }
    // A sound-looking copy can still hold the virus, and writing it would put the infection back.
    if (CarriesMarksOf(routine, record)) {
        std::snprintf(note, sizeof note, "The saved copy carries the %s virus itself: nothing written.",
                      VirusOfRoutine(routine));
        NoteRepair(note, true);
        return false;
    }
    // Gets natural rather than kind because it applies the override itself; both functions so
    // arrive at the same record.
    if (!LookBeforeRepair(dosDrive, natural, routine))
        return false;
    if (kind == RecordKind::Boot && !IsDiskette(biosDrive))
        return WriteLogicalSector(dosDrive, 0, record);
    // BiosDisk takes a writable buffer for both directions; a write leaves it as it is.
    uint8_t copy[SectorSize];
    std::copy(record.begin(), record.end(), copy);
    if (kind == RecordKind::Partition) {
        // The saved copy gives the code; the disk keeps its own table and
        // disk signature unless its table is unsound (the saved one is sound).
        uint8_t current[SectorSize] = {};
        if (BiosDisk(BiosCommand::Read, biosDrive, 0, 0, 1, 1, current) != BiosStatus::Ok) {
            NoteRepair("The partition record cannot be read again: nothing written.", true);
            return false;
        }
        const char* decision = "The disk's partition table is unsound: the saved copy's sound table was restored.";
        // The mark is tested too, as bytes 510 and 511 are part of what is taken over from the
        // disk.
        if (IsValidRecord(current) && IsSoundPartitionTable(current)) {
            // Must be compared before the next copy; afterwards the two ranges would always be
            // equal.
            const bool same = std::equal(copy + DiskOwnBytesAt, copy + SectorSize, current + DiskOwnBytesAt);
            // Replaces the last 72 bytes of the copy, 440 to 511, leaving the saved code in bytes
            // 0 to 439.
            std::copy(current + DiskOwnBytesAt, current + SectorSize, copy + DiskOwnBytesAt);
            decision = same ? "The code was restored; the disk's own partition table was kept."
                            : "The code was restored; the disk's own partition table was kept, not the saved copy's.";
        }
        if (BiosDisk(BiosCommand::Write, biosDrive, 0, 0, 1, 1, copy) != BiosStatus::Ok)
            return false;
        // Noted only once the write has succeeded, and stored without printing it.
        NoteRepair(decision, false);
        return true;
    }
    return BiosDisk(BiosCommand::Write, biosDrive, 0, 0, 1, 1, copy) == BiosStatus::Ok;
}

bool ReadLogicalSector(uint8_t dosDrive, uint32_t sector, std::span<uint8_t, SectorSize> buffer, uint16_t* errorCode)
{
    AbsoluteResult result = AbsoluteRead(dosDrive, 1, sector, false, buffer);
    // A failed first try is repeated with the other access form. The error code handed back is
    // that of the last try.
    if (result.status != 0)
        result = AbsoluteRead(dosDrive, 1, sector, true, buffer);
    if (errorCode != nullptr)
        *errorCode = result.errorCode;
    return result.status == 0;
}

bool WriteLogicalSector(uint8_t dosDrive, uint32_t sector, std::span<const uint8_t, SectorSize> buffer,
                        uint16_t* errorCode)
{
    AbsoluteResult result = AbsoluteWrite(dosDrive, 1, sector, false, buffer);
    if (result.status != 0)
        result = AbsoluteWrite(dosDrive, 1, sector, true, buffer);
    if (errorCode != nullptr)
        *errorCode = result.errorCode;
    return result.status == 0;
}

const char* BiosDiskErrorText(uint8_t status)
{
    return status < BiosDiskErrorTextCount ? BiosDiskErrorTexts[status] : "Unknown Error";
}

// Returns 0 silently only for a good status with a valid record. Otherwise it prints, waits for a
// key and returns 1; after a failed transfer the buffer is not looked at.
uint16_t ReportRecordError(uint8_t status, uint16_t direction, std::span<const uint8_t> buffer, const char* label)
{
    if (status == BiosStatus::Ok) {
        if (IsValidRecord(buffer))
            return 0;
        PrintFormatted("? Can not find valid boot/partition record. (%s) Press any key to continue.\n", label);
    } else {
        PrintFormatted("%s of record failed. (%s)\nError: %s.\n Press a key to continue.\n",
                       direction == 1 ? "Write" : "Read", label, BiosDiskErrorText(status));
    }
    WaitAnyKey();
    return 1;
}

void PrintText(const char* text)
{
    char out[512];
    size_t used = 0;
    for (const char* p = text; *p != '\0'; ++p) {
        // One character can become two bytes, so the buffer is flushed once 510 of its 512 bytes
        // are used.
        if (used + 2 >= sizeof out) {
            ConsoleWrite({out, used});
            used = 0;
        }
        // Looks back in the source text, not in the output, so a CR written just before a flush is
        // still seen and not doubled.
        if (*p == '\n' && (p == text || p[-1] != '\r'))
            out[used++] = '\r';
        out[used++] = *p;
    }
    ConsoleWrite({out, used});
}

void WaitAnyKey()
{
    (void)ConsoleReadKey(false);
}
