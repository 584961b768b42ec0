// The DOS-era ZIP methods through the ZIP reader: members shrunk, reduced
// (each factor) and imploded (each window, with and without the literal
// tree) by the packers in tests/support come back byte for byte, read in
// small pieces so that every state carries across a read; Info-ZIP's unzip
// agrees with the packers where it reads the method (Debian's is built
// without reduce, so a reduced stream laid out by hand pins that one); a
// damaged stream or a wrong CRC fails the member
// with its reason, and a virus in such a member is found.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "archives/archives.h"
#include "archives/internal/member_reader.h"
#include "driver/internal/phases.h"
#include "signatures/signatures.h"
#include "tests/support/disk_images.h"
#include "tests/support/e2e_runner.h"
#include "tests/support/sim_test.h"
#include "tests/support/test_virus.h"
#include "tests/support/zip_encoder.h"

namespace {

class Bytes final : public SuppliedFile {
public:
    explicit Bytes(std::vector<uint8_t> bytes) : bytes(std::move(bytes)) {}
    [[nodiscard]] uint32_t Size() const override { return uint32_t(bytes.size()); }
    CountResult ReadAt(uint32_t offset, std::span<uint8_t> out) override
    {
        if (offset >= bytes.size())
            return {DosError::None, 0};
        const size_t count = std::min(out.size(), bytes.size() - offset);
        std::copy_n(bytes.begin() + long(offset), count, out.begin());
        return {DosError::None, uint32_t(count)};
    }
    std::vector<uint8_t> bytes;
};

struct Packing {
    const char* label;
    OldZipPacking packing;
};
// Whether the host's unzip reads reduce (a build without it says so).
bool UnzipReduces()
{
    int status = 0;
    return Shell("unzip -v", &status).find("unreducing method not supported") == std::string::npos;
}
const Packing Packings[] = {
    {"shrink", {.method = OldZipMethod::Shrink}},
    {"reduce1", {.method = OldZipMethod::Reduce, .factor = 1}},
    {"reduce2", {.method = OldZipMethod::Reduce, .factor = 2}},
    {"reduce3", {.method = OldZipMethod::Reduce, .factor = 3}},
    {"reduce4", {.method = OldZipMethod::Reduce, .factor = 4}},
    {"implode4k2", {.method = OldZipMethod::Implode, .window8K = false, .literalTree = false}},
    {"implode4k3", {.method = OldZipMethod::Implode, .window8K = false, .literalTree = true}},
    {"implode8k2", {.method = OldZipMethod::Implode, .window8K = true, .literalTree = false}},
    {"implode8k3", {.method = OldZipMethod::Implode, .window8K = true, .literalTree = true}},
};

std::vector<uint8_t> RandomBytes(size_t size, uint32_t seed)
{
    std::mt19937 random(seed);
    std::vector<uint8_t> bytes(size);
    for (uint8_t& b : bytes)
        b = uint8_t(random());
    return bytes;
}

// Text-like bytes: words from a small vocabulary, so matches of every
// length and distance occur, far apart ones included.
std::vector<uint8_t> Words(size_t size, uint32_t seed)
{
    static const char* const vocabulary[] = {"MOV ",  "AX, ",    "INT 21h\r\n", "JMP ",   "SHORT ", "\x90\x90",
                                             "CALL ", "RET\r\n", "DB 0\r\n",    "LOOP\t", "PUSH ",  "\x90"};
    std::mt19937 random(seed);
    std::vector<uint8_t> bytes;
    while (bytes.size() < size) {
        const std::string word = vocabulary[random() % std::size(vocabulary)];
        bytes.insert(bytes.end(), word.begin(), word.end());
        if (random() % 7 == 0)
            bytes.push_back(uint8_t(random()));
    }
    bytes.resize(size);
    return bytes;
}

struct Shape {
    const char* name;   // the member's name
    std::vector<uint8_t> bytes;
};

std::vector<Shape> Shapes()
{
    std::vector<uint8_t> mixed = Words(40000, 3);
    const std::vector<uint8_t> noise = RandomBytes(30000, 4);
    mixed.insert(mixed.end(), noise.begin(), noise.end());
    mixed.insert(mixed.end(), mixed.begin(), mixed.begin() + 9000);   // a repeat from far beyond any window
    return {
        {"EMPTY.COM", {}},
        {"ONE.COM", {0x90}},
        {"DLE.COM", std::vector<uint8_t>(700, 0x90)},    // reduce's escape byte, and a run of it
        {"ZEROS.COM", std::vector<uint8_t>(50000, 0)},   // the longest matches, one after another
        {"WORDS.COM", Words(20000, 1)},
        {"RANDOM.COM", RandomBytes(70000, 2)},   // shrink's table fills and is cleared
        {"MIXED.COM", mixed},
    };
}

// Every member of the ZIP, read in pieces of an odd size; a failure's
// reason in place of its bytes.
std::vector<std::pair<std::string, std::vector<uint8_t>>> ReadAll(const std::vector<uint8_t>& zip,
                                                                  std::string& failures)
{
    std::vector<std::pair<std::string, std::vector<uint8_t>>> members;
    Bytes file(zip);
    const HandleResult opened = DosOpenSupplied(file);
    EXPECT_EQ(opened.error, DosError::None);
    std::string reason;
    std::unique_ptr<MemberReader> reader = OpenMemberReader(opened.handle, ArchiveFormat::Zip, reason);
    EXPECT_NE(reader, nullptr) << reason;
    MemberHeader header;
    while (reader != nullptr) {
        const ReadStep next = reader->Next(header);
        if (next.status != ReadStatus::Ok) {
            if (next.status == ReadStatus::Failed)
                failures += next.reason + ";";
            break;
        }
        std::vector<uint8_t> bytes;
        uint8_t piece[777];
        for (;;) {
            const ReadStep step = reader->Read(piece);
            if (step.status == ReadStatus::Failed) {
                failures += header.name + ": " + step.reason + ";";
                break;
            }
            if (step.count == 0)
                break;
            bytes.insert(bytes.end(), piece, piece + step.count);
        }
        members.emplace_back(header.name, std::move(bytes));
    }
    reader.reset();
    DosClose(opened.handle);
    return members;
}

class ZipMethods : public SimTest {};

TEST_F(ZipMethods, EveryPackingOfEveryShapeReadsBackAndUnzipAgrees)
{
    const bool haveUnzip = [] {
        int status = 0;
        (void)Shell("command -v unzip >/dev/null 2>&1", &status);
        return status == 0;
    }();
    const std::vector<Shape> shapes = Shapes();
    TempDirectory scratch;
    for (const Packing& p : Packings) {
        std::vector<OldZipMember> members;
        for (const Shape& shape : shapes)
            members.push_back({shape.name, shape.bytes, p.packing});
        const std::vector<uint8_t> zip = OldZipOf(members);
        std::string failures;
        const auto read = ReadAll(zip, failures);
        EXPECT_EQ(failures, "") << p.label;
        ASSERT_EQ(read.size(), shapes.size()) << p.label;
        for (size_t i = 0; i < shapes.size(); ++i) {
            EXPECT_EQ(read[i].first, shapes[i].name) << p.label;
            EXPECT_TRUE(read[i].second == shapes[i].bytes)
                << p.label << " " << shapes[i].name << ": " << read[i].second.size() << " bytes";
        }
        if (!haveUnzip || (p.packing.method == OldZipMethod::Reduce && !UnzipReduces()))
            continue;
        const std::string path = scratch / (std::string(p.label) + ".zip");
        WriteWholeHostFile(path, zip);
        int status = 0;
        const std::string tested = Shell("unzip -tqq '" + path + "'", &status);
        EXPECT_EQ(status, 0) << p.label << ": " << tested;
        for (const Shape& shape : shapes) {
            if (shape.bytes.empty())
                continue;
            const std::string out = scratch / "out.bin";
            (void)Shell("unzip -p '" + path + "' " + shape.name + " > '" + out + "'", &status);
            EXPECT_TRUE(ReadWholeHostFile(out) == shape.bytes) << p.label << " " << shape.name;
        }
    }
}

// Members of the old methods beside ones libarchive reads, under the same
// name: each is matched with its own directory entry, whatever bytes its
// name holds.
TEST_F(ZipMethods, OldMembersAmongOthersAreMatchedByTheirPlace)
{
    const std::vector<uint8_t> first = Words(3000, 5);
    const std::vector<uint8_t> second = RandomBytes(2000, 6);
    const std::vector<uint8_t> third = Words(5000, 7);
    const std::vector<uint8_t> zip = OldZipOf({
        {"A.COM", first, {.method = OldZipMethod::Stored}},
        {"A.COM", second, {.method = OldZipMethod::Shrink}},
        {"DIR/B.COM", third, {.method = OldZipMethod::Implode, .window8K = true}},
        {"A.COM", third, {.method = OldZipMethod::Stored}},
        {"\232BER.COM", first, {.method = OldZipMethod::Reduce, .factor = 3}},   // a name in code page 437
    });
    std::string failures;
    const auto read = ReadAll(zip, failures);
    EXPECT_EQ(failures, "");
    ASSERT_EQ(read.size(), 5u);
    EXPECT_TRUE(read[0].second == first);
    EXPECT_TRUE(read[1].second == second);
    EXPECT_EQ(read[2].first, "DIR\\B.COM");
    EXPECT_TRUE(read[2].second == third);
    EXPECT_TRUE(read[3].second == third);
    EXPECT_TRUE(read[4].second == first);
}

// Reduce streams laid out by hand: 256 empty follower sets (six zero bits
// each, 192 bytes), then bytes as they are; 90h starts a copy (factor 1:
// the length less 3 in the low seven bits, then the distance less 1).
TEST_F(ZipMethods, HandLaidReduceStreamsDecodeAsTheFormatSays)
{
    struct Case {
        const char* what;
        std::vector<uint8_t> stream;   // after the sets
        std::vector<uint8_t> expected;
    };
    const Case cases[] = {
        {"a copy overlapping itself, then an escaped 90h",
         {'A', 'B', 0x90, 3, 1, 0x90, 0},
         {'A', 'B', 'A', 'B', 'A', 'B', 'A', 'B', 0x90}},
        {"a copy from before the start reads zeros", {0x90, 1, 9, 'C'}, {0, 0, 0, 0, 'C'}},
        {"a long length: 7Fh and one more byte", {'Z', 0x90, 0x7F, 2, 0}, std::vector<uint8_t>(1 + 0x7F + 2 + 3, 'Z')},
    };
    for (const Case& c : cases) {
        OldZipStream stream;
        stream.method = 2;
        stream.packed.assign(192, 0);
        stream.packed.insert(stream.packed.end(), c.stream.begin(), c.stream.end());
        std::string failures;
        const auto read =
            ReadAll(OldZipOfStream("R.COM", stream, uint32_t(c.expected.size()), ZipCrc32(c.expected)), failures);
        EXPECT_EQ(failures, "") << c.what;
        ASSERT_EQ(read.size(), 1u) << c.what;
        EXPECT_TRUE(read[0].second == c.expected) << c.what;
    }
}

// Damage of each kind fails the member with its reason, never with bytes
// that pass for the member.
TEST_F(ZipMethods, DamagedStreamsAndWrongCrcsFailTheMember)
{
    const std::vector<uint8_t> data = Words(6000, 8);
    const uint32_t crc = ZipCrc32(data);
    const auto packed = [&](const OldZipPacking& packing) { return PackOldZip(data, packing); };
    const auto cut = [](OldZipStream s, size_t keep) {
        s.packed.resize(keep);
        return s;
    };
    const auto with = [](OldZipStream s, size_t at, uint8_t value) {
        s.packed[at] = value;
        return s;
    };
    const OldZipStream shrunk = packed({.method = OldZipMethod::Shrink});
    const OldZipStream reduced = packed({.method = OldZipMethod::Reduce, .factor = 2});
    const OldZipStream imploded = packed({.method = OldZipMethod::Implode, .literalTree = true});
    OldZipStream badMethod = shrunk;
    badMethod.method = 7;
    const uint32_t size = uint32_t(data.size());
    struct Case {
        const char* what;
        OldZipStream stream;
        uint32_t crc;
        const char* reason;
        uint32_t size;   // stated in the directory
    };
    const Case cases[] = {
        {"wrong CRC, shrink", shrunk, crc ^ 1, "wrong CRC", size},
        {"wrong CRC, reduce", reduced, crc + 1, "wrong CRC", size},
        {"wrong CRC, implode", imploded, ~crc, "wrong CRC", size},
        {"shrink cut short", cut(shrunk, shrunk.packed.size() / 2), crc, "ends early", size},
        {"reduce cut short", cut(reduced, reduced.packed.size() / 2), crc, "ends early", size},
        {"implode cut short", cut(imploded, imploded.packed.size() / 2), crc, "ends early", size},
        {"implode cut in its trees", cut(imploded, 40), crc, "damaged", size},
        // The first code of a shrunk stream is a byte's (here 1FFh).
        {"shrink first code not a byte", with(with(shrunk, 0, 0xFF), 1, 0xFF), crc, "does not decode", size},
        // A follower set larger than 32 (the first six bits).
        {"reduce set of 63", with(reduced, 0, 0x3F), crc, "does not decode", size},
        // The literal tree's description: one byte, 1 value of 16 bits.
        {"implode tree short of values", with(with(imploded, 0, 0), 1, 0x0F), crc, "does not decode", size},
        // A stated size short of the stream ends the member there: the CRC
        // of what came out is wrong. One beyond it finds the stream's end.
        {"stated size too short, shrink", shrunk, crc, "wrong CRC", size / 2},
        {"stated size too short, implode", imploded, crc, "wrong CRC", size - 1},
        {"stated size too long, reduce", reduced, crc, "damaged", size * 2},
        {"stated size too long, implode", imploded, crc, "damaged", size + 4000},
        {"method 7", badMethod, crc, "Unsupported ZIP compression method", size},
    };
    for (const Case& c : cases) {
        std::string failures;
        const auto read = ReadAll(OldZipOfStream("P.COM", c.stream, c.size, c.crc), failures);
        EXPECT_NE(failures.find(c.reason), std::string::npos) << c.what << ": " << failures;
    }
}

class ZipMethodScan : public SimTest {
protected:
    void SetUp() override
    {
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
};

TEST_F(ZipMethodScan, VirusInAMemberOfEachMethodIsFoundAndAWrongCrcLeavesItUncertain)
{
    std::vector<uint8_t> infected = Words(12000, 9);
    std::copy(TestVirusText.begin(), TestVirusText.end(), infected.begin() + 9000);
    for (const Packing& p : Packings) {
        Bytes file(OldZipOf({{"CLEAN.COM", Words(3000, 10), p.packing}, {"SUB/PROG.COM", infected, p.packing}}));
        const HandleResult opened = DosOpenSupplied(file);
        const ArchiveScan scan = ScanArchive(opened.handle, ArchiveFormat::Zip, {.enabled = true});
        DosClose(opened.handle);
        ASSERT_EQ(scan.infected.size(), 1u) << p.label;
        EXPECT_EQ(scan.infected[0].members, std::vector<std::string>{"SUB\\PROG.COM"}) << p.label;
        EXPECT_TRUE(scan.uncertain.empty()) << p.label << ": " << scan.uncertain[0].reason;
        EXPECT_EQ(scan.membersScanned, 2u) << p.label;

        Bytes damaged(OldZipOfStream("PROG.COM", PackOldZip(infected, p.packing), uint32_t(infected.size()),
                                     ZipCrc32(infected) ^ 0x100));
        const HandleResult second = DosOpenSupplied(damaged);
        const ArchiveScan bad = ScanArchive(second.handle, ArchiveFormat::Zip, {.enabled = true});
        DosClose(second.handle);
        ASSERT_EQ(bad.uncertain.size(), 1u) << p.label;
        EXPECT_EQ(bad.uncertain[0].reason, "wrong CRC") << p.label;
        EXPECT_EQ(bad.infected.size(), 1u) << p.label;   // what was read is scanned all the same
    }
}

}   // namespace
