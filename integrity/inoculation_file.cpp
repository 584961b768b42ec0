// The inoculation file: 3000 slots of 56 bytes, each the saved length, first
// 32 bytes and integrity code of one program file, found by a hash probe
// over the path. A new file is written beside its name and appears under it
// only when complete; records are always written whole.
#include <algorithm>
#include <cstring>

#include "console/console.h"
#include "integrity/integrity.h"
#include "integrity/internal/output.h"
#include "integrity/protection.h"
#include "platform/text.h"
#include "run_state/run.h"
#include "run_state/run_state.h"

namespace {

constexpr uint8_t FreeByte = 0xE5;
constexpr uint32_t SlotsPerBlock = 50;
constexpr uint32_t Blocks = 59;
// A probe that runs off the end of a 3000-slot file gets slot 3000, at offset 168000, for its
// record. Writing it makes the file 168056 bytes long, so that length has to count as sound too.
constexpr uint32_t FileWithExtraSlot = InoculationFileSize + InoculationRecordSize;

// The name field: the last 13 characters of the path, null-ended.
void MakeNameField(const char* path, char (&field)[14])
{
    // The copy below brings no terminator, so the null at the end comes from this clearing. For
    // C:\DOS\FORMAT.COM, 17 characters long, the copy starts at index 4 and the field holds
    // OS\FORMAT.COM.
    std::memset(field, 0, sizeof field);
    const size_t length = std::strlen(path);
    const size_t from = length > 13 ? length - 13 : 0;
    std::memcpy(field, path + from, length - from);
}

bool SameName(const InoculationRecord& record, const char (&field)[14])
{
    // A stored name with no null within its field is refused here, before strcmp could run past
    // the record.
    const size_t stored = strnlen(record.name, sizeof record.name);
    return stored < sizeof record.name && std::strcmp(record.name, field) == 0;
}

// Hashes the path back to front as a second key. Two paths can share their last 13 characters and
// meet in the same probe; this value, stored in the record, helps to tell them apart.
uint16_t ReversedHash(const char* path)
{
    char reversed[TargetPathMax + 1];
    const size_t length = std::min(std::strlen(path), TargetPathMax);
    for (size_t i = 0; i < length; ++i)
        reversed[i] = path[length - 1 - i];
    reversed[length] = '\0';
    return PathHash(reversed, InoculationSlots);
}

// Said (and waited for) once a run: every file after the first that finds
// no slot would otherwise ask again, and an unattended run would end on the
// made-up keys. The files go on being recorded in the protection file.
void ReportFullTable(uint16_t slot, const InoculationLookup& lookup, const char* path)
{
    bool& fullTableReported = CurrentRun().integrity.fullTableReported;
    if (fullTableReported)
        return;
    fullTableReported = true;
    SayFormatted("Table full...\n(%d)(%d)(%d)(%d)\n(%s)\n", int(slot), int(lookup.check), int(lookup.home),
                 int(InoculationSlots), path);
    (void)WaitKey();
}

// Writes the free slots of a new file into handle, showing the count.
bool FillNewFile(FileHandle handle)
{
    // The blocks cover 59 x 50 = 2950 slots, and the second loop writes slots 2951 to 3000 one by
    // one, which gives 3000 in all. A short write counts as failure even without an error code,
    // because a file of another length would be refused later.
    uint8_t block[SlotsPerBlock * InoculationRecordSize];
    std::memset(block, FreeByte, sizeof block);
    for (uint32_t i = 0; i < Blocks; ++i) {
        SayFormatted("%04d\r", int(i * SlotsPerBlock));
        const CountResult put = DosWrite(handle, block);
        if (put.error != DosError::None || put.count != sizeof block)
            return false;
    }
    for (uint32_t slot = Blocks * SlotsPerBlock + 1; slot <= InoculationSlots; ++slot) {
        SayFormatted("%04d\r", int(slot));
        const CountResult put = DosWrite(handle, std::span<const uint8_t>(block, InoculationRecordSize));
        if (put.error != DosError::None || put.count != InoculationRecordSize)
            return false;
    }
    return true;
}

// A file of any other size than 3000 or 3001 slots is reported and not used:
// neither read for repairs nor written over.
FileHandle TrustedOrClosed(FileHandle handle, const char* path)
{
    uint32_t length = 0;
    if (FileLength(handle, length) && (length == InoculationFileSize || length == FileWithExtraSlot))
        return handle;
    DosClose(handle);
    ReportDamagedInoculationFile(path, length);
    return {};
}

// Ends the whole program with exit code 1, so the callers need no return after it.
[[noreturn]] void CannotCreate(const char* path)
{
    SayFormatted("Can not create inoculation: %s\n", path);
    DosExit(1);
}

}   // namespace

void ReportDamagedInoculationFile(const char* path, uint32_t length)
{
    SayFormatted("Inoculation file %s is damaged (%lu bytes, not %lu); it is not used.\n", path,
                 static_cast<unsigned long>(length), static_cast<unsigned long>(InoculationFileSize));
}

uint16_t RecordCode(const InoculationRecord& record)
{
    return LoadWord(record.code);
}

FileHandle OpenInoculationFile(const char* path)
{
    HandleResult opened = DosOpen(path, OpenMode::ReadWrite);
    if (opened.error == DosError::None)
        return TrustedOrClosed(opened.handle, path);
    if (opened.error != DosError::FileNotFound)
        CannotCreate(path);
    // The new file is filled under a name of its own and renamed when whole,
    // so an interrupted start never leaves a short database behind.
    char temporary[TargetPathMax + 1];
    const HandleResult made = CreateTemporaryBeside(path, temporary);
    if (made.error != DosError::None)
        CannotCreate(path);
    Say("Initializing Inoculation File.\n");
    const bool filled = FillNewFile(made.handle);
    // The handle is closed before the rename, so the file takes its final name with its contents
    // complete and no handle of this run open on it.
    DosClose(made.handle);
    if (!filled || DosRename(temporary, path) != DosError::None) {
        (void)DosDelete(temporary);
        opened = DosOpen(path, OpenMode::ReadWrite);   // made meanwhile by another run
        if (opened.error != DosError::None)
            CannotCreate(path);
        return opened.handle;
    }
    opened = DosOpen(path, OpenMode::ReadWrite);
    if (opened.error != DosError::None)
        CannotCreate(path);
    (void)DosSeek(opened.handle, 0, SeekOrigin::End);
    return opened.handle;
}

InoculationLookup FindInoculationRecord(FileHandle inoculation, char* path, InoculationRecord& record)
{
    InoculationLookup lookup;
    UpperInPlace(path);
    lookup.home = PathHash(path, InoculationSlots);
    lookup.check = ReversedHash(path);
    uint32_t length = 0;
    // Only a file of 3000 or 3001 whole slots is trusted.
    if (!FileLength(inoculation, length) || (length != InoculationFileSize && length != FileWithExtraSlot)) {
        lookup.damaged = true;
        return lookup;
    }
    const uint32_t slots = length / InoculationRecordSize;
    char field[14];
    MakeNameField(path, field);
    uint16_t slot = lookup.home;
    for (uint32_t visited = 0;; ++visited) {
        lookup.slotOffset = slot * InoculationRecordSize;
        if (slot >= slots)
            return lookup;   // past the end: the record is appended here
        if (!ReadAt(inoculation, lookup.slotOffset, {reinterpret_cast<uint8_t*>(&record), sizeof record})) {
            lookup.damaged = true;
            return lookup;
        }
        if (!HasMark(record.mark))
            return lookup;
        if (LoadWord(record.checkHash) == lookup.check && SameName(record, field)) {
            lookup.found = true;
            return lookup;
        }
        // After slot 3000, which lies past a new file's slots, the probe wraps.
        slot = slot >= InoculationSlots ? 0 : uint16_t(slot + 1);
        if (slot == lookup.home || visited + 1 >= slots) {
            lookup.tableFull = true;
            ReportFullTable(slot, lookup, path);
            return lookup;
        }
    }
}

bool BuildInoculationRecord(FileHandle file, const char* path, uint16_t code, uint16_t check, InoculationRecord& record)
{
    uint32_t length = 0;
    if (!FileLength(file, length))
        return false;
    std::memset(&record, 0, sizeof record);
    record.mark[0] = 'R';
    record.mark[1] = 'G';
    char field[14];
    MakeNameField(path, field);
    std::memcpy(record.name, field, sizeof field);
    StoreWord(record.checkHash, check);
    StoreLong(record.length, length);
    StoreWord(record.code, code);
    const uint32_t first = std::min(length, InoculationSavedBytes);
    return first == 0 || ReadAt(file, 0, {record.firstBytes, first});
}

bool WriteInoculationRecord(FileHandle inoculation, uint32_t offset, const InoculationRecord& record)
{
    return WriteAt(inoculation, offset, {reinterpret_cast<const uint8_t*>(&record), sizeof record});
}

namespace {

uint8_t AskAboutChange(const char* path, bool repairOffered)
{
    char changedPath[TargetPathMax + 1];
    std::snprintf(changedPath, sizeof changedPath, "%s", path);
    const char* const MessageLines[MessageLinesSize] = {
        "There has been a change in the signature of file:",
        changedPath,
        "Press `U' to update the inoculation file with the new signature,",
        repairOffered ? "`R' to attempt to repair the file, or <ESC> to continue" : "or <ESC> to continue",
    };
    return PromptBox(MessageLines, PromptMode::OneOf, repairOffered ? "UR" : "U");
}

}   // namespace

void InoculateFile(FileHandle inoculation, uint16_t code, FileHandle file, const char* path,
                   const char* inoculationPath)
{
    char key[TargetPathMax + 1];
    std::snprintf(key, sizeof key, "%s", path);
    InoculationRecord record = {};
    const InoculationLookup lookup = FindInoculationRecord(inoculation, key, record);
    if (lookup.damaged || lookup.tableFull)
        return;
    if (lookup.found) {
        if (RecordCode(record) == code)
            return;
        uint8_t answer = AskAboutChange(key, true);
        if (answer == 'R') {
            const char* MessageLines[MessageLinesSize] = {};
            if (GenericRepair(key, inoculationPath, RepairKind::Plain, MessageLines))
                return;
            answer = AskAboutChange(key, false);
        }
        if (answer != 'U')
            return;
    }
    InoculationRecord fresh = {};
    if (!BuildInoculationRecord(file, key, code, lookup.check, fresh) ||
        !WriteInoculationRecord(inoculation, lookup.slotOffset, fresh))
        SayFormatted("Can not write the inoculation record of %s\n", key);
}
