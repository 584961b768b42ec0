// Fuzz entries for the diskette formats read through LibDsk: the input is an
// image file, opened as a drive would open it (a marked format goes to the
// confined reader). Whatever the input, the program neither crashes nor
// hangs: the image is read or refused with a reason.
#include <fcntl.h>
#include <unistd.h>

#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "platform/host/image_formats.h"
#include "platform/host/posix_file.h"
#include "tests/fuzz/fuzz_entries.h"

namespace {

void OpenAsDrive(const uint8_t* data, size_t size)
{
    const char* base = std::getenv("TMPDIR");
    std::string path = std::string(base != nullptr && *base != '\0' ? base : "/tmp") + "/tlvscan-fuzz-XXXXXX";
    const int fd = mkstemp(path.data());
    if (fd < 0)
        return;
    const bool written = WriteAll(fd, std::span<const uint8_t>(data, size)) == size;
    close(fd);
    if (written) {
        std::string error;
        const auto image = OpenDiskImageFile(path, true, error);
        if (image == nullptr && error.empty())
            std::abort();   // a refusal always says why
    }
    unlink(path.c_str());
}

// The input with its first bytes made one of the format's marks (kept when
// it already has one), so that mutations stay in the format.
std::vector<uint8_t> Marked(const uint8_t* data, size_t size, std::initializer_list<const char*> marks)
{
    std::vector<uint8_t> bytes(data, data + size);
    for (const char* mark : marks)
        if (size >= std::strlen(mark) && std::memcmp(data, mark, std::strlen(mark)) == 0)
            return bytes;
    const char* mark = *marks.begin();
    const size_t length = std::strlen(mark);
    if (bytes.size() < length)
        bytes.resize(length);
    std::memcpy(bytes.data(), mark, length);
    return bytes;
}

// TeleDisk's CRC-16 (polynomial A097h, starting at 0).
uint16_t TeleDiskCrc(const uint8_t* bytes, size_t length)
{
    uint16_t crc = 0;
    for (size_t i = 0; i < length; ++i) {
        crc ^= uint16_t(bytes[i] << 8);
        for (int bit = 0; bit < 8; ++bit)
            crc = (crc & 0x8000) != 0 ? uint16_t((crc << 1) ^ 0xA097) : uint16_t(crc << 1);
    }
    return crc;
}

void PutLittle16(uint8_t* at, uint16_t value)
{
    at[0] = uint8_t(value);
    at[1] = uint8_t(value >> 8);
}

}   // namespace

int FuzzDisketteFormat(const uint8_t* data, size_t size)
{
    OpenAsDrive(data, size);
    return 0;
}

int FuzzTeleDisk(const uint8_t* data, size_t size)
{
    // The header's CRC (and the comment block's, when the header says one
    // follows) made right, or the reader refuses nearly every mutant at
    // its first check.
    std::vector<uint8_t> bytes = Marked(data, size, {"TD", "td"});
    if (bytes.size() >= 12)
        PutLittle16(bytes.data() + 10, TeleDiskCrc(bytes.data(), 10));
    if (bytes.size() >= 22 && (bytes[7] & 0x80) != 0) {
        const size_t length = size_t(bytes[14]) | size_t(bytes[15]) << 8;
        if (22 + length <= bytes.size())
            PutLittle16(bytes.data() + 12, TeleDiskCrc(bytes.data() + 14, 8 + length));
    }
    OpenAsDrive(bytes.data(), bytes.size());
    return 0;
}

int FuzzCopyQm(const uint8_t* data, size_t size)
{
    // The header's bytes summed to zero through its check byte (the last
    // of its 133), as the reader requires.
    std::vector<uint8_t> bytes = Marked(data, size, {"CQ\x14"});
    if (bytes.size() >= 133) {
        uint8_t sum = 0;
        for (size_t i = 0; i < 132; ++i)
            sum = uint8_t(sum + bytes[i]);
        bytes[132] = uint8_t(0 - sum);
    }
    OpenAsDrive(bytes.data(), bytes.size());
    return 0;
}

int FuzzImageDisk(const uint8_t* data, size_t size)
{
    const std::vector<uint8_t> bytes = Marked(data, size, {"IMD "});
    OpenAsDrive(bytes.data(), bytes.size());
    return 0;
}

int FuzzExtendedDsk(const uint8_t* data, size_t size)
{
    const std::vector<uint8_t> bytes = Marked(data, size, {"EXTENDED CPC DSK"});
    OpenAsDrive(bytes.data(), bytes.size());
    return 0;
}
