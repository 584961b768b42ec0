// File disinfection and virus alerts: the repair of an infected file, the
// alert window and its tones.
#pragma once

#include <cstdint>

#include "platform/platform.h"
#include "run_services/batch_action.h"
#include "run_state/settings.h"
#include "signatures/repair_routines.h"

struct CompressionState;

struct RepairData;
struct SignatureRecord;

// A file disinfector: path and a read-write handle of the infected file and
// the record found. True when the repair was carried out; the file is then
// whole and repaired, and on false it is as it was.
// repairData is what the detector that found the virus read for the repair.
using FileRoutine = bool (*)(const char* path, FileHandle handle, const SignatureRecord& record,
                             const RepairData& repairData);

// The interpreter of the record's disinfection string (leaves the handle
// open).
bool RunDisinfectionString(const char* path, FileHandle handle, const SignatureRecord& record,
                           const RepairData& repairData);

// The routine of each repair routine id that names a file routine
// (disinfect/file_routine_table.cpp, made from the signature data).
extern const FileRoutine BuiltinFileRoutines[RepairRoutineCount];
// The file routine of a file record, or nullptr (none, or a routine for
// boot records).
[[nodiscard]] FileRoutine FileRoutineOf(const SignatureRecord& record);
// Puts replacement in the place of the routine of that id for as long as
// it lives; the routine it replaced is back at its end (tests: the program
// replaces none).
class FileRoutineReplacement {
public:
    FileRoutineReplacement(RepairRoutine id, FileRoutine replacement);
    ~FileRoutineReplacement();
    FileRoutineReplacement(const FileRoutineReplacement&) = delete;
    FileRoutineReplacement& operator=(const FileRoutineReplacement&) = delete;

private:
    size_t index;
    FileRoutine before;   // the replaced entry; nullptr for the built-in routine
};

// ---- Repairing an infected file ----
//
// The one way an infected file is repaired, in the file pipeline and in the
// integrity run alike: generic repair from the inoculation file first (it
// asks before it replaces the file), then the record's own routine on a
// read-write handle of its own. A routine's repair counts only when the
// file did change.

// What the caller of a repair knows beyond the record.
struct RepairHit {
    // Generic repair from this inoculation file is tried first; nullptr:
    // none.
    const char* inoculationPath = nullptr;
    // False once the caller has had the routine repair this file as often
    // as it allows (a routine that reports success while the virus stays).
    bool routineAllowed = true;
    // The caller's dialog table (MessageLinesSize entries), which generic
    // repair draws its boxes from and leaves its last words in; nullptr: a
    // table of the repair's own.
    const char** MessageLines = nullptr;
    // What the detector that found the virus read for the repair; nullptr:
    // nothing.
    const RepairData* repairData = nullptr;
};

// Whether a repair can be offered for a file found infected with record: a
// routine of its own, or (once per file) a record in the inoculation file.
[[nodiscard]] bool CanRepair(const SignatureRecord& record, const char* path);
// Repairs the file, which no handle of the caller's may hold open for
// writing. True when it was repaired.
[[nodiscard]] bool RepairFile(const char* path, const SignatureRecord& record, const RepairHit& hit);

// The virus alert for a file (location = its path) or a record (location =
// "Drive A:", bootFlag 1). Returns Disinfect, Remove (the file was deleted
// here), Ignore, Continue or Escape; an exit answer ends the run.
// compression is the scanned file's (none: a plain file); an alert on a
// packed program says so in its title and adds the packer's kind to
// compressionKind.
Answer VirusAlert(const SignatureRecord& record, WritesOff writesOff, bool repairable, const char* location,
                  bool bootFlag, CompressionState* compression = nullptr);
// The alert for a member of an archive (memberName: the archive's path, '>'
// and the member's): the title says that an archive is never rewritten, so
// no disinfection is offered; `R' removes the archive itself. Answers as
// VirusAlert.
Answer ArchiveMemberAlert(const SignatureRecord& record, WritesOff writesOff, const char* archivePath,
                          const char* memberName);
// Three tones.
void AlertTones();
// One tone: timer divisor high byte, duration in clock ticks, adjustment.
void SpeakerTone(uint8_t divisorHigh, uint16_t durationTicks, uint16_t toneAdjust);
