// Run-wide state that every subsystem shares: the work buffer, the screen
// rows with the row of the next progress line and the banner above it, the
// targets of the run as the report names them. It sits below the subsystems
// and needs only the platform.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr size_t WorkBufferSize = 30720;
// The current run's work buffer (CurrentRun().workBuffer), WorkBufferSize
// bytes.
extern uint8_t* const workBuffer;

// Writes the banner (at most four rows, first line "TLVSCAN 2.93").
void PrintBanner();

// Paths the driver keeps, at most TargetPathMax characters.
inline constexpr size_t TargetPathMax = 127;

// One line per fixed or network target for the summary ("C:\ is clean").
inline constexpr uint16_t MaxTargetLines = 12;
inline constexpr size_t TargetLineSize = 50;
struct TargetLines {
    char lines[MaxTargetLines][TargetLineSize] = {};
    uint16_t count = 0;
};

// The option messages the report lists: at most MaxOptionLines, each cut to
// OptionLineSize - 1 characters; later ones are dropped.
inline constexpr uint16_t MaxOptionLines = 10;
inline constexpr uint16_t OptionLineSize = 80;
struct OptionLines {
    char lines[MaxOptionLines][OptionLineSize] = {};
    uint16_t count = 0;
};

// The first byte of the first argument selects a caller mode when it is one
// of these values; any other byte (None when there is no argument) is a
// normal run.
enum class CallerMode : uint8_t {
    None = 0x00,
    PlainFileScan = 0x02,
    QuietFileCheck = 0x03,
    IntegrityCheck = 0x0A,
    MemoryOnly = 0x0B,
    AddOrScan = 0x0C,
    PlainNormalRun = 0x13,
    BootRecordCheck = 0x1A,
    FileCheck = 0x1B,
};

// What the run keeps for its whole length besides its settings, counters and
// work buffer, in one record: a fresh RunState is a run that has not begun.
struct RunState {
    // The first byte of the first argument.
    CallerMode invocationMode = CallerMode::None;
    // Text rows of the screen (24 when the console cannot be asked) and the
    // row of the next progress line (5 below the banner).
    uint8_t screenRows = 24;
    uint16_t screenLine = 5;
    char currentTarget[TargetPathMax + 1] = {};   // full path, upper case
    char wildcardMask[TargetPathMax + 1] = {};    // "*.DAT" of C:\DOS\*.DAT, or empty
    char targetList[TargetPathMax + 1] = {};      // every target, each with a blank
    TargetLines targetLines;
    OptionLines optionLines;   // recorded by the command line for the report
    // The first file of a directory that cannot be opened beeps once;
    // cleared after each directory.
    uint16_t canOpenBeeped = 0;
};
// The current run's state (CurrentRun().state).
extern RunState& runState;
