// Packers for test fixtures: programs packed in the two formats the
// unpackers read, written from the formats themselves.
//
//   const std::vector<uint8_t> image = SampleProgram(20000, 7);
//   const std::vector<uint8_t> com = PackPklite(image, {.exe = false, .large = true});
//   const std::vector<uint8_t> exe = PackLzexe(image, {.version = LzexeVersion::V091});
//
// Each format's stream writer also takes single items, so a test can build
// a stream the packer would never write (a copy from before the start, an
// escape, a cut-off end).
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// Bits in 16-bit words mixed into a byte stream, as both readers take them:
// the first word first, the next one right after the byte that was last when
// the word before ran out.
class PackBitWriter {
public:
    PackBitWriter();
    void Bit(unsigned bit);
    // length bits of code, the highest first.
    void Bits(uint32_t code, int length);
    void Byte(uint8_t value);
    // The bits the reader has left in its word at this point (1 to 16).
    [[nodiscard]] unsigned BitsLeft() const { return unsigned(16 - used); }
    [[nodiscard]] std::vector<uint8_t> Finish();

private:
    std::vector<uint8_t> out;
    size_t wordAt = 0;
    uint16_t word = 0;
    int used = 0;
};

// ---- The PK format ----

struct PkliteOptions {
    bool exe = true;            // an EXE program; false: a COM program starting B8h
    bool large = false;         // the large compression model
    bool scrambled = false;     // literals XORed with the bits left
    uint8_t minorVersion = 3;   // low nibble of the byte before the options
    size_t dataStart = 0;       // where the stream starts (a multiple of 16); 0: right after the stub
};

class PkliteStreamWriter {
public:
    PkliteStreamWriter(bool large, bool scrambled) : large(large), scrambled(scrambled) {}
    void Literal(uint8_t value);
    // length 2 to 263 (normal model) or 278 (large), distance 1 to 8191;
    // a length whose low byte is 2 takes a distance below 256.
    void Copy(size_t length, size_t distance);
    void Nothing();   // the escape that stands for no output
    void End();
    [[nodiscard]] PackBitWriter& Writer() { return bits; }
    [[nodiscard]] std::vector<uint8_t> Finish() { return bits.Finish(); }
    [[nodiscard]] size_t MaxLength() const { return large ? 278 : 263; }

private:
    void LengthCode(size_t length);
    PackBitWriter bits;
    bool large;
    bool scrambled;
};

// The stored file: marks and an unpacker stub, then the stream from the
// first paragraph after the stub's 0Ch 0Dh pair.
[[nodiscard]] std::vector<uint8_t> PkliteFile(const std::vector<uint8_t>& stream, const PkliteOptions& options);
[[nodiscard]] std::vector<uint8_t> PackPklite(const std::vector<uint8_t>& image, const PkliteOptions& options);

// ---- The LZ format ----

enum class LzexeVersion : uint8_t { V090, V091 };
struct LzexeOptions {
    LzexeVersion version = LzexeVersion::V090;
};

class LzexeStreamWriter {
public:
    void Literal(uint8_t value);
    // length 2 to 256, distance 1 to 8192 (256 for length 2).
    void Copy(size_t length, size_t distance);
    void Nothing();
    void End();
    [[nodiscard]] PackBitWriter& Writer() { return bits; }
    [[nodiscard]] std::vector<uint8_t> Finish() { return bits.Finish(); }

private:
    PackBitWriter bits;
};

// Header with the LZ marks and CS:IP at the unpacker, the stream, then the
// unpacker's segment: 16 bytes with the stream's size in paragraphs at 8,
// and the unpacker's first instructions at IP.
[[nodiscard]] std::vector<uint8_t> LzexeFile(const std::vector<uint8_t>& stream, const LzexeOptions& options);
[[nodiscard]] std::vector<uint8_t> PackLzexe(const std::vector<uint8_t>& image, const LzexeOptions& options);
// The stream alone, end code included.
[[nodiscard]] std::vector<uint8_t> PackLzexeStream(const std::vector<uint8_t>& image);

// size bytes that look like a small program: code-like runs, repeated
// phrases near and far, text, and some noise, from seed.
[[nodiscard]] std::vector<uint8_t> SampleProgram(size_t size, uint32_t seed);
