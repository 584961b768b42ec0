// ASCII text helpers the whole program shares: the upper-case fold of DOS
// names and answers (a-z only; bytes 80h-FFh stay as they are, as DOS's own
// folding for paths does here) and the value of a hex digit.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

[[nodiscard]] constexpr char FoldUpper(char c)
{
    return c >= 'a' && c <= 'z' ? char(c - 'a' + 'A') : c;
}

[[nodiscard]] constexpr char FoldLower(char c)
{
    return c >= 'A' && c <= 'Z' ? char(c - 'A' + 'a') : c;
}

inline void UpperInPlace(char* text)
{
    for (; *text != '\0'; ++text)
        *text = FoldUpper(*text);
}

[[nodiscard]] inline std::string UpperText(std::string_view text)
{
    std::string upper(text);
    for (char& c : upper)
        c = FoldUpper(c);
    return upper;
}

// Each byte's value as a hex digit, -1 for none (a table: the signature
// databases parse megabytes of hex at start-up).
inline constexpr std::array<int8_t, 256> HexDigitTable = [] {
    std::array<int8_t, 256> digits{};
    digits.fill(-1);
    for (int c = 0; c < 10; ++c)
        digits[size_t('0' + c)] = int8_t(c);
    for (int c = 0; c < 6; ++c) {
        digits[size_t('a' + c)] = int8_t(10 + c);
        digits[size_t('A' + c)] = int8_t(10 + c);
    }
    return digits;
}();

// 0-15 for 0-9, A-F and a-f; -1 for any other character, so that
// (HexDigitValue(a) | HexDigitValue(b)) < 0 tells that either is none.
[[nodiscard]] constexpr int HexDigitValue(char c)
{
    return HexDigitTable[uint8_t(c)];
}
