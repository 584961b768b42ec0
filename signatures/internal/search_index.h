// What the searches keep beside the tables' own lookup structures, and the
// wildcard records grouped by first element.
//
// Sampling: every pattern is at least ten bytes long. A record of eleven
// bytes or more is entered under the four-byte words at eight offsets in a
// row of its pattern, so that reading the word at every eighth buffer
// position meets each of its matches exactly once; a shorter one under the
// byte pairs at four offsets in a row, read at every fourth position. Where
// a pattern allows, its keys are taken where its bytes look least common in
// programs. A filter rejects almost every word (one product of the word
// picks a 64-bit filter word and the two bits it needs there), and a table
// marks the pairs; each entry of a word or pair that passes gives one start
// to try.
#pragma once

#include <cstdint>

#include "signatures/signatures.h"

inline constexpr uint32_t WordStep = 8;
inline constexpr uint32_t PairStep = 4;
static_assert(WordStep == 2 * PairStep);   // one word and two pairs a block
// A record needs this many bytes to be entered under words.
inline constexpr uint32_t WordKeyBytes = WordStep + 3;
inline constexpr size_t PairMarksBytes = 65536;
inline constexpr unsigned WordFilterBits = 13;   // 8192 filter words (64 KB)
inline constexpr size_t MaxWordEntries = SignatureTableSize * WordStep;
inline constexpr size_t MaxPairEntries = SignatureTableSize * PairStep;
// A word's product: its top bits pick its filter word, and bits 32 to 43,
// which depend on every byte of the word, the two bits it sets there.
[[nodiscard]] inline uint64_t SampledWordHash(uint32_t word)
{
    return uint64_t(word) * 0x9E3779B97F4A7C15u;
}
[[nodiscard]] inline uint32_t SampledWordFilterWord(uint64_t hash)
{
    return uint32_t(hash >> (64 - WordFilterBits));
}
struct PairEntry {
    uint16_t pair = 0;   // low byte first
    uint8_t distance = 0;
};

// Wildcard anchors. Whatever WildcardMatch finds, each run of elements
// between gaps lies in one piece in the buffer ("?" matching anything,
// element 0 compared as a plain byte). Each record gets an anchor: a few
// plain elements of one run. The search reads the byte pair at every
// AnchorStep-th position, and a record whose run lies somewhere in the
// buffer becomes a candidate; only candidates are tried, and which record
// wins is still decided exactly as a try of every record would.
inline constexpr uint32_t AnchorStep = 2;
// An anchor of AnchorStep + 1 plain bytes holds a pair at a sampled
// position, whatever its own position.
inline constexpr size_t MinAnchorLength = AnchorStep + 1;
inline constexpr size_t MaxAnchorLength = 4;
struct WildcardAnchor {
    uint16_t pair = 0;       // two anchor bytes, low byte first
    uint8_t record = 0;      // WildcardTable index
    uint8_t distance = 0;    // from the run's first element to the pair
    uint8_t run = 0;         // pattern index of the run's first element
    uint8_t runLength = 0;   // elements of the run
};
// Each anchor is entered once for each of its first AnchorStep pairs.
inline constexpr size_t MaxAnchorEntries = WildcardTableSize * AnchorStep;

// The indexes themselves, built with the lookup tables; a fresh SearchIndex
// is none built.
struct SearchIndex {
    // The sampled keys of the exact table. pairMarks: 65536 bytes, 1 for
    // each pair of some pair entry, or nullptr when SparseArray2 is absent
    // (the search then takes the rolling key); they lie behind SparseArray2
    // in the same block.
    uint8_t* pairMarks = nullptr;
    uint64_t wordFilter[size_t(1) << WordFilterBits] = {};
    // The entries by filter word: for filter word f, the distances from a
    // pattern's start to its word, of the words that set bits in f, are
    // wordDistances[wordStart[f] .. wordStart[f + 1]). Each is tried
    // whatever the word (so an entry is one byte).
    uint16_t wordStart[(size_t(1) << WordFilterBits) + 1] = {};
    uint8_t wordDistances[MaxWordEntries] = {};
    // Sorted by pair.
    PairEntry pairEntries[MaxPairEntries] = {};
    uint16_t pairEntryCount = 0;
    // The largest distance of any entry.
    uint32_t maxKeyDistance = 0;
    // Wildcard table indexes in table order, grouped by first element:
    // wildcardByFirst[wildcardFirstStart[v] .. wildcardFirstStart[v + 1]).
    uint8_t wildcardByFirst[WildcardTableSize] = {};
    uint16_t wildcardFirstStart[257] = {};
    // 1 for each pair of some anchor entry (a byte each: one load and no
    // shift per pair in the search loop).
    uint8_t anchorPairMarks[65536] = {};
    // Sorted by pair, then by record.
    WildcardAnchor wildcardAnchors[MaxAnchorEntries] = {};
    uint16_t wildcardAnchorCount = 0;
    // Records without an anchor of MinAnchorLength plain elements: always
    // tried.
    uint8_t unanchoredWildcards[WildcardTableSize] = {};
    uint16_t unanchoredWildcardCount = 0;
};
extern SearchIndex searchIndex;

// Enters every searchable record of the exact table under its sampled keys;
// the pair marks need SparseArray2's block.
void BuildSampledKeys();

// A set of WildcardTable indexes.
struct WildcardRecordSet {
    uint64_t words[(WildcardTableSize + 63) / 64] = {};
    [[nodiscard]] bool Has(size_t i) const { return (words[i / 64] >> (i % 64) & 1) != 0; }
    void Add(size_t i) { words[i / 64] |= uint64_t(1) << (i % 64); }
};
// The wildcard records that may match somewhere in the buffer: those whose
// anchored run lies in it and those without an anchor. A record outside the
// set matches at no position of the buffer. With no anchors built, every
// record.
[[nodiscard]] WildcardRecordSet WildcardCandidates(const uint8_t* buffer, uint32_t length);
