// The banner.
#include "run_state/run_state.h"

#include "platform/platform.h"

void PrintBanner()
{
    // Two of the four allowed rows; the teletype needs both CR and LF.
    ConsoleWrite("TLVSCAN 2.93\r\nVirus detection and repair\r\n");
}
