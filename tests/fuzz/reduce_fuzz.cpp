// libFuzzer target: any bytes as a member's packed data for the reduce decoder
// (the first byte picks the factor and how much it unpacks to), decoded
// to its end or its damage.
#include "tests/fuzz/fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzReduce(data, size);
}
