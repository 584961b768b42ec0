// The text of the program's own data set of public DOS-era scan strings,
// from signatures/data/, for the index generator and the tests; the program
// itself carries only the index made from it.
#include "tools/extra_index/data_set_text.h"

#ifndef TLVSCAN_SIGNATURE_DATA_DIR
#error "TLVSCAN_SIGNATURE_DATA_DIR names the directory of the data files"
#endif

#define TLVSCAN_EMBED(symbol, file)                                                                                    \
    asm(".pushsection .rodata\n"                                                                                       \
        ".global " #symbol "\n" #symbol ":\n"                                                                          \
        ".incbin \"" TLVSCAN_SIGNATURE_DATA_DIR "/" file "\"\n"                                                        \
        ".global " #symbol "_end\n" #symbol "_end:\n"                                                                  \
        ".byte 0\n"                                                                                                    \
        ".popsection\n")

TLVSCAN_EMBED(tlvscan_dos_file_strings, "dos_file_strings.ndb");
TLVSCAN_EMBED(tlvscan_dos_boot_strings, "dos_boot_strings.ndb");

extern "C" const char tlvscan_dos_file_strings[];
extern "C" const char tlvscan_dos_file_strings_end[];
extern "C" const char tlvscan_dos_boot_strings[];
extern "C" const char tlvscan_dos_boot_strings_end[];

std::string_view DosFileStrings()
{
    return {tlvscan_dos_file_strings, size_t(tlvscan_dos_file_strings_end - tlvscan_dos_file_strings)};
}

std::string_view DosBootStrings()
{
    return {tlvscan_dos_boot_strings, size_t(tlvscan_dos_boot_strings_end - tlvscan_dos_boot_strings)};
}
