// The run-wide state the subsystems share, and the banner.
#include "run_state/run_state.h"

#include <cstring>

#include "platform/platform.h"

namespace {
uint8_t workStorage[WorkBufferSize];
}

uint8_t* workBuffer = workStorage;
RunState runState;

void ResetWorkBuffer()
{
    std::memset(workStorage, 0, sizeof workStorage);
    workBuffer = workStorage;
}

void PrintBanner()
{
    ConsoleWrite("TLVSCAN 2.93\r\nVirus detection and repair\r\n");
}
