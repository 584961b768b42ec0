// The host terminal underneath the console: raw keyboard mode and its
// restoration (also from signal handlers), the escape sequences that
// function and cursor keys send, and the colour sequences for cell
// attributes.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>

// One key decoded from the bytes a terminal sent.
enum class TerminalKeyStatus : uint8_t {
    Key,          // code (00h + scanCode for an extended key) from length bytes
    Incomplete,   // the start of a sequence: wait a moment for the rest
    Ignored,      // a sequence of no PC key (length bytes dropped)
};
struct TerminalKey {
    TerminalKeyStatus status = TerminalKeyStatus::Key;
    size_t length = 0;
    uint8_t code = 0;
    uint8_t scanCode = 0;
};
// Decodes the key at the start of bytes (not empty). moreMayCome false
// means no more bytes will follow soon, so an unfinished sequence is a lone
// Esc. DEL (7Fh) reads as Backspace (08h).
[[nodiscard]] TerminalKey DecodeTerminalKey(std::span<const uint8_t> bytes, bool moreMayCome);

// The select-graphic-rendition sequence for a cell attribute: the 16 CGA
// colours, bit 80h as blink; 07h is the terminal's own default colours.
// Without colour, a coloured background shows reversed and a bright
// foreground bold.
[[nodiscard]] std::string AttributeSequence(uint8_t attribute, bool noColor);

// Raw keyboard mode on a terminal: keys arrive one at a time, unechoed,
// Ctrl-C and Ctrl-Z as bytes. False when fd is not a terminal.
bool TerminalEnterRaw(int fd);
// Puts the saved mode back (harmless when raw mode was never entered).
void TerminalLeaveRaw();

// Signal handling while the console runs. SIGINT only marks a break. Fatal
// signals restore the terminal (and, when resetFd >= 0, write a colour and
// cursor reset to it) before the signal takes its course. SIGTSTP/SIGCONT
// leave and re-enter raw mode; SIGWINCH asks for a redraw.
void InstallConsoleSignals(bool restoreOnFatal, int resetFd);
void RemoveConsoleSignals();
// SIGTERM and SIGHUP ask the run to end: the first of them is only noted
// (the program ends at its next safe point, writing what it gathered); a
// second one ends the process at once.
[[nodiscard]] bool TakeTerminationSignal();
[[nodiscard]] bool TerminationSignalReceived();   // stays true once one came
// True once for each SIGINT received.
[[nodiscard]] bool TakeInterruptSignal();
[[nodiscard]] bool InterruptSignalPending();
// True once after the process was continued from a stop or the terminal
// was resized: it shows something else now and must be drawn again.
[[nodiscard]] bool TakeRedrawSignal();
