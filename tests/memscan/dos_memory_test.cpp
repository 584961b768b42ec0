// The location tests of a memory hit over DOS structures laid out in the
// simulated machine's memory: the first memory block, the DOS 2.x/3.x
// buffer chain and the DOS 4+ hashed chains, and damaged chains that must
// end.
#include <gtest/gtest.h>

#include <vector>

#include "tests/memscan/memory_fixture.h"

namespace {

// List of lists at 0080:0026; DOS's first block at 0100:0000, 800h
// paragraphs: linear 1000h up to 8FFFh.
constexpr uint16_t ListSegment = 0x0080;
constexpr uint16_t ListOffset = 0x0026;
constexpr uint16_t BlockSegment = 0x0100;
constexpr uint16_t BlockParagraphs = 0x0800;

// DOS 3 buffers at 0C00:0000, 0C00:0220, 0C00:0440 (data 10 bytes in).
constexpr uint16_t Dos3Segment = 0x0C00;
const std::vector<FarAddress> Dos3Buffers = {{Dos3Segment, 0x0000}, {Dos3Segment, 0x0220}, {Dos3Segment, 0x0440}};

// DOS 4 buffer information at 0D00:0000; buffers in segment 0E00 (data
// 240h bytes in): chain 0 at 0000, 0500, 0A00; chain 1 at 1000, 1500.
constexpr uint16_t InfoSegment = 0x0D00;
constexpr uint16_t Dos4Segment = 0x0E00;
const std::vector<std::vector<uint16_t>> Dos4Chains = {{0x0000, 0x0500, 0x0A00}, {0x1000, 0x1500}};

constexpr uint32_t Dos4Data(uint16_t offset)
{
    return LinearAddress(Dos4Segment, offset) + 0x240;
}

class DosMemory : public MemoryScanTest {
protected:
    void SetUp() override
    {
        MemoryScanTest::SetUp();
        LayOutDos(sim, ListSegment, ListOffset, BlockSegment, BlockParagraphs);
    }
    void SetVersion(uint8_t major, uint8_t minor) { sim.dosVersion = {major, minor}; }
};

}   // namespace

TEST_F(DosMemory, FirstBlockSpansTheParagraphsOfItsControlBlock)
{
    struct Case {
        const char* name;
        uint32_t hit;
        bool expected;
    };
    const Case cases[] = {
        {"control block itself", 0x1000, true}, {"last byte", 0x8FFF, true},   {"first byte after", 0x9000, false},
        {"byte before", 0x0FFF, false},         {"far above", 0x9F000, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsInFirstDosBlock(c.hit), c.expected);
    }
}

TEST_F(DosMemory, NothingIsDosMemoryWithoutReadableListOfLists)
{
    SetVersion(3, 30);
    LayOutDos3Buffers(sim, 0x12, Dos3Buffers);
    const uint32_t inBoth = LinearAddress(Dos3Segment, 0x0220) + 10;
    sim.listOfLists.present = false;
    EXPECT_FALSE(IsInFirstDosBlock(0x1000));
    EXPECT_FALSE(IsInDiskBuffer(inBoth));
    // The word before FFFF:FFFF lies past the megabyte.
    sim.listOfLists = {true, 0xFFFF, 0xFFFF};
    EXPECT_FALSE(IsInFirstDosBlock(0x1000));
    EXPECT_FALSE(IsInDiskBuffer(inBoth));
}

TEST_F(DosMemory, Dos3BufferChainIsReadWhereTheVersionKeepsIt)
{
    struct Case {
        const char* name;
        uint8_t major;
        uint8_t minor;
        uint16_t displacement;   // where the chain's first pointer is laid out
        uint32_t hit;
        bool expected;
    };
    const uint32_t second = LinearAddress(Dos3Segment, 0x0220);
    const uint32_t last = LinearAddress(Dos3Segment, 0x0440);
    const Case cases[] = {
        {"3.30: data of the second buffer", 3, 30, 0x12, second + 10, true},
        {"3.30: last data byte of the last buffer", 3, 30, 0x12, last + 10 + 511, true},
        {"3.30: byte after the last buffer's data", 3, 30, 0x12, last + 10 + 512, false},
        {"3.30: header of a buffer", 3, 30, 0x12, second + 9, false},
        {"3.10 reads at 12h", 3, 10, 0x12, second + 10, true},
        {"3.0 reads at 13h", 3, 0, 0x13, second + 10, true},
        {"2.11 reads at 13h", 2, 11, 0x13, second + 10, true},
        // The word at 13h is then half a pointer: a chain through zeros
        // that comes back to 0000:0000 for ever.
        {"3.0 does not read at 12h", 3, 0, 0x12, second + 10, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::fill(sim.memory.begin() + LinearAddress(ListSegment, ListOffset), sim.memory.begin() + 0x900, 0);
        SetVersion(c.major, c.minor);
        LayOutDos3Buffers(sim, c.displacement, Dos3Buffers);
        EXPECT_EQ(IsInDiskBuffer(c.hit), c.expected);
    }
}

TEST_F(DosMemory, Dos4HashedChainsAreWalkedToTheEndOfEveryRing)
{
    LayOutDos4Buffers(sim, InfoSegment, Dos4Segment, Dos4Chains);
    struct Case {
        const char* name;
        uint32_t hit;
        bool expected;
    };
    const Case cases[] = {
        {"first buffer of the first chain", Dos4Data(0x0000), true},
        {"last data byte, third buffer of the first chain", Dos4Data(0x0A00) + 511, true},
        {"second buffer of the second chain", Dos4Data(0x1500), true},
        {"header of a buffer", Dos4Data(0x0500) - 1, false},
        {"byte after a buffer's data", Dos4Data(0x1500) + 512, false},
        {"nowhere near", 0x50000, false},
    };
    const DosVersionInfo versions[] = {{4, 0}, {6, 22}};
    for (const DosVersionInfo version : versions) {
        SetVersion(version.major, version.minor);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.name);
            EXPECT_EQ(IsInDiskBuffer(c.hit), c.expected);
        }
    }
}

TEST_F(DosMemory, Dos4BrokenBackLinkStopsTheChainAndLeavesOnlyFirstBuffers)
{
    SetVersion(5, 0);
    LayOutDos4Buffers(sim, InfoSegment, Dos4Segment, Dos4Chains);
    // The second buffer of the first chain does not name the first as its
    // predecessor.
    PutWord(sim, LinearAddress(Dos4Segment, 0x0500) + 4, 0x1234);
    struct Case {
        const char* name;
        uint32_t hit;
        bool expected;
    };
    const Case cases[] = {
        {"the buffer with the broken link", Dos4Data(0x0500), true},
        {"the buffer after it", Dos4Data(0x0A00), false},
        {"first buffer of a later chain", Dos4Data(0x1000), true},
        {"second buffer of a later chain", Dos4Data(0x1500), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsInDiskBuffer(c.hit), c.expected);
    }
}

TEST_F(DosMemory, DamagedChainsEndTheWalk)
{
    const uint32_t list = LinearAddress(ListSegment, ListOffset);
    const uint32_t first = LinearAddress(Dos3Segment, 0x0000);
    const uint32_t second = LinearAddress(Dos3Segment, 0x0220);
    const uint32_t elsewhere = 0x50000;

    SCOPED_TRACE("DOS 3: two buffers pointing at each other");
    SetVersion(3, 30);
    PutFar(sim, list + 0x12, Dos3Segment, 0x0000);
    PutFar(sim, first, Dos3Segment, 0x0220);
    PutFar(sim, second, Dos3Segment, 0x0000);
    EXPECT_FALSE(IsInDiskBuffer(elsewhere));
    EXPECT_TRUE(IsInDiskBuffer(second + 10));

    SCOPED_TRACE("DOS 3: a pointer past the megabyte");
    PutFar(sim, second, 0xFFFF, 0xFFF0);
    EXPECT_FALSE(IsInDiskBuffer(elsewhere));

    SCOPED_TRACE("DOS 4: buffer information past the megabyte");
    SetVersion(4, 0);
    PutFar(sim, list + 0x12, 0xFFFF, 0xFFF8);
    EXPECT_FALSE(IsInDiskBuffer(elsewhere));

    // 65535 chains, all the same unbroken ring of 8192 buffers: unbounded,
    // that is more than five hundred million steps.
    SCOPED_TRACE("DOS 4: the largest chain count over the longest rings");
    PutFar(sim, list + 0x12, InfoSegment, 0);
    PutFar(sim, LinearAddress(InfoSegment, 0), InfoSegment, 0x10);
    PutWord(sim, LinearAddress(InfoSegment, 0) + 4, 0xFFFF);
    for (uint32_t entry = 0x10; entry < 0x10000; entry += 64)
        PutFar(sim, LinearAddress(InfoSegment, uint16_t(entry)) + 2, 0x2000, 0);
    for (uint32_t node = 0; node < 0x10000; node += 8) {
        PutWord(sim, LinearAddress(0x2000, uint16_t(node)), uint16_t(node + 8));
        PutWord(sim, LinearAddress(0x2000, uint16_t(node)) + 4, uint16_t(node - 8));
    }
    EXPECT_FALSE(IsInDiskBuffer(elsewhere));
}
