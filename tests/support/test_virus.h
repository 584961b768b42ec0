// The virus the tests plant in programs: a built-in exact file signature
// without a repair routine, found wherever the searches look. (The standard
// anti-virus test file is found only as a file of its own, so it cannot be
// planted in a program.)
#pragma once

#include <string>

inline constexpr const char* TestVirusName = "Abraxash-1";
// Its pattern: 24 bytes of DOS code (no zero byte, no line end).
inline const std::string TestVirusText =
    "\x43\x8d\x96\x84\x03\xcd\x21\xc3\x5b\x5d\xb4\x40\x8d\x96\x03\x01\xb9\xca\x01\xcd\x21\x53\x55\xb0";
