// The check of a drive's boot record and of the first hard disk's partition
// record: each is read into the sector buffer and searched; an infected one
// is offered for repair, repaired by its virus's boot routine, and logged:
//
//   Boot Record on Drive A:
//      Was infected with the Stoned virus. Disinfected.
#include <cstdio>
#include <cstring>

#include "bootrec/bootrec.h"
#include "bootrec/internal/messages.h"
#include "console/console.h"
#include "disinfect/disinfect.h"
#include "driver/counters.h"
#include "driver/driver.h"
#include "driver/log_book.h"
#include "driver/scan_file.h"
#include "driver/settings.h"
#include "platform/platform.h"
#include "signatures/signatures.h"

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

namespace {

constexpr uint16_t WriteProtectedBit = 0x02;
constexpr uint16_t NoWritesBit = 0x01;

char DriveLetter(const char* target)
{
    const char letter = target != nullptr ? target[0] : 'A';
    return letter >= 'a' && letter <= 'z' ? char(letter - 'a' + 'A') : letter;
}

void ShowBannerUnlessQuiet()
{
    if (scanSettings.callerQuiet != 0)
        return;
    ClearScreen();
    PrintBanner();
}

// Reads head 0, cylinder 0, sector 1 and writes the same bytes back, so the
// disk keeps what it held; a failure of either marks the disk write-protected.
// Under -K nothing is written and the mark stays as the write probe left it.
void RunWriteTest(uint8_t biosDrive)
{
    if ((scanSettings.writesOff & NoWritesBit) != 0)
        return;
    const std::span<uint8_t, SectorSize> sector = SectorBuffer();
    bool writable = BiosDisk(BiosCommand::Read, biosDrive, 0, 0, 1, 1, sector) == BiosStatus::Ok;
    if (writable)
        writable = BiosDisk(BiosCommand::Write, biosDrive, 0, 0, 1, 1, sector) == BiosStatus::Ok;
    if (writable)
        scanSettings.writesOff = uint16_t(scanSettings.writesOff & ~WriteProtectedBit);
    else
        scanSettings.writesOff = uint16_t(scanSettings.writesOff | WriteProtectedBit);
}

// Whether the record has a boot routine to call. A file signature that
// happens to match a sector never has its file routine called with a drive.
bool HasBootRoutine(const SignatureRecord& record)
{
    return record.kind == SignatureKind::Boot && record.disinfector.boot != nullptr;
}

// Whether a repair can be tried for this hit: a boot routine, or a saved
// copy of the drive's records. FIXME: the saved copies of the critical file
// are not kept yet, so only a boot routine counts for now.
bool CanRestoreRecord(const SignatureRecord& record)
{
    return HasBootRoutine(record);
}

bool IsRepairable(const SignatureRecord& record)
{
    return CanRestoreRecord(record) && scanSettings.writesOff == 0;
}

void AddCount(int16_t& counter)
{
    counter = int16_t(uint16_t(counter) + 1);
}

}  // namespace

std::span<uint8_t, SectorSize> SectorBuffer()
{
    return std::span<uint8_t, SectorSize>(workBuffer, SectorSize);
}

bool IsValidRecord(std::span<const uint8_t> sector)
{
    return sector.size() >= SectorSize && sector[510] == 0x55 && sector[511] == 0xAA;
}

uint8_t BiosDriveOf(uint8_t dosDrive)
{
    return dosDrive == 0 ? 0x00 : dosDrive == 1 ? 0x01 : 0x80;
}

bool ReadLogicalSector(uint8_t dosDrive, uint32_t sector, std::span<uint8_t, SectorSize> buffer, uint16_t* errorCode)
{
    AbsoluteResult result = AbsoluteRead(dosDrive, 1, sector, false, buffer);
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

void ExamineRecord(const char* target, const char* label)
{
    const char letter = DriveLetter(target);
    const uint8_t dosDrive = uint8_t(letter - 'A');
    const uint8_t biosDrive = BiosDriveOf(dosDrive);
    lzeDetected = 0;
    pklDetected = 0;
    const SignatureMatch match = FindSignature(workBuffer, SectorSize);
    if (match.record == nullptr)
        return;
    const SignatureRecord& record = *match.record;
    scanCounters.ExitFlags = uint8_t(scanCounters.ExitFlags | ExitFlag::BootRecord);
    char location[16];
    std::snprintf(location, sizeof location, "Drive %c:", letter);

    RunWriteTest(biosDrive);
    uint8_t choice = 'D';
    if (scanSettings.callerQuiet == 0 || (scanSettings.writesOff & WriteProtectedBit) != 0) {
        const bool repairable = IsRepairable(record);
        choice = scanSettings.batchMode != 0
                     ? BatchAction(record, scanSettings.writesOff, repairable, location, true)
                     : VirusAlert(record, scanSettings.writesOff, repairable, location, true);
    }
    // The alert may have waited for the diskette to be unlocked.
    const bool repairable = IsRepairable(record);
    AddCount(scanCounters.bootRecordsInfected);
    bool repaired = false;
    if (repairable && choice == 'D' && HasBootRoutine(record))
        repaired = record.disinfector.boot(dosDrive);
    if (repaired)
        AddCount(scanCounters.bootRecordsRepaired);

    char line[160];
    std::snprintf(line, sizeof line, "%s Record on Drive %c:\r\n   %s infected with the %s virus. %s", label, letter,
                  repaired ? "Was" : "Is", record.name, repaired ? "Disinfected." : "");
    AddLogLine(line);
}

void CheckBootRecords(const char* target)
{
    const char letter = DriveLetter(target);
    const uint8_t dosDrive = uint8_t(letter - 'A');
    const uint8_t biosDrive = BiosDriveOf(dosDrive);
    if (scanSettings.callerQuiet == 0) {
        ShowBannerUnlessQuiet();
        PrintFormatted("Checking Boot Record on Drive %c:...\r\n", letter);
    }
    scanCounters.bootRecordChecked = 1;
    if (ReadLogicalSector(dosDrive, 0, SectorBuffer()))
        ExamineRecord(target, "Boot");
    ShowBannerUnlessQuiet();
    if (IsDiskette(biosDrive))
        return;
    const uint8_t status = BiosDisk(BiosCommand::Read, 0x80, 0, 0, 1, 1, SectorBuffer());
    if (status != BiosStatus::Ok) {
        PrintFormatted("Bad status reading Partition Table: (%x)\nPress a key to continue.\n", unsigned(status));
        WaitAnyKey();
        return;
    }
    PrintFormatted("Checking Partition Record on Drive %c:...\r\n", letter);
    ExamineRecord(target, "Partition");
    ShowBannerUnlessQuiet();
}

void PrintText(const char* text)
{
    char out[512];
    size_t used = 0;
    for (const char* p = text; *p != '\0'; ++p) {
        if (used + 2 >= sizeof out) {
            ConsoleWrite({out, used});
            used = 0;
        }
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
