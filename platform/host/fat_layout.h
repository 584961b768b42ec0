// The on-disk layout of a FAT12, FAT16 or FAT32 volume: the parameter block
// of its boot sector, and the 32-byte directory entries with their 8.3
// names. A volume is FAT32 when its block gives no 16-bit FAT size (as
// DOS 7.1 tells them); else FAT12 below 4085 clusters, FAT16 above.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

#include "platform/platform.h"

inline constexpr uint32_t FatEntryBytes = 32;
inline constexpr uint8_t FatLongNameAttributes = 0x0F;
// The attributes a file's entry keeps; directory and label are the entry's kind.
inline constexpr uint8_t FatKeptAttributes = Attr::ReadOnly | Attr::Hidden | Attr::System | Attr::Archive;

// Little-endian fields.
[[nodiscard]] inline uint16_t LoadWord(const uint8_t* bytes)
{
    return uint16_t(bytes[0] | bytes[1] << 8);
}
[[nodiscard]] inline uint32_t LoadDword(const uint8_t* bytes)
{
    return uint32_t(LoadWord(bytes)) | uint32_t(LoadWord(bytes + 2)) << 16;
}
inline void StoreWord(uint8_t* bytes, uint16_t value)
{
    bytes[0] = uint8_t(value);
    bytes[1] = uint8_t(value >> 8);
}
inline void StoreDword(uint8_t* bytes, uint32_t value)
{
    StoreWord(bytes, uint16_t(value));
    StoreWord(bytes + 2, uint16_t(value >> 16));
}

struct FatLayout {
    uint16_t bytesPerSector = 0;
    uint8_t sectorsPerCluster = 0;
    uint16_t reservedSectors = 0;
    uint8_t fatCount = 0;
    uint16_t rootEntries = 0;
    uint32_t totalSectors = 0;
    uint32_t sectorsPerFat = 0;
    uint8_t fatBits = 0;         // 12, 16 or 32
    uint32_t clusterCount = 0;   // data clusters, numbered from 2
    uint32_t clusterBytes = 0;
    uint64_t fatOffset = 0;   // bytes from the volume's start
    uint64_t rootOffset = 0;   // FAT12/16: the fixed root directory
    uint32_t rootBytes = 0;
    uint64_t dataOffset = 0;
    // FAT32: the root directory's first cluster, the FSInfo sector and the
    // backup boot sector (0: none), and whether the FATs are mirrored.
    uint32_t rootCluster = 0;
    uint16_t fsInfoSector = 0;
    uint16_t backupBootSector = 0;
    bool mirrored = true;
    uint8_t activeFat = 0;   // the FAT read and written when not mirrored
};

// FSInfo sector fields (FAT32).
inline constexpr size_t FsInfoFreeCount = 488;
inline constexpr size_t FsInfoNextFree = 492;
[[nodiscard]] bool IsFsInfoSector(std::span<const uint8_t> sector);

// The layout a boot sector describes for a volume of volumeBytes; false
// with the reason when it describes no FAT volume that fits.
[[nodiscard]] bool ReadFatLayout(std::span<const uint8_t> bootSector, uint64_t volumeBytes, FatLayout& out,
                                 std::string& reason);

// The boot sector of a DOS 1.x diskette, which carries no parameter block:
// the block its size and media byte (the first byte of its FAT) stand for
// (160K FEh, 180K FCh, 320K FFh, 360K FDh), written into a copy of boot;
// false for any other.
[[nodiscard]] bool Dos1ParameterBlock(uint64_t volumeBytes, uint8_t media, std::span<uint8_t> boot);

// A path component as the 11 bytes of a directory entry's name, cut to 8.3
// as DOS cuts it; false when it cannot be a DOS name.
[[nodiscard]] bool ToShortName(std::string_view component, uint8_t (&out)[11]);

// A view of one directory entry inside a directory's bytes.
class FatEntry {
public:
    // wide: a FAT32 entry, whose first cluster has a high word at 14h.
    explicit FatEntry(uint8_t* bytes, bool wide = false) : bytes(bytes), wide(wide) {}

    // 00h in the first byte: this entry and all after it are unused.
    [[nodiscard]] bool EndsDirectory() const { return bytes[0] == 0x00; }
    [[nodiscard]] bool Free() const { return bytes[0] == 0xE5; }
    [[nodiscard]] bool LongNamePart() const { return bytes[11] == FatLongNameAttributes; }
    [[nodiscard]] bool Label() const { return (bytes[11] & Attr::Volume) != 0; }
    [[nodiscard]] bool Directory() const { return (bytes[11] & Attr::Directory) != 0; }
    // "." or "..".
    [[nodiscard]] bool Dot() const;
    // An entry a path can name: a file or directory in use, not a dot entry.
    [[nodiscard]] bool Named() const { return !Free() && !LongNamePart() && !Label() && !Dot(); }

    [[nodiscard]] uint8_t Attributes() const { return bytes[11]; }
    void SetAttributes(uint8_t attributes) { bytes[11] = attributes; }
    [[nodiscard]] uint32_t FirstCluster() const
    {
        return LoadWord(bytes + 0x1A) | (wide ? uint32_t(LoadWord(bytes + 0x14)) << 16 : 0);
    }
    void SetFirstCluster(uint32_t cluster)
    {
        StoreWord(bytes + 0x1A, uint16_t(cluster));
        if (wide)
            StoreWord(bytes + 0x14, uint16_t(cluster >> 16));
    }
    [[nodiscard]] uint32_t Size() const { return LoadDword(bytes + 0x1C); }
    void SetSize(uint32_t size) { StoreDword(bytes + 0x1C, size); }
    [[nodiscard]] uint16_t Time() const { return LoadWord(bytes + 0x16); }
    [[nodiscard]] uint16_t Date() const { return LoadWord(bytes + 0x18); }
    void SetTime(uint16_t time, uint16_t date)
    {
        StoreWord(bytes + 0x16, time);
        StoreWord(bytes + 0x18, date);
    }
    // The stored name as a listing shows it: "NAME.EXT", "NAME"; a label's
    // 11 bytes without trailing blanks.
    [[nodiscard]] std::string ListedName() const;
    [[nodiscard]] bool HasName(const uint8_t (&name)[11]) const;
    // The checksum the long-name entries before it carry.
    [[nodiscard]] uint8_t LongNameChecksum() const;

    [[nodiscard]] uint8_t* Bytes() const { return bytes; }

private:
    uint8_t* bytes;
    bool wide = false;
};
