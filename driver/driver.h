// Run-wide items of the program flow that other subsystems use: the work
// buffer, the screen rows and the row of the next progress line, the banner.
#pragma once

#include <cstddef>
#include <cstdint>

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
