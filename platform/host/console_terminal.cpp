// The host console's terminal form: the cells drawn with cursor moves and
// colour sequences, only those that changed (see host_console.cpp).
#include <sys/ioctl.h>

#include <algorithm>
#include <cstdio>

#include "platform/cp437.h"
#include "platform/host/console_state.h"
#include "platform/host/terminal.h"

namespace {

// Keeps a terminal in step with the console's cells by comparing them with the copy in
// console.shown and adding cursor moves, colours and characters to console.out; sending that text
// is left to the caller. RenderChanges is the repeated step, and QueryTerminalSize runs inside it
// whenever the shown copy is not valid. The rowOffset set there turns screen rows into terminal
// rows for both RenderChanges and TerminalFinish. Rows and columns count from 1, as the move
// sequence does.
void AppendMove(std::string& out, int terminalRow, int column)
{
    char move[24];
    snprintf(move, sizeof move, "\x1b[%d;%dH", terminalRow, column);
    out += move;
}

}   // namespace

void QueryTerminalSize(ConsoleState& console)
{
    struct winsize size = {};
    // These defaults stand when the output is no terminal or reports a size of zero.
    console.terminalRows = ScreenRowsMax;
    console.terminalColumns = ScreenColumns;
    if (ioctl(console.outputFd, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
        console.terminalRows = size.ws_row;
        console.terminalColumns = size.ws_col;
    }
    // A short terminal loses the top rows, not the bottom ones: two rows too few give offset 2, so
    // screen row 3 lands on terminal row 1.
    console.rowOffset = console.terminalRows < ScreenRowsMax ? ScreenRowsMax - console.terminalRows : 0;
}

// Sends the cells that differ from what the terminal shows, then the cursor.
void RenderChanges(ConsoleState& console)
{
    if (TakeRedrawSignal())
        console.shownValid = false;
    std::string& out = console.out;
    if (!console.shownValid) {
        QueryTerminalSize(console);
        out += "\x1b[0m\x1b[H\x1b[2J";
        // The blanked copy matches the cleared terminal, so the comparison below sends just the
        // cells that are not blank.
        for (Row& row : console.shown)
            BlankRow(row);
        console.shownValid = true;
    }
    const size_t before = out.size();
    // No cell has attribute -1 and no terminal row is 0, so the first changed cell always sends
    // its move and colour.
    int attribute = -1;
    int atRow = 0;
    int atColumn = 0;
    const int columns = std::min(ScreenColumns, console.terminalColumns);
    for (int row = console.rowOffset + 1; row <= ScreenRowsMax; ++row) {
        const int terminalRow = row - console.rowOffset;
        for (int column = 1; column <= columns; ++column) {
            const Cell cell = CellAt(console, column, row);
            Cell& shown = console.shown[size_t(row - 1)][size_t(column - 1)];
            if (cell.character == shown.character && cell.attribute == shown.attribute)
                continue;
            if (atRow == 0)
                out += "\x1b[?25l";   // no cursor flicker while drawing
            // Neighbouring changed cells need one move between them: after column 5 is drawn the
            // terminal already stands at column 6.
            if (atRow != terminalRow || atColumn != column)
                AppendMove(out, terminalRow, column);
            if (cell.attribute != attribute) {
                out += AttributeSequence(cell.attribute, console.noColor);
                attribute = cell.attribute;
            }
            AppendCp437Utf8(out, cell.character);
            shown = cell;
            atRow = terminalRow;
            atColumn = column + 1;
        }
    }
    const bool drew = out.size() != before;
    const CursorPosition cursor = {console.column, console.row};
    if (!drew && cursor.column == console.shownCursor.column && cursor.row == console.shownCursor.row)
        return;
    if (attribute != -1 && attribute != BlankAttribute)
        out += "\x1b[0m";
    // The real cursor may lie in the rows cut off at the top or beyond a narrow terminal's last
    // column, so it is held at the edge.
    AppendMove(out, std::max(1, cursor.row - console.rowOffset), std::min(cursor.column, console.terminalColumns));
    if (drew)
        out += "\x1b[?25h";
    console.shownCursor = cursor;
}

// Leaves the terminal's cursor on the line below the last one used, so the
// shell's prompt comes after the program's last screen.
void TerminalFinish(ConsoleState& console)
{
    // In column 1 the cursor's row has not been begun, so the row above counts as the last used.
    int lastUsed = console.column > 1 ? console.row : console.row - 1;
    for (int row = ScreenRowsMax; row > lastUsed; --row) {
        if (!ScreenRowText(console, row).empty()) {
            lastUsed = row;
            break;
        }
    }
    const int below = lastUsed + 1 - console.rowOffset;
    console.out += "\x1b[0m";
    // Happens when a short terminal's bottom row is in use; the line feed there scrolls up a free
    // line.
    if (below > console.terminalRows) {
        AppendMove(console.out, console.terminalRows, 1);
        console.out += "\r\n";
    } else {
        AppendMove(console.out, std::max(1, below), 1);
    }
    console.out += "\x1b[?25h";
}
