// Repairs that are killed: the real program repairs a tree of infected
// copies with -BD and is killed with SIGKILL while a repair is under way
// (once its new file has appeared) or just after one took its place. After
// every kill each file must be its infected original or its complete
// repair, never anything between; then a run to the end repairs them all.
// Where a kill lands changes only which files are done, never what the
// test checks.
#include <gtest/gtest.h>

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <set>
#include <string>
#include <vector>

#include "tests/disinfect/repair_fixture.h"
#include "tests/support/e2e_runner.h"
#include "tests/support/running_tlvscan.h"

namespace {

constexpr int FileCount = 3;
constexpr size_t VirusLength = 2080;

std::string FileName(int i)
{
    return "F" + std::to_string(100 + i) + ".COM";
}

std::vector<uint8_t> ReadHostFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// New files that killed runs left behind, so that a new run's own is told
// from them.
std::set<std::string>& Leftovers()
{
    static std::set<std::string> names;
    return names;
}

void RememberLeftovers(const TempDirectory& tree)
{
    Leftovers().clear();
    for (const auto& entry : std::filesystem::directory_iterator(tree.path))
        Leftovers().insert(entry.path().string());
}

std::vector<std::string> Repair(const TempDirectory& tree)
{
    return {"--drive", "C:=" + tree.path, "C:\\", "-BD"};
}

}   // namespace

// True while a repair's new file stands in the tree.
bool RepairUnderWay(const TempDirectory& tree)
{
    for (const auto& entry : std::filesystem::directory_iterator(tree.path))
        if (entry.path().filename().string().rfind("TLVR", 0) == 0 && !Leftovers().count(entry.path().string()))
            return true;
    return false;
}

// Files of the repaired length (cheap to look at while the run goes on).
int Repaired(const TempDirectory& tree, const std::vector<uint8_t>& program)
{
    int count = 0;
    std::error_code error;
    for (int i = 0; i < FileCount; ++i)
        count += std::filesystem::file_size(tree / FileName(i), error) == program.size() ? 1 : 0;
    return count;
}

TEST_F(RepairTest, KilledRepairsLeaveWholeFiles)
{
    // FuManchu in front of a 2 MB program: each repair writes the program
    // into a new file, long enough for a kill to land inside it.
    std::vector<uint8_t> program = CleanCom(2 << 20);
    std::vector<uint8_t> infected = Filler(VirusLength, "virus body ");
    Put(infected, 700, PatternBytes("FuManchu"));
    Put(infected, VirusLength, program);

    const TempDirectory tree;
    auto plant = [&] {
        for (int i = 0; i < FileCount; ++i)
            tree.AddFile(FileName(i), infected);
    };
    plant();
    int killed = 0;
    for (int round = 0; round < 6; ++round) {
        RememberLeftovers(tree);
        RunningTlvscan run(Repair(tree));
        // Even rounds are killed while a repair is under way (its new file
        // seen, or missed between two looks and one more file repaired),
        // odd rounds just after a repaired file took its place. Looked for
        // without pausing, so that the moment is caught soon after it comes.
        const bool afterSwap = round % 2 == 1;
        const int before = Repaired(tree, program);
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        while (Repaired(tree, program) == before && (afterSwap || !RepairUnderWay(tree)))
            ASSERT_LT(std::chrono::steady_clock::now(), deadline) << "no repair began";
        run.Signal(SIGKILL);
        (void)run.Wait();
        killed += run.signalNumber == SIGKILL ? 1 : 0;
        int repaired = 0;
        for (int i = 0; i < FileCount; ++i) {
            SCOPED_TRACE(FileName(i) + " after kill " + std::to_string(round));
            const std::vector<uint8_t> bytes = ReadHostFile(tree / FileName(i));
            EXPECT_TRUE(bytes == infected || bytes == program) << bytes.size() << " bytes";
            repaired += bytes == program ? 1 : 0;
        }
        // Only the repair's own new files may be left beside them.
        for (const auto& entry : std::filesystem::directory_iterator(tree.path)) {
            const std::string name = entry.path().filename().string();
            const bool known = name.rfind("F", 0) == 0 || name == "TLVSCAN.LOG" ||
                               (name.rfind("TLVR", 0) == 0 && name.size() == 12 && name.substr(8) == ".$$$");
            EXPECT_TRUE(known) << name;
        }
        if (repaired == FileCount)
            plant();
    }
    EXPECT_GT(killed, 0) << "no run was killed before its end";
    ASSERT_NE(RunTlvscan(Repair(tree), {.screen = false}).exitCode, -1);
    for (int i = 0; i < FileCount; ++i)
        EXPECT_EQ(ReadHostFile(tree / FileName(i)), program) << FileName(i);
}
