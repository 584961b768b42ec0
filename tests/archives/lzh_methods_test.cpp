// LZH members of the LArc methods (-lzs-, -lz5-, and -lz4- stored), made by
// the test encoder: decoded and scanned; a damaged member, or one in a
// header LArc never writes, is uncertain with its reason, never clean.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "archives/archives.h"
#include "driver/internal/phases.h"
#include "run_state/settings.h"
#include "signatures/signatures.h"
#include "tests/support/lzh_builder.h"
#include "tests/support/sim_test.h"
#include "tests/support/test_virus.h"

namespace {

class Bytes final : public SuppliedFile {
public:
    explicit Bytes(std::vector<uint8_t> bytes) : bytes(std::move(bytes)) {}
    [[nodiscard]] uint32_t Size() const override { return uint32_t(bytes.size()); }
    CountResult ReadAt(uint32_t offset, std::span<uint8_t> out) override
    {
        const size_t count = offset < bytes.size() ? std::min(out.size(), bytes.size() - offset) : 0;
        std::copy_n(bytes.begin() + long(offset), count, out.begin());
        return {DosError::None, uint32_t(count)};
    }
    std::vector<uint8_t> bytes;
};

// A program that packs well and badly in turns, the virus at offset.
std::vector<uint8_t> Program(size_t size, size_t offset)
{
    std::vector<uint8_t> bytes(size);
    uint32_t seed = 12345;
    for (size_t i = 0; i < size; ++i) {
        seed = seed * 1103515245u + 12345u;
        bytes[i] = (i / 256) % 2 == 0 ? uint8_t(seed >> 24) : uint8_t("MOV AX,BX "[i % 10]);
    }
    if (offset != 0)
        std::copy(TestVirusText.begin(), TestVirusText.end(), bytes.begin() + long(offset));
    return bytes;
}

class LzhMethods : public SimTest {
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
    ArchiveScan Scan(std::vector<uint8_t> bytes)
    {
        Bytes file(std::move(bytes));
        const HandleResult opened = DosOpenSupplied(file);
        EXPECT_EQ(opened.error, DosError::None);
        const ArchiveScan scan = ScanArchive(opened.handle, ArchiveFormat::Lzh, {.enabled = true});
        DosClose(opened.handle);
        return scan;
    }
};

// The first header's sum, made right again after a change to the header.
void Resum(std::vector<uint8_t>& archive)
{
    uint8_t sum = 0;
    for (size_t i = 2; i < size_t(archive[0]) + 2; ++i)
        sum = uint8_t(sum + archive[i]);
    archive[1] = sum;
}

std::string Reasons(const ArchiveScan& scan)
{
    std::string all;
    for (const ArchiveFinding& finding : scan.uncertain)
        all += finding.reason + ";";
    return all;
}

TEST_F(LzhMethods, EachMethodIsDecodedAndScanned)
{
    for (const char* method : {"-lzs-", "-lz5-", "-lz4-"}) {
        SCOPED_TRACE(method);
        // The virus past the first ring's worth, a clean program after.
        const ArchiveScan scan =
            Scan(LzhOf({{"GAMES/PLAY.COM", Program(9000, 6000), method}, {"CLEAN.COM", Program(3000, 0), method}}, 0));
        EXPECT_TRUE(scan.uncertain.empty()) << Reasons(scan);
        ASSERT_EQ(scan.infected.size(), 1u);
        EXPECT_EQ(scan.infected[0].members, std::vector<std::string>{"GAMES\\PLAY.COM"});
        EXPECT_EQ(scan.membersScanned, 2u);
    }
}

// Damage where the decoder meets it: the member is uncertain with its
// reason, what could be read is still scanned, the next member still read.
TEST_F(LzhMethods, DamagedMembersAreUncertainWithTheirReason)
{
    const std::vector<uint8_t> infected = Program(9000, 6000);
    const std::vector<uint8_t> clean = Program(3000, 0);
    struct Case {
        const char* name;
        const char* method;
        int level;
        void (*damage)(std::vector<uint8_t>& archive, size_t firstData, size_t firstPacked);
        const char* reason;   // the first uncertain finding's, "" for none
        size_t infected;
    };
    const Case cases[] = {
        {"a byte of data changed", "-lz5-", 0, [](std::vector<uint8_t>& a, size_t at, size_t) { a[at + 9] ^= 0x40; },
         "damaged: its CRC is wrong", 1},
        {"the stated size one more", "-lzs-", 0,
         [](std::vector<uint8_t>& a, size_t, size_t) {
             ++a[11];
             Resum(a);
         },
         "damaged: its data ends early", 1},
        {"the packed size past the end", "-lz5-", 0,
         [](std::vector<uint8_t>& a, size_t, size_t) {
             a[10] = 0x7F;
             Resum(a);
         },
         "damaged: a member reaches past the archive's end", 0},
        {"the header's size too short for its name", "-lzs-", 0,
         [](std::vector<uint8_t>& a, size_t, size_t) { a[0] = 10; }, "", 0},
        {"a level 1 header", "-lzs-", 1, nullptr, "Unrecognized archive format", 0},
        {"a level 2 header", "-lz5-", 2, nullptr, "Unrecognized archive format", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> archive =
            LzhOf({{"PLAY.COM", infected, c.method}, {"CLEAN.COM", clean, c.method}}, c.level);
        const size_t firstData = size_t(archive[0]) + 2;
        const size_t firstPacked = size_t(archive[7] | archive[8] << 8);
        if (c.damage != nullptr)
            c.damage(archive, firstData, firstPacked);
        const ArchiveScan scan = Scan(archive);
        ASSERT_FALSE(scan.uncertain.empty());
        if (c.reason[0] != '\0') {
            EXPECT_EQ(scan.uncertain[0].reason, c.reason);
        }
        EXPECT_EQ(scan.infected.size(), c.infected);
    }
}

}   // namespace
