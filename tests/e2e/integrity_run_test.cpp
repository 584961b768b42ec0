// A whole integrity run on the real program: a tree recorded with -V+ and
// -I+, some files infected or altered, verified with -V (each mismatch
// reported), repaired through the dialogs by scripted keys, and every file
// compared with its original afterwards.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/builders.h"
#include "tests/support/e2e_runner.h"
#include "tests/support/running_tlvscan.h"
#include "tests/support/test_virus.h"

using testing::HasSubstr;
using testing::Not;

namespace {

std::vector<uint8_t> Program(uint8_t seed, size_t size)
{
    std::vector<uint8_t> bytes(size);
    for (size_t i = 0; i < size; ++i)
        bytes[i] = uint8_t(1 + (i * seed + seed) % 250);
    return bytes;
}

class IntegrityRunE2e : public testing::Test {
protected:
    void SetUp() override
    {
        files = {{"GAMES/A.COM", Program(3, 400)},
                 {"GAMES/B.EXE", Program(5, 700)},
                 {"GAMES/C.COM", Program(7, 300)},
                 {"UTIL/D.COM", Program(11, 500)}};
        for (const auto& [name, bytes] : files)
            tree.AddFile(name, bytes);
        tree.AddFile("GAMES/NOTES.TXT", TextBytes("not a program"));
    }
    TlvscanRun Run(std::vector<std::string> arguments, const std::string& keys = "") const
    {
        std::vector<std::string> all = {"--drive", "C:=" + tree.path};
        if (!keys.empty())
            all.insert(all.end(), {"--keys", keys});
        all.insert(all.end(), arguments.begin(), arguments.end());
        return RunTlvscan(all);
    }
    std::vector<uint8_t> Bytes(const std::string& name) const
    {
        std::ifstream in(tree / name, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    }
    void Put(const std::string& name, const std::vector<uint8_t>& bytes) const
    {
        std::ofstream(tree / name, std::ios::binary | std::ios::trunc)
            .write(reinterpret_cast<const char*>(bytes.data()), std::streamsize(bytes.size()));
    }

    TempDirectory tree;
    std::vector<std::pair<std::string, std::vector<uint8_t>>> files;
};

TEST_F(IntegrityRunE2e, RecordInfectVerifyRepairCompare)
{
    const TlvscanRun record = Run({"-V+C:\\TOLVA.DAT", "-I+C:\\INOC.TLO", "C:\\GAMES", "C:\\UTIL", "-E"});
    ASSERT_EQ(record.exitCode, 0) << record.stdoutText;
    const std::vector<uint8_t> protection = Bytes("TOLVA.DAT");
    const std::string list(protection.begin(), protection.end());
    for (const char* entry :
         {"C=C:\\GAMES\\A.COM[", "C=C:\\GAMES\\B.EXE[", "C=C:\\GAMES\\C.COM[", "C=C:\\UTIL\\D.COM["})
        EXPECT_THAT(list, HasSubstr(entry));
    EXPECT_THAT(list, Not(HasSubstr("NOTES")));
    EXPECT_EQ(Bytes("INOC.TLO").size(), 168000u);

    // A virus that put a jump in front and its body at the end; a file
    // lengthened the same way without a known virus; a file changed inside.
    std::vector<uint8_t> infected = files[0].second;
    infected[0] = 0xE9;
    infected[1] = 0x90;
    infected[2] = 0x01;
    infected.insert(infected.end(), TestVirusText.begin(), TestVirusText.end());
    Put("GAMES/A.COM", infected);
    std::vector<uint8_t> lengthened = files[2].second;
    lengthened[0] = 0xEB;
    lengthened.insert(lengthened.end(), 200, 0x90);
    Put("GAMES/C.COM", lengthened);
    std::vector<uint8_t> inside = files[3].second;
    inside[250] ^= 0x40;
    Put("UTIL/D.COM", inside);

    const std::vector<std::string> databases = {"-VC:\\TOLVA.DAT", "-IC:\\INOC.TLO"};
    auto verify = [&](const char* target, const std::string& keys) {
        std::vector<std::string> arguments = databases;
        arguments.insert(arguments.end(), {target, "-E"});
        return Run(arguments, keys);
    };
    // Every change is reported; Esc leaves everything as it is.
    const TlvscanRun look = verify("C:", "");
    EXPECT_THAT(look.stdoutText, HasSubstr("Virus in: C:\\GAMES\\A.COM\n  `Abraxash-1 Virus' found in file"));
    EXPECT_THAT(look.stdoutText, HasSubstr("Mismatch: C:\\GAMES\\C.COM\n  Original Integrity Code: "));
    EXPECT_THAT(look.stdoutText, HasSubstr("Mismatch: C:\\UTIL\\D.COM\n  Original Integrity Code: "));
    EXPECT_THAT(look.stdoutText, Not(HasSubstr("Mismatch: C:\\GAMES\\B.EXE")));
    EXPECT_EQ(Bytes("GAMES/A.COM"), infected);
    EXPECT_EQ(Bytes("TOLVA.DAT"), protection);

    // Disinfect A (generic repair first, confirmed), repair C, try D and ignore it.
    const TlvscanRun a = verify("C:\\GAMES\\A.COM", "DY");
    EXPECT_THAT(a.screenText + a.stdoutText, Not(HasSubstr("could not")));
    const TlvscanRun c = verify("C:\\GAMES\\C.COM", "RY");
    EXPECT_EQ(c.exitCode, 0x02);   // a mismatch is reported whatever became of it
    const TlvscanRun d = verify("C:\\UTIL\\D.COM", "R{Space}I");
    EXPECT_EQ(d.exitCode, 0x02);   // the mismatch was ignored

    EXPECT_EQ(Bytes("GAMES/A.COM"), files[0].second);
    EXPECT_EQ(Bytes("GAMES/B.EXE"), files[1].second);
    EXPECT_EQ(Bytes("GAMES/C.COM"), files[2].second);
    EXPECT_EQ(Bytes("UTIL/D.COM"), inside);   // left as the user chose
    for (const std::string& name : tree.Listing())
        EXPECT_EQ(name.find("$$$"), std::string::npos) << name;
    // The databases still describe the originals.
    EXPECT_EQ(Bytes("TOLVA.DAT"), protection);
    const TlvscanRun after = verify("C:\\GAMES", "");
    EXPECT_EQ(after.exitCode, 0);
    EXPECT_THAT(after.stdoutText, Not(HasSubstr("Mismatch")));
    EXPECT_THAT(after.stdoutText, Not(HasSubstr("Virus in")));
}

// A first recording killed part-way leaves no protection file under its
// name: -V afterwards says there is none, instead of verifying a part.
TEST(IntegrityRunKilled, FirstRecordingKilledLeavesNoPartialProtectionFile)
{
    constexpr int Files = 10000;
    TempDirectory tree;
    for (int i = 0; i < Files; ++i)
        tree.AddFile("P" + std::to_string(i % 10) + "/F" + std::to_string(i) + ".COM", Program(uint8_t(i), 16));
    RunningTlvscan run({"--drive", "C:=" + tree.path, "-V+C:\\TOLVA.DAT", "C:\\", "-E"});
    ASSERT_TRUE(run.WaitUntil([&] { return run.OutputSoFar().find("Added: C:\\P0\\F1") != std::string::npos; }));
    run.Signal(SIGKILL);
    (void)run.Wait();
    // Gone, or complete when the run was faster than the kill.
    if (tree.Exists("TOLVA.DAT")) {
        EXPECT_EQ(LinesIn(tree / "TOLVA.DAT"), size_t(Files));
        return;
    }
    const TlvscanRun verify = RunTlvscan({"--drive", "C:=" + tree.path, "-VC:\\TOLVA.DAT", "C:", "-E"});
    EXPECT_THAT(verify.stdoutText, HasSubstr("Can not locate checksum file"));
    EXPECT_THAT(verify.stdoutText, Not(HasSubstr("Verified")));
}

// With few descriptors a recording of a tree of many directories still
// records every file where the drive can give its held directory handles
// back ("ulimit -n 20"); with fewer still ("ulimit -n 8") it cannot open
// everything, and what it could not open or list is reported and counted,
// so the run does not end as if all was recorded.
TEST(IntegrityRunLimits, WhatCannotBeOpenedForLackOfDescriptorsIsCounted)
{
    TempDirectory tree;
    for (int d = 0; d < 50; ++d)
        for (int i = 0; i < 4; ++i) {
            tree.AddFile("A" + std::to_string(d) + "/F" + std::to_string(i) + ".COM", Program(uint8_t(i), 64));
            tree.AddFile("A" + std::to_string(d) + "/B/G" + std::to_string(i) + ".COM", Program(uint8_t(i), 64));
        }
    for (const int descriptors : {20, 8}) {
        SCOPED_TRACE(descriptors);
        std::filesystem::remove(tree / "TOLVA.DAT");
        std::filesystem::remove(tree / "INOC.TLO");
        const std::string output = tree / "out.txt";
        const std::string command = "(ulimit -n " + std::to_string(descriptors) + " && exec " +
                                    std::string(TLVSCAN_BINARY) + " --drive C:=" + tree.path +
                                    " -V+C:\\\\TOLVA.DAT -I+C:\\\\INOC.TLO C:\\\\ -E) </dev/null >" + output + " 2>&1";
        const int status = std::system(command.c_str());
        std::ifstream in(output);
        const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
        ASSERT_TRUE(WIFEXITED(status)) << text;
        if (descriptors == 20) {
            EXPECT_EQ(LinesIn(tree / "TOLVA.DAT"), 400u) << text;
            EXPECT_EQ(WEXITSTATUS(status), 0) << text;
            continue;
        }
        if (LinesIn(tree / "TOLVA.DAT") == 400u)
            GTEST_SKIP() << "every file could be opened with " << descriptors << " descriptors";
        EXPECT_NE(WEXITSTATUS(status) & 0x02, 0) << text;
        EXPECT_THAT(text, HasSubstr("Unable to"));
    }
}

}   // namespace
