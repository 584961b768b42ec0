// Code page 437, the PC's character set, translated to Unicode for the host
// terminal and for plain text output, and Unicode names (a disc's Joliet
// and Rock Ridge names) back into it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

// The character a screen cell with this byte shows (01h -> U+263A, C9h ->
// U+2554); 00h shows as a blank.
[[nodiscard]] uint16_t Cp437CodePoint(uint8_t byte);
// Appends that character in UTF-8.
void AppendCp437Utf8(std::string& out, uint8_t byte);
// The byte that shows this character, -1 when code page 437 has none.
[[nodiscard]] int Cp437FromCodePoint(uint32_t point);
// Decodes one UTF-8 character of two or three bytes at text[pos] (the
// longer ones are outside code page 437 anyway); returns its length, 0 when
// the bytes are none such.
size_t DecodeUtf8(std::string_view text, size_t pos, uint32_t& point);
// UTF-8 text in code page 437 (a name a disc or an archive stores in
// Unicode): each character code page 437 lacks, and each byte that is no
// UTF-8, becomes '_'.
[[nodiscard]] std::string Utf8ToCp437(std::string_view text);
