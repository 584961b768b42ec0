// SHA-256 of a byte stream, for telling whether an item or a signature file
// changed: fed in pieces, then Hex() gives the 64 lower-case hex digits.
//
//   Sha256 hash;
//   hash.Update(bytes);
//   const std::string digest = hash.Hex();
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

class Sha256 {
public:
    void Update(std::span<const uint8_t> bytes);
    void Update(std::string_view text) { Update({reinterpret_cast<const uint8_t*>(text.data()), text.size()}); }
    // The digest of everything fed so far; the hash is finished then.
    [[nodiscard]] std::string Hex();

private:
    void Block(const uint8_t* block);

    std::array<uint32_t, 8> state = {0x6a09e667, 0xbb67ae85, 0x3c6ef372, 0xa54ff53a,
                                     0x510e527f, 0x9b05688c, 0x1f83d9ab, 0x5be0cd19};
    std::array<uint8_t, 64> pending = {};
    size_t pendingBytes = 0;
    uint64_t totalBytes = 0;
};

// The digest of a whole file, "" when it cannot be read.
[[nodiscard]] std::string Sha256OfFile(const std::string& path);
