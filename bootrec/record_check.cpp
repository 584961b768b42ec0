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
#include "host_link/host_link.h"
#include "integrity/integrity.h"
#include "platform/platform.h"
#include "platform/text.h"
#include "run_services/batch_action.h"
#include "run_services/exit.h"
#include "run_services/log_book.h"
#include "run_state/counters.h"
#include "run_state/run_state.h"
#include "run_state/settings.h"
#include "signatures/signatures.h"

namespace {

char DriveLetter(const char* target)
{
    const char letter = target != nullptr ? target[0] : 'A';
    return FoldUpper(letter);
}

void ShowBannerUnlessQuiet()
{
    if (scanSettings.callerQuiet != 0)
        return;
    ClearScreen();
    PrintBanner();
}

// Asks whether the disk takes writes, without writing (the disk keeps its
// bytes and its time); a refusal marks it write-protected. Under -K the mark
// stays as the write probe left it.
void RunWriteTest(uint8_t biosDrive)
{
    if (HasAny(scanSettings.writesOff, WritesOff::NoWrites))
        return;
    if (BiosDiskWriteCheck(biosDrive) == BiosStatus::Ok)
        scanSettings.writesOff = scanSettings.writesOff & ~WritesOff::WriteProtected;
    else
        scanSettings.writesOff = scanSettings.writesOff | WritesOff::WriteProtected;
}

// Whether the record has a boot routine to call. A file signature that
// happens to match a sector never has its file routine called with a drive.
bool HasBootRoutine(const SignatureRecord& record)
{
    return BootRoutineOf(record) != nullptr;
}

// Whether the drive's saved records in the critical file may repair this
// hit. The partition record examined is always the first hard disk's, while
// the saved one of drive L comes from hard disk 80h + (L - 'C'): only C:'s
// saved record belongs to the disk examined.
bool MayRestoreFromCopy(const char* target, const char* label)
{
    return std::strcmp(label, "Partition") != 0 || DriveLetter(target) == 'C';
}

// Whether a repair can be tried for this hit: a boot routine, or a saved
// copy of the drive's records in the critical file.
bool CanRestoreRecord(const SignatureRecord& record, const char* target, const char* label)
{
    if (HasBootRoutine(record))
        return true;
    const char drive[3] = {DriveLetter(target), ':', '\0'};
    return MayRestoreFromCopy(target, label) && CanRestoreBoot(record, drive);
}

bool IsRepairable(const SignatureRecord& record, const char* target, const char* label)
{
    return CanRestoreRecord(record, target, label) && scanSettings.writesOff == WritesOff::None;
}

void AddCount(int32_t& counter)
{
    ++counter;
}

}   // namespace

BootRoutine BootRoutineOf(const SignatureRecord& record)
{
    if (record.kind != SignatureKind::Boot || !HasRepairRoutine(record))
        return nullptr;
    return BuiltinBootRoutines[size_t(record.routine)];
}

void ExamineRecord(const char* target, const char* label)
{
    const char letter = DriveLetter(target);
    const uint8_t dosDrive = uint8_t(letter - 'A');
    const uint8_t biosDrive = BiosDriveOf(dosDrive);
    const SignatureRecord* found = FindRecordSignature(SectorBuffer());
    if (found == nullptr)
        return;
    const SignatureRecord& record = *found;
    scanCounters.ExitFlags = uint8_t(scanCounters.ExitFlags | ExitFlag::BootRecord);
    char location[16];
    std::snprintf(location, sizeof location, "Drive %c:", letter);

    RunWriteTest(biosDrive);
    Answer choice = Answer::Disinfect;
    if (scanSettings.callerQuiet == 0 || HasAny(scanSettings.writesOff, WritesOff::WriteProtected)) {
        const bool repairable = IsRepairable(record, target, label);
        choice = scanSettings.batchMode != 0
                     ? BatchAction(record, scanSettings.writesOff, repairable, location, true).action
                     : VirusAlert(record, scanSettings.writesOff, repairable, location, true);
    }
    // The alert may have waited for the diskette to be unlocked.
    const bool repairable = IsRepairable(record, target, label);
    AddCount(scanCounters.bootRecordsInfected);
    bool repaired = false;
    ClearRepairNote();
    if (repairable && choice == Answer::Disinfect) {
        if (HasBootRoutine(record)) {
            // The routine restores this record where it lies, and no other.
            SetRecordUnderRepair(std::strcmp(label, "Partition") == 0 ? RecordKind::Partition : RecordKind::Boot);
            repaired = BootRoutineOf(record)(dosDrive);
            SetRecordUnderRepair(std::nullopt);
        } else {
            const char drive[3] = {letter, ':', '\0'};
            repaired = RestoreBootRecords(drive, scanSettings.inoculationFile);
        }
    }
    if (repaired)
        AddCount(scanCounters.bootRecordsRepaired);

    const bool partition = std::strcmp(label, "Partition") == 0;
    const char drive[3] = {letter, ':', '\0'};
    FindingRecord finding;
    finding.object = partition ? FindingObject::PartitionRecord : FindingObject::BootRecord;
    finding.dosPath = drive;
    finding.virusName = record.name;
    finding.method = partition ? FindingMethod::PartitionRecord : FindingMethod::BootRecord;
    finding.source = SignatureSourceOf(record);
    finding.action = repaired                                                              ? FindingAction::Disinfected
                     : repairable && choice == Answer::Disinfect && HasBootRoutine(record) ? FindingAction::RepairFailed
                                                                                           : FindingAction::None;
    ReportFinding(finding);

    char line[160];
    std::snprintf(line, sizeof line, "%s Record on Drive %c:\r\n   %s infected with the %s virus. %s", label, letter,
                  repaired ? "Was" : "Is", record.name, repaired ? "Disinfected." : "");
    AddLogLine(line);
    // What the repair decided (a refusal, a partition table kept) follows
    // as a line of its own.
    if (RepairNote()[0] != '\0') {
        std::snprintf(line, sizeof line, "   %s", RepairNote());
        AddLogLine(line);
    }
    ClearRepairNote();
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
    // The summary says "Boot Record was not infected." only for a record that
    // was read: a drive without sectors (a host directory) has none to judge.
    const bool hasSectors = ReadLogicalSector(dosDrive, 0, SectorBuffer());
    // A hard disk with no DOS partition inside it gives its drive the disk
    // from sector 0: that sector is the partition record, checked as such
    // below, never as a boot record.
    const bool noBootRecord = hasSectors && BootRecordIsPartitionRecord(dosDrive);
    if (noBootRecord) {
        PrintFormatted("Drive %c: has no DOS partition: its sector 0 is the partition record, not a boot record.\r\n",
                       letter);
    } else if (hasSectors) {
        scanCounters.bootRecordChecked = 1;
        ExamineRecord(target, "Boot");
    }
    ShowBannerUnlessQuiet();
    // The partition record is the one of the drive's own hard disk; a drive
    // on no disk has none.
    if (IsDiskette(biosDrive) || biosDrive == NoBiosDisk)
        return;
    const uint8_t status = BiosDisk(BiosCommand::Read, biosDrive, 0, 0, 1, 1, SectorBuffer());
    // A drive with no sectors on a machine without a first hard disk (a
    // host directory as C:) has no partition record: nothing to report.
    if (!hasSectors && status == BiosStatus::Timeout)
        return;
    if (status != BiosStatus::Ok) {
        PrintFormatted("Bad status reading Partition Table: (%x)\nPress a key to continue.\n", unsigned(status));
        WaitAnyKey();
        return;
    }
    PrintFormatted("Checking Partition Record on Drive %c:...\r\n", letter);
    scanCounters.bootRecordChecked = 1;
    ExamineRecord(target, "Partition");
    ShowBannerUnlessQuiet();
}
