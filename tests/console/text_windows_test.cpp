// Boxes, dialogs, timed pages, key waits and the line editor, read back
// cell by cell from the simulated screen.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "console/console.h"
#include "driver/driver.h"
#include "run_state/settings.h"
#include "tests/support/sim_test.h"

namespace {

// Checks boxes, prompts, timed pages, key waits, line input and paging by reading the simulated
// machine after each call. The screen is compared cell by cell, and output such as echo and beeps
// is read from the transcript. Prompts and pages put the old screen back before they return, so
// their contents are read from the picture kept at the key wait. Keys are queued before the call,
// or added by an idle hook while the code waits. Settings such as batch mode and plain output are
// set by the test that needs them.
const std::string Title = "\xB5TLVSCAN 2.93 \xC6";

std::string Repeat(char c, int n)
{
    return std::string(size_t(n), c);
}

// Characters of row from column first to last.
std::string RowSlice(const SimMachine& sim, int row, int first, int last)
{
    // Columns are counted from one, and the last one is included.
    std::string text;
    for (int column = first; column <= last; ++column)
        text += char(CellAt(sim, column, row).character);
    return text;
}

void ExpectAttributes(const SimMachine& sim, int row, int first, int last, uint8_t attribute)
{
    for (int column = first; column <= last; ++column) {
        SCOPED_TRACE("column " + std::to_string(column) + ", row " + std::to_string(row));
        EXPECT_EQ(CellAt(sim, column, row).attribute, attribute);
    }
}

}   // namespace

class DrawBoxTest : public SimTest {};

TEST_F(DrawBoxTest, FrameTitleAndBlinkBitsCellForCell)
{
    struct Case {
        const char* name;
        bool monochrome;
        uint16_t blink;
        uint8_t text;     // attribute of the inner cells
        uint8_t border;   // attribute of the frame cells
    };
    // Blinking sets the top bit of the border's attribute only: 1Eh becomes 9Eh and 0Fh becomes
    // 8Fh. The text inside keeps its plain attribute in all four rows.
    const Case cases[] = {
        {"colour, blinking", false, 1, 0x1E, 0x9E},
        {"colour, steady", false, 0, 0x1E, 0x1E},
        {"monochrome, blinking", true, 1, 0x0F, 0x8F},
        {"monochrome, steady", true, 0, 0x0F, 0x0F},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The box of the row before stood in the same place, so without this a part that was not
        // drawn could pass unseen.
        sim.ClearScreen();
        scanSettings.monochrome = c.monochrome;
        const char* lines[] = {"Hello", nullptr};
        // Box at columns 5-30 (24 inner columns), rows 3-8.
        EXPECT_EQ(DrawBox(3, 8, 5, 30, lines, nullptr, c.blink), 1);
        // The 26 columns are a corner, 7 line pieces, the title of 15 characters, 2 line pieces
        // and a corner. The title keeps to the right, so a wider box grows on its left.
        EXPECT_EQ(RowSlice(sim, 3, 5, 30), "\xC9" + Repeat('\xCD', 7) + Title + "\xCD\xCD\xBB");
        ExpectAttributes(sim, 3, 5, 30, c.border);
        EXPECT_EQ(RowSlice(sim, 4, 5, 30), "\xBA"
                                           "Hello" +
                                               Repeat(' ', 19) + "\xBA");
        for (int row = 4; row <= 7; ++row) {
            EXPECT_EQ(CellAt(sim, 5, row).character, 0xBA);
            EXPECT_EQ(CellAt(sim, 30, row).character, 0xBA);
            ExpectAttributes(sim, row, 5, 5, c.border);
            ExpectAttributes(sim, row, 6, 29, c.text);
            ExpectAttributes(sim, row, 30, 30, c.border);
        }
        // No text was given for this row, yet it must be filled with blanks so that nothing behind
        // the box shows through.
        EXPECT_EQ(RowSlice(sim, 5, 6, 29), Repeat(' ', 24));
        EXPECT_EQ(RowSlice(sim, 8, 5, 30), "\xC8" + Repeat('\xCD', 24) + "\xBC");
        ExpectAttributes(sim, 8, 5, 30, c.border);
        // Nothing under or beside the box is touched.
        EXPECT_EQ(CellAt(sim, 4, 3).character, ' ');
        EXPECT_EQ(CellAt(sim, 31, 8).character, ' ');
        EXPECT_EQ(ScreenRowText(sim, 2), "");
        EXPECT_EQ(ScreenRowText(sim, 9), "");
    }
}

TEST_F(DrawBoxTest, NarrowestBoxEndsInTitleTwoBordersAndCorner)
{
    // 19 columns are the title's 15, two line pieces and two corners, so nothing is left over on
    // the left. Both tables may be null, which draws an empty box.
    DrawBox(1, 3, 1, 19, nullptr, nullptr, 0);
    EXPECT_EQ(ScreenRowText(sim, 1), "\xC9" + Title + "\xCD\xCD\xBB");
}

TEST_F(DrawBoxTest, TextsAreCutOrPaddedToTheInnerWidth)
{
    const char* lines[] = {"0123456789ABCDEFGHIJ", "ab", "", nullptr};
    // The empty string counts as a line; only the null pointer ends the table.
    EXPECT_EQ(DrawBox(1, 6, 1, 12, lines, nullptr, 0), 3);   // 10 inner columns
    // Column 13 lies just outside the box, so a text that ran on over the border would show there.
    // The literal is split because the digits would otherwise be read as part of the escape.
    EXPECT_EQ(RowSlice(sim, 2, 1, 13), "\xBA"
                                       "0123456789\xBA ");
    EXPECT_EQ(RowSlice(sim, 3, 1, 12), "\xBA"
                                       "ab        \xBA");
    EXPECT_EQ(RowSlice(sim, 4, 1, 12), "\xBA          \xBA");
}

TEST_F(DrawBoxTest, MoreLinesFollowOneEmptyRowAndAreNotCounted)
{
    struct Case {
        const char* name;
        std::vector<const char*> lines;
        int firstMoreRow;
        uint16_t count;
    };
    // The box starts at row 3. Two lines fill rows 4 and 5, row 6 stays empty and the second table
    // starts at 7. With no lines, row 4 is the empty one.
    const Case cases[] = {
        {"empty lines table", {nullptr}, 5, 0},   // top + 2
        {"two lines", {"one", "two", nullptr}, 7, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim.ClearScreen();
        const char* more[] = {"more", "last", nullptr};
        // The result counts the first table alone, so the two rows of the second do not change it.
        EXPECT_EQ(DrawBox(3, 12, 1, 30, c.lines.data(), more, 0), c.count);
        EXPECT_EQ(RowSlice(sim, c.firstMoreRow - 1, 1, 30), "\xBA" + Repeat(' ', 28) + "\xBA");
        EXPECT_EQ(RowSlice(sim, c.firstMoreRow, 2, 5), "more");
        EXPECT_EQ(RowSlice(sim, c.firstMoreRow + 1, 2, 5), "last");
    }
}

TEST_F(DrawBoxTest, LeavesCursorAndAttributeAsFound)
{
    ConsoleSetCursor(7, 20);
    // 4Fh is neither the text nor the border attribute of the box, so one left behind by the
    // drawing would be noticed.
    ConsoleSetAttribute(0x4F);
    DrawBox(2, 6, 3, 40, nullptr, nullptr, 1);
    EXPECT_EQ(ConsoleGetCursor().column, 7);
    EXPECT_EQ(ConsoleGetCursor().row, 20);
    EXPECT_EQ(ConsoleGetAttribute(), 0x4F);
}

TEST_F(DrawBoxTest, BoxReachingPastTheScreenIsClipped)
{
    const char* lines[] = {"edge", nullptr};
    // The right border at column 100 and the rows past 25 lie off the screen. The part that fits
    // must be drawn, and the rest must not wrap into other cells.
    DrawBox(24, 27, 70, 100, lines, nullptr, 0);
    EXPECT_EQ(CellAt(sim, 70, 24).character, 0xC9);
    EXPECT_EQ(RowSlice(sim, 25, 70, 75), "\xBA"
                                         "edge ");
}

class PromptBoxTest : public SimTest {
protected:
    const char* const NoLines[MessageLinesSize] = {};
};

TEST_F(PromptBoxTest, OneOfModeTakesListedKeysInUpperCaseOrEscAndBeepsAtOthers)
{
    struct Case {
        const char* name;
        std::vector<SimKey> keys;
        uint8_t result;
        size_t beeps;
    };
    // An arrow key has no character, only a scan code, so it can never match the offered letters.
    const SimKey up = {0, 0x48, false};
    const Case cases[] = {
        {"lower-case u", {{'u'}}, 'U', 0},
        {"upper-case I", {{'I'}}, 'I', 0},
        {"Esc", {{0x1B}}, 0x1B, 0},
        {"x is not offered", {{'x'}, {'i'}}, 'I', 1},
        {"an arrow key", {up, {'u'}}, 'U', 1},
        {"two wrong keys", {{'a'}, {'z'}, {0x1B}}, 0x1B, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The queue is replaced and not added to, so the read position has to go back to its
        // start.
        sim.keys = c.keys;
        sim.nextKey = 0;
        sim.transcript.clear();
        EXPECT_EQ(PromptBox(NoLines, PromptMode::OneOf, "UI"), c.result);
        // The transcript holds only the beeps, one for each refused key. Drawing the box writes
        // cells and leaves no text in it.
        EXPECT_EQ(sim.transcript, std::string(c.beeps, '\a'));
        // Refused keys are used up as well, or the prompt would meet the same wrong key again.
        EXPECT_EQ(sim.nextKey, sim.keys.size());
    }
}

TEST_F(PromptBoxTest, AnyKeyModeReturnsTheKeyUnchanged)
{
    TypeKeys(sim, "a");
    // Nothing is offered to compare with here, so the letter is not turned into upper case as it
    // is in the other mode.
    EXPECT_EQ(PromptBox(NoLines, PromptMode::AnyKey, ""), 'a');
}

TEST_F(PromptBoxTest, ShowsMessageLinesInTheDialogAndRestoresTheScreen)
{
    // Every cell gets a dot, so a cell that was not put back afterwards shows up in the
    // comparison.
    for (int row = 1; row <= 25; ++row)
        ConsolePutCells(1, row, std::vector<Cell>(80, Cell{'.', 0x07}));
    const std::string before = ScreenText(sim);
    const char* const MessageLines[MessageLinesSize] = {"Virus found", "Press a key"};
    TypeKeys(sim, "k");
    (void)PromptBox(MessageLines, PromptMode::AnyKey, "");
    EXPECT_EQ(KeyScreenRowText(sim, 10).substr(5, 3), "\xC9\xCD\xCD");
    // The offset 5 is column 6. From there come the border, 69 inner columns (11 of text and 58
    // blanks), the border at column 76 and four dots of the old screen.
    EXPECT_EQ(KeyScreenRowText(sim, 11).substr(5), "\xBA"
                                                   "Virus found" +
                                                       Repeat(' ', 58) + "\xBA....");
    EXPECT_EQ(KeyScreenRowText(sim, 12).substr(6, 11), "Press a key");
    EXPECT_EQ(KeyScreenRowText(sim, 15).substr(75, 1), "\xBC");
    EXPECT_EQ(KeyScreenRowText(sim, 9), Repeat('.', 80));
    EXPECT_EQ(sim.keyScreen[10][5].attribute, 0x9E);   // blinking border
    EXPECT_EQ(ScreenText(sim), before);
}

class WaitKeyTest : public SimTest {};

TEST_F(WaitKeyTest, ExtendedKeyGivesFFAndLeavesNoSecondCode)
{
    TypeExtended(sim, ScanF1);
    EXPECT_EQ(WaitKey(), 0xFF);
    // Both codes of the key are taken in one call; the second would otherwise look like a new key.
    EXPECT_FALSE(ConsoleKeyAvailable());
}

TEST_F(WaitKeyTest, DiscardsTypeAheadButNotLaterKeys)
{
    TypeKeys(sim, "a");
    // These two keys are already waiting when the first answer has been given. They are dropped,
    // so that hasty typing cannot answer the next question.
    TypeAhead(sim, "bc");
    TypeKeys(sim, "d");
    EXPECT_EQ(WaitKey(), 'a');
    EXPECT_EQ(WaitKey(), 'd');
}

TEST_F(WaitKeyTest, EndOfInputAnswersEsc)
{
    // Esc is the way out of a prompt, so a program whose input has ended leaves instead of
    // waiting.
    EXPECT_EQ(WaitKey(), 0x1B);
}

class ReadLineTest : public SimTest {};

TEST_F(ReadLineTest, EditsAnUpperCaseLine)
{
    struct Case {
        const char* name;
        const char* keys;
        const char* text;
        const char* echo;
    };
    // Removing a character is echoed as back, blank, back, which wipes it from the screen. On an
    // empty line there is nothing to remove and backspace only beeps. Input that ends without
    // Enter still gives the text typed so far.
    const Case cases[] = {
        {"path", "c:\\log\r", "C:\\LOG", "C:\\LOG"},
        {"backspace first beeps", "\b\r", "", "\a"},
        {"backspace removes", "ab\bc\r", "AC", "AB\b \bC"},
        {"high bit dropped", "\xE1\r", "A", "A"},   // E1h & 7Fh = 'a'
        {"input ends without Enter", "ab", "AB", "AB"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim.keys.clear();
        sim.nextKey = 0;
        sim.transcript.clear();
        TypeKeys(sim, c.keys);
        char buffer[256];
        // The filling leaves no zero byte in the buffer, so the comparison fails unless ReadLine
        // writes the end mark itself.
        std::memset(buffer, 'z', sizeof buffer);
        ReadLine(buffer);
        EXPECT_STREQ(buffer, c.text);
        EXPECT_EQ(sim.transcript, c.echo);
    }
}

TEST_F(ReadLineTest, ExtendedKeysAreIgnored)
{
    TypeKeys(sim, "a");
    TypeExtended(sim, ScanUp);
    TypeKeys(sim, "b\r");
    char buffer[256];
    ReadLine(buffer);
    // Neither code of the arrow key may end up in the text between the two letters.
    EXPECT_STREQ(buffer, "AB");
}

TEST_F(ReadLineTest, StopsAt255CharactersAndThenTakesOnlyBackspaceAndEnter)
{
    // 255 characters fit, and each of the other 45 beeps. Backspace then makes room for one more,
    // so the line ends in 254 X and a Y.
    TypeKeys(sim, std::string(300, 'x') + "\by\r");
    char buffer[256];
    ReadLine(buffer);
    EXPECT_EQ(std::string(buffer), std::string(254, 'X') + "Y");
    EXPECT_EQ(std::count(sim.transcript.begin(), sim.transcript.end(), '\a'), 45);
}

TEST_F(ReadLineTest, SmallBufferIsNeverOverrun)
{
    TypeKeys(sim, "abcdef\r");
    // Room for the end mark is kept, so four bytes hold three characters and the rest of the
    // typing is refused.
    char buffer[4];
    ReadLine(buffer);
    EXPECT_STREQ(buffer, "ABC");
}

class ShowTimedScreenTest : public SimTest {
protected:
    // Static, so that the static idle hook can reach it without a test object. It therefore
    // outlives a test, and SetUp has to empty it.
    static inline std::vector<std::string> countDown;

    static void RecordRow24(SimMachine& machine)
    {
        const std::string row = ScreenRowText(machine, 24);
        // The hook runs many times while a second passes. Storing a row only when it differs from
        // the last one leaves one entry for each number shown.
        if (countDown.empty() || countDown.back() != row)
            countDown.push_back(row);
    }

    void SetUp() override
    {
        SimTest::SetUp();
        countDown.clear();
    }
};

TEST_F(ShowTimedScreenTest, BatchPageCountsDownFromTenAndClosesInTheEleventhSecond)
{
    scanSettings.batchMode = 1;
    sim.onIdle = RecordRow24;
    const std::string before = ScreenText(sim);
    const char* lines[] = {"Usage", nullptr};
    EXPECT_EQ(ShowTimedScreen(lines, nullptr), 1);
    // The numbers run from 10 down to 00, and the zero is shown for a full second too, which makes
    // eleven rows.
    ASSERT_EQ(countDown.size(), 11u);
    for (int i = 0; i <= 10; ++i) {
        char number[8];
        std::snprintf(number, sizeof number, "%02d", 10 - i);
        const std::string text = std::string("(Screen Timer Elapses in ") + number + " seconds)";
        // The text has 36 characters, so it starts at column 40 - 18 = 22. The borders are at
        // columns 2 and 79, with 19 blanks before the text and 21 after it.
        const size_t column = 40 - text.size() / 2;
        EXPECT_EQ(countDown[size_t(i)],
                  " \xBA" + Repeat(' ', int(column) - 3) + text + Repeat(' ', 79 - int(column + text.size())) + "\xBA");
    }
    // Eleven seconds are 200.3 ticks; the page closes in the next poll.
    EXPECT_GE(sim.ticks, 200u);
    EXPECT_LE(sim.ticks, 206u);
    EXPECT_EQ(ScreenText(sim), before);
}

TEST_F(ShowTimedScreenTest, CountDownEndsAcrossATickCounterWrap)
{
    scanSettings.batchMode = 1;
    // The counter is 128 ticks short of its wrap, so the count-down starts before it and ends
    // after it. Elapsed time has to be an unsigned difference; a comparison of plain tick values
    // would go wrong here.
    sim.ticks = 0xFFFFFF80u;
    const char* lines[] = {nullptr};
    EXPECT_EQ(ShowTimedScreen(lines, nullptr), 0);
    // A small value shows that the counter has wrapped and that the page closed soon after.
    EXPECT_LT(sim.ticks, 200u);
}

TEST_F(ShowTimedScreenTest, WaitingKeyClosesTheBatchPageAtOnceAndIsConsumed)
{
    scanSettings.batchMode = 1;
    TypeAhead(sim, "q");
    TypeKeys(sim, "n");
    const char* lines[] = {"Usage", nullptr};
    EXPECT_EQ(ShowTimedScreen(lines, nullptr), 1);
    // Only the waiting q is taken. The n stays in the queue for whatever reads next.
    EXPECT_EQ(sim.nextKey, 1u);
    // 18 ticks are about one second, so the page closed before the first number had run out.
    EXPECT_LT(sim.ticks, 18u);
}

TEST_F(ShowTimedScreenTest, KeyTypedDuringTheCountDownClosesThePage)
{
    scanSettings.batchMode = 1;
    sim.onIdle = [](SimMachine& machine) {
        // The test for an empty queue makes the hook add the key only once, although it runs again
        // and again after tick 60.
        if (machine.ticks >= 60 && machine.keys.empty())
            machine.keys.push_back({'k', 0, true});
    };
    const char* lines[] = {"Usage", nullptr};
    (void)ShowTimedScreen(lines, nullptr);
    EXPECT_EQ(sim.nextKey, 1u);
    // The key comes at tick 60, so the page has to look for keys every few ticks and not just when
    // the number changes.
    EXPECT_LT(sim.ticks, 64u);
}

TEST_F(ShowTimedScreenTest, InteractivePageWaitsForAKey)
{
    TypeKeys(sim, "x");
    const char* lines[] = {"Usage", "line two", nullptr};
    const char* more[] = {"more", nullptr};
    // Batch mode is off here, so no clock runs. Only the first table is counted, as DrawBox does.
    EXPECT_EQ(ShowTimedScreen(lines, more), 2);
    EXPECT_EQ(sim.nextKey, 1u);
    EXPECT_EQ(KeyScreenRowText(sim, 1).substr(0, 3), " \xC9\xCD");
    EXPECT_EQ(KeyScreenRowText(sim, 2).substr(1, 6), "\xBA"
                                                     "Usage");
    // The two lines take rows 2 and 3, row 4 stays empty, and the second table starts at row 5.
    EXPECT_EQ(KeyScreenRowText(sim, 5).substr(2, 4), "more");
    EXPECT_EQ(KeyScreenRowText(sim, 25).substr(1, 1), "\xC8");
    EXPECT_EQ(KeyScreenRowText(sim, 24).find("Screen Timer"), std::string::npos);
    EXPECT_EQ(ScreenText(sim), std::string(25, '\n'));
}

TEST(BlankSentenceBreak, BlanksOnlyTheFirstPeriodBeforeACarriageReturn)
{
    struct Case {
        const char* text;
        const char* expected;
    };
    // The period and the carriage return both become blanks, while the line feed stays, so the
    // text keeps its length. Only the first such pair changes: "Next." keeps its period. A period
    // followed by anything else is passed over, as in "A.B.", where the second one is taken.
    const Case cases[] = {
        {"Appears clean.\r\nNext.\r\n", "Appears clean  \nNext.\r\n"},
        {"No break here", "No break here"},
        {"Period. space\r\n", "Period. space\r\n"},
        {"A.B.\r", "A.B  "},
        {".\r", "  "},
        {"", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        std::string text = c.text;
        // The text is changed in place, which is why the row's literal is copied into a string
        // first.
        BlankSentenceBreak(text.data());
        EXPECT_EQ(text, c.expected);
    }
}

class CursorOperationsTest : public SimTest {};

TEST_F(CursorOperationsTest, PlainOutputSwitchesCursorWorkOff)
{
    ConsoleWrite("keep this");
    scanSettings.plainOutput = 1;
    MoveCursor(1, 1);
    ClearToEndOfLine();
    ClearScreen();
    EXPECT_EQ(ScreenRowText(sim, 1), "keep this");
    // In plain output the three calls together add a single line end to the transcript and leave
    // the screen alone.
    EXPECT_EQ(sim.transcript, "keep this\n");
    scanSettings.plainOutput = 0;
    // Column 5 is the blank after "keep", so clearing from there removes " this" and leaves the
    // first word.
    MoveCursor(5, 1);
    ClearToEndOfLine();
    EXPECT_EQ(ScreenRowText(sim, 1), "keep");
    ClearScreen();
    EXPECT_EQ(ScreenRowText(sim, 1), "");
    EXPECT_EQ(ConsoleGetCursor().row, 1);
}

class ScreenPagingTest : public SimTest {};

TEST_F(ScreenPagingTest, ClearsAndRewritesTheBannerWhenTheScreenIsFull)
{
    runState.screenRows = 24;
    runState.screenLine = 22;
    ConsoleWrite("old");
    ScreenPaging();
    EXPECT_EQ(runState.screenLine, 23);
    EXPECT_EQ(ScreenRowText(sim, 1), "old");
    ScreenPaging();
    EXPECT_EQ(runState.screenLine, 5);
    EXPECT_EQ(ScreenText(sim).find("old"), std::string::npos);
    EXPECT_NE(ScreenText(sim).find("TLVSCAN 2.93"), std::string::npos);
    EXPECT_EQ(ConsoleGetCursor().column, 1);
    // The cursor row has to agree with the line count set above, or later pages would fill too
    // early or too late.
    EXPECT_EQ(ConsoleGetCursor().row, 5);
}

TEST_F(ScreenPagingTest, TinyReportedHeightPagesAsTwentyFourRows)
{
    for (const uint8_t rows : {uint8_t(0), uint8_t(1), uint8_t(5)}) {
        SCOPED_TRACE(int(rows));
        runState.screenRows = rows;
        runState.screenLine = 5;
        for (int line = 0; line < 18; ++line)
            ScreenPaging();
        EXPECT_EQ(runState.screenLine, 23);
        ScreenPaging();
        EXPECT_EQ(runState.screenLine, 5);
    }
}
