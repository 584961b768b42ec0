// Text windows and key input: the framed box with the program title, the
// standard dialog, the timed full-screen page, the key wait, the line
// editor, the cursor operations that plain output switches off, and the
// paging rule of long scrolling lists.
//
// A box is built a row at a time in a buffer of cells and put on the screen
// in one operation; cells off the 80 x 25 screen are left out.
#include <cstdio>
#include <cstring>

#include "console/console.h"
#include "platform/text.h"
#include "run_state/run_state.h"
#include "run_state/settings.h"

namespace {

constexpr uint8_t TopLeft = 0xC9;
constexpr uint8_t TopRight = 0xBB;
constexpr uint8_t BottomLeft = 0xC8;
constexpr uint8_t BottomRight = 0xBC;
constexpr uint8_t Horizontal = 0xCD;
constexpr uint8_t Vertical = 0xBA;
constexpr uint8_t Blink = 0x80;
constexpr char Title[] = "\xB5TLVSCAN 2.93 \xC6";
constexpr int TitleLength = sizeof Title - 1;
constexpr int TitleGap = 3;   // the title's last byte stands this far left of the row end

constexpr uint8_t Backspace = 0x08;
constexpr uint8_t CarriageReturn = 0x0D;
constexpr uint8_t Escape = 0x1B;
constexpr size_t LineLimit = 255;   // the longest text the line editor takes

// Dialog rectangle of PromptBox.
constexpr int DialogTop = 10;
constexpr int DialogBottom = 15;
constexpr int DialogLeft = 6;
constexpr int DialogRight = 76;
constexpr size_t DialogSaveBytes = (DialogRight - DialogLeft + 1) * (DialogBottom - DialogTop + 1) * 2;
constexpr size_t ScreenSaveBytes = ScreenColumns * ScreenRowsMax * 2;

// What one cell of a box row holds, by its index from the left border.
using RowCell = Cell (*)(int index, int width, uint8_t attribute, const char* text);

// Puts the box row whose cells go from column left over width + 2 cells.
void PutBoxRow(int row, int left, int width, uint8_t attribute, const char* text, RowCell cellAt)
{
    Cell cells[ScreenColumns];
    const int firstColumn = left < 1 ? 1 : left;
    const int lastColumn = left + width + 1 > ScreenColumns ? ScreenColumns : left + width + 1;
    int used = 0;
    for (int column = firstColumn; column <= lastColumn; ++column)
        cells[used++] = cellAt(column - left, width, attribute, text);
    if (used > 0)
        ConsolePutCells(firstColumn, row, {cells, size_t(used)});
}

Cell InnerCell(int index, int width, uint8_t attribute, const char* text)
{
    if (index == 0 || index == width + 1)
        return {Vertical, attribute};
    // text is cut at the inner width and padded with blanks.
    const size_t at = size_t(index - 1);
    uint8_t character = ' ';
    if (text != nullptr && at < std::strlen(text))
        character = uint8_t(text[at]);
    return {character, uint8_t(attribute & ~Blink)};
}

Cell BottomCell(int index, int width, uint8_t attribute, const char*)
{
    if (index == 0)
        return {BottomLeft, attribute};
    return {index == width + 1 ? BottomRight : Horizontal, attribute};
}

Cell TopCell(int index, int width, uint8_t attribute, const char*)
{
    if (index == 0)
        return {TopLeft, attribute};
    if (index == width + 1)
        return {TopRight, attribute};
    const int titleStart = width + 1 - TitleGap - (TitleLength - 1);
    if (index >= titleStart && index < titleStart + TitleLength)
        return {uint8_t(Title[index - titleStart]), attribute};
    return {Horizontal, attribute};
}

// Writes the texts of a null-ended table on the rows after row; returns the
// count and leaves row at the last row written.
uint16_t PutTexts(const char* const* lines, int& row, int left, int width, uint8_t borderAttribute)
{
    uint16_t count = 0;
    for (; lines[count] != nullptr; ++count)
        PutBoxRow(++row, left, width, borderAttribute, lines[count], InnerCell);
    return count;
}

void Beep()
{
    ConsoleWrite("\a");
}

// Seconds on the tick counter since start; the unsigned difference stays
// right when the counter wraps.
uint32_t SecondsSince(uint32_t start)
{
    const uint32_t elapsedTicks = BiosTicks() - start;
    return uint32_t(uint64_t(elapsedTicks) * 10000 / 182065);
}

void ShowCountDown(uint32_t remaining)
{
    // Two digits at least: "%02.2d" prints the same, its zero flag being
    // ignored next to the precision.
    char text[64];
    const int length = std::snprintf(text, sizeof text, "(Screen Timer Elapses in %.2d seconds)", int(remaining));
    if (length <= 0)
        return;
    Cell cells[sizeof text];
    for (int i = 0; i < length; ++i)
        cells[i] = {uint8_t(text[i]), BoxAttribute()};
    ConsolePutCells(40 - length / 2, 24, {cells, size_t(length)});
}

}   // namespace

uint8_t BoxAttribute()
{
    return scanSettings.monochrome ? 0x0F : 0x1E;
}

uint16_t DrawBox(int16_t top, int16_t bottom, int16_t left, int16_t right, const char* const* lines,
                 const char* const* moreLines, uint16_t blink)
{
    const CursorPosition cursor = ConsoleGetCursor();
    const uint8_t savedAttribute = ConsoleGetAttribute();
    const int width = right - left - 1;
    const uint8_t attribute = BoxAttribute();
    const uint8_t borderAttribute = blink == 1 ? uint8_t(attribute | Blink) : attribute;
    if (width >= 0) {
        for (int row = top + 1; row <= bottom - 1; ++row)
            PutBoxRow(row, left, width, borderAttribute, nullptr, InnerCell);
        PutBoxRow(bottom, left, width, borderAttribute, nullptr, BottomCell);
        PutBoxRow(top, left, width, borderAttribute, nullptr, TopCell);
    }
    int row = top;
    uint16_t count = 0;
    if (width >= 0 && lines != nullptr)
        count = PutTexts(lines, row, left, width, borderAttribute);
    if (width >= 0 && moreLines != nullptr) {
        ++row;   // one empty inner row between the two tables
        (void)PutTexts(moreLines, row, left, width, borderAttribute);
    }
    if (width < 0 && lines != nullptr)
        while (lines[count] != nullptr)
            ++count;
    ConsoleSetAttribute(savedAttribute);
    ConsoleSetCursor(cursor.column, cursor.row);
    return count;
}

uint8_t PromptBox(const char* const* MessageLines, PromptMode mode, const char* keys)
{
    uint8_t saved[DialogSaveBytes];
    ConsoleSaveRect(DialogLeft, DialogTop, DialogRight, DialogBottom, saved);
    (void)DrawBox(DialogTop, DialogBottom, DialogLeft, DialogRight, MessageLines, nullptr, 1);
    uint8_t key = 0;
    if (mode == PromptMode::OneOf) {
        for (;;) {
            key = uint8_t(FoldUpper(char(WaitKey())));
            if (key == Escape || (key != 0 && keys != nullptr && std::strchr(keys, key) != nullptr))
                break;
            Beep();
        }
    } else {
        key = WaitKey();
    }
    ConsoleRestoreRect(DialogLeft, DialogTop, DialogRight, DialogBottom, saved);
    return key;
}

uint16_t ShowTimedScreen(const char* const* lines, const char* const* moreLines)
{
    uint8_t saved[ScreenSaveBytes];
    ConsoleSaveRect(1, 1, ScreenColumns, ScreenRowsMax, saved);
    const uint16_t count = DrawBox(1, 25, 2, 79, lines, moreLines, 0);
    if (scanSettings.batchMode) {
        const uint32_t start = BiosTicks();
        int64_t last = -1;
        while (!ConsoleKeyAvailable()) {
            const uint32_t elapsed = SecondsSince(start);
            if (elapsed > 10)
                break;
            if (int64_t(elapsed) != last) {
                ShowCountDown(10 - elapsed);
                last = elapsed;
            }
            PlatformIdle();
        }
        if (ConsoleKeyAvailable())
            (void)WaitKey();
    } else {
        (void)WaitKey();
    }
    ConsoleRestoreRect(1, 1, ScreenColumns, ScreenRowsMax, saved);
    return count;
}

uint8_t WaitKey()
{
    const KeyRead key = ConsoleReadKey(false);
    while (ConsoleKeyAvailable())
        (void)ConsoleReadKey(false);
    return key.code == 0 ? 0xFF : key.code;
}

void ReadLine(std::span<char> buffer)
{
    if (buffer.empty())
        return;
    const size_t limit = buffer.size() - 1 < LineLimit ? buffer.size() - 1 : LineLimit;
    size_t length = 0;
    buffer[0] = '\0';
    for (;;) {
        const KeyRead read = ConsoleReadKey(false);
        // Input has ended: the line is what was typed so far.
        if (read.endOfInput)
            break;
        if (read.code == 0) {
            // Extended keys do nothing in the editor; drop the scan code.
            (void)ConsoleReadKey(false);
            continue;
        }
        const uint8_t key = read.code & 0x7F;
        if (key == CarriageReturn)
            break;
        if (key == Backspace) {
            if (length == 0) {
                Beep();
            } else {
                ConsoleWrite("\b \b");
                buffer[--length] = '\0';
            }
            continue;
        }
        if (length >= limit) {
            Beep();   // full: only Backspace and Enter are taken
            continue;
        }
        const char character = FoldUpper(char(key));
        buffer[length++] = character;
        buffer[length] = '\0';
        ConsoleWrite({&character, 1});
    }
}

void MoveCursor(int column, int row)
{
    if (!scanSettings.plainOutput)
        ConsoleSetCursor(column, row);
}

void ClearToEndOfLine()
{
    if (!scanSettings.plainOutput)
        ConsoleClearToEndOfLine();
}

void ClearScreen()
{
    if (scanSettings.plainOutput)
        ConsoleWrite("\n");
    else
        ConsoleClearScreen();
}

void BlankSentenceBreak(char* text)
{
    if (text == nullptr)
        return;
    for (char* p = text; p[0] != '\0'; ++p) {
        if (p[0] == '.' && p[1] == '\r') {
            p[0] = ' ';
            p[1] = ' ';
            return;
        }
    }
}

void ScreenPaging()
{
    ++runState.screenLine;
    // A height the console could not report sensibly pages as 24 rows.
    const uint16_t rows = runState.screenRows < 6 ? 24 : runState.screenRows;
    if (runState.screenLine < rows)
        return;
    ClearScreen();
    MoveCursor(1, 1);
    PrintBanner();
    runState.screenLine = 5;
    MoveCursor(1, 5);
}
