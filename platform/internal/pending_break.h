// The pending control-break: a Ctrl-C the machine reports runs the
// program's break dialog at the next safe point (a console read or write,
// an idle wait, a poll between files), never inside a signal handler.
#pragma once

// Runs the break dialog when the machine has a break pending.
void CheckBreak();

// Forgets the hook and the count of made-up keys (a backend installed
// afresh).
void ResetPendingBreak();
