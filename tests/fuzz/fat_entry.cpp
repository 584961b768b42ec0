// The FAT fuzz entry: a whole-image exercise of the FAT12/16/32 volume code
// and of the partition tables (every partition a hard disk lists).
#include <algorithm>
#include <span>

#include "platform/host/fat_drive.h"
#include "platform/host/host_disks.h"
#include "tests/fuzz/fuzz_entries.h"

namespace {

// Lists and reads the tree below path, within a budget of entries.
void ExerciseTree(DriveFileSystem& files, const PathComponents& path, int depth, int& budget)
{
    std::vector<DriveEntry> entries;
    if (files.List(path, !path.empty(), entries) != DosError::None)
        return;
    for (const DriveEntry& entry : entries) {
        // The budget is passed by reference and shared by the whole walk, so directories that lead
        // back to each other can't keep it going. Skipped entries count too.
        if (--budget < 0)
            return;
        // Following "." or ".." would walk the same directories again, and a volume label is no
        // file to open.
        if (entry.name == "." || entry.name == ".." || (entry.attributes & Attr::Volume) != 0)
            continue;
        PathComponents child = path;
        child.push_back(entry.name);
        PathComponents listed;
        (void)files.ListedPath(child, listed);
        (void)files.GetAttributes(child);
        if ((entry.attributes & Attr::Directory) != 0) {
            // The root is depth 0, so directories are listed down to depth 6. This bounds the
            // recursion even when a damaged directory contains itself.
            if (depth < 6)
                ExerciseTree(files, child, depth + 1, budget);
            continue;
        }
        OpenFileResult opened = files.Open(child, OpenMode::Read);
        if (opened.file == nullptr)
            continue;
        uint8_t buffer[4096];
        // At most 64 reads of 4096 bytes, 256 KB per file, however long the directory entry says
        // the file is.
        for (int reads = 0; reads < 64 && opened.file->Read(buffer).count > 0; ++reads) {
        }
        (void)opened.file->Seek(-3, SeekOrigin::End, DosPositionLimit);
        (void)opened.file->Read(buffer);
        (void)opened.file->GetTime();
    }
}

// Results are mostly ignored, as any step may fail on a damaged image; what counts is that each
// call returns.
void ExerciseChanges(DriveFileSystem& files)
{
    std::vector<uint8_t> bytes(5000);
    for (size_t i = 0; i < bytes.size(); ++i)
        bytes[i] = uint8_t(i * 7);
    // The steps below write 5000 bytes, go back to 1000 for an empty write, which in DOS cuts the
    // file there, then write 10 bytes at 9000. On success that leaves a file of 9010 bytes with a
    // gap in it.
    OpenFileResult created = files.Create({"NEW.TXT"}, 0, false);
    if (created.file != nullptr) {
        (void)created.file->Write(bytes);
        (void)created.file->Seek(1000, SeekOrigin::Start, DosPositionLimit);
        (void)created.file->Write({});
        (void)created.file->Seek(9000, SeekOrigin::Start, DosPositionLimit);
        (void)created.file->Write(std::span(bytes).first(10));
        (void)created.file->SetTime(0x1234, 0x2345);
        (void)created.file->Close();
    }
    (void)files.SetAttributes({"NEW.TXT"}, Attr::Hidden);
    (void)files.Rename({"NEW.TXT"}, {"MOVED.TXT"});
    std::vector<DriveEntry> entries;
    // This listing is taken once and used by both loops, so the second may meet a name that the
    // first has moved or deleted; the check for an open file covers that.
    if (files.List({}, false, entries) == DosError::None) {
        for (const DriveEntry& entry : entries) {
            if ((entry.attributes & Attr::Directory) != 0 && entry.name != "." && entry.name != "..") {
                (void)files.Rename({"MOVED.TXT"}, {entry.name, "MOVED.TXT"});
                (void)files.Create({entry.name, "A.TXT"}, 0, true);
                (void)files.Delete({entry.name, "MOVED.TXT"});
                // One directory is enough: the moved file can't be moved out of the root twice.
                break;
            }
        }
        for (const DriveEntry& entry : entries) {
            if ((entry.attributes & (Attr::Directory | Attr::Volume)) != 0)
                continue;
            OpenFileResult opened = files.Open({entry.name}, OpenMode::ReadWrite);
            if (opened.file != nullptr) {
                (void)opened.file->Seek(0, SeekOrigin::End, DosPositionLimit);
                (void)opened.file->Write(bytes);
                (void)opened.file->Seek(1, SeekOrigin::Start, DosPositionLimit);
                (void)opened.file->Write({});
            }
            (void)files.Rename({entry.name}, {"RENAMED.VIR"});
            (void)files.Delete({"RENAMED.VIR"});
            // Stops after the first plain file, which was lengthened, cut to one byte, renamed and
            // deleted.
            break;
        }
    }
    (void)files.Delete({"MOVED.TXT"});
    // Fill the disk until it is full.
    OpenFileResult big = files.Create({"BIG.DAT"}, 0, false);
    if (big.file != nullptr) {
        const std::vector<uint8_t> block(1 << 16, 0xAA);
        // Ends at the first short write, or after 64 blocks of 64 KB, 4 MB in all.
        for (int i = 0; i < 64; ++i)
            if (big.file->Write(block).count < block.size())
                break;
    }
}

// The size an image says it has: its parameter block's, or its first
// partitions' end; seeds are stored without their trailing zeros.
uint64_t StatedImageSize(std::span<const uint8_t> bytes)
{
    auto volumeEnd = [&](uint64_t start) -> uint64_t {
        // A boot sector that isn't wholly in the input states no size; the 0 drops out of the
        // maximum below.
        if (start + 512 > bytes.size())
            return 0;
        const uint8_t* boot = bytes.data() + start;
        // The 16-bit sector count at 13h is used unless it is 0, when the 32-bit one at 20h holds
        // the total. With 2880 sectors of 512 bytes the end is at 1474560.
        const uint32_t total = LoadWord(boot + 0x13) != 0 ? LoadWord(boot + 0x13) : LoadDword(boot + 0x20);
        return start + uint64_t(total) * LoadWord(boot + 0x0B);
    };
    uint64_t stated = volumeEnd(0);
    if (bytes.size() >= 512)
        for (size_t i = 0; i < 4; ++i) {
            // The partition table's four 16-byte entries begin at 1BEh, with the first sector at
            // +8 and the sector count at +12. Start 63 and count 4032 put the end at 4095 * 512 =
            // 2096640.
            const uint8_t* entry = bytes.data() + 0x1BE + i * 16;
            const uint64_t start = uint64_t(LoadDword(entry + 8)) * 512;
            stated = std::max({stated, start + uint64_t(LoadDword(entry + 12)) * 512, volumeEnd(start)});
        }
    // The counts come from the input and can claim terabytes; the cap keeps the padded buffer to 8
    // MB unless the input itself is longer.
    return std::min<uint64_t>(stated, 8u << 20);
}

// The bytes as a diskette and as a hard-disk image: every listing and file
// read, then files created, written, cut, renamed and deleted in memory,
// then everything read again.
void ExerciseFatImage(std::span<const uint8_t> bytes)
{
    std::vector<uint8_t> padded(bytes.begin(), bytes.end());
    // The larger of the two sizes is used, so the input is never cut.
    padded.resize(std::max<uint64_t>(padded.size(), StatedImageSize(bytes)), 0);
    for (const char letter : {'A', 'C'}) {
        auto image = DiskImage::FromBytes("exercise.img", padded, true);
        std::string error;
        std::unique_ptr<HostDisk> disk = OpenHostDiskImage(image, letter, error);
        if (disk == nullptr)
            continue;
        // The drive's volume, then every further partition's (a hard disk).
        std::vector<std::pair<uint64_t, uint64_t>> volumes = {{disk->partitionStart, disk->partitionSectors}};
        // Begins at 1 because the list already holds the drive's own volume, and takes at most
        // seven more.
        for (size_t i = 1; i < disk->partitions.size() && i < 8; ++i)
            volumes.push_back({disk->partitions[i].start, disk->partitions[i].sectors});
        for (const auto& [start, sectors] : volumes) {
            // Partition values are in sectors, the mount takes bytes.
            FatMount mount = MountFatVolume(image, start * 512, sectors * 512, false, nullptr);
            if (mount.files == nullptr)
                continue;
            int budget = 400;
            ExerciseTree(*mount.files, {}, 0, budget);
            ExerciseChanges(*mount.files);
            // The first walk may have used up the budget; without a new one the changed volume
            // might not be read at all.
            budget = 400;
            ExerciseTree(*mount.files, {}, 0, budget);
        }
    }
}

}   // namespace

int FuzzFatImage(const uint8_t* data, size_t size)
{
    ExerciseFatImage(std::span<const uint8_t>(data, size));
    return 0;
}
