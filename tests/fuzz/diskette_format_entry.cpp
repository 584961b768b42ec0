// Fuzz entry for the diskette formats read through LibDsk: the input is an
// image file, opened as a drive would open it (a marked format goes to the
// confined reader). Whatever the input, the program neither crashes nor
// hangs: the image is read or refused with a reason.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <string>

#include "platform/host/image_formats.h"
#include "platform/host/posix_file.h"
#include "tests/fuzz/fuzz_entries.h"

int FuzzDisketteFormat(const uint8_t* data, size_t size)
{
    const char* base = std::getenv("TMPDIR");
    std::string path = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/tlvscan-fuzz-XXXXXX";
    const int fd = mkstemp(path.data());
    if (fd < 0)
        return 0;
    const bool written = WriteAll(fd, std::span<const uint8_t>(data, size)) == size;
    close(fd);
    if (written) {
        std::string error;
        const auto image = OpenDiskImageFile(path, true, error);
        if (image == nullptr && error.empty())
            std::abort();   // a refusal always says why
    }
    unlink(path.c_str());
    return 0;
}
