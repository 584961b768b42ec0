// The host console's screen model: the cells, the teletype that writes
// them, the rows as text, and the output buffer (see console_state.h).
#include <time.h>

#include <cerrno>

#include "platform/cp437.h"
#include "platform/host/console_state.h"
#include "platform/host/posix_file.h"

namespace {

bool IsBlank(uint8_t character)
{
    return character == ' ' || character == 0x00;
}

void ScrollUp(ConsoleState& console)
{
    for (size_t i = 0; i + 1 < console.cells.size(); ++i) {
        console.cells[i] = console.cells[i + 1];
        console.overflow[i] = std::move(console.overflow[i + 1]);
    }
    BlankRow(console.cells.back());
    console.overflow.back().clear();
}

void LineFeed(ConsoleState& console, bool finishesRow = true)
{
    const bool scrolls = console.row == ScreenRowsMax;
    if (!console.terminalForm) {
        if (finishesRow)
            PlainRowFinished(console, console.row);
        if (scrolls)
            PlainScrolled(console);
    }
    if (scrolls)
        ScrollUp(console);
    else
        ++console.row;
}

bool RowIsEmpty(ConsoleState& console, int row)
{
    return ScreenRowText(console, row).empty() && console.overflow[size_t(row - 1)].empty();
}

}   // namespace

// The coarse clock (a tick of a few ms) is ample for the flush and break
// poll intervals it times, and costs a fraction of the fine one on every
// line the console writes.
int64_t NowMs()
{
    struct timespec now = {};
    clock_gettime(CLOCK_MONOTONIC_COARSE, &now);
    return int64_t(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

Cell& CellAt(ConsoleState& console, int column, int row)
{
    return console.cells[size_t(row - 1)][size_t(column - 1)];
}

void BlankRow(Row& row)
{
    row.fill(Cell{' ', BlankAttribute});
}

std::string RowText(const Row& row)
{
    size_t end = row.size();
    while (end > 0 && IsBlank(row[end - 1].character))
        --end;
    std::string text;
    for (size_t i = 0; i < end; ++i)
        AppendCp437Utf8(text, row[i].character);
    return text;
}

std::string ScreenRowText(ConsoleState& console, int row)
{
    return RowText(console.cells[size_t(row - 1)]);
}

std::string LineText(ConsoleState& console, int row)
{
    const std::string& beyond = console.overflow[size_t(row - 1)];
    size_t end = beyond.size();
    while (end > 0 && IsBlank(uint8_t(beyond[end - 1])))
        --end;
    if (end == 0)
        return ScreenRowText(console, row);
    const Row& cells = console.cells[size_t(row - 1)];
    std::string text;
    for (const Cell& cell : cells)
        AppendCp437Utf8(text, cell.character == 0x00 ? uint8_t(' ') : cell.character);
    for (size_t i = 0; i < end; ++i)
        AppendCp437Utf8(text, uint8_t(beyond[i]));
    return text;
}

void SendOutput(ConsoleState& console)
{
    if (!console.out.empty() && !console.outputBroken) {
        if (WriteAll(console.outputFd, console.out) < console.out.size() && (errno == EPIPE || errno == EIO))
            console.outputBroken = true;
    }
    console.out.clear();
}

void Flush(ConsoleState& console)
{
    if (console.terminalForm)
        RenderChanges(console);
    SendOutput(console);
    console.lastFlushMs = NowMs();
}

void MaybeFlush(ConsoleState& console)
{
    if (console.out.size() >= PlainFlushBytes || NowMs() - console.lastFlushMs >= FlushIntervalMs)
        Flush(console);
}

void TeletypeByte(ConsoleState& console, uint8_t byte)
{
    switch (byte) {
    case 0x0D:
        console.column = 1;
        return;
    case 0x0A:
        LineFeed(console);
        return;
    case 0x08:
        if (console.column > 1)
            --console.column;
        return;
    case 0x07:
        if (console.terminalForm)
            console.out += '\a';
        return;
    default:
        break;
    }
    if (!console.terminalForm && console.column > ScreenColumns && RowIsEmpty(console, console.row)) {
        // A row of blanks up to column 80 wraps as on the screen (a way to
        // clear the row below): there is nothing to write for it.
        console.column = 1;
        LineFeed(console, false);
    }
    if (!console.terminalForm && console.column > ScreenColumns) {
        // Plain form: the row goes on past column 80.
        std::string& beyond = console.overflow[size_t(console.row - 1)];
        const size_t at = size_t(console.column - ScreenColumns - 1);
        if (at >= beyond.size())
            beyond.resize(at + 1, ' ');
        beyond[at] = char(byte);
        console.column = std::min(console.column + 1, PlainColumnsMax);
        return;
    }
    CellAt(console, console.column, console.row) = Cell{byte, console.attribute};
    if (++console.column > ScreenColumns && console.terminalForm) {
        console.column = 1;
        LineFeed(console);
    }
}
