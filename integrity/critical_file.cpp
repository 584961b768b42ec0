// The critical file beside the inoculation file: a copy of the CMOS RAM and,
// for each drive letter, the saved partition record and DOS boot record.
//
//   offset 0      132 bytes   CMOS copy ("RG", 64, registers 00h-3Fh, sum)
//   offset 132 + (L - 'A') x 1032   the record of drive L ("RG", codes, sectors)
//
// A new file is written beside its name and renamed when whole; records are
// written whole. A file of any other size is reported and not used.
#include <cstring>

#include "console/console.h"
#include "integrity/integrity.h"
#include "integrity/internal/output.h"
#include "platform/platform.h"
#include "platform/text.h"
#include "run_state/run_state.h"
#include "run_state/settings.h"
#include "signatures/signatures.h"

namespace {

constexpr uint32_t SectorBytes = 512;
constexpr uint32_t PartitionCodeAt = 4;
constexpr uint32_t PartitionAt = 6;
constexpr uint32_t BootCodeAt = 518;
constexpr uint32_t BootAt = 520;
constexpr uint8_t CmosRegisters = 64;
constexpr uint8_t FirstRestoredRegister = 0x0A;   // 00h-09h are the clock and alarm

enum class CriticalState : uint8_t { Missing, Damaged, Usable };

struct CriticalFile {
    CriticalState state = CriticalState::Missing;
    FileHandle handle = {};
    char path[TargetPathMax + 1] = {};
};

bool CriticalPath(const char* inoculationPath, char (&out)[TargetPathMax + 1])
{
    return PathBeside(inoculationPath, "CRITICAL.TLO", out);
}

void ReportDamaged(const CriticalFile& file, uint32_t length)
{
    SayFormatted("Critical file %s is damaged (%lu bytes, not %lu); it is not used.\r\n", file.path,
                 static_cast<unsigned long>(length), static_cast<unsigned long>(CriticalFileSize));
}

bool FillNewFile(FileHandle handle)
{
    uint8_t bytes[CriticalRecordSize];
    std::memset(bytes, 0x5E, CmosCopySize);
    bool written = WriteAt(handle, 0, {bytes, CmosCopySize});
    std::memset(bytes, 0xE5, sizeof bytes);
    for (uint32_t drive = 0; drive < 26 && written; ++drive)
        written = WriteAt(handle, CmosCopySize + drive * CriticalRecordSize, bytes);
    return written;
}

// Opens the critical file for reading and writing (or reading only),
// creating it when asked. quiet: a damaged file is not reported.
CriticalFile OpenCritical(const char* inoculationPath, OpenMode mode, bool create, bool quiet)
{
    CriticalFile file;
    if (!CriticalPath(inoculationPath, file.path))
        return file;
    HandleResult opened = DosOpen(file.path, mode);
    if (opened.error == DosError::FileNotFound && create) {
        char temporary[TargetPathMax + 1] = {};
        const HandleResult made = CreateTemporaryBeside(file.path, temporary);
        if (made.error != DosError::None) {
            SayFormatted("Can not create critical file: %s\r\n", file.path);
            return file;
        }
        Say("Initializing critical file...\r\n");
        const bool filled = FillNewFile(made.handle);
        DosClose(made.handle);
        if (!filled || DosRename(temporary, file.path) != DosError::None)
            (void)DosDelete(temporary);
        opened = DosOpen(file.path, mode);
        if (opened.error != DosError::None) {
            SayFormatted("Can not create critical file: %s\r\n", file.path);
            return file;
        }
    }
    if (opened.error != DosError::None)
        return file;
    uint32_t length = 0;
    if (!FileLength(opened.handle, length) || length != CriticalFileSize) {
        DosClose(opened.handle);
        file.state = CriticalState::Damaged;
        if (!quiet)
            ReportDamaged(file, length);
        return file;
    }
    file.state = CriticalState::Usable;
    file.handle = opened.handle;
    return file;
}

// The drive letter of a drive text ("C:"), or 0 when it names none.
char DriveLetterOf(const char* drive)
{
    if (drive == nullptr || drive[0] == '\0' || drive[1] != ':')
        return 0;
    char letter = drive[0];
    letter = FoldUpper(letter);
    return letter >= 'A' && letter <= 'Z' ? letter : 0;
}

uint32_t RecordOffset(char letter)
{
    return CmosCopySize + uint32_t(letter - 'A') * CriticalRecordSize;
}

bool HasPartitionRecord(char letter)
{
    return letter >= 'C';
}

// The drive's own disk where the machine tells it (each image is its own
// BIOS disk); otherwise 80h, 81h, ... from C:.
uint8_t HardDiskOf(char letter)
{
    const uint8_t disk = DosDriveBiosDisk(uint8_t(letter - 'A'));
    return disk != NoBiosDisk && disk >= 0x80 ? disk : uint8_t(0x80 + (letter - 'C'));
}

bool IsWholeSector(std::span<const uint8_t> sector)
{
    return sector[SectorBytes - 2] == 0x55 && sector[SectorBytes - 1] == 0xAA;
}

// Logical sector 0 of the drive: the classic call, then the extended form.
bool ReadBootSector(uint8_t dosDrive, std::span<uint8_t> sector)
{
    if (AbsoluteRead(dosDrive, 1, 0, false, sector).status == 0)
        return true;
    return AbsoluteRead(dosDrive, 1, 0, true, sector).status == 0;
}

bool WriteBootSector(uint8_t dosDrive, std::span<const uint8_t> sector)
{
    if (AbsoluteWrite(dosDrive, 1, 0, false, sector).status == 0)
        return true;
    return AbsoluteWrite(dosDrive, 1, 0, true, sector).status == 0;
}

// Searches a record for a boot virus; true (after the message) when found.
bool Infected(std::span<const uint8_t> sector, const char* label)
{
    const SignatureRecord* found = FindSignature(sector.data(), uint16_t(sector.size())).record;
    if (found == nullptr)
        return false;
    char line[160];
    std::snprintf(line, sizeof line, "\a%s Boot Record Infected with the `%s Virus' -- rescan\n", label, found->name);
    Say(line);
    return true;
}

// Asks whether a changed saved record is to be replaced; the answer key.
uint8_t AskToUpdate(const char* what)
{
    SayFormatted("   %s Boot Record has changed !\r\n", what);
    Say("   Update Inoculate database anyway (Y/N) ?\r\n");
    return uint8_t(FoldKey(WaitKey()));
}

void RepaintBanner()
{
    ConsoleClearScreen();
    ConsoleSetCursor(1, 1);
    PrintBanner();
    runState.screenLine = 5;
    ConsoleSetCursor(1, 5);
}

// Fills the record's two sectors and codes from the drive. False (after
// the message) when a sector is infected or the boot record cannot be read.
bool ReadDriveRecords(char letter, uint8_t (&record)[CriticalRecordSize])
{
    std::memset(record, 0, sizeof record);
    const std::span<uint8_t> partition{record + PartitionAt, SectorBytes};
    if (HasPartitionRecord(letter) &&
        BiosDisk(BiosCommand::Read, HardDiskOf(letter), 0, 0, 1, 1, partition) == BiosStatus::Ok) {
        SayFormatted("Checking Partition Boot Record on Drive %c:...\r\n", letter);
        StoreWord(record + PartitionCodeAt, IntegrityCode(partition, 0));
        if (Infected(partition, "Partition"))
            return false;
    } else {
        // Nothing read: the area stays zero, its code 0, and it is never
        // written back.
        std::memset(partition.data(), 0, SectorBytes);
    }
    const std::span<uint8_t> boot{record + BootAt, SectorBytes};
    if (!ReadBootSector(uint8_t(letter - 'A'), boot)) {
        SayFormatted("Can not read the DOS Boot Record on Drive %c:; it is not saved.\r\n", letter);
        return false;
    }
    SayFormatted("Checking DOS Boot Record on Drive %c:...\r\n", letter);
    StoreWord(record + BootCodeAt, IntegrityCode(boot, 0));
    return !Infected(boot, "DOS");
}

}   // namespace

char FoldKey(uint8_t key)
{
    return FoldUpper(char(key));
}

bool RecordBootRecords(const char* target, const char* inoculationPath)
{
    const char letter = DriveLetterOf(target);
    if (letter == 0)
        return false;
    const WordResult remote = DosIoctlIsRemote(uint8_t(letter - 'A' + 1));
    if (remote.error != DosError::None || (remote.value & 0x1000) != 0)
        return false;
    CriticalFile file = OpenCritical(inoculationPath, OpenMode::ReadWrite, true, false);
    if (file.state != CriticalState::Usable)
        return false;
    uint8_t record[CriticalRecordSize];
    if (!ReadDriveRecords(letter, record)) {
        DosClose(file.handle);
        return false;
    }
    uint8_t old[CriticalRecordSize];
    bool store = true;
    if (ReadAt(file.handle, RecordOffset(letter), old) && HasMark(old)) {
        uint8_t answer = 0;
        if (LoadWord(old + PartitionCodeAt) != LoadWord(record + PartitionCodeAt))
            answer = AskToUpdate("Partition");
        if (LoadWord(old + BootCodeAt) != LoadWord(record + BootCodeAt))
            answer = AskToUpdate("DOS");
        store = answer != 'N';
    } else {
        Say("Storing New Boot record information.\r\n");
    }
    if (store) {
        record[0] = 'R';
        record[1] = 'G';
        if (!WriteAt(file.handle, RecordOffset(letter), record))
            SayFormatted("Can not write the critical file: %s\r\n", file.path);
    }
    RepaintBanner();
    DosClose(file.handle);
    return true;
}

namespace {

CriticalState ReadSavedRecord(const char* drive, const char* inoculationPath,
                              std::span<uint8_t, CriticalRecordSize> record, bool quiet)
{
    const char letter = DriveLetterOf(drive);
    if (letter == 0)
        return CriticalState::Missing;
    CriticalFile file = OpenCritical(inoculationPath, OpenMode::Read, false, quiet);
    if (file.state != CriticalState::Usable)
        return file.state;
    const bool read = ReadAt(file.handle, RecordOffset(letter), record);
    DosClose(file.handle);
    return read && HasMark(record.data()) ? CriticalState::Usable : CriticalState::Missing;
}

}   // namespace

bool ReadCriticalRecord(const char* drive, const char* inoculationPath, std::span<uint8_t, CriticalRecordSize> record)
{
    return ReadSavedRecord(drive, inoculationPath, record, true) == CriticalState::Usable;
}

bool RestoreBootRecords(const char* drive, const char* inoculationPath)
{
    uint8_t record[CriticalRecordSize];
    if (ReadSavedRecord(drive, inoculationPath, record, false) != CriticalState::Usable) {
        Say("Can't locate part_inoc\n");
        return false;
    }
    const char letter = DriveLetterOf(drive);
    bool written = false;
    bool failed = false;
    const std::span<uint8_t> saved{record + PartitionAt, SectorBytes};
    uint8_t current[SectorBytes];
    // A drive whose logical sector 0 is the disk's sector 0 (a hard disk
    // with no DOS partition inside it) has no boot record of its own: the
    // saved "boot record" is the partition record, whose table the boot
    // restore would put back over the disk's own. Found before any write.
    bool bootIsPartitionRecord = false;
    if (HasPartitionRecord(letter) &&
        BiosDisk(BiosCommand::Read, HardDiskOf(letter), 0, 0, 1, 1, current) == BiosStatus::Ok) {
        uint8_t boot[SectorBytes];
        bootIsPartitionRecord =
            ReadBootSector(uint8_t(letter - 'A'), boot) && std::memcmp(boot, current, SectorBytes) == 0;
        SayFormatted("Restoring Partition Record on Drive %c:...\r\n", letter);
        // A partition area saved without a readable sector is never written.
        if (IsWholeSector(saved)) {
            // Unless the whole record is asked for, the current partition
            // table and its mark stay: only the boot code is put back.
            if (scanSettings.entireMbr == 0)
                std::memcpy(saved.data() + 446, current + 446, SectorBytes - 446);
            const bool ok = BiosDisk(BiosCommand::Write, HardDiskOf(letter), 0, 0, 1, 1, saved) == BiosStatus::Ok;
            written = written || ok;
            failed = failed || !ok;
        }
    }
    if (bootIsPartitionRecord) {
        SayFormatted("Drive %c: has no DOS partition: no boot record to restore.\r\n", letter);
        return written && !failed;
    }
    SayFormatted("Restoring Boot Record on Drive %c:...\r\n", letter);
    const std::span<const uint8_t> boot{record + BootAt, SectorBytes};
    if (IsWholeSector(boot)) {
        const bool ok = WriteBootSector(uint8_t(letter - 'A'), boot);
        written = written || ok;
        failed = failed || !ok;
    }
    return written && !failed;
}

bool CanRestoreBoot(const SignatureRecord& record, const char* drive)
{
    if (record.kind == SignatureKind::Boot && HasRepairRoutine(record))
        return true;
    uint8_t saved[CriticalRecordSize];
    return ReadCriticalRecord(drive, scanSettings.inoculationFile, saved);
}

bool HasCmosClock()
{
    PortOut(0x70, 0x00);
    const uint8_t before = PortIn(0x71);
    // A little over a second, so that a ticking clock's seconds have moved.
    constexpr uint32_t Ticks = 19;
    const uint32_t start = BiosTicks();
    while (BiosTicks() - start < Ticks)
        PlatformIdle();
    PortOut(0x70, 0x00);
    return PortIn(0x71) != before;
}

void SaveCmos(const char* inoculationPath)
{
    CriticalFile file = OpenCritical(inoculationPath, OpenMode::ReadWrite, false, false);
    if (file.state != CriticalState::Usable)
        return;
    uint8_t copy[CmosCopySize];
    if (!ReadAt(file.handle, 0, copy))
        std::memset(copy, 0x5E, sizeof copy);
    copy[0] = 'R';
    copy[1] = 'G';
    StoreWord(copy + 2, CmosRegisters);
    uint16_t sum = 0;
    for (uint8_t index = 0; index < CmosRegisters; ++index) {
        PortOut(0x70, index);
        copy[4 + index] = PortIn(0x71);
        sum = uint16_t(sum + copy[4 + index]);
    }
    StoreWord(copy + 68, sum);
    if (!WriteAt(file.handle, 0, copy))
        SayFormatted("Can not write the critical file: %s\r\n", file.path);
    DosClose(file.handle);
}

void RestoreCmos(const char* inoculationPath)
{
    CriticalFile file = OpenCritical(inoculationPath, OpenMode::Read, false, false);
    if (file.state != CriticalState::Usable)
        return;
    uint8_t copy[CmosCopySize];
    const bool read = ReadAt(file.handle, 0, copy);
    DosClose(file.handle);
    if (!read || !HasMark(copy) || LoadWord(copy + 2) != CmosRegisters)
        return;
    for (uint8_t index = FirstRestoredRegister; index < CmosRegisters; ++index) {
        PortOut(0x70, index);
        PortOut(0x71, copy[4 + index]);
    }
}
