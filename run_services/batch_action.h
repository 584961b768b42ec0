// The answer of batch mode for an infected file or record, shared by the
// file pipeline and the boot record check.
#pragma once

#include <cstdint>

#include "platform/platform.h"
#include "run_services/scan_state.h"
#include "run_state/settings.h"

struct SignatureRecord;

// What is done with a virus found, as the alert's user or batch mode
// answers; each value is the key that gives it.
enum class Answer : uint8_t {
    Disinfect = 'D',
    Remove = 'R',   // the file was deleted
    Rename = 'M',   // the file was moved to a new extension
    Ignore = 'I',
    Continue = 'C',
    Exit = 'E',      // exit without execution
    Escape = 0x1B,   // the scan was aborted
};

struct BatchAnswer {
    Answer action = Answer::Ignore;
    // The file's new name after Rename, "" otherwise.
    char lastRenamedPath[ScanPathMax + 1] = {};
    // Why the action did not happen, for the file's result line ("Not
    // removed (sharing violation)."); "" when it did.
    char problem[64] = {};
};

// The words for why a file operation failed: "sharing violation".
[[nodiscard]] const char* FailureReason(DosError error);

// Disinfect, Remove, Rename, Ignore or Continue; removes or renames the file
// itself.
[[nodiscard]] BatchAnswer BatchAction(const SignatureRecord& record, WritesOff writesOff, bool canDisinfect,
                                      const char* path, bool bootFlag);
