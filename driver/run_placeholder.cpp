// Program flow: placeholder until the flow is built.
#include "driver/driver.h"
#include "platform/platform.h"

uint8_t* workBuffer = nullptr;
uint8_t screenRows = 24;
uint16_t screenLine = 5;

void PrintBanner()
{
    ConsoleWrite("TLVSCAN 2.93\r\n");
}

void RunProgram(int, char**)
{
    PrintBanner();
    DosExit(0);
}
