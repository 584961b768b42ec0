// The integrity code, the path hash and the program-file test.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "integrity/integrity.h"
#include "tests/support/builders.h"

namespace {

// Pins the integrity code, the path hash and the program-file test to fixed values, since records
// already written depend on them. Each table row is a plain call without shared state, so rows can
// be added in any order.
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
    // 8000h + 1 is 8001h; rotated left by one it is 0003h, and XOR with the byte gives 0002h.
    EXPECT_EQ(IntegrityCode(Bytes(0x01), 0x8000), 0x0002);
    // A file summed in two blocks gives the code of the whole.
    const std::vector<uint8_t> whole = TextBytes("The quick brown fox jumps over the lazy dog");
    // The first block's code is the start value for the second; starting again from 0 would lose
    // it.
    const uint16_t first = IntegrityCode(std::span(whole).first(17), 0);
    EXPECT_EQ(IntegrityCode(std::span(whole).subspan(17), first), IntegrityCode(whole, 0));
}

// The code as defined, one byte at a time.
uint16_t PlainCode(std::span<const uint8_t> bytes, uint16_t code)
{
    for (const uint8_t d : bytes) {
        if (d == 0)
            continue;
        const unsigned sum = (code + d) & 0xFFFF;
        code = uint16_t((sum << 1 | sum >> 15) ^ d);
    }
    return code;
}

// Every form of the loop against the plain one: the library's (which picks
// the vector form where the processor has it), the vector form itself and
// the byte loop. Lengths around the 16-byte groups and the 4 KB chunks,
// every start within a group, buffers of no, some, many and only zeros.
TEST(IntegrityCode, EveryFormGivesThePlainCode)
{
    std::mt19937 random(21);
    const auto filled = [&](size_t size, unsigned zeroPercent) {
        std::vector<uint8_t> bytes(size + 16);
        for (uint8_t& b : bytes)
            b = random() % 100 < zeroPercent ? 0 : uint8_t(1 + random() % 255);
        return bytes;
    };
    struct Case {
        const char* what;
        std::vector<uint8_t> bytes;
    };
    std::vector<Case> cases = {
        {"all zeros", std::vector<uint8_t>(9000, 0)},
        {"all FFh", std::vector<uint8_t>(9000, 0xFF)},
        {"no zeros", filled(9000, 0)},
        {"some zeros", filled(9000, 10)},
        {"half zeros", filled(9000, 50)},
        {"mostly zeros", filled(9000, 95)},
    };
    std::vector<uint8_t> runs(9000, 0);   // zero runs and non-zero runs of every length up to 40
    for (size_t at = 0, length = 1; at < runs.size(); at += 2 * length, length = length % 40 + 1)
        for (size_t i = at; i < std::min(at + length, runs.size()); ++i)
            runs[i] = uint8_t(0x80 + i % 127);
    cases.push_back({"runs", runs});
    std::vector<size_t> sizes;
    for (size_t size = 0; size <= 67; ++size)
        sizes.push_back(size);
    for (const size_t size : {size_t(100), size_t(4095), size_t(4096), size_t(4097), size_t(4111), size_t(8192 + 37)})
        sizes.push_back(size);
    for (const Case& c : cases) {
        for (const size_t start : {size_t(0), size_t(1), size_t(7), size_t(15)}) {
            for (const size_t size : sizes) {
                const std::span<const uint8_t> bytes = std::span(c.bytes).subspan(start, size);
                for (const uint16_t from : {uint16_t(0), uint16_t(0xFFFF), uint16_t(0x8001)}) {
                    const uint16_t expected = PlainCode(bytes, from);
                    ASSERT_EQ(IntegrityCode(bytes, from), expected) << c.what << " " << start << "+" << size;
                    ASSERT_EQ(IntegrityCodeLoop::AddBytes(bytes.data(), size, from), expected) << c.what;
#ifdef TLVSCAN_INTEGRITY_X86_VECTORS
                    if (__builtin_cpu_supports("ssse3")) {
                        ASSERT_EQ(IntegrityCodeLoop::AddWithShuffles(bytes.data(), size, from), expected)
                            << c.what << " " << start << "+" << size;
                    }
#endif
                }
            }
        }
    }
}

TEST(PathHash, WorkedExamplesAndCase)
{
    struct Case {
        const char* text;
        uint16_t hash;
    };
    // "AB" read as a low-byte-first word is 16961, and 16961 modulo 3000 is 1961. One character
    // makes no pair and gives 0.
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
