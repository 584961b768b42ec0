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

}   // namespace
