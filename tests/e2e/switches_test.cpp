// What the switches print at once, and the age warning, as the tlvscan
// binary shows them.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/support/builders.h"
#include "tests/support/e2e_runner.h"

using testing::HasSubstr;
using testing::Not;

namespace {

class Switches : public testing::Test {
protected:
    void SetUp() override { tree.AddFile("A.COM", Bytes(0xC3)); }

    // -I creates the inoculation file in the default directory or in DB.
    void AddDatabaseDirectories() const
    {
        tree.AddDirectory("TLV");
        tree.AddDirectory("DB");
    }

    TlvscanRun Run(std::vector<std::string> arguments) const
    {
        arguments.insert(arguments.begin(), {"--drive", "C:=" + tree.path});
        return RunTlvscan(arguments);
    }

    TempDirectory tree;
};

TEST_F(Switches, PrintTheirTextsAtOnce)
{
    AddDatabaseDirectories();
    struct Case {
        std::vector<std::string> arguments;
        std::string printed;
    };
    const Case cases[] = {
        {{"-!C"}, "No decompression\n"},
        {{"-!e100"}, "EndStart set to 100 bytes\n"},
        {{"-!E40000"}, "EndStart set to 30720 bytes\n"},
        {{"-!S2"}, "ScanStart set to 3 bytes\n"},
        {{"-!S65539"}, "ScanStart set to 30720 bytes\n"},
        {{"-!X12"}, "Debug set to 12\n"},
        {{"-!Y"}, "Invalid (!Y)\n"},
        {{"-@7"}, "Setting tone adjust.\n"},
        {{"-W"}, "\nUnknown option: W\n"},
        {{"-Q+x"}, "\nUnknown option: Q+x\n"},
        {{"-I"}, "Using Inoculation file: C:\\TLV\\INOC.TLO\n"},
        {{"-I+C:\\DB\\I.TLO"}, "Creating/Updating Inoculation File\nUsing Inoculation file: C:\\DB\\I.TLO\n"},
        {{"-V"}, "Verifying: C:\\TLV\\TOLVA.DAT\n"},
        {{"-V+E:\\DB\\P.DAT"}, "Creating: E:\\DB\\P.DAT\n"},
        {{"-V+", "-V"}, "Creating: C:\\TLV\\TOLVA.DAT\nVerifying: C:\\TLV\\TOLVA.DAT\n"},
        {{"-PC"}, "Forcing Repair\nCMOS MBR\n"},
        {{"-pa"}, "Forcing Repair\nEntire MBR\n"},
        {{"-P"}, "Forcing Repair\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments[0]);
        std::vector<std::string> arguments = c.arguments;
        // -S: the self-check's scan of the program would add its own key
        // waits under -!X12.
        arguments.insert(arguments.end(), {"C:\\", "-E", "-S"});
        const TlvscanRun run = Run(arguments);
        EXPECT_EQ(run.exitCode, 0) << run.stdoutText;
        EXPECT_THAT(run.stdoutText, HasSubstr(c.printed));
    }
}

TEST_F(Switches, RecordedSwitchesPrintNothingAtOnce)
{
    const TlvscanRun run =
        Run({"-A", "-BI", "-C", "-F", "-K", "-L2", "-M", "-O", "-R", "-S", "-X", "-!B", "-!D", "-!J", "-!N", "C:\\"});
    EXPECT_EQ(run.exitCode, 0);
    // The summary at the end lists what some of them turned on or off; -M
    // leaves out the memory scan's lines and -S the self-check's, so the run
    // to compare with has them.
    const auto beforeSummary = [](const std::string& text) { return text.substr(0, text.rfind("Scanning: ")); };
    EXPECT_EQ(beforeSummary(run.stdoutText), beforeSummary(Run({"-M", "-S", "C:\\"}).stdoutText));
}

TEST_F(Switches, IntegrityRequestsEndTheRunBeforeAnyTarget)
{
    AddDatabaseDirectories();
    for (const char* request : {"-V", "-V+", "-I+", "-P"}) {
        SCOPED_TRACE(request);
        const TlvscanRun run = Run({request, "C:\\NOSUCH", "-E"});
        EXPECT_EQ(run.exitCode, 0);   // the missing target was never looked at
        EXPECT_THAT(run.stdoutText, Not(HasSubstr("No such file")));
    }
}

TEST_F(Switches, OverlongPathIsRefusedAndEndsTheRun)
{
    const std::string tooLong = "-R" + std::string(64, 'L');
    const TlvscanRun run = Run({tooLong, "C:\\", "-E"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_THAT(run.stdoutText, HasSubstr("Path given with -R is too long (at most 63 characters):\n"));
    EXPECT_THAT(run.stdoutText, Not(HasSubstr("is clean")));
}

TEST_F(Switches, SignatureListEndsTheRun)
{
    const TlvscanRun run = Run({"-#", "-E", "C:\\NOSUCH"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_THAT(run.stdoutText, HasSubstr("================\n"));
    EXPECT_THAT(run.stdoutText, Not(HasSubstr("No such file")));
}

TEST_F(Switches, AgeWarningFromTheFirstDayOf1995)
{
    const std::string box = "  This program is more than 6 months old.";
    struct Case {
        const char* date;
        const char* keys;
        bool shown;
        int exitCode;
    };
    const Case cases[] = {
        {"1994-12-31", "", false, 0},     {"1995-01-01", "", true, 1},   // no key left: ESC
        {"1995-01-01", "{Esc}", true, 1}, {"1995-01-01", "x", true, 0}, {"2024-06-30", "{Enter}", true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.date) + " keys " + c.keys);
        const TlvscanRun run = Run({"--date", c.date, "--keys", c.keys, "-T", "-E", "C:\\"});
        EXPECT_EQ(run.exitCode, c.exitCode);
        EXPECT_EQ(run.stdoutText.find(box) != std::string::npos, c.shown);
        EXPECT_EQ(run.stdoutText.find("C:\\ is clean") != std::string::npos, c.exitCode == 0);
        if (c.shown) {
            // Before anything else the run prints.
            EXPECT_LT(run.stdoutText.find(box), run.stdoutText.find("TLVSCAN 2.93\n"));
        }
    }
    // Without -T nothing is shown at all.
    EXPECT_THAT(Run({"--date", "2024-06-30", "-E", "C:\\"}).stdoutText, Not(HasSubstr(box)));
}

}   // namespace
