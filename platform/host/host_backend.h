// The host machine: drives are host directories and disk-image files, the
// terminal is the console. HostMain reads the host options ("--drive",
// "--disk", "--keys", ... listed by --help), installs the host backend and
// hands every other argument, in order, to the program.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "host_link/host_link.h"
#include "platform/backend.h"
#include "platform/dos_files.h"
#include "platform/host/host_console.h"

using ProgramEntry = void (*)(int argc, char** argv);

// Returns the process status only when the options are wrong or --help /
// --version was asked for; otherwise the program ends through DosExit.
int HostMain(int argc, char** argv, ProgramEntry run);

// What the host options describe. Tests build one directly.
struct HostDriveMapping {
    char letter = 'C';
    std::string directory;   // host directory of the drive's root, or empty
    std::string diskImage;   // disk image, or empty
    bool readOnly = false;
};
// A stack of diskettes: the images after a drive's diskImage, in order.
struct HostDiskStack {
    char letter = 'A';
    std::vector<std::string> images;
};
struct HostMachineOptions {
    std::vector<HostDriveMapping> drives;   // empty: C: = current directory
    std::vector<HostDiskStack> diskStacks;
    char currentDrive = 'C';
    std::string memoryFile;    // --memory
    std::string cmosFile;      // --cmos
    std::string printerFile;   // --printer
    bool hasDate = false;      // --date
    LocalDateTime date = {};
    DosVersionInfo dosVersion = {5, 0};   // --dos-version
    FarPointer listOfLists = {};          // --list-of-lists
    HostConsoleOptions console;
    // --signatures / --boot-signatures FILE (their texts, read at start-up)
    // and --all-signatures.
    struct SignatureFile {
        std::string path;
        std::string text;
        bool boot = false;
    };
    std::vector<SignatureFile> signatureFiles;
    bool allSignatures = false;
};

// A host backend over options; its console functions go to HostConsole*.
// Exit ends the process (restoring the terminal first). Returns nullptr
// with a message in error when a directory, image or file cannot be used.
std::unique_ptr<PlatformBackend> MakeHostBackend(const HostMachineOptions& options, std::string& error);

// Reads at most limit bytes of a file; false when it is not a readable
// regular file.
bool ReadSmallFile(const std::string& path, size_t limit, std::vector<uint8_t>& out);

// Where a DOS path of the installed host machine lies: the host path when
// its drive is a host directory; the disk image when the drive has one, and
// the path inside it when the drive's files are the image's ("A:" alone
// gives the image and an empty path). All empty for an unmapped drive.
struct HostLocation {
    std::string hostPath;
    std::string image;
    std::string pathInImage;
};
[[nodiscard]] HostLocation LocateOnHost(const char* dosPath);
// The disk image in a drive of the installed host machine, "" without.
[[nodiscard]] std::string HostMediumName(char letter);

// The command line split into host options and the program's arguments.
enum class HostCommand : uint8_t { Run, Help, Version, Error };
struct HostCommandLine {
    HostCommand command = HostCommand::Run;
    HostMachineOptions options;
    std::vector<std::string> programArguments;   // without the program name
    std::vector<std::string> notes;              // lines for stderr ("tlvscan: /srv is drive D:")
    std::string findingsFile;                    // --findings FILE, or empty
    bool listFindings = false;                   // --list
    ArchiveSettings archives;                    // --archives and its bounds
    std::string error;                           // with HostCommand::Error
    // The letters the further partitions of the hard-disk images take
    // (partition_table.h): no host path is given one of them.
    bool partitionLetters[26] = {};
};
// Parses argv[1..]. Host options may stand anywhere before "--"; an
// argument naming an existing host path ("/srv/collection") is given a drive
// of its own from D: on. workingDirectory is C:'s root unless --drive C: says
// otherwise.
HostCommandLine ParseHostCommandLine(int argc, const char* const* argv, const std::string& workingDirectory);

// The --help text (host options, key notation, pointer to the usage screen).
std::string HostHelpText();
// The host options the command line knows ("--drive", ...).
std::vector<std::string> HostOptionNames();
// The --version line: "tlvscan 2.93 for Linux (x86_64, GCC 12.2.0, Release build)".
std::string HostVersionLine();
// True when the note about standard input is due: it is not a terminal, no
// --keys script answers instead, the program has arguments and none of
// them is a batch switch (-B...).
[[nodiscard]] bool NeedsInputNote(const HostCommandLine& line, bool inputIsTerminal);
