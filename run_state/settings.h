// ScanSettings: everything the command line, the patch area and the caller
// mode decide for one run, and the option lines the report lists. Filled
// once at start-up; every subsystem reads it.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr uint16_t LogFileNameMax = 63;
inline constexpr uint16_t ProtectionFileMax = 75;
inline constexpr uint16_t InoculationFileMax = 80;

// Batch actions (-B letter).
enum class BatchActionCode : uint16_t {
    Remove = 0,      // -BR
    Rename = 1,      // -BM
    Disinfect = 2,   // -BD
    NoAction = 3,    // -BI, or -B alone
};

// What an integrity run does, as bits: -V+ records the protection file, -V
// verifies, -I+ records the inoculation file, -P repairs.
enum class IntegrityMode : uint16_t {
    None = 0x00,
    RecordProtection = 0x01,
    Verify = 0x02,
    RecordInoculation = 0x04,
    Repair = 0x08,
};
constexpr IntegrityMode operator|(IntegrityMode a, IntegrityMode b)
{
    return IntegrityMode(uint16_t(a) | uint16_t(b));
}
constexpr IntegrityMode operator&(IntegrityMode a, IntegrityMode b)
{
    return IntegrityMode(uint16_t(a) & uint16_t(b));
}
constexpr IntegrityMode& operator|=(IntegrityMode& a, IntegrityMode b)
{
    return a = a | b;
}
// Whether mode holds any of the bits.
constexpr bool HasAny(IntegrityMode mode, IntegrityMode bits)
{
    return (mode & bits) != IntegrityMode::None;
}

// The bits of writesOff: what keeps the run from writing.
enum class WritesOff : uint16_t {
    None = 0x00,
    NoWrites = 0x01,         // -K: the run changes no file
    WriteProtected = 0x02,   // the target's disk cannot be written
};
constexpr WritesOff operator|(WritesOff a, WritesOff b)
{
    return WritesOff(uint16_t(a) | uint16_t(b));
}
constexpr WritesOff operator&(WritesOff a, WritesOff b)
{
    return WritesOff(uint16_t(a) & uint16_t(b));
}
constexpr WritesOff operator~(WritesOff a)
{
    return WritesOff(uint16_t(~uint16_t(a)));
}
constexpr WritesOff& operator|=(WritesOff& a, WritesOff b)
{
    return a = a | b;
}
constexpr WritesOff& operator&=(WritesOff& a, WritesOff b)
{
    return a = a & b;
}
// Whether writesOff holds any of the bits.
constexpr bool HasAny(WritesOff writesOff, WritesOff bits)
{
    return (writesOff & bits) != WritesOff::None;
}

struct ScanSettings {
    uint16_t memoryCheck = 1;
    uint16_t extraMemory = 0;
    uint16_t allFiles = 0;
    uint16_t longScan = 0;
    uint16_t longScanLevel2 = 0;
    uint16_t onlyTargetDirectory = 0;
    uint16_t batchMode = 0;
    BatchActionCode batchAction = BatchActionCode::Remove;
    uint16_t monochrome = 0;
    uint16_t exitStatusAsErrorlevel = 0;
    uint16_t singleFloppy = 0;
    WritesOff writesOff = WritesOff::None;
    uint16_t skipSelfCheck = 0;
    uint16_t ageCheck = 0;
    uint16_t toneAdjust = 0;
    uint16_t memoryOnly = 0;
    char logFileName[LogFileNameMax + 1] = "C:\\TLVSCAN.LOG";
    char protectionFile[ProtectionFileMax + 1] = {};
    char inoculationFile[InoculationFileMax + 1] = {};
    uint16_t inoculationEnabled = 0;
    IntegrityMode integrityRequest = IntegrityMode::None;   // what the command line asked for
    uint16_t entireMbr = 0;
    uint16_t cmosMbr = 0;
    uint16_t noDirtyBeep = 0;
    uint16_t noDecompression = 0;
    uint16_t noInfectedLog = 0;
    uint16_t logCleanFiles = 0;
    uint16_t EndStart = 4096;    // end and entry window, bytes
    uint16_t ScanStart = 1024;   // start window, bytes
    uint16_t debugLevel = 0;
    uint16_t executionCheck = 0;
    uint16_t callerQuiet = 0;
    uint16_t plainOutput = 0;
};

// The current run's settings (CurrentRun().settings).
extern ScanSettings& scanSettings;

// Adds a line to runState.optionLines.
void RecordOptionLine(const char* text);
