// tlvscan-seal: writes the self-check code into a built tlvscan program
// file, behind the self-check marker in front of the patch area.
//
//   tlvscan-seal build/release/tlvscan
//
// The code is the program's own sum over the finished file (every byte but
// the stored code and the patch area), so the program finds its file
// unchanged at run time. The build runs this after every link. A file with
// no marker or with more than one is refused. The file is replaced whole: a
// new file is written beside it and renamed over it.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "integrity/integrity.h"
#include "integrity/self_check_area.h"
#include "platform/host/posix_file.h"

namespace {

const char Marker[] = "TLV$CK#=";
static_assert(sizeof Marker - 1 == SelfCheckArea::MarkerSize);

bool ReadWholeFile(const char* path, std::vector<uint8_t>& bytes, mode_t& mode)
{
    const int fd = open(path, O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        std::fprintf(stderr, "tlvscan-seal: cannot open %s: %s\n", path, std::strerror(errno));
        return false;
    }
    struct stat info = {};
    if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
        std::fprintf(stderr, "tlvscan-seal: %s is not a regular file\n", path);
        close(fd);
        return false;
    }
    mode = info.st_mode & 07777;
    const bool read = ReadToEnd(fd, bytes);
    if (!read)
        std::fprintf(stderr, "tlvscan-seal: cannot read %s: %s\n", path, std::strerror(errno));
    close(fd);
    return read;
}

// The offset of the one marker that the patch area follows.
bool FindMarker(const std::vector<uint8_t>& bytes, const char* path, size_t& found)
{
    size_t count = 0;
    for (size_t at = 0; at + SelfCheckArea::MarkerSize <= bytes.size(); ++at) {
        if (std::memcmp(bytes.data() + at, Marker, SelfCheckArea::MarkerSize) != 0)
            continue;
        ++count;
        found = at;
    }
    const bool patchFollows = count == 1 && found + SelfCheckArea::Size <= bytes.size() &&
                              std::memcmp(bytes.data() + found + SelfCheckArea::PatchAreaAt, "SOP=>", 6) == 0;
    if (patchFollows)
        return true;
    std::fprintf(stderr, "tlvscan-seal: %s: %s\n", path,
                 count == 0  ? "no self-check marker found; is this a tlvscan program file?"
                 : count > 1 ? "the self-check marker is there more than once; the check would skip the wrong bytes"
                             : "the patch area does not follow the self-check marker");
    return false;
}

bool WriteBeside(const char* path, const std::vector<uint8_t>& bytes, mode_t mode)
{
    if (WriteFileAtomically(path, bytes, mode))
        return true;
    std::fprintf(stderr, "tlvscan-seal: cannot write %s: %s\n", path, std::strerror(errno));
    return false;
}

}   // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: tlvscan-seal PROGRAM\n");
        return 2;
    }
    std::vector<uint8_t> bytes;
    mode_t mode = 0755;
    size_t marker = 0;
    if (!ReadWholeFile(argv[1], bytes, mode) || !FindMarker(bytes, argv[1], marker))
        return 1;
    SelfCheckSummer summer;
    std::memcpy(summer.marker, Marker, SelfCheckArea::MarkerSize);
    summer.Add(bytes);
    bytes[marker + SelfCheckArea::CodeAt] = uint8_t(summer.code);
    bytes[marker + SelfCheckArea::CodeAt + 1] = uint8_t(summer.code >> 8);
    return WriteBeside(argv[1], bytes, mode) ? 0 : 1;
}
