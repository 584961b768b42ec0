// tlvscan-setpaths: shows or changes the two default database paths that
// the tlvscan program file carries in its patch area.
//
//   tlvscan-setpaths tlvscan                          show the two paths
//   tlvscan-setpaths -p 'D:\DB\PROT.DAT' -i 'D:\DB\INOC.TLO' tlvscan tlvscan.new
//
// The program file itself is never changed: a new file is written beside
// the destination and appears under its name only when it is complete, and
// an existing destination is never replaced.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "integrity/self_check_area.h"
#include "platform/host/posix_file.h"

namespace {

const char Usage[] = "usage: tlvscan-setpaths PROGRAM\n"
                     "       tlvscan-setpaths [-p PROTECTION-PATH] [-i INOCULATION-PATH] PROGRAM COPY\n"
                     "\n"
                     "Without -p and -i, prints the default protection-file and inoculation-file\n"
                     "paths of PROGRAM. With them, writes COPY: PROGRAM with the given paths in\n"
                     "place of its defaults (COPY must not exist yet). The paths are DOS paths as\n"
                     "the program sees them, e.g. 'C:\\TLV\\TOLVA.DAT'; at most 75 characters for\n"
                     "the protection file and 80 for the inoculation file. An empty path makes the\n"
                     "program fall back to C:\\TOLVA.DAT, or to C:\\INOC.TLO with generic repair off.\n";

// offset counts from the start of the patch area, and size includes the zero byte that closes the
// field.
struct Field {
    const char* name;
    uint16_t offset;
    uint16_t size;
};
const Field ProtectionField = {"protection file", PatchArea::ProtectionField, PatchArea::ProtectionFieldSize};
const Field InoculationField = {"inoculation file", PatchArea::InoculationField, PatchArea::InoculationFieldSize};

// Bytes before the blank padding in a field, as the program's own defaults
// are laid out: the path, then zero bytes up to this offset.
constexpr size_t PaddingStart = 17;

bool ReadWholeFile(const char* path, std::vector<unsigned char>& bytes, mode_t& mode)
{
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        std::fprintf(stderr, "tlvscan-setpaths: cannot open %s: %s\n", path, std::strerror(errno));
        return false;
    }
    struct stat info = {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        std::fprintf(stderr, "tlvscan-setpaths: %s is not a regular file\n", path);
        close(fd);
        return false;
    }
    mode = info.st_mode & 07777;
    bytes.clear();
    const bool read = ReadToEnd(fd, bytes);
    if (!read)
        std::fprintf(stderr, "tlvscan-setpaths: cannot read %s: %s\n", path, std::strerror(errno));
    close(fd);
    return read;
}

bool Matches(const std::vector<unsigned char>& bytes, size_t at, const char* marker)
{
    // Counting the zero byte means a longer text that merely begins with the marker does not
    // match: "SOP=>" compares six bytes.
    const size_t length = std::strlen(marker) + 1;   // with its zero byte
    return at + length <= bytes.size() && std::memcmp(bytes.data() + at, marker, length) == 0;
}

// The offset of the one patch area in bytes; reports and fails when there is
// none or more than one.
bool FindPatchArea(const std::vector<unsigned char>& bytes, const char* path, size_t& found)
{
    size_t count = 0;
    for (size_t at = 0; at + PatchArea::Size <= bytes.size(); ++at) {
        if (bytes[at] != 'S' || !Matches(bytes, at + PatchArea::StartMarker, "SOP=>"))
            continue;
        if (!Matches(bytes, at + PatchArea::MiddleMarker, "<==>") ||
            !Matches(bytes, at + PatchArea::EndMarker, "<=EOP"))
            continue;
        found = at;
        ++count;
    }
    if (count == 1)
        return true;
    std::fprintf(stderr, "tlvscan-setpaths: %s: %s\n", path,
                 count == 0 ? "no patch area found; is this a tlvscan program file?"
                            : "more than one patch area found; refusing to guess");
    return false;
}

// Reads up to the first zero byte, so the blank padding behind the path is not shown. A field
// without a zero ends after size - 1 characters.
std::string FieldText(const std::vector<unsigned char>& bytes, size_t area, const Field& field)
{
    std::string text;
    for (size_t i = 0; i + 1 < field.size; ++i) {
        const unsigned char c = bytes[area + field.offset + i];
        if (c == 0)
            break;
        text += char(c);
    }
    return text;
}

bool CheckPath(const Field& field, const std::string& path)
{
    // One byte is left for the closing zero: a field of 76 bytes takes 75 characters. WriteField
    // depends on this check and makes none of its own.
    if (path.size() > size_t(field.size - 1)) {
        std::fprintf(stderr, "tlvscan-setpaths: the %s path is %zu characters long; at most %d fit\n", field.name,
                     path.size(), field.size - 1);
        return false;
    }
    for (const char c : path) {
        // Without the cast, characters from 80h up would be negative where char is signed and
        // would be refused as control characters.
        if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) {
            std::fprintf(stderr, "tlvscan-setpaths: the %s path holds a control character\n", field.name);
            return false;
        }
    }
    return true;
}

void WriteField(std::vector<unsigned char>& bytes, size_t area, const Field& field, const std::string& path)
{
    unsigned char* out = bytes.data() + area + field.offset;
    size_t i = 0;
    for (; i < path.size(); ++i)
        out[i] = static_cast<unsigned char>(path[i]);
    out[i++] = 0;
    for (; i < PaddingStart && i + 1 < field.size; ++i)
        out[i] = 0;
    for (; i + 1 < field.size; ++i)
        out[i] = ' ';
    out[field.size - 1] = 0;
}

// Writes bytes as a new file named destination: first into a temporary file
// beside it, then linked to its name, which fails if the name exists.
bool WriteNewFile(const char* destination, const std::vector<unsigned char>& bytes, mode_t mode)
{
    if (WriteFileAtomically(destination, bytes, mode, AtomicWrite::NewOnly))
        return true;
    std::fprintf(stderr, "tlvscan-setpaths: cannot %s %s: %s\n", errno == EEXIST ? "create" : "write", destination,
                 std::strerror(errno));
    return false;
}

}   // namespace

int main(int argc, char** argv)
{
    const char* protection = nullptr;
    const char* inoculation = nullptr;
    std::vector<const char*> files;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if ((argument == "-p" || argument == "-i") && i + 1 < argc) {
            (argument == "-p" ? protection : inoculation) = argv[++i];
        } else if (argument == "-h" || argument == "--help") {
            std::fputs(Usage, stdout);
            return 0;
        } else if (!argument.empty() && argument[0] == '-') {
            std::fprintf(stderr, "tlvscan-setpaths: unknown option %s\n%s", argv[i], Usage);
            return 2;
        } else {
            files.push_back(argv[i]);
        }
    }
    // Tests for null, not for an empty string: -p '' is a change that writes an empty path.
    const bool change = protection != nullptr || inoculation != nullptr;
    if (files.size() != (change ? 2u : 1u)) {
        std::fputs(Usage, stderr);
        return 2;
    }

    std::vector<unsigned char> bytes;
    mode_t mode = 0;
    size_t area = 0;
    if (!ReadWholeFile(files[0], bytes, mode) || !FindPatchArea(bytes, files[0], area))
        return 1;
    if (!change) {
        std::printf("protection file:  %s\n", FieldText(bytes, area, ProtectionField).c_str());
        std::printf("inoculation file: %s\n", FieldText(bytes, area, InoculationField).c_str());
        return 0;
    }
    // Both paths are checked before either field is written, so one bad path stops the whole
    // change.
    if ((protection != nullptr && !CheckPath(ProtectionField, protection)) ||
        (inoculation != nullptr && !CheckPath(InoculationField, inoculation)))
        return 1;
    if (protection != nullptr)
        WriteField(bytes, area, ProtectionField, protection);
    if (inoculation != nullptr)
        WriteField(bytes, area, InoculationField, inoculation);
    return WriteNewFile(files[1], bytes, mode) ? 0 : 1;
}
