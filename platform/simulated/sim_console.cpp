// The simulated console: an 80 x 25 screen of cells with a BIOS-style
// teletype (CR to column 1, LF one row down, BS one left, BEL only in the
// transcript, scrolling at the bottom), and a scripted keyboard. A scripted
// key is typed when the program waits for one, so the key-available test
// sees only keys marked typed-ahead; a Ctrl-C read marks a break.
#include <algorithm>

#include "platform/simulated/sim_machine.h"

namespace {

// Colours the row that scrolling brings in and the whole screen after ClearScreen;
// ClearToEndOfLine uses the current attribute instead.
constexpr uint8_t BlankAttribute = 0x07;
constexpr uint8_t CtrlC = 0x03;

int Clamp(int value, int low, int high)
{
    return value < low ? low : (value > high ? high : value);
}

void ScrollUp(SimMachine& sim)
{
    // Copies from the top down, so each row is read before it is overwritten.
    for (int row = 1; row < ScreenRowsMax; ++row)
        std::copy(std::begin(sim.screen[row]), std::end(sim.screen[row]), sim.screen[row - 1]);
    std::fill(std::begin(sim.screen[ScreenRowsMax - 1]), std::end(sim.screen[ScreenRowsMax - 1]),
              Cell{' ', BlankAttribute});
}

// Leaves the column alone; a new line at the left edge needs a CR as well.
void LineFeed(SimMachine& sim)
{
    if (sim.cursorRow < ScreenRowsMax)
        ++sim.cursorRow;
    else
        ScrollUp(sim);
}

}   // namespace

void SimMachine::Write(std::string_view text)
{
    transcript.append(text);
    for (const char c : text) {
        const uint8_t byte = uint8_t(c);
        switch (byte) {
        case '\r':
            cursorColumn = 1;
            break;
        case '\n':
            LineFeed(*this);
            break;
        case '\b':
            // After a character in the last column the cursor stands at 81, and one step back
            // gives 80.
            if (cursorColumn > 1)
                --cursorColumn;
            break;
        case 0x07:
            break;
        default:
            // The wrap waits for the next printable character. Filling column 80 leaves the cursor
            // at 81, so a full bottom row does not scroll yet, and a CR LF after it gives one new
            // line, not two.
            if (cursorColumn > ScreenColumns) {
                cursorColumn = 1;
                LineFeed(*this);
            }
            screen[cursorRow - 1][cursorColumn - 1] = {byte, attribute};
            ++cursorColumn;
            break;
        }
    }
}

void SimMachine::SetCursor(int column, int row)
{
    // Out-of-range positions are pulled to the edge, so (100, 0) becomes (80, 1). Write relies on
    // this, as it indexes the screen without a row check.
    cursorColumn = Clamp(column, 1, ScreenColumns);
    cursorRow = Clamp(row, 1, ScreenRowsMax);
}

CursorPosition SimMachine::GetCursor()
{
    // Hides the waiting column 81 from callers.
    return {std::min(cursorColumn, ScreenColumns), cursorRow};
}

void SimMachine::ClearScreen()
{
    for (auto& row : screen)
        std::fill(std::begin(row), std::end(row), Cell{' ', BlankAttribute});
    cursorColumn = 1;
    cursorRow = 1;
}

void SimMachine::ClearToEndOfLine()
{
    // Does nothing while the cursor waits at column 81. The cursor does not move.
    for (int column = cursorColumn; column <= ScreenColumns; ++column)
        screen[cursorRow - 1][column - 1] = {' ', attribute};
}

int SimMachine::ScreenRows()
{
    return screenRows;
}

uint8_t SimMachine::GetAttribute()
{
    return attribute;
}

void SimMachine::SetAttribute(uint8_t value)
{
    attribute = value;
}

void SimMachine::PutCells(int column, int row, std::span<const Cell> cells)
{
    if (row < 1 || row > ScreenRowsMax)
        return;
    for (size_t i = 0; i < cells.size(); ++i) {
        // Cells off either side are dropped, not wrapped: 5 cells from column -1 lose the first
        // two and fill columns 1 to 3. The cursor stays put.
        const int at = column + int(i);
        if (at >= 1 && at <= ScreenColumns)
            screen[row - 1][at - 1] = cells[i];
    }
}

void SimMachine::SaveRect(int left, int top, int right, int bottom, std::span<uint8_t> out)
{
    size_t next = 0;
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            // Two bytes a cell, row by row, so a 2 x 2 block takes 8. A short buffer ends the copy
            // at the last whole cell.
            if (next + 2 > out.size())
                return;
            const bool inside = row >= 1 && row <= ScreenRowsMax && column >= 1 && column <= ScreenColumns;
            // Cells off the screen still take up their two bytes, so RestoreRect with the same
            // rectangle stays in step.
            const Cell cell = inside ? screen[row - 1][column - 1] : Cell{};
            out[next++] = cell.character;
            out[next++] = cell.attribute;
        }
    }
}

void SimMachine::RestoreRect(int left, int top, int right, int bottom, std::span<const uint8_t> saved)
{
    size_t next = 0;
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            if (next + 2 > saved.size())
                return;
            const Cell cell = {saved[next], saved[next + 1]};
            // Advances before the bounds test, because skipped cells have bytes in the buffer too.
            next += 2;
            if (row >= 1 && row <= ScreenRowsMax && column >= 1 && column <= ScreenColumns)
                screen[row - 1][column - 1] = cell;
        }
    }
}

KeyRead SimMachine::ReadKey(bool echo)
{
    // Keeps the screen as it stood when the program asked for a key, before any echo changes it.
    std::copy(&screen[0][0], &screen[0][0] + ScreenRowsMax * ScreenColumns, &keyScreen[0][0]);
    // Second half of an extended key: the read before returned 0, and this one gives the scan code
    // without taking a new key or echoing.
    if (pendingScanCode) {
        pendingScanCode = false;
        return {scanCode, false};
    }
    // When the script runs out, each further read is counted and returns 0x1B with the flag set.
    if (nextKey >= keys.size()) {
        ++endOfInputReads;
        return {0x1B, true};
    }
    const SimKey key = keys[nextKey++];
    if (key.code == 0) {
        pendingScanCode = true;
        scanCode = key.scanCode;
        return {0, false};
    }
    // The break is only marked; the Ctrl-C is still echoed if asked and returned as a key.
    if (key.code == CtrlC)
        breakPending = true;
    if (echo)
        Write(std::string_view(reinterpret_cast<const char*>(&key.code), 1));
    return {key.code, false};
}

bool SimMachine::KeyAvailable()
{
    // Half an extended key is waiting, whether or not that key was marked typed-ahead.
    if (pendingScanCode)
        return true;
    // A typed-ahead Ctrl-C is taken by the keyboard handler as a break.
    while (nextKey < keys.size() && keys[nextKey].typedAhead && keys[nextKey].code == CtrlC) {
        // The key is used up here, so ReadKey will not return it.
        ++nextKey;
        breakPending = true;
    }
    // Only the next key counts; one not marked typed-ahead hides any marked keys behind it.
    return nextKey < keys.size() && keys[nextKey].typedAhead;
}

bool SimMachine::TakeBreak()
{
    // Reading clears the mark, so several Ctrl-C keys since the last call report one break.
    const bool taken = breakPending;
    breakPending = false;
    return taken;
}
