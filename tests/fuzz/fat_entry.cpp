// The FAT fuzz entry: the whole-image exercise of the FAT volume code.
#include <span>

#include "platform/host/fat_volume.h"
#include "tests/fuzz/fuzz_entries.h"

int FuzzFatImage(const uint8_t* data, size_t size)
{
    ExerciseFatImage(std::span<const uint8_t>(data, size));
    return 0;
}
