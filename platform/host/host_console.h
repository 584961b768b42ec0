// The host console: an 80 x 25 screen of cells kept in memory and shown on
// the terminal (ANSI sequences, code page 437 drawn as Unicode), or, when
// standard output is not a terminal, written as plain text a finished line at
// a time. Keys come from the terminal in raw mode, from standard input, or
// from a --keys script.
//
// The --screen file, written at exit, is the final screen in two blocks:
// 25 lines of text (code page 437 shown as UTF-8, 00h as a blank, trailing
// blanks trimmed), a line "--", then 25 lines of 160 upper-case hex digits:
// the attribute bytes of the 80 cells of that row. Every line ends in LF.
//
//   ╔═════...
//   ...
//   --
//   1E1E1E...
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/platform.h"

struct HostConsoleOptions {
    std::string keyScript;   // --keys TEXT, empty: none
    bool hasKeyScript = false;
    std::string screenFile;   // --screen FILE: final screen written at exit
    bool noColor = false;     // NO_COLOR set
};

// Parses the --keys notation into key codes (extended keys as 00h + scan
// code). Typed-ahead keys are marked so that the key-available test sees
// them. Returns false with a message in error when the text is malformed.
struct ScriptedKey {
    uint8_t code = 0;       // 00h for an extended key
    uint8_t scanCode = 0;   // for an extended key
    bool typedAhead = false;
};
bool ParseKeyScript(std::string_view text, std::vector<ScriptedKey>& keys, std::string& error);

// Explains the --keys notation (for --help).
const char* KeyScriptHelp();

// Starts the console: decides terminal or plain form, sets the terminal to
// raw mode when it is one (restored by HostConsoleEnd, at exit and on
// fatal signals). Returns false with a message when the options are wrong.
bool HostConsoleStart(const HostConsoleOptions& options, std::string& error);
// The same on other descriptors than standard input and output (tests run
// the console on pipes and pseudo-terminals). The descriptors stay open.
bool HostConsoleStartOn(const HostConsoleOptions& options, int inputFd, int outputFd, std::string& error);
// Restores the terminal, flushes plain output, writes the --screen file;
// false when that could not be written.
bool HostConsoleEnd();
// Shows what is pending now (for waits that do not read keys, e.g. a pause
// of a second); otherwise output is shown at key reads and every few
// milliseconds while the program writes.
void HostConsoleFlush();

void HostConsoleWrite(std::string_view text);
void HostConsoleSetCursor(int column, int row);
CursorPosition HostConsoleGetCursor();
void HostConsoleClearScreen();
void HostConsoleClearToEndOfLine();
int HostConsoleScreenRows();
uint8_t HostConsoleGetAttribute();
void HostConsoleSetAttribute(uint8_t attribute);
void HostConsolePutCells(int column, int row, std::span<const Cell> cells);
void HostConsoleSaveRect(int left, int top, int right, int bottom, std::span<uint8_t> out);
void HostConsoleRestoreRect(int left, int top, int right, int bottom, std::span<const uint8_t> saved);
KeyRead HostConsoleReadKey(bool echo);
bool HostConsoleKeyAvailable();
// True once after SIGTERM or SIGHUP: the run is asked to end.
bool HostConsoleTakeTermination();
// True when the output is drawn on a terminal, false for the plain form.
bool HostConsoleIsTerminal();
// True once for each Ctrl-C (typed, scripted or SIGINT).
bool HostConsoleTakeBreak();
