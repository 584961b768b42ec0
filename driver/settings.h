// ScanSettings: everything the command line, the patch area and the caller
// mode decide for one run. Filled once at start-up; every subsystem reads it.
#pragma once

#include <cstddef>
#include <cstdint>

inline constexpr uint16_t LogFileNameMax = 63;
inline constexpr uint16_t ProtectionFileMax = 75;
inline constexpr uint16_t InoculationFileMax = 80;

// Batch actions (-B letter).
namespace BatchActionCode {
inline constexpr uint16_t Remove = 0;
inline constexpr uint16_t Rename = 1;
inline constexpr uint16_t Disinfect = 2;
inline constexpr uint16_t NoAction = 3;
}  // namespace BatchActionCode

struct ScanSettings {
    uint16_t memoryCheck = 1;
    uint16_t extraMemory = 0;
    uint16_t allFiles = 0;
    uint16_t longScan = 0;
    uint16_t longScanLevel2 = 0;
    uint16_t onlyTargetDirectory = 0;
    uint16_t batchMode = 0;
    uint16_t batchAction = 0;   // BatchActionCode
    uint16_t monochrome = 0;
    uint16_t exitStatusAsErrorlevel = 0;
    uint16_t singleFloppy = 0;
    uint16_t writesOff = 0;     // bit 0 -K, bit 1 target write-protected
    uint16_t skipSelfCheck = 0;
    uint16_t ageCheck = 0;
    uint16_t toneAdjust = 0;
    uint16_t memoryOnly = 0;
    char logFileName[LogFileNameMax + 1] = "C:\\TLVSCAN.LOG";
    char protectionFile[ProtectionFileMax + 1] = {};
    char inoculationFile[InoculationFileMax + 1] = {};
    uint16_t inoculationEnabled = 0;
    uint16_t integrityRequest = 0;   // 1 create protection, 2 verify, 4 inoculate, 8 forced repair
    uint16_t entireMbr = 0;
    uint16_t cmosMbr = 0;
    uint16_t noDirtyBeep = 0;
    uint16_t noDecompression = 0;
    uint16_t noInfectedLog = 0;
    uint16_t logCleanFiles = 0;
    uint16_t EndStart = 4096;   // end and entry window, bytes
    uint16_t ScanStart = 1024;  // start window, bytes
    uint16_t debugLevel = 0;
    uint16_t executionCheck = 0;
    uint16_t callerQuiet = 0;
    uint16_t plainOutput = 0;
};

extern ScanSettings scanSettings;

// The option messages the report lists: at most MaxOptionLines, each cut to
// OptionLineSize - 1 characters; later ones are dropped.
inline constexpr uint16_t MaxOptionLines = 10;
inline constexpr uint16_t OptionLineSize = 80;
struct OptionLines {
    char lines[MaxOptionLines][OptionLineSize] = {};
    uint16_t count = 0;
};
extern OptionLines optionLines;
void RecordOptionLine(const char* text);

// Sets scanSettings and optionLines back to their defaults (tests call it
// through ResetRunState).
void ResetScanSettings();

// The patch area: a block in the program's data that an installer finds by
// its markers and rewrites to change the two default database paths.
//   offset   0: "SOP=>" 0
//   offset   6: protection-file path, zero-terminated, blank-padded, 0 (76 bytes)
//   offset  82: "<==>" 0
//   offset  87: inoculation-file path, the same way (81 bytes)
//   offset 168: "<=EOP" 0
namespace PatchArea {
inline constexpr uint16_t Size = 174;
inline constexpr uint16_t StartMarker = 0;
inline constexpr uint16_t ProtectionField = 6;
inline constexpr uint16_t ProtectionFieldSize = 76;
inline constexpr uint16_t MiddleMarker = 82;
inline constexpr uint16_t InoculationField = 87;
inline constexpr uint16_t InoculationFieldSize = 81;
inline constexpr uint16_t EndMarker = 168;
}  // namespace PatchArea
static_assert(PatchArea::ProtectionField + PatchArea::ProtectionFieldSize == PatchArea::MiddleMarker);
static_assert(PatchArea::InoculationField + PatchArea::InoculationFieldSize == PatchArea::EndMarker);
static_assert(PatchArea::ProtectionFieldSize == ProtectionFileMax + 1);
static_assert(PatchArea::InoculationFieldSize == InoculationFileMax + 1);

extern const volatile char (&tlvscanPatchArea)[PatchArea::Size];

// The block the self-check finds in the program file: a marker of eight
// different characters, the 16-bit code of the finished program file
// (little-endian, written there after the build), then the patch area. The
// code and the patch area are left out of the file's sum.
namespace SelfCheckArea {
inline constexpr uint16_t MarkerSize = 8;
inline constexpr uint16_t CodeAt = 8;
inline constexpr uint16_t PatchAreaAt = 10;
inline constexpr uint16_t LeftOut = 2 + PatchArea::Size;   // bytes after the marker
inline constexpr uint16_t Size = PatchAreaAt + PatchArea::Size;
}  // namespace SelfCheckArea
extern "C" const volatile char tlvscanCheckArea[SelfCheckArea::Size];

// Takes the default database paths from the patch area: an empty field
// falls back to C:\TOLVA.DAT, or to C:\INOC.TLO with generic repair off;
// generic repair is on when the patch-area inoculation file can be opened.
void SettleDatabaseDefaults();

// Reads every argument after the program name that begins with "-" into
// scanSettings, printing the switch messages. -# lists the signatures and
// ends the run; a switch path longer than its field is refused with a
// message, and the run ends with 1 once all switches are read.
void ParseCommandLine(int argc, const char* const* argv);

// The parser's tables: a switch is "-" and one of CommandSwitches' letters
// (any case) with the text after it; "-!" and a letter of HiddenSwitches
// is a hidden switch. Any other letter is reported as unknown (invalid).
struct SwitchText {
    int argc = 0;                    // the whole command line, for -O
    const char* const* argv = nullptr;
    const char* argument = nullptr;  // "-Rc:\LOG.TXT"
    const char* text = nullptr;      // what follows the letter: "c:\LOG.TXT"
};
struct CommandSwitch {
    char letter;   // lower case
    void (*parse)(const SwitchText& call);
};
extern const CommandSwitch CommandSwitches[];
extern const size_t CommandSwitchCount;
extern const CommandSwitch HiddenSwitches[];
extern const size_t HiddenSwitchCount;

// The usage screen's lines, ended by a null pointer.
inline constexpr int UsageLineCount = 23;
extern const char* const UsageLines[UsageLineCount + 1];
