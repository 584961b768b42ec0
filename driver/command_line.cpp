// The command line: switches into scanSettings, their messages, and the
// usage text.
//
//   TLVSCAN C:\NEW -O -BI -Rc:\new\viruses.log
//
// Every argument that begins with "-" is a switch: its letter (any case) and
// the text after it. The others are targets, read later by the run.
#include <cstdint>
#include <cstring>

#include "console/console.h"
#include "driver/driver.h"
#include "driver/internal/phases.h"
#include "driver/internal/text.h"
#include "driver/settings.h"
#include "platform/platform.h"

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
    if (*text == '+' || *text == '-')
        negative = *text++ == '-';
    int32_t value = 0;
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

// Set when a switch's path did not fit: the run ends once every switch is
// read (so that a later -E still gives the exit code).
bool pathRefused = false;

// Puts a switch's path into its field. A path that does not fit is refused:
// cut, it would name another file, and the databases and the log are
// written to. False when refused.
bool TakePath(char* field, size_t fieldSize, const char* path, char letter)
{
    if (std::strlen(path) < fieldSize) {
        std::strcpy(field, path);
        return true;
    }
    char line[96];
    FormatText(line, "Path given with -%c is too long (at most %d characters):", FoldUpper(letter),
               int(fieldSize - 1));
    PrintLine(line);
    PrintLine(path);
    pathRefused = true;
    return false;
}

// The value of -!S and -!E, held inside the work buffer (the start window
// needs at least the 3 bytes of a leading jump).
uint16_t WindowSize(int32_t value, int32_t smallest)
{
    if (value < smallest)
        return uint16_t(smallest);
    if (value > int32_t(WorkBufferSize))
        return uint16_t(WorkBufferSize);
    return uint16_t(value);
}

void ParseHiddenSwitch(const char* argument)
{
    const char letter = FoldLower(argument[2]);
    const char* text = letter == '\0' ? argument + 2 : argument + 3;
    switch (letter) {
    case 'b':
        scanSettings.noDirtyBeep = 1;
        break;
    case 'c':
        scanSettings.noDecompression = 1;
        PrintLine("No decompression");
        break;
    case 'd':
        scanSettings.noInfectedLog = 1;
        break;
    case 'e':
        scanSettings.EndStart = WindowSize(ReadNumber(text), 0);
        PrintFormatted("EndStart set to %d bytes", int(scanSettings.EndStart));
        break;
    case 'j':
        scanSettings.logCleanFiles = 1;
        break;
    case 'n':
        (void)NetworkAlert("NO");
        RecordOptionLine("Network console alerts turned off");
        break;
    case 's':
        scanSettings.ScanStart = WindowSize(ReadNumber(text), 3);
        PrintFormatted("ScanStart set to %d bytes", int(scanSettings.ScanStart));
        break;
    case 'x':
        scanSettings.debugLevel = uint16_t(ReadNumber(text));
        PrintFormatted("Debug set to %d", int(scanSettings.debugLevel));
        break;
    default:
        ConsoleWrite("Invalid (");
        ConsoleWrite(argument + 1);
        PrintLine(")");
        break;
    }
}

void ParseBatchSwitch(const char* text)
{
    scanSettings.batchMode = 1;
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
    default:
        RecordOptionLine("No action will be taken on infected files");
        break;
    }
}

void ParseInoculationSwitch(const char* text)
{
    if (text[0] == '+') {
        scanSettings.integrityRequest |= 4;
        ++text;
        PrintLine("Creating/Updating Inoculation File");
    }
    scanSettings.inoculationEnabled = 1;
    if (text[0] != '\0' && !TakePath(scanSettings.inoculationFile, sizeof scanSettings.inoculationFile, text, 'i'))
        return;
    PrintFormatted("Using Inoculation file: %s", scanSettings.inoculationFile);
    InoculationFilePhase();
}

void ParseRepairSwitch(const char* text)
{
    scanSettings.integrityRequest = 8;
    PrintLine("Forcing Repair");
    if (FoldUpper(text[0]) == 'A') {
        scanSettings.entireMbr = 1;
        PrintLine("Entire MBR");
        ++text;
    } else if (FoldUpper(text[0]) == 'C') {
        scanSettings.cmosMbr = 1;
        PrintLine("CMOS MBR");
        ++text;
    }
    if (text[0] != '\0')
        (void)TakePath(scanSettings.inoculationFile, sizeof scanSettings.inoculationFile, text, 'p');
}

void ParseProtectionSwitch(const char* text)
{
    const bool create = text[0] == '+';
    if (create) {
        ++text;
        scanSettings.integrityRequest |= 1;
    } else {
        scanSettings.integrityRequest = 2;
    }
    if (text[0] != '\0' && !TakePath(scanSettings.protectionFile, sizeof scanSettings.protectionFile, text, 'v'))
        return;
    PrintFormatted(create ? "Creating: %s" : "Verifying: %s", scanSettings.protectionFile);
}

void ParseSwitch(int argc, const char* const* argv, const char* argument)
{
    const char letter = FoldLower(argument[1]);
    const char* text = letter == '\0' ? argument + 1 : argument + 2;
    switch (letter) {
    case 'a':
        scanSettings.allFiles = 1;
        RecordOptionLine("All Files will be scanned.");
        break;
    case 'b':
        ParseBatchSwitch(text);
        break;
    case 'c':
        scanSettings.monochrome = 1;
        RecordOptionLine("Monochrome Only");
        break;
    case 'e':
        scanSettings.exitStatusAsErrorlevel = 1;
        RecordOptionLine("Returning exit status as errorlevel");
        break;
    case 'f':
        scanSettings.singleFloppy = 1;
        RecordOptionLine("Single Floppy Only");
        break;
    case 'i':
        ParseInoculationSwitch(text);
        break;
    case 'k':
        scanSettings.writesOff |= 1;
        RecordOptionLine("NO KILL FLAG SET! Viruses will not be deleted.");
        break;
    case 'l':
        scanSettings.longScan = 1;
        if (ReadNumber(text) == 2)
            scanSettings.longScanLevel2 = 1;
        RecordOptionLine("Long Search Enabled.");
        break;
    case 'm':
        scanSettings.memoryCheck = 0;
        RecordOptionLine("Memory Check is Disabled");
        break;
    case 'o': {
        scanSettings.onlyTargetDirectory = 1;
        std::string joined = JoinTargets(argc, argv, "C:");
        UpperInPlace(joined.data());
        RecordFormatted("Only the listed directory of: %s scanned.", joined.c_str());
        break;
    }
    case 'p':
        ParseRepairSwitch(text);
        break;
    case 'r':
        if (text[0] != '\0' && TakePath(scanSettings.logFileName, sizeof scanSettings.logFileName, text, 'r')) {
            RecordFormatted("Using %s for logging", scanSettings.logFileName);
        }
        break;
    case 's':
        scanSettings.skipSelfCheck = 1;
        RecordOptionLine("Skipping Self Check");
        break;
    case 't':
        scanSettings.ageCheck = 1;
        break;
    case 'v':
        ParseProtectionSwitch(text);
        break;
    case 'x':
        scanSettings.extraMemory = 1;
        RecordOptionLine("Extra Memory Check Enabled");
        break;
    case '@':
        scanSettings.toneAdjust = uint16_t(ReadNumber(text));
        PrintLine("Setting tone adjust.");
        break;
    case '#':
        ListSignaturesPhase();
        ExitProgram(0);
    case '\x08':
        scanSettings.memoryOnly = 1;
        break;
    case '!':
        ParseHiddenSwitch(argument);
        break;
    default:
        ConsoleWrite("\r\nUnknown option: ");
        PrintLine(argument + 1);
        break;
    }
}

}  // namespace

void ParseCommandLine(int argc, const char* const* argv)
{
    scanSettings.memoryCheck = 1;
    std::strcpy(scanSettings.logFileName, "C:\\TLVSCAN.LOG");
    pathRefused = false;
    for (int i = 1; i < argc; ++i)
        if (argv[i][0] == '-')
            ParseSwitch(argc, argv, argv[i]);
    if (pathRefused)
        ExitProgram(1);
}
