// Recognising packed programs by the marks their packers leave in the first
// block, e.g. an LZ-packed EXE: "MZ" ... 1Ch at 18h ... "LZ" at 1Ch; a
// PK-packed EXE: minor version at 1Ch, major 1 at 1Dh, "PK" at 1Eh.
#include "unpack/unpack.h"

namespace {

constexpr size_t LzMarkEnd = 0x1E;   // bytes the LZ test looks at
constexpr uint8_t PkMinorVersions[] = {0, 3, 5, 11, 12, 15};

// Where "PK" stands for the first byte of a file, 0 when no packed program
// starts that way.
size_t PkMarkPosition(uint8_t firstByte)
{
    switch (firstByte) {
    case 0x4D:
    case 0x5A:
    case 0x6D:
    case 0x7A:
        return 30;
    case 0xB8:
        return 46;
    default:
        return 0;
    }
}

}   // namespace

bool IsLzexeFile(std::span<const uint8_t> block)
{
    if (block.size() < LzMarkEnd)
        return false;
    return block[0] == 'M' && block[1] == 'Z' && block[0x18] == 0x1C && block[0x1C] == 'L' && block[0x1D] == 'Z';
}

bool IsPkliteFile(std::span<const uint8_t> block)
{
    if (block.empty())
        return false;
    const size_t mark = PkMarkPosition(block[0]);
    if (mark == 0 || block.size() < mark + 2)
        return false;
    if (block[mark] != 'P' || block[mark + 1] != 'K' || (block[mark - 1] & 0x0F) != 1)
        return false;
    const uint8_t minor = block[mark - 2] & 0x0F;
    for (const uint8_t known : PkMinorVersions)
        if (minor == known)
            return true;
    return false;
}
