// The run-wide state the subsystems share, and the banner.
#include "run_state/run_state.h"

#include <cstring>

#include "platform/platform.h"

namespace {
uint8_t workStorage[WorkBufferSize];
}

uint8_t* workBuffer = workStorage;
uint8_t screenRows = 24;
uint16_t screenLine = 5;
char currentTarget[TargetPathMax + 1] = {};
char wildcardMask[TargetPathMax + 1] = {};
char targetList[TargetPathMax + 1] = {};
TargetLines targetLines;
int32_t previousInfected = 0;
int32_t previousUncertain = 0;

void ResetWorkBuffer()
{
    std::memset(workStorage, 0, sizeof workStorage);
    workBuffer = workStorage;
}

void PrintBanner()
{
    ConsoleWrite("TLVSCAN 2.93\r\nVirus detection and repair\r\n");
}
