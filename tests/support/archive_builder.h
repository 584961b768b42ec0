// Archives built in memory for unit tests, through libarchive's writers (the
// end-to-end tests use the host's own archivers instead).
//
//   const std::vector<uint8_t> zip = ZipOf({{"GAMES/PLAY.COM", bytes}});
#pragma once

#include <cstdint>
#include <string>
#include <vector>

struct ArchiveMemberFile {
    std::string name;
    std::vector<uint8_t> bytes;
};

// A ZIP of the members, deflated (or stored).
[[nodiscard]] std::vector<uint8_t> ZipOf(const std::vector<ArchiveMemberFile>& members, bool deflate = true);
