// LZH archives of the LArc methods on the real binary: the test encoder's
// archives (-lzs-, -lz5-, in the level 0 headers LArc writes) are first checked by
// lhasa, which reads these methods, against the bytes they were made of
// (it names the members in lower case);
// then their infected member is found and named with its archive, the clean
// one never reported.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/disk_images.h"
#include "tests/support/e2e_runner.h"
#include "tests/support/lzh_builder.h"
#include "tests/support/running_tlvscan.h"
#include "tests/support/test_virus.h"

using testing::HasSubstr;
using testing::Not;

namespace {

std::vector<uint8_t> Program(size_t size, size_t offset)
{
    std::vector<uint8_t> bytes(size);
    uint32_t seed = 777;
    for (size_t i = 0; i < size; ++i) {
        seed = seed * 1103515245u + 12345u;
        bytes[i] = (i / 300) % 2 == 0 ? uint8_t(seed >> 24) : uint8_t("INT 21h; RET "[i % 13]);
    }
    // Runs the lz5 ring holds before any byte is written.
    std::fill_n(bytes.begin() + 100, 13, uint8_t(0x41));
    std::fill_n(bytes.begin() + 200, 18, uint8_t(0));
    if (offset != 0)
        std::copy(TestVirusText.begin(), TestVirusText.end(), bytes.begin() + long(offset));
    return bytes;
}

TEST(LzhLarcMethods, EncoderAgreesWithLhasaAndTheMembersAreScanned)
{
    int status = 0;
    (void)Shell("command -v lhasa >/dev/null", &status);
    if (status != 0)
        GTEST_SKIP() << "lhasa is needed (scripts/install-deps.sh test)";
    TempDirectory tree;
    TempDirectory work;
    const std::vector<uint8_t> infected = Program(9000, 6000);
    const std::vector<uint8_t> clean = Program(3000, 0);
    std::vector<std::string> names;
    for (const char* method : {"-lzs-", "-lz5-"}) {
        {
            SCOPED_TRACE(method);
            const std::string name = std::string(method) == "-lzs-" ? "LZS.LZH" : "LZ5.LZH";
            const std::string archive = tree / name;
            WriteWholeHostFile(archive, LzhOf({{"GAMES/PLAY.COM", infected, method}, {"CLEAN.COM", clean, method}}, 0));
            EXPECT_THAT(Shell("lhasa t '" + archive + "' 2>&1"), Not(HasSubstr("rror")));
            const std::string out = work / name;
            (void)Shell("mkdir -p '" + out + "' && cd '" + out + "' && lhasa xq '" + archive + "' 2>&1");
            EXPECT_EQ(ReadWholeHostFile(out + "/games/play.com"), infected);
            EXPECT_EQ(ReadWholeHostFile(out + "/clean.com"), clean);
            names.push_back(name);
        }
    }
    TempDirectory output;
    const TlvscanRun run =
        RunTlvscan({"--archives", "--drive", "C:=" + tree.path, "C:\\", "-M", "-E", "-BI", "-R" + (output / "r.txt")});
    const std::string report = ReadWholeFile(output / "r.txt");
    for (const std::string& name : names)
        EXPECT_THAT(report, HasSubstr("C:\\" + name + ">GAMES\\PLAY.COM")) << run.stdoutText;
    EXPECT_THAT(report, Not(HasSubstr("CLEAN.COM")));
    EXPECT_THAT(report, Not(HasSubstr("could not be checked")));
}

}   // namespace
