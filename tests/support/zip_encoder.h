// Packers for the DOS-era ZIP methods (shrink, reduce, implode), written
// from the formats themselves, and a writer of whole .ZIP files holding
// members packed with them, for fixtures the host's zip cannot make.
//
//   const std::vector<uint8_t> zip =
//       OldZipOf({{"PROG.COM", bytes, {.method = OldZipMethod::Implode, .window8K = true}}});
#pragma once

#include <cstdint>
#include <string>
#include <vector>

enum class OldZipMethod : uint8_t { Stored, Shrink, Reduce, Implode };

struct OldZipPacking {
    OldZipMethod method = OldZipMethod::Shrink;
    int factor = 1;            // reduce: 1 to 4
    bool window8K = false;     // implode: an 8K window, else 4K
    bool literalTree = true;   // implode: literals coded by a tree of their own, else sent as bytes
};

// The packed stream of bytes, and the method number and general-purpose
// flags its ZIP entry states.
struct OldZipStream {
    std::vector<uint8_t> packed;
    uint16_t method = 0;
    uint16_t flags = 0;
};
[[nodiscard]] OldZipStream PackOldZip(const std::vector<uint8_t>& bytes, const OldZipPacking& packing);

struct OldZipMember {
    std::string name;   // as stored, "INNER/PROG.COM"
    std::vector<uint8_t> bytes;
    OldZipPacking packing;
};
// Local headers, data, the central directory and its end record.
[[nodiscard]] std::vector<uint8_t> OldZipOf(const std::vector<OldZipMember>& members);
// A ZIP of one member from a given stream, with a stated CRC: for damaged
// members a packer never writes.
[[nodiscard]] std::vector<uint8_t> OldZipOfStream(const std::string& name, const OldZipStream& stream, uint32_t size,
                                                  uint32_t crc);
[[nodiscard]] uint32_t ZipCrc32(const std::vector<uint8_t>& bytes);
