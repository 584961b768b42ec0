// The critical-error handler on its own (texts, retry or exit, probe mode,
// general failure) and inside the platform's retry loop.
#include <gtest/gtest.h>

#include <optional>

#include "console/console.h"
#include "tests/support/sim_test.h"

// Checks how a disk error turns into a prompt, a retry, a failed call or the end of the run. Some
// tests call the handler directly with an error code and look at its decision. The others install
// it first and then make a DOS call that the simulated machine lets fail, so the decision passes
// through the platform's retry loop. Keys are queued before the call because the handler reads its
// answer from that queue. A probe object switches the prompts off for as long as it lives.
class CriticalErrorTest : public SimTest {};

TEST_F(CriticalErrorTest, ShowsTheTextAndOffersRetryOrExitByCode)
{
    struct Case {
        uint8_t code;
        const char* text;
        bool retry;
    };
    // Code 0Ch is left out because it shows no text; the test of silent failures covers it. The
    // last two rows show that a code past 11h gets a common text, up to the largest byte.
    const Case cases[] = {
        {0x00, "Write Error on Disk, Disk Write-Protected.", true},
        {0x01, "Unknown Disk Drive", false},
        {0x02, "Drive not Ready. Close Disk Door.", true},
        {0x03, "Unknown Command", false},
        {0x04, "Data Error. Is disk inserted properly?", false},
        {0x05, "Bad Request Structure", false},
        {0x06, "Can't seek on disk. Disk may be bad.", false},
        {0x07, "Unknown disk type or disk bad.", false},
        {0x08, "Can't locate that sector. Disk may be bad.", false},
        {0x09, "Disk out of paper! I kid you not!", false},
        {0x0A, "Error on Write. Disk may be bad.", true},
        {0x0B, "Read Error. Disk may be bad.", true},
        {0x0D, "Sharing Violation on Disk", false},
        {0x0E, "Lock Violation on Disk", false},
        {0x0F, "Invalid Disk Change!!", false},
        {0x10, "Out of FCB's", false},
        {0x11, "Overflow on Share Buffer", false},
        {0x12, "Unknown error value", false},
        {0xFF, "Unknown error value", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        // One machine serves all rows, so the output and the resets of the row before must go. The
        // keys are left in place: each row adds one y and takes one.
        sim.transcript.clear();
        sim.biosResets.clear();
        TypeKeys(sim, "y");
        const CriticalDecision decision = CriticalErrorHandler(c.code);
        const char* prompt =
            c.retry ? "Ready Disk, then press a key to continue. <ESC> to exit\r\n" : "Press any key to exit\r\n";
        EXPECT_EQ(sim.transcript, std::string("\r\n\a") + c.text + "\r\n" + prompt);
        // The same y retries under one prompt and leaves under the other, so the code and not the
        // key decides what can be chosen.
        EXPECT_EQ(decision.action, c.retry ? CriticalAction::Retry : CriticalAction::Abort);
        // Each row records exactly one reset, whether the answer is to retry or to leave.
        EXPECT_EQ(sim.biosResets, Bytes(0x00));
        // The read position stands at the end of the queue, so the handler has taken its one key
        // and no more.
        EXPECT_EQ(sim.nextKey, sim.keys.size());
    }
}

TEST_F(CriticalErrorTest, EscOrEndOfInputLeavesInsteadOfRetrying)
{
    TypeKeys(sim, "\x1B");
    EXPECT_EQ(CriticalErrorHandler(0x00).action, CriticalAction::Abort);
    // Code 02h offers a retry, but with no key left the answer is to leave. Without this rule, a
    // run whose input has ended could retry the same error for ever.
    EXPECT_EQ(CriticalErrorHandler(0x02).action, CriticalAction::Abort);   // input has ended
}

TEST_F(CriticalErrorTest, ExtendedKeyRetriesAndLeavesNoScanCodeBehind)
{
    TypeExtended(sim, ScanF1);
    EXPECT_EQ(CriticalErrorHandler(0x0B).action, CriticalAction::Retry);
    // An extended key arrives as two codes. If the second stayed in the queue, it would answer the
    // next prompt unasked.
    EXPECT_FALSE(ConsoleKeyAvailable());
}

TEST_F(CriticalErrorTest, ProbeModeAndGeneralFailureFailSilently)
{
    struct Case {
        const char* name;
        bool probe;
        uint8_t code;
        DosError error;
    };
    // Codes 02h and 00h would normally ask for a key; a probe turns them into a failure. Code 0Ch
    // fails silently with or without a probe, and only the error it returns tells the two cases
    // apart.
    const Case cases[] = {
        {"probe, drive not ready", true, 0x02, DosError::FileNotFound},
        {"probe, write-protected", true, 0x00, DosError::FileNotFound},
        {"probe, general failure", true, 0x0C, DosError::FileNotFound},
        {"general failure", false, 0x0C, DosError::PathNotFound},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The optional ties the probe to one pass of the loop: it is built only for the rows that
        // want it and destroyed at the end of the pass, so the last row really runs without one.
        std::optional<CriticalErrorProbe> probe;
        if (c.probe)
            probe.emplace();
        const CriticalDecision decision = CriticalErrorHandler(c.code);
        EXPECT_EQ(decision.action, CriticalAction::Fail);
        EXPECT_EQ(decision.failError, c.error);
        if (probe) {
            EXPECT_TRUE(probe->Tripped());
        }
        // Nothing is cleared between the rows, so these checks cover the rows before as well.
        EXPECT_EQ(sim.transcript, "");
        EXPECT_TRUE(sim.biosResets.empty());
        EXPECT_EQ(sim.endOfInputReads, 0);   // no key asked for
    }
}

TEST_F(CriticalErrorTest, RetryAfterReadyingTheDiskCompletesTheCall)
{
    InstallCriticalErrorHandler();
    sim.drives[0] = {.present = true, .removable = true};
    sim.AddFile("A:\\DATA.BIN", Bytes(1, 2, 3));
    // The fault strikes once. The first open asks for the disk, the space bar answers, and the
    // repeated open succeeds without the caller seeing an error.
    sim.faults.push_back({"A:\\DATA.BIN", SimOperation::Open, DosError::DriveNotReady, 1});
    TypeKeys(sim, " ");
    const HandleResult opened = DosOpen("A:\\DATA.BIN", OpenMode::Read);
    EXPECT_EQ(opened.error, DosError::None);
    EXPECT_NE(sim.transcript.find("Drive not Ready. Close Disk Door."), std::string::npos);
}

TEST_F(CriticalErrorTest, WriteProtectedRetryKeepsAskingUntilTheDiskIsFree)
{
    InstallCriticalErrorHandler();
    sim.AddFile("C:\\OUT.TXT", {});
    // The fault strikes twice, so both keys are needed: the first two attempts ask, and the third
    // writes the byte.
    sim.faults.push_back({"C:\\OUT.TXT", SimOperation::Write, DosError::WriteProtected, 2});
    TypeKeys(sim, "rr");
    const HandleResult opened = DosOpen("C:\\OUT.TXT", OpenMode::Write);
    ASSERT_EQ(opened.error, DosError::None);
    EXPECT_EQ(DosWrite(opened.handle, Bytes(7)).count, 1u);
    EXPECT_EQ(FileBytes(sim, "C:\\OUT.TXT"), Bytes(7));
    size_t shown = 0;
    // The step of one after each hit moves the search past its start, so a message is counted
    // once.
    for (size_t at = 0; (at = sim.transcript.find("Write-Protected.", at)) != std::string::npos; ++at)
        ++shown;
    EXPECT_EQ(shown, 2u);
}

TEST_F(CriticalErrorTest, ProbeOfAMissingFloppyFailsQuietlyThroughThePlatform)
{
    InstallCriticalErrorHandler();
    sim.drives[0] = {.present = true, .removable = true, .notReady = true};
    const CriticalErrorProbe probe;
    // The caller gets the probe's FileNotFound and not the DriveNotReady state of the drive.
    EXPECT_EQ(DosCreateNew("A:\\(-)(-)").error, DosError::FileNotFound);
    EXPECT_TRUE(probe.Tripped());
    EXPECT_EQ(sim.transcript, "");
}

TEST_F(CriticalErrorTest, ProbesNestAndTheHandlerAsksAgainOnceTheyEnd)
{
    InstallCriticalErrorHandler();
    sim.drives[0] = {.present = true, .removable = true, .notReady = true};
    {
        CriticalErrorProbe outer;
        {
            const CriticalErrorProbe inner;
            // Both probes are alive here, and the innermost one records the error.
            EXPECT_NE(DosGetAttributes("A:\\X.COM").error, DosError::None);
            EXPECT_TRUE(inner.Tripped());
        }
        EXPECT_FALSE(outer.Tripped());   // the inner probe took the error
        EXPECT_NE(DosGetAttributes("A:\\X.COM").error, DosError::None);
        EXPECT_TRUE(outer.Tripped());
        // Clearing resets the record but does not end the probe; it stays in force until its block
        // closes.
        outer.Clear();
        EXPECT_FALSE(outer.Tripped());
    }
    EXPECT_EQ(sim.transcript, "");
    TypeKeys(sim, " ");
    // Both probes have gone with their blocks, so the same kind of error asks for a key again.
    EXPECT_EQ(CriticalErrorHandler(0x02).action, CriticalAction::Retry);
    EXPECT_NE(sim.transcript.find("Drive not Ready. Close Disk Door."), std::string::npos);
}

TEST_F(CriticalErrorTest, EscAtTheRetryPromptEndsTheRun)
{
    InstallCriticalErrorHandler();
    sim.drives[0] = {.present = true, .removable = true, .notReady = true};
    TypeKeys(sim, "\x1B");
    // The statement runs in a child process, so the exit it causes does not end the test program.
    // The empty pattern accepts any error output.
    EXPECT_EXIT((void)DosOpen("A:\\X.COM", OpenMode::Read), testing::ExitedWithCode(1), "");
}

TEST_F(CriticalErrorTest, AnyKeyEndsTheRunWhenNoRetryIsOffered)
{
    InstallCriticalErrorHandler();
    sim.AddFile("C:\\BAD.COM", Bytes(0));
    // The fault is tied to reading, so the open below succeeds and the error first shows in
    // DosRead.
    sim.faults.push_back({"C:\\BAD.COM", SimOperation::Read, DosError::SeekError, -1});
    // A y would retry where a retry is offered. A seek error offers none, so the same key ends the
    // run.
    TypeKeys(sim, "y");
    const HandleResult opened = DosOpen("C:\\BAD.COM", OpenMode::Read);
    ASSERT_EQ(opened.error, DosError::None);
    uint8_t buffer[4];
    EXPECT_EXIT((void)DosRead(opened.handle, buffer), testing::ExitedWithCode(1), "");
}
