// The single exit of a run and the control-break dialog, which the
// subsystems call as well as the program flow.
#pragma once

#include <cstdint>

#include "host_link/host_link.h"
#include "platform/platform.h"

// Ends the run: wipes the signature patterns, frees the log book and exits
// with (code OR ExitFlags) when the exit status is asked for, else 0.
[[noreturn]] void ExitProgram(uint8_t code);
// Ends the run as ExitProgram(1) does, on the end answer at the "Insert new
// disk" prompt: every diskette was offered, so the scan counts as whole
// though its code is 1.
[[noreturn]] void ExitAtDiskPrompt();
// The process exit status ExitProgram gives for code, after settling
// ExitFlags from the counters.
[[nodiscard]] uint8_t ExitStatusFor(uint8_t code);

// The control-break dialog ("Control-C Detected. ..."): continue, or exit
// after "Exiting from program.  Scan incomplete.". With inputEnded, or when
// the keyboard input ends while it waits, it takes the exit.
BreakAnswer BreakHandler(bool inputEnded);

// The counts the machine asks for as the run ends (the findings file).
[[nodiscard]] RunSummary RunSummaryNow();
// The current diskette's own counts (after each disk of a stack).
[[nodiscard]] RunSummary DiskSummaryNow();
