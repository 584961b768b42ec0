// The twelve records that carried another family's scan string before their
// names were kept without one: the bytes each carried, and the name those
// bytes go by now.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/builders.h"

struct BorrowedString {
    const char* formerName;
    const char* bytes;     // lower-case hex, "??" any byte
    const char* ownName;   // nullptr: no built-in record holds these bytes whole
};

inline constexpr BorrowedString BorrowedStrings[] = {
    {"FinSpray", "d0bc007ca113042d0400a31304b106d3e08ec02e89843301", "3Devils-1"},
    {"Qrry", "060e1f2e8c1e2c010e072e803e0b016d7512bb0003b80a02", "AAV-1"},
    {"WXYC", "33c0a381008ed81e8bf08bf8ff0e1304a11304b106d3e050", "ABS-1"},
    {"WW2048", "e833db8ed8c7078118813f8118740d2d00103d00b875ecb8", "Agent-190"},
    {"WW2048(exe)", "40b9c4038d960301cd21b003cfb43d8d964105cd2193c3b8", "0067_-1"},
    {"WW2048(com)", "01b91703cd217303e91800b8004233c933d2cd21b440ba0b", "1000Years-1"},
    {"Greencat.ABCD", "eb2f90b42ccd2180fa0074f788963801e80f00b440b9c401", "12Monkeys-1"},
    {"DM-330 (w)", "35cd21891e????8c06????b425ba????cd210e0e1f07c380fc997503b4", "Abomb-3(w)"},
    {"1024-SBC (w)", "c10000cd210f82????c7c0023dc7c2????cd210f82????8906????c6c4", "Acg-1(w)"},
    {"Simulate(w)G", "81fa080a755cb4098d96????cd21b8023d8d96????cd218bd8b8004233", nullptr},
    {"Chemmy (W)", "35????2e89054646f94747e2f08bc2d7b44eb920008bd581c2????cd21", "AK-4(w)"},
    {"3Tunes(w)", "a4be????03f5bf????90b90300fcf3a4b44eb92000ba430103d5cd2173", "Amber-1"},
};

// A COM program of 1200 bytes (a return, then NOPs) with the bytes at 40,
// "??" as 00h: in the start and the end window alike.
inline std::vector<uint8_t> ProgramCarrying(const BorrowedString& borrowed)
{
    std::string hex = borrowed.bytes;
    for (size_t at; (at = hex.find("??")) != std::string::npos;)
        hex.replace(at, 2, "00");
    std::vector<uint8_t> program(1200, 0x90);
    program[0] = 0xC3;
    const std::vector<uint8_t> planted = Hex(hex);
    std::copy(planted.begin(), planted.end(), program.begin() + 40);
    return program;
}
