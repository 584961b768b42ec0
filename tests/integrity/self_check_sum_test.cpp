// The self-check's sum: every byte but the stored code and the patch area
// behind the marker, whatever the block boundaries.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "integrity/integrity.h"
#include "integrity/self_check_area.h"
#include "tests/support/builders.h"

namespace {

const char Marker[] = "TLV$CK#=";

// A program image: filler, the marker, the code, the patch area, filler.
std::vector<uint8_t> Image(uint8_t codeByte, uint8_t patchByte, uint8_t outsideByte)
{
    std::vector<uint8_t> bytes(1000, 0x11);
    bytes[5] = outsideByte;
    std::memcpy(&bytes[300], Marker, 8);
    bytes[308] = codeByte;
    bytes[309] = codeByte;
    for (size_t i = 310; i < 310 + PatchArea::Size; ++i)
        bytes[i] = patchByte;
    return bytes;
}

uint16_t Sum(const std::vector<uint8_t>& bytes, size_t blockSize)
{
    SelfCheckSummer summer;
    std::memcpy(summer.marker, Marker, 8);
    for (size_t at = 0; at < bytes.size(); at += blockSize)
        summer.Add(std::span(bytes).subspan(at, std::min(blockSize, bytes.size() - at)));
    return summer.code;
}

TEST(SelfCheckSum, LeavesOutTheCodeAndThePatchAreaAcrossBlocks)
{
    const std::vector<uint8_t> image = Image(0x22, 0x33, 0x44);
    const uint16_t whole = Sum(image, image.size());
    // Blocks ending inside the marker, inside the code and inside the patch area.
    for (const size_t block : {size_t(1), size_t(7), size_t(303), size_t(309), size_t(400)})
        EXPECT_EQ(Sum(image, block), whole) << block;
    EXPECT_EQ(Sum(Image(0x99, 0x77, 0x44), 303), whole);
    EXPECT_NE(Sum(Image(0x22, 0x33, 0x45), 303), whole);
    // Without the marker every byte counts.
    std::vector<uint8_t> plain = image;
    plain[300] = 'X';
    EXPECT_EQ(Sum(plain, 50), IntegrityCode(plain, 0));
}

TEST(SelfCheckSum, PartialMarkerStartsAgain)
{
    // "TLV$TLV$CK#=": a match broken at the fifth byte begins anew there.
    std::vector<uint8_t> bytes(40 + 2 + PatchArea::Size, 0x11);
    std::memcpy(&bytes[10], "TLV$TLV$CK#=", 12);
    std::vector<uint8_t> changed = bytes;
    changed[22] = 0x99;   // the first byte of the stored code
    EXPECT_EQ(Sum(bytes, 11), Sum(changed, 13));
}

// What the summer must give: the code of every byte but the LeftOut bytes
// after each marker; a marker's bytes count, and a marker inside a
// left-out range is left out with it.
uint16_t Reference(const std::vector<uint8_t>& bytes)
{
    std::vector<uint8_t> kept;
    std::string sinceSkip;
    size_t skip = 0;
    for (const uint8_t b : bytes) {
        if (skip > 0) {
            --skip;
            continue;
        }
        kept.push_back(b);
        sinceSkip.push_back(char(b));
        if (sinceSkip.size() >= 8 && sinceSkip.compare(sinceSkip.size() - 8, 8, Marker) == 0) {
            skip = SelfCheckArea::LeftOut;
            sinceSkip.clear();
        }
    }
    return IntegrityCode(kept, 0);
}

TEST(SelfCheckSum, MatchesTheByteByByteCodeWhereverTheMarkersFall)
{
    struct Case {
        const char* what;
        std::vector<size_t> markers;   // where each marker starts
        size_t size;
    };
    const size_t leftOut = SelfCheckArea::LeftOut;
    const Case cases[] = {
        {"no marker", {}, 700},
        {"marker at the start", {0}, 700},
        {"marker ending the file", {692}, 700},
        {"left-out range running past the end", {600}, 700},
        {"two markers", {40, 400}, 700},
        {"a marker inside the left-out range is left out", {40, 40 + 8 + 10}, 700},
        {"second marker right after the left-out range", {40, 48 + leftOut}, 700},
    };
    for (const Case& c : cases) {
        std::vector<uint8_t> bytes(c.size);
        for (size_t i = 0; i < bytes.size(); ++i)
            bytes[i] = uint8_t(i % 7 == 0 ? 0 : i % 7 == 3 ? 'T' : i * 37 + 11);   // zeros and marker starts
        for (const size_t at : c.markers)
            std::memcpy(&bytes[at], Marker, std::min<size_t>(8, bytes.size() - at));
        // A broken marker just before the real one: "TLV$CKTLV$CK#=".
        if (!c.markers.empty() && c.markers[0] >= 6)
            std::memcpy(&bytes[c.markers[0] - 6], Marker, 6);
        const uint16_t expected = Reference(bytes);
        for (size_t block = 1; block <= 64; ++block)
            ASSERT_EQ(Sum(bytes, block), expected) << c.what << ", blocks of " << block;
        EXPECT_EQ(Sum(bytes, bytes.size()), expected) << c.what;
    }
}

}   // namespace
