// The targets of a run: joining the arguments, the canonical and full forms
// of a target, the wildcard split, what a target is, what kind of drive it
// lies on, and whether that drive can be written.
//
//   "C:"      -> C:\ (or C:\DOS when \DOS is current)   directory
//   "*.COM"   -> C:\ with runState.wildcardMask *.COM             directory
//   "A:\X.COM"                                           file
#include <cstring>
#include <span>

#include "console/console.h"
#include "driver/driver.h"
#include "platform/platform.h"
#include "run_services/text.h"
#include "run_state/settings.h"

namespace {

bool IsSeparator(char c)
{
    return c == '\\' || c == '/';
}

// A path cut into its four parts, as DOS's run-time library splits it:
// drive "C:", directory up to its last separator, name, extension from the
// last dot of the final component.
struct PathParts {
    char drive[3] = {};
    char directory[TargetPathMax + 1] = {};
    char name[TargetPathMax + 1] = {};
    char extension[TargetPathMax + 1] = {};
};

PathParts SplitPath(std::string_view path)
{
    PathParts parts;
    if (path.size() >= 2 && path[1] == ':') {
        parts.drive[0] = path[0];
        parts.drive[1] = ':';
        path.remove_prefix(2);
    }
    size_t nameStart = 0;
    for (size_t i = 0; i < path.size(); ++i)
        if (IsSeparator(path[i]))
            nameStart = i + 1;
    const std::string_view last = path.substr(nameStart);
    const size_t dot = last.rfind('.');
    const size_t nameLength = dot == std::string_view::npos ? last.size() : dot;
    (void)CopyText(parts.directory, sizeof parts.directory, path.substr(0, nameStart));
    (void)CopyText(parts.name, sizeof parts.name, last.substr(0, nameLength));
    (void)CopyText(parts.extension, sizeof parts.extension, last.substr(nameLength));
    return parts;
}

char CurrentDriveLetter()
{
    return char('A' + DosGetCurrentDrive());
}

// "\" + the current directory of the drive named by letter, "\" at the root
// or when it cannot be asked.
std::string CurrentDirectoryOf(char letter)
{
    char current[64] = {};
    const uint8_t drive = uint8_t(FoldUpper(letter) - 'A' + 1);
    std::string result = "\\";
    if (DosGetCurrentDirectory(drive, current) == DosError::None) {
        current[sizeof current - 1] = '\0';
        result += current;
    }
    return result;
}

// Replaces the server component of a network name "\\server\share..." by
// the name of the file server the drive is connected to. Anything the shell
// answers out of range leaves the name as it is.
void NameConnectedServer(char driveLetter, char (&path)[TargetPathMax + 1])
{
    const char letter = FoldUpper(driveLetter);
    if (letter < 'A' || letter > 'Z')
        return;
    uint8_t connections[32] = {};
    if (!NetwareDriveConnectionTable(connections))
        return;
    const uint8_t number = connections[letter - 'A'];
    if (number < 1 || number > 8)
        return;
    uint8_t servers[8 * 48] = {};
    if (!NetwareServerNameTable(servers))
        return;
    const uint8_t* entry = servers + (number - 1) * 48;
    size_t nameLength = 0;
    while (nameLength < 47 && entry[nameLength] != 0)
        ++nameLength;
    std::string_view rest;
    const std::string_view old(path);
    for (size_t i = 2; i < old.size(); ++i) {
        if (IsSeparator(old[i])) {
            rest = old.substr(i);
            break;
        }
    }
    std::string result = "\\\\";
    result.append(reinterpret_cast<const char*>(entry), nameLength);
    result.append(rest);
    char replaced[TargetPathMax + 1];
    if (CopyText(replaced, sizeof replaced, result))
        std::memcpy(path, replaced, sizeof replaced);
}

// Whether a directory named with its trailing separator is there: a drive's
// root when the drive answers, any other directory when it is listed as one.
// (Taken at its word, "Q:\" on a machine without Q: would be scanned and
// reported clean.)
bool DirectoryExists(const char* withSeparator)
{
    const CriticalErrorProbe probe;
    bool exists = false;
    std::string path(withSeparator);
    while (path.size() > 1 && IsSeparator(path.back()))
        path.pop_back();
    if (path.size() == 2 && path[1] == ':') {
        char current[64];
        exists = DosGetCurrentDirectory(uint8_t(FoldUpper(path[0]) - 'A' + 1), current) == DosError::None;
    } else {
        const AttributeResult status = DosGetAttributes(path.c_str());
        exists = status.error == DosError::None && (status.attributes & Attr::Directory) != 0;
    }
    return exists;
}

}   // namespace

std::string JoinTargets(int argc, const char* const* argv, const char* fallback)
{
    std::string joined;
    for (int i = 1; i < argc; ++i) {
        const std::string_view argument(argv[i]);
        if (argument.empty() || argument[0] == '-')
            continue;
        size_t start = 0;
        while (start < argument.size()) {
            const size_t blank = argument.find(' ', start);
            const size_t end = blank == std::string_view::npos ? argument.size() : blank;
            if (end > start) {
                if (!joined.empty())
                    joined += ' ';
                joined.append(argument.substr(start, end - start));
            }
            start = end + 1;
        }
    }
    return joined.empty() ? std::string(fallback) : joined;
}

CanonicalPath CanonicalTarget(const char* target)
{
    CanonicalPath result;
    if (!CopyText(result.path, sizeof result.path, target)) {
        result.failed = true;
        return result;
    }
    if (DosVersion().major < 3 || !NetwareShellPresent())
        return result;

    const PathParts parts = SplitPath(target);
    const char driveLetter = parts.drive[0] != '\0' ? parts.drive[0] : CurrentDriveLetter();
    const bool hasDirectory = parts.directory[0] != '\0';
    const bool hasName = parts.name[0] != '\0' || parts.extension[0] != '\0';
    std::string request{driveLetter, ':'};
    if (hasDirectory) {
        request += parts.directory;
    } else {
        request += CurrentDirectoryOf(driveLetter);
        if (request.back() != '\\')
            request += '\\';
    }
    if (hasName) {
        request += parts.name;
        request += parts.extension;
    } else {
        request += "XXX";
    }

    char canonical[128] = {};
    bool resolved = false;
    for (int attempt = 0; attempt < 5 && !resolved; ++attempt)
        resolved = DosTruename(request.c_str(), canonical) == DosError::None;
    if (!resolved) {
        result.failed = true;
        return result;
    }
    canonical[sizeof canonical - 1] = '\0';
    char path[TargetPathMax + 1];
    std::memcpy(path, canonical, sizeof path);
    if (path[0] == '\\')
        NameConnectedServer(driveLetter, path);
    else if (path[1] != ':')
        return result;

    size_t length = std::strlen(path);
    if (!hasName && length >= 3) {
        length -= 3;
        if (!hasDirectory && length > 0 && path[length - 1] == '\\')
            --length;
        path[length] = '\0';
    }
    std::memcpy(result.path, path, sizeof path);
    return result;
}

bool FullPath(const char* target, char (&out)[TargetPathMax + 1])
{
    if (target[0] == '\\' && target[1] == '\\')
        return CopyText(out, sizeof out, target);
    const PathParts parts = SplitPath(target);
    std::string merged;
    if (parts.drive[0] != '\0')
        merged = parts.drive;
    else
        merged = {CurrentDriveLetter(), ':'};
    std::string directory = parts.directory;
    if (directory.empty())
        directory = CurrentDirectoryOf(merged[0]);
    merged += directory;
    if (!IsSeparator(merged.back()))
        merged += '\\';
    merged += parts.name;
    merged += parts.extension;
    if (parts.name[0] == '\0' && parts.extension[0] == '\0' && directory.size() > 1)
        merged.pop_back();
    return CopyText(out, sizeof out, merged);
}

bool SplitWildcard(char* path)
{
    if (std::strpbrk(path, "?*") == nullptr) {
        runState.wildcardMask[0] = '\0';
        return false;
    }
    size_t cut = std::strlen(path);
    while (cut > 0 && !IsSeparator(path[cut - 1]) && path[cut - 1] != ':')
        --cut;
    (void)CopyText(runState.wildcardMask, sizeof runState.wildcardMask, path + cut);
    path[cut] = '\0';
    return true;
}

TargetKind ClassifyTarget(const char* path)
{
    // Room for the appended "\" and "\NUL".
    char copy[TargetPathMax + 8];
    if (!CopyText(copy, TargetPathMax + 1, path))
        return TargetKind::Missing;
    size_t length = std::strlen(copy);
    bool network = copy[0] == '\\' && copy[1] == '\\';
    if (length == 2 && copy[1] == ':') {
        copy[length++] = '\\';
    } else if (network) {
        const char* serverEnd = std::strpbrk(copy + 2, "\\/");
        if (serverEnd == nullptr || std::strpbrk(serverEnd + 1, "\\/") == nullptr)
            copy[length++] = '\\';
    }
    copy[length] = '\0';
    if (length > 0 && IsSeparator(copy[length - 1]))
        return network || DirectoryExists(copy) ? TargetKind::Directory : TargetKind::Missing;

    // Disk errors while looking are only noted; no dialog.
    CriticalErrorProbe probe;
    TargetKind kind = TargetKind::Directory;
    if (DosGetAttributes(copy).error != DosError::None) {
        bool found = false;
        if (path[0] == '\\') {
            std::strcpy(copy + length, "\\NUL");
            found = DosGetAttributes(copy).error == DosError::None;
        }
        kind = found || network ? TargetKind::Directory : TargetKind::Missing;
    } else {
        probe.Clear();
        const HandleResult opened = DosOpen(copy, OpenMode::Read);
        if (opened.error == DosError::None) {
            DosClose(opened.handle);
            kind = TargetKind::File;
        } else if (probe.Tripped()) {
            kind = TargetKind::Locked;
        }
    }
    return kind;
}

bool IsFixedOrRemote(uint8_t driveIndex)
{
    // Past Z: no drive can answer; and 255 must not wrap to "the default drive".
    if (driveIndex >= 26)
        return true;
    const uint8_t drive = uint8_t(driveIndex + 1);
    const WordResult removable = DosIoctlIsRemovable(drive);
    if (removable.error != DosError::None || removable.value == 1)
        return true;
    const WordResult remote = DosIoctlIsRemote(drive);
    return remote.error != DosError::None || (remote.value & 0x1000) != 0;
}
