// The self-check area as the program file carries it.
#include "integrity/self_check_area.h"

// The self-check's marker and stored code, directly followed by the patch
// area as the program file carries it. The build writes the code behind the
// marker and the installer rewrites the two path fields in the file, so the
// block must stay in one piece and be read at run time, never folded into
// constants by the compiler.
extern "C" [[gnu::used]] const volatile char tlvscanCheckArea[SelfCheckArea::Size] =
    "TLV$CK#="
    "\xA5\x5A"
    "SOP=>\0"
    "C:\\TLV\\TOLVA.DAT\0"
    "                                                          \0"
    "<==>\0"
    "C:\\TLV\\INOC.TLO\0\0"
    "                                                               \0"
    "<=EOP";
static_assert(sizeof tlvscanCheckArea == SelfCheckArea::Size);
const volatile char (&tlvscanPatchArea)[PatchArea::Size] =
    *reinterpret_cast<const volatile char (*)[PatchArea::Size]>(tlvscanCheckArea + SelfCheckArea::PatchAreaAt);
