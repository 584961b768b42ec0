// The unpackers' shared pieces: the test fixture, the byte stream and bit
// reader over a file, and the progress notice.
#include <gtest/gtest.h>

#include <algorithm>

#include "console/console.h"
#include "driver/driver.h"
#include "driver/internal/phases.h"
#include "run_state/settings.h"
#include "tests/unpack/unpack_fixture.h"
#include "unpack/unpack.h"

// Runs each test with signature tables loaded on a fresh simulated machine, and checks the bit
// reader, the progress notice and the scan entries. Unpack hands the decoders two callbacks whose
// context is the caller's RecordedSearches, so every piece is copied there while decoding runs.
// LzexeOutput and PkliteOutput then join the exact pieces, dropping what neighbours repeat. The
// overlap has to be set before Unpack and left alone until LzexeOutput has read it.
void UnpackTest::SetUp()
{
    SimTest::SetUp();
    ResetSignatureState();
    (void)LoadExternalSignatures(ConsoleTalk);
    PrepareWildcardTable();
    BuildLookupTables();
}

void UnpackTest::TearDown()
{
    ResetSignatureState();
    SimTest::TearDown();
}

namespace {

const SignatureRecord* RecordExact(void* context, const uint8_t* bytes, uint16_t count)
{
    auto& recorded = *static_cast<RecordedSearches*>(context);
    // Copied, because the decoder's buffer belongs to Unpack and is gone when the pieces are read.
    recorded.exact.emplace_back(bytes, bytes + count);
    // Null lets the decoding go on, so without real the whole output is recorded; a record ends
    // it, which makes the piece with the find the last one.
    return recorded.real ? FindSignature(bytes, count).record : nullptr;
}

const SignatureRecord* RecordWildcard(void* context, const uint8_t* bytes, uint16_t count)
{
    auto& recorded = *static_cast<RecordedSearches*>(context);
    recorded.wildcard.emplace_back(bytes, bytes + count);
    return recorded.real ? FindWildcardSignature(bytes, count) : nullptr;
}

}   // namespace

UnpackSearches RecordedSearches::Searches()
{
    // The result points at this object, which must stay in place while it is used; overlap is
    // copied, so a later change does not reach it.
    return {RecordExact, RecordWildcard, this, overlap};
}

UnpackOutcome Unpack(SimMachine& sim, PackFormat format, const std::vector<uint8_t>& file, RecordedSearches& searches)
{
    sim.AddFile("C:\\T.EXE", file);
    const HandleResult opened = DosOpen("C:\\T.EXE", OpenMode::Read);
    // EXPECT rather than ASSERT, since ASSERT can't be used in a function that returns a value.
    EXPECT_EQ(opened.error, DosError::None);
    std::vector<uint8_t> buffer(WorkBufferSize);
    const UnpackSearches s = searches.Searches();
    const UnpackOutcome outcome =
        format == PackFormat::Lzexe ? UnpackLzexe(opened.handle, buffer, s) : UnpackPklite(opened.handle, buffer, s);
    DosClose(opened.handle);
    return outcome;
}

std::vector<uint8_t> LzexeOutput(const RecordedSearches& searches)
{
    std::vector<uint8_t> out;
    for (size_t i = 0; i < searches.exact.size(); ++i) {
        const auto& piece = searches.exact[i];
        const bool last = i + 1 == searches.exact.size();
        // With overlap 10, pieces of 100, 100 and 30 bytes give 90 + 90 + 30 = 210. The minimum
        // keeps a piece shorter than the overlap from being cut past its start.
        const size_t repeated = last ? 0 : std::min<size_t>(searches.overlap, piece.size());
        out.insert(out.end(), piece.begin(), piece.end() - long(repeated));
    }
    return out;
}

std::vector<uint8_t> PkliteOutput(const RecordedSearches& searches)
{
    const size_t half = WorkBufferSize / 2;
    std::vector<uint8_t> out;
    size_t kept = 0;
    for (const auto& piece : searches.exact) {
        EXPECT_GE(piece.size(), kept);
        out.insert(out.end(), piece.begin() + long(std::min(kept, piece.size())), piece.end());
        // If half were 1000, pieces of 2000, 2000 and 1300 would add 2000, 1000 and 300. A piece
        // no longer than half leaves nothing to repeat.
        kept = piece.size() > half ? piece.size() - half : 0;
    }
    return out;
}

std::vector<uint8_t> TestFileBytes()
{
    return {TestFileText.begin(), TestFileText.end()};
}

void Plant(std::vector<uint8_t>& bytes, size_t offset, const std::vector<uint8_t>& what)
{
    // A gap is filled with zeros: 3 bytes planted at 6 in a vector of 4 make it 9 long, with 4 and
    // 5 zero.
    if (bytes.size() < offset + what.size())
        bytes.resize(offset + what.size());
    std::copy(what.begin(), what.end(), bytes.begin() + long(offset));
}

bool HoldsPattern(const std::vector<uint8_t>& bytes)
{
    const std::string text(bytes.begin(), bytes.end());
    // Only the first 24 characters count, so damage further on still gives true.
    return text.find(TestFileText.substr(0, 24)) != std::string::npos;
}

namespace {

TEST_F(UnpackTest, StreamMixesBitWordsIntoTheBytes)
{
    // Word 8001h: bit 0 is 1, bit 15 is 1; the next word follows the byte
    // taken before the sixteenth bit.
    sim.AddFile("C:\\S.BIN", Bytes(0x01, 0x80, 0xAA, 0x02, 0x00, 0xBB));
    const HandleResult opened = DosOpen("C:\\S.BIN", OpenMode::Read);
    UnpackStream stream;
    ASSERT_TRUE(StartStream(stream, opened.handle, 0));
    UnpackBits bits;
    StartBits(bits, stream);
    EXPECT_EQ(TakeBit(bits), 1u);
    EXPECT_EQ(TakeByte(stream), 0xAA);
    for (int i = 1; i < 15; ++i)
        EXPECT_EQ(TakeBit(bits), 0u);
    // The reload takes 02 00 as 0002h, hence the 0 and 1 that follow, and leaves BBh as the next
    // byte.
    EXPECT_EQ(TakeBit(bits), 1u);   // the last bit: the next word is read at once
    EXPECT_EQ(bits.count, 16);
    EXPECT_EQ(TakeBit(bits), 0u);
    EXPECT_EQ(TakeBit(bits), 1u);
    EXPECT_EQ(TakeByte(stream), 0xBB);
    // Taking the last byte does not set the flag; only the next take, which needs a refill, finds
    // the end.
    EXPECT_FALSE(stream.endOfFile);
    // Past the end every byte and bit is 0.
    EXPECT_EQ(TakeByte(stream), 0);
    EXPECT_TRUE(stream.endOfFile);
    EXPECT_EQ(TakeBit(bits), 0u);
    DosClose(opened.handle);
}

TEST_F(UnpackTest, ProgressNoticeCoversRowTwelveAndIsRemoved)
{
    ConsoleSetCursor(20, 12);
    ConsoleWrite("under the notice: cells that must come back as they were");
    const std::string before = ScreenRowText(sim, 12);
    UnpackNotice notice;
    ShowUnpackNotice(notice, "  Decompressing PKLITE File...  ");
    // Column 25 is index 24, and the 32 characters reach column 56, so 57 is the first cell
    // outside.
    EXPECT_EQ(ScreenRowText(sim, 12).substr(24, 32), "  Decompressing PKLITE File...  ");
    EXPECT_EQ(CellAt(sim, 25, 12).attribute, BoxAttribute());
    EXPECT_EQ(CellAt(sim, 56, 12).attribute, BoxAttribute());
    EXPECT_NE(CellAt(sim, 57, 12).attribute, BoxAttribute());
    RemoveUnpackNotice(notice);
    EXPECT_EQ(ScreenRowText(sim, 12), before);

    scanSettings.plainOutput = 1;
    ShowUnpackNotice(notice, "  Decompressing LZE File...  ");
    EXPECT_EQ(ScreenRowText(sim, 12), before);
    RemoveUnpackNotice(notice);
    EXPECT_EQ(ScreenRowText(sim, 12), before);
}

TEST_F(UnpackTest, ScanEntriesLeaveTheScreenAsItWas)
{
    // These 24 characters end in column 24, right before the notice's first cell.
    ConsoleSetCursor(1, 12);
    ConsoleWrite("C:\\GAMES\\       PLAY.EXE");
    const std::string before = ScreenText(sim);
    sim.AddFile("C:\\L.EXE", PackLzexe(SampleProgram(3000, 1), {}));
    sim.AddFile("C:\\P.COM", PackPklite(SampleProgram(3000, 2), {.exe = false}));
    for (const char* path : {"C:\\L.EXE", "C:\\P.COM"}) {
        SCOPED_TRACE(path);
        const HandleResult opened = DosOpen(path, OpenMode::Read);
        (void)DosSeek(opened.handle, 100, SeekOrigin::Start);   // the entries start from 0 themselves
        EXPECT_EQ(path[3] == 'L' ? ScanLzexeFile(opened.handle) : ScanPkliteFile(opened.handle), nullptr);
        DosClose(opened.handle);
        EXPECT_EQ(ScreenText(sim), before);
    }
}

}   // namespace
