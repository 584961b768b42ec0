// The ZIP methods of the DOS era that libarchive does not read: shrink (1,
// LZW with partial clearing), reduce (2 to 5, follower sets and a DLE
// expansion of factor 1 to 4) and implode (6, Shannon-Fano codes over a 4K
// or 8K window). A decoder reads a member's packed bytes through a handle in
// bounded blocks and hands out its data as it is asked for, so a member of
// any size takes the same memory; every length and index from the packed
// bytes is checked.
#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <string>

#include "platform/platform.h"

namespace ZipMethod {
inline constexpr uint16_t Shrink = 1;
inline constexpr uint16_t ReduceFirst = 2;   // factor 1; 5 is factor 4
inline constexpr uint16_t ReduceLast = 5;
inline constexpr uint16_t Implode = 6;
}   // namespace ZipMethod

// The general-purpose flags implode reads.
namespace ImplodeFlag {
inline constexpr uint16_t Window8K = 0x0002;      // else a 4K window
inline constexpr uint16_t LiteralTree = 0x0004;   // three trees, else two and literals as bytes
}   // namespace ImplodeFlag

[[nodiscard]] inline bool IsOldZipMethod(uint16_t method)
{
    return method >= ZipMethod::Shrink && method <= ZipMethod::Implode;
}

class OldZipDecoder {
public:
    OldZipDecoder();
    ~OldZipDecoder();
    OldZipDecoder(const OldZipDecoder&) = delete;
    OldZipDecoder& operator=(const OldZipDecoder&) = delete;

    // Starts on a member: packed bytes at from in handle, size bytes to
    // come out; method one that IsOldZipMethod takes, flags the member's.
    void Start(FileHandle handle, uint32_t from, uint32_t packed, uint32_t size, uint16_t method, uint16_t flags);
    // The next bytes into out (got 0 once the member is whole); false with
    // reason when the packed bytes are damaged or cannot be read.
    bool Read(std::span<uint8_t> out, uint32_t& got, std::string& reason);

    struct State;

private:
    std::unique_ptr<State> state;
};
