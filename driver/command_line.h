// The command line: the default database paths it starts from, the parser
// and its switch tables, and the usage screen's lines.
#pragma once

#include <cstddef>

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
    int argc = 0;   // the whole command line, for -O
    const char* const* argv = nullptr;
    const char* argument = nullptr;   // "-Rc:\LOG.TXT"
    const char* text = nullptr;       // what follows the letter: "c:\LOG.TXT"
    // Set when a switch's path did not fit: the run ends once every switch
    // is read (so that a later -E still gives the exit code).
    bool* pathRefused = nullptr;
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
