// The host console run on pipes (the plain form, keys from standard input
// or a script) and on a pseudo-terminal (the terminal form, raw keys).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "platform/host/host_console.h"

namespace {

// Waits until fd has at least count bytes to read; false after ten seconds
// without them.
bool WaitForInput(int fd, int count)
{
    // FIONREAD counts the waiting bytes without taking them, so the console still finds them all.
    // The poll on no descriptors is a sleep of one millisecond.
    for (int waited = 0; waited < 10000; ++waited) {
        int available = 0;
        if (ioctl(fd, FIONREAD, &available) == 0 && available >= count)
            return true;
        poll(nullptr, 0, 1);
    }
    return false;
}

// Reads until nothing is left. The descriptor must be non-blocking, where an empty pipe makes read
// return -1, or its writing end must be closed, where read returns 0; otherwise the last read
// would hang.
std::string ReadAvailable(int fd)
{
    std::string text;
    char buffer[4096];
    for (;;) {
        const ssize_t count = read(fd, buffer, sizeof buffer);
        if (count <= 0)
            return text;
        text.append(buffer, size_t(count));
    }
}

// A saved row holds two bytes a cell, character then attribute, hence the step of 2. Trailing
// blanks are cut, so drawn spaces at the end of a row look the same as none. On a blank row
// find_last_not_of gives npos, and npos + 1 wraps to 0, which yields an empty string.
std::string ScreenRow(int row)
{
    std::array<uint8_t, ScreenColumns* 2> saved = {};
    HostConsoleSaveRect(1, row, ScreenColumns, row, saved);
    std::string text;
    for (size_t i = 0; i < saved.size(); i += 2)
        text.push_back(char(saved[i]));
    return text.substr(0, text.find_last_not_of(' ') + 1);
}

// Saves a rectangle of one cell, whose two bytes are the character and its attribute.
Cell ScreenCell(int column, int row)
{
    std::array<uint8_t, 2> saved = {};
    HostConsoleSaveRect(column, row, column, row, saved);
    return {saved[0], saved[1]};
}

std::vector<Cell> CellsOf(const std::string& text, uint8_t attribute)
{
    std::vector<Cell> cells;
    for (const char c : text)
        cells.push_back({uint8_t(c), attribute});
    return cells;
}

HostConsoleOptions Script(const char* keys)
{
    HostConsoleOptions options;
    options.keyScript = keys;
    options.hasKeyScript = true;
    return options;
}

// The console on two pipes: what the test types goes to its keyboard, what
// it writes to standard output is read back.
class HostConsoleTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_EQ(pipe(input), 0);
        ASSERT_EQ(pipe(output), 0);
        // Only the end the test reads from is made non-blocking. The console's keyboard end stays
        // blocking, as standard input usually is.
        fcntl(output[0], F_SETFL, O_NONBLOCK);
    }
    void TearDown() override
    {
        // The console is ended before its descriptors are closed, because ending it can still
        // write an unfinished row. Tests that ended it themselves come through here a second time.
        HostConsoleEnd();
        for (int fd : {input[0], input[1], output[0], output[1]}) {
            // An end that a test has closed is marked -1, so its number is not closed twice.
            if (fd >= 0)
                close(fd);
        }
    }
    void Start(const HostConsoleOptions& options = {})
    {
        std::string error;
        ASSERT_TRUE(HostConsoleStartOn(options, input[0], output[1], error)) << error;
    }
    // Works before Start as well: the pipe keeps the bytes until the console reads them.
    void Type(const std::string& bytes)
    {
        ASSERT_EQ(write(input[1], bytes.data(), bytes.size()), ssize_t(bytes.size()));
    }
    void EndInput()
    {
        // With its one writing end closed, the pipe reports end of file after the bytes still
        // waiting in it have been read.
        close(input[1]);
        input[1] = -1;
    }
    // Ends the console and returns everything it wrote.
    std::string End()
    {
        // Ending comes first, since a row without a line feed is written only then and would be
        // missed by an earlier read.
        HostConsoleEnd();
        return ReadAvailable(output[0]);
    }

    // Index 0 is the reading end and 1 the writing end: the console gets input[0] and output[1],
    // the test keeps input[1] and output[0].
    int input[2] = {-1, -1};
    int output[2] = {-1, -1};
};

// ---- The screen model ----

TEST_F(HostConsoleTest, TeletypeMovesTheCursorAsThePcDoes)
{
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> rows;   // rows 1, 2, ... expected
        CursorPosition cursor;
    };
    const std::string full(80, 'x');
    // Two rows traced: in "ab\ncd" the line feed leaves the cursor in column 3, so c and d land in
    // columns 3 and 4 of row 2 and the cursor ends at 5. In "a\b\b\bb" the first backspace reaches
    // column 1, the next two stay there, and b replaces a.
    const Case cases[] = {
        {"CR returns to column 1", "abc\rZ", {"Zbc"}, {2, 1}},
        {"LF keeps the column", "ab\ncd", {"ab", "  cd"}, {5, 2}},
        {"BS moves left, never past column 1", "a\b\b\bb", {"b"}, {2, 1}},
        {"BS does not erase", "ab\b", {"ab"}, {2, 1}},
        {"BEL puts no cell", "a\ab", {"ab"}, {3, 1}},
        {"control bytes are cells", "\x01\x1b", {"\x01\x1b"}, {3, 1}},
        // On a pipe a row goes on past column 80 (the cursor shows as 80).
        {"a row goes on past column 80", full + "y", {full, ""}, {80, 1}},
        {"a full row keeps the cursor on its row", full, {full, ""}, {80, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a fresh console, so cells and cursor of the case before cannot show
        // through.
        Start();
        HostConsoleWrite(c.text);
        for (size_t i = 0; i < c.rows.size(); ++i)
            EXPECT_EQ(ScreenRow(int(i) + 1), c.rows[i]) << "row " << i + 1;
        EXPECT_EQ(HostConsoleGetCursor().column, c.cursor.column);
        EXPECT_EQ(HostConsoleGetCursor().row, c.cursor.row);
        End();
    }
}

TEST_F(HostConsoleTest, LineFeedAtTheBottomScrollsInABlankRow)
{
    Start();
    HostConsoleSetAttribute(0x1E);
    // The lines L1 to L24 fill rows 1 to 24. The line feeds after L25 and L26 both happen in row
    // 25 and scroll once each, so L1 and L2 are gone, L3 is on top and L26 stands in row 24.
    for (int line = 1; line <= 26; ++line)
        HostConsoleWrite("L" + std::to_string(line) + "\r\n");
    EXPECT_EQ(ScreenRow(1), "L3");
    EXPECT_EQ(ScreenRow(24), "L26");
    EXPECT_EQ(ScreenRow(25), "");
    EXPECT_EQ(ScreenCell(1, 24).attribute, 0x1E);
    // The new row is blank in the normal attribute, not the current one.
    EXPECT_EQ(ScreenCell(1, 25).attribute, 0x07);
    EXPECT_EQ(HostConsoleGetCursor().row, 25);
}

TEST_F(HostConsoleTest, ClipsEverythingToTheScreen)
{
    Start();
    // The cursor is pulled to the nearest edge, column and row separately: (0, -3) becomes (1, 1)
    // and (200, 99) becomes (80, 25).
    HostConsoleSetCursor(0, -3);
    EXPECT_EQ(HostConsoleGetCursor().column, 1);
    EXPECT_EQ(HostConsoleGetCursor().row, 1);
    HostConsoleSetCursor(200, 99);
    EXPECT_EQ(HostConsoleGetCursor().column, 80);
    EXPECT_EQ(HostConsoleGetCursor().row, 25);

    // The cells a, b and c fill columns 78 to 80; d and e are dropped and do not wrap to the next
    // row.
    HostConsolePutCells(78, 3, CellsOf("abcde", 0x1E));
    EXPECT_EQ(ScreenRow(3), std::string(77, ' ') + "abc");
    // The text starts at column -1, so a and b fall on columns -1 and 0 and are lost, and c lands
    // in column 1. Clipping must skip the cells that are off the screen, not shift the text.
    HostConsolePutCells(-1, 4, CellsOf("abcd", 0x1E));
    EXPECT_EQ(ScreenRow(4), "cd");
    // Unlike the cursor, cells for a row off the screen are not moved to the edge but dropped; the
    // loop below would find them in rows 1 or 25.
    HostConsolePutCells(1, 0, CellsOf("no", 0x1E));
    HostConsolePutCells(1, 26, CellsOf("no", 0x1E));
    for (int row = 1; row <= 25; ++row) {
        if (row != 3 && row != 4) {
            EXPECT_EQ(ScreenRow(row), "") << row;
        }
    }
    EXPECT_EQ(HostConsoleScreenRows(), 25);
}

TEST_F(HostConsoleTest, SavedRectanglesComeBackUnchanged)
{
    Start();
    HostConsolePutCells(5, 10, CellsOf("\xC9\xCD\xBB", 0x9E));
    HostConsolePutCells(5, 11, CellsOf("\xBA\x01\xBA", 0x1E));
    // Three columns by two rows at two bytes a cell make 12 bytes.
    std::vector<uint8_t> saved(3 * 2 * 2);
    HostConsoleSaveRect(5, 10, 7, 11, saved);
    // The layout callers rely on: row after row, left to right, character before attribute.
    EXPECT_EQ(saved, (std::vector<uint8_t>{0xC9, 0x9E, 0xCD, 0x9E, 0xBB, 0x9E, 0xBA, 0x1E, 0x01, 0x1E, 0xBA, 0x1E}));

    HostConsoleClearScreen();
    EXPECT_EQ(ScreenRow(10), "");
    HostConsoleRestoreRect(5, 10, 7, 11, saved);
    EXPECT_EQ(ScreenRow(10), "    \xC9\xCD\xBB");
    EXPECT_EQ(ScreenCell(6, 11).character, 0x01);
    EXPECT_EQ(ScreenCell(6, 11).attribute, 0x1E);
}

TEST_F(HostConsoleTest, RectanglesNeverReachPastTheirBuffer)
{
    Start();
    HostConsolePutCells(1, 1, CellsOf("ab", 0x1E));
    // A rectangle partly off the screen saves blanks there; a buffer that
    // is too small takes whole cells only as far as it goes.
    std::vector<uint8_t> buffer(7, 0xEE);
    // Columns 0 to 2 would need six bytes and the span has five. Column 0 is saved as a blank in
    // 07h, column 1 as a in 1Eh, and the fifth byte stays EEh because half a cell is not written.
    // The last two bytes lie beyond the span and show that nothing went past it.
    HostConsoleSaveRect(0, 1, 2, 1, std::span(buffer).first(5));
    EXPECT_EQ(buffer, (std::vector<uint8_t>{' ', 0x07, 'a', 0x1E, 0xEE, 0xEE, 0xEE}));

    const std::vector<uint8_t> cells = {'x', 0x07, 'y', 0x07, 'z', 0x07};
    // The rectangle has six cells and the buffer three. They fall on columns 79, 80 and 81 of row
    // 25: x and y are drawn, z is off the screen, and row 26 gets nothing.
    HostConsoleRestoreRect(79, 25, 81, 26, cells);
    EXPECT_EQ(ScreenRow(25), std::string(78, ' ') + "xy");
}

TEST_F(HostConsoleTest, ClearingBlanksInTheNormalAttribute)
{
    Start();
    HostConsoleSetAttribute(0x4F);
    HostConsoleWrite("first line\r\nsecond line");
    HostConsoleSetCursor(4, 1);
    // Clearing starts with the cell under the cursor: from column 4 on, "first line" keeps "fir".
    // The cursor does not move.
    HostConsoleClearToEndOfLine();
    EXPECT_EQ(ScreenRow(1), "fir");
    EXPECT_EQ(ScreenCell(4, 1).attribute, 0x07);
    EXPECT_EQ(ScreenCell(3, 1).attribute, 0x4F);
    EXPECT_EQ(HostConsoleGetCursor().column, 4);

    HostConsoleClearScreen();
    EXPECT_EQ(ScreenRow(2), "");
    EXPECT_EQ(ScreenCell(80, 25).attribute, 0x07);
    EXPECT_EQ(HostConsoleGetCursor().column, 1);
    EXPECT_EQ(HostConsoleGetCursor().row, 1);
    // Blanks are made in 07h without touching the current attribute, so text written after a clear
    // keeps the colour set before it.
    EXPECT_EQ(HostConsoleGetAttribute(), 0x4F);
}

// ---- Plain output ----

TEST_F(HostConsoleTest, PlainOutputShowsFinishedLinesOnly)
{
    struct Case {
        const char* name;
        std::string written;
        std::string shown;
    };
    // In the first row the 25 characters of the new text cover the 22 of the progress line, so no
    // wiping is needed. In the last row the nine blanks after the CR wipe the nine letters of
    // "Temporary", which works only if the 80 blanks before it had moved the cursor on to a new
    // row.
    const Case cases[] = {
        {"an overwritten progress line", "Scanning: C:\\DOS\\X.COM\rDirectory C:\\DOS is clean\r\n",
         "Directory C:\\DOS is clean\n"},
        {"a beep shows nothing", "\a\aok\a\r\n", "ok\n"},
        {"code page 437 as UTF-8", "\xC9\xCD\xBB \xE1\x01\r\n",
         "\xE2\x95\x94\xE2\x95\x90\xE2\x95\x97 \xC3\x9F\xE2\x98\xBA\n"},
        {"an unfinished row at exit", "done\r\nleft over", "done\nleft over\n"},
        {"a line past 80 columns stays whole", std::string(100, 'a') + "\r\n", std::string(100, 'a') + "\n"},
        // A row of 80 blanks wraps as on the screen, so what follows it can
        // be wiped from column 1.
        {"blanks up to column 80 wrap", "prog\r\n" + std::string(80, ' ') + "Temporary\r         \r\ndone\r\n",
         "prog\n\ndone\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Start();
        HostConsoleWrite(c.written);
        // End also empties the output pipe, so the next case starts with nothing left in it.
        EXPECT_EQ(End(), c.shown);
    }
}

// The walk's progress line for a directory whose path passes column 80:
// its cursor moves and its clear work past column 80, and only the
// finished line reaches the pipe, whole.
TEST_F(HostConsoleTest, PlainOutputRowsReachPastColumn80)
{
    // The path has 3 + 90 + 1 = 94 characters. After "Scanning: " it fills columns 11 to 104,
    // which makes length + 11 = 105 the column just behind it.
    const std::string directory = "C:\\" + std::string(90, 'D') + "\\";
    const int length = int(directory.size());
    Start();
    HostConsoleWrite("Scanning: " + directory);
    // Going to row 5 and back must not cut the column to 80 or write the unfinished row.
    HostConsoleSetCursor(length + 11, 5);
    HostConsoleSetCursor(length + 11, 1);
    HostConsoleWrite("PLAY.COM     ");
    // Column 104 holds the path's last backslash. Clearing from there removes it together with the
    // file name, and " is clean" goes in its place, so the expected line has the path less one
    // character.
    HostConsoleSetCursor(length + 10, 1);
    HostConsoleClearToEndOfLine();
    HostConsoleWrite(" is clean");
    // "Directory" and "Scanning:" both have nine characters, so the one covers the other exactly
    // and the path behind it stays.
    HostConsoleSetCursor(1, 1);
    HostConsoleWrite("Directory\r\n");
    // A line the cursor left is written when the screen is cleared; the
    // row being worked on is not.
    HostConsoleWrite("  Can't open C:\\X.COM");
    // Moving to row 3 without a line feed leaves the "Can't open" line behind as text to be shown,
    // while the row now under the cursor is progress that the clear throws away.
    HostConsoleSetCursor(1, 3);
    HostConsoleWrite("Scanning: C:\\Y\\Z.COM");
    HostConsoleClearScreen();
    HostConsoleWrite("after\r\n");
    EXPECT_EQ(End(),
              "Directory " + directory.substr(0, directory.size() - 1) + " is clean\n  Can't open C:\\X.COM\nafter\n");
}

TEST_F(HostConsoleTest, PlainOutputDropsClearedText)
{
    Start();
    HostConsoleWrite("Scanning: C:\\DOS\\LONGNAME.EXE\r");
    HostConsoleClearToEndOfLine();
    // "C:\\DOS clean" and "seen" are ended by line feeds and already written; "gone" is still on
    // the cursor's row when the clear comes and is dropped.
    HostConsoleWrite("C:\\DOS clean\r\nseen\r\ngone");
    HostConsoleClearScreen();
    HostConsoleWrite("after\r\n");
    EXPECT_EQ(End(), "C:\\DOS clean\nseen\nafter\n");
}

// A banner drawn again after every clear reaches a pipe once; a different
// heading, and a repeat further down the page, are written as they come.
TEST_F(HostConsoleTest, PlainOutputWritesARepeatedHeadingOnce)
{
    Start();
    HostConsoleWrite("TLVSCAN 2.93\r\nbanner\r\none\r\n");
    HostConsoleClearScreen();
    // The top two rows repeat the page before and are held back. "two" differs from "one", and
    // from there on rows are written even when they repeat the heading, as the last one does.
    HostConsoleWrite("TLVSCAN 2.93\r\nbanner\r\ntwo\r\nTLVSCAN 2.93\r\n");
    HostConsoleClearScreen();
    // The heading matches again and is left out, but "other" stands where "banner" was, so it is
    // written.
    HostConsoleWrite("TLVSCAN 2.93\r\nother\r\n");
    EXPECT_EQ(End(), "TLVSCAN 2.93\nbanner\none\ntwo\nTLVSCAN 2.93\nother\n");
}

TEST_F(HostConsoleTest, PlainOutputWritesEachScrolledLineOnce)
{
    Start();
    std::string expected;
    // Sixty lines on 25 rows scroll 36 times. Some lines leave the screen and others are still on
    // it at the end, and neither scrolling nor ending may write one a second time.
    for (int line = 1; line <= 60; ++line) {
        HostConsoleWrite("line " + std::to_string(line) + "\r\n");
        expected += "line " + std::to_string(line) + "\n";
    }
    EXPECT_EQ(End(), expected);
}

// A row that held text and scrolls away unseen (drawn with cells, no line
// feed) is still shown.
TEST_F(HostConsoleTest, PlainOutputShowsARowThatScrollsAwayUnseen)
{
    Start();
    HostConsolePutCells(1, 1, CellsOf("top note", 0x07));
    HostConsoleSetCursor(1, 25);
    // The line feed first finishes "bottom", then scrolls row 1 off the screen. That is why "top
    // note" comes second although it stood higher.
    HostConsoleWrite("bottom\r\n");
    EXPECT_EQ(End(), "bottom\ntop note\n");
}

TEST_F(HostConsoleTest, PlainOutputShowsADialogWhenAKeyIsAwaited)
{
    // Typed before the console starts, so the key read further down finds its key at once and does
    // not block.
    Type("y");
    Start();
    HostConsoleWrite("C:\\GAMES\\PLAY.COM infected\r\n");
    // Columns 6 to 76 and rows 10 to 15 are 71 by 6 cells of two bytes.
    std::vector<uint8_t> saved(71 * 6 * 2);
    HostConsoleSaveRect(6, 10, 76, 15, saved);
    HostConsolePutCells(6, 10, CellsOf("\xC9\xCD\xCD\xBB", 0x9E));
    // The literal is split after \xBA because the D of "Disinfect" is a hex digit and would be
    // read as part of the escape.
    HostConsolePutCells(6, 11,
                        CellsOf("\xBA"
                                "Disinfect?\xBA",
                                0x1E));
    HostConsolePutCells(6, 12, CellsOf("\xC8\xCD\xCD\xBC", 0x9E));
    // Waiting for a key is what sends the dialog to the pipe: its rows were drawn as cells, and no
    // line feed finished them.
    const KeyRead key = HostConsoleReadKey(false);
    EXPECT_EQ(key.code, 'y');

    const std::string atKey = ReadAvailable(output[0]);
    EXPECT_EQ(atKey, "C:\\GAMES\\PLAY.COM infected\n"
                     "     \xE2\x95\x94\xE2\x95\x90\xE2\x95\x90\xE2\x95\x97\n"
                     "     \xE2\x95\x91"
                     "Disinfect?\xE2\x95\x91\n"
                     "     \xE2\x95\x9A\xE2\x95\x90\xE2\x95\x90\xE2\x95\x9D\n");
    // Taking the dialog away again shows nothing new, nor does the exit.
    HostConsoleRestoreRect(6, 10, 76, 15, saved);
    HostConsoleWrite("Disinfected.\r\n");
    EXPECT_EQ(End(), "Disinfected.\n");
}

TEST_F(HostConsoleTest, PlainOutputLetsTheEchoCompleteAQuestion)
{
    Type("cx\n");
    Start();
    // The question has no line end, so it has to be sent as it stands when the first key is
    // awaited.
    HostConsoleWrite("\r\nControl-C Detected.  Type 'C' to continue, 'E' to exit:");
    EXPECT_EQ(HostConsoleReadKey(true).code, 'c');
    EXPECT_EQ(ReadAvailable(output[0]), "\nControl-C Detected.  Type 'C' to continue, 'E' to exit:");
    EXPECT_EQ(HostConsoleReadKey(true).code, 'x');
    HostConsoleWrite("\r\n");
    // The row's beginning went out with the key wait, so finishing it adds just the echoed "cx"
    // and the line feed. Sending the whole row again would show the question twice.
    EXPECT_EQ(End(), "cx\n");
}

TEST_F(HostConsoleTest, PlainOutputHasNoEscapeSequences)
{
    Type("\x1b[A");
    EndInput();
    Start();
    HostConsoleSetAttribute(0x9E);
    HostConsoleWrite("\a\x1b colours \r\n");
    HostConsolePutCells(1, 5, CellsOf("\xC9\xCD", 0x1E));
    HostConsoleSetCursor(10, 10);
    // Echoes the sequence byte by byte, as a pipe delivers it, until the input ends. Without
    // EndInput above, this loop would wait for ever.
    while (!HostConsoleReadKey(true).endOfInput) {
    }
    const std::string shown = End();
    EXPECT_FALSE(shown.empty());
    // The cast matters where char is signed: UTF-8 bytes from 80h up would be negative there and
    // count as control bytes.
    for (const char c : shown)
        EXPECT_TRUE(c == '\n' || uint8_t(c) >= 0x20) << "control byte " << int(uint8_t(c));
}

// ---- Keys ----

TEST_F(HostConsoleTest, PipeKeysArriveByteByByte)
{
    // The length is given because the text holds a zero byte, at which a plain C string would end.
    Type(std::string("a\nb\r\nc\r\x00\x48\x7f\x1b", 11));
    EndInput();
    Start();
    EXPECT_TRUE(HostConsoleKeyAvailable());
    // Eleven bytes make ten keys: LF, CR LF and CR each arrive as one 0Dh. A pipe's 7Fh stays as
    // it is, whereas the terminal form turns it into 08h.
    const std::vector<uint8_t> expected = {'a', 0x0D, 'b', 0x0D, 'c', 0x0D, 0x00, 0x48, 0x7F, 0x1B};
    for (const uint8_t code : expected) {
        const KeyRead key = HostConsoleReadKey(false);
        EXPECT_EQ(key.code, code);
        EXPECT_FALSE(key.endOfInput);
    }
    EXPECT_FALSE(HostConsoleKeyAvailable());
    // Past the end, reads go on returning Esc without blocking, so a program that waits for an
    // answer gets one. The flag alone tells this from the typed 1Bh just before it.
    for (int i = 0; i < 3; ++i) {
        const KeyRead key = HostConsoleReadKey(false);
        EXPECT_EQ(key.code, 0x1B);
        EXPECT_TRUE(key.endOfInput);
    }
}

TEST_F(HostConsoleTest, KeyAvailableOnlyWhenSomethingWaits)
{
    Start();
    EXPECT_FALSE(HostConsoleKeyAvailable());   // open, empty pipe: no wait
    Type("k");
    EXPECT_TRUE(HostConsoleKeyAvailable());
    EXPECT_EQ(HostConsoleReadKey(false).code, 'k');
    EXPECT_FALSE(HostConsoleKeyAvailable());
}

TEST_F(HostConsoleTest, EchoTypesTheKeyButNotExtendedCodes)
{
    Start(Script("a{F1}{Enter}"));
    HostConsoleSetCursor(5, 3);
    EXPECT_EQ(HostConsoleReadKey(true).code, 'a');
    EXPECT_EQ(HostConsoleReadKey(true).code, 0x00);
    // 3Bh is the second half of F1 and also the code of a semicolon; echoing it would put ";" in
    // column 6.
    EXPECT_EQ(HostConsoleReadKey(true).code, 0x3B);
    EXPECT_EQ(ScreenRow(3), "    a");
    EXPECT_EQ(HostConsoleGetCursor().column, 6);
    // The echo of Enter is a bare CR: the cursor goes to column 1 and stays in row 3.
    EXPECT_EQ(HostConsoleReadKey(true).code, 0x0D);
    EXPECT_EQ(HostConsoleGetCursor().column, 1);
    EXPECT_TRUE(HostConsoleReadKey(true).endOfInput);
    EXPECT_EQ(ScreenRow(3), "    a");
}

TEST_F(HostConsoleTest, ScriptedKeysAreTypedWhenTheProgramWaits)
{
    Type("ignored");
    Start(Script("ab{Ahead}{Esc}{/Ahead}"));
    // A scripted key does not count as available before the program waits for it. Otherwise a
    // check for type-ahead would swallow the answers meant for later questions.
    EXPECT_FALSE(HostConsoleKeyAvailable());
    EXPECT_EQ(HostConsoleReadKey(false).code, 'a');
    EXPECT_FALSE(HostConsoleKeyAvailable());
    EXPECT_EQ(HostConsoleReadKey(false).code, 'b');
    // The Ahead block is reached once b has been read, and its keys count as already typed from
    // then on.
    EXPECT_TRUE(HostConsoleKeyAvailable());
    const KeyRead escape = HostConsoleReadKey(false);
    EXPECT_EQ(escape.code, 0x1B);
    EXPECT_FALSE(escape.endOfInput);
    EXPECT_FALSE(HostConsoleKeyAvailable());
    // A script that has run out ends the input; the console does not turn to standard input for
    // more keys.
    EXPECT_TRUE(HostConsoleReadKey(false).endOfInput);
    End();
    // Standard input was never read.
    close(input[1]);
    input[1] = -1;
    // The keyboard end is blocking, so its writing end had to be closed for this read to stop.
    EXPECT_EQ(ReadAvailable(input[0]), "ignored");
}

// A dialog that throws away type-ahead (read while a key is available)
// takes the typed-ahead keys and the second half of an extended key, never
// the keys that are typed later.
TEST_F(HostConsoleTest, DiscardingTypeAheadSparesTheScript)
{
    Start(Script("{F1}{Ahead}xy{/Ahead}z"));
    // The first call returns 00h, then discards 3Bh, x and y, which are all available. It stops
    // before z, which is not typed until the second call waits for it.
    const auto waitKey = [] {
        const uint8_t code = HostConsoleReadKey(false).code;
        while (HostConsoleKeyAvailable())
            (void)HostConsoleReadKey(false);
        return code;
    };
    EXPECT_EQ(waitKey(), 0x00);
    EXPECT_EQ(waitKey(), 'z');
    EXPECT_TRUE(HostConsoleReadKey(false).endOfInput);
}

TEST_F(HostConsoleTest, CtrlCMarksOneBreak)
{
    struct Case {
        const char* name;
        const char* script;   // nullptr: typed on standard input
        bool readFirst;       // the break shows only when the key is read
    };
    const Case cases[] = {
        {"scripted", "{Ctrl-C}", true},
        {"typed ahead in a script: seen without a read", "{Ahead}{Ctrl-C}{/Ahead}", false},
        {"from standard input", nullptr, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.script == nullptr) {
            Type("\x03");
            Start();
        } else {
            Start(Script(c.script));
        }
        if (c.readFirst) {
            // Neither a script nor a pipe shows the break early: the console learns of it by
            // reading the key.
            EXPECT_FALSE(HostConsoleTakeBreak());
            EXPECT_EQ(HostConsoleReadKey(false).code, 0x03);
        }
        // Asking takes the break away, so one Ctrl-C is reported once.
        EXPECT_TRUE(HostConsoleTakeBreak());
        EXPECT_FALSE(HostConsoleTakeBreak());
        End();
    }
}

TEST_F(HostConsoleTest, InterruptSignalIsABreakNotAnEnd)
{
    Start();
    // raise returns after the handler has run in this thread, so the interrupt is on record before
    // the key is read.
    raise(SIGINT);
    // The key wait returns at once instead of blocking on the empty pipe.
    EXPECT_EQ(HostConsoleReadKey(false).code, 0x03);
    EXPECT_TRUE(HostConsoleTakeBreak());
    EXPECT_FALSE(HostConsoleTakeBreak());
    // Interrupts are counted, not merged into a flag: two signals give two breaks, and the third
    // question gets none.
    raise(SIGINT);
    raise(SIGINT);
    EXPECT_TRUE(HostConsoleTakeBreak());
    EXPECT_TRUE(HostConsoleTakeBreak());
    EXPECT_FALSE(HostConsoleTakeBreak());
}

// ---- Start options and the screen file ----

TEST_F(HostConsoleTest, StartRejectsWrongOptions)
{
    std::string error;
    // Calls the start function directly because the fixture's Start asserts success. The message
    // must name the key that was not understood.
    EXPECT_FALSE(HostConsoleStartOn(Script("{Nope}"), input[0], output[1], error));
    EXPECT_NE(error.find("{Nope}"), std::string::npos) << error;

    HostConsoleOptions options;
    options.screenFile = "/nonexistent-directory/screen.txt";
    error.clear();
    // A screen file that cannot be written is reported at the start, not after a whole run when
    // the screen would be lost.
    EXPECT_FALSE(HostConsoleStartOn(options, input[0], output[1], error));
    EXPECT_NE(error.find("/nonexistent-directory"), std::string::npos) << error;
}

TEST_F(HostConsoleTest, ScreenFileHoldsTextThenAttributes)
{
    char directory[] = "/tmp/host-console-XXXXXX";
    // mkdtemp replaces the X's in the array itself, so directory holds the real name afterwards.
    ASSERT_NE(mkdtemp(directory), nullptr);
    const std::string path = std::string(directory) + "/screen.txt";
    HostConsoleOptions options;
    options.screenFile = path;
    Start(options);
    HostConsoleWrite("plain   \r\n");
    HostConsolePutCells(79, 2, CellsOf("\xC9\xBB", 0x9E));
    HostConsolePutCells(1, 25, CellsOf("\x01", 0x1E));
    End();

    std::ifstream file(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    // 25 rows of text, one separator and 25 rows of attributes. Row n is lines[n - 1] as text and
    // lines[25 + n] as attributes.
    ASSERT_EQ(lines.size(), 51u);
    EXPECT_EQ(lines[0], "plain");
    EXPECT_EQ(lines[1], std::string(78, ' ') + "\xE2\x95\x94\xE2\x95\x97");
    EXPECT_EQ(lines[2], "");
    EXPECT_EQ(lines[24], "\xE2\x98\xBA");
    EXPECT_EQ(lines[25], "--");
    std::string normal;
    for (int i = 0; i < 80; ++i)
        normal += "07";
    EXPECT_EQ(lines[26], normal);
    // Two hex digits a cell: 156 digits are the 78 cells before column 79, then come the two drawn
    // in 9Eh. Attribute rows keep their full width, while text rows lose trailing blanks.
    EXPECT_EQ(lines[27], normal.substr(0, 156) + "9E9E");
    EXPECT_EQ(lines[50], "1E" + normal.substr(2));
    // Nothing but the file itself is left in the directory.
    EXPECT_NE(access((path + ".partial").c_str(), F_OK), 0);
    unlink(path.c_str());
    rmdir(directory);
}

// A screen file that is no regular file (a device such as /dev/null, a
// link) is written in place, never replaced by a file of its own.
TEST_F(HostConsoleTest, ScreenFileThatIsNoRegularFileIsWrittenInPlace)
{
    char directory[] = "/tmp/host-console-XXXXXX";
    ASSERT_NE(mkdtemp(directory), nullptr);
    const std::string target = std::string(directory) + "/target.txt";
    const std::string link = std::string(directory) + "/screen.txt";
    {
        std::ofstream old(target);
        // The old text is longer than the new, which takes about 4,100 bytes. If the file were not
        // cut, the rest of the x's would follow as a 52nd line.
        old << std::string(5000, 'x') << "\n";
    }
    ASSERT_EQ(symlink(target.c_str(), link.c_str()), 0);
    HostConsoleOptions options;
    options.screenFile = link;
    Start(options);
    HostConsoleWrite("through the link\r\n");
    End();

    struct stat status = {};
    // lstat looks at the link itself; stat would follow it and could not tell a link from a file
    // put in its place.
    ASSERT_EQ(lstat(link.c_str(), &status), 0);
    EXPECT_TRUE(S_ISLNK(status.st_mode));
    std::ifstream file(target);
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);)
        lines.push_back(line);
    ASSERT_EQ(lines.size(), 51u);   // the old, longer text is gone
    EXPECT_EQ(lines[0], "through the link");
    EXPECT_NE(access((link + ".partial").c_str(), F_OK), 0);
    unlink(link.c_str());
    unlink(target.c_str());
    rmdir(directory);
}

// ---- The terminal form on a pseudo-terminal ----

class HostTerminalTest : public testing::Test {
protected:
    void SetUp() override
    {
        // Larger than the 80 by 25 screen, so the whole screen fits on the terminal.
        struct winsize size = {};
        size.ws_row = 30;
        size.ws_col = 100;
        // The test holds the master side, where it types and sees what is shown; the console gets
        // the slave side as both its input and its output.
        ASSERT_EQ(openpty(&master, &slave, nullptr, nullptr, &size), 0);
        fcntl(master, F_SETFL, O_NONBLOCK);
        ASSERT_EQ(tcgetattr(slave, &original), 0);
        const char* term = getenv("TERM");
        savedTerm = term == nullptr ? "" : term;
        // Kept apart from the text so that TearDown can tell an unset TERM from an empty one and
        // put back the right state.
        hadTerm = term != nullptr;
        setenv("TERM", "xterm", 1);
    }
    void TearDown() override
    {
        // Must come before the slave is closed, since the console restores the terminal's modes
        // through it.
        HostConsoleEnd();
        close(master);
        close(slave);
        if (hadTerm)
            setenv("TERM", savedTerm.c_str(), 1);
        else
            unsetenv("TERM");
    }
    void Start(const HostConsoleOptions& options = {})
    {
        std::string error;
        ASSERT_TRUE(HostConsoleStartOn(options, slave, slave, error)) << error;
    }
    void Type(const std::string& bytes) { ASSERT_EQ(write(master, bytes.data(), bytes.size()), ssize_t(bytes.size())); }
    std::string Shown() { return ReadAvailable(master); }

    int master = -1;
    int slave = -1;
    struct termios original = {};
    std::string savedTerm;
    bool hadTerm = false;
};

TEST_F(HostTerminalTest, RawModeWhileRunningRestoredAtEnd)
{
    Start();
    struct termios running = {};
    ASSERT_EQ(tcgetattr(slave, &running), 0);
    // No line editing, no echo by the terminal, and Ctrl-C arrives as the byte 03h instead of
    // raising a signal.
    EXPECT_EQ(running.c_lflag & (ICANON | ECHO | ISIG), 0u);
    HostConsoleEnd();
    struct termios after = {};
    ASSERT_EQ(tcgetattr(slave, &after), 0);
    EXPECT_EQ(after.c_lflag, original.c_lflag);
    EXPECT_EQ(after.c_iflag, original.c_iflag);
}

// However the program ends, the terminal is left as it was found.
TEST_F(HostTerminalTest, FatalSignalsAndExitRestoreTheTerminal)
{
    // A plain fork: the child must use this very pseudo-terminal.
    GTEST_FLAG_SET(death_test_style, "fast");
    struct Case {
        const char* name;
        int signal;   // 0: exit() without ending the console
        int times;    // a first SIGTERM or SIGHUP only asks the run to end
    };
    const Case cases[] = {
        {"terminate twice", SIGTERM, 2}, {"hang-up twice", SIGHUP, 2}, {"crash", SIGSEGV, 1}, {"exit", 0, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Runs in the forked child. The terminal's modes belong to the pseudo-terminal and not to
        // the process, so the parent can check afterwards what the child left behind.
        const auto run = [&] {
            std::string error;
            HostConsoleStartOn({}, slave, slave, error);
            struct termios running = {};
            tcgetattr(slave, &running);
            if ((running.c_lflag & ICANON) != 0)
                _exit(9);   // never went raw: the test would prove nothing
            // The first SIGTERM or SIGHUP returns to this loop and the second kills. With times at
            // 0 nothing is raised and exit(3) has to restore the terminal.
            for (int i = 0; i < c.times; ++i)
                raise(c.signal);
            exit(3);
        };
        // The child must die of the signal itself, not exit with a code, so that whoever started
        // the program sees the true cause.
        if (c.signal != 0)
            EXPECT_EXIT(run(), testing::KilledBySignal(c.signal), "");
        else
            EXPECT_EXIT(run(), testing::ExitedWithCode(3), "");
        struct termios after = {};
        ASSERT_EQ(tcgetattr(slave, &after), 0);
        EXPECT_EQ(after.c_lflag, original.c_lflag);
        EXPECT_EQ(after.c_iflag, original.c_iflag);
        // Takes away what the child wrote, so it does not pile up in the pseudo-terminal over the
        // cases.
        Shown();
    }
}

TEST_F(HostTerminalTest, FirstTerminationOnlyAsksTheRunToEnd)
{
    GTEST_FLAG_SET(death_test_style, "fast");
    for (const int signal : {SIGTERM, SIGHUP}) {
        SCOPED_TRACE(signal);
        // The exit codes say which step failed: 4 the request was not seen, 5 it was reported
        // twice, 6 the key read was not the end of input.
        const auto run = [&] {
            std::string error;
            HostConsoleStartOn({}, slave, slave, error);
            raise(signal);
            if (!HostConsoleTakeTermination())
                _exit(4);
            if (HostConsoleTakeTermination())
                _exit(5);   // once per request
            // Nobody answers questions any more: a key read is the end of input.
            const KeyRead key = HostConsoleReadKey(false);
            _exit(key.endOfInput && key.code == 0x1B ? 3 : 6);
        };
        EXPECT_EXIT(run(), testing::ExitedWithCode(3), "");
        Shown();
    }
}

TEST_F(HostTerminalTest, UnknownSequencesAreNoKeys)
{
    Start();
    Type("\x1b[99~");
    // Waits for all five bytes, so the console meets the sequence whole. Raw mode lets them be
    // counted without a line end.
    ASSERT_TRUE(WaitForInput(slave, 5));
    EXPECT_FALSE(HostConsoleKeyAvailable());
    int left = -1;
    ASSERT_EQ(ioctl(slave, FIONREAD, &left), 0);
    EXPECT_EQ(left, 0) << "the sequence was read and dropped";
    // The next key must come through unharmed, with no remains of the dropped sequence in front of
    // it.
    Type("q");
    EXPECT_EQ(HostConsoleReadKey(false).code, 'q');
}

TEST_F(HostTerminalTest, CursorAndFunctionKeysArriveAsExtendedKeys)
{
    Start();
    Type("\x1b[A"
         "\x1bOP"
         "\x1b[6~"
         "\r\x7f\x03");
    // The three sequences become Up (00h 48h), F1 (00h 3Bh) and Page Down (00h 51h). The
    // terminal's 7Fh becomes backspace, 08h.
    const std::vector<uint8_t> expected = {0x00, 0x48, 0x00, 0x3B, 0x00, 0x51, 0x0D, 0x08, 0x03};
    for (const uint8_t code : expected)
        EXPECT_EQ(HostConsoleReadKey(false).code, code);
    EXPECT_TRUE(HostConsoleTakeBreak());
}

TEST_F(HostTerminalTest, LoneEscapeIsEscAfterAMoment)
{
    Start();
    // Esc is also the first byte of the key sequences, so it can be taken as a key only when
    // nothing follows it.
    Type("\x1b");
    const KeyRead key = HostConsoleReadKey(false);
    EXPECT_EQ(key.code, 0x1B);
    EXPECT_FALSE(key.endOfInput);
    EXPECT_FALSE(HostConsoleKeyAvailable());
}

TEST_F(HostTerminalTest, TypedCtrlCIsNoticedBeforeItIsRead)
{
    Start();
    Type("ab\x03");
    ASSERT_TRUE(WaitForInput(slave, 3));
    // The terminal is looked at every so often: ask until it has been.
    bool noticed = false;
    // The break lies behind two unread keys, so the console has to look ahead in its input; a and
    // b must still arrive in order afterwards.
    for (int tries = 0; tries < 10000 && !noticed; ++tries) {
        noticed = HostConsoleTakeBreak();
        if (!noticed)
            poll(nullptr, 0, 1);
    }
    EXPECT_TRUE(noticed);
    EXPECT_EQ(HostConsoleReadKey(false).code, 'a');
    EXPECT_EQ(HostConsoleReadKey(false).code, 'b');
    // The break was taken in the loop above, and reading the keys before it must not report it
    // again.
    EXPECT_FALSE(HostConsoleTakeBreak());
}

TEST_F(HostTerminalTest, DrawsCellsInColourAndOnlyWhatChanged)
{
    Start();
    // Discards what starting the console wrote, so that the checks below see the drawing alone.
    Shown();
    HostConsolePutCells(3, 2, CellsOf("\xC9\xCD", 0x1E));
    HostConsoleFlush();
    const std::string first = Shown();
    // The sequence puts the row before the column, the reverse of HostConsolePutCells.
    EXPECT_NE(first.find("\x1b[2;3H"), std::string::npos) << first;
    // Attribute 1Eh is light yellow (Eh) on blue (1). The PC numbers blue 1 and the terminal 4,
    // which gives 93 and 44.
    EXPECT_NE(first.find("\x1b[0;93;44m\xE2\x95\x94\xE2\x95\x90"), std::string::npos) << first;

    // Column 3 keeps its character and attribute and column 4 changes, so the cursor is sent
    // straight to column 4.
    HostConsolePutCells(3, 2, CellsOf("\xC9!", 0x1E));
    HostConsoleFlush();
    const std::string second = Shown();
    EXPECT_EQ(second.find("\xE2\x95\x94"), std::string::npos) << "unchanged cell sent again";
    EXPECT_NE(second.find("\x1b[2;4H"), std::string::npos) << second;
    EXPECT_NE(second.find('!'), std::string::npos);
}

TEST_F(HostTerminalTest, NoColorKeepsPositionsWithoutColours)
{
    HostConsoleOptions options;
    options.noColor = true;
    Start(options);
    Shown();
    HostConsolePutCells(1, 1, CellsOf("box", 0x1E));
    // The bell does reach a terminal, even without colours, while the plain form drops it.
    HostConsoleWrite("\a");
    HostConsoleFlush();
    const std::string shown = Shown();
    EXPECT_NE(shown.find("\x1b[1;1H"), std::string::npos) << shown;
    EXPECT_NE(shown.find("box"), std::string::npos);
    EXPECT_NE(shown.find('\a'), std::string::npos);
    EXPECT_EQ(shown.find("44m"), std::string::npos) << shown;
}

TEST_F(HostTerminalTest, DumbTerminalGetsPlainText)
{
    // Set after SetUp chose xterm and before Start; TearDown puts the caller's value back.
    setenv("TERM", "dumb", 1);
    Start();
    HostConsoleSetAttribute(0x1E);
    HostConsoleWrite("plain\r\n");
    HostConsoleEnd();
    const std::string shown = Shown();
    EXPECT_EQ(shown.find('\x1b'), std::string::npos) << shown;
    // Searches for the word and does not compare the whole text, because a terminal may turn a
    // line feed into CR LF.
    EXPECT_NE(shown.find("plain"), std::string::npos);
}

}   // namespace
