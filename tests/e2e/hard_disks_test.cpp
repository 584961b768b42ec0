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
class HardDisks : public testing::Test {
protected:
    static constexpr Volume Volumes[] = {{2048, 40960}, {45056, 40960}, {88064, 40960}};
    static constexpr const char* Names[] = {"ONE", "FIVE", "SIX"};

    void SetUp() override
    {
        image = dir / "hd.img";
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

    TempDirectory dir;
    std::string image;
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
