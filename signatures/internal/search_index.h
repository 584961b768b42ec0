// What the searches keep beside the tables' own lookup structures, and the
// wildcard records grouped by first element.
//
// Sampling: every pattern is at least ten bytes long. A record is entered
// under its three-byte keys at eight offsets in a row of its pattern, so
// that reading the key at every eighth buffer position meets each of its
// matches exactly once. Where a pattern allows, its keys are taken where
// its bytes look least common in programs. A filter rejects almost every
// key (one product of the key picks a 64-bit filter word and the two bits
// it needs there); each entry of a key that passes gives one start to try,
// with the first three bytes its record has there.
#pragma once

#include <cstdint>

#include "signatures/signatures.h"

inline constexpr uint32_t KeyStep = 8;
inline constexpr uint32_t KeyBytes = 3;
inline constexpr unsigned KeyFilterBits = 13;   // 8192 filter words (64 KB)
inline constexpr size_t MaxKeyEntries = SignatureTableSize * KeyStep;
// A key's product: its top bits pick its filter word, and bits 32 to 43,
// which depend on every byte of the key, the two bits it sets there.
[[nodiscard]] constexpr uint64_t SampledKeyHash(uint32_t key)
{
    return uint64_t(key) * 0x9E3779B97F4A7C15u;
}
[[nodiscard]] inline uint32_t SampledKeyFilterWord(uint64_t hash)
{
    return uint32_t(hash >> (64 - KeyFilterBits));
}
// An entry: the record's first three bytes (low byte first) in bits 0-23,
// the distance from its start to the key in bits 24-31.
[[nodiscard]] inline uint32_t KeyEntry(uint32_t head, uint32_t distance)
{
    return (head & 0xFFFFFF) | distance << 24;
}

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
    // The sampled keys of the exact table. keyEntries: MaxKeyEntries
    // entries behind SparseArray2 in its block, or nullptr when SparseArray2
    // is absent (the search then takes the rolling key). For filter word f,
    // the entries of the keys that set bits in f are
    // keyEntries[keyStart[f] .. keyStart[f + 1]).
    uint32_t* keyEntries = nullptr;
    uint64_t keyFilter[size_t(1) << KeyFilterBits] = {};
    uint16_t keyStart[(size_t(1) << KeyFilterBits) + 1] = {};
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
    // The entries whose pair has the second byte b are
    // wildcardAnchors[wildcardAnchorStart[b] .. wildcardAnchorStart[b + 1]).
    uint16_t wildcardAnchorStart[257] = {};
    // Records without an anchor of MinAnchorLength plain elements: always
    // tried.
    uint8_t unanchoredWildcards[WildcardTableSize] = {};
    uint16_t unanchoredWildcardCount = 0;
    // The wildcard records whose untried bit the last search cleared; every
    // other record still has it, once a search has set it on the whole
    // table since the table was last built (untriedAllSet).
    uint8_t untriedCleared[WildcardTableSize] = {};
    uint16_t untriedClearedCount = 0;
    bool untriedAllSet = false;
};
extern SearchIndex searchIndex;

// Enters every searchable record of the exact table under its sampled keys;
// the entries need SparseArray2's block.
void BuildSampledKeys();

// Whether the exact search may test eight keys at a time where the
// processor can (the default); tests turn it off to check the plain path.
void AllowVectorKeys(bool allowed);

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
// FindWildcardSignature given WildcardCandidates of the same bytes, when
// known is not nullptr.
[[nodiscard]] const SignatureRecord* FindWildcardSignatureAmong(const uint8_t* buffer, uint16_t length,
                                                                const WildcardRecordSet* known);
