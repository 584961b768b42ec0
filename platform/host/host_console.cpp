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
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "platform/host/console_state.h"
#include "platform/host/posix_file.h"
#include "platform/host/terminal.h"

ConsoleState& TheConsole()
{
    static ConsoleState console;
    return console;
}

namespace {

// The --screen file: a regular file, or a name not taken yet, is written
// to a temporary made exclusively beside it and renamed over, so it never
// exists half written; a name that is something else already (a device, a
// pipe) is written in place. False when it could not be written (said on
// standard error).
bool WriteScreenFile(ConsoleState& console)
{
    if (console.screenFile.empty())
        return true;
    std::string text;
    for (int row = 1; row <= ScreenRowsMax; ++row)
        text += ScreenRowText(console, row) + "\n";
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
    (void)HostConsoleEnd();
}

}   // namespace

bool HostConsoleStart(const HostConsoleOptions& options, std::string& error)
{
    return HostConsoleStartOn(options, STDIN_FILENO, STDOUT_FILENO, error);
}

bool HostConsoleStartOn(const HostConsoleOptions& options, int inputFd, int outputFd, std::string& error)
{
    ConsoleState& console = TheConsole();
    std::vector<ScriptedKey> script;
    if (options.hasKeyScript && !ParseKeyScript(options.keyScript, script, error))
        return false;
    if (!options.screenFile.empty() && !ScreenFileWritable(options.screenFile, error))
        return false;
    HostConsoleEnd();

    const bool atExitRegistered = console.atExitRegistered;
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
    console.atExitRegistered = atExitRegistered || atexit(EndAtExit) == 0;
    console.started = true;

    if (console.terminalForm) {
        // Push what the terminal showed into its scroll-back, then start on
        // a clear screen that matches the blank model.
        QueryTerminalSize(console);
        console.out.assign(size_t(console.terminalRows), '\n');
        console.out += "\x1b[0m\x1b[H\x1b[J";
        for (Row& row : console.shown)
            BlankRow(row);
        console.shownValid = true;
        console.shownCursor = {1, 1};
    }
    Flush(console);
    return true;
}

bool HostConsoleEnd()
{
    ConsoleState& console = TheConsole();
    if (!console.started)
        return true;
    console.started = false;
    if (console.terminalForm) {
        RenderChanges(console);
        TerminalFinish(console);
    } else {
        PlainWriteChangedRows(console, true);
    }
    SendOutput(console);
    TerminalLeaveRaw();
    RemoveConsoleSignals();
    return WriteScreenFile(console);
}

void HostConsoleFlush()
{
    ConsoleState& console = TheConsole();
    Flush(console);
}

void HostConsoleWrite(std::string_view text)
{
    ConsoleState& console = TheConsole();
    for (const char c : text) {
        // A byte that is no control and not the row's last lands in its cell.
        const auto byte = uint8_t(c);
        if (byte != 0x0D && byte != 0x0A && byte != 0x08 && byte != 0x07 && console.column >= 1 &&
            console.column < ScreenColumns) {
            CellAt(console, console.column, console.row) = Cell{byte, console.attribute};
            ++console.column;
            continue;
        }
        TeletypeByte(console, byte);
    }
    MaybeFlush(console);
}

void HostConsoleSetCursor(int column, int row)
{
    ConsoleState& console = TheConsole();
    console.column = std::clamp(column, 1, console.terminalForm ? ScreenColumns : PlainColumnsMax);
    console.row = std::clamp(row, 1, ScreenRowsMax);
}

CursorPosition HostConsoleGetCursor()
{
    ConsoleState& console = TheConsole();
    return {std::min(console.column, ScreenColumns), console.row};
}

void HostConsoleClearScreen()
{
    ConsoleState& console = TheConsole();
    if (!console.terminalForm)
        PlainWriteLeftRows(console);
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
    MaybeFlush(console);
}

void HostConsoleClearToEndOfLine()
{
    ConsoleState& console = TheConsole();
    for (int column = console.column; column <= ScreenColumns; ++column)
        CellAt(console, column, console.row) = Cell{' ', BlankAttribute};
    std::string& beyond = console.overflow[size_t(console.row - 1)];
    beyond.resize(std::min(beyond.size(), size_t(std::max(0, console.column - ScreenColumns - 1))));
    MaybeFlush(console);
}

int HostConsoleScreenRows()
{
    return ScreenRowsMax;
}

uint8_t HostConsoleGetAttribute()
{
    ConsoleState& console = TheConsole();
    return console.attribute;
}

void HostConsoleSetAttribute(uint8_t attribute)
{
    ConsoleState& console = TheConsole();
    console.attribute = attribute;
}

void HostConsolePutCells(int column, int row, std::span<const Cell> cells)
{
    ConsoleState& console = TheConsole();
    if (row < 1 || row > ScreenRowsMax)
        return;
    for (size_t i = 0; i < cells.size(); ++i) {
        const int64_t at = int64_t(column) + int64_t(i);
        if (at > ScreenColumns)
            break;
        if (at >= 1)
            CellAt(console, int(at), row) = cells[i];
    }
    MaybeFlush(console);
}

void HostConsoleSaveRect(int left, int top, int right, int bottom, std::span<uint8_t> out)
{
    ConsoleState& console = TheConsole();
    size_t at = 0;
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            if (at + 2 > out.size())
                return;
            const bool inside = row >= 1 && row <= ScreenRowsMax && column >= 1 && column <= ScreenColumns;
            const Cell cell = inside ? CellAt(console, column, row) : Cell{' ', BlankAttribute};
            out[at++] = cell.character;
            out[at++] = cell.attribute;
        }
    }
}

void HostConsoleRestoreRect(int left, int top, int right, int bottom, std::span<const uint8_t> saved)
{
    ConsoleState& console = TheConsole();
    size_t at = 0;
    for (int row = top; row <= bottom; ++row) {
        for (int column = left; column <= right; ++column) {
            if (at + 2 > saved.size())
                return;
            const Cell cell = {saved[at], saved[at + 1]};
            at += 2;
            if (row >= 1 && row <= ScreenRowsMax && column >= 1 && column <= ScreenColumns)
                CellAt(console, column, row) = cell;
        }
    }
    MaybeFlush(console);
}
