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

// A hard disk of 10,303 sectors (16 heads, 63 sectors a track) whose
// partition record lists one partition of 10,240 sectors from sector 63 as
// entry 1 (80 01 01 00 type 0F 3F 00 3F000000 00280000), Stoned in its code.
std::vector<uint8_t> TenThousandSectorDisk(uint8_t type, uint32_t start)
{
    constexpr uint32_t Sectors = 10303;
    std::vector<uint8_t> image(size_t(Sectors) * 512, 0);
    Sector master(512, 0);
    std::fill(master.begin(), master.begin() + 440, uint8_t(0x22));
    const uint8_t entry[16] = {0x80, 0x01, 0x01, 0x00, type, 0x0F, 0x3F, 0x00, 0, 0, 0, 0, 0x00, 0x28, 0x00, 0x00};
    std::copy(std::begin(entry), std::end(entry), master.begin() + 446);
    std::memcpy(&master[446 + 8], &start, 4);
    master[510] = 0x55;
    master[511] = 0xAA;
    Put(image, 0, Infect(master, "Stoned"));
    return image;
}

// The reproductions of two partition-table losses. Stoned keeps its copy
// of the partition record at sector 7.
// - A disk whose table names no DOS partition inside it (83h, 05h only, a
//   DOS entry past the end), with a boot record (empty table) at sector 7:
//   its sector 0 was taken for the drive's boot record and the copy written
//   over it, zeroing entry 1. It is the partition record only, and a boot
//   record is no partition record: nothing is written.
// - A DOS disk whose sector 7 holds a sound partition record describing a
//   5,000-sector partition: that table replaced the disk's own 10,240-sector
//   one. The code comes back, the disk's own table and signature stay.
TEST_F(RecordRun, PartitionTablesAreKept)
{
    LoadBuiltinSignatures();
    Sector bootCopy = MakeBootSector(0x33, 63, 16, 40, 512, 10240, 0xF8);
    std::fill(bootCopy.begin() + 446, bootCopy.begin() + 510, uint8_t(0));
    struct Case {
        const char* name;
        uint8_t type;
        uint32_t start;
        bool savedIsPartitionRecord;
        const char* logText;
    };
    const Case cases[] = {
        {"Linux partition", 0x83, 63, false, "The saved copy is no sound partition record: nothing written."},
        // The image of these two is read as damaged and never written.
        {"extended partition only", 0x05, 63, false, "Is infected with the Stoned virus."},
        {"DOS partition past the end", 0x06, 20000, false, "Is infected with the Stoned virus."},
        {"saved copy of another table", 0x06, 63, true,
         "The code was restored; the disk's own partition table was kept, not the saved copy's."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> image = TenThousandSectorDisk(c.type, c.start);
        const Sector own(image.begin(), image.begin() + 512);
        Sector saved = bootCopy;
        if (c.savedIsPartitionRecord) {
            saved = Sector(512, 0x44);
            std::copy(own.begin() + 440, own.end(), saved.begin() + 440);
            const uint32_t otherSignature = 0x0BADF00D;
            const uint32_t otherCount = 5000;
            std::memcpy(&saved[440], &otherSignature, 4);
            std::memcpy(&saved[446 + 12], &otherCount, 4);
            Sector boot = MakeBootSector(0x33, 63, 16, 40, 512, 10240, 0xF8);
            PutWord(boot, 0x1C, 63);
            Put(image, 63 * 512, boot);
        }
        Put(image, 6 * 512, saved);
        std::vector<uint8_t> expected = image;
        if (c.savedIsPartitionRecord) {
            Sector repaired = saved;
            std::copy(own.begin() + 440, own.end(), repaired.begin() + 440);
            Put(expected, 0, repaired);
        }
        WriteHostFile(Image(), image);

        const TlvscanRun run = Run("C:", {"C:\\", "-BD", "-E"});
        const std::vector<uint8_t> after = ReadHostFile(Image());
        EXPECT_TRUE(after == expected) << run.stdoutText;
        EXPECT_TRUE(std::equal(own.begin() + 440, own.end(), after.begin() + 440)) << "the disk's own table";
        EXPECT_THAT(LogText(), HasSubstr(c.logText));
        EXPECT_THAT(LogText(), HasSubstr("Partition Record on Drive C:"));
        if (!c.savedIsPartitionRecord) {
            EXPECT_THAT(run.stdoutText, HasSubstr("Drive C: has no DOS partition"));
            EXPECT_THAT(LogText(), Not(HasSubstr("Boot Record on Drive C:")));
            EXPECT_EQ(run.exitCode & 0x10, 0x10) << "the infection stays";
        }
        std::remove((logs.path + "/TLVSCAN.LOG").c_str());
    }
}

}   // namespace
