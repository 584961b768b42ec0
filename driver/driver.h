// The program flow: its entry, the caller modes, the scan mode, the age and
// usage screens, and the target operations. The run-wide state and the exit
// it shares with the subsystems are declared in the headers below, which sit
// beneath the subsystems; the subsystems include those, never this one.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/platform.h"
#include "run_services/exit.h"
#include "run_services/write_probe.h"
#include "run_state/run_state.h"

// The program's entry: parses arguments (program name first) and runs; never
// returns.
[[noreturn]] void RunProgram(int argc, char** argv);

// ---- Run state ----

// Whether runState.invocationMode is one of the named caller modes.
[[nodiscard]] bool IsCallerMode(CallerMode mode);

// The age box from 1 January 1995 on (-T); ESC there ends the run with 1.
void ShowAgeWarning();
// The usage box, then its lines on standard output; ends the run with 1.
[[noreturn]] void ShowUsage();

// ---- Targets ----

// Every argument after the program name that does not begin with "-", in
// order, separated by one blank; fallback when there is none. Blanks inside
// an argument separate targets as on the DOS command line; empty arguments
// add nothing.
[[nodiscard]] std::string JoinTargets(int argc, const char* const* argv, const char* fallback);

// The network-canonical form of target (at most TargetPathMax characters).
// Without a NetWare shell it is the target itself. failed is set when the
// canonical-name service refused five times; path is then the target.
struct CanonicalPath {
    char path[TargetPathMax + 1] = {};
    bool failed = false;
};
[[nodiscard]] CanonicalPath CanonicalTarget(const char* target);

// Drive and directory filled in: "C:" -> "C:\" on the root or "C:\DOS" in
// \DOS; "C:\TLV\" -> "C:\TLV"; "SUB\FOO" -> "C:SUB\FOO". False when the
// result would be longer than TargetPathMax (out is then empty).
[[nodiscard]] bool FullPath(const char* target, char (&out)[TargetPathMax + 1]);

// Splits a path holding '?' or '*' into the directory (ending with its
// separator) and runState.wildcardMask. False, and runState.wildcardMask emptied, without one.
bool SplitWildcard(char* path);

enum class TargetKind : uint8_t { Missing = 0, Directory = 1, File = 2, Locked = 3 };
[[nodiscard]] TargetKind ClassifyTarget(const char* path);

// True for a fixed or remote drive, or one that cannot be asked (0 = A:).
[[nodiscard]] bool IsFixedOrRemote(uint8_t driveIndex);

// Walks the tree under directory, scanning its program files.
void ScanTree(const char* directory);
