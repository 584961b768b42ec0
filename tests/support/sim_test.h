// The fixture for tests on the simulated machine: a fresh SimMachine is
// installed and the run state reset before every test.
//
//   TEST_F(SimTest, ...) {
//       AddFile(sim, "C:\\GAMES\\PLAY.COM", Hex("E9 10 00"));
//       TypeKeys(sim, "y\r");
//       ...
//       EXPECT_EQ(ScreenRowText(sim, 10), "...");
//   }
#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/simulated/sim_machine.h"
#include "run_state/run.h"
#include "tests/support/builders.h"

class SimTest : public testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    SimMachine sim;
};

// Adds a file (and its directories) to the machine; the drive becomes present.
void AddFile(SimMachine& sim, const std::string& path, std::vector<uint8_t> bytes, uint8_t attributes = 0);
void AddDirectory(SimMachine& sim, const std::string& path, uint8_t attributes = 0);
// The file's bytes, or an empty vector with a test failure when it is missing.
std::vector<uint8_t> FileBytes(SimMachine& sim, const std::string& path);
[[nodiscard]] bool FileExists(SimMachine& sim, const std::string& path);

// The characters of a screen row (1-based), trailing blanks removed.
std::string ScreenRowText(const SimMachine& sim, int row);
// The same row as the screen stood at the last key read.
std::string KeyScreenRowText(const SimMachine& sim, int row);
// The whole screen, one trimmed row a line.
std::string ScreenText(const SimMachine& sim);
Cell CellAt(const SimMachine& sim, int column, int row);

// Appends keys to the script: typed when the program waits for a key.
void TypeKeys(SimMachine& sim, std::string_view text);
// Appends keys already typed when the program looks (seen by the
// key-available test, eaten by type-ahead discarding).
void TypeAhead(SimMachine& sim, std::string_view text);
// Appends an extended key (F1 3Bh, Up 48h, Down 50h, Left 4Bh, Right 4Dh).
void TypeExtended(SimMachine& sim, uint8_t scanCode, bool typedAhead = false);
inline constexpr uint8_t ScanF1 = 0x3B;
inline constexpr uint8_t ScanUp = 0x48;
