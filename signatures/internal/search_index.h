// What the searches keep beside the tables' own lookup structures: a bit
// per byte pair (made from SparseArray2, so the filter stays in the
// processor's first-level cache) and the wildcard records grouped by their
// first element.
#pragma once

#include <cstdint>

#include "signatures/signatures.h"

// 65536 bits, or nullptr when SparseArray2 is absent; lies behind
// SparseArray2 in the same block.
extern const uint64_t* pairFilter;
inline constexpr size_t PairFilterBytes = 65536 / 8;

// Wildcard table indexes in table order, grouped by first element:
// wildcardByFirst[wildcardFirstStart[v] .. wildcardFirstStart[v + 1]).
extern uint8_t wildcardByFirst[WildcardTableSize];
extern uint16_t wildcardFirstStart[257];
