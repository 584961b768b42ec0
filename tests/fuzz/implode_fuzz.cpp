// libFuzzer target: any bytes as a member's packed data for the implode decoder
// (the first byte picks the window, the trees and how much it unpacks
// to), decoded to its end or its damage.
#include "tests/fuzz/fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzImplode(data, size);
}
