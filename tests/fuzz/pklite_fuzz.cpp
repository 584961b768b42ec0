// libFuzzer target: any bytes as a PK-packed program.
#include "tests/support/unpack_fuzz.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    (void)FuzzUnpack(FuzzUnpacker::Pklite, data, size);
    return 0;
}
