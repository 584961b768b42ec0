// The index of the program's own data set, generated at build time by
// tools/extra_index from signatures/data/ and assembled into the program.
#include <cstddef>
#include <cstdint>
#include <span>

#include "signatures/extra_signatures.h"

#ifndef TLVSCAN_EXTRA_INDEX_FILE
#error "TLVSCAN_EXTRA_INDEX_FILE names the generated index"
#endif

asm(".pushsection .rodata\n"
    ".balign 64\n"
    "tlvscan_extra_index:\n"
    ".incbin \"" TLVSCAN_EXTRA_INDEX_FILE "\"\n"
    "tlvscan_extra_index_end:\n"
    ".popsection\n");

extern "C" const uint8_t tlvscan_extra_index[];
extern "C" const uint8_t tlvscan_extra_index_end[];

std::span<const uint8_t> GeneratedDataSetIndex()
{
    return {tlvscan_extra_index, size_t(tlvscan_extra_index_end - tlvscan_extra_index)};
}
