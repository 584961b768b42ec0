// The tlvscan binary on disk images made by dosfstools and mtools: the
// image's FAT file system is the drive's files, a run that changes nothing
// leaves the image as it was, changes leave a file system fsck.fat finds
// clean, a damaged one is never written, a killed run leaves the old image
// or the complete new one, and a stack of diskettes is scanned by one
// command.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/builders.h"
#include "tests/support/disk_images.h"
#include "tests/support/e2e_runner.h"
#include "tests/support/running_tlvscan.h"
#include "tests/support/test_virus.h"

using testing::HasSubstr;
using testing::Not;

namespace {

const std::string TestText = TestVirusText;

std::vector<uint8_t> TestFile()
{
    return std::vector<uint8_t>(TestText.begin(), TestText.end());
}

// A program carrying the built-in pattern of "1701/Cascade - Version A".
std::vector<uint8_t> CascadeCarrier()
{
    // The first byte is a near return, so the program would end at once. The 14 pattern bytes sit
    // at offsets 100 to 113 among NOPs, as data for the scanner to find.
    std::vector<uint8_t> bytes(300, 0x90);
    bytes[0] = 0xC3;
    const std::vector<uint8_t> pattern = Hex("0400ba7a05b43fcd217227a17a05");
    std::copy(pattern.begin(), pattern.end(), bytes.begin() + 100);
    return bytes;
}

// The infected files every test image holds, and a clean one.
const std::vector<ImageFile>& InfectedTree()
{
    // The infected files cover a nested directory, the hidden attribute and the read-only
    // attribute, each of which a scan or a removal could trip over. Tests count on four files with
    // three infected, so a change here changes the numbers they expect.
    static const std::vector<ImageFile> files = {
        {"DEEP/DIR/E.COM", TestFile(), ""},
        {"H.COM", TestFile(), "+h"},
        {"DEEP/R.EXE", CascadeCarrier(), "+r"},
        {"CLEAN.COM", Bytes(0xC3), ""},
    };
    return files;
}

std::string Names(const std::string& image, const std::string& where = "")
{
    // The -a makes mdir list hidden files, without which H.COM would be absent, and -/ descends
    // into subdirectories. With -b there is one full path to a line, which the tests can search
    // and edit as text.
    return Shell("mdir -a -b -/ -i " + image + where + " ::/");
}

bool FsckClean(const std::string& image)
{
    int status = 0;
    // The -n keeps fsck.fat from repairing anything, so the check cannot hide damage or alter an
    // image that is compared later.
    const std::string output = Shell("fsck.fat -n " + image, &status);
    EXPECT_EQ(status, 0) << output;
    return status == 0;
}

// A hard-disk image: a partition record with one FAT16 partition from
// sector 63 of partitionSectors sectors.
void MakeHardDisk(const std::string& path, uint32_t partitionSectors)
{
    std::vector<uint8_t> mbr(512, 0);
    // The first of the four partition entries in a master boot record starts at 0x1BE. Its type
    // byte at offset 4 is 0x06, FAT16.
    uint8_t* entry = mbr.data() + 0x1BE;
    entry[0] = 0x80;
    entry[1] = 1, entry[2] = 1;   // start: head 1, sector 1, cylinder 0
    entry[4] = 0x06;
    entry[5] = 15, entry[6] = 63, entry[7] = 0;
    const uint32_t start = 63;
    // Offset 0x1BE + 8 is 454, not a multiple of 4, so the numbers are copied bytewise and not
    // stored through a pointer. The record wants them little-endian, which this gives on a
    // little-endian host.
    std::memcpy(entry + 8, &start, 4);
    std::memcpy(entry + 12, &partitionSectors, 4);
    mbr[510] = 0x55, mbr[511] = 0xAA;
    WriteWholeHostFile(path, mbr);
    // Extends the file with zeros to its full size: for 10240 sectors, (63 + 10240) * 512 =
    // 5275136 bytes. The product is taken in 64 bits so that it cannot wrap at 4 GB. A failed
    // assertion leaves just this function, and the calling test goes on.
    ASSERT_EQ(truncate(path.c_str(), off_t(uint64_t(63 + partitionSectors) * 512)), 0);
    // mkfs.fat takes the offset in sectors but the size in blocks of 1024 bytes, hence the
    // division by 2. One sector per cluster gives this small partition enough clusters for FAT16,
    // which needs at least 4085.
    Shell("mkfs.fat -F 16 -s 1 --offset 63 " + path + " " + std::to_string(partitionSectors / 2));
}

class DiskImages : public testing::Test {
protected:
    std::string Diskette(const std::string& name, int kilobytes, const std::vector<ImageFile>& files)
    {
        const std::string image = dir / name;
        // With -C mkfs.fat creates the file itself, with the size given in blocks of 1024 bytes.
        Shell("mkfs.fat -C " + image + " " + std::to_string(kilobytes));
        MtoolsCopy(image, files);
        return image;
    }
    TempDirectory dir;
};

TEST_F(DiskImages, EveryDisketteSizeAndAHardDiskAreScannedAndLeftAsTheyWere)
{
    struct Case {
        const char* name;
        int kilobytes;   // 0: the hard disk
    };
    for (const Case c :
         {Case{"360K", 360}, Case{"720K", 720}, Case{"1.2M", 1200}, Case{"1.44M", 1440}, Case{"hard disk", 0}}) {
        SCOPED_TRACE(c.name);
        std::string image;
        std::string letter = "A:";
        if (c.kilobytes != 0) {
            image = Diskette(std::string(c.name) + ".img", c.kilobytes, InfectedTree());
        } else {
            image = dir / "hd.img";
            MakeHardDisk(image, 10240);
            MtoolsCopy(image + "@@32256", InfectedTree());
            letter = "C:";
        }
        const std::vector<uint8_t> before = ReadWholeHostFile(image);
        std::vector<std::string> arguments = {"--disk", letter + "=" + image, letter + "\\", "-BI", "-E", "-F"};
        if (letter == "C:") {
            // The report goes to C:\TLVSCAN.LOG unless told otherwise.
            arguments.insert(arguments.end(), {"--drive", "D:=" + dir.path, "-RD:\\TLVSCAN.LOG"});
        }
        const TlvscanRun run = RunTlvscan(arguments, {.workingDirectory = dir.path});
        EXPECT_THAT(run.stdoutText, HasSubstr("4 files examined."));
        EXPECT_THAT(run.stdoutText, HasSubstr("3 files infected."));
        EXPECT_THAT(run.stdoutText, HasSubstr("Directory " + letter + "\\DEEP\\DIR is dirty"));
        EXPECT_NE(run.exitCode & 4, 0) << run.exitCode;
        EXPECT_EQ(ReadWholeHostFile(image), before);
    }
}

TEST_F(DiskImages, ReportsLandOnTheHostNeverInTheScannedImage)
{
    const std::string image = dir / "hd16.img";
    MakeHardDisk(image, 10240);
    MtoolsCopy(image + "@@32256", InfectedTree());
    const std::vector<uint8_t> before = ReadWholeHostFile(image);

    // As the README shows it: C: is the image, the report the host's.
    const TlvscanRun run =
        RunTlvscan({"--disk", "C:=" + image, "C:\\", "-F", "-BI", "-E", "-M"}, {.workingDirectory = dir.path});
    EXPECT_NE(run.exitCode & 4, 0) << run.exitCode;
    EXPECT_EQ(ReadWholeHostFile(image), before);
    EXPECT_THAT(run.stderrText, HasSubstr("C: is a disk image; the report goes to " + dir.path + "/TLVSCAN.LOG"));
    EXPECT_THAT(ReadWholeFile(dir / "TLVSCAN.LOG"), HasSubstr("Is infected"));

    // -R with a host path: the file as named, a new one made as typed.
    dir.AddDirectory("logs");
    const TlvscanRun named =
        RunTlvscan({"--disk", "C:=" + image, "C:\\", "-F", "-BI", "-M", "-R" + (dir / "logs/hd.log")},
                   {.workingDirectory = dir.path});
    EXPECT_THAT(ReadWholeFile(dir / "logs/hd.log"), HasSubstr("Is infected"));
    EXPECT_EQ(dir.Listing(), (std::vector<std::string>{"TLVSCAN.LOG", "hd16.img", "logs/", "logs/hd.log"}));
    EXPECT_THAT(named.stdoutText, Not(HasSubstr("cannot be written")));
    EXPECT_EQ(ReadWholeHostFile(image), before);

    // A log file the user names on the image still goes there.
    const TlvscanRun onImage = RunTlvscan({"--disk", "C:=" + image, "C:\\", "-F", "-BI", "-M", "-RC:\\SCAN.LOG"},
                                          {.workingDirectory = dir.path});
    EXPECT_NE(ReadWholeHostFile(image), before);
    EXPECT_THAT(Shell("mtype -i " + image + "@@32256 ::SCAN.LOG"), HasSubstr("Is infected"));
}

TEST_F(DiskImages, ImageDiskAndTeleDiskImagesAreReadAndNeverWritten)
{
    const std::string raw = Diskette("raw.img", 1440, InfectedTree());
    for (const char* type : {"imd", "tele"}) {
        SCOPED_TRACE(type);
        const std::string image = dir / (std::string("a.") + type);
        Shell(std::string("dsktrans -itype raw -otype ") + type + " " + raw + " " + image + " >/dev/null");
        const std::vector<uint8_t> before = ReadWholeHostFile(image);
        const TlvscanRun scan =
            RunTlvscan({"--disk", "A:=" + image, "A:\\", "-BI", "-F"}, {.workingDirectory = dir.path});
        EXPECT_THAT(scan.stdoutText, HasSubstr("3 files infected."));
        EXPECT_THAT(scan.stdoutText, HasSubstr("Directory A:\\DEEP\\DIR is dirty"));
        // Scanning alone would not show that writing is refused, so this run asks for removal. It
        // finds the same infected files but must delete none and leave the image's bytes as they
        // were.
        const TlvscanRun remove =
            RunTlvscan({"--disk", "A:=" + image, "A:\\", "-BR", "-F"}, {.workingDirectory = dir.path});
        EXPECT_THAT(remove.stdoutText, HasSubstr("0 files deleted"));
        EXPECT_EQ(ReadWholeHostFile(image), before);
    }
}

// One image file given for two letters (the same path, or a link to it)
// would be two stores over one file, the second's commit undoing the
// first's changes while the report counts both; the run refuses it.
TEST_F(DiskImages, OneImageFileIsOneDrivesOnly)
{
    const std::string image = Diskette("one.img", 1440, InfectedTree());
    ASSERT_EQ(symlink(image.c_str(), (dir / "link.img").c_str()), 0);
    const std::vector<uint8_t> before = ReadWholeHostFile(image);
    for (const std::string& second : {image, dir / "link.img"}) {
        SCOPED_TRACE(second);
        const TlvscanRun run = RunTlvscan({"--disk", "A:=" + image, "--disk", "B:=" + second, "A:\\", "B:\\", "-BR"},
                                          {.workingDirectory = dir.path});
        EXPECT_NE(run.exitCode, 0);
        EXPECT_THAT(run.stderrText, HasSubstr("is already the image of drive A:"));
        EXPECT_EQ(ReadWholeHostFile(image), before);
    }
}

// Damaged images in the formats read through LibDsk (which has corrupted
// memory on such files) never bring the run down: the image is damaged,
// with its reason. (The one-byte mutants of each format are in
// tests/platform/image_mutants_test.cpp.)
TEST_F(DiskImages, DamagedLibDskImagesNeverCrashTheRun)
{
    const std::string raw = Diskette("raw.img", 1440, InfectedTree());
    struct Case {
        const char* type;
        int cut;   // bytes cut off the end
        int at;    // a byte set, -1 none
        uint8_t value;
    };
    const Case reproductions[] = {{"tele", 0, 25, 0xFF}, {"tele", 0, 26, 0x00}, {"copyqm", 1, -1, 0}};
    for (const Case& c : reproductions) {
        SCOPED_TRACE(std::string(c.type) + " at " + std::to_string(c.at));
        const std::string image = dir / (std::string("bad.") + c.type);
        Shell(std::string("dsktrans -itype raw -otype ") + c.type + " " + raw + " " + image + " >/dev/null 2>&1");
        std::vector<uint8_t> bytes = ReadWholeHostFile(image);
        ASSERT_GT(bytes.size(), 100u);
        if (c.at >= 0)
            bytes[size_t(c.at)] = c.value;
        bytes.resize(bytes.size() - size_t(c.cut));
        WriteWholeHostFile(image, bytes);
        const TlvscanRun run =
            RunTlvscan({"--disk", "A:=" + image, "A:\\", "-BI", "-F"}, {.workingDirectory = dir.path});
        EXPECT_TRUE(run.exitCode == 0 || run.exitCode == 2) << run.exitCode << run.stderrText;
        if (run.exitCode == 2) {
            EXPECT_THAT(run.stderrText, HasSubstr("image " + image));
        }
    }
}

TEST_F(DiskImages, BatchMoveRenamesTheInfectedFilesAndNothingElse)
{
    const std::string image = Diskette("a.img", 1440, InfectedTree());
    std::string expected = Names(image);
    for (const char* name : {"E.COM", "H.COM", "R.EXE"}) {
        const size_t at = expected.find(name);
        ASSERT_NE(at, std::string::npos);
        expected.replace(at + std::strlen(name) - 3, 3, "VIR");
    }
    const TlvscanRun run = RunTlvscan({"--disk", "A:=" + image, "A:\\", "-BM", "-F"}, {.workingDirectory = dir.path});
    EXPECT_EQ(run.exitCode, 0) << run.stderrText;
    EXPECT_EQ(Names(image), expected);
    EXPECT_TRUE(FsckClean(image));
    Shell("mcopy -n -i " + image + " ::/DEEP/DIR/E.VIR " + (dir / "e.out"));
    EXPECT_EQ(ReadWholeHostFile(dir / "e.out"), TestFile());
}

TEST_F(DiskImages, BatchRemoveWritesItsLogOntoTheImage)
{
    const std::string image = Diskette("a.img", 720, InfectedTree());
    const TlvscanRun run =
        RunTlvscan({"--disk", "A:=" + image, "A:\\", "-BR", "-RA:\\SCAN.LOG", "-F"}, {.workingDirectory = dir.path});
    EXPECT_EQ(run.exitCode, 0) << run.stderrText;
    const std::string names = Names(image);
    EXPECT_THAT(names, HasSubstr("::/CLEAN.COM"));
    EXPECT_THAT(names, HasSubstr("::/SCAN.LOG"));
    for (const char* gone : {"E.COM", "H.COM", "R.EXE"})
        EXPECT_THAT(names, Not(HasSubstr(gone)));
    const std::string log = Shell("mtype -i " + image + " ::/SCAN.LOG");
    EXPECT_THAT(log, HasSubstr("A:\\DEEP\\DIR\\E.COM"));
    EXPECT_THAT(log, HasSubstr("A:\\H.COM"));
    EXPECT_TRUE(FsckClean(image));
}

TEST_F(DiskImages, DiskAloneGivesTheImageFilesAndDriveKeepsTheDirectory)
{
    const std::string image = dir / "hd.img";
    MakeHardDisk(image, 10240);
    MtoolsCopy(image + "@@32256", {{"IN/IMAGE.COM", TestFile(), ""}});
    dir.AddFile("tree/HOST.COM", TestFile());
    const TlvscanRun disk =
        RunTlvscan({"--disk", "C:=" + image, "C:\\", "-BI", "-F"}, {.workingDirectory = dir / "tree"});
    EXPECT_THAT(disk.stdoutText, HasSubstr("Directory C:\\IN is dirty"));
    EXPECT_THAT(disk.stdoutText, HasSubstr("1 file examined."));
    const TlvscanRun both =
        RunTlvscan({"--disk", "C:=" + image, "--drive", "C:=" + (dir / "tree"), "C:\\", "-BI", "-F"});
    EXPECT_THAT(both.stdoutText, HasSubstr("Directory C: is dirty"));
    EXPECT_THAT(both.stdoutText, Not(HasSubstr("C:\\IN")));
    EXPECT_THAT(RunTlvscan({"--help"}).stdoutText, HasSubstr("unless --drive"));
}

TEST_F(DiskImages, DamagedFileSystemIsReadAsFarAsSoundButNeverWritten)
{
    const std::string image = Diskette("a.img", 1440, InfectedTree());
    // H.COM's entry made to share E.COM's cluster.
    std::vector<uint8_t> bytes = ReadWholeHostFile(image);
    const size_t root = 19 * 512;   // 1.44 MB: one reserved sector, two FATs of nine
    size_t hidden = 0;
    for (size_t at = root; at < root + 224 * 32; at += 32)
        if (std::memcmp(&bytes[at], "H       COM", 11) == 0)
            hidden = at;
    ASSERT_NE(hidden, 0u);
    bytes[hidden + 0x1A] = 2;   // DEEP's first cluster
    bytes[hidden + 0x1B] = 0;
    WriteWholeHostFile(image, bytes);
    const TlvscanRun run = RunTlvscan({"--disk", "A:=" + image, "A:\\", "-BR", "-F"}, {.workingDirectory = dir.path});
    EXPECT_THAT(run.stderrText, HasSubstr("file system damaged (files are cross-linked or a chain loops)"));
    EXPECT_THAT(run.stderrText, HasSubstr("nothing is written to it"));
    EXPECT_THAT(run.stdoutText, HasSubstr("Directory A:\\DEEP\\DIR is dirty"));
    EXPECT_THAT(run.stdoutText, HasSubstr("Can't open A:\\H.COM"));   // the file on the bad chain
    EXPECT_EQ(ReadWholeHostFile(image), bytes);
}

TEST_F(DiskImages, StackOfThreeDiskettesIsScannedByOneCommand)
{
    const std::string one = Diskette("one.img", 720, {{"E.COM", TestFile(), ""}});
    const std::string two = Diskette("two.img", 720, {{"CLEAN.COM", Bytes(0xC3), ""}});
    const std::string three = Diskette("three.img", 720, {{"R.COM", CascadeCarrier(), ""}});
    dir.AddFile("list", TextBytes(one + "\n" + two + "\n" + three + "\n"));
    for (const std::string& stack : {one + "," + two + "," + three, "@" + (dir / "list")}) {
        SCOPED_TRACE(stack);
        const std::string findings = dir / "findings.jsonl";
        const TlvscanRun run = RunTlvscan({"--disk", "A:=" + stack, "--findings", findings, "A:\\", "-BI", "-E"},
                                          {.workingDirectory = dir.path});
        EXPECT_THAT(run.stderrText, HasSubstr("tlvscan: " + one + " is in drive A:\ntlvscan: " + two +
                                              " is in drive A:\ntlvscan: " + three + " is in drive A:\n"));
        const std::string& out = run.stdoutText;
        const size_t first = out.find("Directory A: is dirty");
        const size_t second = out.find("Directory A: is clean", first);
        const size_t third = out.find("Directory A: is dirty", second);
        EXPECT_NE(third, std::string::npos) << out;
        // Infections found on the way show in the status; a stack examined
        // to its end ends as a fixed disk's run does.
        EXPECT_EQ(run.exitCode, 4);
        // The summary counts the whole run, every diskette of it.
        const std::vector<uint8_t> bytes = ReadWholeHostFile(findings);
        const std::string text(bytes.begin(), bytes.end());
        const std::string summary = text.substr(text.rfind('\n', text.size() - 2) + 1);
        EXPECT_THAT(summary, HasSubstr("\"type\":\"summary\""));
        EXPECT_THAT(summary, HasSubstr("\"files_examined\":3,"));
        EXPECT_THAT(summary, HasSubstr("\"files_infected\":2,"));
        EXPECT_THAT(summary, HasSubstr("\"exit_status\":4"));
        // Each diskette's own summary follows it, naming its image; they add
        // up to the run's.
        std::vector<nlohmann::json> disks;
        nlohmann::json total;
        std::istringstream lines(text);
        for (std::string line; std::getline(lines, line);) {
            const nlohmann::json object = nlohmann::json::parse(line, nullptr, false);
            if (object.is_object() && object["type"] == "disk_summary")
                disks.push_back(object);
            else if (object.is_object() && object["type"] == "summary")
                total = object;
        }
        ASSERT_EQ(disks.size(), 3u) << text;
        EXPECT_EQ(disks[0]["image"], one);
        EXPECT_EQ(disks[1]["image"], two);
        EXPECT_EQ(disks[2]["image"], three);
        for (const char* count :
             {"directories_examined", "files_examined", "files_infected", "files_uncertain", "boot_records_infected"}) {
            uint64_t sum = 0;
            for (const nlohmann::json& disk : disks)
                sum += disk[count].get<uint64_t>();
            EXPECT_EQ(sum, total[count].get<uint64_t>()) << count;
        }
        EXPECT_EQ(disks[1]["files_infected"], 0);
        // The log's report of each diskette names its image.
        const std::vector<uint8_t> logBytes = ReadWholeHostFile(dir / "TLVSCAN.LOG");
        const std::string log(logBytes.begin(), logBytes.end());
        for (const std::string& image : {one, three})
            EXPECT_THAT(log, HasSubstr("A: holds the disk image " + image)) << log;
    }
    // A clean stack and a clean single image end with 0, not with the 1 of
    // a target that is missing.
    for (const std::string& images : {two + "," + two, two}) {
        SCOPED_TRACE(images);
        for (const char* whole : {"", "-F"}) {
            std::vector<std::string> arguments = {"--disk", "A:=" + images, "A:\\", "-BI", "-E"};
            if (*whole != '\0')
                arguments.emplace_back(whole);
            const TlvscanRun clean = RunTlvscan(arguments, {.workingDirectory = dir.path});
            EXPECT_EQ(clean.exitCode, 0) << whole << clean.stdoutText;
        }
    }
}

TEST_F(DiskImages, ListsTakeNamesFromTheirDirectoryAndEveryBadImageIsSkippedAlike)
{
    dir.AddDirectory("box");
    const std::string one = Diskette("box/one.img", 720, {{"E.COM", TestFile(), ""}});
    const std::string two = Diskette("box/two.img", 720, {{"CLEAN.COM", Bytes(0xC3), ""}});
    dir.AddFile("box/junk.img", std::vector<uint8_t>(1000, 0x5A));
    // Relative names, a bad image first and one in the middle; the run
    // starts elsewhere.
    dir.AddFile("box/list", TextBytes("junk.img\none.img\nmissing.img\ntwo.img\n"));
    dir.AddDirectory("elsewhere");
    const TlvscanRun run = RunTlvscan({"--disk", "A:=@" + (dir / "box/list"), "A:\\", "-BI", "-E"},
                                      {.workingDirectory = dir / "elsewhere"});
    EXPECT_THAT(run.stderrText, HasSubstr("junk.img"));
    EXPECT_THAT(run.stderrText, HasSubstr("missing.img"));
    EXPECT_THAT(run.stderrText, HasSubstr("tlvscan: " + one + " is in drive A:"));
    EXPECT_THAT(run.stderrText, HasSubstr("tlvscan: " + two + " is in drive A:"));
    EXPECT_THAT(run.stdoutText, HasSubstr("Directory A: is dirty"));
    EXPECT_EQ(run.exitCode, 4) << run.stdoutText << run.stderrText;

    // A host path that names nothing is named as given.
    const TlvscanRun missing = RunTlvscan({dir / "no/such/dir", "-BI", "-E"}, {.workingDirectory = dir.path});
    EXPECT_THAT(missing.stdoutText, HasSubstr("?No such file or directory: " + (dir / "no/such/dir")));
    EXPECT_EQ(missing.exitCode, 1);
}

// Runs that rename or remove in an image, killed at moments spread over a
// whole run (after none, some and all of its findings, each flushed as it
// is made), leave the image old or complete with every change.
TEST_F(DiskImages, KilledRunsLeaveTheOldImageOrTheCompleteNewOne)
{
    constexpr size_t Files = 40;
    std::vector<ImageFile> files;
    for (size_t i = 0; i < Files; ++i)
        files.push_back({"D" + std::to_string(i % 4) + "/F" + std::to_string(i) + ".COM", TestFile(), ""});
    const std::string pristine = Diskette("pristine.img", 1440, files);
    const std::vector<uint8_t> old = ReadWholeHostFile(pristine);
    const std::string image = dir / "a.img";
    const std::string findings = dir / "findings.jsonl";
    for (const char* action : {"-BM", "-BR"}) {
        SCOPED_TRACE(action);
        const std::vector<std::string> arguments = {
            "--findings", findings, "--drive", "C:=" + dir.path, "--disk", "A:=" + image, "A:\\", action, "-F"};
        WriteWholeHostFile(image, old);
        ASSERT_GE(RunTlvscan(arguments).exitCode, 0);
        const std::vector<uint8_t> complete = ReadWholeHostFile(image);
        ASSERT_NE(complete, old);
        ASSERT_TRUE(FsckClean(image));
        constexpr size_t Kills = 16;
        for (size_t k = 0; k < Kills; ++k) {
            WriteWholeHostFile(image, old);
            RunningTlvscan run(arguments);
            ASSERT_TRUE(run.WaitUntil([&] { return LinesIn(findings) >= k * Files / (Kills - 1); }));
            run.Signal(SIGKILL);
            (void)run.Wait();
            const std::vector<uint8_t> left = ReadWholeHostFile(image);
            EXPECT_TRUE(left == old || left == complete) << "kill " << k;
            EXPECT_TRUE(FsckClean(image));
        }
    }
}

}   // namespace
