// The directory walk on the simulated machine: order of the files and
// directories, the masks, the screen lines, ESC and the counters.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "driver/driver.h"
#include "driver/scan_file.h"
#include "run_services/log_book.h"
#include "run_state/counters.h"
#include "run_state/settings.h"
#include "tests/driver/pipeline_fixture.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::Not;

namespace {

// Builds a small disk on the simulated machine, runs ScanTree over it and judges the walk by its
// log lines, scanCounters and the screen. The fixture switches on log lines for clean files, so
// Scanned() can turn the log book into the order of the scan. Log book, counters, settings and
// injected faults are shared state that outlives one ScanTree call, so tests that walk more than
// once reset or replace what their next check depends on. Faults, typed keys and used-up drive
// letters are set before the walk they should affect.
class Walk : public PipelineTest {
protected:
    void SetUp() override
    {
        PipelineTest::SetUp();
        scanSettings.logCleanFiles = 1;   // every scanned file leaves a line, in order
    }
    // The files scanned, in order, from their log lines.
    std::vector<std::string> Scanned() const
    {
        std::vector<std::string> names;
        for (uint16_t i = 0; i < LogLineCount(); ++i) {
            const std::string line = LogLine(i);
            // The cut is at a full stop followed by CR LF, so the dot inside "A.COM" does not end
            // the name. A reason logged after a bare line feed stays in the result: "C:\BAD", a
            // line feed and "   could not be checked for infection". A line without that ending is
            // kept whole.
            names.push_back(line.substr(0, line.find(".\r\n")));
        }
        return names;
    }
};

TEST_F(Walk, ProgramFilesByExtensionThenSubdirectoriesDepthFirst)
{
    // The files are added out of the expected order, B.EXE before A.COM and DEEP before Y.COM, so
    // the order checked below is the walk's own.
    AddFile(sim, "C:\\B.EXE", Bytes(0xC3));
    AddFile(sim, "C:\\A.COM", Bytes(0xC3));
    AddFile(sim, "C:\\X.OVL", Bytes(0xC3));
    AddFile(sim, "C:\\X.OVR", Bytes(0xC3));
    AddFile(sim, "C:\\D.SYS", Bytes(0xC3));
    AddFile(sim, "C:\\E.BIN", Bytes(0xC3));
    AddFile(sim, "C:\\README.TXT", Bytes(0xC3));
    AddFile(sim, "C:\\H.COM", Bytes(0xC3), Attr::Hidden | Attr::System);
    AddFile(sim, "C:\\ONE\\DEEP\\Z.COM", Bytes(0xC3));
    AddFile(sim, "C:\\ONE\\Y.COM", Bytes(0xC3));
    AddFile(sim, "C:\\TWO\\W.EXE", Bytes(0xC3));
    ScanTree("C:\\");
    // Within a directory the order goes by extension: COM, EXE, SYS, BIN, OVL, OVR. A directory's
    // own files come before its subdirectories, and ONE is finished down to DEEP before TWO
    // starts. The hidden system file is scanned too.
    EXPECT_THAT(Scanned(), ElementsAre("C:\\A.COM", "C:\\H.COM", "C:\\B.EXE", "C:\\D.SYS", "C:\\E.BIN", "C:\\X.OVL",
                                       "C:\\X.OVR", "C:\\ONE\\Y.COM", "C:\\ONE\\DEEP\\Z.COM", "C:\\TWO\\W.EXE"));
    EXPECT_EQ(scanCounters.directoriesExamined, 4);
    EXPECT_EQ(scanCounters.filesExamined, 10);
    // The walk leaves no listing open.
    EXPECT_TRUE((sim.dos.OpenListings() == 0));
}

TEST_F(Walk, MasksOfTheSwitches)
{
    AddFile(sim, "C:\\A.COM", Bytes(0xC3));
    AddFile(sim, "C:\\N.DAT", Bytes(0xC3));
    AddFile(sim, "C:\\SUB\\M.DAT", Bytes(0xC3));
    AddFile(sim, "C:\\SUB\\B.EXE", Bytes(0xC3));
    struct Case {
        const char* name;
        const char* mask;
        uint16_t allFiles;
        uint16_t onlyTarget;
        std::vector<std::string> scanned;
    };
    const Case cases[] = {
        {"wildcard in every directory", "*.DAT", 0, 0, {"C:\\N.DAT", "C:\\SUB\\M.DAT"}},
        {"wildcard, target directory only", "*.DAT", 0, 1, {"C:\\N.DAT"}},
        {"every file", "", 1, 0, {"C:\\A.COM", "C:\\N.DAT", "C:\\SUB\\B.EXE", "C:\\SUB\\M.DAT"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Scanned() reads the whole log book, so names left from the case before would spoil the
        // comparison.
        ClearLogBook();
        std::snprintf(runState.wildcardMask, sizeof runState.wildcardMask, "%s", c.mask);
        scanSettings.allFiles = c.allFiles;
        scanSettings.onlyTargetDirectory = c.onlyTarget;
        ScanTree("C:\\");
        std::vector<std::string> sorted = Scanned();
        // Order is not under test here. Sorting lets the expected lists be written alphabetically,
        // whatever order the masks produce.
        std::sort(sorted.begin(), sorted.end());
        EXPECT_EQ(sorted, c.scanned);
    }
}

TEST_F(Walk, EveryFileModeFindsTheMiddleOfAFile)
{
    AddFile(sim, "C:\\MID.COM", Carrying(20000, 8000));
    ScanTree("C:\\");
    EXPECT_EQ(scanCounters.filesInfected, 0);
    // The file and its name stay the same, so the change from 0 to 1 shows that this setting also
    // widens what is searched inside a file, not just which files are picked.
    scanSettings.allFiles = 1;
    ScanTree("C:\\");
    EXPECT_EQ(scanCounters.filesInfected, 1);
}

TEST_F(Walk, ScreenLinesOfEachDirectory)
{
    AddFile(sim, "C:\\CLEAN\\A.COM", Bytes(0xC3));
    AddFile(sim, "C:\\DIRTY\\V.COM", Carrying(3000, 100));
    AddFile(sim, "C:\\LOCKED\\L.COM", Bytes(0xC3));
    sim.faults.push_back({"C:\\LOCKED\\L.COM", SimOperation::Open, DosError::AccessDenied, -1});
    runState.screenRows = 25;
    ScanTree("C:\\");
    // The root holds no files of its own but still gets a verdict, printed before those of its
    // subdirectories and without the trailing backslash.
    EXPECT_EQ(ScreenRowText(sim, 5), "Directory C: is clean");
    EXPECT_EQ(ScreenRowText(sim, 6), "Directory C:\\CLEAN is clean");
    EXPECT_EQ(ScreenRowText(sim, 7), "Directory C:\\DIRTY is dirty");
    // The failed open is reported ahead of the directory's verdict, which has to wait until its
    // files have been tried.
    EXPECT_EQ(ScreenRowText(sim, 8), "  Can't open C:\\LOCKED\\L.COM");
    EXPECT_EQ(ScreenRowText(sim, 9), "Directory C:\\LOCKED is uncertain");
    EXPECT_EQ(runState.screenLine, 10);
    // A.COM and V.COM were read. L.COM could not be opened, so it counts as uncertain and not as
    // examined.
    EXPECT_EQ(scanCounters.filesExamined, 2);
    EXPECT_EQ(scanCounters.filesUncertain, 1);
    EXPECT_THAT(sim.transcript, HasSubstr(" is dirty\a"));
    EXPECT_EQ(runState.canOpenBeeped, 0);
}

// Files past DOS's path limit are still checked: a directory whose files'
// paths would be too long is walked under a letter of its own (as SUBST
// gives one), again deeper down; with no letter free it is named with the
// reason and counted uncertain.
TEST_F(Walk, PathsPastTheDosLimitAreWalkedUnderALetterOfTheirOwn)
{
    const std::string deep = "C:\\" + std::string(50, 'D') + "\\" + std::string(50, 'E');   // 104 characters
    const std::string deeper = deep + "\\" + std::string(30, 'F');                          // 135
    std::string deepest = deeper;
    // Each of the 15 levels adds a backslash and 8 letters, 135 characters in all. Even with Z:
    // standing for the directory above them, the path would be 2 + 135 = 137 characters, so a
    // second letter is needed on the way down.
    for (int i = 0; i < 15; ++i)
        deepest += "\\" + std::string(8, char('G' + i));   // 270
    std::vector<uint8_t> infected(2000, 0x90);
    // The test text sits at offset 300 of the deepest file, so the one infection counted below
    // proves that this file's contents were really read.
    std::copy(TestFileText.begin(), TestFileText.end(), infected.begin() + 300);
    AddFile(sim, deep + "\\LONGNAME.COM", Bytes(0xC3));
    AddFile(sim, deeper + "\\X.COM", Bytes(0xC3));
    AddFile(sim, deepest + "\\VIRUS.COM", infected);
    ScanTree("C:\\");
    EXPECT_EQ(scanCounters.filesExamined, 3);
    EXPECT_EQ(scanCounters.filesInfected, 1);
    EXPECT_EQ(scanCounters.filesUncertain, 0);
    const std::vector<std::string> scanned = Scanned();
    EXPECT_THAT(scanned, testing::Contains(deep + "\\LONGNAME.COM"));
    EXPECT_THAT(scanned, testing::Contains("Z:\\X.COM"));
    EXPECT_THAT(scanned, testing::Contains("Z:\\\n   stands for " + deeper + " (its path is too long for DOS)"));
    // The second letter stands for a directory below the first.
    EXPECT_THAT(scanned, testing::Contains(testing::StartsWith("Y:\\\n   stands for Z:\\")));
    EXPECT_THAT(scanned, testing::Contains(testing::AllOf(testing::StartsWith("Y:\\"), HasSubstr("VIRUS.COM"))));
    // Every letter is given up again after its walk.
    EXPECT_NE(DosSubstitute("C:\\"), 0);
    // The check above took a letter itself. Ending them all from D to Z gives it back, whichever
    // it was.
    for (char letter = 'D'; letter <= 'Z'; ++letter)
        DosEndSubstitute(letter);

    ClearLogBook();
    scanCounters = {};
    // Takes letters until 0 reports that none is left, so the next walk cannot get one.
    while (DosSubstitute("C:\\") != 0) {
    }
    ScanTree("C:\\");
    // Just LONGNAME.COM can be reached. The directory below it counts as one uncertain entry,
    // although two files lie beneath it.
    EXPECT_EQ(scanCounters.filesExamined, 1);
    EXPECT_EQ(scanCounters.filesUncertain, 1);
    EXPECT_THAT(Scanned(),
                testing::Contains(deeper + "\n   could not be checked for infection: its path is too long for DOS"));
    EXPECT_THAT(ScreenText(sim), HasSubstr("too long for DOS)"));   // wrapped at column 80
    for (char letter = 'D'; letter <= 'Z'; ++letter)
        DosEndSubstitute(letter);
}

TEST_F(Walk, EscBetweenFilesAbortsTheTarget)
{
    for (const char* name : {"C:\\A.COM", "C:\\B.COM", "C:\\C.COM", "C:\\SUB\\D.COM"})
        AddFile(sim, name, Bytes(0xC3));
    TypeAhead(sim, "x");   // any other key is read and ignored
    ScanTree("C:\\");
    EXPECT_EQ(scanCounters.scanAborted, 0);
    EXPECT_EQ(scanCounters.filesExamined, 4);

    StartRun();
    TypeAhead(sim, "\x1B");
    ScanTree("C:\\");
    EXPECT_EQ(scanCounters.scanAborted, 1);
    EXPECT_NE(scanCounters.ExitFlags & ExitFlag::Incomplete, 0);
    // The key is seen before the first file is scanned, but after the root has been counted as a
    // directory.
    EXPECT_EQ(scanCounters.filesExamined, 0);
    EXPECT_EQ(scanCounters.directoriesExamined, 1);
    // The verdict so far is still shown.
    EXPECT_THAT(ScreenText(sim), HasSubstr("Directory C: is clean"));
}

// A directory that cannot be listed is uncertain, never clean; the walk
// goes on with the others.
TEST_F(Walk, UnlistableDirectoryIsUncertain)
{
    for (const DosError error : {DosError::PathNotFound, DosError::AccessDenied}) {
        SCOPED_TRACE(int(error));
        ClearLogBook();
        scanCounters = {};
        AddFile(sim, "C:\\BAD\\A.COM", Bytes(0xC3));
        AddFile(sim, "C:\\GOOD\\B.COM", Bytes(0xC3));
        // Assigning the list, instead of appending, drops the faults of the error tried before.
        // Both search patterns fail for BAD, yet it must be logged and counted just once.
        sim.faults = {{"C:\\BAD\\*.*", SimOperation::Find, error, -1},
                      {"C:\\BAD\\*.COM", SimOperation::Find, error, -1}};
        ScanTree("C:\\");
        EXPECT_THAT(Scanned(), ElementsAre("C:\\BAD\n   could not be checked for infection", "C:\\GOOD\\B.COM"));
        EXPECT_EQ(scanCounters.filesUncertain, 1);
        EXPECT_THAT(ScreenText(sim), HasSubstr("C:\\BAD is uncertain"));
        EXPECT_THAT(ScreenText(sim), Not(HasSubstr("C:\\BAD is clean")));
    }
}

}   // namespace
