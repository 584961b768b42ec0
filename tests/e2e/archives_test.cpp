// --archives on the real binary, with archives made by the host's own tools
// (zip, lha, xorriso): an infected member of each kind is found and named
// with its container in the report and the findings, a clean member never
// is; without --archives nothing changes; -BI leaves every byte, -BM renames
// the archive and leaves its bytes; damaged, encrypted, oversized and too
// deeply nested archives are uncertain with their reason. ZIP members
// shrunk, reduced and imploded (packed by tests/support, since the host's
// zip writes none of them) are scanned like any other.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/resource.h>

#include <iterator>
#include <nlohmann/json.hpp>
#include <sstream>
#include <string>
#include <vector>

#include "tests/support/disk_images.h"
#include "tests/support/e2e_runner.h"
#include "tests/support/running_tlvscan.h"
#include "tests/support/test_virus.h"
#include "tests/support/zip_encoder.h"

using testing::HasSubstr;
using testing::Not;
using Json = nlohmann::json;

namespace {

// A program of size bytes carrying the test virus at offset (0: clean).
std::vector<uint8_t> Program(size_t size, size_t offset)
{
    // The fill is NOP and the first byte RET, so the program would return at once if it were run.
    // The virus text must fit between offset and size; the copy does not check this.
    std::vector<uint8_t> bytes(size, 0x90);
    bytes[0] = 0xC3;
    if (offset != 0)
        std::copy(TestVirusText.begin(), TestVirusText.end(), bytes.begin() + long(offset));
    return bytes;
}

// Asks the shell through the exit status of "command -v", so the tool itself is not started.
bool HaveTool(const char* tool)
{
    int status = 0;
    (void)Shell(std::string("command -v ") + tool + " >/dev/null 2>&1", &status);
    return status == 0;
}

// Reads the findings file, one JSON object per line, and leaves out only the summary. Records of
// archives that could not be checked stay in, which the tests of bad archives rely on.
std::vector<Json> FindingLines(const std::string& path)
{
    std::vector<Json> lines;
    std::istringstream in(ReadWholeFile(path));
    for (std::string line; std::getline(in, line);) {
        // Parsing is told not to throw, so a malformed line becomes a value that is no object and
        // the expectation below prints it.
        Json object = Json::parse(line, nullptr, false);
        EXPECT_TRUE(object.is_object()) << line;
        if (object.value("type", "") != "summary")
            lines.push_back(object);
    }
    return lines;
}

// Keeps three directories apart: source holds what archives are made from, tree is what gets
// scanned as C:, and output takes the report and the findings. Loose infected programs in source
// therefore never add to the counts of a scan.
class Archives : public testing::Test {
protected:
    void SetUp() override
    {
        // Skipping in SetUp keeps the test body from running, so no test goes on with a missing
        // tool.
        for (const char* tool : {"zip", "lha", "xorriso", "arj"})
            if (!HaveTool(tool))
                GTEST_SKIP() << tool << " is needed (scripts/install-deps.sh test)";
        // The sources every archive is made of: one infected program in a
        // directory and one clean beside it.
        source.AddFile("INNER/PROG.COM", Program(3000, 700));
        source.AddFile("CLEAN.COM", Program(3000, 0));
        source.AddFile("README.TXT", std::vector<uint8_t>(500, 'x'));
    }

    // Runs a command in the source directory.
    void Make(const std::string& command) { (void)Shell("cd '" + source.path + "' && " + command); }

    // Runs the binary over the whole tree as C: and adds the options of the test at the end. A
    // second scan in the same test writes to the same two files, so read them before scanning
    // again if the first result matters.
    TlvscanRun Scan(std::vector<std::string> extra, bool archives = true)
    {
        std::vector<std::string> arguments = {
            "--findings", output / "f.jsonl",       "--drive", "C:=" + tree.path, "C:\\", "-M",
            "-E",         "-R" + (output / "r.txt")};
        // Left out only for the test that shows what a scan does without the option.
        if (archives)
            arguments.insert(arguments.begin(), "--archives");
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        return RunTlvscan(arguments);
    }
    std::string Report() const { return ReadWholeFile(output / "r.txt"); }

    TempDirectory source;
    TempDirectory tree;
    TempDirectory output;
};

// One archive to build and what the report must call its infected member.
struct Kind {
    const char* archive;   // its name in the tree
    const char* make;      // the command making it (in the source directory, TARGET its path)
    const char* member;    // the infected member's name in the report
};

// The ISO case has no directory in its member name because mkisofs puts the contents of INNER, not
// INNER itself, at the root of the disc. The others store the path, which the report shows with
// backslashes. The LZH and ARJ pairs differ in packing method, so each goes through its own
// unpacking.
const Kind Kinds[] = {
    {"PACK.ZIP", "zip -q -r TARGET INNER CLEAN.COM README.TXT", "INNER\\PROG.COM"},
    {"LH5.LZH", "lha aq5 TARGET INNER/PROG.COM CLEAN.COM", "INNER\\PROG.COM"},
    {"LH6.LZH", "lha aq6 TARGET INNER/PROG.COM CLEAN.COM", "INNER\\PROG.COM"},
    {"CD.ISO", "xorriso -as mkisofs -quiet -o TARGET INNER CLEAN.COM 2>/dev/null", "PROG.COM"},
    {"M1.ARJ", "arj a -m1 TARGET INNER/PROG.COM CLEAN.COM >/dev/null", "INNER\\PROG.COM"},
    {"M4.ARJ", "arj a -m4 TARGET INNER/PROG.COM CLEAN.COM >/dev/null", "INNER\\PROG.COM"},
};

// Puts the quoted path in place of each TARGET, since some commands name the archive twice. The
// search goes on from the start of the inserted text, so the path must not contain the word TARGET
// itself.
std::string WithTarget(std::string command, const std::string& target)
{
    for (size_t at = command.find("TARGET"); at != std::string::npos; at = command.find("TARGET", at))
        command.replace(at, 6, "'" + target + "'");
    return command;
}

// Builds all the archives first and scans them in one run, so the totals also show that none is
// counted twice or missed.
TEST_F(Archives, InfectedMemberOfEachKindIsFoundAndNamedWithItsArchive)
{
    for (const Kind& kind : Kinds)
        Make(WithTarget(kind.make, tree / kind.archive));
    const TlvscanRun run = Scan({"-BI"});
    // Bit 0x04 of the exit code is the one expected with infected files. The tests with only clean
    // or uncertain files expect it clear.
    EXPECT_EQ(run.exitCode & 0x04, 0x04) << run.stdoutText;
    const std::string report = Report();
    for (const Kind& kind : Kinds) {
        SCOPED_TRACE(kind.archive);
        EXPECT_THAT(report, HasSubstr(std::string("C:\\") + kind.archive + ">" + kind.member));
        EXPECT_THAT(report, Not(HasSubstr(std::string("C:\\") + kind.archive + ">CLEAN.COM")));
    }
    // The total counts archives, each with one infected member.
    EXPECT_THAT(report, HasSubstr(std::to_string(std::size(Kinds)) + " files infected"));
    const std::vector<Json> lines = FindingLines(output / "f.jsonl");
    ASSERT_EQ(lines.size(), std::size(Kinds));
    for (const Json& line : lines) {
        EXPECT_EQ(line["type"], "finding");
        EXPECT_EQ(line["virus"], TestVirusName);
        ASSERT_TRUE(line["archive_members"].is_array());
        // The member list has one entry per level of nesting, not per directory: "INNER\PROG.COM"
        // is a single entry.
        EXPECT_EQ(line["archive_members"].size(), 1u);
        // A finding with a virus has no reason for being unchecked; the bad archives further down
        // show the reverse.
        EXPECT_TRUE(line["not_checked"].is_null());
    }
}

TEST_F(Archives, ZipInsideAnIsoIsOpenedInTurn)
{
    // The ZIP is made in a directory of its own and the ISO from that directory. Only the ISO
    // reaches the tree, so the one finding must come from the nested ZIP.
    TempDirectory disc;
    Make(WithTarget("zip -q -r TARGET INNER CLEAN.COM", disc / "GAMES.ZIP"));
    (void)Shell("xorriso -as mkisofs -quiet -o '" + (tree / "SHARE.ISO") + "' '" + disc.path + "' 2>/dev/null");
    const TlvscanRun run = Scan({"-BI", "--list"});
    EXPECT_THAT(Report(), HasSubstr("C:\\SHARE.ISO>GAMES.ZIP>INNER\\PROG.COM")) << run.stdoutText;
    // The list on standard output names the archive by its host path, while the report uses the
    // DOS path. The chain of members after it is the same.
    EXPECT_THAT(run.stdoutText,
                HasSubstr(tree / "SHARE.ISO" + ">GAMES.ZIP>INNER\\PROG.COM: " + TestVirusName + " FOUND\n"));
    const std::vector<Json> lines = FindingLines(output / "f.jsonl");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["dos_path"], "C:\\SHARE.ISO");
    // Members run from the outermost container to the infected file, and the archive on the drive
    // itself is in dos_path only.
    EXPECT_EQ(lines[0]["archive_members"], Json::array({"GAMES.ZIP", "INNER\\PROG.COM"}));
}

// The counterpart of the first test: the same infected ZIP, scanned as a plain file, must give no
// finding and leave the exit bit clear.
TEST_F(Archives, WithoutTheOptionNothingChanges)
{
    Make(WithTarget("zip -q -r TARGET INNER CLEAN.COM", tree / "PACK.ZIP"));
    const TlvscanRun run = Scan({"-BI"}, false);
    EXPECT_EQ(run.exitCode & 0x04, 0) << run.stdoutText;
    EXPECT_THAT(Report(), HasSubstr("0 files infected"));
    EXPECT_TRUE(FindingLines(output / "f.jsonl").empty());
}

TEST_F(Archives, IgnoreLeavesEveryByteAndRenameMovesTheArchiveWhole)
{
    Make(WithTarget("zip -q -r TARGET INNER CLEAN.COM", tree / "PACK.ZIP"));
    Make(WithTarget("lha aq5 TARGET INNER/PROG.COM", tree / "TOOLS.LZH"));
    // The bytes are taken before the first scan, as the reference for both scans.
    const std::vector<uint8_t> zip = ReadWholeHostFile(tree / "PACK.ZIP");
    const std::vector<uint8_t> lzh = ReadWholeHostFile(tree / "TOOLS.LZH");

    (void)Scan({"-BI"});
    EXPECT_EQ(ReadWholeHostFile(tree / "PACK.ZIP"), zip);
    EXPECT_EQ(ReadWholeHostFile(tree / "TOOLS.LZH"), lzh);

    // This scan has to come second, because it moves the archives away from their names.
    const TlvscanRun renamed = Scan({"-BM"});
    EXPECT_FALSE(tree.Exists("PACK.ZIP")) << renamed.stdoutText;
    // The renamed file must match the original byte for byte, which shows that the archive was
    // moved and not repacked without its member.
    EXPECT_EQ(ReadWholeHostFile(tree / "PACK.VIR"), zip);
    EXPECT_EQ(ReadWholeHostFile(tree / "TOOLS.VIR"), lzh);
    const std::vector<Json> lines = FindingLines(output / "f.jsonl");
    // Two lines and not four: the findings of the earlier scan are not kept in the file.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["action"], "renamed");
    EXPECT_EQ(lines[0]["renamed_to"], "C:\\PACK.VIR");
}

// The disinfecting scan runs first because the removing one deletes the archive it needs.
// Disinfection must leave an archive unchanged, even though a member is infected.
TEST_F(Archives, RemoveTakesTheArchiveAndDisinfectLeavesIt)
{
    Make(WithTarget("zip -q -r TARGET INNER", tree / "PACK.ZIP"));
    const std::vector<uint8_t> zip = ReadWholeHostFile(tree / "PACK.ZIP");
    (void)Scan({"-BD"});
    EXPECT_EQ(ReadWholeHostFile(tree / "PACK.ZIP"), zip);
    (void)Scan({"-BR"});
    EXPECT_FALSE(tree.Exists("PACK.ZIP"));
}

// Bad archives: each is uncertain with its reason, the run goes on.
struct Bad {
    const char* archive;
    const char* make;     // in the source directory; TARGET is the archive
    const char* reason;   // in the report and the findings
};

// CUT.ZIP loses its central directory, which a ZIP keeps at its end. In CRC.ZIP the same bit is
// flipped at offset 14 of the local header and offset 16 of the central one, so the two agree with
// each other and only the data disagrees. BOMB.ZIP unpacks to 1024 MiB of zeros against a bound of
// 256 MiB, and its source is deleted at once to free the space.
const Bad BadArchives[] = {
    {"CUT.ZIP", "zip -q TARGET INNER/PROG.COM && truncate -s 100 TARGET", "damaged"},
    {"ENC.ZIP", "zip -q -P secret TARGET INNER/PROG.COM", "encrypted"},
    // The stored CRC of the only member, in its local and central headers.
    {"CRC.ZIP",
     "zip -q -0 TARGET INNER/PROG.COM && python3 -c \"import sys; p=sys.argv[1]; d=bytearray(open(p,'rb').read()); "
     "c=d.find(b'PK\\x01\\x02'); d[14]^=1; d[c+16]^=1; open(p,'wb').write(d)\" TARGET",
     "CRC"},
    // A byte of an ARJ member's packed data changed.
    {"BAD.ARJ",
     "arj a -m1 TARGET INNER/PROG.COM >/dev/null && python3 -c \"import sys; p=sys.argv[1]; d=bytearray(open(p,'rb')"
     ".read()); d[-40]^=0x55; open(p,'wb').write(d)\" TARGET",
     "damaged"},
    {"BOMB.ZIP", "dd if=/dev/zero of=BOMB.COM bs=1M count=1024 2>/dev/null && zip -q TARGET BOMB.COM && rm BOMB.COM",
     "more than 256 MiB unpacked"},
};

// Scans all the bad archives in one run, so one that stopped the run would make the later ones
// miss from the total.
TEST_F(Archives, DamagedEncryptedAndOversizedArchivesAreUncertainWithTheirReason)
{
    for (const Bad& bad : BadArchives)
        Make(WithTarget(bad.make, tree / bad.archive));
    const TlvscanRun run = Scan({"-BI"});
    // Several of these archives do hold the infected program, yet an archive that cannot be read
    // properly has to be reported as uncertain and not as infected.
    EXPECT_EQ(run.exitCode & 0x04, 0) << run.stdoutText;
    const std::string report = Report();
    EXPECT_THAT(report, HasSubstr(std::to_string(std::size(BadArchives)) + " files uncertain"));
    const std::vector<Json> lines = FindingLines(output / "f.jsonl");
    for (const Bad& bad : BadArchives) {
        SCOPED_TRACE(bad.archive);
        EXPECT_THAT(report, HasSubstr(std::string("C:\\") + bad.archive));
        // An archive may have more than one line. None may name a virus, and at least one must
        // carry the expected reason.
        bool found = false;
        for (const Json& line : lines)
            if (line["dos_path"] == std::string("C:\\") + bad.archive) {
                EXPECT_TRUE(line["virus"].is_null());
                found = found || line["not_checked"].get<std::string>().find(bad.reason) != std::string::npos;
            }
        EXPECT_TRUE(found) << report;
    }
    EXPECT_THAT(report, HasSubstr("could not be checked for infection: encrypted"));
}

// Packs the infected program into n1.zip, that into n2.zip and so on up to n10.zip, which becomes
// NEST.ZIP. Ten levels exceed the default bound of 8, so the first scan has to give the reason and
// the second, allowed 10, has to reach the program.
TEST_F(Archives, TenDeepNestStopsAtTheDepthBound)
{
    // The intermediate archives stay in source, outside the scanned tree; otherwise the shallower
    // ones would be found infected by themselves.
    Make("zip -q n1.zip INNER/PROG.COM && for i in 2 3 4 5 6 7 8 9 10; do zip -q n$i.zip n$((i-1)).zip; done && "
         "mv n10.zip '" +
         (tree / "NEST.ZIP") + "'");
    const TlvscanRun run = Scan({"-BI"});
    EXPECT_THAT(Report(), HasSubstr("nested deeper than 8")) << run.stdoutText;
    // Allowed deeper, the infected program at the bottom is found.
    const TlvscanRun found = RunTlvscan({"--archives", "--archive-depth", "10", "--drive", "C:=" + tree.path, "C:\\",
                                         "-M", "-E", "-BI", "-R" + (output / "deep.txt")});
    // Checks only the end of the chain, where the innermost archive appears in capitals.
    EXPECT_THAT(ReadWholeFile(output / "deep.txt"), HasSubstr(">N1.ZIP>INNER\\PROG.COM")) << found.stdoutText;
}

TEST_F(Archives, GibibyteMemberIsStreamedInBoundedMemory)
{
    // The bound raised, the whole gibibyte is unpacked and scanned as a
    // stream; the virus at its end is found.
    source.AddFile("TAIL.BIN", Program(1000, 300));
    // The virus lies 300 bytes past the first gibibyte, so it is found only if the stream is
    // scanned to its end. The large file is removed once it is packed.
    Make("dd if=/dev/zero of=BIG.COM bs=1M count=1024 2>/dev/null && cat TAIL.BIN >>BIG.COM && zip -q '" +
         (tree / "BIG.ZIP") + "' BIG.COM && rm BIG.COM");
    // The ratio bound has to be raised along with the size bound, because zeros pack to about a
    // thousandth of their size.
    const TlvscanRun run = RunTlvscan({"--archives", "--archive-limit", "2048", "--archive-ratio", "1000000", "--drive",
                                       "C:=" + tree.path, "C:\\", "-M", "-E", "-BI", "-R" + (output / "big.txt")});
    const std::string report = ReadWholeFile(output / "big.txt");
    EXPECT_THAT(report, HasSubstr("C:\\BIG.ZIP>BIG.COM")) << run.stdoutText;
    // A scan that gave up on the member would say so here.
    EXPECT_THAT(report, Not(HasSubstr("could not be checked")));
    // For children, ru_maxrss is the largest peak of any single child already waited for, in KiB
    // on Linux. It therefore covers the packing tools and earlier runs of this process as well as
    // the scan. The limit of 256 * 1024 KiB is 256 MiB, a quarter of the member, so holding it
    // whole in memory would fail.
    rusage usage = {};
    ASSERT_EQ(getrusage(RUSAGE_CHILDREN, &usage), 0);
    EXPECT_LT(usage.ru_maxrss, 256 * 1024) << "KiB at the peak";
}

}   // namespace

namespace {

// Mounts the ISO itself as D: in place of opening it as an archive on C:. Its files then have
// ordinary DOS paths, and the ZIP on it is still opened as an archive.
TEST_F(Archives, CdRomImageIsAReadOnlyDriveOfItsOwn)
{
    TempDirectory disc;
    disc.AddFile("GAMES/PLAY.COM", Program(3000, 700));
    disc.AddFile("README.TXT", std::vector<uint8_t>(100, 'x'));
    Make(WithTarget("zip -q -r TARGET INNER", disc / "GAMES/PACK.ZIP"));
    // The image lies in output, since it is given to the scan by its path and no tree is scanned.
    const std::string image = output / "SHARE.ISO";
    (void)Shell("xorriso -as mkisofs -quiet -o '" + image + "' '" + disc.path + "' 2>/dev/null");
    const std::vector<uint8_t> before = ReadWholeHostFile(image);
    // Calls the binary directly because Scan would scan C:. The report keeps the name r.txt, so
    // Report still finds it.
    const TlvscanRun run = RunTlvscan({"--archives", "--disk", "D:=" + image, "--findings", output / "f.jsonl", "D:\\",
                                       "-M", "-E", "-BM", "-R" + (output / "r.txt")});
    const std::string report = Report();
    // Primary names without their version; nothing on the disc is renamed.
    EXPECT_THAT(report, HasSubstr("D:\\GAMES\\PLAY.COM  \r\n   Is infected")) << run.stdoutText;
    EXPECT_THAT(report, HasSubstr("D:\\GAMES\\PACK.ZIP>INNER\\PROG.COM  \r\n   Is infected"));
    // The scan asks for renaming, so this shows that the request leaves the disc image unchanged.
    EXPECT_EQ(ReadWholeHostFile(image), before);
    const std::vector<Json> lines = FindingLines(output / "f.jsonl");
    // One finding for the loose program and one for the ZIP beside it.
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0]["dos_path"], "D:\\GAMES\\PLAY.COM");
    EXPECT_EQ(lines[0]["image"], image);
    // The path inside the image has no drive letter, while dos_path carries the D: chosen on the
    // command line.
    EXPECT_EQ(lines[0]["path_in_image"], "\\GAMES\\PLAY.COM");
    // The action records what was done, not what was asked for: renaming was requested, but
    // nothing was renamed.
    EXPECT_EQ(lines[0]["action"], "none");
}

}   // namespace

namespace {

// The image must be recognised as a disk and its files scanned as members, with the path on the
// diskette as the last entry of the chain.
TEST_F(Archives, DisketteImageInsideAZipIsReadAsADisk)
{
    // These two tools are needed by this test alone, so they are checked here and the other tests
    // run without them.
    int status = 0;
    (void)Shell("command -v mkfs.fat && command -v mcopy", &status);
    if (status != 0)
        GTEST_SKIP() << "mkfs.fat and mcopy (dosfstools, mtools) are needed";
    // The image is made in source and only its ZIP goes into the tree, so the diskette can be
    // reached just through the archive.
    const std::string image = source / "DISK1.IMG";
    (void)Shell("mkfs.fat -C '" + image + "' 1440 >/dev/null");
    MtoolsCopy(image, {{"GAMES/PLAY.COM", Program(3000, 700), ""}, {"CLEAN.COM", Program(3000, 0), ""}});
    Make(WithTarget("zip -q TARGET DISK1.IMG", tree / "IMAGES.ZIP"));
    const TlvscanRun run = Scan({"-BI"});
    const std::string report = Report();
    EXPECT_THAT(report, HasSubstr("C:\\IMAGES.ZIP>DISK1.IMG>GAMES\\PLAY.COM")) << run.stdoutText;
    EXPECT_THAT(report, Not(HasSubstr("CLEAN.COM")));
    EXPECT_THAT(report, Not(HasSubstr("could not be checked")));
    const std::vector<Json> lines = FindingLines(output / "f.jsonl");
    // A single finding also shows that the freshly formatted boot record is not taken for
    // infected.
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0]["archive_members"], Json::array({"DISK1.IMG", "GAMES\\PLAY.COM"}));
}

}   // namespace

namespace {

// An archive name with the settings for packing its members.
struct OldKind {
    const char* archive;
    OldZipPacking packing;
};

// Covers the branches of the old methods: Reduce with its lowest and highest factor, and Implode
// with the 4K window and two trees as well as the 8K window and three. The literal tree is the
// third, which gives the two IMPLODE names their digits.
const OldKind OldKinds[] = {
    {"SHRUNK.ZIP", {.method = OldZipMethod::Shrink}},
    {"REDUCED1.ZIP", {.method = OldZipMethod::Reduce, .factor = 1}},
    {"REDUCED4.ZIP", {.method = OldZipMethod::Reduce, .factor = 4}},
    {"IMPLODE2.ZIP", {.method = OldZipMethod::Implode, .window8K = false, .literalTree = false}},
    {"IMPLODE3.ZIP", {.method = OldZipMethod::Implode, .window8K = true, .literalTree = true}},
};

// The archives are packed in memory by the test support and need no command. The three members of
// each use the same method, so a clean program goes through the same unpacking as the infected
// one.
TEST_F(Archives, InfectedMemberShrunkReducedOrImplodedIsFoundAndACleanOneNever)
{
    const std::vector<uint8_t> infected = Program(3000, 700);
    const std::vector<uint8_t> clean = Program(3000, 0);
    for (const OldKind& kind : OldKinds)
        tree.AddFile(kind.archive, OldZipOf({{"INNER/PROG.COM", infected, kind.packing},
                                             {"CLEAN.COM", clean, kind.packing},
                                             {"README.TXT", std::vector<uint8_t>(500, 'x'), kind.packing}}));
    const TlvscanRun run = Scan({"-BI"});
    EXPECT_EQ(run.exitCode & 0x04, 0x04) << run.stdoutText;
    const std::string report = Report();
    for (const OldKind& kind : OldKinds) {
        SCOPED_TRACE(kind.archive);
        EXPECT_THAT(report, HasSubstr(std::string("C:\\") + kind.archive + ">INNER\\PROG.COM"));
        EXPECT_THAT(report, Not(HasSubstr(std::string("C:\\") + kind.archive + ">CLEAN.COM")));
    }
    EXPECT_THAT(report, HasSubstr(std::to_string(std::size(OldKinds)) + " files infected"));
    // Without this check, a clean member that failed to unpack would pass for one that was
    // scanned.
    EXPECT_THAT(report, Not(HasSubstr("could not be checked")));
    const std::vector<Json> lines = FindingLines(output / "f.jsonl");
    ASSERT_EQ(lines.size(), std::size(OldKinds));
    for (const Json& line : lines) {
        EXPECT_EQ(line["virus"], TestVirusName);
        EXPECT_EQ(line["archive_members"], Json::array({"INNER\\PROG.COM"}));
    }
}

// Both archives hold only a clean program, so whatever is reported comes from the damage. One has
// a short stream with a right CRC, the other a whole stream with a wrong one, and each must give
// its own reason.
TEST_F(Archives, ShrunkMemberCutShortOrWithAWrongCrcIsUncertain)
{
    const std::vector<uint8_t> clean = Program(3000, 0);
    OldZipStream cut = PackOldZip(clean, {.method = OldZipMethod::Shrink});
    // Half the packed bytes are dropped, but the headers are built for this shorter stream and
    // still give the full 3000 bytes unpacked. The archive itself is well formed, and the damage
    // shows only while unpacking.
    cut.packed.resize(cut.packed.size() / 2);
    tree.AddFile("CUT.ZIP", OldZipOfStream("CLEAN.COM", cut, uint32_t(clean.size()), ZipCrc32(clean)));
    // Flipping the lowest bit is enough to make the CRC wrong. The data unpacks in full, so only
    // the comparison at the end can notice it.
    tree.AddFile("CRC.ZIP", OldZipOfStream("CLEAN.COM", PackOldZip(clean, {.method = OldZipMethod::Implode}),
                                           uint32_t(clean.size()), ZipCrc32(clean) ^ 1));
    const TlvscanRun run = Scan({"-BI"});
    EXPECT_EQ(run.exitCode & 0x04, 0) << run.stdoutText;
    const std::string report = Report();
    EXPECT_THAT(report, HasSubstr("2 files uncertain"));
    EXPECT_THAT(report, HasSubstr("damaged: its packed data ends early"));
    EXPECT_THAT(report, HasSubstr("wrong CRC"));
}

}   // namespace
