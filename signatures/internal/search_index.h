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

// 65536 offset masks, or nullptr when SparseArray2 is absent; they lie
// behind SparseArray2 in the same block.
extern const uint8_t* pairOffsets;
inline constexpr size_t PairOffsetsBytes = 65536;
inline constexpr uint32_t SampleStep = 8;

// Wildcard table indexes in table order, grouped by first element:
// wildcardByFirst[wildcardFirstStart[v] .. wildcardFirstStart[v + 1]).
extern uint8_t wildcardByFirst[WildcardTableSize];
extern uint16_t wildcardFirstStart[257];
