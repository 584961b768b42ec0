// Per-file run state of the console, reset together by ResetConsoleState.
#pragma once

void ResetNetworkAlertState();
