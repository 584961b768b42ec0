// The tlvscan binary on hard-disk images as old machines left them, made by
// sfdisk, mkfs.fat and mtools: every DOS partition a drive of its own in
// DOS's order, changes kept inside the volume they are made in.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "tests/support/builders.h"
#include "tests/support/disk_images.h"
#include "tests/support/e2e_runner.h"
#include "tests/support/running_tlvscan.h"

using testing::HasSubstr;
using testing::Not;

namespace {

// A program carrying the built-in pattern of "1701/Cascade - Version A".
std::vector<uint8_t> CascadeCarrier()
{
    std::vector<uint8_t> bytes(300, 0x90);
    bytes[0] = 0xC3;
    const std::vector<uint8_t> pattern = Hex("0400ba7a05b43fcd217227a17a05");
    std::copy(pattern.begin(), pattern.end(), bytes.begin() + 100);
    return bytes;
}

std::vector<uint8_t> Slice(const std::vector<uint8_t>& bytes, uint64_t sector, uint64_t sectors)
{
    return std::vector<uint8_t>(bytes.begin() + long(sector * 512), bytes.begin() + long((sector + sectors) * 512));
}

struct Volume {
    uint32_t start;
    uint32_t sectors;
};

// 100 MB: a primary FAT16 partition, an extended partition holding two
// logical FAT16 drives (sfdisk numbers them 1, 5 and 6), each volume with
// an infected program named after its partition and a clean one.
struct HardDiskImage {
    static constexpr Volume Volumes[] = {{2048, 40960}, {45056, 40960}, {88064, 40960}};
    static constexpr const char* Names[] = {"ONE", "FIVE", "SIX"};

    explicit HardDiskImage(const TempDirectory& dir) : image(dir / "hd.img")
    {
        Shell("truncate -s 100M " + image);
        Shell("printf 'label: dos\\nstart=2048, size=40960, type=6\\nstart=43008, type=5\\n"
              "start=45056, size=40960, type=6\\nstart=88064, size=40960, type=6\\n' | sfdisk -q " +
              image);
        for (size_t i = 0; i < 3; ++i) {
            Shell("mkfs.fat -F 16 --offset " + std::to_string(Volumes[i].start) + " " + image + " " +
                  std::to_string(Volumes[i].sectors / 2) + " 2>&1");
            MtoolsCopy(On(i), {{std::string("SUB/") + Names[i] + ".COM", CascadeCarrier(), ""},
                               {"CLEAN.COM", Bytes(0xC3), ""}});
        }
    }
    // The volume of partition i as mtools names it.
    std::string On(size_t i) const { return image + "@@" + std::to_string(uint64_t(Volumes[i].start) * 512); }

    std::string image;
};

class HardDisks : public testing::Test {
protected:
    static constexpr const Volume* Volumes = HardDiskImage::Volumes;
    std::string On(size_t i) const { return disk.On(i); }

    TempDirectory dir;
    HardDiskImage disk{dir};
    std::string image = disk.image;
};

TEST_F(HardDisks, EveryPartitionIsADriveInDosOrderAndARunChangesNothing)
{
    const std::vector<uint8_t> before = ReadWholeHostFile(image);
    const TlvscanRun run =
        RunTlvscan({"--disk", "C:=" + image, "C:\\", "D:\\", "E:\\", "-BI"}, {.workingDirectory = dir.path});
    EXPECT_THAT(run.stderrText, HasSubstr(image + " partition 1 is drive C:\n"));
    EXPECT_THAT(run.stderrText, HasSubstr(image + " partition 5 is drive D:\n"));
    EXPECT_THAT(run.stderrText, HasSubstr(image + " partition 6 is drive E:\n"));
    for (const char* letter : {"C", "D", "E"}) {
        EXPECT_THAT(run.stdoutText, HasSubstr(std::string("Directory ") + letter + ":\\SUB is dirty"));
        EXPECT_THAT(run.stdoutText, HasSubstr(std::string("Checking Boot Record on Drive ") + letter + ":"));
    }
    EXPECT_THAT(run.stdoutText, HasSubstr("6 files examined."));
    EXPECT_THAT(run.stdoutText, HasSubstr("3 files infected."));
    EXPECT_EQ(ReadWholeHostFile(image), before);
    // The report went to the host, at the letter after the partitions'.
    EXPECT_THAT(ReadWholeFile(dir / "TLVSCAN.LOG"), HasSubstr("E:\\SUB\\SIX.COM"));
}

TEST_F(HardDisks, RenamingInALogicalDriveChangesOnlyItsVolume)
{
    const std::vector<uint8_t> before = ReadWholeHostFile(image);
    const TlvscanRun run = RunTlvscan({"--disk", "C:=" + image, "D:\\", "-BM"}, {.workingDirectory = dir.path});
    EXPECT_EQ(run.exitCode, 0) << run.stdoutText << run.stderrText;
    const std::vector<uint8_t> after = ReadWholeHostFile(image);
    const Volume d = Volumes[1];
    EXPECT_EQ(Slice(after, 0, d.start), Slice(before, 0, d.start));
    const uint64_t end = uint64_t(d.start) + d.sectors;
    EXPECT_EQ(Slice(after, end, after.size() / 512 - end), Slice(before, end, before.size() / 512 - end));
    EXPECT_NE(after, before);
    WriteWholeHostFile(dir / "d.img", Slice(after, d.start, d.sectors));
    int status = 0;
    const std::string fsck = Shell("fsck.fat -n " + (dir / "d.img"), &status);
    EXPECT_EQ(status, 0) << fsck;
    EXPECT_THAT(Shell("mdir -b -/ -i " + On(1) + " ::/"), HasSubstr("FIVE.VIR"));
}

TEST_F(HardDisks, ALetterTheUserMapsKeepsItsMeaning)
{
    dir.AddFile("tree/HOST.COM", Bytes(0xC3));
    const TlvscanRun run = RunTlvscan(
        {"--disk", "C:=" + image, "--drive", "D:=" + (dir / "tree"), "D:\\", "E:\\", "F:\\", "-BI", "-RD:\\SCAN.LOG"},
        {.workingDirectory = dir.path});
    EXPECT_THAT(run.stderrText, HasSubstr(image + " partition 5 is drive E:\n"));
    EXPECT_THAT(run.stderrText, HasSubstr(image + " partition 6 is drive F:\n"));
    EXPECT_THAT(run.stdoutText, HasSubstr("Directory D: is clean"));
    EXPECT_THAT(run.stdoutText, HasSubstr("Directory E:\\SUB is dirty"));
    EXPECT_THAT(run.stdoutText, HasSubstr("Directory F:\\SUB is dirty"));
    EXPECT_THAT(ReadWholeFile(dir / "tree/SCAN.LOG"), HasSubstr("F:\\SUB\\SIX.COM"));
}

TEST_F(HardDisks, ReadOnlyImageDriveScansWithoutAWriteTest)
{
    const std::vector<uint8_t> before = ReadWholeHostFile(image);
    const TlvscanRun run =
        RunTlvscan({"--readonly", "C:", "--disk", "C:=" + image, "C:\\", "-BI"}, {.workingDirectory = dir.path});
    EXPECT_THAT(run.stdoutText, Not(HasSubstr("Write-Protected")));
    EXPECT_THAT(run.stdoutText, HasSubstr("Directory C:\\SUB is dirty"));
    EXPECT_EQ(ReadWholeHostFile(image), before);
    EXPECT_THAT(ReadWholeFile(dir / "TLVSCAN.LOG"), HasSubstr("C:\\SUB\\ONE.COM"));
}

}   // namespace

namespace {

// Images as worn media and broken tables leave them: each is read as far as
// it goes with its note, the infected files that are there found, the files
// that are not "Can't open" and uncertain, and nothing written, though the
// run would remove what it finds.
TEST(DamagedImages, EachIsReadAsFarAsItGoesAndNeverWritten)
{
    TempDirectory dir;
    // A 1.44 MB diskette: two infected files in its first clusters, then
    // 1.1 MB of data and two more after it.
    const std::string diskette = dir / "whole.img";
    Shell("mkfs.fat -C " + diskette + " 1440 >/dev/null");
    MtoolsCopy(diskette, {{"FIRST.COM", CascadeCarrier(), ""},
                          {"SUB/SECOND.COM", CascadeCarrier(), ""},
                          {"BIG.BIN", std::vector<uint8_t>(1100000, 0x90), ""},
                          {"LATE.COM", CascadeCarrier(), ""},
                          {"LATESUB/X.COM", CascadeCarrier(), ""}});
    const std::vector<uint8_t> whole = ReadWholeHostFile(diskette);

    // The hard disk of the fixture above, its extended chain looping back
    // from the second logical drive's record to the first's.
    HardDiskImage disk(dir);
    std::vector<uint8_t> looping = ReadWholeHostFile(disk.image);
    const size_t second = 88064 - 2048;   // the second logical drive's record, before its volume
    ASSERT_EQ(looping[second * 512 + 510], 0x55);
    looping[second * 512 + 0x1BE + 16 + 4] = 0x05;
    std::memset(&looping[second * 512 + 0x1BE + 16 + 8], 0, 8);   // start 0: the chain's first record
    looping[second * 512 + 0x1BE + 16 + 12] = 1;
    // The same disk ending in the middle of its last logical drive.
    std::vector<uint8_t> cut = ReadWholeHostFile(disk.image);
    cut.resize((88064 + 20000) * 512);

    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        std::string drive;   // "A:" a diskette, else the --disk C: image's drive to scan
        std::string note;
        const char* examined;
        const char* infected;
        const char* uncertain;   // nullptr: none
    };
    const Case cases[] = {
        {"cut at 100 KB",
         {whole.begin(), whole.begin() + 100 * 1024},
         "A:",
         "image is 102400 of 1474560 bytes",
         "2 files examined.",
         "2 files infected.",
         "3 files uncertain."},
        {"cut at 720 KB",
         {whole.begin(), whole.begin() + 720 * 1024},
         "A:",
         "image is 737280 of 1474560 bytes",
         "2 files examined.",
         "2 files infected.",
         "3 files uncertain."},
        {"cut at 1 MB",
         {whole.begin(), whole.begin() + 1024 * 1024},
         "A:",
         "image is 1048576 of 1474560 bytes",
         "2 files examined.",
         "2 files infected.",
         "3 files uncertain."},
        {"an extended chain that loops", looping, "E:", "the extended partition's chain loops", "2 files examined.",
         "1 file infected.", nullptr},
        {"a logical drive past the disk's end", cut, "E:", "partition 6 reaches past the disk's end",
         "2 files examined.", "1 file infected.", nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string image = dir / "damaged.img";
        WriteWholeHostFile(image, c.bytes);
        const std::string letter = c.drive == "A:" ? "A:" : "C:";
        const TlvscanRun run = RunTlvscan(
            {"--disk", letter + "=" + image, c.drive + "\\", "-BR", "-RX:\\SCAN.LOG", "--drive", "X:=" + dir.path},
            {.workingDirectory = dir.path});
        EXPECT_GE(run.exitCode, 0) << run.stderrText;
        EXPECT_LT(run.exitCode, 16) << run.stderrText;
        EXPECT_THAT(run.stderrText, HasSubstr(c.note));
        EXPECT_THAT(run.stdoutText, HasSubstr(c.examined));
        EXPECT_THAT(run.stdoutText, HasSubstr(c.infected));
        EXPECT_THAT(run.stdoutText, HasSubstr("0 files deleted"));
        if (c.uncertain != nullptr) {
            EXPECT_THAT(run.stdoutText, HasSubstr(c.uncertain));
            EXPECT_THAT(run.stdoutText, HasSubstr("Can't open A:\\LATE.COM"));
            EXPECT_THAT(run.stdoutText, HasSubstr("Checking Boot Record on Drive A:"));
        }
        EXPECT_EQ(ReadWholeHostFile(image), c.bytes);
    }
}

// DOS 1.x diskettes carry no parameter block: the size and the media byte
// say which they are.
TEST(DamagedImages, DosOneDiskettesWithoutAParameterBlockAreRead)
{
    TempDirectory dir;
    for (const char* kilobytes : {"160", "180", "320", "360"}) {
        SCOPED_TRACE(kilobytes);
        const std::string image = dir / (std::string(kilobytes) + ".img");
        Shell("mformat -C -f " + std::string(kilobytes) + " -i " + image + " ::");
        MtoolsCopy(image, {{"DIR/V.COM", CascadeCarrier(), ""}, {"CLEAN.COM", Bytes(0xC3), ""}});
        std::vector<uint8_t> bytes = ReadWholeHostFile(image);
        std::fill(bytes.begin() + 0x0B, bytes.begin() + 0x3E, uint8_t(0));
        bytes[510] = bytes[511] = 0;
        WriteWholeHostFile(image, bytes);
        const TlvscanRun run = RunTlvscan({"--disk", "A:=" + image, "A:\\", "-BI"}, {.workingDirectory = dir.path});
        EXPECT_THAT(run.stdoutText, HasSubstr("Directory A:\\DIR is dirty"));
        EXPECT_THAT(run.stdoutText, HasSubstr("2 files examined."));
        EXPECT_THAT(run.stderrText, Not(HasSubstr("no FAT file system")));
    }
}

}   // namespace

namespace {

// The free count a FAT32 volume's FSInfo sector holds, and the one its FAT
// gives.
struct FreeCounts {
    uint32_t stated = 0;
    uint32_t counted = 0;
};

uint32_t Le(const std::vector<uint8_t>& bytes, size_t at, size_t width)
{
    uint32_t value = 0;
    for (size_t i = 0; i < width; ++i)
        value |= uint32_t(bytes[at + i]) << (8 * i);
    return value;
}

FreeCounts Fat32FreeCounts(const std::vector<uint8_t>& image, uint64_t volume)
{
    FreeCounts counts;
    const size_t boot = size_t(volume);
    const uint32_t bps = Le(image, boot + 0x0B, 2);
    const uint32_t reserved = Le(image, boot + 0x0E, 2);
    const uint32_t fats = image[boot + 0x10];
    const uint32_t total = Le(image, boot + 0x20, 4);
    const uint32_t perFat = Le(image, boot + 0x24, 4);
    const uint32_t clusters = (total - reserved - fats * perFat) / image[boot + 0x0D];
    counts.stated = Le(image, boot + Le(image, boot + 0x30, 2) * bps + 488, 4);
    const size_t fat = boot + size_t(reserved) * bps;
    for (uint32_t c = 2; c < clusters + 2; ++c)
        counts.counted += (Le(image, fat + size_t(c) * 4, 4) & 0x0FFFFFFF) == 0 ? 1 : 0;
    return counts;
}

// FAT32 volumes as DOS 7.1 left them: partitions of types 0Bh and 0Ch and
// a superfloppy (a volume from sector 0, no partition record). Files are
// found, the image is left as it was by a run that changes nothing, and
// renames and removals (with the report written onto the volume) leave
// fsck.fat finding it clean, both FATs alike and FSInfo's free count true.
TEST(Fat32Volumes, AreReadAndWrittenLikeFat16)
{
    TempDirectory dir;
    struct Case {
        const char* name;
        const char* type;   // nullptr: a superfloppy
        std::string letter;
    };
    const Case cases[] = {{"type 0Bh", "b", "C:"},
                          {"type 0Ch", "c", "C:"},
                          {"superfloppy", nullptr, "A:"},
                          {"superfloppy as a hard disk", nullptr, "C:"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string pristine = dir / "fat32.img";
        uint64_t volume = 0;
        if (c.type != nullptr) {
            volume = 2048 * 512;
            Shell("rm -f " + pristine + " && truncate -s 60M " + pristine);
            Shell("printf 'label: dos\\nstart=2048, type=" + std::string(c.type) + "\\n' | sfdisk -q " + pristine);
            Shell("mkfs.fat -F 32 -s 1 --offset 2048 " + pristine + " 2>&1");
        } else {
            Shell("rm -f " + pristine + " && mkfs.fat -F 32 -s 1 -C " + pristine + " 50000 >/dev/null");
        }
        std::vector<ImageFile> files = {{"ROOT.COM", CascadeCarrier(), ""}, {"CLEAN.COM", Bytes(0xC3), ""}};
        // Enough files that the root and a subdirectory take several clusters.
        for (int i = 0; i < 40; ++i)
            files.push_back({"DEEP/DIR/F" + std::to_string(i) + ".COM", CascadeCarrier(), ""});
        MtoolsCopy(pristine + "@@" + std::to_string(volume), files);
        const std::vector<uint8_t> before = ReadWholeHostFile(pristine);
        const std::string image = dir / "work.img";
        const std::string target = c.letter + "\\";

        WriteWholeHostFile(image, before);
        const TlvscanRun scan =
            RunTlvscan({"--disk", c.letter + "=" + image, target, "-BI"}, {.workingDirectory = dir.path});
        EXPECT_THAT(scan.stdoutText, HasSubstr("42 files examined."));
        EXPECT_THAT(scan.stdoutText, HasSubstr("41 files infected."));
        EXPECT_THAT(scan.stdoutText, HasSubstr("Directory " + c.letter + "\\DEEP\\DIR is dirty"));
        EXPECT_THAT(scan.stderrText, Not(HasSubstr("no FAT file system")));
        EXPECT_EQ(ReadWholeHostFile(image), before);

        for (const char* action : {"-BM", "-BR"}) {
            SCOPED_TRACE(action);
            WriteWholeHostFile(image, before);
            const TlvscanRun run =
                RunTlvscan({"--disk", c.letter + "=" + image, target, action, "-R" + c.letter + "\\SCAN.LOG"},
                           {.workingDirectory = dir.path});
            EXPECT_EQ(run.exitCode, 0) << run.stdoutText << run.stderrText;
            const std::string on = image + "@@" + std::to_string(volume);
            const std::string names = Shell("mdir -a -b -/ -i " + on + " ::/");
            EXPECT_THAT(names, HasSubstr("SCAN.LOG"));
            EXPECT_THAT(names, HasSubstr("CLEAN.COM"));
            EXPECT_EQ(names.find("F7.VIR") != std::string::npos, std::string(action) == "-BM") << names;
            EXPECT_THAT(names, Not(HasSubstr("F7.COM")));
            std::vector<uint8_t> after = ReadWholeHostFile(image);
            const FreeCounts counts = Fat32FreeCounts(after, volume);
            EXPECT_EQ(counts.stated, counts.counted);
            const std::string alone = dir / "volume.img";
            WriteWholeHostFile(alone, std::vector<uint8_t>(after.begin() + long(volume), after.end()));
            int status = 0;
            const std::string fsck = Shell("fsck.fat -n " + alone, &status);
            EXPECT_EQ(status, 0) << fsck;
            EXPECT_THAT(fsck, Not(HasSubstr("differ")));
        }
    }
}

}   // namespace

namespace {

// --readonly on a partition's letter protects that drive alone: a removal
// asked for in it is refused, the same removal in the next drive is made.
TEST(HardDiskOptions, ReadOnlyOnAPartitionsLetterProtectsThatDrive)
{
    TempDirectory dir;
    HardDiskImage disk(dir);
    const std::vector<uint8_t> before = ReadWholeHostFile(disk.image);
    const TlvscanRun refused =
        RunTlvscan({"--disk", "C:=" + disk.image, "--readonly", "D:", "D:\\", "-BR"}, {.workingDirectory = dir.path});
    EXPECT_THAT(refused.stderrText, HasSubstr(disk.image + " partition 5 is drive D:\n"));
    EXPECT_THAT(refused.stdoutText, HasSubstr("1 file infected."));
    EXPECT_THAT(refused.stdoutText, HasSubstr("0 files deleted"));
    EXPECT_EQ(ReadWholeHostFile(disk.image), before);
    const TlvscanRun removed =
        RunTlvscan({"--disk", "C:=" + disk.image, "--readonly", "D:", "E:\\", "-BR"}, {.workingDirectory = dir.path});
    EXPECT_THAT(removed.stdoutText, HasSubstr("1 file deleted"));
    EXPECT_THAT(Shell("mdir -b -/ -i " + disk.On(2) + " ::/"), Not(HasSubstr("SIX.COM")));
    EXPECT_THAT(Shell("mdir -b -/ -i " + disk.On(1) + " ::/"), HasSubstr("FIVE.COM"));
}

}   // namespace
