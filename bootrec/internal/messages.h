// Messages of the record check and the disinfectors: formatted into a fixed
// buffer and written to standard output as the DOS C library writes text,
// each LF as CR LF.
#pragma once

#include <cstdio>

// Writes text with every LF turned into CR LF.
void PrintText(const char* text);

template <typename... Args>
void PrintFormatted(const char* format, Args... args)
{
    char line[256];
    std::snprintf(line, sizeof line, format, args...);
    PrintText(line);
}

// Reads one key without echo (the answer does not matter).
void WaitAnyKey();
