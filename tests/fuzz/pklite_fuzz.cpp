// libFuzzer target: any bytes as a PK-packed program.
#include "tests/fuzz/fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzPklite(data, size);
}
