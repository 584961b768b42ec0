// Run-wide state that every subsystem shares: the work buffer, the screen
// rows with the row of the next progress line and the banner above it, the
// targets of the run as the report names them. It sits below the subsystems
// and needs only the platform.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr size_t WorkBufferSize = 30720;
extern uint8_t* workBuffer;   // WorkBufferSize bytes

// Points workBuffer at its storage and zeroes it (start-up, tests).
void ResetWorkBuffer();

// Text rows of the screen (24 when the console cannot be asked) and the row
// of the next progress line (5 below the banner).
extern uint8_t screenRows;
extern uint16_t screenLine;

// Writes the banner (at most four rows, first line "TLVSCAN 2.93").
void PrintBanner();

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
extern int32_t previousInfected;
extern int32_t previousUncertain;
