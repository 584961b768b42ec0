// LZH archives of the LArc methods, made by an encoder written from the
// format, for tests (no Debian tool writes these methods):
//
//   -lzs-  LZSS over a 2 KiB ring of spaces: a flag bit (1 a literal of 8
//          bits; 0 a match of an 11-bit ring position and a 4-bit length,
//          2 to 17 bytes), bits most significant first; writing starts at
//          ring position 2048 - 17.
//   -lz5-  LZSS over a 4 KiB ring filled beforehand (each byte value 13
//          times, the values up, the values down, 128 zeros, spaces):
//          a flag byte for the next eight items, least significant bit
//          first (1 a literal byte; 0 a match of two bytes, the position's
//          low 8 bits, then its high 4 bits and the length less 3);
//          writing starts at ring position 4096 - 18.
//   -lz4-  stored.
//
//   const std::vector<uint8_t> lzh = LzhOf({{"GAMES/PLAY.COM", bytes, "-lz5-"}}, 0);
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct LzhMember {
    std::string name;
    std::vector<uint8_t> bytes;
    std::string method;   // "-lzs-", "-lz5-" or "-lz4-"
};

// The packed bytes of data by method ("-lzs-" or "-lz5-").
[[nodiscard]] std::vector<uint8_t> LzssEncode(const std::vector<uint8_t>& data, const std::string& method);
// An archive of the members with headers of level 0, 1 or 2 (level 1 and
// 2 name the member's directory in an extended header), and its end mark.
[[nodiscard]] std::vector<uint8_t> LzhOf(const std::vector<LzhMember>& members, int level);
