// Disk images inside archives on the real binary, made by the host's own
// tools (mkfs.fat, mtools, sfdisk, dsktrans, zip): a diskette's boot record,
// a hard disk's partition record and its DOS partitions' boot records are
// checked as a drive's are and their files scanned as members, whatever
// format the image drives read the diskette in; an infected record makes
// the archive infected, named in the report and the findings.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/bootrec/boot_fixtures.h"
#include "tests/support/disk_images.h"
#include "tests/support/e2e_runner.h"
#include "tests/support/running_tlvscan.h"
#include "tests/support/test_virus.h"

using testing::HasSubstr;
using testing::Not;
using Json = nlohmann::json;

namespace {

std::vector<uint8_t> Program(bool infected)
{
    std::vector<uint8_t> bytes(3000, 0x90);
    bytes[0] = 0xC3;
    if (infected)
        std::copy(TestVirusText.begin(), TestVirusText.end(), bytes.begin() + 700);
    return bytes;
}

bool HaveTools(const char* tools)
{
    int status = 0;
    (void)Shell(std::string("for t in ") + tools + "; do command -v $t >/dev/null || exit 1; done", &status);
    return status == 0;
}

// The Stoned virus's built-in pattern put into the 512 bytes at sector of
// the image file, in the sector's code (past a boot sector's parameter
// block, before a partition table).
void InfectSector(const std::string& image, uint64_t sector)
{
    LoadBuiltinSignatures();
    const std::vector<uint8_t> pattern = BuiltinPattern("Stoned");
    ASSERT_FALSE(pattern.empty());
    std::vector<uint8_t> bytes = ReadWholeHostFile(image);
    ASSERT_GE(bytes.size(), (sector + 1) * 512);
    std::copy(pattern.begin(), pattern.end(), bytes.begin() + long(sector * 512 + 0x60));
    WriteWholeHostFile(image, bytes);
}

std::vector<Json> FindingLines(const std::string& path)
{
    std::vector<Json> lines;
    std::istringstream in(ReadWholeFile(path));
    for (std::string line; std::getline(in, line);) {
        Json object = Json::parse(line, nullptr, false);
        EXPECT_TRUE(object.is_object()) << line;
        if (object.value("type", "") == "finding")
            lines.push_back(object);
    }
    return lines;
}

class ArchiveImages : public testing::Test {
protected:
    void SetUp() override
    {
        if (!HaveTools("zip mkfs.fat mcopy sfdisk dsktrans"))
            GTEST_SKIP() << "zip, dosfstools, mtools, fdisk and libdsk-utils are needed (scripts/install-deps.sh test)";
    }

    // A 1.44 MB diskette holding an infected and a clean program; its boot
    // record infected when asked.
    std::string Diskette(const std::string& name, bool infectedBoot)
    {
        const std::string image = work / name;
        Shell("mkfs.fat -C '" + image + "' 1440 >/dev/null");
        MtoolsCopy(image, {{"GAMES/PLAY.COM", Program(true), ""}, {"CLEAN.COM", Program(false), ""}});
        if (infectedBoot)
            InfectSector(image, 0);
        return image;
    }

    // A 6 MiB hard disk: a primary FAT12 partition and a logical one in an
    // extended partition (sfdisk numbers them 1 and 5), an infected program
    // in each. (Small, so that its mostly empty sectors stay inside the
    // ratio bound once zipped.)
    std::string HardDisk(const std::string& name)
    {
        const std::string image = work / name;
        Shell("truncate -s 6M '" + image + "'");
        Shell("printf 'label: dos\\nstart=2048, size=4096, type=1\\nstart=6144, type=5\\n"
              "start=8192, size=4096, type=1\\n' | sfdisk -q '" +
              image + "'");
        for (const uint64_t start : {2048u, 8192u}) {
            Shell("mkfs.fat --offset " + std::to_string(start) + " '" + image + "' 2048 >/dev/null 2>&1");
            MtoolsCopy(image + "@@" + std::to_string(start * 512),
                       {{start == 2048 ? "GAMES/ONE.COM" : "GAMES/FIVE.COM", Program(true), ""},
                        {"CLEAN.COM", Program(false), ""}});
        }
        return image;
    }

    void Zip(const std::string& archive, const std::string& member)
    {
        Shell("cd '" + work.path + "' && zip -q '" + (tree / archive) + "' '" + member + "'");
    }

    TlvscanRun Scan(std::vector<std::string> extra = {})
    {
        std::vector<std::string> arguments = {
            "--archives", "--findings", output / "f.jsonl",       "--drive", "C:=" + tree.path, "C:\\",
            "-M",         "-E",         "-R" + (output / "r.txt")};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return RunTlvscan(arguments);
    }
    std::string Report() const { return ReadWholeFile(output / "r.txt"); }

    TempDirectory work;
    TempDirectory tree;
    TempDirectory output;
};

TEST_F(ArchiveImages, DisketteBootRecordIsCheckedAsADrivesAndNamedWithItsArchive)
{
    Zip("IMAGES.ZIP", std::string(Diskette("DISK1.IMG", true)).substr(work.path.size() + 1));
    const TlvscanRun run = Scan({"-BI"});
    const std::string report = Report();
    EXPECT_THAT(report, HasSubstr("Boot Record of C:\\IMAGES.ZIP>DISK1.IMG")) << run.stdoutText;
    EXPECT_THAT(report, HasSubstr("infected with the Stoned virus"));
    EXPECT_THAT(report, HasSubstr("C:\\IMAGES.ZIP>DISK1.IMG>GAMES\\PLAY.COM"));
    EXPECT_THAT(report, Not(HasSubstr("CLEAN.COM")));
    EXPECT_THAT(report, Not(HasSubstr("could not be checked")));
    // One archive, infected once, however many findings it holds.
    EXPECT_THAT(run.stdoutText, HasSubstr("1 file infected."));
    const std::vector<Json> lines = FindingLines(output / "f.jsonl");
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["object"], "boot_record");
    EXPECT_EQ(lines[0]["method"], "boot_record");
    EXPECT_EQ(lines[0]["virus"], "Stoned");
    EXPECT_EQ(lines[0]["dos_path"], "C:\\IMAGES.ZIP");
    EXPECT_EQ(lines[0]["host_path"], tree / "IMAGES.ZIP");
    EXPECT_EQ(lines[0]["archive_members"], Json::array({"DISK1.IMG"}));
    EXPECT_EQ(lines[1]["object"], "file");
    EXPECT_EQ(lines[1]["archive_members"], Json::array({"DISK1.IMG", "GAMES\\PLAY.COM"}));
}

TEST_F(ArchiveImages, InfectedBootRecordAloneMakesTheArchiveInfectedAndRenamed)
{
    const std::string image = work / "BOOT.IMG";
    Shell("mkfs.fat -C '" + image + "' 720 >/dev/null");
    MtoolsCopy(image, {{"CLEAN.COM", Program(false), ""}});
    InfectSector(image, 0);
    Zip("BOOT.ZIP", "BOOT.IMG");
    const std::vector<uint8_t> before = ReadWholeHostFile(tree / "BOOT.ZIP");
    const TlvscanRun run = Scan({"-BM"});
    EXPECT_THAT(Report(), HasSubstr("Boot Record of C:\\BOOT.ZIP>BOOT.IMG")) << run.stdoutText;
    EXPECT_THAT(run.stdoutText, HasSubstr("1 file infected."));
    EXPECT_FALSE(tree.Exists("BOOT.ZIP"));
    EXPECT_EQ(ReadWholeHostFile(tree / "BOOT.VIR"), before);
}

TEST_F(ArchiveImages, HardDiskRecordsAndEveryDosPartitionAreChecked)
{
    const std::string image = HardDisk("HD.IMG");
    InfectSector(image, 0);      // the partition record
    InfectSector(image, 8192);   // the logical drive's boot record
    Zip("HD.ZIP", "HD.IMG");
    const TlvscanRun run = Scan({"-BI"});
    const std::string report = Report();
    EXPECT_THAT(report, HasSubstr("Partition Record of C:\\HD.ZIP>HD.IMG")) << run.stdoutText;
    EXPECT_THAT(report, HasSubstr("Boot Record of C:\\HD.ZIP>HD.IMG>PARTITION5"));
    EXPECT_THAT(report, Not(HasSubstr("Boot Record of C:\\HD.ZIP>HD.IMG.")));
    EXPECT_THAT(report, HasSubstr("C:\\HD.ZIP>HD.IMG>GAMES\\ONE.COM"));
    EXPECT_THAT(report, HasSubstr("C:\\HD.ZIP>HD.IMG>PARTITION5\\GAMES\\FIVE.COM"));
    EXPECT_THAT(report, Not(HasSubstr("CLEAN.COM")));
    EXPECT_THAT(report, Not(HasSubstr("could not be checked")));
    const std::vector<Json> lines = FindingLines(output / "f.jsonl");
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0]["object"], "partition_record");
    EXPECT_EQ(lines[0]["archive_members"], Json::array({"HD.IMG"}));
    EXPECT_EQ(lines[1]["object"], "boot_record");
    EXPECT_EQ(lines[1]["archive_members"], Json::array({"HD.IMG", "PARTITION5"}));
}

// The diskette in each format the image drives read through LibDsk, made by
// dsktrans from the infected raw diskette: read by the confined reader, its
// boot record and files checked.
TEST_F(ArchiveImages, PackedDisketteFormatsAreReadAsTheImageDrivesReadThem)
{
    const std::string raw = Diskette("RAW.IMG", true);
    struct Case {
        const char* type;
        const char* name;
    };
    const Case cases[] = {{"imd", "DISK1.IMD"}, {"tele", "DISK1.TD0"}, {"copyqm", "DISK1.CQM"}, {"edsk", "DISK1.DSK"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        Shell(std::string("dsktrans -itype raw -otype ") + c.type + " '" + raw + "' '" + (work / c.name) +
              "' >/dev/null 2>&1");
        Zip(std::string(c.type) + ".ZIP", c.name);
    }
    const TlvscanRun run = Scan({"-BI"});
    const std::string report = Report();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const std::string archive = std::string("C:\\") + c.type + ".ZIP";
        std::string upper = archive;
        for (char& ch : upper)
            ch = char(std::toupper(static_cast<unsigned char>(ch)));
        EXPECT_THAT(report, HasSubstr("Boot Record of " + upper + ">" + c.name)) << run.stdoutText;
        EXPECT_THAT(report, HasSubstr(upper + ">" + c.name + ">GAMES\\PLAY.COM"));
    }
    EXPECT_THAT(report, Not(HasSubstr("CLEAN.COM")));
    EXPECT_THAT(report, Not(HasSubstr("could not be checked")));
}

// A damaged packed image never brings the run down: LibDsk reads it in the
// confined reader, and the image is uncertain with its reason.
TEST_F(ArchiveImages, DamagedPackedImageIsUncertainAndTheRunGoesOn)
{
    const std::string raw = Diskette("RAW.IMG", false);
    Shell("dsktrans -itype raw -otype tele '" + raw + "' '" + (work / "BAD.TD0") + "' >/dev/null 2>&1");
    std::vector<uint8_t> bytes = ReadWholeHostFile(work / "BAD.TD0");
    ASSERT_GT(bytes.size(), 100u);
    bytes.resize(40);
    WriteWholeHostFile(work / "BAD.TD0", bytes);
    Zip("BAD.ZIP", "BAD.TD0");
    Zip("GOOD.ZIP", "RAW.IMG");
    const TlvscanRun run = Scan({"-BI"});
    EXPECT_THAT(run.stdoutText, HasSubstr("1 file uncertain."));
    const std::string report = Report();
    EXPECT_THAT(report, HasSubstr("C:\\BAD.ZIP>BAD.TD0\r\n   could not be checked for infection")) << run.stdoutText;
    EXPECT_THAT(report, HasSubstr("C:\\GOOD.ZIP>RAW.IMG>GAMES\\PLAY.COM"));
}

}   // namespace
