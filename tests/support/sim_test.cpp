// SimTest fixture and the simulated machine's test helpers.
#include "tests/support/sim_test.h"

#include <unistd.h>

#include <cstdio>

namespace {

// A forked child inherits this value while its own getpid() differs, which is how the two are told
// apart.
pid_t testProcess = 0;

// A run that ends inside a test would end the test process with the run's
// status, often 0, and the test would pass unseen: it fails instead. A death
// test's forked child, and RunProgramOnSim's child with its own observer,
// end as the program ends.
void FailRunEndedInsideTest(const SimMachine& machine)
{
    if (getpid() != testProcess)
        return;
    std::fprintf(stderr,
                 "the program ended the run (status %u) inside the test; a test of a run that ends "
                 "uses RunProgramOnSim or a death test\n",
                 unsigned(machine.exitCode));
    std::fflush(stderr);
    // Status 1 makes the test program fail whatever status the simulated run ended with.
    _exit(1);
}

}   // namespace

void SimTest::SetUp()
{
    // Recorded before the observer is set, which compares against it.
    testProcess = getpid();
    sim.exitObserver = FailRunEndedInsideTest;
    InstallBackend(&sim);
    StartRun();
}

void SimTest::TearDown()
{
    InstallBackend(nullptr);
}

void AddFile(SimMachine& sim, const std::string& path, std::vector<uint8_t> bytes, uint8_t attributes)
{
    sim.AddFile(path, std::move(bytes), attributes);
}

void AddDirectory(SimMachine& sim, const std::string& path, uint8_t attributes)
{
    sim.AddDirectory(path, attributes);
}

// Returns a copy. A missing file fails the test but does not stop it, and the caller goes on with
// an empty vector; FileExists asks without failing.
std::vector<uint8_t> FileBytes(SimMachine& sim, const std::string& path)
{
    const SimFile* file = sim.FindFile(path);
    if (file == nullptr) {
        ADD_FAILURE() << "no file " << path;
        return {};
    }
    return file->bytes;
}

bool FileExists(SimMachine& sim, const std::string& path)
{
    return sim.FindFile(path) != nullptr;
}

namespace {
// Rows count from 1, and a row outside the screen gives an empty text without a failure, unlike
// CellAt.
std::string RowText(const Cell (&screen)[ScreenRowsMax][ScreenColumns], int row)
{
    if (row < 1 || row > ScreenRowsMax)
        return {};
    std::string text;
    for (const Cell& cell : screen[row - 1])
        text += char(cell.character);
    // In a blank row nothing is found, and npos + 1 wraps to 0, so the whole text is erased.
    text.erase(text.find_last_not_of(' ') + 1);
    return text;
}
}   // namespace

std::string ScreenRowText(const SimMachine& sim, int row)
{
    return RowText(sim.screen, row);
}

std::string KeyScreenRowText(const SimMachine& sim, int row)
{
    return RowText(sim.keyScreen, row);
}

// Each row ends with a line break, blank ones too, so line n of the text is screen row n.
std::string ScreenText(const SimMachine& sim)
{
    std::string text;
    for (int row = 1; row <= ScreenRowsMax; ++row)
        text += ScreenRowText(sim, row) + "\n";
    return text;
}

Cell CellAt(const SimMachine& sim, int column, int row)
{
    if (row < 1 || row > ScreenRowsMax || column < 1 || column > ScreenColumns) {
        ADD_FAILURE() << "cell (" << column << ", " << row << ") is off the screen";
        return {};
    }
    // The column comes first in the arguments but the row first in the array, and both count from
    // 1.
    return sim.screen[row - 1][column - 1];
}

namespace {
void AppendKeys(SimMachine& sim, std::string_view text, bool typedAhead)
{
    for (const char c : text)
        sim.keys.push_back({uint8_t(c), 0, typedAhead});
}
}   // namespace

void TypeKeys(SimMachine& sim, std::string_view text)
{
    AppendKeys(sim, text, false);
}

void TypeAhead(SimMachine& sim, std::string_view text)
{
    AppendKeys(sim, text, true);
}

void TypeExtended(SimMachine& sim, uint8_t scanCode, bool typedAhead)
{
    // An extended key has character 0 and its scan code in the second field; AppendKeys fills them
    // the other way round.
    sim.keys.push_back({0, scanCode, typedAhead});
}
