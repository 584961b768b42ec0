// ISO 9660 images as read-only drives (see cd_drive.h). Directories are read
// from the image when first listed and kept; every length and position in
// them is checked against the record and the image.
#include "platform/host/cd_drive.h"

#include <fcntl.h>
#include <unistd.h>

#include <cstring>
#include <map>
#include <vector>

#include "platform/host/posix_file.h"
#include "platform/text.h"

namespace {

constexpr uint32_t SectorBytes = 2048;
constexpr uint32_t DescriptorSector = 16;
// With `Entries` allocating the whole directory at once, this also bounds that allocation to 16
// MiB.
constexpr uint32_t MostDirectoryBytes = 16u << 20;   // a directory larger than this is damage
constexpr uint8_t DirectoryFlag = 0x02;
constexpr uint8_t HiddenFlag = 0x01;

// Reads the little-endian half of a number. ISO 9660 records store these fields twice,
// little-endian first, so the offset of the field itself is the one to pass.
uint32_t Long(const uint8_t* p)
{
    return uint32_t(p[0]) | uint32_t(p[1]) << 8 | uint32_t(p[2]) << 16 | uint32_t(p[3]) << 24;
}

// Owns the descriptor of the image. The file system and its open files share it through
// `shared_ptr`, so it closes when the last of them lets go, and a file may outlive the drive that
// opened it.
struct Image {
    int fd = -1;
    uint64_t size = 0;
    ~Image()
    {
        if (fd >= 0)
            close(fd);
    }
};

struct CdEntry {
    std::string name;
    uint8_t attributes = 0;
    uint32_t extent = 0;   // first sector
    uint32_t size = 0;
    uint16_t time = 0;
    uint16_t date = 0;
};

// DOS's packed time and date from a directory record's seven bytes.
void PackTime(const uint8_t* recorded, CdEntry& entry)
{
    // The recorded year counts from 1900, while DOS has seven bits counting from 1980, so years
    // outside 1980 to 2107 are clamped. For 23 June 1995 the bytes 95, 6, 23 give years 15 and the
    // date 15 << 9 | 6 << 5 | 23 = 0x1ED7. A month or day out of range becomes 1.
    const int year = 1900 + recorded[0];
    const int years = year < 1980 ? 0 : year > 2107 ? 127 : year - 1980;
    const int month = recorded[1] >= 1 && recorded[1] <= 12 ? recorded[1] : 1;
    const int day = recorded[2] >= 1 && recorded[2] <= 31 ? recorded[2] : 1;
    entry.date = uint16_t(years << 9 | month << 5 | day);
    // The remainders keep a damaged byte from spilling into the neighbouring field. Seconds are
    // kept in units of two: 13:45:31 packs as 13, 45 and 15, giving 0x6DAF.
    entry.time = uint16_t((recorded[3] % 24) << 11 | (recorded[4] % 60) << 5 | (recorded[5] % 60) / 2);
}

// A primary name as DOS shows it: the version after ';' and a trailing '.'
// gone, upper case.
std::string ShownName(const uint8_t* name, size_t length)
{
    // The version has to go first, since only then is the dot last: "readme.;1" becomes "readme.",
    // then "readme", then "README".
    std::string shown(reinterpret_cast<const char*>(name), length);
    const size_t version = shown.find(';');
    if (version != std::string::npos)
        shown.resize(version);
    if (!shown.empty() && shown.back() == '.')
        shown.pop_back();
    return UpperText(shown);
}

// An open file keeps its own copy of the directory entry, so reading needs only the image and the
// position, not the file system's directories.
class CdFile final : public DriveFile {
public:
    CdFile(std::shared_ptr<Image> image, const CdEntry& entry, std::shared_ptr<uint32_t> position)
        : image(std::move(image)), entry(entry), position(std::move(position))
    {}
    CountResult Read(std::span<uint8_t> buffer) override
    {
        if (image == nullptr)
            return {DosError::InvalidHandle, 0};
        // `Seek` may leave the position past the end. Such a read gives zero bytes without an
        // error, and returning here also keeps the subtraction below from wrapping.
        if (*position >= entry.size)
            return {};
        // With a size of 5000, a position of 4096 and a buffer of 2048 bytes, 904 bytes are read.
        const uint32_t count = uint32_t(std::min<uint64_t>(buffer.size(), entry.size - *position));
        // The file is one contiguous run of sectors, so its place is a plain sum. It is done in 64
        // bits because a 32-bit sector number times 2048 can pass 4 GiB.
        const uint64_t at = uint64_t(entry.extent) * SectorBytes + *position;
        const ssize_t got = ReadFullAt(image->fd, buffer.first(count), at);
        if (got < 0)
            return {DosError::ReadFault, 0};
        *position += uint32_t(got);
        return {DosError::None, uint32_t(got)};
    }
    CountResult Write(std::span<const uint8_t>) override { return {DosError::AccessDenied, 0}; }
    LargePositionResult Seek(int64_t offset, SeekOrigin origin, uint64_t) override
    {
        // An ISO 9660 file's positions are 32-bit whatever the seek.
        const int64_t base = origin == SeekOrigin::Start     ? 0
                             : origin == SeekOrigin::Current ? int64_t(*position)
                                                             : int64_t(entry.size);
        const int64_t target = base + offset;
        // A target past the end of the file is allowed as long as it fits 32 bits; a refused one
        // reports the position, which has not moved.
        if (target < 0 || target > int64_t(UINT32_MAX))
            return {DosError::SeekError, *position};
        *position = uint32_t(target);
        return {DosError::None, *position};
    }
    int64_t SizeAtOpen() const override { return entry.size; }
    FileTimeResult GetTime() override { return {DosError::None, entry.time, entry.date}; }
    DosError SetTime(uint16_t, uint16_t) override { return DosError::AccessDenied; }
    // The copy holds the same position object, so a read or seek through either moves both, as DOS
    // duplicates do.
    std::unique_ptr<DriveFile> Duplicate(DosError& error) override
    {
        error = DosError::None;
        return std::make_unique<CdFile>(image, entry, position);
    }
    DosError Close() override
    {
        // Drops only this object's share of the image; a duplicate goes on reading. A later `Read`
        // here finds the null pointer and answers InvalidHandle.
        image.reset();
        return DosError::None;
    }

private:
    std::shared_ptr<Image> image;
    CdEntry entry;
    std::shared_ptr<uint32_t> position;
};

// Path look-ups come down to `DirectoryOf`, which walks from the root record and gets each
// directory on the way from `Entries`, where it is read once and kept. Changing operations answer
// AccessDenied without looking at the path.
class CdFileSystem final : public DriveFileSystem {
public:
    CdFileSystem(std::shared_ptr<Image> image, CdEntry root) : image(std::move(image)), root(std::move(root)) {}

    OpenFileResult Open(const PathComponents& path, OpenMode mode) override
    {
        CdEntry entry;
        const DosError error = Find(path, entry);
        if (error != DosError::None)
            return {error, nullptr};
        if ((entry.attributes & Attr::Directory) != 0 || mode != OpenMode::Read)
            return {DosError::AccessDenied, nullptr};
        return {DosError::None, std::make_unique<CdFile>(image, entry, std::make_shared<uint32_t>(0))};
    }
    OpenFileResult Create(const PathComponents&, uint8_t, bool) override { return {DosError::AccessDenied, nullptr}; }
    DosError Delete(const PathComponents&) override { return DosError::AccessDenied; }
    DosError Rename(const PathComponents&, const PathComponents&) override { return DosError::AccessDenied; }
    AttributeResult GetAttributes(const PathComponents& path) override
    {
        // The root has no entry in any directory, so `Find` could not answer for it.
        if (path.empty())
            return {DosError::None, Attr::Directory};
        CdEntry entry;
        const DosError error = Find(path, entry);
        return {error, error == DosError::None ? entry.attributes : uint8_t(0)};
    }
    DosError SetAttributes(const PathComponents&, uint8_t) override { return DosError::AccessDenied; }
    DosError CheckWritable(const PathComponents&) override { return DosError::AccessDenied; }
    DosError List(const PathComponents& directory, bool withDots, std::vector<DriveEntry>& out) override
    {
        out.clear();
        const std::vector<CdEntry>* entries = nullptr;
        const DosError error = DirectoryOf(directory, entries);
        if (error != DosError::None)
            return error;
        // `Entries` leaves out the disc's own records for these two, so they cannot appear twice.
        if (withDots) {
            out.push_back({".", Attr::Directory, 0, 0, 0});
            out.push_back({"..", Attr::Directory, 0, 0, 0});
        }
        for (const CdEntry& entry : *entries)
            out.push_back({entry.name, entry.attributes, entry.time, entry.date, entry.size});
        return DosError::None;
    }
    // Looks up each longer prefix in turn. With only GAMES on the disc, {"games", "new.txt"} gives
    // {"GAMES", "NEW.TXT"}, but {"none", "new.txt"} fails at its first component.
    DosError ListedPath(const PathComponents& path, PathComponents& out) override
    {
        out.clear();
        for (size_t i = 0; i < path.size(); ++i) {
            const PathComponents prefix(path.begin(), path.begin() + long(i) + 1);
            CdEntry entry;
            const DosError error = Find(prefix, entry);
            if (error == DosError::None) {
                out.push_back(entry.name);
            } else if (i + 1 == path.size() && error == DosError::FileNotFound) {
                out.push_back(UpperText(path[i]));
            } else {
                return DosError::PathNotFound;
            }
        }
        return DosError::None;
    }

private:
    // The entry at path (not the root).
    DosError Find(const PathComponents& path, CdEntry& found)
    {
        if (path.empty())
            return DosError::FileNotFound;
        const std::vector<CdEntry>* entries = nullptr;
        const PathComponents parent(path.begin(), path.end() - 1);
        // Any failure on the way is reported as PathNotFound, leaving FileNotFound to mean that
        // the directory exists and only the last name is missing. `ListedPath` relies on that
        // difference.
        if (DirectoryOf(parent, entries) != DosError::None)
            return DosError::PathNotFound;
        // Listed names were put in upper case by `ShownName`, so folding the wanted name is enough
        // for a match without regard to case.
        const std::string wanted = UpperText(path.back());
        for (const CdEntry& entry : *entries)
            if (entry.name == wanted) {
                found = entry;
                return DosError::None;
            }
        return DosError::FileNotFound;
    }

    // The pointer given out refers into `directories`. Map nodes do not move when others are added
    // and none is erased, so it stays valid as long as the file system does.
    DosError DirectoryOf(const PathComponents& path, const std::vector<CdEntry>*& out)
    {
        CdEntry directory = root;
        std::string key;
        for (const std::string& component : path) {
            key += "\\" + UpperText(component);
            const std::vector<CdEntry>* entries = nullptr;
            // `key` already includes the component being sought, so its parent's key is the part
            // before the last backslash: "\GAMES" while seeking SAVE in "\GAMES\SAVE", and "" for
            // the root.
            const DosError error = Entries(directory, key.substr(0, key.rfind('\\')), entries);
            if (error != DosError::None)
                return error;
            bool found = false;
            for (const CdEntry& entry : *entries)
                if ((entry.attributes & Attr::Directory) != 0 && entry.name == UpperText(component)) {
                    directory = entry;
                    found = true;
                    break;
                }
            if (!found)
                return DosError::PathNotFound;
        }
        return Entries(directory, key, out);
    }

    // The entries of a directory, read once.
    DosError Entries(const CdEntry& directory, const std::string& key, const std::vector<CdEntry>*& out)
    {
        // Only successful readings are stored, so a directory that failed is tried again at the
        // next request.
        const auto known = directories.find(key);
        if (known != directories.end()) {
            out = &known->second;
            return DosError::None;
        }
        // Checked before the buffer is allocated, and in 64 bits, so that a large sector number
        // cannot wrap round into the image.
        if (directory.size > MostDirectoryBytes ||
            uint64_t(directory.extent) * SectorBytes + directory.size > image->size)
            return DosError::PathNotFound;
        std::vector<uint8_t> bytes(directory.size);
        if (ReadFullAt(image->fd, bytes, uint64_t(directory.extent) * SectorBytes) != ssize_t(bytes.size()))
            return DosError::ReadFault;
        std::vector<CdEntry> entries;
        for (size_t at = 0; at < bytes.size();) {
            const uint8_t length = bytes[at];
            if (length == 0) {
                // Records never cross a sector: the rest of this one is empty.
                at = (at / SectorBytes + 1) * SectorBytes;
                continue;
            }
            // A record has 33 fixed bytes and at least one of name. One that is shorter or runs
            // past the directory ends the reading, and the entries found so far are kept.
            if (length < 34 || at + length > bytes.size())
                break;
            const uint8_t* record = bytes.data() + at;
            const uint8_t nameLength = record[32];
            // Advanced before the checks below, so that each `continue` goes on to the next
            // record.
            at += length;
            if (33u + nameLength > length || nameLength == 0)
                continue;
            if (nameLength == 1 && (record[33] == 0 || record[33] == 1))
                continue;   // "." and ".."
            CdEntry entry;
            entry.name = ShownName(record + 33, nameLength);
            if (entry.name.empty())
                continue;
            entry.extent = Long(record + 2);
            entry.size = Long(record + 10);
            const uint8_t flags = record[25];
            entry.attributes = (flags & DirectoryFlag) != 0 ? Attr::Directory : Attr::ReadOnly;
            if ((flags & HiddenFlag) != 0)
                entry.attributes |= Attr::Hidden;
            PackTime(record + 18, entry);
            // A file of several extents shows its first record only.
            bool seen = false;
            // Dropping versions can make names equal: "DATA.BIN;1" and "DATA.BIN;2" both show as
            // DATA.BIN, and the first one stays.
            for (const CdEntry& other : entries)
                seen = seen || other.name == entry.name;
            if (!seen)
                entries.push_back(entry);
        }
        out = &directories.emplace(key, std::move(entries)).first->second;
        return DosError::None;
    }

    std::shared_ptr<Image> image;
    CdEntry root;
    std::map<std::string, std::vector<CdEntry>> directories;
};

}   // namespace

bool IsCdImage(const std::string& path)
{
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0)
        return false;
    uint8_t descriptor[6] = {};
    // A descriptor starts with its type byte, so the identifier is compared from the second byte.
    // A file too short to hold it is simply no CD image.
    const bool found = ReadFullAt(fd, descriptor, uint64_t(DescriptorSector) * SectorBytes) == sizeof descriptor &&
                       std::memcmp(descriptor + 1, "CD001", 5) == 0;
    close(fd);
    return found;
}

std::unique_ptr<DriveFileSystem> MakeCdDrive(const std::string& path, std::string& error)
{
    auto image = std::make_shared<Image>();
    image->fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (image->fd < 0) {
        error = "cannot read " + path;
        return nullptr;
    }
    image->size = uint64_t(lseek(image->fd, 0, SEEK_END));
    // The primary volume descriptor is the first of type 1 from sector 16.
    for (uint32_t sector = DescriptorSector; sector < DescriptorSector + 32; ++sector) {
        uint8_t descriptor[SectorBytes];
        // Type 0xFF ends the descriptor set. That, a failed read or a wrong identifier leaves the
        // loop for the error at the bottom.
        if (ReadFullAt(image->fd, descriptor, uint64_t(sector) * SectorBytes) != ssize_t(SectorBytes) ||
            std::memcmp(descriptor + 1, "CD001", 5) != 0 || descriptor[0] == 0xFF)
            break;
        if (descriptor[0] != 1)
            continue;
        // Extents count logical blocks, and the code above multiplies them by `SectorBytes`, so a
        // disc with another block size would be read at wrong places.
        const uint16_t blockBytes = uint16_t(descriptor[128] | descriptor[129] << 8);
        if (blockBytes != SectorBytes) {
            error = path + ": a disc with blocks of " + std::to_string(blockBytes) + " bytes is not read";
            return nullptr;
        }
        CdEntry root;
        root.attributes = Attr::Directory;
        // The descriptor embeds the root's directory record at byte 156, laid out like those in
        // `Entries`, hence the same offsets 2 and 10.
        root.extent = Long(descriptor + 156 + 2);
        root.size = Long(descriptor + 156 + 10);
        return std::make_unique<CdFileSystem>(image, root);
    }
    error = path + ": no primary volume descriptor";
    return nullptr;
}
