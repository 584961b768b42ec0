// libFuzzer target: any bytes as an archive of the kind the first byte picks.
#include "tests/fuzz/fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzArchive(data, size);
}
