// The tlvscan binary on disk-image files: an infected diskette or hard disk
// is found, logged and, when the run chose to disinfect, restored byte for
// byte; otherwise the image file is left exactly as it was.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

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

// Without disinfection the write test puts back what the sector held, so the
// image file keeps every byte; a write-protected image fails the write test
// and gets the locked-diskette alert.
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
        {"locked diskette", {"--readonly", "A:", "--keys", "{Esc}CD{Enter}", "A:\\", "-E"}, "VIRUS ALERT ON A LOCKED DISKETTE"},
        {"no kill flag", {"A:\\", "-BD", "-K", "-E"}, ""},
    };
    LoadBuiltinSignatures();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const Sector clean = MakeDisketteBoot(Diskette360, 0x22);
        std::vector<uint8_t> image = EmptyDiskette(Diskette360, Infect(clean, "Stoned"));
        Put(image, Linear(2, 9, 1, 0, 3), clean);
        WriteHostFile(Image(), image);

        const TlvscanRun run = Run("A:", c.arguments);
        EXPECT_TRUE(ReadHostFile(Image()) == image) << run.stdoutText;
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

}  // namespace
