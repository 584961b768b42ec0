// libFuzzer target: any bytes as a member's packed data for the shrink decoder
// (the first byte sets how much it unpacks to), decoded to its end or
// its damage.
#include "tests/fuzz/fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzShrink(data, size);
}
