// Small fixture builders for tests: byte vectors written inline or as hex.
//
//   Bytes(0xE9, 0x10, 0x00)   // jmp 0013h
//   Hex("E9 10 00")           // the same
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

template <typename... Values>
std::vector<uint8_t> Bytes(Values... values)
{
    return {uint8_t(values)...};
}

// Hex digit pairs, blanks between them optional; a malformed text fails the
// current test and gives what was read up to there.
std::vector<uint8_t> Hex(std::string_view text);

// The bytes of a text, without a terminator.
std::vector<uint8_t> TextBytes(std::string_view text);
