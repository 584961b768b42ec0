// Run-wide items of the program flow that other subsystems use: the work
// buffer, the screen rows and the row of the next progress line, the banner,
// the targets of the run, the exit; and the target operations.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/platform.h"

inline constexpr size_t WorkBufferSize = 30720;
extern uint8_t* workBuffer;   // WorkBufferSize bytes, allocated at start-up

// Text rows of the screen (24 when the console cannot be asked) and the row
// of the next progress line (5 below the banner).
extern uint8_t screenRows;
extern uint16_t screenLine;

// Writes the banner (at most four rows, first line "TLVSCAN 2.93").
void PrintBanner();

// The program's entry: parses arguments (program name first) and runs; never
// returns.
[[noreturn]] void RunProgram(int argc, char** argv);

// ---- Run state ----

// The first byte of the first argument; a caller mode when it is one of the
// CallerMode values.
namespace CallerMode {
inline constexpr uint8_t PlainFileScan = 0x02;
inline constexpr uint8_t QuietFileCheck = 0x03;
inline constexpr uint8_t IntegrityCheck = 0x0A;
inline constexpr uint8_t MemoryOnly = 0x0B;
inline constexpr uint8_t AddOrScan = 0x0C;
inline constexpr uint8_t PlainNormalRun = 0x13;
inline constexpr uint8_t BootRecordCheck = 0x1A;
inline constexpr uint8_t FileCheck = 0x1B;
}  // namespace CallerMode
extern uint8_t invocationMode;
[[nodiscard]] bool IsCallerMode(uint8_t mode);

// How the pipeline scans a file: 1 start and end windows, 2 whole file,
// 3 EXE entry; run-time state, set per target and per extension.
extern uint16_t scanMode;

// Paths the driver keeps, at most TargetPathMax characters.
inline constexpr size_t TargetPathMax = 127;
extern char currentTarget[TargetPathMax + 1];   // full path, upper case
extern char wildcardMask[TargetPathMax + 1];    // "*.DAT" of C:\DOS\*.DAT, or empty
extern char targetList[TargetPathMax + 1];      // every target, each with a blank

// One line per fixed or network target for the summary ("C:\ is clean").
inline constexpr uint16_t MaxTargetLines = 12;
inline constexpr size_t TargetLineSize = 50;
struct TargetLines {
    char lines[MaxTargetLines][TargetLineSize] = {};
    uint16_t count = 0;
};
extern TargetLines targetLines;
extern int16_t previousInfected;
extern int16_t previousUncertain;

// Back to the state at program start (tests).
void ResetDriverState();

// Ends the run: wipes the signature patterns, frees the log book and exits
// with (code OR ExitFlags) when the exit status is asked for, else 0.
[[noreturn]] void ExitProgram(uint8_t code);
// The process exit status ExitProgram gives for code, after settling
// ExitFlags from the counters.
[[nodiscard]] uint8_t ExitStatusFor(uint8_t code);

// The control-break dialog ("Control-C Detected. ..."): continue, or exit
// after "Exiting from program.  Scan incomplete.". With inputEnded, or when
// the keyboard input ends while it waits, it takes the exit.
BreakAnswer BreakHandler(bool inputEnded);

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
// separator) and wildcardMask. False, and wildcardMask emptied, without one.
bool SplitWildcard(char* path);

enum class TargetKind : uint8_t { Missing = 0, Directory = 1, File = 2, Locked = 3 };
[[nodiscard]] TargetKind ClassifyTarget(const char* path);

// True for a fixed or remote drive, or one that cannot be asked (0 = A:).
[[nodiscard]] bool IsFixedOrRemote(uint8_t driveIndex);

// Walks the tree under directory, scanning its program files.
void ScanTree(const char* directory);

// Refreshes bit 1 of writesOff for path (nullptr: the last path given) by a
// write probe; returns writesOff.
uint16_t ProbeWrites(const char* path);
