// The filter words both signature searches keep: a key's 64-bit product
// picks its filter word by its top bits and, by twelve bits from bit 32 on
// (which depend on every byte of the key), the two bits it sets there.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

inline constexpr unsigned FilterMaskBits = 12;

// The two bits by those twelve bits of the product: one load instead of two
// variable shifts in the search loops.
inline constexpr std::array<uint64_t, size_t(1) << FilterMaskBits> FilterMasks = [] {
    std::array<uint64_t, size_t(1) << FilterMaskBits> masks{};
    for (size_t i = 0; i < masks.size(); ++i)
        masks[i] = uint64_t(1) << (i & 63) | uint64_t(1) << (i >> 6);
    return masks;
}();

[[nodiscard]] inline uint64_t FilterMask(uint64_t product)
{
    return FilterMasks[product >> 32 & ((1u << FilterMaskBits) - 1)];
}
