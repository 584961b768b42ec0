// The host console's plain form: standard output gets text, a finished row
// at a time (see host_console.cpp for the rules).
#include "platform/host/console_state.h"

namespace {

bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

// True when a finished line on row repeats, line for line from the top,
// what the screen showed after the clear before: it is not written again.
bool RepeatsHeading(ConsoleState& console, int row, const std::string& text)
{
    constexpr size_t HeadingRowsMax = 4;
    const size_t index = console.heading.size();
    if (index >= HeadingRowsMax || size_t(row) != index + 1) {
        console.headingRepeats = false;
        return false;
    }
    console.heading.push_back(text);
    if (!console.headingRepeats || index >= console.previousHeading.size() || console.previousHeading[index] != text ||
        console.openRow != 0) {
        console.headingRepeats = false;
        return false;
    }
    return true;
}

// Writes text for row, completing the line left open before when it
// continues it; with lineEnd false the line is left open.
void WritePlainRow(ConsoleState& console, int row, const std::string& text, bool lineEnd)
{
    if (lineEnd && RepeatsHeading(console, row, text)) {
        console.rows[size_t(row - 1)].lastWritten = text;
        return;
    }
    if (console.openRow == row && StartsWith(text, console.openText)) {
        console.out += text.substr(console.openText.size());
    } else {
        if (console.openRow != 0)
            console.out += '\n';
        console.out += text;
    }
    if (lineEnd) {
        console.out += '\n';
        console.openRow = 0;
        console.openText.clear();
    } else {
        console.openRow = row;
        console.openText = text;
    }
    console.rows[size_t(row - 1)].lastWritten = text;
}

// A row not yet shown in its present state (a restored row that shows a
// line written before counts as shown).
bool RowIsNew(ConsoleState& console, int row, const std::string& text)
{
    const RowRecord& record = console.rows[size_t(row - 1)];
    if (text.empty() || text == record.finishedLine)
        return false;
    if (console.openRow == row)
        return text != console.openText;
    return text != record.lastWritten;
}

}   // namespace

// A line feed leaves the row: it is finished.
void PlainRowFinished(ConsoleState& console, int row)
{
    const std::string text = LineText(console, row);
    RowRecord& record = console.rows[size_t(row - 1)];
    if (console.openRow == row || text.empty() || (text != record.lastWritten && text != record.finishedLine))
        WritePlainRow(console, row, text, true);
    record.finishedLine = text;
}

// The top row scrolls away: written when it held text nobody saw. The
// records move up with the rows.
void PlainScrolled(ConsoleState& console)
{
    const std::string text = LineText(console, 1);
    if (RowIsNew(console, 1, text) || (console.openRow == 1 && !text.empty()))
        WritePlainRow(console, 1, text, true);
    for (size_t i = 0; i + 1 < console.rows.size(); ++i)
        console.rows[i] = console.rows[i + 1];
    console.rows.back() = {};
    if (console.openRow > 0)
        console.openRow = console.openRow == 1 ? -1 : console.openRow - 1;
}

// At a key read (atExit false) or at exit: the rows that show something
// not yet written, top to bottom. At a key read the cursor's row stays
// open when it is the last one, for the answer to complete.
void PlainWriteChangedRows(ConsoleState& console, bool atExit)
{
    int last = 0;
    for (int row = 1; row <= ScreenRowsMax; ++row) {
        if (RowIsNew(console, row, LineText(console, row)))
            last = row;
    }
    for (int row = 1; row <= last; ++row) {
        const std::string text = LineText(console, row);
        if (RowIsNew(console, row, text))
            WritePlainRow(console, row, text, atExit || row != last || row != console.row);
    }
    if (atExit && console.openRow != 0) {
        console.out += '\n';
        console.openRow = 0;
    }
}

// Before the screen is cleared: the rows the cursor has left that show a
// line not yet written (a file that could not be opened, say), top to
// bottom. The cursor's own row is the one being worked on and is dropped.
void PlainWriteLeftRows(ConsoleState& console)
{
    for (int row = 1; row <= ScreenRowsMax; ++row) {
        if (row == console.row)
            continue;
        const std::string text = LineText(console, row);
        if (RowIsNew(console, row, text))
            WritePlainRow(console, row, text, true);
    }
}
