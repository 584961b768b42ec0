// The command line: switches into scanSettings, their messages, the usage
// text, and the default database paths the patch area gives before them.
//
//   TLVSCAN C:\NEW -O -BI -Rc:\new\viruses.log
//
// Every argument that begins with "-" is a switch: its letter (any case) and
// the text after it. The others are targets, read later by the run.
#include "driver/command_line.h"

#include <cstdint>
#include <cstring>

#include "console/console.h"
#include "driver/driver.h"
#include "driver/internal/phases.h"
#include "integrity/self_check_area.h"
#include "platform/platform.h"
#include "run_services/text.h"
#include "run_state/settings.h"

// Turns the dash arguments into values in the shared scanSettings by table lookup.
// ParseCommandLine walks the arguments from left to right, and ParseSwitch folds the letter, finds
// it in CommandSwitches and calls that entry's function; "-!" leads on to ParseHiddenSwitch, which
// does the same with HiddenSwitches. Settings change as soon as a switch is read, so the order of
// switches can matter. A path that does not fit only raises a flag, carried in SwitchText and
// acted on after the last switch. SettleDatabaseDefaults has to run before the parser, because it
// overwrites the database paths and inoculationEnabled that -I, -P and -V may set.
const char* const UsageLines[UsageLineCount + 1] = {
    "TLVSCAN - Virus Detection and Repair",
    "",
    "  ***You are advised to run this program ONLY from a locked floppy***",
    "",
    "Usage: TLVSCAN target_path [optional switches]",
    "  Options summary:",
    "    -O  - scan only the target directory, not its subdirectories.",
    "    -L  - do a `long' scan.  Slows down scanning.",
    "    -A  - scan all files, not just the executables.",
    "    -M  - DISABLE search of system memory for resident viruses.",
    "    -X  - scan extra memory between 640K and 1 Meg.",
    "    -I  - enable generic repair from INOC.TLO database. (-I+ creates)",
    "    -Vfilespec -  Use  `filespec' for integrity checking. (-V+ creates)",
    "    -Rfilespec -  Uses `filespec' for the log file name instead of default.",
    "  Batch mode: runs with no input required by user, creates a log file.",
    "    -BI - Notes infected files in log, takes no other action.",
    "    -BD - Automatically disinfects infected files.",
    "    -BM - Changes infected file's extension to a .VIR extension.",
    "    -BR - Remove (erase) all infected files. Dangerous, especially with -A.",
    "     (See TOLVAPC.DOC for more details on infrequently used switches)",
    "",
    "Example: TLVSCAN C:\\NEW -O -BI -Rc:\\new\\viruses.log",
    "                       (Press a key to continue)",
    nullptr,
};

namespace {

// A decimal number from the start of text, as the C library's atoi reads it
// (blanks, then an optional sign); no digits give 0. Held far from overflow.
int32_t ReadNumber(const char* text)
{
    while (*text == ' ' || *text == '\t')
        ++text;
    bool negative = false;
    // The increment consumes either sign, while only '-' makes the result negative: "+5" gives 5
    // and "-5" gives -5.
    if (*text == '+' || *text == '-')
        negative = *text++ == '-';
    int32_t value = 0;
    // Once value has reached 1000000, further digits are skipped but still consumed. The largest
    // result is therefore 9999999, and "12345678" gives 1234567.
    for (; *text >= '0' && *text <= '9'; ++text)
        if (value < 1000000)
            value = value * 10 + (*text - '0');
    return negative ? -value : value;
}

void PrintLine(const char* text)
{
    ConsoleWrite(text);
    ConsoleWrite("\r\n");
}

// For messages that go to the console only; RecordFormatted is the counterpart that hands its line
// to RecordOptionLine.
template <typename... Args>
void PrintFormatted(const char* format, Args... args)
{
    char line[256];
    FormatText(line, format, args...);
    PrintLine(line);
}

template <typename... Args>
void RecordFormatted(const char* format, Args... args)
{
    char line[OptionLineSize];
    FormatText(line, format, args...);   // a longer line is recorded cut
    RecordOptionLine(line);
}

// Puts a switch's path into its field. A path that does not fit is refused:
// cut, it would name another file, and the databases and the log are
// written to. False when refused, and the call's pathRefused set.
bool TakePath(const SwitchText& call, char* field, size_t fieldSize, const char* path, char letter)
{
    // The comparison is strict to leave room for the terminating zero: a field of 80 bytes takes
    // at most 79 characters, which is the limit the message below states. On refusal the field
    // keeps its earlier value.
    if (std::strlen(path) < fieldSize) {
        std::strcpy(field, path);
        return true;
    }
    char line[96];
    FormatText(line, "Path given with -%c is too long (at most %d characters):", FoldUpper(letter), int(fieldSize - 1));
    PrintLine(line);
    // Printed apart from the formatted line, since the path can have any length and the 96-byte
    // buffer is meant for the fixed text alone.
    PrintLine(path);
    *call.pathRefused = true;
    return false;
}

// The value of -!S and -!E, held inside the work buffer (the start window
// needs at least the 3 bytes of a leading jump).
uint16_t WindowSize(int32_t value, int32_t smallest)
{
    // Both limits are tested on the 32-bit value before it is narrowed; narrowed first, 65537
    // would turn into 1 and pass. A missing number reads as 0, so -!S alone gives 3 and -!E alone
    // gives 0.
    if (value < smallest)
        return uint16_t(smallest);
    if (value > int32_t(WorkBufferSize))
        return uint16_t(WorkBufferSize);
    return uint16_t(value);
}

void ReportInvalidHidden(const SwitchText& call)
{
    ConsoleWrite("Invalid (");
    // Skips only the dash, so "-!q" is shown as "Invalid (!q)".
    ConsoleWrite(call.argument + 1);
    PrintLine(")");
}

}   // namespace

// The hidden switches: "-!" and a letter (any case); the number is read
// after that letter.
const CommandSwitch HiddenSwitches[] = {
    {'b', [](const SwitchText&) { scanSettings.noDirtyBeep = 1; }},
    {'c',
     [](const SwitchText&) {
         scanSettings.noDecompression = 1;
         PrintLine("No decompression");
     }},
    {'d', [](const SwitchText&) { scanSettings.noInfectedLog = 1; }},
    {'e',
     [](const SwitchText& call) {
         scanSettings.EndStart = WindowSize(ReadNumber(call.text), 0);
         PrintFormatted("EndStart set to %d bytes", int(scanSettings.EndStart));
     }},
    {'j', [](const SwitchText&) { scanSettings.logCleanFiles = 1; }},
    {'n',
     [](const SwitchText&) {
         (void)NetworkAlert("NO");
         RecordOptionLine("Network console alerts turned off");
     }},
    {'s',
     [](const SwitchText& call) {
         scanSettings.ScanStart = WindowSize(ReadNumber(call.text), 3);
         PrintFormatted("ScanStart set to %d bytes", int(scanSettings.ScanStart));
     }},
    {'x',
     [](const SwitchText& call) {
         scanSettings.debugLevel = uint16_t(ReadNumber(call.text));
         PrintFormatted("Debug set to %d", int(scanSettings.debugLevel));
     }},
};
// The header declares the table without a size, so other sources need this count to walk it; it
// follows the table when an entry is added.
const size_t HiddenSwitchCount = sizeof HiddenSwitches / sizeof HiddenSwitches[0];

namespace {

void ParseHiddenSwitch(const char* argument, bool* pathRefused)
{
    // Index 2 is the character after "-!". For a bare "-!" it is the terminating zero, which
    // matches no entry and ends in ReportInvalidHidden.
    const char letter = FoldLower(argument[2]);
    // With no letter, text points at the terminating zero instead of one past it, so a parse
    // function can always read text[0]. For "-!s300" it is "300". The argc and argv members stay
    // empty, so a hidden switch must not use them.
    const SwitchText call = {0, nullptr, argument, letter == '\0' ? argument + 2 : argument + 3, pathRefused};
    for (const CommandSwitch& entry : HiddenSwitches) {
        if (entry.letter == letter) {
            entry.parse(call);
            return;
        }
    }
    ReportInvalidHidden(call);
}

void ParseBatchSwitch(const char* text)
{
    scanSettings.batchMode = 1;
    // Reset first, so that each -B starts afresh: after "-BD -B" the action is NoAction again. A
    // -B followed by no letter leaves it at that and records just the first line.
    scanSettings.batchAction = BatchActionCode::NoAction;
    RecordOptionLine("Batch Mode Enabled");
    if (!IsAsciiLetter(text[0]))
        return;
    switch (FoldUpper(text[0])) {
    case 'D':
        scanSettings.batchAction = BatchActionCode::Disinfect;
        RecordOptionLine("Action set to Disinfect infected files");
        break;
    case 'M':
        scanSettings.batchAction = BatchActionCode::Rename;
        RecordOptionLine("Action set to Rename infected files");
        break;
    case 'R':
        scanSettings.batchAction = BatchActionCode::Remove;
        RecordOptionLine("Action set to Remove infected files");
        break;
    // Reached by -BI and by every letter without a case of its own; batchAction still holds the
    // NoAction set above.
    default:
        RecordOptionLine("No action will be taken on infected files");
        break;
    }
}

void ParseInoculationSwitch(const SwitchText& call)
{
    const char* text = call.text;
    if (text[0] == '+') {
        // Added to the request with an OR, so a mode set by an earlier switch is kept. A later -P,
        // or a -V without '+', assigns the field and drops this bit.
        scanSettings.integrityRequest |= IntegrityMode::RecordInoculation;
        ++text;
        PrintLine("Creating/Updating Inoculation File");
    }
    scanSettings.inoculationEnabled = 1;
    // An empty text keeps the path already in the field, normally the one from
    // SettleDatabaseDefaults. A refused path returns before the phase below is started.
    if (text[0] != '\0' &&
        !TakePath(call, scanSettings.inoculationFile, sizeof scanSettings.inoculationFile, text, 'i'))
        return;
    PrintFormatted("Using Inoculation file: %s", scanSettings.inoculationFile);
    // Called in the middle of parsing, so switches further to the right have not taken effect yet.
    InoculationFilePhase();
}

void ParseRepairSwitch(const SwitchText& call)
{
    const char* text = call.text;
    scanSettings.integrityRequest = IntegrityMode::Repair;
    PrintLine("Forcing Repair");
    // One leading A or C, in either case, is taken as an option and not as part of the path:
    // "-PAD:\X.TLO" sets entireMbr and leaves "D:\X.TLO" as the path.
    if (FoldUpper(text[0]) == 'A') {
        scanSettings.entireMbr = 1;
        PrintLine("Entire MBR");
        ++text;
    } else if (FoldUpper(text[0]) == 'C') {
        scanSettings.cmosMbr = 1;
        PrintLine("CMOS MBR");
        ++text;
    }
    // Writes the same field as -I, so the later of the two paths stands. The result can be ignored
    // because nothing follows; pathRefused carries the failure.
    if (text[0] != '\0')
        (void)TakePath(call, scanSettings.inoculationFile, sizeof scanSettings.inoculationFile, text, 'p');
}

void ParseProtectionSwitch(const SwitchText& call)
{
    const char* text = call.text;
    // Remembered before text moves past the '+', because the message at the end still depends on
    // it.
    const bool create = text[0] == '+';
    if (create) {
        ++text;
        scanSettings.integrityRequest |= IntegrityMode::RecordProtection;
    } else {
        // Assigned rather than added, so this replaces whatever request earlier switches built up.
        scanSettings.integrityRequest = IntegrityMode::Verify;
    }
    if (text[0] != '\0' && !TakePath(call, scanSettings.protectionFile, sizeof scanSettings.protectionFile, text, 'v'))
        return;
    PrintFormatted(create ? "Creating: %s" : "Verifying: %s", scanSettings.protectionFile);
}

// An unknown letter is only reported; parsing goes on with the next argument and the run is not
// ended for it.
void ReportUnknown(const SwitchText& call)
{
    ConsoleWrite("\r\nUnknown option: ");
    PrintLine(call.argument + 1);
}

}   // namespace

// The switches: "-" and a letter (any case), the text after it. The order
// is the manual's.
const CommandSwitch CommandSwitches[] = {
    {'a',
     [](const SwitchText&) {
         scanSettings.allFiles = 1;
         RecordOptionLine("All Files will be scanned.");
     }},
    {'b', [](const SwitchText& call) { ParseBatchSwitch(call.text); }},
    {'c',
     [](const SwitchText&) {
         scanSettings.monochrome = 1;
         RecordOptionLine("Monochrome Only");
     }},
    {'e',
     [](const SwitchText&) {
         scanSettings.exitStatusAsErrorlevel = 1;
         RecordOptionLine("Returning exit status as errorlevel");
     }},
    {'f',
     [](const SwitchText&) {
         scanSettings.singleFloppy = 1;
         RecordOptionLine("Single Floppy Only");
     }},
    {'i', ParseInoculationSwitch},
    {'k',
     [](const SwitchText&) {
         scanSettings.writesOff |= WritesOff::NoWrites;
         RecordOptionLine("NO KILL FLAG SET! Viruses will not be deleted.");
     }},
    {'l',
     [](const SwitchText& call) {
         scanSettings.longScan = 1;
         // Only the number 2 selects the second level: -L and -L1 set longScan alone, while -L2
         // sets both fields.
         if (ReadNumber(call.text) == 2)
             scanSettings.longScanLevel2 = 1;
         RecordOptionLine("Long Search Enabled.");
     }},
    {'m',
     [](const SwitchText&) {
         // Overrides the 1 that ParseCommandLine stores before it reads the first switch.
         scanSettings.memoryCheck = 0;
         RecordOptionLine("Memory Check is Disabled");
     }},
    {'o',
     [](const SwitchText& call) {
         scanSettings.onlyTargetDirectory = 1;
         // Gets the whole command line, since targets may stand after -O as well as before it.
         std::string joined = JoinTargets(call.argc, call.argv, "C:");
         UpperInPlace(joined.data());
         RecordFormatted("Only the listed directory of: %s scanned.", joined.c_str());
     }},
    {'p', ParseRepairSwitch},
    {'r',
     [](const SwitchText& call) {
         // A bare -R changes nothing and records nothing, which leaves the default log name from
         // ParseCommandLine in place.
         if (call.text[0] != '\0' &&
             TakePath(call, scanSettings.logFileName, sizeof scanSettings.logFileName, call.text, 'r'))
             RecordFormatted("Using %s for logging", scanSettings.logFileName);
     }},
    {'s',
     [](const SwitchText&) {
         scanSettings.skipSelfCheck = 1;
         RecordOptionLine("Skipping Self Check");
     }},
    {'t', [](const SwitchText&) { scanSettings.ageCheck = 1; }},
    {'v', ParseProtectionSwitch},
    {'x',
     [](const SwitchText&) {
         scanSettings.extraMemory = 1;
         RecordOptionLine("Extra Memory Check Enabled");
     }},
    {'@',
     [](const SwitchText& call) {
         scanSettings.toneAdjust = uint16_t(ReadNumber(call.text));
         PrintLine("Setting tone adjust.");
     }},
    {'#',
     [](const SwitchText&) {
         ListSignaturesPhase();
         // Ends the run during parsing: later switches are not read, and the check for a refused
         // path after the loop is not reached.
         ExitProgram(0);
     }},
    {'\x08', [](const SwitchText&) { scanSettings.memoryOnly = 1; }},
    {'!', [](const SwitchText& call) { ParseHiddenSwitch(call.argument, call.pathRefused); }},
};
const size_t CommandSwitchCount = sizeof CommandSwitches / sizeof CommandSwitches[0];

namespace {

void ParseSwitch(int argc, const char* const* argv, const char* argument, bool* pathRefused)
{
    // The letter is folded once here, so table entries must be in lower case; one in upper case
    // would never match. A lone "-" yields a zero letter, matches nothing and is reported as
    // unknown.
    const char letter = FoldLower(argument[1]);
    const SwitchText call = {argc, argv, argument, letter == '\0' ? argument + 1 : argument + 2, pathRefused};
    for (const CommandSwitch& entry : CommandSwitches) {
        if (entry.letter == letter) {
            entry.parse(call);
            return;
        }
    }
    ReportUnknown(call);
}

}   // namespace

void ParseCommandLine(int argc, const char* const* argv)
{
    // These defaults must come before the loop, or they would undo -M and -R.
    scanSettings.memoryCheck = 1;
    std::strcpy(scanSettings.logFileName, "C:\\TLVSCAN.LOG");
    bool pathRefused = false;
    // Starts at 1 to pass over the program name. An empty argument has the terminating zero at
    // index 0 and is passed over too.
    for (int i = 1; i < argc; ++i)
        if (argv[i][0] == '-')
            ParseSwitch(argc, argv, argv[i], &pathRefused);
    if (pathRefused)
        ExitProgram(1);
}

// ReadPatchField knows only the patch area's field size and may write that many bytes to its
// output. These checks stop the build if those sizes and the path limits drift apart.
static_assert(PatchArea::ProtectionFieldSize == ProtectionFileMax + 1);
static_assert(PatchArea::InoculationFieldSize == InoculationFileMax + 1);

namespace {

// Copies a zero-terminated field out of the patch area; a field without its
// terminator is cut at its last byte.
void ReadPatchField(uint16_t offset, uint16_t size, char* out)
{
    // Stops one byte short of size to keep room for the terminator: with size 4 and the bytes
    // "ABCD" the result is "ABC". The size must be at least 1, since the terminator is written in
    // every case.
    uint16_t i = 0;
    for (; i + 1 < size; ++i) {
        const char c = tlvscanPatchArea[offset + i];
        if (c == '\0')
            break;
        out[i] = c;
    }
    out[i] = '\0';
}

}   // namespace

void SettleDatabaseDefaults()
{
    ReadPatchField(PatchArea::InoculationField, PatchArea::InoculationFieldSize, scanSettings.inoculationFile);
    if (scanSettings.inoculationFile[0] == '\0') {
        scanSettings.inoculationEnabled = 0;
        // Filled in even though generic repair is off, so that a later -I without a path has a
        // file name to use.
        std::strcpy(scanSettings.inoculationFile, "C:\\INOC.TLO");
    } else {
        // The open only tests whether the file can be read; the handle is closed at once. If it
        // fails, the name is kept and only inoculationEnabled is 0, which -I can still turn on.
        const HandleResult opened = DosOpen(scanSettings.inoculationFile, OpenMode::Read);
        scanSettings.inoculationEnabled = opened.error == DosError::None ? 1 : 0;
        if (opened.error == DosError::None)
            DosClose(opened.handle);
    }
    // For this database only the name is settled; the file is not opened here and no setting is
    // switched on or off by it.
    ReadPatchField(PatchArea::ProtectionField, PatchArea::ProtectionFieldSize, scanSettings.protectionFile);
    if (scanSettings.protectionFile[0] == '\0')
        std::strcpy(scanSettings.protectionFile, "C:\\TOLVA.DAT");
}
