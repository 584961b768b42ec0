// Shared pieces of the memory-scan tests: a simulated machine with the
// signature tables prepared as at start-up, real built-in patterns to plant
// in its memory, and builders for the DOS structures the location tests
// read (list of lists, first memory control block, disk-buffer chains).
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <span>
#include <string>
#include <vector>

#include "driver/internal/phases.h"
#include "memscan/memscan.h"
#include "signatures/signatures.h"
#include "tests/support/sim_test.h"

class MemoryScanTest : public SimTest {
protected:
    void SetUp() override
    {
        SimTest::SetUp();
        ResetSignatureState();
        PrepareTables();
    }
    void TearDown() override
    {
        ResetSignatureState();
        SimTest::TearDown();
    }
    // Restore, prepare and build, as start-up does. A run of the whole
    // program does that itself: its tests plant patterns, then reset.
    static void PrepareTables()
    {
        (void)LoadExternalSignatures(ConsoleTalk);
        PrepareWildcardTable();
        BuildLookupTables();
    }
};

// True when a search over the record's pattern alone, between zeros, finds
// that very record at the pattern's place: planting it gives that report.
inline bool FoundAlone(const SignatureRecord& record)
{
    std::vector<uint8_t> bytes(64 + record.length + 64, 0);
    std::memcpy(bytes.data() + 64, record.pattern, record.length);
    const SignatureMatch match = FindSignature(bytes.data(), uint16_t(bytes.size()));
    return match.record == &record && match.position == 64;
}

enum class Pick : uint8_t { FileVirus, BootVirus, VirulentFileVirus };

// The first record of the exact table of the kind asked for that is found
// where it is planted; a test failure when there is none.
inline const SignatureRecord& PickRecord(Pick pick, size_t skip = 0)
{
    for (size_t i = 0; i < SignatureTableSize && SignatureTable[i].length != 0; ++i) {
        const SignatureRecord& record = SignatureTable[i];
        const bool wanted = pick == Pick::BootVirus ? record.kind == SignatureKind::Boot
                            : pick == Pick::VirulentFileVirus
                                ? record.kind == SignatureKind::File && IsVirulent(record)
                                : record.kind == SignatureKind::File && !IsVirulent(record);
        if (wanted && FoundAlone(record) && skip-- == 0)
            return record;
    }
    ADD_FAILURE() << "no plantable record of that kind";
    return SignatureTable[0];
}

inline void PutBytes(SimMachine& sim, uint32_t linear, std::span<const uint8_t> bytes)
{
    ASSERT_LE(linear + bytes.size(), sim.memory.size());
    std::memcpy(sim.memory.data() + linear, bytes.data(), bytes.size());
}

inline void PutWord(SimMachine& sim, uint32_t linear, uint16_t value)
{
    const uint8_t bytes[2] = {uint8_t(value), uint8_t(value >> 8)};
    PutBytes(sim, linear, bytes);
}

// A far pointer as DOS keeps it: offset word, then segment word.
inline void PutFar(SimMachine& sim, uint32_t linear, uint16_t segment, uint16_t offset)
{
    PutWord(sim, linear, offset);
    PutWord(sim, linear + 2, segment);
}

inline void Plant(SimMachine& sim, uint32_t linear, const SignatureRecord& record)
{
    PutBytes(sim, linear, {record.pattern, record.length});
}

// DOS's list of lists at segment:offset, the word before it naming the first
// memory control block, which spans paragraphs from its own start.
inline void LayOutDos(SimMachine& sim, uint16_t listSegment, uint16_t listOffset, uint16_t blockSegment,
                      uint16_t paragraphs)
{
    sim.listOfLists = {true, listSegment, listOffset};
    PutWord(sim, LinearAddress(listSegment, listOffset) - 2, blockSegment);
    PutBytes(sim, LinearAddress(blockSegment, 0), std::vector<uint8_t>{'M', 0x08, 0x00});
    PutWord(sim, LinearAddress(blockSegment, 0) + 3, paragraphs);
}

struct FarAddress {
    uint16_t segment = 0;
    uint16_t offset = 0;
};

// A DOS 2.x/3.x buffer chain from the list of lists + displacement: each
// buffer points to the next, the last to FFFF:FFFF.
inline void LayOutDos3Buffers(SimMachine& sim, uint16_t displacement, const std::vector<FarAddress>& buffers)
{
    const uint32_t list = LinearAddress(sim.listOfLists.segment, sim.listOfLists.offset);
    PutFar(sim, list + displacement, buffers[0].segment, buffers[0].offset);
    for (size_t i = 0; i < buffers.size(); ++i) {
        const FarAddress next = i + 1 < buffers.size() ? buffers[i + 1] : FarAddress{0xFFFF, 0xFFFF};
        PutFar(sim, LinearAddress(buffers[i].segment, buffers[i].offset), next.segment, next.offset);
    }
}

// The DOS 4+ form: buffer information at infoSegment:0000 (chain entries
// from infoSegment:0010, 64 bytes apart), each chain a ring of buffers at
// the given offsets of bufferSegment, linked forwards at +0 and backwards
// at +4.
inline void LayOutDos4Buffers(SimMachine& sim, uint16_t infoSegment, uint16_t bufferSegment,
                              const std::vector<std::vector<uint16_t>>& chains)
{
    const uint32_t list = LinearAddress(sim.listOfLists.segment, sim.listOfLists.offset);
    PutFar(sim, list + 0x12, infoSegment, 0);
    const uint32_t info = LinearAddress(infoSegment, 0);
    PutFar(sim, info, infoSegment, 0x10);
    PutWord(sim, info + 4, uint16_t(chains.size()));
    for (size_t c = 0; c < chains.size(); ++c) {
        const std::vector<uint16_t>& ring = chains[c];
        PutFar(sim, info + 0x10 + 64 * c + 2, bufferSegment, ring[0]);
        for (size_t i = 0; i < ring.size(); ++i) {
            const uint32_t at = LinearAddress(bufferSegment, ring[i]);
            PutWord(sim, at, ring[(i + 1) % ring.size()]);
            PutWord(sim, at + 4, ring[(i + ring.size() - 1) % ring.size()]);
        }
    }
}

inline size_t CountOf(const std::string& text, const std::string& part)
{
    size_t count = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1))
        ++count;
    return count;
}
