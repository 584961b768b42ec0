// The protection file: recording trees and files, the entry format byte for
// byte, in-place updates, Ctrl-Z ends, and verification with its dialogs.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "host_link/host_link.h"
#include "run_state/counters.h"
#include "tests/integrity/integrity_fixture.h"

using testing::HasSubstr;
using testing::Not;

namespace {

// Puts files on a simulated disk, calls the integrity run through the fixture's Run, and checks
// the protection file's text, the transcript, the last screen and the counters. Tests on this
// class begin without a protection file and mostly record; those on Verify further down begin with
// one of three matching entries. The transcript grows from run to run, so it is cleared where only
// the latest run's lines should count. Loops whose cases change the disk rebuild the machine for
// each case.
class ProtectionFile : public IntegrityTest {};

TEST_F(ProtectionFile, RecordingWritesOneEntryPerProgramFile)
{
    // The code of "abc" is 1525: a gives 97 * 2 ^ 97 = 163, b gives (163 + 98) * 2 ^ 98 = 616, and
    // c gives (616 + 99) * 2 ^ 99 = 1525.
    AddFile(sim, "C:\\GAMES\\A.COM", Of("abc"));
    AddFile(sim, "C:\\GAMES\\EMPTY.EXE", {});
    AddFile(sim, "C:\\GAMES\\README.TXT", Of("abc"));
    AddFile(sim, "C:\\GAMES\\SUB\\B.OVL", Bytes('a', 0, 'b', 0, 'c'));
    EXPECT_EQ(Run(IntegrityMode::RecordProtection, "C:\\GAMES"), 0);
    // README.TXT gets no entry because of its extension, while an empty program file still gets
    // one, with code 0. B.OVL shares the code of A.COM because zero bytes do not change the sum.
    EXPECT_EQ(Text("C:\\TOLVA.DAT"), "C=C:\\GAMES\\A.COM[01525]+\r\n"
                                     "C=C:\\GAMES\\EMPTY.EXE[00000]+\r\n"
                                     "C=C:\\GAMES\\SUB\\B.OVL[01525]+\r\n");
    EXPECT_THAT(sim.transcript, HasSubstr("     Added: C:\\GAMES\\A.COM\r\n"));
}

TEST_F(ProtectionFile, RecordingAgainUpdatesInPlace)
{
    AddFile(sim, "C:\\GAMES\\A.COM", Of("abc"));
    AddFile(sim, "C:\\GAMES\\B.COM", Of("abc"));
    ASSERT_EQ(Run(IntegrityMode::RecordProtection, "C:\\GAMES"), 0);
    sim.FindFile("C:\\GAMES\\A.COM")->bytes = Of("abd");
    // Without this the first run's "Added" lines would still be there and fail the last check.
    sim.transcript.clear();
    ASSERT_EQ(Run(IntegrityMode::RecordProtection, "C:\\GAMES"), 0);
    // "abd" gives (616 + 100) * 2 ^ 100 = 1532. A 16-bit code never needs more than five digits,
    // so with zero padding the new entry is as long as the old one and B.COM's entry behind it
    // stays where it was.
    const uint16_t changed = IntegrityCode(Of("abd"), 0);
    char expected[80];
    std::snprintf(expected, sizeof expected, "C=C:\\GAMES\\A.COM[%05u]+\r\nC=C:\\GAMES\\B.COM[01525]+\r\n",
                  unsigned(changed));
    EXPECT_EQ(Text("C:\\TOLVA.DAT"), expected);
    EXPECT_THAT(sim.transcript, HasSubstr("   Updated: C:\\GAMES\\A.COM\r\n"));
    EXPECT_THAT(sim.transcript, Not(HasSubstr("Added")));
}

TEST_F(ProtectionFile, CtrlZCharactersAndForeignLines)
{
    struct Case {
        const char* name;
        std::string before;
        std::string after;
    };
    // An entry counts for a file only when it starts its line and names the whole path, in either
    // case of letters: C:\A.CO and the line led by x are no match for C:\A.COM, so a new entry is
    // appended. Ctrl-Z at the end of the file gives way to the new entry, while Ctrl-Z in front of
    // an existing entry is kept. An unfinished last line gets its CR LF before anything is added.
    const Case cases[] = {
        {"new entry over the Ctrl-Z end", "C=C:\\B.COM[00001]+\r\n\x1A\x1A",
         "C=C:\\B.COM[00001]+\r\nC=C:\\A.COM[01525]+\r\n"},
        {"entry led by Ctrl-Z rewritten at its C",
         "\x1A\x1A"
         "C=C:\\A.COM[00007]+\r\nREM x\r\n",
         "\x1A\x1A"
         "C=C:\\A.COM[01525]+\r\nREM x\r\n"},
        {"foreign lines left alone", "; my notes\r\nC=C:\\A.CO\r\nxC=C:\\A.COM[00001]+\r\n",
         "; my notes\r\nC=C:\\A.CO\r\nxC=C:\\A.COM[00001]+\r\nC=C:\\A.COM[01525]+\r\n"},
        {"last line without its end", "C=C:\\B.COM[00001]+", "C=C:\\B.COM[00001]+\r\nC=C:\\A.COM[01525]+\r\n"},
        {"lower-case entry of the same file", "C=c:\\a.com[00009]+\r\n", "C=C:\\A.COM[01525]+\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh machine per case, so that no case finds the protection file left by the one
        // before.
        SetUp();
        AddFile(sim, "C:\\A.COM", Of("abc"));
        AddFile(sim, "C:\\TOLVA.DAT", Of(c.before));
        EXPECT_EQ(Run(IntegrityMode::RecordProtection, "C:\\A.COM"), 0);
        EXPECT_EQ(Text("C:\\TOLVA.DAT"), c.after);
        TearDown();
    }
}

TEST_F(ProtectionFile, NamedFileIsRecordedWhateverItsExtension)
{
    AddFile(sim, "C:\\DATA\\NOTES.TXT", Of("abc"));
    // The extension decides only which files a directory walk picks up; a file given by its full
    // name skips that test.
    EXPECT_EQ(Run(IntegrityMode::RecordProtection, "C:\\DATA\\NOTES.TXT"), 0);
    EXPECT_EQ(Text("C:\\TOLVA.DAT"), "C=C:\\DATA\\NOTES.TXT[01525]+\r\n");
}

TEST_F(ProtectionFile, LongestPathsMakeEntriesThatAreFoundAgain)
{
    // A path of 126 characters: its entry is longer than 127 characters.
    const std::string directory = "C:\\" + std::string(60, 'D') + "\\" + std::string(49, 'E');
    const std::string path = directory + "\\LONGNAME.COM";
    ASSERT_EQ(path.size(), 126u);
    AddFile(sim, path, Of("abc"));
    ASSERT_EQ(Run(IntegrityMode::RecordProtection, path.c_str()), 0);
    // The second run has to find the first one's entry, which is 2 + 126 + 8 = 136 characters
    // without its line end. If the line were cut short on reading, the path would not match and a
    // second entry would be appended.
    ASSERT_EQ(Run(IntegrityMode::RecordProtection, path.c_str()), 0);
    EXPECT_EQ(Text("C:\\TOLVA.DAT"), "C=" + path + "[01525]+\r\n");
    sim.transcript.clear();
    EXPECT_EQ(Run(IntegrityMode::Verify, ""), 0);
    EXPECT_THAT(sim.transcript, HasSubstr("Verified:\r\n"));
}

TEST_F(ProtectionFile, CannotOpenTexts)
{
    EXPECT_EQ(Run(IntegrityMode::Verify, ""), 1);
    EXPECT_THAT(sim.transcript, HasSubstr("Can not locate checksum file: C:\\TOLVA.DAT\r\n"));
    // Drive C, counting from A as 0. The protection file can then not be created, which ends the
    // run with 1 before anything is recorded.
    sim.drives[2].readOnly = true;
    sim.transcript.clear();
    EXPECT_EQ(Run(IntegrityMode::RecordProtection, "C:\\"), 1);
    EXPECT_THAT(sim.transcript, HasSubstr("Can not open Protection file: C:\\TOLVA.DAT\r\n"));
}

// A directory that cannot be listed and a file that cannot be opened (no
// descriptors left, say) are reported and counted uncertain, never passed
// over as if recorded.
TEST_F(ProtectionFile, WhatCannotBeReadIsCountedUncertain)
{
    AddFile(sim, "C:\\GAMES\\A.COM", Of("abc"));
    AddFile(sim, "C:\\GAMES\\B.COM", Of("abc"));
    AddFile(sim, "C:\\GAMES\\LOCKED\\C.COM", Of("abc"));
    sim.faults.push_back({"C:\\GAMES\\B.COM", SimOperation::Open, DosError::TooManyOpenFiles, -1});
    sim.faults.push_back({"C:\\GAMES\\LOCKED\\*.*", SimOperation::Find, DosError::AccessDenied, -1});
    // The run still returns 0, as it went on to its end; the trouble shows only in the counter and
    // the exit flag.
    EXPECT_EQ(Run(IntegrityMode::RecordProtection, "C:\\GAMES"), 0);
    EXPECT_EQ(Text("C:\\TOLVA.DAT"), "C=C:\\GAMES\\A.COM[01525]+\r\n");
    EXPECT_THAT(sim.transcript, HasSubstr("Unable to open C:\\GAMES\\B.COM for check\r\n"));
    EXPECT_THAT(sim.transcript, HasSubstr("Unable to list C:\\GAMES\\LOCKED\\ for check\r\n"));
    // One for B.COM and one for the LOCKED directory. C.COM inside it is never seen, so it adds
    // nothing.
    EXPECT_EQ(scanCounters.filesUncertain, 2);
    EXPECT_NE(scanCounters.ExitFlags & ExitFlag::IntegrityMismatch, 0);
}

// A new protection file is made under a temporary name and takes its own
// name only when the recording is complete: a recording ended early, or a
// name that cannot be given, leaves no protection file (and no temporary).
TEST_F(ProtectionFile, NewFileTakesItsNameOnlyWhenComplete)
{
    struct Case {
        const char* name;
        bool aborted;
        bool renameFails;
        uint16_t result;
        bool made;
    };
    const Case cases[] = {
        {"complete", false, false, 0, true},
        {"ended by Esc", true, false, 1, false},
        {"name cannot be given", false, true, 1, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Replacing the machine drops the previous case's files, pending keys and faults.
        sim = SimMachine();
        StartRun();
        AddFile(sim, "C:\\GAMES\\A.COM", Of("abc"));
        AddFile(sim, "C:\\GAMES\\B.COM", Of("abc"));
        if (c.aborted)
            TypeAhead(sim, "\x1B");
        // The fault is tied to the name the file is to receive, not to the temporary name it is
        // renamed from.
        if (c.renameFails)
            sim.faults.push_back({"C:\\TOLVA.DAT", SimOperation::Rename, DosError::AccessDenied, -1});
        EXPECT_EQ(Run(IntegrityMode::RecordProtection, "C:\\GAMES"), c.result);
        EXPECT_EQ(FileExists(sim, "C:\\TOLVA.DAT"), c.made);
        EXPECT_FALSE(FileExists(sim, "C:\\$$$.$$$"));
        // An early end and a failed rename are reported with the same message.
        if (!c.made) {
            EXPECT_THAT(sim.transcript, HasSubstr("Can not write Protection File: C:\\TOLVA.DAT\r\n"));
        }
    }
}

class Verify : public IntegrityTest {
protected:
    void SetUp() override
    {
        IntegrityTest::SetUp();
        AddFile(sim, "C:\\DOS\\A.COM", Of("abc"));
        AddFile(sim, "C:\\DOSX\\B.COM", Of("abc"));
        AddFile(sim, "C:\\OTHER\\C.COM", Of("abc"));
        // The stored codes match the files, so a test gets a mismatch only by changing a file or
        // an entry. The entries are 24, 25 and 26 bytes long with their line ends, 75 in all.
        AddFile(sim, "C:\\TOLVA.DAT",
                Of("C=C:\\DOS\\A.COM[01525]+\r\nC=C:\\DOSX\\B.COM[01525]+\r\nC=C:\\OTHER\\C.COM[01525]+\r\n"));
    }
    // Counts the "Verified:" lines since the transcript was last cleared, one for each entry whose
    // file matched.
    int Verified() const
    {
        int count = 0;
        for (size_t at = sim.transcript.find("Verified:"); at != std::string::npos;
             at = sim.transcript.find("Verified:", at + 1))
            ++count;
        return count;
    }
};

TEST_F(Verify, RequestedPathSelectsEntriesByPrefix)
{
    struct Case {
        const char* target;
        int verified;
    };
    // The target is compared as plain text, not by directory: C:\DOS selects C:\DOS\A.COM and also
    // C:\DOSX\B.COM.
    const Case cases[] = {{"", 3}, {"C:", 3}, {"C:\\DOS", 2}, {"C:\\OTHER\\C.COM", 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        sim.transcript.clear();
        EXPECT_EQ(Run(IntegrityMode::Verify, c.target), 0);
        EXPECT_EQ(Verified(), c.verified);
    }
}

TEST_F(Verify, RequestedFileWithoutEntryShowsTheBoxOnce)
{
    AddFile(sim, "C:\\NEW.COM", Of("abc"));
    EXPECT_EQ(Run(IntegrityMode::Verify, "C:\\NEW.COM"), 0);
    // No key was typed, so the screen kept from the last key read is the one with the box on it.
    EXPECT_THAT(KeyScreen(sim), HasSubstr("Unable to locate signature entry for requested file:"));
    EXPECT_THAT(KeyScreen(sim), HasSubstr("in Protection File: C:\\TOLVA.DAT."));
    EXPECT_EQ(sim.endOfInputReads, 1);   // one key asked for
    EXPECT_EQ(Verified(), 0);
}

TEST_F(Verify, MismatchAnswers)
{
    struct Case {
        const char* keys;
        uint16_t stored;   // the code in the entry afterwards
        bool flagged;      // ExitFlags bit 02h
        int verified;
    };
    // For "xyz" the steps give 136, 635 and 1424, against the stored 1525.
    const uint16_t current = IntegrityCode(Of("xyz"), 0);
    // A mismatch is reported in the exit code whatever the answer.
    const Case cases[] = {
        {"U", current, true, 0},   // a named file is not read again
        {"I", 1525, true, 0},
        {"\x1B", 1525, true, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.keys);
        SetUp();
        sim.FindFile("C:\\DOS\\A.COM")->bytes = Of("xyz");
        TypeKeys(sim, c.keys);
        EXPECT_EQ(Run(IntegrityMode::Verify, "C:\\DOS\\A.COM"), 0);
        char line[40];
        std::snprintf(line, sizeof line, "C=C:\\DOS\\A.COM[%05u]+\r\n", unsigned(c.stored));
        EXPECT_EQ(Text("C:\\TOLVA.DAT").substr(0, std::strlen(line)), line);
        // The line above covers only the first entry; the unchanged total shows that the rewrite
        // neither grew the file nor cut off the other two.
        EXPECT_EQ(Text("C:\\TOLVA.DAT").size(), 75u);
        EXPECT_EQ((scanCounters.ExitFlags & ExitFlag::IntegrityMismatch) != 0, c.flagged);
        // The message prints codes without leading zeros, unlike the entry, which holds 01525.
        EXPECT_THAT(sim.transcript,
                    HasSubstr("Mismatch: C:\\DOS\\A.COM\r\n  Original Integrity Code: 1525, Current Integrity Code: " +
                              std::to_string(current) + "\r\n"));
        EXPECT_EQ(Verified(), c.verified);
        TearDown();
    }
}

TEST_F(Verify, MismatchIsHandedOutAsAFinding)
{
    // Static, so that the sink can use them without capturing anything. They outlive the test body
    // and are therefore cleared first.
    static std::vector<std::string> paths;
    static std::vector<FindingMethod> methods;
    paths.clear();
    methods.clear();
    SetFindingSink([](const FindingRecord& finding) {
        paths.emplace_back(finding.dosPath != nullptr ? finding.dosPath : "");
        methods.push_back(finding.method);
    });
    sim.FindFile("C:\\DOS\\A.COM")->bytes = Of("xyz");
    TypeKeys(sim, "I");
    EXPECT_EQ(Run(IntegrityMode::Verify, "C:\\DOS"), 0);
    // The sink is global state: left in place, it would go on collecting findings from later
    // tests.
    SetFindingSink(nullptr);
    EXPECT_EQ(paths, std::vector<std::string>{"C:\\DOS\\A.COM"});   // DOSX\B.COM verifies
    EXPECT_EQ(methods, std::vector<FindingMethod>{FindingMethod::IntegrityMismatch});
}

// The counterpart of the U case in MismatchAnswers: here the target is a directory, so the updated
// entry is read again and now matches.
TEST_F(Verify, UpdatedEntryIsVerifiedOnceMoreInADirectoryRun)
{
    sim.FindFile("C:\\DOS\\A.COM")->bytes = Of("xyz");
    TypeKeys(sim, "U");
    EXPECT_EQ(Run(IntegrityMode::Verify, "C:\\DOS"), 0);
    EXPECT_EQ(Verified(), 2);   // A.COM after its update, and DOSX\B.COM
}

// Unattended, every mismatch is reported without a question (whose made-up
// Esc keys would end the run after a few) and every entry is verified.
TEST_F(Verify, BatchModeReportsEveryMismatchWithoutAsking)
{
    constexpr int Changed = 12;
    std::string entries;
    for (int i = 0; i < Changed; ++i) {
        const std::string path = "C:\\M\\F" + std::to_string(i) + ".COM";
        AddFile(sim, path, Of("xyz"));
        entries += "C=" + path + "[01525]+\r\n";
    }
    // The one matching entry stands last, so its "Verified:" line shows that the run got past all
    // twelve mismatches.
    entries += "C=C:\\OTHER\\C.COM[01525]+\r\n";
    AddFile(sim, "C:\\TOLVA.DAT", Of(entries));
    scanSettings.batchMode = 1;
    EXPECT_EQ(Run(IntegrityMode::Verify, ""), 0);
    EXPECT_EQ(sim.endOfInputReads, 0);
    for (int i = 0; i < Changed; ++i)
        EXPECT_THAT(sim.transcript, HasSubstr("Mismatch: C:\\M\\F" + std::to_string(i) + ".COM\r\n"));
    EXPECT_EQ(Verified(), 1);
    EXPECT_NE(scanCounters.ExitFlags & ExitFlag::IntegrityMismatch, 0);
    // With no one to answer U, the old codes stay in the file.
    EXPECT_EQ(Text("C:\\TOLVA.DAT"), entries);
}

TEST_F(Verify, DialogWithoutInoculationFile)
{
    sim.FindFile("C:\\DOS\\A.COM")->bytes = Of("xyz");
    scanSettings.inoculationEnabled = 0;
    EXPECT_EQ(Run(IntegrityMode::Verify, "C:\\DOS\\A.COM"), 0);
    EXPECT_THAT(KeyScreen(sim), HasSubstr("Signature mismatch between Protection File signature and:"));
    EXPECT_THAT(KeyScreen(sim), HasSubstr("Press `U' to update signature, 'I' to ignore"));
    EXPECT_THAT(KeyScreen(sim), Not(HasSubstr("Inoculation File")));
}

TEST_F(Verify, MissingFilesDamagedEntriesAndGarbage)
{
    // Besides a missing file, the entries hold an empty code, a code above the 16-bit limit of
    // 65535, a line of 300 characters and a line with a NUL. That last string needs its length of
    // 5 spelled out, or it would end at the NUL.
    AddFile(sim, "C:\\TOLVA.DAT",
            Of("C=C:\\GONE.COM[01525]+\r\n"
               "C=C:\\DOS\\A.COM[]+\r\n"
               "C=C:\\DOS\\A.COM[99999]+\r\n" +
               std::string(300, 'G') + "\r\n" + std::string("\0\xFF[C=", 5) + "\r\n" +
               "C=C:\\OTHER\\C.COM[01525]+\r\n"));
    EXPECT_EQ(Run(IntegrityMode::Verify, ""), 0);
    EXPECT_THAT(sim.transcript, HasSubstr("Unable to open C:\\GONE.COM for verification\r\n"));
    EXPECT_THAT(sim.transcript, HasSubstr("Damaged entry for C:\\DOS\\A.COM"));
    EXPECT_EQ(Verified(), 1);
    // One, although a missing file and two damaged entries were met, so damaged entries are not
    // each counted here.
    EXPECT_EQ(scanCounters.filesUncertain, 1);
    EXPECT_NE(scanCounters.ExitFlags & ExitFlag::IntegrityMismatch, 0);
    // Nothing was written.
    EXPECT_EQ(Text("C:\\TOLVA.DAT").substr(0, 23), "C=C:\\GONE.COM[01525]+\r\n");
}

}   // namespace
