// libFuzzer target: any bytes as an LZ-packed program.
#include "tests/fuzz/fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzLzexe(data, size);
}
