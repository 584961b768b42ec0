// Puts every subsystem's run-wide records back to their start-up state, so
// that each test begins like a fresh run.
#pragma once

void ResetRunState();
