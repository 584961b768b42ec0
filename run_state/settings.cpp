// The recorded option lines.
#include "run_state/settings.h"

#include <cstring>

#include "run_state/run_state.h"

void RecordOptionLine(const char* text)
{
    if (runState.optionLines.count >= MaxOptionLines)
        return;
    char* line = runState.optionLines.lines[runState.optionLines.count++];
    std::strncpy(line, text, OptionLineSize - 1);
    line[OptionLineSize - 1] = '\0';
}
