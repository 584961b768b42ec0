// How one item is scanned and what its run said (internal/scan_items.h).
#include "collection/internal/scan_items.h"

#include <nlohmann/json.hpp>
#include <string_view>

#include "collection/sha256.h"

namespace {

using Json = nlohmann::json;

// The largest diskette, 2.88 MB; a larger raw image is a hard disk.
constexpr int64_t LargestDisketteBytes = 2949120;

// Folds only the letters A to Z of text, so suffix must be given in lower case: "DISK.IMG" matches
// ".img".
bool EndsWithFolded(const std::string& text, std::string_view suffix)
{
    if (text.size() < suffix.size())
        return false;
    for (size_t i = 0; i < suffix.size(); ++i) {
        char c = text[text.size() - suffix.size() + i];
        if (c >= 'A' && c <= 'Z')
            c = char(c - 'A' + 'a');
        if (c != suffix[i])
            return false;
    }
    return true;
}

// Judges by the name alone; the size decides later whether the image is a diskette or a hard disk.
bool IsDiskImageName(const std::string& path)
{
    for (const char* suffix : {".img", ".ima", ".dsk", ".vfd", ".flp", ".imd", ".td0", ".cqm", ".raw", ".bin", ".360",
                               ".720", ".120", ".144", ".288"})
        if (EndsWithFolded(path, suffix))
            return true;
    return false;
}

// A missing key and a value of another type both give "", so an odd findings line cannot throw
// here.
std::string TextOf(const Json& object, const char* key)
{
    const auto found = object.find(key);
    if (found == object.end() || !found->is_string())
        return "";
    return found->get<std::string>();
}

// Gives 0 for a missing key and for anything but an integer; 3.0 counts as 0 too.
int64_t NumberOf(const Json& object, const char* key)
{
    const auto found = object.find(key);
    return found != object.end() && found->is_number_integer() ? found->get<int64_t>() : 0;
}

// The members of an archive on the way to the file, outermost first: an
// array of names, or one text, as the findings line gives them.
std::string MembersOf(const Json& finding)
{
    // The first key holding a text or an array wins; another type falls through to the next key.
    // ["A.ZIP","B.ZIP"] gives "A.ZIP > B.ZIP", and an empty array gives "" without trying further
    // keys.
    for (const char* key : {"archive_members", "archive_path", "members"}) {
        const auto found = finding.find(key);
        if (found == finding.end())
            continue;
        if (found->is_string())
            return found->get<std::string>();
        if (!found->is_array())
            continue;
        std::string joined;
        for (const Json& member : *found)
            if (member.is_string())
                joined += (joined.empty() ? "" : " > ") + member.get<std::string>();
        return joined;
    }
    return "";
}

// The sizes of the common diskette formats, 160 KB to 2.88 MB (DMF too).
bool IsDisketteSize(int64_t sizeBytes)
{
    // Only an exact size matches: 1440 stands for 1474560 bytes, and one byte more is no diskette.
    for (const int64_t kilobytes : {160, 180, 320, 360, 720, 1200, 1440, 1680, 1722, 2880})
        if (sizeBytes == kilobytes * 1024)
            return true;
    return false;
}

}   // namespace

// The path must be absolute, as ItemKey makes it, since it is split at its last slash. The item is
// mapped to a drive letter by its kind: D: for a directory or plain file, C: for a hard disk
// image, A: for a diskette image.
std::vector<std::string> ItemArguments(const std::string& path, bool directory, int64_t sizeBytes,
                                       const std::string& findings, const std::vector<std::string>& switches)
{
    std::vector<std::string> arguments = {"--findings", findings};
    if (directory) {
        arguments.insert(arguments.end(), {"--drive", "D:=" + path, "D:\\"});
    } else if (IsDiskImageName(path) || IsDisketteSize(sizeBytes)) {
        // For these three suffixes the file size is not taken as the disk's size, so they are
        // diskettes however large. A 10000000-byte "hd.img" goes to C:, while a 1474560-byte
        // "boot.dat" goes to A: by its size.
        const bool hardDisk = sizeBytes > LargestDisketteBytes && !EndsWithFolded(path, ".imd") &&
                              !EndsWithFolded(path, ".td0") && !EndsWithFolded(path, ".cqm");
        if (hardDisk)
            arguments.insert(arguments.end(), {"--disk", "C:=" + path, "C:\\"});
        else
            arguments.insert(arguments.end(), {"--disk", "A:=" + path, "A:\\", "-F"});
    } else {
        const size_t slash = path.rfind('/');
        // The file's directory becomes the drive and only the file is named: "/s/X.COM" gives
        // D:=/s and D:\X.COM. For "/X.COM" the part before the slash is empty, so the root is set
        // explicitly.
        const std::string directoryPart = slash == 0 ? "/" : path.substr(0, slash);
        arguments.insert(arguments.end(), {"--drive", "D:=" + directoryPart, "D:\\" + path.substr(slash + 1)});
    }
    arguments.insert(arguments.end(), switches.begin(), switches.end());
    return arguments;
}

// Reads the findings line by line and tolerates a run that broke off: without a summary line,
// summary stays false and Finish records an error.
RunOutcome ReadOutcome(const std::string& findingsText)
{
    RunOutcome outcome;
    size_t start = 0;
    while (start < findingsText.size()) {
        size_t end = findingsText.find('\n', start);
        if (end == std::string::npos)
            break;   // a line cut by a kill is no line
        const std::string line = findingsText.substr(start, end - start);
        start = end + 1;
        // With exceptions off, a malformed line gives a discarded value, which is no object and is
        // skipped.
        const Json object = Json::parse(line, nullptr, false);
        if (!object.is_object())
            continue;
        const std::string type = TextOf(object, "type");
        if (type == "finding") {
            // The values fill the row by position, so their order must follow the fields of
            // FindingRow.
            outcome.findings.push_back({TextOf(object, "virus"), TextOf(object, "object"), TextOf(object, "dos_path"),
                                        TextOf(object, "path_in_image"), MembersOf(object), TextOf(object, "method"),
                                        TextOf(object, "source"), TextOf(object, "action")});
            outcome.lines.push_back(line);
        } else if (type == "uncertain" && outcome.notChecked.empty()) {
            outcome.notChecked = TextOf(object, "dos_path") + ": " + TextOf(object, "not_checked");
        } else if (type == "summary") {
            outcome.summary = true;
            const auto completed = object.find("completed");
            outcome.completed = completed != object.end() && completed->is_boolean() && completed->get<bool>();
            outcome.filesExamined = NumberOf(object, "files_examined");
            // A sum over different kinds, used by Finish only to see whether it is above zero.
            outcome.infected = NumberOf(object, "files_infected") + NumberOf(object, "boot_records_infected") +
                               NumberOf(object, "memory_viruses_found");
            outcome.uncertain = NumberOf(object, "files_uncertain");
        }
    }
    return outcome;
}

// Condenses the version line and the signature options into one digest; a stored row with another
// digest is scanned again. Signature files enter by content, so a moved file changes nothing and
// an edited one does. Other switches are not hashed, and the order of the options counts.
std::string SignatureSet(const std::string& versionLine, const std::vector<std::string>& switches)
{
    Sha256 hash;
    hash.Update(versionLine);
    hash.Update("\n");
    for (size_t i = 0; i < switches.size(); ++i) {
        const std::string& option = switches[i];
        if (option == "--all-signatures") {
            hash.Update("all-signatures\n");
            continue;
        }
        std::string file;
        for (const char* name : {"--signatures", "--boot-signatures"}) {
            const std::string prefix = std::string(name) + "=";
            // The value is the next argument, which ++i also keeps from being read as an option. A
            // name that comes last without a value adds nothing.
            if (option == name && i + 1 < switches.size())
                file = switches[++i];
            else if (option.rfind(prefix, 0) == 0)
                file = option.substr(prefix.size());
            else
                continue;
            const std::string digest = Sha256OfFile(file);
            // The option's name is hashed too, so one file used in both roles gives different
            // sets. An unreadable file is marked by its path, and the set changes once it can be
            // read.
            hash.Update(std::string(name) + " " + (digest.empty() ? "unreadable:" + file : digest) + "\n");
            break;
        }
    }
    return hash.Hex();
}
