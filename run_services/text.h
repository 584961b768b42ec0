// Small text helpers of the run services and the program flow: bounded
// copies and formatting (the case fold is platform/text.h's).
#pragma once

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <string_view>

#include "platform/text.h"

inline bool IsAsciiLetter(char c)
{
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

// Copies text into out (size bytes with the terminator). False, and out
// left empty, when it does not fit.
inline bool CopyText(char* out, size_t size, std::string_view text)
{
    if (size == 0)
        return false;
    if (text.size() >= size) {
        out[0] = '\0';
        return false;
    }
    std::memcpy(out, text.data(), text.size());
    out[text.size()] = '\0';
    return true;
}

// first and then second into out; false, and out left empty, when they do
// not fit.
template <size_t N>
bool JoinText(char (&out)[N], std::string_view first, std::string_view second)
{
    if (first.size() + second.size() >= N) {
        out[0] = '\0';
        return false;
    }
    std::memcpy(out, first.data(), first.size());
    std::memcpy(out + first.size(), second.data(), second.size());
    out[first.size() + second.size()] = '\0';
    return true;
}

// snprintf into a fixed buffer; false when the result was cut.
template <size_t N, typename... Args>
bool FormatText(char (&out)[N], const char* format, Args... args)
{
    const int n = std::snprintf(out, N, format, args...);
    return n >= 0 && size_t(n) < N;
}
