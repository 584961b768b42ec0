// The host console's state, in one struct, and the parts of the console
// that work on it (host_console.h is the console's interface): the screen
// model with its teletype and output buffer (console_screen.cpp), the plain
// form's output (console_plain.cpp), the terminal form's
// (console_terminal.cpp) and the keys (console_keys.cpp); host_console.cpp
// starts and ends the console and holds its one state.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <string>
#include <vector>

#include "platform/host/host_console.h"

inline constexpr uint8_t BlankAttribute = 0x07;
inline constexpr int64_t FlushIntervalMs = 25;
// How long the rest of a key sequence may take after its Esc.
inline constexpr int EscapeWaitMs = 30;
// How often the break test looks at the terminal for a typed Ctrl-C.
inline constexpr int64_t BreakPollIntervalMs = 20;
inline constexpr size_t PlainFlushBytes = 4096;
// How far right the plain form's cursor may go (a row's text past column
// 80 is kept in the row's overflow).
inline constexpr int PlainColumnsMax = 4096;

using Row = std::array<Cell, ScreenColumns>;
using Screen = std::array<Row, ScreenRowsMax>;

// Plain form: what was last written out from a row. Both move with the row
// when the screen scrolls.
struct RowRecord {
    std::string lastWritten;    // by any kind of output
    std::string finishedLine;   // by a line feed or the row scrolling away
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
    bool lastByteWasCr = false;   // a pipe's CR LF is one Enter
    int pendingScanCode = -1;     // second half of an extended key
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

    bool atExitRegistered = false;   // kept when the console starts again
};

// The process's console (the exit handler and the signals reach it too).
[[nodiscard]] ConsoleState& TheConsole();

// ---- The screen model (console_screen.cpp) ----
[[nodiscard]] int64_t NowMs();
[[nodiscard]] Cell& CellAt(ConsoleState& console, int column, int row);
void BlankRow(Row& row);
// A row as text: UTF-8, trailing blanks trimmed.
[[nodiscard]] std::string RowText(const Row& row);
[[nodiscard]] std::string ScreenRowText(ConsoleState& console, int row);
// A row as the plain form writes it: the 80 columns and what stands past
// them, trailing blanks trimmed.
[[nodiscard]] std::string LineText(ConsoleState& console, int row);
// Teletype output of one byte: CR, LF, BS and BEL act.
void TeletypeByte(ConsoleState& console, uint8_t byte);
// Sends the output buffer; Flush renders the terminal form's changes first.
void SendOutput(ConsoleState& console);
void Flush(ConsoleState& console);
void MaybeFlush(ConsoleState& console);

// ---- The plain form (console_plain.cpp) ----
// A line feed leaves the row: it is finished.
void PlainRowFinished(ConsoleState& console, int row);
// The top row scrolls away.
void PlainScrolled(ConsoleState& console);
// At a key read (atExit false) or at exit: the rows not yet written.
void PlainWriteChangedRows(ConsoleState& console, bool atExit);
// Before the screen is cleared: the rows the cursor has left.
void PlainWriteLeftRows(ConsoleState& console);

// ---- The terminal form (console_terminal.cpp) ----
void QueryTerminalSize(ConsoleState& console);
// Sends the cells that differ from what the terminal shows, then the cursor.
void RenderChanges(ConsoleState& console);
// Leaves the cursor below the last line used, for the shell's prompt.
void TerminalFinish(ConsoleState& console);
