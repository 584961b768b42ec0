// The integrity code, the path hash and the program-file test.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "integrity/integrity.h"
#include "tests/support/builders.h"

namespace {

TEST(IntegrityCode, ZeroBytesChangeNothingAndBlocksContinue)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        uint16_t code;
    };
    const Case cases[] = {
        {"abc", TextBytes("abc"), 1525},
        {"zeros between", Bytes('a', 0, 'b', 0, 'c'), 1525},
        {"zeros after", Bytes('a', 'b', 'c', 0, 0, 0), 1525},
        {"empty", {}, 0},
        {"only zeros", std::vector<uint8_t>(100, 0), 0},
        {"one FFh", Bytes(0xFF), 0x0101},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IntegrityCode(c.bytes, 0), c.code);
    }
    // The sum wraps at 16 bits and the rotation carries bit 15 into bit 0.
    EXPECT_EQ(IntegrityCode(Bytes(0x01), 0xFFFF), 0x0001);
    EXPECT_EQ(IntegrityCode(Bytes(0x01), 0x8000), 0x0002);
    // A file summed in two blocks gives the code of the whole.
    const std::vector<uint8_t> whole = TextBytes("The quick brown fox jumps over the lazy dog");
    const uint16_t first = IntegrityCode(std::span(whole).first(17), 0);
    EXPECT_EQ(IntegrityCode(std::span(whole).subspan(17), first), IntegrityCode(whole, 0));
}

TEST(PathHash, WorkedExamplesAndCase)
{
    struct Case {
        const char* text;
        uint16_t hash;
    };
    const Case cases[] = {
        {"ABC", 260}, {"CBA", 770}, {"AB", 1961}, {"abc", 260}, {"A", 0}, {"", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(PathHash(c.text, 3000), c.hash);
    }
}

TEST(IsProgramFile, ExtensionsInOrder)
{
    struct Case {
        const char* name;
        bool program;
    };
    const Case cases[] = {
        {"PLAY.COM", true}, {"PLAY.EXE", true}, {"IO.SYS", true},    {"BOOT.BIN", true},  {"GAME.OVL", true},
        {"GAME.OV1", true}, {"play.com", true}, {"PLAY.COMX", true}, {"PLAY.TXT", false}, {"PLAY", false},
        {"PLAY.CO", false}, {"GAME.OV", false}, {"A.B.COM", false},  {"GAME.ov1", false}, {".COM", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsProgramFile(c.name), c.program);
    }
}

}   // namespace
