// The host console: the 80 x 25 screen model with its teletype, and the two
// ways it reaches the user.
//
// Terminal form (standard output is a terminal, TERM set and not "dumb"):
// the cells are drawn with cursor moves and colour sequences. A shadow of
// what the terminal shows keeps the output to the cells that changed; it is
// sent at key reads, at exit, and at most every FlushIntervalMs while the
// program writes. The normal screen is used, so the last screen stays
// visible after exit.
//
// Plain form: standard output gets text, a finished row at a time. A row is
// written when a line feed leaves it or it scrolls away, and a row the
// cursor has left when the screen is cleared; rows drawn in place (dialogs)
// are written when the program waits for a key, and the row with the cursor
// is then written without its line end, so that the echo of the answer
// completes it. The row the cursor is on while the screen is cleared (the
// name of the file being scanned) was never finished and is not written.
// Rows are as wide as their text: text past column 80 does not wrap onto
// the next row but is kept with its row, so a long line reaches the pipe
// whole and a cursor placed past column 80 stays there:
//
//   Control-C Detected.  Type 'C' to continue, 'E' to exit:C
#include "platform/host/host_console.h"

#include <fcntl.h>
#include <poll.h>
#include <sys/ioctl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <deque>

#include "platform/host/cp437.h"
#include "platform/host/posix_file.h"
#include "platform/host/terminal.h"

namespace {

constexpr uint8_t BlankAttribute = 0x07;
constexpr int64_t FlushIntervalMs = 25;
// How long the rest of a key sequence may take after its Esc.
constexpr int EscapeWaitMs = 30;
// How often the break test looks at the terminal for a typed Ctrl-C.
constexpr int64_t BreakPollIntervalMs = 20;
constexpr size_t PlainFlushBytes = 4096;
// How far right the plain form's cursor may go (a row's text past column
// 80 is kept in the row's overflow).
constexpr int PlainColumnsMax = 4096;

using Row = std::array<Cell, ScreenColumns>;
using Screen = std::array<Row, ScreenRowsMax>;

// Plain form: what was last written out from a row. Both move with the row
// when the screen scrolls.
struct RowRecord {
    std::string lastWritten;   // by any kind of output
    std::string finishedLine;  // by a line feed or the row scrolling away
};

struct ConsoleState {
    bool started = false;
    bool terminalForm = false;
    bool noColor = false;
    int inputFd = 0;
    int outputFd = 1;
    std::string screenFile;

    Screen cells = {};
    // Plain form: a row's text past column 80.
    std::array<std::string, ScreenRowsMax> overflow = {};
    int column = 1;
    int row = 1;
    uint8_t attribute = BlankAttribute;

    // Keys.
    bool scripted = false;
    std::vector<ScriptedKey> script;
    size_t scriptNext = 0;
    bool inputIsTerminal = false;
    std::deque<uint8_t> input;   // bytes read and not yet taken as keys
    bool inputEnded = false;
    bool lastByteWasCr = false;  // a pipe's CR LF is one Enter
    int pendingScanCode = -1;    // second half of an extended key
    bool breakPending = false;
    int64_t lastBreakPollMs = 0;

    // Output.
    std::string out;
    int64_t lastFlushMs = 0;
    bool outputBroken = false;

    // Terminal form: what the terminal shows.
    Screen shown = {};
    bool shownValid = false;
    CursorPosition shownCursor = {0, 0};
    int terminalRows = ScreenRowsMax;
    int terminalColumns = ScreenColumns;
    int rowOffset = 0;   // model rows hidden above a terminal shorter than 25

    // Plain form.
    std::array<RowRecord, ScreenRowsMax> rows = {};
    // The lines written at the top of the screen since the last clear, and
    // those of the clear before: a heading the program draws again after
    // every clear (its banner) is written to a pipe once, not after each one.
    std::vector<std::string> heading;
    std::vector<std::string> previousHeading;
    bool headingRepeats = true;
    int openRow = 0;   // row written without its line end; 0 none, -1 no longer on screen
    std::string openText;
};

ConsoleState console;
bool atExitRegistered = false;

int64_t NowMs()
{
    struct timespec now = {};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return int64_t(now.tv_sec) * 1000 + now.tv_nsec / 1000000;
}

Cell& CellAt(int column, int row)
{
    return console.cells[size_t(row - 1)][size_t(column - 1)];
}

void BlankRow(Row& row)
{
    row.fill(Cell{' ', BlankAttribute});
}

bool IsBlank(uint8_t character)
{
    return character == ' ' || character == 0x00;
}

// The row as text: UTF-8, trailing blanks trimmed.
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

std::string RowText(int row)
{
    return RowText(console.cells[size_t(row - 1)]);
}

// The row as the plain form writes it: the screen's 80 columns and what
// stands past them, trailing blanks trimmed.
std::string LineText(int row)
{
    const std::string& beyond = console.overflow[size_t(row - 1)];
    size_t end = beyond.size();
    while (end > 0 && IsBlank(uint8_t(beyond[end - 1])))
        --end;
    if (end == 0)
        return RowText(row);
    const Row& cells = console.cells[size_t(row - 1)];
    std::string text;
    for (const Cell& cell : cells)
        AppendCp437Utf8(text, cell.character == 0x00 ? uint8_t(' ') : cell.character);
    for (size_t i = 0; i < end; ++i)
        AppendCp437Utf8(text, uint8_t(beyond[i]));
    return text;
}

void SendOutput()
{
    if (!console.out.empty() && !console.outputBroken) {
        if (WriteAll(console.outputFd, console.out) < console.out.size() && (errno == EPIPE || errno == EIO))
            console.outputBroken = true;
    }
    console.out.clear();
}

// ---- Plain form ----

bool StartsWith(const std::string& text, const std::string& prefix)
{
    return text.compare(0, prefix.size(), prefix) == 0;
}

// Writes text for row, completing the line left open before when it
// continues it; with lineEnd false the line is left open.
// True when a finished line on row repeats, line for line from the top,
// what the screen showed after the clear before: it is not written again.
bool RepeatsHeading(int row, const std::string& text)
{
    constexpr size_t HeadingRowsMax = 4;
    const size_t index = console.heading.size();
    if (index >= HeadingRowsMax || size_t(row) != index + 1) {
        console.headingRepeats = false;
        return false;
    }
    console.heading.push_back(text);
    if (!console.headingRepeats || index >= console.previousHeading.size() ||
        console.previousHeading[index] != text || console.openRow != 0) {
        console.headingRepeats = false;
        return false;
    }
    return true;
}

void WritePlainRow(int row, const std::string& text, bool lineEnd)
{
    if (lineEnd && RepeatsHeading(row, text)) {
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
bool RowIsNew(int row, const std::string& text)
{
    const RowRecord& record = console.rows[size_t(row - 1)];
    if (text.empty() || text == record.finishedLine)
        return false;
    if (console.openRow == row)
        return text != console.openText;
    return text != record.lastWritten;
}

// A line feed leaves the row: it is finished.
void PlainRowFinished(int row)
{
    const std::string text = LineText(row);
    RowRecord& record = console.rows[size_t(row - 1)];
    if (console.openRow == row || text.empty() || (text != record.lastWritten && text != record.finishedLine))
        WritePlainRow(row, text, true);
    record.finishedLine = text;
}

// The top row scrolls away: written when it held text nobody saw. The
// records move up with the rows.
void PlainScrolled()
{
    const std::string text = LineText(1);
    if (RowIsNew(1, text) || (console.openRow == 1 && !text.empty()))
        WritePlainRow(1, text, true);
    for (size_t i = 0; i + 1 < console.rows.size(); ++i)
        console.rows[i] = console.rows[i + 1];
    console.rows.back() = {};
    if (console.openRow > 0)
        console.openRow = console.openRow == 1 ? -1 : console.openRow - 1;
}

// At a key read (atExit false) or at exit: the rows that show something
// not yet written, top to bottom. At a key read the cursor's row stays
// open when it is the last one, for the answer to complete.
void PlainWriteChangedRows(bool atExit)
{
    int last = 0;
    for (int row = 1; row <= ScreenRowsMax; ++row) {
        if (RowIsNew(row, LineText(row)))
            last = row;
    }
    for (int row = 1; row <= last; ++row) {
        const std::string text = LineText(row);
        if (RowIsNew(row, text))
            WritePlainRow(row, text, atExit || row != last || row != console.row);
    }
    if (atExit && console.openRow != 0) {
        console.out += '\n';
        console.openRow = 0;
    }
}

// Before the screen is cleared: the rows the cursor has left that show a
// line not yet written (a file that could not be opened, say), top to
// bottom. The cursor's own row is the one being worked on and is dropped.
void PlainWriteLeftRows()
{
    for (int row = 1; row <= ScreenRowsMax; ++row) {
        if (row == console.row)
            continue;
        const std::string text = LineText(row);
        if (RowIsNew(row, text))
            WritePlainRow(row, text, true);
    }
}

// ---- Terminal form ----

void AppendMove(std::string& out, int terminalRow, int column)
{
    char move[24];
    snprintf(move, sizeof move, "\x1b[%d;%dH", terminalRow, column);
    out += move;
}

void QueryTerminalSize()
{
    struct winsize size = {};
    console.terminalRows = ScreenRowsMax;
    console.terminalColumns = ScreenColumns;
    if (ioctl(console.outputFd, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0) {
        console.terminalRows = size.ws_row;
        console.terminalColumns = size.ws_col;
    }
    console.rowOffset = console.terminalRows < ScreenRowsMax ? ScreenRowsMax - console.terminalRows : 0;
}

// Sends the cells that differ from what the terminal shows, then the cursor.
void RenderChanges()
{
    if (TakeRedrawSignal())
        console.shownValid = false;
    std::string& out = console.out;
    if (!console.shownValid) {
        QueryTerminalSize();
        out += "\x1b[0m\x1b[H\x1b[2J";
        for (Row& row : console.shown)
            BlankRow(row);
        console.shownValid = true;
    }
    const size_t before = out.size();
    int attribute = -1;
    int atRow = 0;
    int atColumn = 0;
    const int columns = std::min(ScreenColumns, console.terminalColumns);
    for (int row = console.rowOffset + 1; row <= ScreenRowsMax; ++row) {
        const int terminalRow = row - console.rowOffset;
        for (int column = 1; column <= columns; ++column) {
            const Cell cell = CellAt(column, row);
            Cell& shown = console.shown[size_t(row - 1)][size_t(column - 1)];
            if (cell.character == shown.character && cell.attribute == shown.attribute)
                continue;
            if (atRow == 0)
                out += "\x1b[?25l";   // no cursor flicker while drawing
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
    AppendMove(out, std::max(1, cursor.row - console.rowOffset), std::min(cursor.column, console.terminalColumns));
    if (drew)
        out += "\x1b[?25h";
    console.shownCursor = cursor;
}

// Leaves the terminal's cursor on the line below the last one used, so the
// shell's prompt comes after the program's last screen.
void TerminalFinish()
{
    int lastUsed = console.column > 1 ? console.row : console.row - 1;
    for (int row = ScreenRowsMax; row > lastUsed; --row) {
        if (!RowText(row).empty()) {
            lastUsed = row;
            break;
        }
    }
    const int below = lastUsed + 1 - console.rowOffset;
    console.out += "\x1b[0m";
    if (below > console.terminalRows) {
        AppendMove(console.out, console.terminalRows, 1);
        console.out += "\r\n";
    } else {
        AppendMove(console.out, std::max(1, below), 1);
    }
    console.out += "\x1b[?25h";
}

void Flush()
{
    if (console.terminalForm)
        RenderChanges();
    SendOutput();
    console.lastFlushMs = NowMs();
}

void MaybeFlush()
{
    if (console.out.size() >= PlainFlushBytes || NowMs() - console.lastFlushMs >= FlushIntervalMs)
        Flush();
}

// ---- Teletype ----

void ScrollUp()
{
    for (size_t i = 0; i + 1 < console.cells.size(); ++i) {
        console.cells[i] = console.cells[i + 1];
        console.overflow[i] = std::move(console.overflow[i + 1]);
    }
    BlankRow(console.cells.back());
    console.overflow.back().clear();
}

void LineFeed(bool finishesRow = true)
{
    const bool scrolls = console.row == ScreenRowsMax;
    if (!console.terminalForm) {
        if (finishesRow)
            PlainRowFinished(console.row);
        if (scrolls)
            PlainScrolled();
    }
    if (scrolls)
        ScrollUp();
    else
        ++console.row;
}

bool RowIsEmpty(int row)
{
    return RowText(row).empty() && console.overflow[size_t(row - 1)].empty();
}

void TeletypeByte(uint8_t byte)
{
    switch (byte) {
    case 0x0D:
        console.column = 1;
        return;
    case 0x0A:
        LineFeed();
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
    if (!console.terminalForm && console.column > ScreenColumns && RowIsEmpty(console.row)) {
        // A row of blanks up to column 80 wraps as on the screen (a way to
        // clear the row below): there is nothing to write for it.
        console.column = 1;
        LineFeed(false);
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
    CellAt(console.column, console.row) = Cell{byte, console.attribute};
    if (++console.column > ScreenColumns && console.terminalForm) {
        console.column = 1;
        LineFeed();
    }
}

// ---- Keys ----

enum class Fill : uint8_t { Bytes, Nothing, Interrupted };

// Reads what the keyboard input has within timeoutMs (-1: wait) into the
// queue. At end of input (or a read error) inputEnded is set.
Fill FillInput(int timeoutMs)
{
    if (console.inputEnded)
        return Fill::Nothing;
    struct pollfd poller = {console.inputFd, POLLIN, 0};
    for (;;) {
        const int ready = poll(&poller, 1, timeoutMs);
        if (ready < 0 && errno == EINTR) {
            if (InterruptSignalPending() || TerminationSignalReceived())
                return Fill::Interrupted;
            continue;
        }
        if (ready <= 0)
            return ready == 0 ? Fill::Nothing : (console.inputEnded = true, Fill::Nothing);
        break;
    }
    uint8_t bytes[256];
    ssize_t count = read(console.inputFd, bytes, sizeof bytes);
    while (count < 0 && errno == EINTR)
        count = read(console.inputFd, bytes, sizeof bytes);
    if (count <= 0) {
        console.inputEnded = true;
        return Fill::Nothing;
    }
    for (ssize_t i = 0; i < count; ++i) {
        const uint8_t byte = bytes[i];
        if (!console.inputIsTerminal && byte == 0x0A) {
            // LF is Enter; after a CR it is the second half of one.
            if (!console.lastByteWasCr)
                console.input.push_back(0x0D);
        } else {
            console.input.push_back(byte);
        }
        console.lastByteWasCr = byte == 0x0D;
    }
    return Fill::Bytes;
}

KeyRead Deliver(uint8_t code, uint8_t scanCode)
{
    if (code == 0x00)
        console.pendingScanCode = scanCode;
    if (code == 0x03)
        console.breakPending = true;
    return {code, false};
}

// One key from the terminal or standard input.
KeyRead ReadInputKey()
{
    for (;;) {
        if (!console.input.empty() && !console.inputIsTerminal) {
            // A pipe carries both halves of an extended key itself.
            const uint8_t byte = console.input.front();
            console.input.pop_front();
            if (byte == 0x03)
                console.breakPending = true;
            return {byte, false};
        }
        if (!console.input.empty()) {
            std::vector<uint8_t> bytes(console.input.begin(), console.input.end());
            TerminalKey key = DecodeTerminalKey(bytes, true);
            if (key.status == TerminalKeyStatus::Incomplete) {
                if (FillInput(EscapeWaitMs) == Fill::Bytes)
                    continue;
                key = DecodeTerminalKey(bytes, false);
            }
            console.input.erase(console.input.begin(), console.input.begin() + std::ptrdiff_t(key.length));
            if (key.status == TerminalKeyStatus::Key)
                return Deliver(key.code, key.scanCode);
            continue;
        }
        // Asked to end the run: nobody answers any more.
        if (console.inputEnded || TerminationSignalReceived())
            return {0x1B, true};
        // A SIGINT before or during the wait is the break; the key it stands
        // for is dropped by the caller.
        if (InterruptSignalPending() || (FillInput(-1) == Fill::Interrupted && !TerminationSignalReceived()))
            return {0x03, false};
    }
}

KeyRead NextKey()
{
    // Asked to end: nobody answers any more.
    if (TerminationSignalReceived())
        return {0x1B, true};
    if (console.pendingScanCode >= 0) {
        const uint8_t scanCode = uint8_t(console.pendingScanCode);
        console.pendingScanCode = -1;
        return {scanCode, false};
    }
    if (!console.scripted)
        return ReadInputKey();
    if (console.scriptNext >= console.script.size())
        return {0x1B, true};
    const ScriptedKey key = console.script[console.scriptNext++];
    return Deliver(key.code, key.scanCode);
}

// ---- Start and end ----

// The --screen file: a regular file, or a name not taken yet, is written
// to a temporary made exclusively beside it and renamed over, so it never
// exists half written; a name that is something else already (a device, a
// pipe) is written in place. False when it could not be written (said on
// standard error).
bool WriteScreenFile()
{
    if (console.screenFile.empty())
        return true;
    std::string text;
    for (int row = 1; row <= ScreenRowsMax; ++row)
        text += RowText(row) + "\n";
    text += "--\n";
    for (const Row& row : console.cells) {
        char hex[3];
        for (const Cell& cell : row) {
            snprintf(hex, sizeof hex, "%02X", cell.attribute);
            text += hex;
        }
        text += "\n";
    }
    const std::string& path = console.screenFile;
    // A path that is no regular file (a device such as /dev/null, a pipe, a
    // link) is written in place: a rename would replace it with a file.
    struct stat st = {};
    const bool inPlace = lstat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode);
    const std::span bytes(reinterpret_cast<const uint8_t*>(text.data()), text.size());
    const bool written = inPlace ? WriteInPlace(path, bytes) : WriteFileAtomically(path, bytes, 0644);
    if (!written) {
        const std::string message = "tlvscan: cannot write the screen to " + path + ": " + strerror(errno) + "\n";
        (void)WriteAll(2, message);
    }
    return written;
}

bool ScreenFileWritable(const std::string& path, std::string& error)
{
    struct stat st = {};
    if (stat(path.c_str(), &st) == 0 && !S_ISREG(st.st_mode)) {
        if (access(path.c_str(), W_OK) != 0) {
            error = "--screen: cannot write " + path;
            return false;
        }
        return true;
    }
    const size_t slash = path.rfind('/');
    const std::string directory = slash == std::string::npos ? "." : path.substr(0, std::max<size_t>(slash, 1));
    if (access(directory.c_str(), W_OK) != 0) {
        error = "--screen: cannot write in " + directory;
        return false;
    }
    return true;
}

bool UseTerminalForm(int outputFd)
{
    const char* term = getenv("TERM");
    return isatty(outputFd) && term != nullptr && term[0] != '\0' && strcmp(term, "dumb") != 0;
}

void EndAtExit()
{
    HostConsoleEnd();
}

}  // namespace

bool HostConsoleStart(const HostConsoleOptions& options, std::string& error)
{
    return HostConsoleStartOn(options, STDIN_FILENO, STDOUT_FILENO, error);
}

bool HostConsoleStartOn(const HostConsoleOptions& options, int inputFd, int outputFd, std::string& error)
{
    std::vector<ScriptedKey> script;
    if (options.hasKeyScript && !ParseKeyScript(options.keyScript, script, error))
        return false;
    if (!options.screenFile.empty() && !ScreenFileWritable(options.screenFile, error))
        return false;
    HostConsoleEnd();

    console = ConsoleState{};
    for (Row& row : console.cells)
        BlankRow(row);
    console.inputFd = inputFd;
    console.outputFd = outputFd;
    console.screenFile = options.screenFile;
    console.noColor = options.noColor;
    console.scripted = options.hasKeyScript;
    console.script = std::move(script);
    console.terminalForm = UseTerminalForm(outputFd);
    if (!console.scripted)
        console.inputIsTerminal = TerminalEnterRaw(inputFd);
    InstallConsoleSignals(console.terminalForm || console.inputIsTerminal, console.terminalForm ? outputFd : -1);
    if (!atExitRegistered)
        atExitRegistered = atexit(EndAtExit) == 0;
    console.started = true;

    if (console.terminalForm) {
        // Push what the terminal showed into its scroll-back, then start on
        // a clear screen that matches the blank model.
        QueryTerminalSize();
        console.out.assign(size_t(console.terminalRows), '\n');
        console.out += "\x1b[0m\x1b[H\x1b[J";
        for (Row& row : console.shown)
            BlankRow(row);
        console.shownValid = true;
        console.shownCursor = {1, 1};
    }
    Flush();
    return true;
}

bool HostConsoleEnd()
{
    if (!console.started)
        return true;
    console.started = false;
    if (console.terminalForm) {
        RenderChanges();
        TerminalFinish();
    } else {
        PlainWriteChangedRows(true);
    }
    SendOutput();
    TerminalLeaveRaw();
    RemoveConsoleSignals();
    return WriteScreenFile();
}

void HostConsoleFlush()
{
    Flush();
}

void HostConsoleWrite(std::string_view text)
{
    for (const char c : text)
        TeletypeByte(uint8_t(c));
    MaybeFlush();
}

void HostConsoleSetCursor(int column, int row)
{
    console.column = std::clamp(column, 1, console.terminalForm ? ScreenColumns : PlainColumnsMax);
    console.row = std::clamp(row, 1, ScreenRowsMax);
}

CursorPosition HostConsoleGetCursor()
{
    return {std::min(console.column, ScreenColumns), console.row};
}

void HostConsoleClearScreen()
{
    if (!console.terminalForm)
        PlainWriteLeftRows();
    for (Row& row : console.cells)
        BlankRow(row);
    for (std::string& beyond : console.overflow)
        beyond.clear();
    console.column = 1;
    console.row = 1;
    // What the cursor's row held is gone unseen.
    console.rows = {};
    if (!console.heading.empty())
        console.previousHeading = std::move(console.heading);
    console.heading.clear();
    console.headingRepeats = true;
    if (console.openRow != 0)
        console.openRow = -1;
    MaybeFlush();
}

void HostConsoleClearToEndOfLine()
{
    for (int column = console.column; column <= ScreenColumns; ++column)
        CellAt(column, console.row) = Cell{' ', BlankAttribute};
    std::string& beyond = console.overflow[size_t(console.row - 1)];
    beyond.resize(std::min(beyond.size(), size_t(std::max(0, console.column - ScreenColumns - 1))));
    MaybeFlush();
}

int HostConsoleScreenRows()
{
    return ScreenRowsMax;
}

uint8_t HostConsoleGetAttribute()
{
    return console.attribute;
}

void HostConsoleSetAttribute(uint8_t attribute)
{
    console.attribute = attribute;
}

void HostConsolePutCells(int column, int row, std::span<const Cell> cells)
{
    if (row < 1 || row > ScreenRowsMax)
        return;
    for (size_t i = 0; i < cells.size(); ++i) {
        const int64_t at = int64_t(column) + int64_t(i);
        if (at > ScreenColumns)
            break;
        if (at >= 1)
            CellAt(int(at), row) = cells[i];
    }
    MaybeFlush();
}

void HostConsoleSaveRect(int left, int top, int right, int bottom, std::span<uint8_t> out)
{
    size_t at = 0;
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            if (at + 2 > out.size())
                return;
            const bool inside = row >= 1 && row <= ScreenRowsMax && column >= 1 && column <= ScreenColumns;
            const Cell cell = inside ? CellAt(column, row) : Cell{' ', BlankAttribute};
            out[at++] = cell.character;
            out[at++] = cell.attribute;
        }
    }
}

void HostConsoleRestoreRect(int left, int top, int right, int bottom, std::span<const uint8_t> saved)
{
    size_t at = 0;
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            if (at + 2 > saved.size())
                return;
            const Cell cell = {saved[at], saved[at + 1]};
            at += 2;
            if (row >= 1 && row <= ScreenRowsMax && column >= 1 && column <= ScreenColumns)
                CellAt(column, row) = cell;
        }
    }
    MaybeFlush();
}

KeyRead HostConsoleReadKey(bool echo)
{
    if (!console.terminalForm)
        PlainWriteChangedRows(false);
    Flush();
    const bool secondHalf = console.pendingScanCode >= 0;
    const KeyRead key = NextKey();
    if (echo && !key.endOfInput && !secondHalf && key.code != 0x00 && key.code != 0x03) {
        const char character = char(key.code);
        HostConsoleWrite(std::string_view(&character, 1));
    }
    return key;
}

bool HostConsoleKeyAvailable()
{
    MaybeFlush();
    if (console.pendingScanCode >= 0)
        return true;
    if (console.scripted)
        return console.scriptNext < console.script.size() && console.script[console.scriptNext].typedAhead;
    if (console.input.empty())
        FillInput(0);
    // A terminal sequence of no PC key is no key waiting.
    while (console.inputIsTerminal && !console.input.empty()) {
        const std::vector<uint8_t> bytes(console.input.begin(), console.input.end());
        const TerminalKey key = DecodeTerminalKey(bytes, true);
        if (key.status != TerminalKeyStatus::Ignored)
            break;
        console.input.erase(console.input.begin(), console.input.begin() + std::ptrdiff_t(key.length));
    }
    return !console.input.empty();
}

bool HostConsoleTakeTermination()
{
    return TakeTerminationSignal();
}

bool HostConsoleTakeBreak()
{
    if (TakeInterruptSignal())
        return true;
    if (console.breakPending) {
        console.breakPending = false;
        return true;
    }
    // A Ctrl-C typed ahead is noticed before the keys in front of it, as
    // DOS notices it in the keyboard buffer.
    if (console.scripted) {
        if (console.scriptNext < console.script.size() && console.script[console.scriptNext].typedAhead &&
            console.script[console.scriptNext].code == 0x03) {
            ++console.scriptNext;
            return true;
        }
        return false;
    }
    if (!console.inputIsTerminal)
        return false;
    const int64_t now = NowMs();
    if (now - console.lastBreakPollMs >= BreakPollIntervalMs) {
        console.lastBreakPollMs = now;
        FillInput(0);
    }
    for (auto it = console.input.begin(); it != console.input.end(); ++it) {
        if (*it == 0x03) {
            console.input.erase(it);
            return true;
        }
    }
    return false;
}
