// What the forwarding layer adds on every machine, shown on the simulated
// one: the end-of-input rule, the pending control-break, and text mode.
#include <gtest/gtest.h>

#include <cstdio>

#include "tests/support/sim_test.h"

namespace {

// Both globals are cleared in SetUp, since tests in one process would otherwise see each other's
// counts.
int breakCalls = 0;
bool lastInputEnded = false;

// The hook itself writes to the console, so the marker shows in the transcript where the break was
// served, and a count of one shows that this inner write did not start the hook again.
BreakAnswer CountingBreakHook(bool inputEnded)
{
    ++breakCalls;
    lastInputEnded = inputEnded;
    ConsoleWrite("[break]");
    return BreakAnswer::Continue;
}

// EXPECT_EXIT matches its pattern against the child process's stderr; a counter changed in the
// child would never reach the parent.
BreakAnswer ReportingBreakHook(bool inputEnded)
{
    std::fprintf(stderr, "break hook, input ended %d\n", int(inputEnded));
    return BreakAnswer::Continue;
}

}   // namespace

class ForwardingTest : public SimTest {
protected:
    void SetUp() override
    {
        SimTest::SetUp();
        breakCalls = 0;
        lastInputEnded = false;
    }
};

TEST_F(ForwardingTest, LoopAskingForKeysAfterInputEndedEndsTheRun)
{
    TypeKeys(sim, "ab");
    EXPECT_EXIT(
        {
            for (;;)
                (void)ConsoleReadKey(false);
        },
        testing::ExitedWithCode(1), "");
}

TEST_F(ForwardingTest, EndOfInputGivesTheBreakHookItsExitAnswer)
{
    // The hook answers Continue, yet the run must still end with code 1: at the end of input that
    // answer is not obeyed.
    SetBreakHook(ReportingBreakHook);
    EXPECT_EXIT(
        {
            for (;;)
                (void)ConsoleReadKey(false);
        },
        testing::ExitedWithCode(1), "break hook, input ended 1");
}

TEST_F(ForwardingTest, FewEscapesAfterInputEndedAreAnswered)
{
    // With no keys typed, exactly EndOfInputReadLimit reads still return Escape with the flag set.
    for (int i = 0; i < EndOfInputReadLimit; ++i) {
        const KeyRead key = ConsoleReadKey(false);
        EXPECT_EQ(key.code, 0x1B);
        EXPECT_TRUE(key.endOfInput);
    }
}

TEST_F(ForwardingTest, SignalledBreakRunsTheHookAtTheNextConsoleWrite)
{
    SetBreakHook(CountingBreakHook);
    sim.breakPending = true;   // as a SIGINT would: only marked
    EXPECT_EQ(breakCalls, 0);
    ConsoleWrite("x");
    EXPECT_EQ(breakCalls, 1);
    EXPECT_FALSE(lastInputEnded);
    // The pending break is served before the text goes out, so the marker precedes "x". The second
    // write finds no break left.
    EXPECT_EQ(sim.transcript, "[break]x");
    ConsoleWrite("y");
    EXPECT_EQ(breakCalls, 1);
}

TEST_F(ForwardingTest, CtrlCKeyIsTheBreakNotAKey)
{
    SetBreakHook(CountingBreakHook);
    // The literal is split because a hex escape takes every hex digit that follows: "\x03a" would
    // be the single character 3Ah.
    TypeKeys(sim, "\x03"
                  "a");
    EXPECT_EQ(ConsoleReadKey(false).code, 'a');
    EXPECT_EQ(breakCalls, 1);
}

TEST_F(ForwardingTest, TypedAheadCtrlCIsSeenByPollBreak)
{
    SetBreakHook(CountingBreakHook);
    TypeAhead(sim, "\x03");
    EXPECT_FALSE(ConsoleKeyAvailable());
    PollBreak();
    EXPECT_EQ(breakCalls, 1);
}

TEST_F(ForwardingTest, AbortAnswerEndsTheRun)
{
    SetBreakHook([](bool) { return BreakAnswer::Abort; });
    sim.breakPending = true;
    EXPECT_EXIT(PollBreak(), testing::ExitedWithCode(1), "");
}

TEST_F(ForwardingTest, TextModeTranslatesLineEndsAndStopsAtCtrlZ)
{
    AddFile(sim, "C:\\LIST.TXT", TextBytes("one\r\ntwo\r\n\x1Atail"));
    const HandleResult in = DosOpen("C:\\LIST.TXT", OpenMode::Read, FileMode::Text);
    ASSERT_EQ(in.error, DosError::None);
    char buffer[32] = {};
    const CountResult got = DosRead(in.handle, {reinterpret_cast<uint8_t*>(buffer), sizeof buffer});
    EXPECT_EQ(std::string(buffer, got.count), "one\ntwo\n");
    // Ctrl-Z stays the end of the file: a second read gives nothing, not "tail".
    EXPECT_EQ(DosRead(in.handle, {reinterpret_cast<uint8_t*>(buffer), sizeof buffer}).count, 0u);
    const HandleResult out = DosCreate("C:\\OUT.TXT", 0, FileMode::Text);
    ASSERT_EQ(out.error, DosError::None);
    // The count is in the caller's bytes, 3, although 4 are stored once the line feed gains its
    // carriage return.
    EXPECT_EQ(DosWrite(out.handle, TextBytes("a\nb")).count, 3u);
    EXPECT_EQ(FileBytes(sim, "C:\\OUT.TXT"), TextBytes("a\r\nb"));
}
