// libFuzzer target: bytes as a CopyQM image, read as a drive reads it.
// (its corpus: tests/corpus/diskette_copyqm, made by make_diskette_corpus.sh)
#include "tests/fuzz/fuzz_entries.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return FuzzCopyQm(data, size);
}
