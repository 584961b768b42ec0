// What the searches keep beside the tables' own lookup structures, and the
// wildcard records grouped by first element.
//
// Sampling: every pattern is at least ten bytes long, so any match covers
// exactly one buffer position s that is a multiple of 8 within its first
// eight bytes. For each byte pair, pairOffsets holds a bit for each offset
// o (0-7) at which some pattern's first ten bytes hold that pair; the search
// reads the pair at every eighth position and tries only the starts s - o.
#pragma once

#include <cstdint>

#include "signatures/signatures.h"

inline constexpr size_t PairOffsetsBytes = 65536;
inline constexpr uint32_t SampleStep = 8;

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
    // 65536 offset masks, or nullptr when SparseArray2 is absent; they lie
    // behind SparseArray2 in the same block.
    const uint8_t* pairOffsets = nullptr;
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
