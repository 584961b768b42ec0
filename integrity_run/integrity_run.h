// The integrity run: verify the protection file, record targets in the
// protection and inoculation files, or repair from them, with the dialogs
// for changed and infected files. It sits above the disinfectors, so that
// an infected file it finds is repaired as the file pipeline repairs one.
#pragma once

#include <cstdint>

#include "platform/platform.h"
#include "run_state/settings.h"

struct RepairData;
struct SignatureRecord;

// The one entry of every integrity function: verify, record the targets
// (blank-separated, upper case) in the databases, or repair. Returns 1 when
// the protection file cannot be opened, else 0.
uint16_t IntegrityRun(IntegrityMode mode, const char* protectionPath, const char* inoculationPath, const char* targets);

// The dialog for a virus found during an integrity run. handle is the open
// file (closed here when a routine needs it read-write); repairData is what
// the find's detector read. True when the virus was removed by a repair.
[[nodiscard]] bool HandleInfectedFile(const char* path, const SignatureRecord& record, const RepairData& repairData,
                                      FileHandle& handle, const char* inoculationPath);
