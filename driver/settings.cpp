// The one settings record of the run, the recorded option lines, and the
// patch area with the two default database paths.
#include "driver/settings.h"

#include <cstring>

#include "platform/platform.h"

ScanSettings scanSettings;
OptionLines optionLines;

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

void ResetScanSettings()
{
    scanSettings = {};
    optionLines = {};
}

void RecordOptionLine(const char* text)
{
    if (optionLines.count >= MaxOptionLines)
        return;
    char* line = optionLines.lines[optionLines.count++];
    std::strncpy(line, text, OptionLineSize - 1);
    line[OptionLineSize - 1] = '\0';
}

namespace {

// Copies a zero-terminated field out of the patch area; a field without its
// terminator is cut at its last byte.
void ReadPatchField(uint16_t offset, uint16_t size, char* out)
{
    uint16_t i = 0;
    for (; i + 1 < size; ++i) {
        const char c = tlvscanPatchArea[offset + i];
        if (c == '\0')
            break;
        out[i] = c;
    }
    out[i] = '\0';
}

}  // namespace

void SettleDatabaseDefaults()
{
    ReadPatchField(PatchArea::InoculationField, PatchArea::InoculationFieldSize, scanSettings.inoculationFile);
    if (scanSettings.inoculationFile[0] == '\0') {
        scanSettings.inoculationEnabled = 0;
        std::strcpy(scanSettings.inoculationFile, "C:\\INOC.TLO");
    } else {
        const HandleResult opened = DosOpen(scanSettings.inoculationFile, OpenMode::Read);
        scanSettings.inoculationEnabled = opened.error == DosError::None ? 1 : 0;
        if (opened.error == DosError::None)
            DosClose(opened.handle);
    }
    ReadPatchField(PatchArea::ProtectionField, PatchArea::ProtectionFieldSize, scanSettings.protectionFile);
    if (scanSettings.protectionFile[0] == '\0')
        std::strcpy(scanSettings.protectionFile, "C:\\TOLVA.DAT");
}
