// The extended signature format's pieces that the store and the index
// share: a pattern's elements, the line parser, and where a pattern's index
// keys go (extra_format.cpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "signatures/extra_signatures.h"

enum class ExtraElementKind : uint8_t { Plain, Any, Gap };
// A gap's greatest skip when the pattern sets none ("{n-}", "*").
inline constexpr uint16_t ExtraGapUnbounded = 0xFFFF;
// A usable pattern has at least this many plain bytes, and a run of
// ExtraMinRun of them before its first gap.
inline constexpr size_t ExtraMinPlainBytes = 8;
inline constexpr size_t ExtraMinRun = 5;
// Index keys are taken from the first ExtraAnchorReach elements.
inline constexpr uint32_t ExtraAnchorReach = 256;

struct ExtraElement {
    ExtraElementKind kind = ExtraElementKind::Plain;
    uint8_t byte = 0;
    uint16_t min = 0;   // a gap's least and greatest skip
    uint16_t max = 0;
};

// The line without its line break and the blanks around it.
[[nodiscard]] std::string_view TrimmedExtraLine(std::string_view text);
// Parses one trimmed line into its name and pattern elements; None when the
// line is usable, else why not.
[[nodiscard]] ExtraLineProblem ParseExtraLine(std::string_view line, std::string_view& name,
                                              std::vector<ExtraElement>& elements);
// The longest run of plain bytes before the first gap (within
// ExtraAnchorReach): where it starts and how long it is.
void FindAnchorRun(const std::vector<ExtraElement>& elements, uint32_t& run, uint32_t& runLength);

// Index keys may lie past bounded gaps whose skips differ by this much in
// all: a key found then leaves that many more starts to try.
inline constexpr uint32_t ExtraAnchorSpread = 32;

// Where the index keys of a pattern begin, and whether they are words (at
// eight offsets) or pairs (at four): of the places where the keys fit in
// plain bytes, within ExtraAnchorReach elements and not past an unbounded
// gap or a spread over ExtraAnchorSpread, the one whose keys look least
// common, a place past gaps counting as weaker. distance and spread: the
// fewest bytes from the pattern's start to element at, and how many more
// the gaps before it allow.
struct ExtraAnchor {
    uint32_t at = 0;
    bool words = false;
    uint32_t distance = 0;
    uint32_t spread = 0;
};
[[nodiscard]] ExtraAnchor ChooseExtraAnchor(const ExtraElement* e, uint32_t count);
// The distance and spread of element at, as ChooseExtraAnchor gives them;
// false past an unbounded gap or a spread over ExtraAnchorSpread.
[[nodiscard]] bool ExtraElementDistance(const ExtraElement* e, uint32_t at, uint32_t& distance, uint32_t& spread);

// Whether the extra search may test the keys of thirty-two bytes at a time
// where the processor can (the default); tests turn it off to check the
// plain path.
void AllowVectorExtraSearch(bool allowed);
