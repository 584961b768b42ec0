// The parts of the integrity run: verify, recording, and the virus loop
// both share.
#pragma once

#include "platform/platform.h"
#include "run_state/settings.h"
#include "signatures/signatures.h"

struct SignatureRecord;

// Verify: every entry, or those under the requested path.
void VerifyProtectionFile(FileHandle file, const char* protectionPath, const char* inoculationPath, const char* target);
// Records a target (directory or file) and everything below it.
void RecordTree(const char* target, FileHandle protection, FileHandle inoculation, IntegrityMode mode,
                const char* inoculationPath);
// The program files of one directory (or the one file path names). False
// when the directory could not be listed (reported and counted uncertain).
bool RecordFiles(const char* path, FileHandle protection, FileHandle inoculation, IntegrityMode mode,
                 const char* inoculationPath);
// The virus loop of verify and recording for an open file: reports, asks,
// rescans after a repair; repairData is what found's detector read. True
// when a virus was found (whatever became of it); handle is left closed or
// open.
[[nodiscard]] bool HandleVirusesFound(const char* path, const SignatureRecord* found, RepairData repairData,
                                      FileHandle& handle, const char* inoculationPath);
