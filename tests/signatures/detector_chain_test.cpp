// The detector chain and the known clean files that withdraw a hit.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "signatures/signatures.h"
#include "tests/signatures/signature_fixture.h"
#include "tests/support/detector_fixtures.h"

namespace {

// Fixture of the chain tests. SetUp prepares the tables, and Open turns a byte vector into a
// handle that a test can pass straight to RunDetectorChain or ApplyCleanExceptions. Googletest
// builds a new fixture object for each test, so the file counter starts at 0 again.
class DetectorChain : public SignatureTest {
protected:
    void SetUp() override
    {
        SignatureTest::SetUp();
        PrepareTables();
    }
    // Every call makes a file of its own, so a handle does not share its read position with one
    // from an earlier call. The open is checked with EXPECT because ASSERT needs a void function;
    // after a failed open the test goes on with whatever handle came back.
    FileHandle Open(const std::vector<uint8_t>& bytes)
    {
        const std::string path = "C:\\F" + std::to_string(++files) + ".COM";
        AddFile(sim, path, bytes);
        const HandleResult opened = DosOpen(path.c_str(), OpenMode::Read);
        EXPECT_EQ(opened.error, DosError::None);
        return opened.handle;
    }
    int files = 0;
};

// Overwrites in place and never grows the file, so offset plus bytes.size() must lie within it.
// The ten bytes planted at 120944 end at 120953, inside a file of 130000.
void Plant(std::vector<uint8_t>& file, size_t offset, const std::vector<uint8_t>& bytes)
{
    std::copy(bytes.begin(), bytes.end(), file.begin() + long(offset));
}

TEST_F(DetectorChain, AHitSoFarIsKeptWithoutReading)
{
    const SignatureRecord* record = RecordNamed("Abraxash-1");
    ASSERT_NE(record, nullptr);
    sim.faults.push_back({"", SimOperation::Read, DosError::ReadFault, -1});
    EXPECT_EQ(RunDetectorChain(FileHandle{}, record), record);
    EXPECT_EQ(RunDetectorChain(Open(std::vector<uint8_t>(600)), record), record);
}

TEST_F(DetectorChain, AHitSoFarLeavesTheFileUnread)
{
    // A file the first member would report, whose first read would fail:
    // the fault is still pending afterwards, so nothing read it.
    const SignatureRecord* record = RecordNamed("Abraxash-1");
    ASSERT_NE(record, nullptr);
    const FileHandle file = Open(TremorFile());
    // Open has to run first, since the path is rebuilt from the counter it raises; for this first
    // file that is C:\F1.COM.
    sim.faults.push_back({"C:\\F" + std::to_string(files) + ".COM", SimOperation::Read, DosError::ReadFault, 1});
    EXPECT_EQ(RunDetectorChain(file, record), record);
    EXPECT_EQ(sim.faults.back().count, 1);
    (void)RunDetectorChain(file, nullptr);   // the fault meets the first read
    // Shows that the fault was armed: with a path that fits no file the count would also stay 1,
    // and the check above would pass without proving anything.
    EXPECT_EQ(sim.faults.back().count, 0);
}

TEST_F(DetectorChain, EveryMemberReportsThroughTheChain)
{
    const std::vector<uint8_t> tpe = EncryptedWindow(TpePlaintext, PlaintextRun::A, WindowCipher::Sliding, 7, 3);
    // The third argument of EncryptorFile below adds a loop: a NuKE window is reported only with
    // one, a TPE window without it.
    const std::vector<uint8_t> nuke = EncryptedWindow(NukePlaintext, PlaintextRun::B, WindowCipher::Add, 0x1111);
    struct Case {
        const char* name;
        std::vector<uint8_t> file;
        const char* expected;   // a detector record, or nullptr for a clean file
    };
    // The last three rows are controls: two programs that just end through INT 21h function 4Ch,
    // and 5000 zero bytes, must pass the whole chain without a hit.
    const Case cases[] = {
        {"Tremor", TremorFile(), "Tremor"},
        {"1260", EncryptedBodyFile({.plain = Plain1260}), "1260"},
        {"V2P6", V2p6File(V2p6Code(V2p6Body(), 0xFA)), "V2P6"},
        {"Casper", EncryptedBodyFile({.plain = PlainCasper}), "Casper"},
        {"Tequila", TequilaFile(), "Tequila"},
        {"Necros", NecrosFile(16, 2000), "Necros"},
        {"Maltese Amoeba COM", AmoebaFile({}), "Maltese Amoeba"},
        {"Maltese Amoeba EXE", AmoebaFile({.exe = true}), "Maltese Amoeba"},
        {"Mutation Engine", MteFile(MteCode(MteKind::SubtractNegate, 2)), "Mutation EngineG"},
        {"TPE", EncryptorFile(tpe, true, false), "TPE encryptor"},
        {"NuKE", EncryptorFile(nuke, false, true), "NUKE encryptor"},
        {"S_Bug", ComWithEntry(0x100, SBugCode(15), 0x3000), "S_Bug decryptor"},
        {"clean COM", ComWithEntry(0x100, Hex("B4 4C CD 21"), 0x3000), nullptr},
        {"clean EXE", ExeWithEntry(0x10, Hex("B8 00 4C CD 21"), 0x3000), nullptr},
        {"zeros", std::vector<uint8_t>(5000), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const SignatureRecord* found = RunDetectorChain(Open(c.file), nullptr);
        EXPECT_EQ(found, c.expected != nullptr ? DetectorNamed(c.expected) : nullptr)
            << (found != nullptr ? found->name : "none");
    }
}

TEST_F(DetectorChain, TheEarlierMemberNamesAFileTwoWouldReport)
{
    // The 1260 body decrypted, and Casper's bytes in clear behind it: both
    // detectors report the file alone; 1260 stands earlier in the chain.
    const std::vector<uint8_t> both = EncryptedBodyFile({.plain = Plain1260, .extraPlain = PlainCasper});
    // Both single hits are asserted first, because the last line says something about order only
    // if each detector reports the file by itself. Each call gets a fresh copy and handle.
    ASSERT_EQ(Detect1260(Open(both)), DetectorNamed("1260"));
    ASSERT_EQ(DetectCasper(Open(both)), DetectorNamed("Casper"));
    EXPECT_EQ(RunDetectorChain(Open(both), nullptr), DetectorNamed("1260"));
}

TEST_F(DetectorChain, FindsAWildcardPatternAtTheStart)
{
    // A wildcard record that is searched everywhere (not only at a
    // position), planted with any-byte and gap elements as zero bytes.
    const SignatureRecord* chosen = nullptr;
    for (size_t i = 0; i < BuiltinWildcardSignatures && chosen == nullptr; ++i) {
        // A record counts as positioned when its own address appears in WildcardPositionTable,
        // which a null record ends.
        bool positioned = false;
        for (size_t k = 0; WildcardPositionTable[k].record != nullptr; ++k)
            positioned = positioned || WildcardPositionTable[k].record == &WildcardTable[i];
        if (!positioned && Searchable(WildcardTable[i]) && WildcardTable[i].pattern[0] != WildcardAnyByte &&
            WildcardTable[i].pattern[0] != 0xE9 && WildcardTable[i].pattern[0] != 0xE8 &&
            WildcardTable[i].pattern[0] != 'M')
            chosen = &WildcardTable[i];
    }
    ASSERT_NE(chosen, nullptr);
    std::vector<uint8_t> bytes(2000);
    for (size_t k = 0; k < chosen->length; ++k) {
        const uint8_t element = chosen->pattern[k];
        // The pattern goes in at offset 10, one file byte for each element, a gap included: 12h,
        // any byte, 34h would become 12 00 34 at offsets 10 to 12.
        bytes[10 + k] = element == WildcardAnyByte || element == WildcardGap ? 0 : element;
    }
    EXPECT_EQ(RunDetectorChain(Open(bytes), nullptr), chosen);
    // The same size in zeros gives no hit, so the hit above comes from the planted bytes.
    EXPECT_EQ(RunDetectorChain(Open(std::vector<uint8_t>(2000)), nullptr), nullptr);
}

TEST_F(DetectorChain, CleanFileExceptionsWithdrawTheirHit)
{
    const SignatureRecord* holo = WildcardNamed("Holo (W)");
    const SignatureRecord* virus101 = WildcardNamed("Virus 101 (W)");
    const SignatureRecord* other = RecordNamed("Abraxash-1");
    ASSERT_NE(holo, nullptr);
    ASSERT_NE(virus101, nullptr);
    const std::vector<uint8_t> holoFirst = {0x6F, 0x20, 0x28, 0x57, 0x29, 0x00, 0x1E, 0x07, 0xBB, 0x15};
    const std::vector<uint8_t> holoSecond = {0x57, 0x29, 0x00, 0xBB, 0x15, 0x00, 0x2E, 0x80, 0x37, 0x3F};
    const std::vector<uint8_t> virus101First = {0xB7, 0x01, 0xB4, 0x3F, 0x8B, 0x37, 0xB4, 0x3F, 0xB3, 0x03};

    std::vector<uint8_t> first(130000);
    Plant(first, 120944, holoFirst);
    std::vector<uint8_t> changed = first;
    // Offset 120953 holds the last of the ten planted bytes (120944 + 9), so nine of the ten still
    // match.
    changed[120953] ^= 1;
    std::vector<uint8_t> second(60000);
    Plant(second, 58550, holoSecond);
    std::vector<uint8_t> cutShort(first.begin(), first.begin() + 120953);   // one byte short
    std::vector<uint8_t> oneOhOne(60000);
    Plant(oneOhOne, 56784, virus101First);
    SignatureRecord upperCase = *holo;
    upperCase.name = "HOLO (W)";

    struct Case {
        const char* name;
        const SignatureRecord* record;
        std::vector<uint8_t> file;
        bool withdrawn;
    };
    // An exception belongs to one record: the first Holo file withdraws a Holo hit, but leaves a
    // Virus 101 hit and an Abraxash-1 hit as they are.
    const Case cases[] = {
        {"first Holo file", holo, first, true},
        {"one byte changed, no second file", holo, changed, false},
        {"second Holo file", holo, second, true},
        {"shorter than offset plus 10", holo, cutShort, false},
        {"Virus 101 file", virus101, oneOhOne, true},
        {"Holo bytes under another name", other, first, false},
        {"name differs in case only", &upperCase, first, false},
        {"Holo bytes for Virus 101", virus101, first, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ApplyCleanExceptions(c.record, Open(c.file)), c.withdrawn ? nullptr : c.record);
    }
    // With no hit there is nothing to withdraw, so null stays null even on a file that holds the
    // Holo bytes.
    EXPECT_EQ(ApplyCleanExceptions(nullptr, Open(first)), nullptr);
}

}   // namespace
