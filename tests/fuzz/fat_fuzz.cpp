// libFuzzer target for the FAT and partition code: any bytes as a diskette
// and as a hard-disk image, listed, read and changed in memory. The seeds in
// fat_corpus/ are replayed by the platform tests in every build.
#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/host/fat_volume.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    ExerciseFatImage(std::span<const uint8_t>(data, size));
    return 0;
}
