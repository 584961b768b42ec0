// Boot and partition records: the check of a drive's records before its
// files are scanned, the report of failed sector transfers, and the boot
// disinfectors that put back the clean record a boot virus saved elsewhere
// on the disk.
//
// Every record is read into the sector buffer, the first 512 bytes of
// workBuffer. A record is valid when it ends in 55h AAh. A drive's BIOS
// disk is the one its sectors lie on (00h for A:, 01h for B:, 80h, 81h ...
// for hard disks); a drive on no disk is taken as 00h/01h for A:/B:, else
// as having no records.
#pragma once

#include <cstdint>
#include <optional>
#include <span>

#include "signatures/signatures.h"

inline constexpr uint16_t SectorSize = 512;

// ---- The record check ----

// Examines the boot record of the target's drive (its first character is
// the drive letter) and, unless that is A: or B:, the partition record of
// the first hard disk.
void CheckBootRecords(const char* target);
// Searches the sector buffer and handles an infection found there; label is
// "Boot" or "Partition".
void ExamineRecord(const char* target, const char* label);
// 0 when status is 0 and buffer holds a valid record; otherwise prints why,
// waits for a key and returns 1. direction 1 is a write, any other a read.
[[nodiscard]] uint16_t ReportRecordError(uint8_t status, uint16_t direction, std::span<const uint8_t> buffer,
                                         const char* label);
// The text for a BIOS disk status ("Unknown Error" above 11h).
[[nodiscard]] const char* BiosDiskErrorText(uint8_t status);
inline constexpr uint8_t BiosDiskErrorTextCount = 0x12;   // statuses 00h..11h
extern const char* const BiosDiskErrorTexts[BiosDiskErrorTextCount];

// ---- Helpers the disinfectors share ----

[[nodiscard]] std::span<uint8_t, SectorSize> SectorBuffer();
[[nodiscard]] bool IsValidRecord(std::span<const uint8_t> sector);
[[nodiscard]] uint8_t BiosDriveOf(uint8_t dosDrive);

// The record a boot routine is called for. A routine restores that record
// where it lies: a partition record at head 0, cylinder 0, sector 1 of the
// drive's hard disk, a boot record at the drive's logical sector 0 (on a
// diskette the same sector). ExamineRecord sets it around the call; unset,
// each routine restores the record it was written for.
enum class RecordKind : uint8_t { Boot, Partition };
void SetRecordUnderRepair(std::optional<RecordKind> kind);
[[nodiscard]] RecordKind RecordUnderRepair(RecordKind natural);
// Whether bytes may stand as that record: 55h AAh at the end; a partition
// record holds a sound table (flags 00h or 80h, at most one active, at
// least one partition, none at sector 0 or empty); a boot record that holds
// the volume's parameter block (a hard-disk partition's) starts with a jump
// and gives 512 bytes a sector.
[[nodiscard]] bool IsPlausibleRecord(RecordKind kind, std::span<const uint8_t> sector, bool holdsParameterBlock);
// Reads the record under repair (natural: the routine's own kind when none
// is set). False when it cannot be read.
[[nodiscard]] bool ReadRecordUnderRepair(uint8_t dosDrive, RecordKind natural, std::span<uint8_t, SectorSize> buffer);
// Writes record where the record under repair lies, for routine: only when
// record is plausible for that place and free of the routine's marks and
// the record under repair carries them (LookBeforeRepair); otherwise notes
// why and writes nothing. Over a partition record it puts
// the code of record and keeps the disk's own bytes from 440 on (disk
// signature, partition table) while they hold a sound table; over an
// unsound table it writes record whole. True when written.
[[nodiscard]] bool WriteRestoredRecord(uint8_t dosDrive, RecordKind natural, RepairRoutine routine,
                                       std::span<const uint8_t, SectorSize> record);
// ---- Looking before a repair writes ----
//
// A routine restores a record only when that record carries the marks of a
// virus the routine removes, never because some saved sector merely ends in
// 55h AAh; a drive whose logical sector 0 is its disk's partition record (a
// hard disk with no DOS partition inside it) has no boot record to repair.
// Each refusal, and each choice about a partition table, is noted for the
// report; nothing is written on a refusal.

// Whether sector holds the pattern of a searchable boot record of the
// signature table (built in or a user's) that names routine.
[[nodiscard]] bool CarriesMarksOf(RepairRoutine routine, std::span<const uint8_t> sector);
// Whether the drive's logical sector 0 is its hard disk's partition record:
// the same sector at both places, holding a sound partition table or no
// parameter block of a volume.
[[nodiscard]] bool BootRecordIsPartitionRecord(uint8_t dosDrive);
// Reads the record under repair (natural: the routine's own kind when none
// is set) and tells whether routine may repair it; otherwise notes why.
[[nodiscard]] bool LookBeforeRepair(uint8_t dosDrive, RecordKind natural, RepairRoutine routine);
// The decision a repair last noted, for the log line ("" when none); show
// also writes it to the console (a refusal, which says why nothing was
// written).
void NoteRepair(const char* text, bool show);
[[nodiscard]] const char* RepairNote();
void ClearRepairNote();

// The kind a record at head 0, cylinder 0, sector 1 is on this drive.
[[nodiscard]] RecordKind MasterRecordKind(uint8_t dosDrive);
[[nodiscard]] inline bool IsDiskette(uint8_t biosDrive)
{
    return biosDrive < 0x80;
}
// Logical sector of a DOS drive through INT 25h / INT 26h: the classic call
// first, then the extended form, which reaches partitions over 32 MB.
// True on success.
[[nodiscard]] bool ReadLogicalSector(uint8_t dosDrive, uint32_t sector, std::span<uint8_t, SectorSize> buffer,
                                     uint16_t* errorCode = nullptr);
[[nodiscard]] bool WriteLogicalSector(uint8_t dosDrive, uint32_t sector, std::span<const uint8_t, SectorSize> buffer,
                                      uint16_t* errorCode = nullptr);

// ---- The boot disinfectors ----

// A head, cylinder and sector for BIOS transfers. On a diskette, sector 0
// asks RestoreSavedRecord to probe for the saved record.
struct DiskLocation {
    uint8_t head = 0;
    uint16_t cylinder = 0;   // 0..1023
    uint8_t sector = 0;      // 1..63
};

// For routine: reads the saved record at the diskette or hard-disk
// location, checks it and writes it over the record under repair
// (WriteRestoredRecord). True when written.
[[nodiscard]] bool RestoreSavedRecord(uint8_t dosDrive, RepairRoutine routine, DiskLocation diskette,
                                      DiskLocation hardDisk);
// The last root-directory sector of a diskette, from the parameter block of
// its boot record; nothing when that cannot be read or makes no sense.
[[nodiscard]] std::optional<DiskLocation> RootDirectoryEndLocation(uint8_t dosDrive);

// Replacement code for a partition record: finds the active partition and
// starts its boot sector.
inline constexpr uint16_t MasterBootProgramSize = 81;
extern const uint8_t MasterBootProgram[MasterBootProgramSize];

// Entry routines, named as the routine column of the signature data names
// them. Each takes the DOS drive (0 = A:) and returns true when the clean
// record was written.
bool DisinfectPrtyboot(uint8_t dosDrive);
bool DisinfectEmpireA(uint8_t dosDrive);
bool DisinfectStoned2(uint8_t dosDrive);
bool DisinfectEmpireB1(uint8_t dosDrive);
bool DisinfectStonedFace(uint8_t dosDrive);
bool DisinfectStoned(uint8_t dosDrive);
bool DisinfectSpook(uint8_t dosDrive);
bool DisinfectStoned16(uint8_t dosDrive);
bool DisinfectGuillion(uint8_t dosDrive);
bool DisinfectStoned8(uint8_t dosDrive);
bool DisinfectEdv(uint8_t dosDrive);
bool DisinfectAngelina(uint8_t dosDrive);
bool DisinfectBunny(uint8_t dosDrive);
bool DisinfectDevil(uint8_t dosDrive);
bool DisinfectRipper(uint8_t dosDrive);
bool DisinfectZharinov(uint8_t dosDrive);
bool DisinfectEmpireB2(uint8_t dosDrive);
bool DisinfectJoshi(uint8_t dosDrive);
bool DisinfectChinFish(uint8_t dosDrive);
bool DisinfectQuox(uint8_t dosDrive);
bool DisinfectFlip(uint8_t dosDrive);
bool DisinfectLzr(uint8_t dosDrive);
bool DisinfectAntiExe(uint8_t dosDrive);
bool DisinfectFinSpray(uint8_t dosDrive);
bool DisinfectForm(uint8_t dosDrive);
bool DisinfectAircop(uint8_t dosDrive);
bool DisinfectPrScrBoo(uint8_t dosDrive);
bool DisinfectWxyc(uint8_t dosDrive);
bool DisinfectMichelangelo(uint8_t dosDrive);
bool DisinfectDiskKiller(uint8_t dosDrive);
bool DisinfectPingPong(uint8_t dosDrive);
bool DisinfectAzusa(uint8_t dosDrive);
bool DisinfectMonkey(uint8_t dosDrive);
bool DisinfectWw2048Boot(uint8_t dosDrive);

// The routine of each repair routine id that names a boot routine
// (bootrec/boot_routine_table.cpp, made from the signature data).
using BootRoutine = bool (*)(uint8_t dosDrive);
extern const BootRoutine BuiltinBootRoutines[RepairRoutineCount];
// The boot routine of a boot record, or nullptr (none, or a routine for
// files).
[[nodiscard]] BootRoutine BootRoutineOf(const SignatureRecord& record);
