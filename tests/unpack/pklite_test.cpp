// Unpacking PK-packed programs: files from the test packer in both models,
// with and without scrambled literals, come back byte for byte through the
// flushes; single items and damaged files give their defined result.
#include <gtest/gtest.h>

#include <algorithm>

#include "driver/driver.h"
#include "tests/unpack/unpack_fixture.h"
#include "unpack/unpack.h"

namespace {

// Checks that packed streams, whole or built item by item, decode to exact bytes and a defined
// end, and that patterns planted in an image are found while it is unpacked. Most tests build an
// image or a stream, wrap it as a file, run Unpack with a recorder, then compare the end, the
// rebuilt output and the number of searches. The last test calls DecompressPklite on an open
// handle instead. Half a work buffer is the distance by which successive searches advance, so the
// pattern offsets are derived from it.
constexpr size_t Half = WorkBufferSize / 2;

// Bytes no copy can shorten: every item a literal.
std::vector<uint8_t> Noise(size_t size, uint32_t seed)
{
    // The bytes come from the seed alone, with unsigned arithmetic wrapping at 32 bits, so two
    // calls with the same arguments agree. The buffer-filling case relies on this: it calls once
    // for the stream and again for the expected output.
    std::vector<uint8_t> bytes(size);
    for (uint8_t& b : bytes) {
        seed = seed * 1103515245u + 12345u;
        b = uint8_t(seed >> 16);
    }
    return bytes;
}

// The values run 0 to 250 and start again, so a copy taken from a slightly wrong distance gives
// different bytes. A period of 256 would hide an error of exactly 256 in the distance.
std::vector<uint8_t> Counting(size_t size)
{
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = uint8_t(i % 251);
    return bytes;
}

// A stream of the given literals, then the items written by more, then the
// end code, in a PK file.
std::vector<uint8_t> PkStream(const PkliteOptions& options, const std::vector<uint8_t>& literals,
                              void (*more)(PkliteStreamWriter&) = nullptr)
{
    // The same options go to the stream writer and to the file around it; if model or scrambling
    // differed, the file would describe a stream it does not hold.
    PkliteStreamWriter writer(options.large, options.scrambled);
    for (const uint8_t b : literals)
        writer.Literal(b);
    // The callback is a plain function pointer, so the lambdas passed here cannot capture; their
    // lengths and distances have to be written inside them.
    if (more != nullptr)
        more(writer);
    writer.End();
    return PkliteFile(writer.Finish(), options);
}

TEST_F(UnpackTest, PkliteRoundTripInBothModels)
{
    struct Case {
        const char* name;
        PkliteOptions options;
        size_t size;
    };
    // The sizes place the end of the image around the flushes. With a buffer of 30720 advancing by
    // 15360, 31000 just passes the first fill, 45000 stops short of the second at 46080, and 70000
    // passes the third at 61440.
    const Case cases[] = {
        {"EXE, normal model, one byte", {.exe = true}, 1},
        {"EXE, normal model", {.exe = true}, 9000},
        {"EXE, large model, scrambled", {.exe = true, .large = true, .scrambled = true}, 70000},
        {"COM, normal model, scrambled", {.exe = false, .scrambled = true, .minorVersion = 0}, 45000},
        {"COM, large model", {.exe = false, .large = true, .minorVersion = 15}, 31000},
        {"EXE whose data starts past the first 1024 bytes", {.exe = true, .dataStart = 1040}, 2000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> image = SampleProgram(c.size, uint32_t(c.size) + 1);
        const std::vector<uint8_t> file = PackPklite(image, c.options);
        // Checked first, so a packer that writes a wrong header is reported as such and not as an
        // unpacking failure.
        ASSERT_TRUE(IsPkliteFile(file));
        RecordedSearches recorded;
        const UnpackOutcome outcome = Unpack(sim, PackFormat::Pklite, file, recorded);
        EXPECT_EQ(outcome.end, UnpackEnd::EndCode);
        EXPECT_EQ(PkliteOutput(recorded), image);
        // The wildcard search runs at the first flush a literal makes (if
        // any) and over the buffer's first bytes at the end.
        ASSERT_GE(recorded.wildcard.size(), 1u);
        EXPECT_LE(recorded.wildcard.size(), 2u);
        // One search is enough for images that end before a flush. When there are two, the first
        // must cover the full 1000 bytes.
        if (recorded.wildcard.size() == 2) {
            EXPECT_EQ(recorded.wildcard[0].size(), 1000u);
        }
    }
}

TEST_F(UnpackTest, PkliteItemsAndDamagedFiles)
{
    const PkliteOptions normal{.exe = true};
    std::vector<uint8_t> lowerCaseZ = PackPklite(Counting(500), normal);
    lowerCaseZ[0] = 'z';
    // The image is all one letter on purpose: Counting holds 0Ch followed by 0Dh, which as
    // literals could put the pair back into the first 1024 bytes. The replacement below then
    // breaks any pair before the stream at 80h.
    std::vector<uint8_t> noPair = PackPklite(std::vector<uint8_t>(500, 'A'), normal);
    std::replace(noPair.begin(), noPair.begin() + 0x80, uint8_t(0x0C), uint8_t(0x90));
    // A COM file whose marks a window read elsewhere showed: no "PK" at 30.
    std::vector<uint8_t> jumpStart = PackPklite(Counting(500), {.exe = false});
    jumpStart[0] = 0xE9;
    std::vector<uint8_t> halfMark = PackPklite(Counting(500), normal);
    // Byte 31 is the K of the mark at 30, so only the P is left.
    halfMark[31] = 'X';
    const std::vector<uint8_t> sample = SampleProgram(4000, 11);
    std::vector<uint8_t> cut = PackPklite(sample, normal);
    // Keeps the 80h bytes before the stream and half of the stream, so the end code is lost.
    cut.resize(0x80 + (cut.size() - 0x80) / 2);

    struct Case {
        const char* name;
        std::vector<uint8_t> file;
        UnpackEnd end;
        std::vector<uint8_t> output;
    };
    const Case cases[] = {
        {"lower-case z: an EXE", lowerCaseZ, UnpackEnd::EndCode, Counting(500)},
        {"no 0Ch 0Dh pair in the first 1024 bytes", noPair, UnpackEnd::NotPacked, {}},
        {"marks missing at the file's start", jumpStart, UnpackEnd::NotPacked, {}},
        {"P without K", halfMark, UnpackEnd::NotPacked, {}},
        {"shorter than the marks", Bytes(0xB8, 0x0C, 0x0D), UnpackEnd::NotPacked, {}},
        {"empty image: end code first", PkStream(normal, {}), UnpackEnd::EndCode, {}},
        {"escape FEh is nothing",
         PkStream(normal, Bytes('A'),
                  [](PkliteStreamWriter& w) {
                      // The literal that follows shows that the reader is still in step after the
                      // escape: a wrongly consumed byte or bit would spoil the B.
                      w.Nothing();
                      w.Literal('B');
                  }),
         UnpackEnd::EndCode, Bytes('A', 'B')},
        {"length 258 (escape 248) takes a one-byte distance",
         PkStream(normal, Counting(300), [](PkliteStreamWriter& w) { w.Copy(258, 200); }), UnpackEnd::EndCode,
         [] {
             // The copy is longer than its distance, so it reads its own output. The first byte
             // added is out[100], which is 100; from the 201st on, the source is bytes just added.
             // The loop therefore appends one byte at a time.
             std::vector<uint8_t> out = Counting(300);
             for (int i = 0; i < 258; ++i)
                 out.push_back(out[out.size() - 200]);
             return out;
         }()},
        {"distance 1, length 6: the last byte six times",
         PkStream(normal, Bytes('Q'), [](PkliteStreamWriter& w) { w.Copy(6, 1); }), UnpackEnd::EndCode,
         Bytes('Q', 'Q', 'Q', 'Q', 'Q', 'Q', 'Q')},
        {"large model, longest copy",
         PkStream({.large = true}, Bytes('R', 'S'), [](PkliteStreamWriter& w) { w.Copy(278, 2); }), UnpackEnd::EndCode,
         [] {
             std::vector<uint8_t> out = Bytes('R', 'S');
             for (int i = 0; i < 278; ++i)
                 out.push_back(out[out.size() - 2]);
             return out;
         }()},
        {"copy from before the start reads zeros",
         PkStream(normal, {},
                  [](PkliteStreamWriter& w) {
                      // Nothing is decoded yet, so all four source bytes lie before the output.
                      // The Z then shows that decoding goes on normally.
                      w.Copy(4, 8191);
                      w.Literal('Z');
                  }),
         UnpackEnd::EndCode, Bytes(0, 0, 0, 0, 'Z')},
        {"a copy that fills the buffer to its last byte, then a literal",
         PkStream(normal, Noise(WorkBufferSize - 6, 3),
                  [](PkliteStreamWriter& w) {
                      // The noise leaves 6 bytes free, so this copy ends exactly at the buffer's
                      // end and the Z has no room until a flush. A bounds check off by one would
                      // lose or misplace it.
                      w.Copy(6, 1);
                      w.Literal('Z');
                  }),
         UnpackEnd::EndCode,
         [] {
             std::vector<uint8_t> out = Noise(WorkBufferSize - 6, 3);
             out.insert(out.end(), 6, out.back());
             out.push_back('Z');
             return out;
         }()},
        {"stream cut short: decoded part searched", cut, UnpackEnd::EndOfFile, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordedSearches recorded;
        const UnpackOutcome outcome = Unpack(sim, PackFormat::Pklite, c.file, recorded);
        EXPECT_EQ(outcome.record, nullptr);
        EXPECT_EQ(outcome.end, c.end);
        const std::vector<uint8_t> out = PkliteOutput(recorded);
        // Only the cut file ends this way. Its output length depends on where the cut falls, so
        // c.output is unused and the result is compared with the start of the sample.
        if (c.end == UnpackEnd::EndOfFile) {
            ASSERT_GT(out.size(), 1000u);
            // Also keeps std::equal from reading past the end of the sample.
            ASSERT_LT(out.size(), sample.size());
            EXPECT_TRUE(std::equal(out.begin(), out.end(), sample.begin()));
        } else {
            EXPECT_EQ(out, c.output);
        }
    }
}

TEST_F(UnpackTest, PkliteScrambledLiteralsTakeTheBitsLeft)
{
    // 17 literals: the first flag bit leaves 15 bits, the sixteenth flag is
    // its word's last bit, so a fresh word stands before its byte: XOR 16.
    const std::vector<uint8_t> literals(17, 0x40);
    const std::vector<uint8_t> file = PkStream({.exe = true, .scrambled = true}, literals);
    const size_t data = 0x80;
    // The flag word takes two bytes, so the first literal is at data + 2. Literal k, counted from
    // 0, is XORed with 15 - k: 40h becomes 4Fh here, and 41h for k = 14 below.
    EXPECT_EQ(file[data + 2], 0x40 ^ 15);
    EXPECT_EQ(file[data + 2 + 14], 0x40 ^ 1);
    // For k = 15 the extra 2 skips the fresh flag word, and the stored byte is 40h ^ 10h = 50h.
    // The seventeenth literal is covered by the round trip below.
    EXPECT_EQ(file[data + 2 + 15 + 2], 0x40 ^ 16);
    RecordedSearches recorded;
    (void)Unpack(sim, PackFormat::Pklite, file, recorded);
    EXPECT_EQ(PkliteOutput(recorded), literals);
}

TEST_F(UnpackTest, PklitePatternAcrossTheMiddleIsFoundAtThatFlushOrTheNext)
{
    struct Case {
        const char* name;
        size_t offset;
        size_t searchesUpToFind;
    };
    // Search n covers the image from (n - 1) * Half to (n + 1) * Half. A pattern starting at 2 *
    // Half - 10 is cut off in search 1 but whole in search 2, because the second half of the
    // buffer is kept for the next search.
    const Case cases[] = {
        {"across the middle of the first fill", Half - 10, 1},
        {"across the end of the first fill", 2 * Half - 10, 2},
        {"across the end of the second fill", 3 * Half - 10, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> image = SampleProgram(80000, 4);
        Plant(image, c.offset, TestFileBytes());
        const std::vector<uint8_t> file = PackPklite(image, {.exe = true, .large = true});
        EXPECT_FALSE(HoldsPattern(file)) << "visible only once unpacked";
        RecordedSearches recorded;
        // Makes the recorder really search, which the expected record depends on; the tests that
        // only compare output leave it unset.
        recorded.real = true;
        const UnpackOutcome outcome = Unpack(sim, PackFormat::Pklite, file, recorded);
        ASSERT_NE(outcome.record, nullptr);
        EXPECT_STREQ(outcome.record->name, TestFileVirus);
        EXPECT_EQ(recorded.exact.size(), c.searchesUpToFind);
    }
}

TEST_F(UnpackTest, PkliteStreamThatNeverEndsStopsAtTheSearchedLimit)
{
    PkliteStreamWriter writer(false, false);
    // Gives the copies at distance 1 a byte to repeat.
    writer.Literal(0x90);
    for (int i = 0; i < 3000; ++i)
        writer.Copy(263, 1);
    // Finish is called without End, so the stream has no end code. Decoded completely it would
    // give 1 + 3000 * 263 = 789001 bytes, so the limit is reached well before the file runs out.
    const std::vector<uint8_t> file = PkliteFile(writer.Finish(), {.exe = true});
    RecordedSearches recorded;
    EXPECT_EQ(Unpack(sim, PackFormat::Pklite, file, recorded).end, UnpackEnd::OutputLimit);
    size_t searched = 0;
    for (const auto& piece : recorded.exact)
        searched += piece.size();
    // Thirteen flushes reach the limit; the end searches the buffer once more.
    EXPECT_EQ(recorded.exact.size(), 14u);
    // The last piece is the search at the end, so it is taken off to leave what the flushes
    // searched. Overlapping bytes count each time they are searched, so this total is larger than
    // the decoded output.
    EXPECT_GE(searched - recorded.exact.back().size(), 0x5A000u);
}

TEST_F(UnpackTest, DecompressPkliteFindsWildcardPatternsInTheFirstThousandBytes)
{
    const SignatureRecord& record = WildcardTable[0];
    // The pattern is planted at offsets chosen here, so a record tied to a position would not suit
    // the test.
    ASSERT_EQ(record.key & WildcardState::PositionOnly, 0);
    std::vector<uint8_t> copyAtTheFlush = Noise(29000, 8);
    // The zeros start at 29000, so the buffer fills 1720 bytes into the run, in the middle of a
    // copy. No wildcard search runs at that flush, and by the end the image's first bytes have
    // left the buffer, so the pattern at 100 goes unfound.
    copyAtTheFlush.resize(40000, 0);   // one run of copies across 30720
    struct Case {
        const char* name;
        size_t offset;
        std::vector<uint8_t> image;
        bool found;
    };
    const Case cases[] = {
        {"at 100, found at the end", 100, Noise(5000, 8), true},
        {"at 100, found at the first flush, made by a literal", 100, Noise(40000, 8), true},
        {"at 100, the first flush made by a copy", 100, copyAtTheFlush, false},
        {"at 2000: past the wildcard window", 2000, Noise(5000, 8), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> image = c.image;
        // Gap positions keep the image's own bytes, so a match shows that the gaps accept other
        // values.
        for (uint8_t k = 0; k < record.length; ++k)
            if (record.pattern[k] != WildcardGap)
                image[c.offset + k] = record.pattern[k];
        sim.AddFile("C:\\W.COM", PackPklite(image, {.exe = false}));
        const HandleResult opened = DosOpen("C:\\W.COM", OpenMode::Read);
        const SignatureRecord* found = DecompressPklite(opened.handle, {workBuffer, WorkBufferSize});
        DosClose(opened.handle);
        // Compares addresses, so the result must be this very table entry and not another record
        // with the same name.
        EXPECT_EQ(found, c.found ? &record : nullptr);
    }
}

}   // namespace
