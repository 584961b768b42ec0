// The one settings record of the run and the recorded option lines.
#include "run_state/settings.h"

#include <cstring>

ScanSettings scanSettings;
OptionLines optionLines;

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
