// Unpacking LZ-packed programs: files from the test packer come back byte
// for byte in the pieces the flush rule hands to the searches; single items
// and damaged files give their defined result.
#include <gtest/gtest.h>

#include <algorithm>

#include "driver/driver.h"
#include "signatures/signatures.h"
#include "tests/unpack/unpack_fixture.h"
#include "unpack/unpack.h"

namespace {

constexpr size_t Step = 14598;   // what each flush searches: (30720 - 1024 - 500) / 2

// A stream of the given literals, then the items written by more, then the
// end code, in an LZ file.
std::vector<uint8_t> LzStream(const std::vector<uint8_t>& literals, void (*more)(LzexeStreamWriter&) = nullptr)
{
    LzexeStreamWriter writer;
    for (const uint8_t b : literals)
        writer.Literal(b);
    if (more != nullptr)
        more(writer);
    writer.End();
    return LzexeFile(writer.Finish(), {});
}

// An LZ file whose unpacker comes before the stream: CS 0, the packed size
// FFFBh paragraphs, so the data start wraps round to paragraph 7, right
// after the unpacker; the stream then runs to the end of the file.
std::vector<uint8_t> UnpackerFirst(const std::vector<uint8_t>& stream)
{
    std::vector<uint8_t> file(112, 0x90);
    Plant(file, 0, Bytes('M', 'Z'));
    Plant(file, 0x08, Bytes(2, 0));
    Plant(file, 0x14, Bytes(0x10, 0, 0, 0));   // IP 10h, CS 0
    Plant(file, 0x18, Bytes(0x1C, 0, 0, 0, 'L', 'Z', '0', '9'));
    Plant(file, 32 + 8, Bytes(0xFB, 0xFF));
    Plant(file, 32 + 0x10, Bytes(0x06, 0x0E, 0x1F, 0x8B));
    file.insert(file.end(), stream.begin(), stream.end());
    return file;
}

std::vector<uint8_t> Counting(size_t size)
{
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = uint8_t(i % 251);
    return bytes;
}

TEST_F(UnpackTest, LzexeRoundTripInFlushPieces)
{
    struct Case {
        const char* name;
        LzexeVersion version;
        size_t size;
    };
    const Case cases[] = {
        {"0.90, one byte", LzexeVersion::V090, 1},
        {"0.91, a few hundred bytes", LzexeVersion::V091, 700},
        {"0.90, below the first flush", LzexeVersion::V090, 29000},
        {"0.91, three flushes", LzexeVersion::V091, 60000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::vector<uint8_t> image = SampleProgram(c.size, uint32_t(c.size));
        const std::vector<uint8_t> file = PackLzexe(image, {c.version});
        ASSERT_TRUE(IsLzexeFile(file));
        RecordedSearches recorded;
        const UnpackOutcome outcome = Unpack(sim, PackFormat::Lzexe, file, recorded);
        EXPECT_EQ(outcome.end, UnpackEnd::EndCode);
        EXPECT_EQ(LzexeOutput(recorded), image);
        for (size_t i = 0; i + 1 < recorded.exact.size(); ++i)
            EXPECT_EQ(recorded.exact[i].size(), Step);
        // The wildcard search: the first 1000 bytes at the first flush, and
        // the buffer's first bytes at the end.
        const size_t flushes = recorded.exact.size() - 1;
        ASSERT_EQ(recorded.wildcard.size(), flushes > 0 ? 2u : 1u);
        if (flushes > 0) {
            EXPECT_EQ(recorded.wildcard[0], std::vector<uint8_t>(image.begin(), image.begin() + 1000));
        }
        EXPECT_EQ(recorded.wildcard.back().size(), std::min<size_t>(1000, c.size - flushes * Step));
    }
}

TEST_F(UnpackTest, LzexeItemsAndDamagedFiles)
{
    std::vector<uint8_t> badEntry = PackLzexe(Counting(100), {});
    badEntry[badEntry.size() - 48] = 0x90;   // the unpacker's first byte at IP (10h)
    std::vector<uint8_t> noStub = PackLzexe(Counting(100), {});
    noStub.resize(noStub.size() - 60);   // cut inside the stub header
    std::vector<uint8_t> wrappedStart = PackLzexe(Counting(100), {});
    // Packed size larger than CS + header: the data start wraps to FFFFh
    // paragraphs, far past the file.
    wrappedStart[wrappedStart.size() - 64 + 8] = uint8_t(wrappedStart[0x16] + 3);
    const std::vector<uint8_t> packed = PackLzexe(Counting(3000), {});
    const std::vector<uint8_t> sample = SampleProgram(3000, 9);
    const std::vector<uint8_t> whole = UnpackerFirst(PackLzexeStream(sample));
    std::vector<uint8_t> cut = whole;
    cut.resize(112 + (whole.size() - 112) / 2);   // inside the stream: no end code
    // An early end still searches what was decoded.
    std::vector<uint8_t> infectedImage = sample;
    Plant(infectedImage, 200, TestFileBytes());
    std::vector<uint8_t> infectedCut = UnpackerFirst(PackLzexeStream(infectedImage));
    infectedCut.resize(cut.size());

    struct Case {
        const char* name;
        std::vector<uint8_t> file;
        UnpackEnd end;
        std::vector<uint8_t> output;
    };
    const Case cases[] = {
        {"header shorter than 32 bytes",
         std::vector<uint8_t>(packed.begin(), packed.begin() + 31),
         UnpackEnd::NotPacked,
         {}},
        {"entry without the unpacker's code", badEntry, UnpackEnd::NotPacked, {}},
        {"stub header cut short", noStub, UnpackEnd::NotPacked, {}},
        {"data start wrapping past the file", wrappedStart, UnpackEnd::EndOfFile, {}},
        {"data start wrapping to right after the unpacker", UnpackerFirst(PackLzexeStream(Counting(600))),
         UnpackEnd::EndCode, Counting(600)},
        {"empty image: end code first", LzStream({}), UnpackEnd::EndCode, {}},
        {"long copy hi 07h lo FFh: distance 7937, length 9",
         LzStream(Counting(8000),
                  [](LzexeStreamWriter& w) {
                      w.Writer().Bit(0);
                      w.Writer().Bit(1);
                      w.Writer().Byte(0xFF);
                      w.Writer().Byte(0x07);
                  }),
         UnpackEnd::EndCode,
         [] {
             std::vector<uint8_t> out = Counting(8000);
             for (int i = 0; i < 9; ++i)
                 out.push_back(out[out.size() - 7937]);
             return out;
         }()},
        {"long copy with count 1 is nothing",
         LzStream(Bytes('A'),
                  [](LzexeStreamWriter& w) {
                      w.Nothing();
                      w.Literal('B');
                  }),
         UnpackEnd::EndCode, Bytes('A', 'B')},
        {"short copy b FFh, bits 1 1: the last byte five times",
         LzStream(Bytes('Q'),
                  [](LzexeStreamWriter& w) {
                      w.Writer().Bits(0x3, 4);   // 0 0 1 1
                      w.Writer().Byte(0xFF);
                  }),
         UnpackEnd::EndCode, Bytes('Q', 'Q', 'Q', 'Q', 'Q', 'Q')},
        {"copy from before the start reads zeros",
         LzStream({},
                  [](LzexeStreamWriter& w) {
                      w.Copy(9, 8192);
                      w.Literal('Z');
                  }),
         UnpackEnd::EndCode, Bytes(0, 0, 0, 0, 0, 0, 0, 0, 0, 'Z')},
        {"stream cut short: decoded part searched", cut, UnpackEnd::EndOfFile, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordedSearches recorded;
        const UnpackOutcome outcome = Unpack(sim, PackFormat::Lzexe, c.file, recorded);
        EXPECT_EQ(outcome.record, nullptr);
        EXPECT_EQ(outcome.end, c.end);
        if (&c == &cases[std::size(cases) - 1]) {
            // As far as it went, the output is the image's start.
            const std::vector<uint8_t> out = LzexeOutput(recorded);
            ASSERT_GT(out.size(), 1000u);
            ASSERT_LT(out.size(), sample.size());
            EXPECT_TRUE(std::equal(out.begin(), out.end() - 4, sample.begin()));
        } else {
            EXPECT_EQ(LzexeOutput(recorded), c.output);
        }
        if (c.output.empty() && &c != &cases[std::size(cases) - 1]) {
            EXPECT_TRUE(recorded.exact.empty()) << "nothing searched";
        }
    }

    RecordedSearches real;
    real.real = true;
    EXPECT_EQ(Unpack(sim, PackFormat::Lzexe, infectedCut, real).end, UnpackEnd::Found);
}

TEST_F(UnpackTest, LzexeFlushPiecesOverlapByWhatAPatternCanStraddle)
{
    // Patterns inside the first piece, across its end, and inside the second.
    struct Case {
        const char* name;
        size_t offset;
        bool found;
        size_t searchesUpToFind;
    };
    const Case cases[] = {
        {"inside the first piece", 14000, true, 1},
        {"across offset 14598", Step - 10, true, 1},
        {"inside the second piece", Step + 100, true, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> image = SampleProgram(50000, 3);
        Plant(image, c.offset, TestFileBytes());
        const std::vector<uint8_t> file = PackLzexe(image, {});
        EXPECT_FALSE(HoldsPattern(file)) << "visible only once unpacked";
        RecordedSearches recorded;
        recorded.real = true;
        recorded.overlap = ExactSearchOverlap();
        const UnpackOutcome outcome = Unpack(sim, PackFormat::Lzexe, file, recorded);
        if (!c.found) {
            EXPECT_EQ(outcome.record, nullptr);
            continue;
        }
        ASSERT_NE(outcome.record, nullptr);
        EXPECT_STREQ(outcome.record->name, TestFileVirus);
        EXPECT_EQ(recorded.exact.size(), c.searchesUpToFind);
    }
}

TEST_F(UnpackTest, LzexeStreamThatNeverEndsStopsAtTheImageLimit)
{
    // Copies of 256 bytes at 3 bytes and 2 bits each: past 1 MB of output
    // before the file ends.
    LzexeStreamWriter writer;
    writer.Literal(0x90);
    for (int i = 0; i < 4200; ++i)
        writer.Copy(256, 1);
    const std::vector<uint8_t> file = LzexeFile(writer.Finish(), {});
    RecordedSearches recorded;
    EXPECT_EQ(Unpack(sim, PackFormat::Lzexe, file, recorded).end, UnpackEnd::OutputLimit);
    EXPECT_GE(LzexeOutput(recorded).size(), 0x100000u);
    EXPECT_LT(LzexeOutput(recorded).size(), 0x100000u + 300);
}

TEST_F(UnpackTest, DecompressLzexeFindsWildcardPatternsInTheFirstThousandBytes)
{
    const SignatureRecord& record = WildcardTable[0];
    ASSERT_EQ(record.key & WildcardState::PositionOnly, 0);
    struct Case {
        const char* name;
        size_t offset;
        bool found;
    };
    const Case cases[] = {
        {"at 100", 100, true},
        {"at 2000: past the wildcard window", 2000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> image(5000, 0);
        for (uint8_t k = 0; k < record.length; ++k)
            if (record.pattern[k] != WildcardGap)
                image[c.offset + k] = record.pattern[k];
        sim.AddFile("C:\\W.EXE", PackLzexe(image, {}));
        const HandleResult opened = DosOpen("C:\\W.EXE", OpenMode::Read);
        const SignatureRecord* found = DecompressLzexe(opened.handle, {workBuffer, WorkBufferSize});
        DosClose(opened.handle);
        EXPECT_EQ(found, c.found ? &record : nullptr);
    }
}

}   // namespace
