// Code page 437, the PC's character set, translated to Unicode for the host
// terminal and for plain text output.
#pragma once

#include <cstdint>
#include <string>

// The character a screen cell with this byte shows (01h -> U+263A, C9h ->
// U+2554); 00h shows as a blank.
[[nodiscard]] uint16_t Cp437CodePoint(uint8_t byte);
// Appends that character in UTF-8.
void AppendCp437Utf8(std::string& out, uint8_t byte);
// The byte that shows this character, -1 when code page 437 has none.
[[nodiscard]] int Cp437FromCodePoint(uint32_t point);
