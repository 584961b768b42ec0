// The host program's start: reads the host options, builds the machine,
// starts the console and runs the program on the remaining arguments.
//
// Host options are the "--" words --help lists, anywhere on the line up to
// a lone "--"; every other argument goes to the program unchanged and in
// order. An argument that names an existing host directory or file by an
// absolute path ("/srv/collection") becomes a drive of its own, the first
// free letter from D:, and the program sees "D:\" (or "D:\FILE.COM").
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "host_link/host_link.h"
#include "platform/host/findings_log.h"
#include "platform/host/host_backend.h"
#include "platform/host/host_directory.h"
#include "platform/host/host_disks.h"
#include "platform/host/image_formats.h"
#include "platform/host/read_ahead.h"
#include "platform/text.h"

namespace {

// "L:" (or "L") into an upper-case letter; 0 when it is not one.
char ParseLetter(std::string_view text)
{
    // The colon is optional, so "c:" and "c" both give 'C', while "CD" and "C:\" give 0. The
    // length test must come before text[0] is read.
    if (text.size() == 2 && text[1] != ':')
        return 0;
    if (text.empty() || text.size() > 2)
        return 0;
    const char letter = FoldUpper(text[0]);
    return letter >= 'A' && letter <= 'Z' ? letter : 0;
}

// Reads the whole of text as one number in the given base and checks it against both bounds, which
// are inclusive. On failure out may already have been overwritten, so callers use it only after
// true.
bool ParseNumber(std::string_view text, int base, long minimum, long maximum, long& out)
{
    // Eight characters at most leave room for the terminating zero in the nine-byte buffer. The
    // copy is needed because strtol wants a terminated string and a string_view need not have one.
    if (text.empty() || text.size() > 8)
        return false;
    char buffer[9] = {};
    std::memcpy(buffer, text.data(), text.size());
    char* end = nullptr;
    out = strtol(buffer, &end, base);
    // Requiring end at the terminator refuses trailing text such as "12x". The sign tests refuse
    // "+5", which strtol would otherwise take as 5.
    return *end == '\0' && buffer[0] != '-' && buffer[0] != '+' && out >= minimum && out <= maximum;
}

// A calendar date: digits only in every field, and a day the month has.
bool ParseDate(std::string_view text, LocalDateTime& out)
{
    long year = 0, month = 0, day = 0, hour = 0, minute = 0, second = 0;
    // Only two lengths are possible: 10 for YYYY-MM-DD and 19 with THH:MM:SS. Fixing them first
    // makes every index and substr below fall inside the text.
    const bool hasTime = text.size() == 19;
    if (text.size() != 10 && !hasTime)
        return false;
    if (text[4] != '-' || text[7] != '-' || (hasTime && (text[10] != 'T' || text[13] != ':' || text[16] != ':')))
        return false;
    for (size_t i = 0; i < text.size(); ++i) {
        // The last three positions occur only in the 19-character form. The digit check is
        // stricter than ParseNumber, where strtol would skip a leading blank and read " 5" as 5.
        const bool separator = i == 4 || i == 7 || i == 10 || i == 13 || i == 16;
        if (!separator && (text[i] < '0' || text[i] > '9'))
            return false;
    }
    if (!ParseNumber(text.substr(0, 4), 10, 1980, 2099, year) || !ParseNumber(text.substr(5, 2), 10, 1, 12, month) ||
        !ParseNumber(text.substr(8, 2), 10, 1, 31, day))
        return false;
    // The full Gregorian rule: within 1980 to 2099 it makes 2000 a leap year, since 2000 divides
    // by 400.
    const bool leap = year % 4 == 0 && (year % 100 != 0 || year % 400 == 0);
    // February stands at 29 here, and the leap test beside the table lookup takes the 29th away in
    // other years: 2023-02-29 passes the table and fails there, 2024-02-29 passes both. The month
    // was checked to be 1 to 12 before it is used as an index.
    static constexpr long MonthDays[12] = {31, 29, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (day > MonthDays[month - 1] || (month == 2 && day == 29 && !leap))
        return false;
    if (hasTime &&
        (!ParseNumber(text.substr(11, 2), 10, 0, 23, hour) || !ParseNumber(text.substr(14, 2), 10, 0, 59, minute) ||
         !ParseNumber(text.substr(17, 2), 10, 0, 59, second)))
        return false;
    // The result is written only here, so a refused date leaves out as it was. Without a time the
    // clock fields keep their zeros, which is midnight.
    out = {uint16_t(year), uint8_t(month), uint8_t(day), uint8_t(hour), uint8_t(minute), uint8_t(second), 0, 0};
    return true;
}

// A signature database: a regular file of at most 64 MB.
bool ReadWholeFile(const std::string& path, std::string& text, std::string& error)
{
    constexpr size_t Largest = size_t(64) << 20;
    std::vector<uint8_t> bytes;
    // The bound handed over is one byte above the 67108864 allowed, and the second test then
    // refuses whatever exceeds 64 MB.
    if (!ReadSmallFile(path, Largest + 1, bytes) || bytes.size() > Largest) {
        // This stat serves the message only: when it fails, errno tells why the path cannot be
        // reached; when it succeeds, the file is there but was refused.
        struct stat st = {};
        error = "cannot read " + path +
                (stat(path.c_str(), &st) != 0 ? std::string(": ") + strerror(errno)
                                              : std::string(": not a regular file of at most 64 MB"));
        return false;
    }
    text.assign(bytes.begin(), bytes.end());
    return true;
}

// Finds the letter's mapping or adds an empty one, so options for the same letter meet in one
// entry in whatever order they come. The reference points into options.drives and is good only
// until the next mapping is added.
HostDriveMapping& MappingFor(HostMachineOptions& options, char letter)
{
    for (HostDriveMapping& mapping : options.drives)
        if (mapping.letter == letter)
            return mapping;
    options.drives.push_back({letter, "", "", false});
    return options.drives.back();
}

// "--drive L:=DIR" and "--disk L:=IMAGE".
bool ParseLetterAssignment(std::string_view value, char& letter, std::string& target)
{
    // The first equals sign divides the value, so a path may hold further ones: "C:=/a=b" gives C
    // and "/a=b". An empty path is refused here, which lets ParseImageList look at the first
    // character.
    const size_t equals = value.find('=');
    if (equals == std::string_view::npos || equals + 1 >= value.size())
        return false;
    letter = ParseLetter(value.substr(0, equals));
    target = std::string(value.substr(equals + 1));
    return letter != 0;
}

// The images of "--disk L:=VALUE": one image; ONE.img,TWO.img,... (unless
// the whole value names an existing file); @LIST, a file of one image path
// a line. False with a message.
bool ParseImageList(const std::string& value, std::vector<std::string>& images, std::string& error)
{
    struct stat st = {};
    // A leading @ decides before the comma test, so a list file may have commas in its own name.
    if (value[0] == '@') {
        FILE* list = fopen(value.c_str() + 1, "r");
        if (list == nullptr) {
            error = "--disk: cannot read the list of images " + value.substr(1);
            return false;
        }
        // A relative name is taken from the list's own directory, wherever
        // the run starts.
        const std::string listPath = value.substr(1);
        // The part up to and including the last slash is kept: "sets/all.txt" gives "sets/", and
        // its line "one.img" becomes "sets/one.img". A list named without a slash gives an empty
        // base, so its names are relative to the working directory.
        const size_t slash = listPath.rfind('/');
        const std::string base = slash == std::string::npos ? "" : listPath.substr(0, slash + 1);
        char line[4096];
        while (fgets(line, sizeof line, list) != nullptr) {
            std::string path = line;
            // Both line-end characters are stripped, so a list with CR LF line ends gives the same
            // names. Lines left empty are skipped.
            while (!path.empty() && (path.back() == '\n' || path.back() == '\r'))
                path.pop_back();
            if (!path.empty())
                images.push_back(path[0] == '/' ? path : base + path);
        }
        fclose(list);
    } else if (value.find(',') != std::string::npos && stat(value.c_str(), &st) != 0) {
        // Cuts the value at each comma. An empty piece is an error wherever it stands: in "A.img,"
        // the last search starts at the end of the value, yields an empty name and fails.
        size_t start = 0;
        for (;;) {
            const size_t comma = value.find(',', start);
            images.push_back(value.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
            if (images.back().empty()) {
                error = "--disk: an empty image name in \"" + value + "\"";
                return false;
            }
            // The test comes after the piece is stored, because the last name has no comma behind
            // it.
            if (comma == std::string::npos)
                break;
            start = comma + 1;
        }
    } else {
        images.push_back(value);
    }
    // Only a list file without a single name gets here empty, as the other two branches store at
    // least one image. The message therefore drops the leading @.
    if (images.empty()) {
        error = "--disk: no image in " + value.substr(1);
        return false;
    }
    return true;
}

// HostMain sends this to standard error, so redirected standard output stays free of it.
constexpr char InputNote[] =
    "tlvscan: standard input is not a terminal: each question is answered from it, and with Esc once it "
    "ends; -BI runs unattended.\n";

struct HostOptionEntry {
    const char* name;
    // True makes the parser take the next argument as the value when there is no "=". False does
    // not forbid one: "--read-ahead=thread" still reaches ApplyOption with its value.
    bool takesValue;
};
// The parser accepts exactly these names, and ApplyOption must handle each of them. Its last
// branch treats any name it does not test for as --printer, so a new entry needs a branch of its
// own there.
constexpr HostOptionEntry Options[] = {
    {"--drive", true},
    {"--disk", true},
    {"--readonly", true},
    {"--memory", true},
    {"--dos-version", true},
    {"--list-of-lists", true},
    {"--cmos", true},
    {"--date", true},
    {"--keys", true},
    {"--screen", true},
    {"--printer", true},
    {"--help", false},
    {"--version", false},
    {"--findings", true},
    {"--list", false},
    {"--signatures", true},
    {"--boot-signatures", true},
    {"--all-signatures", false},
    {"--read-ahead", false},
    {"--no-read-ahead", false},
    {"--archives", false},
    {"--archive-limit", true},
    {"--archive-ratio", true},
    {"--archive-depth", true},
};

// A whole number from 1 to most; false otherwise.
bool ParseCount(std::string_view value, uint64_t most, uint64_t& out)
{
    // Twelve digits stay below 10 to the 12th, so the sum cannot overflow 64 bits. Signs, blanks
    // and fractions fail the digit test, and out is written only on success.
    if (value.empty() || value.size() > 12)
        return false;
    uint64_t number = 0;
    for (const char c : value) {
        if (c < '0' || c > '9')
            return false;
        number = number * 10 + uint64_t(c - '0');
    }
    if (number < 1 || number > most)
        return false;
    out = number;
    return true;
}

// Applies one host option; false with a message in line.error.
bool ApplyOption(std::string_view name, std::string_view value, HostCommandLine& line)
{
    HostMachineOptions& options = line.options;
    char letter = 0;
    std::string target;
    long first = 0, second = 0;
    if (name == "--help" || name == "--version") {
        // Only the command is noted and parsing goes on, so a bad option further along still ends
        // in an error. Of --help and --version the later one counts.
        line.command = name == "--help" ? HostCommand::Help : HostCommand::Version;
    } else if (name == "--drive" || name == "--disk") {
        if (!ParseLetterAssignment(value, letter, target)) {
            line.error = std::string(name) + " wants L:=PATH, not \"" + std::string(value) + "\"";
            return false;
        }
        // Both references point into options.drives. Nothing in this branch adds another mapping
        // while they are in use; the stacks go into a separate vector.
        HostDriveMapping& mapping = MappingFor(options, letter);
        std::string& slot = name == "--drive" ? mapping.directory : mapping.diskImage;
        // Each letter takes one directory and one image, and may have both. A second value for the
        // same slot is refused rather than replacing the first.
        if (!slot.empty()) {
            line.error = std::string(name) + " given twice for " + letter + ":";
            return false;
        }
        if (name == "--disk") {
            std::vector<std::string> images;
            if (!ParseImageList(target, images, line.error))
                return false;
            if (images.size() > 1 && letter != 'A' && letter != 'B') {
                line.error = "--disk: a stack of images is for the diskette drives A: and B:";
                return false;
            }
            // The first image fills the drive's slot and the others wait in diskStacks:
            // "A:=1.img,2.img,3.img" gives the image 1.img and the stack 2.img, 3.img. A single
            // image makes no stack entry.
            target = images.front();
            if (images.size() > 1)
                options.diskStacks.push_back({letter, std::vector<std::string>(images.begin() + 1, images.end())});
        }
        slot = target;
    } else if (name == "--findings") {
        // HostMain reads an empty findingsFile as no findings log, so "--findings=" must be
        // refused here or it would be ignored silently.
        if (value.empty()) {
            line.error = "--findings wants a file name";
            return false;
        }
        line.findingsFile = std::string(value);
    } else if (name == "--list") {
        line.listFindings = true;
    } else if (name == "--readonly") {
        letter = ParseLetter(value);
        if (letter == 0) {
            line.error = "--readonly wants a drive letter such as A:, not \"" + std::string(value) + "\"";
            return false;
        }
        // For a letter not seen yet this adds a mapping with neither directory nor image. A later
        // --drive or --disk fills in that same entry, and C: marked this way still gets the
        // working directory.
        MappingFor(options, letter).readOnly = true;
    } else if (name == "--dos-version") {
        // The part after the dot is a plain number, not a decimal fraction: "3.30" gives minor 30,
        // while "3.3" gives minor 3.
        const size_t dot = value.find('.');
        if (dot == std::string_view::npos || !ParseNumber(value.substr(0, dot), 10, 2, 99, first) ||
            !ParseNumber(value.substr(dot + 1), 10, 0, 99, second)) {
            line.error = "--dos-version wants MAJOR.MINOR, such as 3.30";
            return false;
        }
        options.dosVersion = {uint8_t(first), uint8_t(second)};
    } else if (name == "--list-of-lists") {
        // Both halves are read in base 16 and bounded by FFFF, so the conversions to 16 bits lose
        // nothing: "0070:0026" gives 70h and 26h.
        const size_t colon = value.find(':');
        if (colon == std::string_view::npos || !ParseNumber(value.substr(0, colon), 16, 0, 0xFFFF, first) ||
            !ParseNumber(value.substr(colon + 1), 16, 0, 0xFFFF, second)) {
            line.error = "--list-of-lists wants SEGMENT:OFFSET in hexadecimal, such as 0070:0026";
            return false;
        }
        options.listOfLists = {true, uint16_t(first), uint16_t(second)};
    } else if (name == "--date") {
        if (!ParseDate(value, options.date)) {
            line.error = "--date wants YYYY-MM-DD or YYYY-MM-DDTHH:MM:SS (1980-2099)";
            return false;
        }
        options.hasDate = true;
    } else if (name == "--signatures" || name == "--boot-signatures") {
        HostMachineOptions::SignatureFile file;
        file.path = std::string(value);
        file.boot = name == "--boot-signatures";
        // The database is read while the command line is parsed, so a wrong path ends the run
        // before a machine is built. The option's name is then put before the reader's message.
        if (!ReadWholeFile(file.path, file.text, line.error)) {
            line.error = std::string(name) + ": " + line.error;
            return false;
        }
        options.signatureFiles.push_back(std::move(file));
    } else if (name == "--all-signatures") {
        options.allSignatures = true;
    } else if (name == "--read-ahead" || name == "--no-read-ahead") {
        // --read-ahead=thread (for tests) reads ahead without io_uring.
        if (!value.empty() && (name != "--read-ahead" || value != "thread")) {
            line.error = std::string(name) + " takes no value, not \"" + std::string(value) + "\"";
            return false;
        }
        // These calls take effect at once instead of being noted in line. The last option of the
        // pair wins, and a plain --read-ahead after --read-ahead=thread turns the ring back on.
        SetHostReadAhead(name == "--read-ahead" ? HostReadAheadMode::On : HostReadAheadMode::Off);
        SetHostReadAheadRing(value.empty());
    } else if (name == "--archives") {
        line.archives.enabled = true;
    } else if (name == "--archive-limit" || name == "--archive-ratio" || name == "--archive-depth") {
        // The unpacked bytes in MiB (up to 4 GiB), the ratio, the depth.
        const uint64_t most = name == "--archive-limit" ? 4096 : name == "--archive-ratio" ? 1000000 : 64;
        uint64_t number = 0;
        if (!ParseCount(value, most, number)) {
            line.error = std::string(name) + " wants a whole number from 1 to " + std::to_string(most) + ", not \"" +
                         std::string(value) + "\"";
            return false;
        }
        // The shift turns MiB into bytes: 256 becomes 268435456, and the largest value, 4096,
        // becomes 4294967296, which no longer fits 32 bits. The ratio and depth bounds do fit, so
        // their conversions are exact.
        if (name == "--archive-limit")
            line.archives.unpackedLimit = number << 20;
        else if (name == "--archive-ratio")
            line.archives.ratioLimit = uint32_t(number);
        else
            line.archives.depthLimit = uint32_t(number);
    } else if (name == "--keys") {
        // The script is parsed here only to report mistakes before anything starts. The keys are
        // discarded and the text itself is passed on, with a flag so that an empty script still
        // counts as one.
        std::vector<ScriptedKey> keys;
        if (!ParseKeyScript(value, keys, line.error))
            return false;
        options.console.keyScript = std::string(value);
        options.console.hasKeyScript = true;
    } else {
        // Four options are left: three are tested by name and the rest is taken as --printer.
        // Unlike --drive, a repeated option replaces the earlier file name.
        std::string& file = name == "--memory"   ? options.memoryFile
                            : name == "--cmos"   ? options.cmosFile
                            : name == "--screen" ? options.console.screenFile
                                                 : options.printerFile;
        file = std::string(value);
    }
    return true;
}

// Any mapping counts, even one that only --readonly made, so "--readonly E:" alone already keeps
// E: from being handed to a host path.
bool LetterUsed(const HostMachineOptions& options, char letter)
{
    for (const HostDriveMapping& mapping : options.drives)
        if (mapping.letter == letter)
            return true;
    return false;
}

// The DOS name a host file name is listed by (see host_directory.h): upper
// case, unless another name of its directory differs from it only in case.
std::string ListedNameIn(const std::string& directory, const std::string& name)
{
    // "hd.log" is listed as "HD.LOG", but stays "hd.log" when the directory also holds an
    // "HD.LOG". A name already in upper case needs no look at the disk.
    const std::string upper = UpperText(name);
    if (upper == name)
        return upper;
    struct stat st = {};
    // The root directory already ends in a slash, so none is added. The check uses lstat, so a
    // link with the upper-case name counts even when its target is gone.
    const std::string sibling = directory + (directory == "/" ? "" : "/") + upper;
    return lstat(sibling.c_str(), &st) == 0 ? name : upper;
}

// The letters the hard-disk images' further partitions will take, as the
// machine gives them (HostBackend::Start): read from the images now, so
// that the host paths mapped next keep clear of them.
void ReservePartitionLetters(HostCommandLine& line)
{
    std::vector<DiskPartitions> disks;
    // Indexed from A: as 0. Here a letter is taken only with a directory or an image, so unlike in
    // LetterUsed a mapping made by --readonly alone leaves its letter free for a partition.
    bool taken[26] = {};
    for (const HostDriveMapping& mapping : line.options.drives) {
        const char letter = FoldUpper(mapping.letter);
        if (letter < 'A' || letter > 'Z')
            continue;
        taken[letter - 'A'] = taken[letter - 'A'] || !mapping.directory.empty() || !mapping.diskImage.empty();
        // Only images from C: on are hard disks with a partition record; A: and B: hold diskettes
        // and never give away further letters.
        if (letter < 'C' || mapping.diskImage.empty())
            continue;
        std::string error;
        // The image is open only for this pass of the loop. One that cannot be opened is passed
        // over and its message dropped, since this step only reserves letters.
        const std::unique_ptr<HostDisk> disk = OpenHostDisk(mapping.diskImage, letter, true, error);
        // A disk's first partition uses the letter the disk was given, so only a second one needs
        // a letter reserved.
        if (disk != nullptr && disk->partitions.size() > 1)
            disks.push_back({letter, disk->partitions});
    }
    // The mappings stand in the order they were typed, so E: may come before C:. Sorting hands the
    // disks over by letter whatever that order was.
    std::sort(disks.begin(), disks.end(),
              [](const DiskPartitions& a, const DiskPartitions& b) { return a.letter < b.letter; });
    for (const PartitionLetter& given : AssignPartitionLetters(disks, taken))
        if (given.letter != 0)
            line.partitionLetters[given.letter - 'A'] = true;
}

// The drive of a host directory: the one it was given already, else the
// first free letter from D:; 0 when none is left.
char DriveForDirectory(const std::string& directory, HostCommandLine& line, std::vector<std::string>& mappedDirectories)
{
    // Entries look like "D:/srv/collection", so the comparison starts at position 2 and the letter
    // is the first character. Two files of one directory thus share a drive instead of using up
    // two letters.
    for (const std::string& mapped : mappedDirectories)
        if (mapped.compare(2, std::string::npos, directory) == 0)
            return mapped[0];
    for (char candidate = 'D'; candidate <= 'Z'; ++candidate) {
        // A letter is free only when no mapping names it and no partition will claim it.
        // ReservePartitionLetters must therefore have run before the first call.
        if (LetterUsed(line.options, candidate) || line.partitionLetters[candidate - 'A'])
            continue;
        // Adding a mapping can move the whole vector, so no caller may hold a reference from
        // MappingFor across this call. The new drive is also noted in mappedDirectories, where the
        // next call finds it.
        line.options.drives.push_back({candidate, directory, "", false});
        mappedDirectories.push_back(std::string(1, candidate) + ":" + directory);
        return candidate;
    }
    return 0;
}

bool IsLogSwitch(const std::string& argument)
{
    // Only the first two characters count, so "-R", "-r" and "-RD:\X.LOG" all match.
    return argument.size() >= 2 && argument[0] == '-' && (argument[1] == 'R' || argument[1] == 'r');
}

// -R with an absolute host path ("-R/srv/logs/hd.log"): the file's directory
// gets a drive and the switch names the file there. A file not there yet is
// made now, empty and only if it still does not exist, so that the report
// keeps the name as typed (a new file of a directory drive is named in
// upper case). False leaves the argument as it was.
bool MapLogPath(std::string& argument, HostCommandLine& line, std::vector<std::string>& mappedDirectories)
{
    // The shortest switch that can name a file is "-R/x", four characters. A DOS path or a
    // relative name after -R is left for the program.
    if (!IsLogSwitch(argument) || argument.size() < 4 || argument[2] != '/')
        return false;
    const std::string host = argument.substr(2);
    const size_t slash = host.rfind('/');
    const std::string name = host.substr(slash + 1);
    if (name.empty() || !IsListableHostName(name))
        return false;
    // The directory is resolved rather than the file, which may not exist yet. For "/hd.log" the
    // part before the slash is empty, so the root is named outright. realpath allocates the
    // result, which is copied and then freed.
    char* resolved = realpath(slash == 0 ? "/" : host.substr(0, slash).c_str(), nullptr);
    if (resolved == nullptr)
        return false;
    const std::string directory = resolved;
    free(resolved);
    const std::string file = directory + (directory == "/" ? "" : "/") + name;
    // With O_EXCL an existing file is neither opened nor truncated, and a link of that name is not
    // followed. Failure is not tested here because the lstat below decides: a file already there
    // passes, one that could not be made does not.
    const int made = open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (made >= 0)
        close(made);
    struct stat st = {};
    // lstat looks at the name itself, so a link is not accepted as the log even when it leads to a
    // regular file.
    if (lstat(file.c_str(), &st) != 0 || !S_ISREG(st.st_mode))
        return false;
    const char letter = DriveForDirectory(directory, line, mappedDirectories);
    if (letter == 0)
        return false;
    // With D: as the drive, "-R/srv/logs/hd.log" becomes "-RD:\HD.LOG". The switch stays in front,
    // so KeepReportOnTheHost still recognises the argument; the note leaves those two characters
    // out.
    argument = "-R" + std::string(1, letter) + ":\\" + ListedNameIn(directory, name);
    line.notes.push_back("tlvscan: the log file " + host + " is " + argument.substr(2));
    return true;
}

// The report never goes into a scanned disk image: when C: is an image's
// file system and no -R names a log file, the log is TLVSCAN.LOG of the
// directory the run started in, on a drive of its own.
void KeepReportOnTheHost(HostCommandLine& line, const std::string& workingDirectory,
                         std::vector<std::string>& mappedDirectories)
{
    // This is a copy on purpose: DriveForDirectory below adds to options.drives, which could leave
    // a reference pointing at freed memory.
    const HostDriveMapping c = MappingFor(line.options, 'C');
    // There is nothing to do when C: has no image, when a directory supplies its files, or when
    // there are no program arguments and so only the usage screen appears.
    if (c.diskImage.empty() || !c.directory.empty() || line.programArguments.empty())
        return;
    const std::string& first = line.programArguments.front();
    if (!first.empty() && uint8_t(first[0]) < 0x20)
        return;   // a caller mode: its report is the caller's business
    // A switch already rewritten by MapLogPath still begins with -R, so one test covers DOS names
    // and host paths alike.
    for (const std::string& argument : line.programArguments)
        if (IsLogSwitch(argument))
            return;
    // If an argument already gave the working directory a drive, that drive is used again. With no
    // letter left the arguments stay as they are.
    const char letter = DriveForDirectory(workingDirectory, line, mappedDirectories);
    if (letter == 0)
        return;
    line.programArguments.push_back("-R" + std::string(1, letter) + ":\\TLVSCAN.LOG");
    line.notes.push_back("tlvscan: C: is a disk image; the report goes to " + workingDirectory +
                         (workingDirectory == "/" ? "" : "/") + "TLVSCAN.LOG");
}

// Gives an existing absolute host path a drive; false leaves it unchanged.
bool MapHostPath(std::string& argument, HostCommandLine& line, std::vector<std::string>& mappedDirectories)
{
    struct stat st = {};
    // stat follows links, so a link to a directory or file is accepted and realpath then names its
    // target. An argument that only looks like a path, such as a switch starting with a slash,
    // stays unchanged when nothing of that name exists.
    if (argument.empty() || argument[0] != '/' || stat(argument.c_str(), &st) != 0)
        return false;
    if (!S_ISDIR(st.st_mode) && !S_ISREG(st.st_mode))
        return false;
    char* resolved = realpath(argument.c_str(), nullptr);
    if (resolved == nullptr)
        return false;
    std::string real = resolved;
    free(resolved);
    std::string directory = real;
    std::string name;
    // A file is split into its directory, which becomes the drive, and its name:
    // "/srv/collection/run.com" gives "/srv/collection" and "run.com". For a file in the root the
    // directory part would be empty, so "/" is put in.
    if (S_ISREG(st.st_mode)) {
        const size_t slash = real.rfind('/');
        directory = slash == 0 ? "/" : real.substr(0, slash);
        name = real.substr(slash + 1);
        // A name the directory drive would not list could not be found by the program either, so
        // such a file gets no drive.
        if (!IsListableHostName(name))
            return false;
    }
    const char letter = DriveForDirectory(directory, line, mappedDirectories);
    if (letter == 0)
        return false;
    // A directory becomes the root of its drive, "D:\", and a file becomes "D:\RUN.COM".
    const std::string dosPath = std::string(1, letter) + ":\\" + (name.empty() ? "" : ListedNameIn(directory, name));
    // The note quotes the argument as typed, so it must be built before the argument is
    // overwritten.
    line.notes.push_back("tlvscan: " + argument +
                         (name.empty() ? " is drive " + std::string(1, letter) + ":" : " is " + dosPath));
    argument = dosPath;
    return true;
}

}   // namespace

// Works in two passes: the options are all applied first, and only then are letters given to
// partitions, host paths and the log. That way --drive or --disk at the end of the line still
// keeps its letter from being handed out.
HostCommandLine ParseHostCommandLine(int argc, const char* const* argv, const std::string& workingDirectory)
{
    HostCommandLine line;
    bool optionsEnded = false;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument = argv[i];
        // Only a leading double dash marks a host option, so the program's own switches with a
        // single dash pass through. After a lone "--", which is itself dropped, everything passes.
        if (optionsEnded || argument.rfind("--", 0) != 0) {
            line.programArguments.emplace_back(argument);
            continue;
        }
        if (argument == "--") {
            optionsEnded = true;
            continue;
        }
        // Without an equals sign the position is npos, and substr then yields the whole argument
        // as the name.
        const size_t equals = argument.find('=');
        const std::string_view name = argument.substr(0, equals);
        const HostOptionEntry* known = nullptr;
        for (const HostOptionEntry& option : Options)
            if (name == option.name)
                known = &option;
        if (known == nullptr) {
            line.command = HostCommand::Error;
            line.error = "unknown option " + std::string(name);
            return line;
        }
        std::string_view value;
        if (equals != std::string_view::npos) {
            value = argument.substr(equals + 1);
        } else if (known->takesValue) {
            // The value is the next argument whatever it looks like, even one starting with "--".
            // Taking it advances i, so the loop does not see it again.
            if (i + 1 >= argc) {
                line.command = HostCommand::Error;
                line.error = std::string(name) + " needs a value";
                return line;
            }
            value = argv[++i];
        }
        // ApplyOption has already put its message into line.error, so only the command is set
        // here.
        if (!ApplyOption(name, value, line)) {
            line.command = HostCommand::Error;
            return line;
        }
    }
    // Help and version stop before the mapping, which opens images and may create a log file.
    if (line.command != HostCommand::Run)
        return line;
    // C: is the working directory unless --drive or --disk says otherwise.
    HostDriveMapping& c = MappingFor(line.options, 'C');
    // A mapping of C: made by --readonly alone has neither field set, so it gets the working
    // directory and stays write-protected. This is the last use of the reference before more
    // mappings are added.
    if (c.directory.empty() && c.diskImage.empty())
        c.directory = workingDirectory;
    // C: must be settled before this, since it counts as taken, and no host path may have a letter
    // yet, or a partition could find its letter gone.
    ReservePartitionLetters(line);
    std::vector<std::string> mappedDirectories;
    // At most one of the two can change an argument, as one needs a leading "-R" and the other a
    // leading slash. Letters are given in the order of the arguments.
    for (std::string& argument : line.programArguments)
        if (!MapLogPath(argument, line, mappedDirectories))
            (void)MapHostPath(argument, line, mappedDirectories);
    // Comes last, so the user's own paths get the first free letters and a log switch among the
    // arguments has already been rewritten.
    KeepReportOnTheHost(line, workingDirectory, mappedDirectories);
    return line;
}

std::vector<std::string> HostOptionNames()
{
    // Built from the table the parser uses and in its order, so the two cannot disagree.
    std::vector<std::string> names;
    for (const HostOptionEntry& option : Options)
        names.emplace_back(option.name);
    return names;
}

std::string HostVersionLine()
{
    std::string line = "tlvscan 2.93 for Linux (";
#if defined(__x86_64__)
    line += "x86_64";
#elif defined(__aarch64__)
    line += "aarch64";
#else
    line += "unknown machine";
#endif
#if defined(__clang__)
    // The version macro is a string literal that joins the text beside it. clang has to be tested
    // first because it defines __GNUC__ as well.
    line += ", clang " __clang_version__;
#elif defined(__GNUC__)
    line += ", GCC " __VERSION__;
#endif
    // TLVSCAN_BUILD_TYPE must be defined as a quoted string, since it is joined to its neighbours
    // at compile time.
    line += ", " TLVSCAN_BUILD_TYPE " build";
#if defined(__SANITIZE_ADDRESS__)
    line += ", AddressSanitizer";
#endif
    return line + ")\n";
}

bool NeedsInputNote(const HostCommandLine& line, bool inputIsTerminal)
{
    // No note is due when a person is at the terminal, when scripted keys give the answers, or
    // when the program only shows its usage screen.
    if (inputIsTerminal || line.options.console.hasKeyScript || line.programArguments.empty())
        return false;
    // Any switch starting with -b in either case counts as an unattended run, "-BI" among them.
    for (const std::string& argument : line.programArguments)
        if (argument.size() >= 2 && argument[0] == '-' && (argument[1] == 'b' || argument[1] == 'B'))
            return false;
    return true;
}

std::string HostHelpText()
{
    // The text is written by hand and not derived from the Options table. A new option, a changed
    // bound or a changed default, such as the 256, 100 and 8 of the archive limits, has to be
    // repeated here.
    std::string text = "tlvscan 2.93 for Linux: the host machine the scanner runs on.\n"
                       "Usage: tlvscan [host options] [--] [program arguments]\n"
                       "\n"
                       "Host options (anywhere before a lone \"--\"; everything else goes to the program):\n"
                       "  --drive L:=DIR        drive L: is the host directory DIR. Without it, C: is the\n"
                       "                        directory tlvscan was started in, and C: is the current drive.\n"
                       "                        Names are listed in upper case and found in any case; two names\n"
                       "                        differing only in case are both listed, in their own spelling.\n"
                       "  --disk L:=IMAGE       drive L: has the disk image IMAGE: for A:/B: a diskette\n"
                       "                        (BIOS 00h/01h), for C: on a hard disk with partition record\n"
                       "                        (BIOS 80h + L - C:); the DOS drive is its first DOS partition.\n"
                       "                        Its other DOS partitions are the next free letters, as DOS\n"
                       "                        gives them (logical drives, then further primaries).\n"
                       "                        Its FAT12/16/32 file system is the drive's files, unless --drive\n"
                       "                        gives the same letter a directory: then the image gives only\n"
                       "                        the sectors (boot records) and the directory the files.\n"
                       "                        The image file changes only when the run changes something,\n"
                       "                        all at once at the end (a copy beside it renamed over it).\n"
                       "                        A damaged file system, or an image shorter than its boot\n"
                       "                        sector says, is read as far as it goes and never\n"
                       "                        written. Besides raw images: ImageDisk (IMD), TeleDisk (TD0),\n"
                       "                        CopyQM and CPC DSK diskettes, read through LibDsk and\n"
                       "                        write-protected.\n"
                       "  --disk D:=CD.ISO      from D: on, an ISO 9660 image is a read-only CD-ROM drive: the\n"
                       "                        disc's files by their primary names, as DOS shows a CD-ROM.\n"
                       "  --disk A:=ONE,TWO,... a stack of diskettes, also --disk A:=@LIST (a file of one image\n"
                       "                        path a line): each \"Insert new disk\" puts the next one in the\n"
                       "                        drive without waiting; after the last the answer is Esc.\n"
                       "  --readonly L:         drive L: is write-protected (files and sectors).\n"
                       "  --memory FILE         FILE is the low megabyte of memory (shorter files are padded\n"
                       "                        with zeros); INT 12h and the tick count start from its BIOS data.\n"
                       "                        The memory scan searches it (without it memory is all zeros).\n"
                       "  --dos-version M.N     the DOS version reported (5.0 by default). It also tells the\n"
                       "                        memory scan where DOS keeps its disk buffers: for 2.x and 3.0\n"
                       "                        a chain from the far pointer at list of lists + 13h, for 3.1 to\n"
                       "                        3.x from + 12h, for 4.0 and later the buffer information\n"
                       "                        record that the far pointer at + 12h names.\n"
                       "  --list-of-lists S:O   DOS's list of lists lies at hex segment S, offset O of --memory.\n"
                       "                        The memory scan labels a hit \"(DOS Memory)\" inside DOS's first\n"
                       "                        memory block (its segment is the word at S:O-2, its size in\n"
                       "                        paragraphs the word at offset 3 of it) and \"(Disk Buffer)\"\n"
                       "                        inside a buffer's 512 data bytes. Without this option no hit\n"
                       "                        gets either label; damaged chains simply end the search.\n"
                       "  --cmos FILE           FILE holds CMOS registers 00h-3Fh; writes to them go back to it.\n"
                       "  --date YYYY-MM-DD[THH:MM:SS]\n"
                       "                        the machine's clock starts at that moment.\n"
                       "  --keys TEXT           script the keyboard (notation below).\n"
                       "  --screen FILE         write the final 80x25 screen to FILE at exit.\n"
                       "  --printer FILE        what goes to PRN is appended to FILE (without it PRN cannot\n"
                       "                        be opened).\n"
                       "  --signatures FILE     FILE holds extra signature records in the extended signature\n"
                       "                        format, one Name:TargetType:Offset:HexSignature line a record\n"
                       "                        (target type 0, offset *; hex with ?? for any byte, * and\n"
                       "                        {n}, {n-m}, {-m}, {n-} for gaps). They are searched beside the\n"
                       "                        built-in signatures; lines that cannot be used are skipped\n"
                       "                        with a message each. May be given more than once.\n"
                       "  --boot-signatures FILE  the same, for boot and partition record viruses.\n"
                       "  --all-signatures      also search every public DOS-era scan string the program\n"
                       "                        carries (about 9,500 beyond the built-in signatures).\n"
                       "  --no-read-ahead       read each file only as it is scanned. By default two\n"
                       "                        reader threads read the ends of a directory's program\n"
                       "                        files ahead of the scan (through io_uring where the kernel\n"
                       "                        allows it); a file changed meanwhile is read again, so the\n"
                       "                        scan sees the same either way.\n"
                       "  --findings FILE       write every finding to FILE as it is made, one JSON object a\n"
                       "                        line, and a summary object at the end (see docs/findings.md);\n"
                       "                        - is standard output (the screen then goes to standard error).\n"
                       "  --archives            open archives (ZIP, LZH/LHA, ARJ, ISO 9660; CAB and 7z) and\n"
                       "                        scan their members in memory, archives and diskette images\n"
                       "                        inside them too.\n"
                       "                        Without -A only files named .ZIP .ARJ .LZH .LHA .ISO\n"
                       "                        are opened; an infected member makes the archive infected (it\n"
                       "                        may be renamed or removed, never repaired or rewritten).\n"
                       "  --archive-limit MIB   unpack at most MIB MiB from one archive (256); beyond it, and\n"
                       "  --archive-ratio N     beyond N unpacked bytes per byte of the archive (100), and\n"
                       "  --archive-depth N     beyond N archives one inside another (8), the archive is\n"
                       "                        uncertain.\n"
                       "  --help                this text.\n"
                       "  --list                also write one line for every finding to standard output as\n"
                       "                        it is made: \"HOSTPATH: NAME FOUND\".\n"
                       "  --version             one line: the name, the version and how it was built.\n"
                       "\n"
                       "A program argument that names an existing host directory or file by an absolute\n"
                       "path, such as /srv/collection, gets a drive of its own (the first free letter from\n"
                       "D:), and the program sees D:\\ instead; a note on standard error tells which.\n"
                       "Host names that cannot be DOS names (control characters and the like), devices,\n"
                       "pipes, links leading out of a drive and other file systems are not shown to the\n"
                       "program. NO_COLOR turns colours off.\n"
                       "\n"
                       "Keys:\n";
    text += KeyScriptHelp();
    text += "\nRun with no arguments for the program's own usage screen.\n";
    return text;
}

// Sets things up in a fixed order: command line, machine, findings, console, then the program's
// settings and arguments. Each step that can fail returns 2 with a message on standard error; once
// the console has started, the process ends through DosExit.
int HostMain(int argc, char** argv, ProgramEntry run)
{
    // With a null buffer getcwd allocates the result, which is freed after the copy. If it fails,
    // "." stands in, and free accepts the null pointer.
    char* here = getcwd(nullptr, 0);
    const std::string workingDirectory = here != nullptr ? here : ".";
    free(here);
    HostCommandLine line = ParseHostCommandLine(argc, argv, workingDirectory);
    if (line.command == HostCommand::Error) {
        fprintf(stderr, "tlvscan: %s\nRun \"tlvscan --help\" for the host options.\n", line.error.c_str());
        return 2;
    }
    if (line.command != HostCommand::Run) {
        // The temporary string lives until fputs returns, so its c_str stays valid for the call.
        fputs(line.command == HostCommand::Help ? HostHelpText().c_str() : HostVersionLine().c_str(), stdout);
        return 0;
    }
    const char* noColor = getenv("NO_COLOR");
    // By the NO_COLOR convention the variable counts only when it is set and not empty.
    line.options.console.noColor = noColor != nullptr && *noColor != '\0';
    std::string error;
    // Until release() below the pointer owns the machine, so each early return after this one also
    // takes the machine down.
    std::unique_ptr<PlatformBackend> backend = MakeHostBackend(line.options, error);
    if (backend == nullptr) {
        fprintf(stderr, "tlvscan: %s\n", error.c_str());
        return 2;
    }
    // The notes wait until the machine has been built, so a failed start shows only its error, and
    // they come before the console starts and takes over the screen.
    for (const std::string& note : line.notes)
        fprintf(stderr, "%s\n", note.c_str());
    if (NeedsInputNote(line, isatty(STDIN_FILENO) != 0))
        fputs(InputNote, stderr);
    // "--findings -" and --list would mix JSON lines and plain lines in one stream, so the pair is
    // refused before either has written anything.
    if (line.listFindings && line.findingsFile == "-") {
        fprintf(stderr, "tlvscan: --list and --findings - both want standard output\n");
        return 2;
    }
    FindingsStart(line.listFindings);
    if (!line.findingsFile.empty() && !FindingsLogOpen(line.findingsFile, error)) {
        fprintf(stderr, "tlvscan: %s\n", error.c_str());
        return 2;
    }
    // With the findings on standard output the screen goes to standard
    // error, so that the output holds JSON lines only.
    const bool findingsOnOutput = line.findingsFile == "-";
    if (!HostConsoleStartOn(line.options.console, STDIN_FILENO, findingsOnOutput ? STDERR_FILENO : STDOUT_FILENO,
                            error)) {
        fprintf(stderr, "tlvscan: %s\n", error.c_str());
        return 2;
    }
    // The machine and the arguments live until the process ends in DosExit.
    InstallBackend(backend.release());
    SetMediumNameSource(HostMediumName);
    static std::vector<HostMachineOptions::SignatureFile> signatureFiles;
    static std::vector<SignatureDatabase> databases;
    // The files are moved in as a whole before the databases are built from them. Both vectors are
    // static and unchanged afterwards, so whatever refers to their contents stays valid while the
    // program runs.
    signatureFiles = std::move(line.options.signatureFiles);
    for (const HostMachineOptions::SignatureFile& file : signatureFiles)
        databases.push_back({file.path, file.text, file.boot});
    SetSignatureDatabases({databases, line.options.allSignatures});
    SetArchiveSettings(line.archives);
    SetDiskImageUnpacker(UnpackDiskImageBytes);
    static std::vector<std::string> arguments;
    static std::vector<char*> pointers;
    // The strings get their final place here, before pointers into them are taken. Adding to or
    // changing this vector afterwards could leave those pointers dangling.
    arguments = std::move(line.programArguments);
    // The program finds its own file for the self-check by argument 0.
    static std::string self;
    // The drive number counts from A: as 0, so 2 gives "C:\DEV\" followed by the device name. If
    // the executable cannot be read, self stays empty and argument 0 is the one the process was
    // started with.
    if (access("/proc/self/exe", R_OK) == 0)
        self = std::string(1, char(DosGetCurrentDrive() + 'A')) + ":\\DEV\\" + ProgramDeviceName;
    pointers.push_back(self.empty() ? argv[0] : self.data());
    for (std::string& argument : arguments)
        pointers.push_back(argument.data());
    // The program gets a list ended by a null pointer, as main does. The count leaves that entry
    // out: two arguments make four pointers and a count of 3.
    pointers.push_back(nullptr);
    run(int(pointers.size() - 1), pointers.data());
    // A program that simply returns ends here with code 0, so the exit work of the machine is done
    // on this path too.
    DosExit(0);
}
