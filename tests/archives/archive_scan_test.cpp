// The archive walk on archives built in memory: marks and names, the bounds
// against bombs (each leaves the archive uncertain with its reason), nesting
// with its depth bound, and a member too large to hold, read as a stream.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archives/archives.h"
#include "archives/internal/member_reader.h"
#include "driver/internal/phases.h"
#include "run_state/settings.h"
#include "signatures/signatures.h"
#include "tests/bootrec/boot_fixtures.h"
#include "tests/support/archive_builder.h"
#include "tests/support/sim_test.h"
#include "tests/support/test_virus.h"

namespace {

// Archives and disk images are built in memory, given to the scanner through a supplied file, and
// the results compared with what was put in. Nearly every test goes through the fixture's Scan,
// which opens the bytes, recognises their format, walks them and closes the handle; the
// recognition tests stop after the format. The fixture sets up the signature tables before each
// test and resets them afterwards, so a finding depends on the planted pattern alone. The
// packed-diskette test also uses two pieces of shared state, the installed unpacker and the
// sectors it gives, and sets both before each scan.
class Bytes final : public SuppliedFile {
public:
    explicit Bytes(std::vector<uint8_t> bytes) : bytes(std::move(bytes)) {}
    [[nodiscard]] uint32_t Size() const override { return uint32_t(bytes.size()); }
    CountResult ReadAt(uint32_t offset, std::span<uint8_t> out) override
    {
        ++reads;
        const size_t count = std::min(out.size(), bytes.size() - offset);
        std::copy_n(bytes.begin() + long(offset), count, out.begin());
        return {DosError::None, uint32_t(count)};
    }
    std::vector<uint8_t> bytes;
    int reads = 0;
};

// A run of 0x90 with the test virus text written over it at offset. The copy does not grow the
// vector, so size must be at least offset plus the length of the text.
std::vector<uint8_t> Infected(size_t size, size_t offset)
{
    std::vector<uint8_t> bytes(size, 0x90);
    std::copy(TestVirusText.begin(), TestVirusText.end(), bytes.begin() + long(offset));
    return bytes;
}

class ArchiveScanTest : public SimTest {
protected:
    void SetUp() override
    {
        // The base fixture goes up first and, in TearDown, comes down last, so the signature calls
        // run while it is in place. The reset comes before loading so that nothing from an earlier
        // test remains.
        SimTest::SetUp();
        ResetSignatureState();
        (void)LoadExternalSignatures(ConsoleTalk);
        PrepareWildcardTable();
        BuildLookupTables();
    }
    void TearDown() override
    {
        ResetSignatureState();
        SimTest::TearDown();
    }
    // The default settings only switch archive scanning on. A caller that passes its own settings
    // replaces them whole, so it has to set enabled again, as the bound and depth tests do.
    ArchiveScan Scan(std::vector<uint8_t> bytes, ArchiveSettings settings = {.enabled = true})
    {
        // The handle reads from this local object, so it must outlive the handle: DosClose runs
        // before the return destroys it.
        Bytes file(std::move(bytes));
        const HandleResult opened = DosOpenSupplied(file);
        // EXPECT and not ASSERT, because googletest's ASSERT macros return without a value and so
        // cannot be used in a function that returns one.
        EXPECT_EQ(opened.error, DosError::None);
        const ArchiveScan scan = ScanArchive(opened.handle, RecognizeArchive(opened.handle), settings);
        DosClose(opened.handle);
        return scan;
    }
};

// Puts a semicolon after each reason, the last one included: no finding gives an empty string, one
// gives "text;". Tests that compare the whole string rely on this, others only print it on
// failure.
std::string Reasons(const ArchiveScan& scan)
{
    std::string all;
    for (const ArchiveFinding& finding : scan.uncertain)
        all += finding.reason + ";";
    return all;
}

TEST_F(ArchiveScanTest, FormatsAreRecognisedByTheirMarks)
{
    struct Case {
        std::vector<uint8_t> head;
        size_t at;
        ArchiveFormat format;
    };
    // The size is passed because some marks hold zero bytes: measured as a C string, the 8-byte
    // "MSCF" mark would end after 4.
    auto bytes = [](const char* text, size_t size) { return std::vector<uint8_t>(text, text + size); };
    // The ISO mark is written as two literals because C and D are hex digits and would otherwise
    // be taken into the \x01 escape. It counts at sector 16 of 2048 bytes, offset 32768; the same
    // bytes one sector later must give None, as must a ZIP mark cut to three bytes.
    const Case cases[] = {
        {bytes("PK\x03\x04", 4), 0, ArchiveFormat::Zip},
        {bytes("PK\x05\x06", 4), 0, ArchiveFormat::Zip},
        {bytes("\x60\xEA", 2), 0, ArchiveFormat::Arj},
        {bytes("\x20\x00-lh5-", 7), 0, ArchiveFormat::Lzh},
        {bytes("\x20\x00-lzs-", 7), 0, ArchiveFormat::Lzh},
        {bytes("MSCF\0\0\0\0", 8), 0, ArchiveFormat::Cab},
        {bytes("7z\xBC\xAF\x27\x1C", 6), 0, ArchiveFormat::SevenZip},
        {bytes("\x01"
               "CD001",
               6),
         16 * 2048, ArchiveFormat::Iso9660},
        {bytes("MZ", 2), 0, ArchiveFormat::None},
        {bytes("PK\x03", 3), 0, ArchiveFormat::None},
        {bytes("\x01"
               "CD001",
               6),
         17 * 2048, ArchiveFormat::None},
    };
    for (const Case& c : cases) {
        // Zeros fill the file up to the mark and for 100 bytes after it, so a two-byte mark is
        // tried in a file of 102 bytes.
        std::vector<uint8_t> file(c.at + c.head.size() + 100, 0);
        std::copy(c.head.begin(), c.head.end(), file.begin() + long(c.at));
        Bytes supplied(file);
        const HandleResult opened = DosOpenSupplied(supplied);
        EXPECT_EQ(RecognizeArchive(opened.handle), c.format) << c.at;
        DosClose(opened.handle);
    }
    EXPECT_TRUE(HasArchiveName("C:\\GAMES\\PACK.ZIP"));
    EXPECT_TRUE(HasArchiveName("old.arj"));
    EXPECT_TRUE(HasArchiveName("T.LHA"));
    // The extension has to follow a dot in the last part of the path: a bare "ZIP" has no dot, and
    // in the next case the dot belongs to a directory.
    EXPECT_FALSE(HasArchiveName("ZIP"));
    EXPECT_FALSE(HasArchiveName("C:\\ZIP.D\\README"));
}

TEST_F(ArchiveScanTest, MemberNamesAreDosPaths)
{
    EXPECT_EQ(DosMemberName("games/play.com"), "GAMES\\PLAY.COM");
    // Empty and "." parts are dropped, the leading slash with them, and both kinds of slash
    // separate parts.
    EXPECT_EQ(DosMemberName("/./a//b\\c.exe"), "A\\B\\C.EXE");
    // A byte above 0x7F passes through unchanged while the letters after it are raised. The
    // literals are split because b and e would be read as part of the hex escape.
    EXPECT_EQ(DosMemberName("\x81"
                            "ber.com"),
              "\x81"
              "BER.COM");
}

TEST_F(ArchiveScanTest, OnlyProgramsAreScannedWithoutAllFiles)
{
    // README.TXT carries the virus too, but its name is not a program's. By default two members
    // are scanned and one is infected; with allFiles it joins them, making three and two.
    const std::vector<uint8_t> zip =
        ZipOf({{"A/PROG.COM", Infected(2000, 100)}, {"README.TXT", Infected(2000, 100)}, {"CLEAN.EXE", {0x4D, 0x5A}}});
    ArchiveScan scan = Scan(zip);
    ASSERT_EQ(scan.infected.size(), 1u);
    EXPECT_EQ(scan.infected[0].members, std::vector<std::string>{"A\\PROG.COM"});
    EXPECT_EQ(scan.membersScanned, 2u);
    scanSettings.allFiles = 1;
    scan = Scan(zip);
    EXPECT_EQ(scan.infected.size(), 2u);
    EXPECT_EQ(scan.membersScanned, 3u);
}

TEST_F(ArchiveScanTest, EachBoundLeavesTheArchiveUncertain)
{
    // Three members of 3 MiB of zeros each, deflated to almost nothing.
    const std::vector<uint8_t> zeros(3u << 20, 0);
    // The virus sits in the last member, so the unbounded case finds it only if the walk gets
    // through the 6 MiB before it.
    const std::vector<uint8_t> zip = ZipOf({{"A.COM", zeros}, {"B.COM", zeros}, {"C.COM", Infected(3u << 20, 10)}});
    struct Case {
        ArchiveSettings settings;
        const char* reason;   // "" for none
    };
    // A ratio limit of 100000 keeps that bound out of the way in the first two cases, so each case
    // can trip at most the bound it is about. The reason text is made from the limit given: 1u <<
    // 20 bytes reads as 1 MiB.
    const Case cases[] = {
        {{.enabled = true, .ratioLimit = 100000}, ""},
        {{.enabled = true, .unpackedLimit = 1u << 20, .ratioLimit = 100000}, "more than 1 MiB unpacked"},
        // 9 MiB from some KiB: beyond the ratio once past its free 8 MiB.
        {{.enabled = true, .ratioLimit = 10}, "more than 10 times its size unpacked"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reason);
        const ArchiveScan scan = Scan(zip, c.settings);
        if (c.reason[0] == '\0') {
            EXPECT_TRUE(scan.uncertain.empty()) << Reasons(scan);
            EXPECT_EQ(scan.infected.size(), 1u);
        } else {
            // A bound that is hit gives one finding for the whole archive, not one for each member
            // left unread.
            ASSERT_EQ(scan.uncertain.size(), 1u) << Reasons(scan);
            EXPECT_EQ(scan.uncertain[0].reason, c.reason);
        }
    }
}

TEST_F(ArchiveScanTest, NestedArchivesAreOpenedToTheDepthBound)
{
    std::vector<uint8_t> nest = ZipOf({{"PROG.COM", Infected(3000, 500)}});
    // Each turn wraps the previous ZIP: level 2 holds L1.ZIP, level 3 holds L2.ZIP, level 4 holds
    // L3.ZIP. That makes four archives in all, and members lists the path from the outside in.
    for (int level = 2; level <= 4; ++level)
        nest = ZipOf({{"L" + std::to_string(level - 1) + ".ZIP", nest}});
    ArchiveScan scan = Scan(nest);
    ASSERT_EQ(scan.infected.size(), 1u);
    EXPECT_EQ(scan.infected[0].members, (std::vector<std::string>{"L3.ZIP", "L2.ZIP", "L1.ZIP", "PROG.COM"}));
    // The outermost archive counts as depth 1, so L3.ZIP is 2, L2.ZIP is 3 and L1.ZIP would be 4.
    // The finding names L1.ZIP, the archive that was not opened.
    scan = Scan(nest, {.enabled = true, .depthLimit = 3});
    EXPECT_TRUE(scan.infected.empty());
    ASSERT_EQ(scan.uncertain.size(), 1u);
    EXPECT_EQ(scan.uncertain[0].reason, "archives nested deeper than 3");
    EXPECT_EQ(scan.uncertain[0].members, (std::vector<std::string>{"L3.ZIP", "L2.ZIP", "L1.ZIP"}));
}

TEST_F(ArchiveScanTest, MemberTooLargeToHoldIsReadAsAStream)
{
    // 40 MiB, more than a member may be in memory: the virus in its end
    // window is found by reading the member again from the archive.
    std::vector<uint8_t> big(40u << 20, 0x90);
    std::copy(TestVirusText.begin(), TestVirusText.end(), big.end() - 300);
    // AFTER.COM shows that the walk finds the next member correctly after the large one has been
    // read again.
    const ArchiveScan scan = Scan(ZipOf({{"BIG.COM", big}, {"AFTER.COM", Infected(2000, 10)}}, false));
    EXPECT_TRUE(scan.uncertain.empty()) << Reasons(scan);
    ASSERT_EQ(scan.infected.size(), 2u);
    EXPECT_EQ(scan.infected[0].members, std::vector<std::string>{"BIG.COM"});
    EXPECT_EQ(scan.infected[1].members, std::vector<std::string>{"AFTER.COM"});
}

// Disk images built in code: a 1.44 MB diskette and the 4.25 MiB hard
// disk of the record tests, with the Stoned virus's pattern in the record
// asked for.
std::vector<uint8_t> DisketteImage(bool infectedBoot)
{
    Sector boot = MakeDisketteBoot(Diskette1440, 0x22);
    if (infectedBoot)
        boot = Infect(boot, "Stoned");
    // 1474560 bytes are 2880 sectors of 512. Everything past the boot record stays zero, as these
    // tests look only at the records.
    std::vector<uint8_t> image(1474560, 0);
    std::copy(boot.begin(), boot.end(), image.begin());
    return image;
}

std::vector<uint8_t> HardDiskImage(bool infectedPartitionRecord, bool infectedBoot)
{
    // The cast comes first so that the whole product is worked out in size_t. The partition record
    // goes into sector 0 and the boot record into sector HardPartitionStart, each infected
    // independently of the other.
    std::vector<uint8_t> image(size_t(HardCylinders) * HardHeads * HardSectorsPerTrack * 512, 0);
    Sector record = MakePartitionRecord(0x33);
    Sector boot = MakeHardDiskBoot(0x44);
    if (infectedPartitionRecord)
        record = Infect(record, "Stoned");
    if (infectedBoot)
        boot = Infect(boot, "Stoned");
    std::copy(record.begin(), record.end(), image.begin());
    std::copy(boot.begin(), boot.end(), image.begin() + HardPartitionStart * 512);
    return image;
}

// A TeleDisk header (12 bytes, the last two its check value) and a packed
// image's sectors, for the unpacker the host would install.
std::vector<uint8_t> TeleDiskHeader(bool rightCheck)
{
    std::vector<uint8_t> header = {'T', 'D', 0x00, 0xC6, 0x15, 0x02, 0x04, 0x00, 0x00, 0x02, 0xC5, 0x25};
    if (!rightCheck)
        header[11] ^= 1;
    // The 388 bytes added here are filler: TestUnpacker never looks at the packed data.
    header.resize(400, 0x11);
    return header;
}

std::vector<uint8_t> unpacked;   // what the test unpacker gives
bool TestUnpacker(std::span<const uint8_t>, std::vector<uint8_t>& sectors, std::string& reason)
{
    // An empty vector stands for a damaged image: the unpacker returns false with a reason and
    // leaves sectors untouched.
    if (unpacked.empty()) {
        reason = "cannot read TeleDisk image: damaged";
        return false;
    }
    sectors = unpacked;
    return true;
}

TEST_F(ArchiveScanTest, DiskImagesAreRecognisedBySizeRecordsAndMarks)
{
    std::vector<uint8_t> noBlock = DisketteImage(false);
    // The sector size is a little-endian word at offsets 11 and 12, and 512 is 0x0200, so clearing
    // the high byte makes it 0. The file keeps its diskette size, which alone must not be enough.
    noBlock[12] = 0;   // 0 bytes a sector
    std::vector<uint8_t> bareVolume(3u << 20, 0);
    const Sector boot = MakeHardDiskBoot(0x44);
    std::copy(boot.begin(), boot.end(), bareVolume.begin());
    std::vector<uint8_t> noVolume = HardDiskImage(false, false);
    // The partition record stays intact and still points here, but the sector it points to no
    // longer holds a boot record.
    std::fill_n(noVolume.begin() + HardPartitionStart * 512, 512, 0);
    std::vector<uint8_t> imageDisk(2000, 0);
    std::copy_n("IMD 1.18: 05/01/2027", 20, imageDisk.begin());
    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        ArchiveFormat format;
    };
    const Case cases[] = {
        {"diskette", DisketteImage(false), ArchiveFormat::DisketteImage},
        {"diskette size, no parameter block", noBlock, ArchiveFormat::None},
        {"partitioned hard disk", HardDiskImage(false, false), ArchiveFormat::HardDiskImage},
        {"hard disk, no volume in its partition", noVolume, ArchiveFormat::None},
        {"one volume from sector 0", bareVolume, ArchiveFormat::HardDiskImage},
        {"ImageDisk", imageDisk, ArchiveFormat::PackedDiskImage},
        {"TeleDisk", TeleDiskHeader(true), ArchiveFormat::PackedDiskImage},
        {"TD and a wrong check value", TeleDiskHeader(false), ArchiveFormat::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Bytes supplied(c.bytes);
        const HandleResult opened = DosOpenSupplied(supplied);
        EXPECT_EQ(RecognizeArchive(opened.handle), c.format);
        DosClose(opened.handle);
    }
}

TEST_F(ArchiveScanTest, DiskImageRecordsAreSearchedAsADrivesAre)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> image;
        std::vector<FindingObject> objects;   // of the findings, in order
    };
    const Case cases[] = {
        {"clean diskette", DisketteImage(false), {}},
        {"diskette boot record", DisketteImage(true), {FindingObject::BootRecord}},
        {"clean hard disk", HardDiskImage(false, false), {}},
        {"partition record", HardDiskImage(true, false), {FindingObject::PartitionRecord}},
        {"both records", HardDiskImage(true, true), {FindingObject::PartitionRecord, FindingObject::BootRecord}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The image lies inside a ZIP, so this also covers recognising an image that is itself a
        // member. Findings in its records name only DISK.IMG, since a record is not a file with a
        // name of its own.
        const ArchiveScan scan = Scan(ZipOf({{"DISK.IMG", c.image}}));
        EXPECT_TRUE(scan.uncertain.empty()) << Reasons(scan);
        // Stops the case on a wrong count, since the loop below indexes infected by the expected
        // objects.
        ASSERT_EQ(scan.infected.size(), c.objects.size());
        for (size_t i = 0; i < c.objects.size(); ++i) {
            EXPECT_EQ(scan.infected[i].object, c.objects[i]);
            EXPECT_STREQ(scan.infected[i].record->name, "Stoned");
            EXPECT_EQ(scan.infected[i].members, std::vector<std::string>{"DISK.IMG"});
            EXPECT_EQ(scan.infected[i].method, c.objects[i] == FindingObject::BootRecord
                                                   ? FindingMethod::BootRecord
                                                   : FindingMethod::PartitionRecord);
        }
    }
}

// A packed diskette is unpacked by whatever the host installed; without an
// unpacker, or when it fails, the image is uncertain with the reason.
TEST_F(ArchiveScanTest, PackedDisketteIsReadThroughTheHostsUnpacker)
{
    const std::vector<uint8_t> zip = ZipOf({{"DISK1.TD0", TeleDiskHeader(true)}});
    struct Case {
        const char* name;
        DiskImageUnpacker unpacker;
        std::vector<uint8_t> sectors;
        size_t infected;
        const char* reason;
    };
    // The expected reasons end in a semicolon because they are compared with the joined string
    // from Reasons; "" therefore also demands that nothing is uncertain.
    const Case cases[] = {
        {"unpacked", TestUnpacker, DisketteImage(true), 1, ""},
        {"damaged", TestUnpacker, {}, 0, "cannot read TeleDisk image: damaged;"},
        {"no unpacker", nullptr, {}, 0, "no reader for this diskette image format here;"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetDiskImageUnpacker(c.unpacker);
        unpacked = c.sectors;
        const ArchiveScan scan = Scan(zip);
        // Taken out again before the checks, so that neither the next case nor a later test meets
        // this unpacker.
        SetDiskImageUnpacker(nullptr);
        EXPECT_EQ(scan.infected.size(), c.infected);
        EXPECT_EQ(Reasons(scan), c.reason);
    }
}

}   // namespace
