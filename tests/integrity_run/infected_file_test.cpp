// A virus the integrity run finds is repaired through the file pipeline's
// entry: generic repair from the inoculation file first, then the record's
// routine, whose success counts only when the file changed.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>

#include "disinfect/disinfect.h"
#include "driver/internal/phases.h"
#include "run_state/counters.h"
#include "tests/integrity/integrity_fixture.h"
#include "tests/support/builders.h"

namespace {

int routineCalls = 0;

bool CutTo100(const char*, FileHandle handle, const SignatureRecord&, const RepairData&)
{
    ++routineCalls;
    (void)DosSeek(handle, 100, SeekOrigin::Start);
    (void)DosWrite(handle, {});
    return true;
}

bool ClaimOnly(const char*, FileHandle, const SignatureRecord&, const RepairData&)
{
    ++routineCalls;
    return true;
}

class InfectedFile : public IntegrityTest {
protected:
    // The tables again, with a signature file.
    void UseSignatureFile(const std::string& lines)
    {
        AddFile(sim, "C:\\TOLVA\\TOLVA.VIR", TextBytes(lines));
        ResetSignatureState();
        (void)LoadExternalSignatures(ConsoleTalk);
        PrepareWildcardTable();
        BuildLookupTables();
    }
    static SignatureRecord* TestVirus()
    {
        for (size_t i = 0; SignatureTable[i].name != nullptr; ++i)
            if (std::strcmp(SignatureTable[i].name, TestVirusName) == 0)
                return &SignatureTable[i];
        return nullptr;
    }
};

TEST_F(InfectedFile, GenericRepairFirstThenTheRoutine)
{
    std::vector<uint8_t> original(600);
    for (size_t i = 0; i < original.size(); ++i)
        original[i] = uint8_t(1 + i * 13 % 241);
    struct Case {
        const char* name;
        const char* keys;
        FileRoutine routine;
        bool repaired;
        int calls;
        size_t length;   // of the file afterwards
    };
    const Case cases[] = {
        {"generic repair taken", "DY", CutTo100, true, 0, 600},
        {"generic repair declined, the routine repairs", "DN", CutTo100, true, 1, 100},
        {"generic repair declined, the routine changes nothing", "DNI", ClaimOnly, false, 1,
         600 + TestVirusText.size()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        AddFile(sim, "C:\\GAMES\\PLAY.COM", original);
        ASSERT_EQ(Run(IntegrityMode::RecordInoculation, "C:\\GAMES\\PLAY.COM"), 0);
        std::vector<uint8_t> infected = original;
        infected.insert(infected.end(), TestVirusText.begin(), TestVirusText.end());
        sim.FindFile("C:\\GAMES\\PLAY.COM")->bytes = infected;
        SignatureRecord& virus = *TestVirus();
        virus.routine = RepairRoutine::DisinfectSunday;
        const FileRoutineReplacement replaced(RepairRoutine::DisinfectSunday, c.routine);
        routineCalls = 0;
        TypeKeys(sim, c.keys);
        FileHandle handle = DosOpen("C:\\GAMES\\PLAY.COM", OpenMode::Read).handle;
        EXPECT_EQ(HandleInfectedFile("C:\\GAMES\\PLAY.COM", virus, RepairData{}, handle, "C:\\INOC.TLO"), c.repaired);
        EXPECT_EQ(routineCalls, c.calls);
        const std::vector<uint8_t> after = FileBytes(sim, "C:\\GAMES\\PLAY.COM");
        EXPECT_EQ(after.size(), c.length);
        if (c.calls == 0) {
            EXPECT_EQ(after, original);
        }
        DosClose(handle);
        TearDown();
    }
}

// WW2048(com) has no public scan string, so its built-in record never
// matches; a record of that name in the signature file reaches its
// routine, in the integrity run as in the pipeline.
TEST_F(InfectedFile, RecordingRepairsWithTheRoutineOfAUserRecord)
{
    const std::string pattern = "user WW2048 com!";
    std::string hex;
    for (const unsigned char ch : pattern) {
        char pair[3];
        std::snprintf(pair, sizeof pair, "%02X", ch);
        hex += pair;
    }
    UseSignatureFile("P WW2048(com) " + hex + "\r\n");
    std::vector<uint8_t> clean(3000);
    for (size_t i = 0; i < clean.size(); ++i)
        clean[i] = uint8_t("clean host program "[i % 19]);
    // The virus: 2048 bytes behind the host, the host's first 32 bytes and
    // the mark 0ABBh 292 bytes before the end, its own start over the host's.
    std::vector<uint8_t> infected = clean;
    infected.resize(clean.size() + 2048, uint8_t('v'));
    std::copy(pattern.begin(), pattern.end(), infected.begin() + long(clean.size()) + 100);
    const size_t saved = infected.size() - 292;
    std::copy(clean.begin(), clean.begin() + 32, infected.begin() + long(saved));
    infected[saved + 32] = 0xBB;
    infected[saved + 33] = 0x0A;
    std::fill(infected.begin(), infected.begin() + 32, uint8_t('V'));
    AddFile(sim, "C:\\GAMES\\PLAY.COM", infected);
    TypeKeys(sim, "D");
    ASSERT_EQ(Run(IntegrityMode::RecordProtection, "C:\\GAMES\\PLAY.COM"), 0);
    EXPECT_EQ(FileBytes(sim, "C:\\GAMES\\PLAY.COM"), clean);
    EXPECT_THAT(sim.transcript, testing::HasSubstr("`WW2048(com) Virus' found in file"));
    EXPECT_EQ(scanCounters.virusesRemoved, 1);
}

}   // namespace
