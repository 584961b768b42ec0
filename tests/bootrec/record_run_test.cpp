// The tlvscan binary on disk-image files: an infected diskette or hard disk
// is found, logged and, when the run chose to disinfect, restored byte for
// byte; otherwise the image file is left exactly as it was.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bootrec/bootrec.h"
#include "tests/bootrec/boot_fixtures.h"
#include "tests/support/e2e_runner.h"

using testing::HasSubstr;
using testing::Not;

namespace {

std::vector<uint8_t> ReadHostFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void WriteHostFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
}

size_t Linear(uint8_t heads, uint8_t sectorsPerTrack, uint8_t head, uint16_t cylinder, uint8_t sector)
{
    return ((size_t(cylinder) * heads + head) * sectorsPerTrack + (sector - 1)) * 512;
}

void Put(std::vector<uint8_t>& image, size_t at, const Sector& sector)
{
    std::copy(sector.begin(), sector.end(), image.begin() + long(at));
}

// An empty FAT diskette: its boot record, the FATs' media bytes, an empty
// root directory.
std::vector<uint8_t> EmptyDiskette(const DisketteFormat& f, const Sector& boot)
{
    std::vector<uint8_t> image(size_t(f.cylinders) * 2 * f.sectorsPerTrack * 512, 0);
    Put(image, 0, boot);
    for (int fat = 0; fat < 2; ++fat) {
        const size_t at = (1 + size_t(fat) * f.sectorsPerFat) * 512;
        image[at] = f.media;
        image[at + 1] = 0xFF;
        image[at + 2] = 0xFF;
    }
    return image;
}

class RecordRun : public testing::Test {
protected:
    std::string Image() const { return disks.path + "/disk.img"; }
    // The report as the log file holds it.
    std::string LogText() const
    {
        const std::vector<uint8_t> bytes = ReadHostFile(logs.path + "/TLVSCAN.LOG");
        return {bytes.begin(), bytes.end()};
    }
    // The image as drive A: or C:; the log goes to the directory drive D:.
    TlvscanRun Run(const std::string& disk, std::vector<std::string> arguments) const
    {
        arguments.insert(arguments.begin(), {"--drive", "D:=" + logs.path, "--disk", disk + "=" + Image()});
        arguments.push_back("-RD:\\TLVSCAN.LOG");
        return RunTlvscan(arguments);
    }

    TempDirectory disks;
    TempDirectory logs;
};

TEST_F(RecordRun, InfectedDisketteIsRestoredWithBatchDisinfect)
{
    LoadBuiltinSignatures();   // the real patterns to plant
    for (const DisketteFormat& f : DisketteFormats) {
        SCOPED_TRACE(f.name);
        const Sector clean = MakeDisketteBoot(f, 0x22);
        std::vector<uint8_t> image = EmptyDiskette(f, clean);
        Put(image, Linear(2, f.sectorsPerTrack, 1, 0, f.rootEndSector), clean);
        const std::vector<uint8_t> expected = image;
        Put(image, 0, Infect(clean, "Stoned.Angelina"));
        WriteHostFile(Image(), image);

        const TlvscanRun run = Run("A:", {"A:\\", "-BD", "-E"});
        EXPECT_TRUE(ReadHostFile(Image()) == expected) << run.stdoutText;
        EXPECT_THAT(LogText(), HasSubstr("Boot Record on Drive A:"));
        EXPECT_THAT(LogText(), HasSubstr("   Was infected with the Stoned.Angelina virus. Disinfected."));
        EXPECT_EQ(run.exitCode & 0x10, 0);
        std::remove((logs.path + "/TLVSCAN.LOG").c_str());
    }
}

// Without disinfection nothing is written: the image file keeps every byte
// and its time; a write-protected image fails the write test and gets the
// locked-diskette alert.
TEST_F(RecordRun, ImageUnchangedUnlessTheRunDisinfects)
{
    struct Case {
        const char* name;
        std::vector<std::string> arguments;
        const char* screenText;
    };
    const Case cases[] = {
        {"ignored in batch", {"A:\\", "-B", "-E"}, ""},
        {"continue at the alert", {"--keys", "CD{Enter}", "A:\\", "-E"}, ""},
        {"locked diskette",
         {"--readonly", "A:", "--keys", "{Esc}CD{Enter}", "A:\\", "-E"},
         "VIRUS ALERT ON A LOCKED DISKETTE"},
        {"no kill flag", {"A:\\", "-BD", "-K", "-E"}, ""},
    };
    LoadBuiltinSignatures();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Sector clean = MakeDisketteBoot(Diskette360, 0x22);
        std::vector<uint8_t> image = EmptyDiskette(Diskette360, Infect(clean, "Stoned"));
        Put(image, Linear(2, 9, 1, 0, 3), clean);
        WriteHostFile(Image(), image);
        // Not even written back unchanged: the image keeps its time.
        const struct timespec old[2] = {{1000000000, 0}, {1000000000, 0}};
        ASSERT_EQ(utimensat(AT_FDCWD, Image().c_str(), old, 0), 0);

        const TlvscanRun run = Run("A:", c.arguments);
        EXPECT_TRUE(ReadHostFile(Image()) == image) << run.stdoutText;
        struct stat after = {};
        ASSERT_EQ(stat(Image().c_str(), &after), 0);
        EXPECT_EQ(after.st_mtim.tv_sec, 1000000000);
        EXPECT_THAT(LogText(), HasSubstr("Boot Record on Drive A:"));
        EXPECT_THAT(LogText(), HasSubstr("   Is infected with the Stoned virus."));
        EXPECT_EQ(run.exitCode & 0x10, 0x10);
        if (*c.screenText != '\0') {
            EXPECT_THAT(run.stdoutText, HasSubstr(c.screenText));
        }
        std::remove((logs.path + "/TLVSCAN.LOG").c_str());
    }
}

TEST_F(RecordRun, InfectedPartitionRecordIsRestoredAfterTheAlert)
{
    LoadBuiltinSignatures();
    const Sector clean = MakePartitionRecord(0x22);
    std::vector<uint8_t> image(size_t(HardCylinders) * HardHeads * HardSectorsPerTrack * 512, 0);
    Put(image, Linear(HardHeads, HardSectorsPerTrack, 0, 0, 7), clean);
    Put(image, HardPartitionStart * 512, MakeHardDiskBoot(0x33));
    std::vector<uint8_t> expected = image;
    Put(expected, 0, clean);
    Put(image, 0, Infect(clean, "Stoned"));
    WriteHostFile(Image(), image);

    const TlvscanRun run = Run("C:", {"--keys", "DD{Enter}", "C:\\", "-E"});
    EXPECT_TRUE(ReadHostFile(Image()) == expected) << run.stdoutText;
    EXPECT_THAT(run.stdoutText, HasSubstr("Checking Partition Record on Drive C:..."));
    EXPECT_THAT(LogText(), HasSubstr("Partition Record on Drive C:"));
    EXPECT_THAT(LogText(), HasSubstr("   Was infected with the Stoned virus. Disinfected."));
}

// A 2 MB hard disk of 16 heads and 63 sectors a track: its partition record
// lists one FAT16 partition from sector 63; a clean boot record there.
std::vector<uint8_t> TwoMegabyteDisk()
{
    constexpr uint32_t Sectors = 4096;
    constexpr uint32_t Start = 63;
    std::vector<uint8_t> image(size_t(Sectors) * 512, 0);
    Sector master(512, 0);
    std::fill(master.begin(), master.begin() + 446, uint8_t(0x22));
    uint8_t* entry = &master[446];
    entry[0] = 0x80;
    entry[1] = 1;
    entry[2] = 1;
    entry[4] = 0x06;
    entry[5] = 0xFE;
    entry[6] = 0xFF;
    entry[7] = 0xFF;
    const uint32_t count = Sectors - Start;
    std::memcpy(entry + 8, &Start, 4);
    std::memcpy(entry + 12, &count, 4);
    master[510] = 0x55;
    master[511] = 0xAA;
    Put(image, 0, master);
    Sector boot = MakeBootSector(0x33, 63, 16, 4, 512, count, 0xF8);
    PutWord(boot, 0x1C, uint16_t(Start));
    Put(image, size_t(Start) * 512, boot);
    return image;
}

// A routine writes only over the record it was called for, and only a
// copy that is sound for that place; each image is its own BIOS disk.
TEST_F(RecordRun, RepairsWriteOnlyWhereTheRecordWasRead)
{
    LoadBuiltinSignatures();
    const std::vector<uint8_t> clean = TwoMegabyteDisk();
    // Stoned in the partition's boot record; sector 7 (where Stoned keeps
    // a partition record) holds only 55h AAh.
    std::vector<uint8_t> bootInfected = clean;
    Put(bootInfected, 63 * 512, Infect(Sector(clean.begin() + 63 * 512, clean.begin() + 64 * 512), "Stoned", 0x3E));
    bootInfected[6 * 512 + 510] = 0x55;
    bootInfected[6 * 512 + 511] = 0xAA;
    // Stoned in the partition record, the clean one kept at sector 7.
    std::vector<uint8_t> masterInfected = clean;
    const Sector master(clean.begin(), clean.begin() + 512);
    Put(masterInfected, 6 * 512, master);
    std::vector<uint8_t> masterRepaired = masterInfected;
    Put(masterInfected, 0, Infect(master, "Stoned"));
    // A zero table in the kept copy is no partition record.
    std::vector<uint8_t> unsoundCopy = masterInfected;
    std::fill(unsoundCopy.begin() + 6 * 512 + 446, unsoundCopy.begin() + 6 * 512 + 510, uint8_t(0));

    struct Case {
        const char* name;
        std::vector<uint8_t> c, d;   // the images; d empty: no D:
        std::vector<uint8_t> expectedC, expectedD;
        const char* target;
        const char* logText;
    };
    const Case cases[] = {
        {"boot record infected, kept copy unfit",
         bootInfected,
         {},
         bootInfected,
         {},
         "C:\\",
         "Boot Record on Drive C:\r\n   Is infected with the Stoned virus."},
        {"partition record restored",
         masterInfected,
         {},
         masterRepaired,
         {},
         "C:\\",
         "Partition Record on Drive C:\r\n   Was infected with the Stoned virus. Disinfected."},
        {"kept partition record has no sound table",
         unsoundCopy,
         {},
         unsoundCopy,
         {},
         "C:\\",
         "Partition Record on Drive C:\r\n   Is infected with the Stoned virus."},
        {"D: is its own disk", clean, masterInfected, clean, masterRepaired, "D:\\",
         "Partition Record on Drive D:\r\n   Was infected with the Stoned virus. Disinfected."},
        {"D: boot record, C: untouched", masterInfected, bootInfected, masterInfected, bootInfected, "D:\\",
         "Boot Record on Drive D:\r\n   Is infected with the Stoned virus."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string imageC = disks.path + "/c.img";
        const std::string imageD = disks.path + "/d.img";
        WriteHostFile(imageC, c.c);
        std::vector<std::string> arguments = {"--drive", "L:=" + logs.path, "--disk", "C:=" + imageC};
        if (!c.d.empty()) {
            WriteHostFile(imageD, c.d);
            arguments.insert(arguments.end(), {"--disk", "D:=" + imageD});
        }
        arguments.insert(arguments.end(), {c.target, "-BD", "-M", "-RL:\\TLVSCAN.LOG"});
        const TlvscanRun run = RunTlvscan(arguments);
        EXPECT_TRUE(ReadHostFile(imageC) == c.expectedC) << run.stdoutText;
        if (!c.d.empty()) {
            EXPECT_TRUE(ReadHostFile(imageD) == c.expectedD) << run.stdoutText;
        }
        EXPECT_THAT(LogText(), HasSubstr(c.logText));
        std::remove((logs.path + "/TLVSCAN.LOG").c_str());
    }
}

}   // namespace
