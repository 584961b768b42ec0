// The repair of an infected file: generic repair first, then the routine the
// record names, and the check that the routine changed the file.
#include <array>
#include <cstring>

#include "console/console.h"
#include "disinfect/disinfect.h"
#include "disinfect/internal/file_routines.h"
#include "integrity/integrity.h"
#include "integrity/output.h"
#include "platform/platform.h"
#include "signatures/signatures.h"

namespace {

// What the tests put in place of the built-in routines, by id (nullptr: the
// built-in one). Set only while a FileRoutineReplacement lives; the program
// makes none, so for it every entry stays nullptr.
std::array<FileRoutine, RepairRoutineCount> replacedRoutines = {};

constexpr size_t SnapshotBytes = 32;

// Length and first bytes of a file, to tell whether a routine changed it.
struct FileSnapshot {
    bool taken = false;
    uint32_t length = 0;
    uint8_t start[SnapshotBytes] = {};
};

FileSnapshot TakeSnapshot(const char* path)
{
    FileSnapshot snapshot;
    const HandleResult opened = DosOpen(path, OpenMode::Read);
    if (opened.error != DosError::None)
        return snapshot;
    snapshot.taken = FileLength(opened.handle, snapshot.length);
    const uint32_t first = snapshot.length < SnapshotBytes ? snapshot.length : uint32_t(SnapshotBytes);
    if (snapshot.taken && first != 0 && !ReadAt(opened.handle, 0, {snapshot.start, first}))
        snapshot.taken = false;
    DosClose(opened.handle);
    return snapshot;
}

bool SameFile(const FileSnapshot& before, const FileSnapshot& after)
{
    return before.taken && after.taken && before.length == after.length &&
           std::memcmp(before.start, after.start, SnapshotBytes) == 0;
}

void AnnounceRoutine()
{
    ConsoleWrite("\r\n");
    ConsoleWrite("                                                                                ");
    ConsoleWrite("Disinfecting with a Virus-Specific disinfector.");
    WaitOneSecond();
    ConsoleWrite("\r                                               ");
}

}   // namespace

FileRoutine FileRoutineOf(const SignatureRecord& record)
{
    if (record.kind != SignatureKind::File || !HasRepairRoutine(record))
        return nullptr;
    const size_t id = size_t(record.routine);
    return replacedRoutines[id] != nullptr ? replacedRoutines[id] : BuiltinFileRoutines[id];
}

FileRoutineReplacement::FileRoutineReplacement(RepairRoutine id, FileRoutine replacement)
    : index(size_t(id)), before(nullptr)
{
    if (index >= RepairRoutineCount)
        return;
    before = replacedRoutines[index];
    replacedRoutines[index] = replacement;
}

FileRoutineReplacement::~FileRoutineReplacement()
{
    if (index < RepairRoutineCount)
        replacedRoutines[index] = before;
}

bool CanRepair(const SignatureRecord& record, const char* path)
{
    // A boot virus's routine repairs a disk, never a file.
    if (record.kind != SignatureKind::File)
        return false;
    return FileRoutineOf(record) != nullptr || GenericRepairOffered(path);
}

bool RepairFile(const char* path, const SignatureRecord& record, const RepairHit& hit)
{
    if (record.kind != SignatureKind::File)
        return false;
    if (hit.inoculationPath != nullptr) {
        const char* ownLines[MessageLinesSize] = {};
        const char** MessageLines = hit.MessageLines != nullptr ? hit.MessageLines : ownLines;
        if (GenericRepair(path, hit.inoculationPath, RepairKind::Virus, MessageLines))
            return true;
    }
    const FileRoutine routine = FileRoutineOf(record);
    if (routine == nullptr || !hit.routineAllowed)
        return false;
    AnnounceRoutine();
    const FileSnapshot before = TakeSnapshot(path);
    const HandleResult writable = DosOpen(path, OpenMode::ReadWrite);
    if (writable.error != DosError::None)
        return false;
    const RepairData none;
    const bool done = routine(path, writable.handle, record, hit.repairData != nullptr ? *hit.repairData : none);
    // Most routines close the handle themselves; handles are never reused,
    // so a second close is harmless.
    DosClose(writable.handle);
    return done && !SameFile(before, TakeSnapshot(path));
}
