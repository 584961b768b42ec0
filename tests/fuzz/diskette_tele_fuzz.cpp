// libFuzzer target: bytes as a TeleDisk image, read as a drive reads it.
// (its corpus: tests/corpus/diskette_tele, made by make_diskette_corpus.sh)
#include "tests/fuzz/fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzTeleDisk(data, size);
}
