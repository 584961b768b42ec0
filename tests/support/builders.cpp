// Fixture builders (see builders.h).
#include "tests/support/builders.h"

#include <gtest/gtest.h>

#include "platform/text.h"

// Turns fixture text into bytes, Hex by pairing digits and TextBytes by plain copy.
std::vector<uint8_t> Hex(std::string_view text)
{
    std::vector<uint8_t> bytes;
    size_t i = 0;
    while (i < text.size()) {
        if (text[i] == ' ' || text[i] == '\n' || text[i] == '\t') {
            ++i;
            continue;
        }
        const int high = HexDigitValue(text[i]);
        // A lone last digit gets -1 here and so fails like a bad character: "E9 1" returns E9 and
        // reports offset 3.
        const int low = i + 1 < text.size() ? HexDigitValue(text[i + 1]) : -1;
        if (high < 0 || low < 0) {
            ADD_FAILURE() << "bad hex text at offset " << i << ": " << text;
            return bytes;
        }
        bytes.push_back(uint8_t(high << 4 | low));
        i += 2;
    }
    return bytes;
}

std::vector<uint8_t> TextBytes(std::string_view text)
{
    return {text.begin(), text.end()};
}
