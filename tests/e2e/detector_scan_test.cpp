// The tlvscan binary scanning a generated tree that holds one program for
// each special detector: every file is reported in the log by the name of
// the record its detector returns, and the exit code carries the bit of an
// infected file left.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "run_state/counters.h"
#include "signatures/signatures.h"
#include "tests/support/builders.h"
#include "tests/support/detector_fixtures.h"
#include "tests/support/e2e_runner.h"

using testing::HasSubstr;
using testing::Not;

namespace {

std::string ReadHostFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Entry code holding the built-in exact pattern of "Jerusalem-31" (from
// signatures/data/builtin_signatures.tsv) with NOPs between its bytes.
std::vector<uint8_t> NopPaddedCode()
{
    const std::vector<uint8_t> pattern = Hex("b54e0ec6c45b25cfb00c1702f27d00e8010006591f4005c5");
    std::vector<uint8_t> code = {0x90};
    for (size_t i = 0; i < pattern.size(); ++i) {
        code.push_back(pattern[i]);
        if (i % 2 == 0)
            code.push_back(0x90);
    }
    return code;
}

TEST(DetectorScan, EachDetectorNamesItsFileInTheLog)
{
    struct Case {
        const char* file;
        std::vector<uint8_t> bytes;
        const char* virus;
    };
    const Case cases[] = {
        {"TREMOR.COM", TremorFile(), "Tremor"},
        {"C1260.COM", EncryptedBodyFile({.plain = Plain1260}), "1260"},
        {"V2P6.COM", V2p6File(V2p6Code(V2p6Body(), 0xFA)), "V2P6"},
        {"CASPER.COM", EncryptedBodyFile({.plain = PlainCasper}), "Casper"},
        {"TEQUILA.EXE", TequilaFile(), "Tequila"},
        {"NECROS.COM", NecrosFile(17, 1500), "Necros"},
        {"AMOEBA.COM", AmoebaFile({}), "Maltese Amoeba"},
        {"AMOEBA.EXE", AmoebaFile({.exe = true}), "Maltese Amoeba"},
        {"MTE.COM", MteFile(MteCode(MteKind::MemoryXor, 1)), "Mutation EngineG"},
        {"PADDED.COM", ComWithEntry(0x100, NopPaddedCode(), 0x800), "Jerusalem-31"},
        {"TPE.COM",
         EncryptorFile(EncryptedWindow(TpePlaintext, PlaintextRun::A, WindowCipher::Xor, 0x2468), false, false),
         "TPE encryptor"},
        {"NUKE.COM",
         EncryptorFile(EncryptedWindow(NukePlaintext, PlaintextRun::A, WindowCipher::Subtract, 0x0DD0), true, true),
         "NUKE encryptor"},
        {"SBUG.EXE", ExeWithEntry(0x40, SBugCode(16), 0x1800), "S_Bug decryptor"},
    };
    TempDirectory tree;
    for (const Case& c : cases)
        tree.AddFile(std::string("INFECTED/") + c.file, c.bytes);
    tree.AddFile("CLEAN/PLAIN.COM", ComWithEntry(0x100, Hex("B4 4C CD 21"), 0x800));   // mov ah, 4Ch / int 21h

    const TlvscanRun run = RunTlvscan({"--drive", "C:=" + tree.path, "C:\\", "-BI", "-M", "-E"});
    ASSERT_NE(run.exitCode, -1) << run.stderrText;
    EXPECT_EQ(run.exitCode & ExitFlag::InfectedFile, ExitFlag::InfectedFile);
    const std::string log = ReadHostFile(tree / "TLVSCAN.LOG");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        EXPECT_THAT(log, HasSubstr(std::string("C:\\INFECTED\\") + c.file + "  \r\n   Is infected with the " + c.virus +
                                   " virus. \r\n"));
    }
    EXPECT_THAT(log, Not(HasSubstr("PLAIN.COM")));
    EXPECT_THAT(run.stdoutText, HasSubstr(std::to_string(std::size(cases)) + " files infected."));
}

}   // namespace
