// The FAT parameter block and directory entries (see fat_layout.h).
#include "platform/host/fat_layout.h"

#include <cstring>

#include "platform/text.h"

namespace {

bool ValidNameByte(uint8_t c)
{
    if (c < 0x20 || c == 0x7F)
        return false;
    // Zero was refused above; strchr would otherwise match it with the string's end. Bytes from
    // 80h up are accepted.
    return std::strchr(" \"*+,./:;<=>?[\\]|", c) == nullptr;
}

}   // namespace

// Pads with spaces and cuts to 8 and 3 characters, so readme.text becomes \"README  TEX\".
// Characters beyond the cut are still checked. On false, out may be partly filled.
bool ToShortName(std::string_view component, uint8_t (&out)[11])
{
    std::memset(out, ' ', sizeof out);
    const size_t dot = component.find('.');
    const std::string_view base = component.substr(0, dot);
    const std::string_view extension = dot == std::string_view::npos ? std::string_view() : component.substr(dot + 1);
    // Refuses \".\", \"..\" and names with a second dot; a single dot at the end is accepted as an
    // empty extension.
    if (base.empty() || extension.find('.') != std::string_view::npos)
        return false;
    for (size_t i = 0; i < base.size(); ++i) {
        if (!ValidNameByte(uint8_t(base[i])))
            return false;
        if (i < 8)
            out[i] = uint8_t(FoldUpper(base[i]));
    }
    for (size_t i = 0; i < extension.size(); ++i) {
        if (!ValidNameByte(uint8_t(extension[i])))
            return false;
        if (i < 3)
            out[8 + i] = uint8_t(FoldUpper(extension[i]));
    }
    // E5h as first byte marks a deleted entry, so a name that begins with it is stored with 05h;
    // ListedName turns it back.
    if (out[0] == 0xE5)
        out[0] = 0x05;
    return true;
}

bool FatEntry::Dot() const
{
    return bytes[0] == '.' && (std::memcmp(bytes + 1, "          ", 10) == 0 ||
                               (bytes[1] == '.' && std::memcmp(bytes + 2, "         ", 9) == 0));
}

std::string FatEntry::ListedName() const
{
    // A label is one run of 11 characters without a dot. For an all-blank one the search gives
    // npos, and npos + 1 is 0, so everything is erased.
    if (Label()) {
        std::string label(reinterpret_cast<const char*>(bytes), 11);
        label.erase(label.find_last_not_of(' ') + 1);
        return label;
    }
    std::string name;
    for (size_t i = 0; i < 8 && bytes[i] != ' '; ++i)
        name += char(i == 0 && bytes[0] == 0x05 ? 0xE5 : bytes[i]);
    size_t extensionLength = 3;
    while (extensionLength > 0 && bytes[8 + extensionLength - 1] == ' ')
        --extensionLength;
    if (extensionLength > 0) {
        name += '.';
        name.append(reinterpret_cast<const char*>(bytes + 8), extensionLength);
    }
    return name;
}

// Only the stored bytes are folded, so the name passed in must already be in upper case.
bool FatEntry::HasName(const uint8_t (&name)[11]) const
{
    for (size_t i = 0; i < 11; ++i)
        if (FoldUpper(char(bytes[i])) != char(name[i]))
            return false;
    return true;
}

uint8_t FatEntry::LongNameChecksum() const
{
    uint8_t sum = 0;
    // Rotates the sum right by one bit, then adds the byte: 03h followed by 41h gives 80h + 01h +
    // 41h = C2h. Long-name entries carry this sum to show which short entry they belong to.
    for (size_t i = 0; i < 11; ++i)
        sum = uint8_t(((sum & 1) << 7) + (sum >> 1) + bytes[i]);
    return sum;
}

bool IsFsInfoSector(std::span<const uint8_t> sector)
{
    return sector.size() >= 512 && LoadDword(&sector[0]) == 0x41615252 && LoadDword(&sector[484]) == 0x61417272 &&
           LoadDword(&sector[508]) == 0xAA550000;
}

bool ReadFatLayout(std::span<const uint8_t> boot, uint64_t volumeBytes, FatLayout& out, std::string& reason)
{
    if (boot.size() < 512) {
        reason = "the boot sector cannot be read";
        return false;
    }
    FatLayout l;
    l.bytesPerSector = LoadWord(&boot[0x0B]);
    l.sectorsPerCluster = boot[0x0D];
    l.reservedSectors = LoadWord(&boot[0x0E]);
    l.fatCount = boot[0x10];
    l.rootEntries = LoadWord(&boot[0x11]);
    l.totalSectors = LoadWord(&boot[0x13]);
    // Zero in the 16-bit field means that the count is in the 32-bit one.
    if (l.totalSectors == 0)
        l.totalSectors = LoadDword(&boot[0x20]);
    l.sectorsPerFat = LoadWord(&boot[0x16]);
    // FAT32 leaves the 16-bit FAT size zero. The fields from 24h on mean something else on FAT12
    // and FAT16, so they are read only in this case.
    const bool fat32 = l.sectorsPerFat == 0;
    if (fat32) {
        l.sectorsPerFat = LoadDword(&boot[0x24]);
        // With bit 7 set only one FAT is kept current, and the low four bits give its number.
        l.mirrored = (boot[0x28] & 0x80) == 0;
        l.activeFat = l.mirrored ? 0 : uint8_t(boot[0x28] & 0x0F);
        l.rootCluster = LoadDword(&boot[0x2C]);
        l.fsInfoSector = LoadWord(&boot[0x30]);
        l.backupBootSector = LoadWord(&boot[0x32]);
    }
    const uint16_t bps = l.bytesPerSector;
    if (bps != 512 && bps != 1024 && bps != 2048 && bps != 4096) {
        reason = "bytes per sector is not 512, 1024, 2048 or 4096";
        return false;
    }
    // A power of two shares no bit with the number below it: 8 & 7 is 0, but 6 & 5 is 4.
    if (l.sectorsPerCluster == 0 || (l.sectorsPerCluster & (l.sectorsPerCluster - 1)) != 0) {
        reason = "sectors per cluster is not a power of two";
        return false;
    }
    if (l.reservedSectors == 0 || l.fatCount == 0 || l.fatCount > 4) {
        reason = "no reserved sector or no FAT";
        return false;
    }
    if (l.sectorsPerFat == 0) {
        reason = "no FAT size";
        return false;
    }
    if (uint64_t(l.totalSectors) * bps > volumeBytes) {
        reason = "the volume is larger than its disk";
        return false;
    }
    // Rounds up to whole sectors: 100 entries take 3200 bytes, which is 7 sectors of 512.
    const uint64_t rootSectors = (uint64_t(l.rootEntries) * FatEntryBytes + bps - 1) / bps;
    const uint64_t firstData = l.reservedSectors + uint64_t(l.fatCount) * l.sectorsPerFat + rootSectors;
    // The comparison with totalSectors also keeps the unsigned subtraction below from wrapping.
    if ((fat32 ? l.rootEntries != 0 : l.rootEntries == 0) || firstData >= l.totalSectors) {
        reason = "no root directory or no room for data";
        return false;
    }
    const uint64_t clusters = (l.totalSectors - firstData) / l.sectorsPerCluster;
    if (clusters == 0 || (!fat32 && clusters >= 65525) || clusters >= 0x0FFFFFF5 - 2) {
        reason = clusters == 0 ? "no data cluster" : "too many clusters for its FAT";
        return false;
    }
    // The cluster count alone separates FAT12 from FAT16. A 360K disk has 720 sectors, 12 of them
    // before the data, so 708 / 2 = 354 clusters and FAT12.
    l.fatBits = fat32 ? 32 : clusters < 4085 ? 12 : 16;
    l.clusterCount = uint32_t(clusters);
    l.clusterBytes = uint32_t(l.sectorsPerCluster) * bps;
    const uint64_t fatBytes = uint64_t(l.sectorsPerFat) * bps;
    // The table has two entries before the first cluster's, so 354 clusters need 356 * 12 = 4272
    // bits. For the same reason cluster numbers start at 2 in the root test below.
    if ((clusters + 2) * l.fatBits > fatBytes * 8) {
        reason = "the FAT is too small for the clusters";
        return false;
    }
    if (fat32 && (l.rootCluster < 2 || l.rootCluster >= clusters + 2)) {
        reason = "the root directory lies outside the volume";
        return false;
    }
    if (l.activeFat >= l.fatCount) {
        reason = "the active FAT is not one of its FATs";
        return false;
    }
    // An FSInfo or backup sector outside the reserved sectors is none.
    if (l.fsInfoSector >= l.reservedSectors)
        l.fsInfoSector = 0;
    if (l.backupBootSector >= l.reservedSectors)
        l.backupBootSector = 0;
    l.fatOffset = uint64_t(l.reservedSectors) * bps;
    l.rootOffset = l.fatOffset + uint64_t(l.fatCount) * fatBytes;
    l.rootBytes = uint32_t(l.rootEntries) * FatEntryBytes;
    l.dataOffset = firstData * bps;
    out = l;
    return true;
}

// Size and media byte must both match a row; otherwise boot is left unchanged. On a match only
// bytes 0Bh to 23h are written.
bool Dos1ParameterBlock(uint64_t volumeBytes, uint8_t media, std::span<uint8_t> boot)
{
    struct Format {
        uint64_t bytes;
        uint8_t media;
        uint8_t sectorsPerCluster;
        uint16_t rootEntries;
        uint16_t totalSectors;
        uint16_t sectorsPerFat;
        uint16_t sectorsPerTrack;
        uint16_t heads;
    };
    static constexpr Format formats[] = {
        {163840, 0xFE, 1, 64, 320, 1, 8, 1},
        {184320, 0xFC, 1, 64, 360, 2, 9, 1},
        {327680, 0xFF, 2, 112, 640, 1, 8, 2},
        {368640, 0xFD, 2, 112, 720, 2, 9, 2},
    };
    if (boot.size() < 512)
        return false;
    for (const Format& f : formats) {
        if (f.bytes != volumeBytes || f.media != media)
            continue;
        StoreWord(&boot[0x0B], 512);
        boot[0x0D] = f.sectorsPerCluster;
        StoreWord(&boot[0x0E], 1);
        boot[0x10] = 2;
        StoreWord(&boot[0x11], f.rootEntries);
        StoreWord(&boot[0x13], f.totalSectors);
        boot[0x15] = f.media;
        StoreWord(&boot[0x16], f.sectorsPerFat);
        StoreWord(&boot[0x18], f.sectorsPerTrack);
        StoreWord(&boot[0x1A], f.heads);
        StoreDword(&boot[0x1C], 0);
        StoreDword(&boot[0x20], 0);
        return true;
    }
    return false;
}
