// Nothing is lost where data taken in pieces is searched piece by piece: a
// pattern at every start around the first two edges of the whole-file
// blocks, the -L2 wildcard blocks, the unpackers' flushes and the memory
// blocks is found, by the file pipeline and by the integrity run alike, and
// the integrity code over blocks is the code of the whole file.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "integrity/integrity.h"
#include "memscan/memscan.h"
#include "run_state/counters.h"
#include "run_state/settings.h"
#include "signatures/signatures.h"
#include "tests/filescan/scan_fixture.h"
#include "tests/support/pack_encoder.h"

namespace {

constexpr uint32_t Block = 30720;           // the whole-file block
constexpr uint32_t WildcardBlock = 10240;   // the -L2 wildcard block
constexpr uint32_t LzexeStep = 14598;       // what each LZ flush drops
constexpr uint32_t PkliteHalf = 15360;      // what each PK flush drops
constexpr uint32_t Before = 30;             // starts from edge - 30 ...
constexpr uint32_t After = 2;               // ... to edge + 2

// The shortest and the longest built-in patterns, and the common lengths.
const std::vector<uint8_t> ExactLengths = {10, 16, 24, 26};
// The one 26-byte record is particularly virulent, and its hit in memory
// ends the run; memory takes the longest of the others.
const std::vector<uint8_t> MemoryLengths = {10, 16, 24, 25};

std::string Name(const SignatureRecord* record)
{
    return record != nullptr && record->name != nullptr ? record->name : "(clean)";
}

struct Planting {
    const SignatureRecord* record;
    uint32_t edge;
    uint32_t start;
};

// Every start around both edges for every record.
std::vector<Planting> Plantings(const std::vector<const SignatureRecord*>& records, uint32_t firstEdge,
                                uint32_t secondEdge)
{
    std::vector<Planting> out;
    for (const SignatureRecord* record : records)
        for (const uint32_t edge : {firstEdge, secondEdge})
            for (uint32_t start = edge - Before; start <= edge + After; ++start)
                out.push_back({record, edge, start});
    return out;
}

std::string Trace(const Planting& p)
{
    return Name(p.record) + " (" + std::to_string(PlantedBytes(*p.record).size()) + " bytes) at " +
           std::to_string(p.start) + ", edge " + std::to_string(p.edge);
}

class BlockEdges : public ContentsTest {};

}   // namespace

TEST_F(BlockEdges, ExactPatternsInPlainProgramsAreFoundByBothScans)
{
    const uint32_t second = Block + (Block - ExactSearchOverlap());
    for (const Planting& p : Plantings(ExactRecordsOfLengths(ExactLengths, true), Block, second)) {
        SCOPED_TRACE(Trace(p));
        std::vector<uint8_t> file(70000, 0);
        file[0] = 0xC3;
        Place(file, p.start, PlantedBytes(*p.record));
        EXPECT_EQ(Name(PipelineVerdict(sim, "P.COM", file)), Name(p.record));
        EXPECT_EQ(Name(IntegrityRunVerdict(sim, "P.COM", file).record), Name(p.record));
    }
}

TEST_F(BlockEdges, WildcardPatternsAreFoundAcrossTheLongScanBlocks)
{
    scanSettings.longScanLevel2 = 1;
    const uint32_t second = WildcardBlock + (WildcardBlock - WildcardSearchOverlap());
    for (const Planting& p : Plantings(WildcardRecordsNear({10, 16, 24, 26}), WildcardBlock, second)) {
        SCOPED_TRACE(Trace(p));
        std::vector<uint8_t> file(40000, 0);
        file[0] = 0xC3;
        Place(file, p.start, PlantedBytes(*p.record));
        EXPECT_EQ(Name(PipelineVerdict(sim, "W.COM", file)), Name(p.record));
        EXPECT_EQ(Name(IntegrityRunVerdict(sim, "W.COM", file).record), Name(p.record));
    }
}

TEST_F(BlockEdges, ExactPatternsAcrossTheUnpackersFlushesAreFound)
{
    struct Packer {
        const char* name;
        uint32_t firstEdge;
        uint32_t secondEdge;
        std::vector<uint8_t> (*pack)(const std::vector<uint8_t>&);
    };
    const Packer packers[] = {
        {"LZ", LzexeStep, 2 * LzexeStep, [](const std::vector<uint8_t>& image) { return PackLzexe(image, {}); }},
        {"PK", 2 * PkliteHalf, 3 * PkliteHalf,
         [](const std::vector<uint8_t>& image) { return PackPklite(image, {.exe = true}); }},
    };
    for (const Packer& packer : packers) {
        SCOPED_TRACE(packer.name);
        for (const Planting& p :
             Plantings(ExactRecordsOfLengths(ExactLengths, true), packer.firstEdge, packer.secondEdge)) {
            SCOPED_TRACE(Trace(p));
            std::vector<uint8_t> image(packer.secondEdge + 4000, 0);
            Place(image, p.start, PlantedBytes(*p.record));
            const std::vector<uint8_t> file = packer.pack(image);
            EXPECT_EQ(Name(PipelineVerdict(sim, "P.EXE", file)), Name(p.record));
            EXPECT_EQ(Name(IntegrityRunVerdict(sim, "P.EXE", file).record), Name(p.record));
        }
    }
}

TEST_F(BlockEdges, ExactPatternsAcrossMemoryBlocksAreFoundOnce)
{
    scanSettings.batchMode = 1;
    for (const Planting& p : Plantings(ExactRecordsOfLengths(MemoryLengths, false), 0x10000, 0x20000)) {
        SCOPED_TRACE(Trace(p));
        std::fill(sim.memory.begin(), sim.memory.end(), uint8_t(0));
        scanCounters = {};
        const std::vector<uint8_t> bytes = PlantedBytes(*p.record);
        std::copy(bytes.begin(), bytes.end(), sim.memory.begin() + long(p.start));
        EXPECT_EQ(ScanMemory(1966), 0);
        EXPECT_EQ(scanCounters.memoryVirusesFound, 1);
    }
}

TEST_F(BlockEdges, TheIntegrityCodeOverBlocksIsTheCodeOfTheWholeFile)
{
    // Clean files ending around the block edges and well past them: every
    // byte is summed once, however the blocks overlap for the search.
    const uint32_t second = Block + (Block - ExactSearchOverlap());
    for (const uint32_t size : {1u, 11u, Block - 1, Block, Block + 1, second - 1, second, second + 1, 100000u}) {
        SCOPED_TRACE(size);
        std::vector<uint8_t> file(size);
        for (uint32_t i = 0; i < size; ++i)
            file[i] = uint8_t((i * 7 + i / 251) | 1);
        file[0] = 0xC3;
        const IntegrityVerdict verdict = IntegrityRunVerdict(sim, "C.COM", file);
        EXPECT_EQ(verdict.record, nullptr);
        EXPECT_EQ(verdict.code, IntegrityCode(file, 0));
    }
}
