/*
 * Hands the input unchanged to the diskette entry, with no marks repaired.
 */
#include "tests/fuzz/fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzDisketteFormat(data, size);
}
