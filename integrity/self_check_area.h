// The block the program file carries for the self-check and the installer:
// its layout, which the program and the tools that seal the file and set its
// paths share.
#pragma once

#include <cstdint>

// The patch area: a block in the program's data that an installer finds by
// its markers and rewrites to change the two default database paths.
//   offset   0: "SOP=>" 0
//   offset   6: protection-file path, zero-terminated, blank-padded, 0 (76 bytes)
//   offset  82: "<==>" 0
//   offset  87: inoculation-file path, the same way (81 bytes)
//   offset 168: "<=EOP" 0
namespace PatchArea {
inline constexpr uint16_t Size = 174;
inline constexpr uint16_t StartMarker = 0;
inline constexpr uint16_t ProtectionField = 6;
inline constexpr uint16_t ProtectionFieldSize = 76;
inline constexpr uint16_t MiddleMarker = 82;
inline constexpr uint16_t InoculationField = 87;
inline constexpr uint16_t InoculationFieldSize = 81;
inline constexpr uint16_t EndMarker = 168;
}   // namespace PatchArea
static_assert(PatchArea::ProtectionField + PatchArea::ProtectionFieldSize == PatchArea::MiddleMarker);
static_assert(PatchArea::InoculationField + PatchArea::InoculationFieldSize == PatchArea::EndMarker);

extern const volatile char (&tlvscanPatchArea)[PatchArea::Size];

// The block the self-check finds in the program file: a marker of eight
// different characters, the 16-bit code of the finished program file
// (little-endian, written there after the build), then the patch area. The
// code and the patch area are left out of the file's sum.
namespace SelfCheckArea {
inline constexpr uint16_t MarkerSize = 8;
inline constexpr uint16_t CodeAt = 8;
inline constexpr uint16_t PatchAreaAt = 10;
inline constexpr uint16_t LeftOut = 2 + PatchArea::Size;   // bytes after the marker
inline constexpr uint16_t Size = PatchAreaAt + PatchArea::Size;
}   // namespace SelfCheckArea
extern "C" const volatile char tlvscanCheckArea[SelfCheckArea::Size];
