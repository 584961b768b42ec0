// FAT12/FAT16 file systems of disk images as drives: images made by
// dosfstools and mtools, read and changed through the drive, checked back
// with mtools and fsck.fat; damaged file systems read but never written.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "platform/host/fat_drive.h"
#include "platform/host/host_backend.h"
#include "tests/support/builders.h"
#include "tests/support/disk_images.h"
#include "tests/support/e2e_runner.h"

using testing::HasSubstr;

namespace {

// The i / 251 term keeps the pattern from repeating every 256 bytes, which i * 31 alone would do.
// With seed 1, byte 0 is 1 and byte 256 is 2, so a sector read from the wrong place or clusters
// joined in the wrong order show up as a mismatch. Different seeds keep the files of one image
// apart.
std::vector<uint8_t> Counting(size_t size, uint8_t seed)
{
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = uint8_t(i * 31 + seed + i / 251);
    return bytes;
}

// A 1.44 MB diskette made by mkfs.fat and filled by mtools:
//   README.TXT (1000 bytes, 1994-06-15 12:34:56), RO.COM (read-only),
//   HIDDEN.SYS (hidden, system), "Long Name.txt", GAMES\PLAY.COM,
//   FRAG.BIN (5000 bytes in two pieces), a deleted OLD.COM, label TESTVOL.
class FatImage : public testing::Test {
protected:
    // Runs before each test of the fixture, so each one works on its own image in its own
    // directory and may damage it freely. The order of the copies matters: it decides which
    // directory slots and clusters the files get, and the tests for fragments and damage rely on
    // that.
    void SetUp() override
    {
        image = dir / "disk.img";
        Shell("mkfs.fat -C -n TESTVOL " + image + " 1440");
        dir.AddFile("README.TXT", Counting(1000, 1));
        dir.AddFile("RO.COM", Bytes(0xC3));
        dir.AddFile("HIDDEN.SYS", Bytes(1, 2, 3));
        dir.AddFile("Long Name.txt", TextBytes("long"));
        dir.AddFile("PLAY.COM", Counting(700, 2));
        dir.AddFile("A.BIN", Counting(1200, 3));
        dir.AddFile("B.BIN", Counting(100, 4));
        dir.AddFile("FRAG.BIN", Counting(5000, 5));
        // Must come before the copy: mcopy -m carries the host file's modification time into the
        // directory entry, and ListsEntriesAsDosDoes checks that stamp.
        Shell("touch -d '1994-06-15 12:34:56' " + (dir / "README.TXT"));
        const std::string m = " -i " + image + " ";
        Shell("mcopy -m" + m + (dir / "README.TXT") + " ::/README.TXT");
        Shell("mcopy" + m + (dir / "RO.COM") + " ::/RO.COM && mattrib" + m + "+r ::/RO.COM");
        Shell("mcopy" + m + (dir / "HIDDEN.SYS") + " ::/HIDDEN.SYS && mattrib" + m + "+h +s ::/HIDDEN.SYS");
        Shell("mcopy" + m + "'" + (dir / "Long Name.txt") + "' '::/Long Name.txt'");
        Shell("mmd" + m + "::/GAMES && mcopy" + m + (dir / "PLAY.COM") + " ::/GAMES/PLAY.COM");
        // A.BIN's three clusters freed before FRAG.BIN is written: FRAG.BIN
        // fills the hole and goes on after B.BIN.
        Shell("mcopy" + m + (dir / "A.BIN") + " ::/A.BIN && mcopy" + m + (dir / "B.BIN") + " ::/B.BIN");
        Shell("mdel" + m + "::/A.BIN && mcopy" + m + (dir / "FRAG.BIN") + " ::/FRAG.BIN");
        // Leaves a directory entry that is marked deleted but still holds the rest of its name, so
        // listing and opening can be shown to pass over it.
        Shell("mcopy" + m + (dir / "RO.COM") + " ::/OLD.COM && mdel" + m + "::/OLD.COM");
    }

    // Keeps the opened image in the member disk, so that a test can ask it for Changed() or call
    // Commit() while the drive is in use; a second call replaces it. The volume spans the image
    // from byte 0 to its end, as on a diskette without partitions. The clock is a constant, so new
    // entries do not depend on the host's time. If the image does not open, the returned mount has
    // null files.
    FatMount Mount(bool readOnly = false)
    {
        std::string error;
        disk = DiskImage::OpenRaw(image, readOnly, error);
        EXPECT_NE(disk, nullptr) << error;
        if (disk == nullptr)
            return {};
        return MountFatVolume(disk, 0, disk->SizeBytes(), false, [] { return PackedTime{0x6000, 0x5A21}; });
    }
    // Reads to the end in pieces until a read returns nothing. A failed open is recorded as a test
    // failure and gives an empty vector.
    std::vector<uint8_t> ReadWhole(DriveFileSystem& files, const PathComponents& path)
    {
        OpenFileResult opened = files.Open(path, OpenMode::Read);
        EXPECT_EQ(opened.error, DosError::None);
        std::vector<uint8_t> bytes;
        if (opened.file == nullptr)
            return bytes;
        // 700 is no multiple of the 512-byte cluster, so reads begin and end inside clusters: the
        // first covers bytes 0 to 699 and crosses the boundary at 512.
        uint8_t buffer[700];
        for (CountResult got; (got = opened.file->Read(buffer)).count > 0;)
            bytes.insert(bytes.end(), buffer, buffer + got.count);
        return bytes;
    }
    // Parses the image file on the host, not the opened disk, so changes that are not yet
    // committed do not show here. The check is an EXPECT because gtest's ASSERT macros cannot be
    // used in a function that returns a value.
    FatLayout Layout()
    {
        FatLayout layout;
        std::string reason;
        const std::vector<uint8_t> bytes = ReadWholeHostFile(image);
        EXPECT_TRUE(ReadFatLayout(bytes, bytes.size(), layout, reason)) << reason;
        return layout;
    }
    // Offset in the image of the root entry whose 11-byte name is given.
    size_t RootEntry(const std::vector<uint8_t>& bytes, const char* name)
    {
        // Names are compared as the directory stores them: eight characters and three, padded with
        // spaces and without the dot, as in "FRAG    BIN". The layout comes from the image file
        // while the entries come from the bytes passed in, so the file must still have a readable
        // boot sector.
        const FatLayout layout = Layout();
        for (size_t at = layout.rootOffset; at < layout.rootOffset + layout.rootBytes; at += 32)
            if (std::memcmp(&bytes[at], name, 11) == 0)
                return at;
        ADD_FAILURE() << "no entry " << name;
        return 0;
    }

    // Declared first and therefore destroyed last: the opened image is let go before the directory
    // that holds its file.
    TempDirectory dir;
    std::string image;
    std::shared_ptr<DiskImage> disk;
};

TEST_F(FatImage, ListsEntriesAsDosDoes)
{
    FatMount mount = Mount();
    ASSERT_NE(mount.files, nullptr) << mount.problem;
    EXPECT_EQ(mount.problem, "");
    std::vector<DriveEntry> entries;
    ASSERT_EQ(mount.files->List({}, false, entries), DosError::None);
    // A set, because the order of the root's entries is not part of what is checked. The
    // attributes are printed in decimal: 33 is archive (32) with read-only (1), and 38 is archive
    // with system (4) and hidden (2).
    std::set<std::string> seen;
    for (const DriveEntry& entry : entries)
        seen.insert(entry.name + " " + std::to_string(entry.attributes) + " " + std::to_string(entry.size));
    // Archive (20h) as mtools leaves it; no long name, no deleted entry.
    const std::set<std::string> expected = {
        "TESTVOL 8 0",       "README.TXT 32 1000", "RO.COM 33 1",  "HIDDEN.SYS 38 3",
        "LONGNA~1.TXT 32 4", "GAMES 16 0",         "B.BIN 32 100", "FRAG.BIN 32 5000",
    };
    EXPECT_EQ(seen, expected);
    for (const DriveEntry& entry : entries) {
        if (entry.name == "README.TXT") {
            // DOS packs a time as hours, minutes and half seconds, so 56 seconds are stored as 28
            // and an odd second could not be kept. The date counts years from 1980, which makes
            // 1994 a 14 in the top seven bits.
            EXPECT_EQ(entry.time, 12 << 11 | 34 << 5 | 28);
            EXPECT_EQ(entry.date, (1994 - 1980) << 9 | 6 << 5 | 15);
        }
    }
    entries.clear();
    ASSERT_EQ(mount.files->List({"games"}, true, entries), DosError::None);
    // Unlike the root, a subdirectory stores "." and ".." as its first two entries, and here the
    // order is checked as well.
    ASSERT_EQ(entries.size(), 3u);
    EXPECT_EQ(entries[0].name, ".");
    EXPECT_EQ(entries[1].name, "..");
    EXPECT_EQ(entries[2].name, "PLAY.COM");
}

TEST_F(FatImage, FindsNamesInAnyCaseAndCutTo83)
{
    FatMount mount = Mount();
    ASSERT_NE(mount.files, nullptr);
    struct Case {
        PathComponents path;
        DosError open;
    };
    // The error tells which part of the path failed. A last name that is missing gives
    // FileNotFound, while a missing directory, or a file used as one, gives PathNotFound. A
    // directory that exists but is opened as a file gives AccessDenied.
    const Case cases[] = {
        {{"readme.txt"}, DosError::None},
        {{"README.TXTX"}, DosError::None},             // the extension cut to three
        {{"READMEXYZ.TXT"}, DosError::FileNotFound},   // READMEXY.TXT
        {{"Games", "Play.Com"}, DosError::None},
        {{"LONGNA~1.TXT"}, DosError::None},
        {{"Long Name.txt"}, DosError::FileNotFound},   // a long name is not a DOS name
        {{"OLD.COM"}, DosError::FileNotFound},         // deleted
        {{"TESTVOL"}, DosError::FileNotFound},         // the label is no file
        {{"GAMES"}, DosError::AccessDenied},
        {{"NOSUCH", "PLAY.COM"}, DosError::PathNotFound},
        {{"README.TXT", "X"}, DosError::PathNotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::PrintToString(c.path));
        EXPECT_EQ(mount.files->Open(c.path, OpenMode::Read).error, c.open);
    }
    PathComponents listed;
    ASSERT_EQ(mount.files->ListedPath({"games", "play.com"}, listed), DosError::None);
    EXPECT_EQ(listed, (PathComponents{"GAMES", "PLAY.COM"}));
    // The last name need not exist: the directory part is matched against the disk, and the new
    // name comes back in the upper case it would be stored in.
    ASSERT_EQ(mount.files->ListedPath({"games", "new.com"}, listed), DosError::None);
    EXPECT_EQ(listed, (PathComponents{"GAMES", "NEW.COM"}));
    EXPECT_EQ(mount.files->GetAttributes({"hidden.sys"}).attributes, Attr::Hidden | Attr::System | Attr::Archive);
    // The root has no directory entry of its own to take attributes from, so the empty path has to
    // be answered specially.
    EXPECT_EQ(mount.files->GetAttributes({}).attributes, Attr::Directory);
}

TEST_F(FatImage, ReadsAndSeeksAcrossFragmentedClusters)
{
    FatMount mount = Mount();
    ASSERT_NE(mount.files, nullptr);
    EXPECT_EQ(ReadWhole(*mount.files, {"FRAG.BIN"}), Counting(5000, 5));
    EXPECT_EQ(ReadWhole(*mount.files, {"README.TXT"}), Counting(1000, 1));
    OpenFileResult opened = mount.files->Open({"FRAG.BIN"}, OpenMode::Read);
    ASSERT_NE(opened.file, nullptr);
    const std::vector<uint8_t> whole = Counting(5000, 5);
    struct Case {
        int32_t offset;
        SeekOrigin origin;
        uint32_t position;
    };
    // Across the hole's end (1536) and the last cluster.
    for (const Case c : {Case{1500, SeekOrigin::Start, 1500}, Case{-10, SeekOrigin::End, 4990},
                         Case{-3990, SeekOrigin::Current, 1000}}) {
        // The cases form a chain: after its read, each one steps back by the bytes it got. The
        // second therefore leaves the position at 4990, and -3990 from there is 1000. The first
        // read covers bytes 1500 to 1599 and so follows the chain from the third cluster to one
        // behind B.BIN.
        const LargePositionResult moved = opened.file->Seek(c.offset, c.origin, DosPositionLimit);
        ASSERT_EQ(moved.position, c.position);
        uint8_t buffer[100];
        const CountResult got = opened.file->Read(buffer);
        // A read near the end is cut short without an error: from 4990 only 10 of the 100 bytes
        // asked for exist.
        const uint32_t expected = std::min<uint32_t>(100, 5000 - c.position);
        ASSERT_EQ(got.count, expected);
        EXPECT_TRUE(std::equal(buffer, buffer + expected, whole.begin() + c.position));
        (void)opened.file->Seek(-int32_t(expected), SeekOrigin::Current, DosPositionLimit);
    }
    // A target before the start of the file is refused instead of being clamped to 0.
    EXPECT_EQ(opened.file->Seek(-1, SeekOrigin::Start, DosPositionLimit).error, DosError::InvalidFunction);
}

TEST_F(FatImage, ChangesLeaveACleanFileSystemWithBothFatsAlike)
{
    const std::vector<uint8_t> before = ReadWholeHostFile(image);
    {
        FatMount mount = Mount();
        ASSERT_NE(mount.files, nullptr);
        DriveFileSystem& files = *mount.files;
        OpenFileResult created = files.Create({"GAMES", "NEW.DAT"}, 0, true);
        ASSERT_EQ(created.error, DosError::None);
        // 3000 bytes take six clusters of 512 bytes; the cut to 1000 that follows needs only two,
        // so the chain has to shrink and later grow again.
        ASSERT_EQ(created.file->Write(Counting(3000, 9)).count, 3000u);
        ASSERT_EQ(created.file->Seek(1000, SeekOrigin::Start, DosPositionLimit).position, 1000u);
        // In DOS a write of no bytes sets the file's size to the current position. It is the way
        // to truncate, so it must not be skipped as a write with nothing to do.
        ASSERT_EQ(created.file->Write({}).error, DosError::None);   // cut to 1000
        ASSERT_EQ(created.file->Seek(2000, SeekOrigin::Start, DosPositionLimit).position, 2000u);
        // The write starts 1000 bytes past the end. Bytes 1000 to 1999 must read as zeros and not
        // as what the six clusters held before the cut.
        ASSERT_EQ(created.file->Write(TextBytes("END")).count, 3u);   // a gap of zeros
        ASSERT_EQ(created.file->Close(), DosError::None);
        EXPECT_EQ(files.Create({"GAMES", "NEW.DAT"}, 0, true).error, DosError::FileExists);

        // A rename to another directory moves the entry only; the contents are compared after the
        // commit to show that the cluster chain went with it.
        EXPECT_EQ(files.Rename({"README.TXT"}, {"GAMES", "README.VIR"}), DosError::None);
        EXPECT_EQ(files.Rename({"LONGNA~1.TXT"}, {"SHORT.TXT"}), DosError::None);
        EXPECT_EQ(files.Rename({"B.BIN"}, {"FRAG.BIN"}), DosError::AccessDenied);   // never replaces
        // Comes after the refused rename, which needs FRAG.BIN as an existing target.
        EXPECT_EQ(files.Delete({"FRAG.BIN"}), DosError::None);
        // The read-only attribute guards against deletion; once SetAttributes has taken it away,
        // the same call succeeds.
        EXPECT_EQ(files.Delete({"RO.COM"}), DosError::AccessDenied);
        EXPECT_EQ(files.SetAttributes({"RO.COM"}, Attr::Archive), DosError::None);
        EXPECT_EQ(files.Delete({"RO.COM"}), DosError::None);
        // The mask replaces the attributes and is not added to them: the archive bit that mtools
        // had set is gone, as the mattrib output below confirms. The directory bit cannot be set
        // this way, and the refused call leaves the two attributes in place.
        EXPECT_EQ(files.SetAttributes({"B.BIN"}, Attr::Hidden | Attr::ReadOnly), DosError::None);
        EXPECT_EQ(files.SetAttributes({"B.BIN"}, Attr::Directory), DosError::AccessDenied);

        OpenFileResult dated = files.Open({"B.BIN"}, OpenMode::Read);
        ASSERT_NE(dated.file, nullptr);
        // The stamp can be changed through a handle opened only for reading, although writing data
        // through the same handle is denied.
        EXPECT_EQ(dated.file->SetTime(0x1234, 0x2345), DosError::None);
        EXPECT_EQ(dated.file->GetTime().date, 0x2345);
        EXPECT_EQ(dated.file->Write(Bytes(1)).error, DosError::AccessDenied);   // opened for reading

        // Nothing reaches the image file before the commit.
        EXPECT_EQ(ReadWholeHostFile(image), before);
        std::string error;
        ASSERT_TRUE(disk->Commit(error)) << error;
    }
    // With -n fsck.fat only checks and does not repair, so the image that mtools reads next is
    // still the one the drive wrote.
    EXPECT_THAT(Shell("fsck.fat -n " + image), HasSubstr(" files, "));
    const std::string m = " -i " + image + " ";
    // Builds the 2003 bytes NEW.DAT should hold: the 1000 kept by the cut, 1000 zeros for the gap,
    // and the three letters.
    std::vector<uint8_t> expected = Counting(1000, 9);
    expected.resize(2000, 0);
    for (char c : std::string("END"))
        expected.push_back(uint8_t(c));
    // The -a switch makes mdir list hidden files too, so a name missing from the output is really
    // gone and not merely hidden.
    const std::string listing = Shell("mdir -a -b" + m + "::/ ::/GAMES");
    EXPECT_THAT(listing, HasSubstr("::/GAMES/NEW.DAT"));
    EXPECT_THAT(listing, HasSubstr("::/GAMES/README.VIR"));
    EXPECT_THAT(listing, HasSubstr("::/SHORT.TXT"));
    EXPECT_THAT(listing, testing::Not(HasSubstr("FRAG.BIN")));
    EXPECT_THAT(listing, testing::Not(HasSubstr("RO.COM")));
    Shell("mcopy -n" + m + "::/GAMES/NEW.DAT " + (dir / "new.out"));
    EXPECT_EQ(ReadWholeHostFile(dir / "new.out"), expected);
    Shell("mcopy -n" + m + "::/GAMES/README.VIR " + (dir / "readme.out"));
    EXPECT_EQ(ReadWholeHostFile(dir / "readme.out"), Counting(1000, 1));
    // The blanks before HR are part of the check: they stand where the archive and system letters
    // would be.
    EXPECT_THAT(Shell("mattrib" + m + "::/B.BIN"), HasSubstr("      HR "));
    const FatLayout layout = Layout();
    const std::vector<uint8_t> after = ReadWholeHostFile(image);
    // The second FAT follows the first directly, so one FAT's length is both the size of the range
    // to compare and the distance to its copy.
    const size_t fatBytes = size_t(layout.sectorsPerFat) * layout.bytesPerSector;
    EXPECT_TRUE(std::equal(after.begin() + long(layout.fatOffset), after.begin() + long(layout.fatOffset + fatBytes),
                           after.begin() + long(layout.fatOffset + fatBytes)));
}

TEST_F(FatImage, ReplacePutsTheNewFileInTheOldOnesPlaceWhole)
{
    {
        FatMount mount = Mount();
        ASSERT_NE(mount.files, nullptr);
        DriveFileSystem& files = *mount.files;
        // The target is made read-only and hidden first, to show that Replace, unlike Delete, is
        // not stopped by read-only and that the new contents take over the old file's attributes.
        ASSERT_EQ(files.SetAttributes({"GAMES", "PLAY.COM"}, Attr::Hidden | Attr::ReadOnly), DosError::None);
        OpenFileResult created = files.Create({"GAMES", "TLVR0001.$$$"}, 0, true);
        ASSERT_EQ(created.error, DosError::None);
        ASSERT_EQ(created.file->Write(Counting(2500, 7)).count, 2500u);
        ASSERT_EQ(created.file->SetTime(0x1234, 0x2345), DosError::None);
        ASSERT_EQ(created.file->Close(), DosError::None);
        // An open new file, a missing target and a directory are refused.
        OpenFileResult held = files.Open({"GAMES", "TLVR0001.$$$"}, OpenMode::Read);
        // The new file is still open through held, which is enough for a refusal. This and the
        // next two refusals must leave both files as they are, since the same pair is then
        // replaced successfully.
        EXPECT_EQ(files.Replace({"GAMES", "TLVR0001.$$$"}, {"GAMES", "PLAY.COM"}), DosError::AccessDenied);
        ASSERT_EQ(held.file->Close(), DosError::None);
        // Replace needs an existing target; it does not fall back to a plain rename.
        EXPECT_EQ(files.Replace({"GAMES", "TLVR0001.$$$"}, {"GAMES", "NONE.COM"}), DosError::FileNotFound);
        EXPECT_EQ(files.Replace({"GAMES", "TLVR0001.$$$"}, {"GAMES"}), DosError::AccessDenied);
        EXPECT_EQ(files.Replace({"GAMES", "TLVR0001.$$$"}, {"GAMES", "PLAY.COM"}), DosError::None);
        EXPECT_EQ(files.GetAttributes({"GAMES", "TLVR0001.$$$"}).error, DosError::FileNotFound);
        EXPECT_EQ(files.GetAttributes({"GAMES", "PLAY.COM"}).attributes, Attr::Hidden | Attr::ReadOnly);
        // Read before the commit, so the drive must already show its own pending changes. The file
        // grows from two clusters to five.
        EXPECT_EQ(ReadWhole(files, {"GAMES", "PLAY.COM"}), Counting(2500, 7));
        std::string error;
        ASSERT_TRUE(disk->Commit(error)) << error;
    }
    // The old clusters are free again and the file system is clean.
    EXPECT_THAT(Shell("fsck.fat -n " + image), HasSubstr(" files, "));
    EXPECT_THAT(Shell("fsck.fat -n " + image), testing::Not(HasSubstr("Free cluster summary wrong")));
    const std::string m = " -i " + image + " ";
    Shell("mcopy -n" + m + "::/GAMES/PLAY.COM " + (dir / "play.out"));
    EXPECT_EQ(ReadWholeHostFile(dir / "play.out"), Counting(2500, 7));
    EXPECT_THAT(Shell("mdir -a -b" + m + "::/GAMES"), testing::Not(HasSubstr("TLVR")));
}

TEST_F(FatImage, MadeAndRemovedAgainLeavesTheImageAsItWas)
{
    const std::vector<uint8_t> before = ReadWholeHostFile(image);
    {
        FatMount mount = Mount();
        ASSERT_NE(mount.files, nullptr);
        OpenFileResult created = mount.files->Create({"GAMES", "(-)(-)"}, 0, true);
        ASSERT_EQ(created.error, DosError::None);
        (void)created.file->Close();
        ASSERT_EQ(mount.files->Delete({"GAMES", "(-)(-)"}), DosError::None);
        // Neither call may leave a trace. The mark DOS normally leaves in the slot of a deleted
        // file would already count as a change here, so a slot that was unused before has to get
        // its former bytes back.
        EXPECT_FALSE(disk->Changed());
    }
    EXPECT_EQ(ReadWholeHostFile(image), before);
}

TEST_F(FatImage, AFullDirectoryGrownAndEmptiedAgainLeavesTheImageAsItWas)
{
    // GAMES holds ".", "..", PLAY.COM and 13 more: its one cluster is full.
    for (int i = 0; i < 13; ++i)
        Shell("mcopy -i " + image + " " + (dir / "RO.COM") + " ::/GAMES/F" + std::to_string(i) + ".COM");
    // Taken after the mcopy calls, as they change the image too. A cluster of 512 bytes holds 16
    // entries of 32 bytes, and upper-case names in 8.3 form need no extra entries for long names,
    // so 2 + 1 + 13 fills it exactly.
    const std::vector<uint8_t> before = ReadWholeHostFile(image);
    {
        FatMount mount = Mount();
        ASSERT_NE(mount.files, nullptr);
        // There is no slot left for this name, so GAMES has to get a second cluster. The delete
        // must then give that cluster back and restore both the FAT and the cluster's contents, or
        // Changed() would report a difference.
        OpenFileResult created = mount.files->Create({"GAMES", "NEW.COM"}, 0, true);
        ASSERT_EQ(created.error, DosError::None);
        (void)created.file->Close();
        ASSERT_EQ(mount.files->Delete({"GAMES", "NEW.COM"}), DosError::None);
        EXPECT_FALSE(disk->Changed());
    }
    EXPECT_EQ(ReadWholeHostFile(image), before);
}

TEST(FatVolume, FullDiskAndFullRootEndAsDosEnds)
{
    TempDirectory dir;
    const std::string image = dir / "small.img";
    // The root is limited to 16 entries and gets no label, so 16 files fit: BIG.DAT and F1 to F15.
    Shell("mkfs.fat -C -r 16 " + image + " 160");
    std::string error;
    std::shared_ptr<DiskImage> disk = DiskImage::OpenRaw(image, false, error);
    ASSERT_NE(disk, nullptr) << error;
    FatMount mount = MountFatVolume(disk, 0, disk->SizeBytes(), false, nullptr);
    ASSERT_NE(mount.files, nullptr) << mount.problem;
    OpenFileResult big = mount.files->Create({"BIG.DAT"}, 0, false);
    ASSERT_NE(big.file, nullptr);
    // 200 KB cannot fit on a 160 KB disk. DOS reports a full disk as a short count without an
    // error, so a caller has to compare the count with what it asked for.
    const std::vector<uint8_t> block = Counting(200 * 1024, 7);
    const CountResult written = big.file->Write(block);
    EXPECT_EQ(written.error, DosError::None);
    EXPECT_GT(written.count, 100u * 1024);
    EXPECT_LT(written.count, block.size());
    EXPECT_EQ(big.file->Write(Bytes(1)).count, 0u);   // full: nothing more
    (void)big.file->Close();
    // Empty files own no clusters and can still be made on a full disk. The refusal of F16
    // therefore comes from the root directory, which on FAT12 has a fixed size and cannot grow.
    for (int i = 1; i < 16; ++i)
        EXPECT_EQ(mount.files->Create({"F" + std::to_string(i)}, 0, true).error, DosError::None);
    EXPECT_EQ(mount.files->Create({"F16"}, 0, true).error, DosError::AccessDenied);
    ASSERT_TRUE(disk->Commit(error)) << error;
    int status = 0;
    const std::string check = Shell("fsck.fat -n " + image, &status);
    EXPECT_EQ(status, 0) << check;
    Shell("mcopy -n -i " + image + " ::/BIG.DAT " + (dir / "big.out"));
    const std::vector<uint8_t> back = ReadWholeHostFile(dir / "big.out");
    // The size in the directory entry must match the count the short write returned, neither the
    // 200 KB asked for nor a rounded-up number of clusters.
    ASSERT_EQ(back.size(), written.count);
    EXPECT_TRUE(std::equal(back.begin(), back.end(), block.begin()));
}

// FAT32: clusters past 65535 (the entry's high word), a root directory
// that grows by clusters, a disk filled to its end; fsck.fat finds the
// volume clean, both FATs alike and the FSInfo free count true, and what
// was written reads back through mtools and through a new mount.
TEST(FatVolume, Fat32HighClustersAGrowingRootAndTheFreeCount)
{
    TempDirectory dir;
    const std::string image = dir / "fat32.img";
    // One sector per cluster gives nearly 80000 clusters on 40000 KB: enough for FAT32 and for
    // cluster numbers that do not fit in 16 bits.
    Shell("mkfs.fat -F 32 -s 1 -C " + image + " 40000 >/dev/null");
    std::string error;
    std::shared_ptr<DiskImage> disk = DiskImage::OpenRaw(image, false, error);
    ASSERT_NE(disk, nullptr) << error;
    const std::vector<uint8_t> last = Counting(3000, 3);
    {
        FatMount mount = MountFatVolume(disk, 0, disk->SizeBytes(), false, nullptr);
        ASSERT_NE(mount.files, nullptr) << mount.problem;
        OpenFileResult big = mount.files->Create({"BIG.DAT"}, 0, false);
        ASSERT_NE(big.file, nullptr);
        const std::vector<uint8_t> block = Counting(1 << 20, 7);
        // 34 MB take 69632 clusters of 512 bytes, so files made afterwards should start past
        // cluster 65535 while BIG.DAT still holds the lower ones.
        for (int i = 0; i < 34; ++i)
            ASSERT_EQ(big.file->Write(block).count, block.size());
        (void)big.file->Close();
        // Forty names in the root: 512-byte clusters of 16 entries each.
        for (int i = 0; i < 40; ++i)
            ASSERT_EQ(mount.files->Create({"F" + std::to_string(i)}, 0, true).error, DosError::None);
        // Has to be written before BIG.DAT is deleted, or its first cluster could be a low one and
        // the check of the high word below would prove nothing.
        OpenFileResult high = mount.files->Create({"HIGH.COM"}, 0, true);
        ASSERT_NE(high.file, nullptr);
        ASSERT_EQ(high.file->Write(last).count, last.size());
        (void)high.file->Close();
        // The rest of the disk, until it is full.
        OpenFileResult fill = mount.files->Create({"FILL.DAT"}, 0, true);
        ASSERT_NE(fill.file, nullptr);
        // The loop body is empty on purpose: the first short count means that the disk is full.
        while (fill.file->Write(block).count == block.size()) {
        }
        (void)fill.file->Close();
        // F7 leaves a gap in the middle of the root's cluster chain, and BIG.DAT gives back a
        // chain of more than 65536 clusters; the free count in FSInfo must follow both.
        EXPECT_EQ(mount.files->Delete({"F7"}), DosError::None);
        EXPECT_EQ(mount.files->Delete({"BIG.DAT"}), DosError::None);
        ASSERT_TRUE(disk->Commit(error)) << error;
    }
    int status = 0;
    const std::string check = Shell("fsck.fat -n " + image, &status);
    EXPECT_EQ(status, 0) << check;
    const std::vector<uint8_t> bytes = ReadWholeHostFile(image);
    FatLayout layout;
    std::string reason;
    ASSERT_TRUE(ReadFatLayout(bytes, bytes.size(), layout, reason)) << reason;
    EXPECT_EQ(layout.fatBits, 32);
    const size_t fatBytes = size_t(layout.sectorsPerFat) * layout.bytesPerSector;
    EXPECT_TRUE(std::equal(bytes.begin() + long(layout.fatOffset), bytes.begin() + long(layout.fatOffset + fatBytes),
                           bytes.begin() + long(layout.fatOffset + fatBytes)));
    uint32_t free = 0;
    // Cluster numbers start at 2, so the last valid one is clusterCount + 1. Only the low 28 bits
    // of a FAT32 entry are the link; the top four are reserved and must not make a free cluster
    // look used.
    for (uint32_t c = 2; c < layout.clusterCount + 2; ++c)
        free += (LoadDword(&bytes[layout.fatOffset + size_t(c) * 4]) & 0x0FFFFFFF) == 0 ? 1 : 0;
    EXPECT_EQ(LoadDword(&bytes[size_t(layout.fsInfoSector) * 512 + FsInfoFreeCount]), free);
    EXPECT_GT(free, 60000u);   // BIG.DAT's clusters are free again
    // HIGH.COM's first cluster lies past 65535.
    bool found = false;
    // A FAT32 root is a cluster chain without a fixed place, so the whole image is searched in
    // steps of 32 bytes, the size and alignment of a directory entry. The word at offset 14h is
    // the high half of the first cluster.
    for (size_t at = 0; at + 32 <= bytes.size() && !found; at += 32)
        if (std::memcmp(&bytes[at], "HIGH    COM", 11) == 0) {
            found = true;
            EXPECT_NE(LoadWord(&bytes[at + 0x14]), 0);
        }
    EXPECT_TRUE(found);
    Shell("mcopy -n -i " + image + " ::/HIGH.COM " + (dir / "high.out"));
    EXPECT_EQ(ReadWholeHostFile(dir / "high.out"), last);
    // A second mount reads the FAT and the directories anew, so it must find the volume sound from
    // what was written, without help from the first mount's state.
    FatMount again = MountFatVolume(disk, 0, disk->SizeBytes(), false, nullptr);
    ASSERT_NE(again.files, nullptr);
    EXPECT_EQ(again.problem, "");
    OpenFileResult opened = again.files->Open({"HIGH.COM"}, OpenMode::Read);
    ASSERT_NE(opened.file, nullptr);
    std::vector<uint8_t> read(last.size());
    EXPECT_EQ(opened.file->Read(read).count, last.size());
    EXPECT_EQ(read, last);
}

// Each damage made by hand in the image: the mount says why, sound files
// still read, files on bad chains do not open, and nothing is written.
TEST_F(FatImage, DamagedFileSystemsAreReadButNeverWritten)
{
    // Layout and bytes are taken before any damage, because the damage functions compute their
    // offsets from them.
    const FatLayout layout = Layout();
    const std::vector<uint8_t> pristine = ReadWholeHostFile(image);
    // Writes the same link into every FAT copy; otherwise the mount could report differing copies
    // instead of the damage under test. The value must fit in 12 bits.
    auto fatEntry = [&](std::vector<uint8_t>& bytes, uint32_t cluster, uint16_t value) {
        for (uint8_t copy = 0; copy < layout.fatCount; ++copy) {
            uint8_t* at = &bytes[layout.fatOffset + size_t(copy) * layout.sectorsPerFat * 512 + cluster * 3 / 2];
            uint16_t pair = uint16_t(at[0] | at[1] << 8);
            // Two FAT12 entries share three bytes. Cluster 4 starts at byte 6 and takes the low 12
            // bits of the pair; cluster 5 starts at byte 7 and takes the high 12. The four bits of
            // the neighbour are kept.
            pair = (cluster & 1) != 0 ? uint16_t((pair & 0x000F) | value << 4) : uint16_t((pair & 0xF000) | value);
            at[0] = uint8_t(pair);
            at[1] = uint8_t(pair >> 8);
        }
    };
    auto firstCluster = [&](const std::vector<uint8_t>& bytes, const char* name) {
        const size_t at = RootEntry(bytes, name);
        return uint32_t(bytes[at + 0x1A] | bytes[at + 0x1B] << 8);
    };
    struct Case {
        const char* name;
        std::function<void(std::vector<uint8_t>&)> damage;
        const char* reason;
        const char* badFile;   // nullptr: every file opens
    };
    const Case cases[] = {
        {"chain loops",
         [&](std::vector<uint8_t>& b) {
             const uint32_t c = firstCluster(b, "FRAG    BIN");
             // FRAG.BIN starts in the three-cluster hole, so c + 1 is its second cluster; pointing
             // that back to c makes a chain without an end.
             fatEntry(b, c + 1, uint16_t(c));
         },
         "cross-linked or a chain loops", "FRAG.BIN"},
        {"cross-linked",
         [&](std::vector<uint8_t>& b) {
             const size_t at = RootEntry(b, "B       BIN");
             const uint32_t c = firstCluster(b, "FRAG    BIN");
             // B.BIN's entry now starts at FRAG.BIN's first cluster, so two files claim the same
             // chain.
             b[at + 0x1A] = uint8_t(c);
             b[at + 0x1B] = uint8_t(c >> 8);
         },
         "cross-linked", "B.BIN"},
        {"chain leaves the volume",
         [&](std::vector<uint8_t>& b) { fatEntry(b, firstCluster(b, "README  TXT"), 0xFF0); }, "leaves the volume",
         "README.TXT"},
        {"chain shorter than the file",
         [&](std::vector<uint8_t>& b) {
             const size_t at = RootEntry(b, "B       BIN");
             // The size is a little-endian dword at 1Ch. B.BIN's 100 bytes are 64h in its first
             // byte, and 10h in the second adds 4096. That needs nine clusters where the chain has
             // one.
             b[at + 0x1D] = 0x10;   // 4196 bytes in one cluster
         },
         "shorter than its file", "B.BIN"},
        {"FAT copies differ",
         [&](std::vector<uint8_t>& b) { b[layout.fatOffset + size_t(layout.sectorsPerFat) * 512 + 100] ^= 1; },
         "FAT copies differ", nullptr},
        {"directory contains itself",
         [&](std::vector<uint8_t>& b) {
             const uint32_t games = firstCluster(b, "GAMES      ");
             // Slot 3 is the first free one in GAMES, after ".", ".." and PLAY.COM. Subtracting 2
             // turns the cluster number into an index, as the data area begins with cluster 2. The
             // new entry names GAMES's own cluster, so a walk down the tree would not end.
             uint8_t* entry = &b[layout.dataOffset + size_t(games - 2) * layout.clusterBytes + 3 * 32];
             std::memcpy(entry, "LOOP       ", 11);
             entry[11] = Attr::Directory;
             entry[0x1A] = uint8_t(games);
             entry[0x1B] = uint8_t(games >> 8);
         },
         "contains itself", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Starts again from the sound image, so that damages do not add up and the reported reason
        // belongs to this case alone.
        std::vector<uint8_t> damaged = pristine;
        c.damage(damaged);
        WriteWholeHostFile(image, damaged);
        FatMount mount = Mount();
        ASSERT_NE(mount.files, nullptr);
        EXPECT_THAT(mount.problem, HasSubstr(c.reason));
        EXPECT_THAT(mount.problem, HasSubstr("nothing is written"));
        DriveFileSystem& files = *mount.files;
        EXPECT_EQ(ReadWhole(files, {"GAMES", "PLAY.COM"}), Counting(700, 2));
        if (c.badFile != nullptr) {
            EXPECT_EQ(files.Open({c.badFile}, OpenMode::Read).error, DosError::AccessDenied);
        }
        // The image was opened for writing, so these refusals come from the damage found at mount
        // time. Even a file with a sound chain, such as HIDDEN.SYS, cannot be deleted or opened
        // for writing.
        EXPECT_EQ(files.Create({"NEW.COM"}, 0, false).error, DosError::WriteProtected);
        EXPECT_EQ(files.Delete({"HIDDEN.SYS"}), DosError::WriteProtected);
        EXPECT_EQ(files.Open({"HIDDEN.SYS"}, OpenMode::ReadWrite).error, DosError::WriteProtected);
        EXPECT_FALSE(disk->Changed());
    }
    std::vector<uint8_t> noParameters = pristine;
    // FAT allows only powers of two here. With 3 the place of the clusters cannot be trusted, so
    // there is no drive at all, unlike the cases above, which still mount for reading.
    noParameters[0x0D] = 3;   // sectors per cluster
    WriteWholeHostFile(image, noParameters);
    FatMount none = Mount();
    EXPECT_EQ(none.files, nullptr);
    EXPECT_THAT(none.problem, HasSubstr("no FAT file system: sectors per cluster"));
}

}   // namespace

namespace {

TEST(HostDiskOptions, StacksListsAndTheDefaultDirectory)
{
    TempDirectory dir;
    // This file has to exist: a comma normally separates images, and the third case expects a
    // value that names an existing file to be taken whole.
    dir.AddFile("with,comma.img", Bytes(0));
    // Mixes CRLF and LF endings, empty lines and a last line without an ending; the expected
    // result is just the three names.
    dir.AddFile("list", TextBytes("one.img\r\n\ntwo.img\nthree.img"));
    struct Case {
        std::string value;
        std::string first;
        std::vector<std::string> more;
    };
    const Case cases[] = {
        {"A:=one.img", "one.img", {}},
        {"A:=one.img,two.img,three.img", "one.img", {"two.img", "three.img"}},
        {"A:=" + (dir / "with,comma.img"), dir / "with,comma.img", {}},
        // A list's relative names are taken from its own directory.
        {"B:=@" + (dir / "list"), dir / "one.img", {dir / "two.img", dir / "three.img"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.value);
        const char* argv[] = {"tlvscan", "--disk", c.value.c_str()};
        const HostCommandLine line = ParseHostCommandLine(3, argv, "/work");
        ASSERT_EQ(line.command, HostCommand::Run) << line.error;
        const char letter = c.value[0];
        // Stays empty if there is no stack for the letter, which is what a single image should
        // give.
        std::vector<std::string> more;
        for (const HostDiskStack& stack : line.options.diskStacks)
            if (stack.letter == letter)
                more = stack.images;
        EXPECT_EQ(more, c.more);
        for (const HostDriveMapping& mapping : line.options.drives) {
            if (mapping.letter == letter) {
                EXPECT_EQ(mapping.diskImage, c.first);
            }
            if (mapping.letter == 'C') {
                EXPECT_EQ(mapping.directory, "/work");   // C: stays the working directory
            }
        }
    }
    // Three refusals: more than one image for C:, an empty name between two commas, and a list
    // file that cannot be read.
    for (const char* wrong : {"C:=one.img,two.img", "A:=one.img,,two.img", "A:=@/no/such/list"}) {
        SCOPED_TRACE(wrong);
        const char* argv[] = {"tlvscan", "--disk", wrong};
        EXPECT_EQ(ParseHostCommandLine(3, argv, "/work").command, HostCommand::Error);
    }
    // An image for C: takes the place of the working directory.
    const char* argv[] = {"tlvscan", "--disk", "C:=hd.img"};
    const HostCommandLine line = ParseHostCommandLine(3, argv, "/work");
    // Exactly one drive: the image replaces the default mapping of C: and does not stand beside
    // it.
    ASSERT_EQ(line.options.drives.size(), 1u);
    EXPECT_EQ(line.options.drives[0].directory, "");
    EXPECT_EQ(line.options.drives[0].diskImage, "hd.img");
}

}   // namespace

namespace {

// Through the machine: listings by attribute mask, the label, and a file
// written by the program that mtools reads back after the machine is gone.
TEST_F(FatImage, MachineListsByMaskAndWritesThroughTheImage)
{
    {
        HostMachineOptions options;
        options.drives.push_back({'A', "", image, false});
        std::string error;
        std::unique_ptr<PlatformBackend> machine = MakeHostBackend(options, error);
        ASSERT_NE(machine, nullptr) << error;
        // The Dos calls below take no machine argument; they reach the installed backend. It is
        // uninstalled again before the block ends and machine is destroyed, so no pointer to a
        // dead backend stays behind.
        InstallBackend(machine.get());
        struct Case {
            uint8_t mask;
            std::set<std::string> names;
        };
        // Hidden, system and directory bits add entries to the ordinary files, which are listed
        // even with mask 0; read-only does not hide RO.COM. The volume bit alone lists the label
        // and nothing else.
        const Case cases[] = {
            {0x00, {"README.TXT", "RO.COM", "LONGNA~1.TXT", "B.BIN", "FRAG.BIN"}},
            {Attr::Hidden | Attr::System | Attr::Directory,
             {"README.TXT", "RO.COM", "LONGNA~1.TXT", "B.BIN", "FRAG.BIN", "HIDDEN.SYS", "GAMES"}},
            {Attr::Volume, {"TESTVOL"}},
        };
        for (const Case& c : cases) {
            SCOPED_TRACE(int(c.mask));
            std::set<std::string> seen;
            FindState state;
            for (DosError e = DosFindFirst("A:\\*.*", c.mask, state); e == DosError::None; e = DosFindNext(state))
                seen.insert(state.name);
            DosFindClose(state);
            EXPECT_EQ(seen, c.names);
        }
        char canonical[128] = {};
        ASSERT_EQ(DosTruename("a:\\games\\play.com", canonical), DosError::None);
        EXPECT_STREQ(canonical, "A:\\GAMES\\PLAY.COM");
        const HandleResult created = DosCreate("A:\\GAMES\\LOG.TXT");
        ASSERT_EQ(created.error, DosError::None);
        ASSERT_EQ(DosWrite(created.handle, TextBytes("line\r\n")).count, 6u);
        DosClose(created.handle);
        InstallBackend(nullptr);
    }
    // No commit is called in this test: the change must have reached the image file by the time
    // the machine is destroyed at the end of the block, so this check has to stand outside it.
    EXPECT_EQ(Shell("mtype -i " + image + " ::/GAMES/LOG.TXT"), "line\r\n");
}

}   // namespace
