// The host console's keys: from a --keys script, from the terminal in raw
// mode (its sequences decoded to PC keys), or from standard input (a pipe:
// LF and CR LF are Enter), and the Ctrl-C break.
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>

#include "platform/host/console_state.h"
#include "platform/host/terminal.h"

namespace {

enum class Fill : uint8_t { Bytes, Nothing, Interrupted };

// Reads what the keyboard input has within timeoutMs (-1: wait) into the
// queue. At end of input (or a read error) inputEnded is set.
Fill FillInput(ConsoleState& console, int timeoutMs)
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

KeyRead Deliver(ConsoleState& console, uint8_t code, uint8_t scanCode)
{
    if (code == 0x00)
        console.pendingScanCode = scanCode;
    if (code == 0x03)
        console.breakPending = true;
    return {code, false};
}

// One key from the terminal or standard input.
KeyRead ReadInputKey(ConsoleState& console)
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
                if (FillInput(console, EscapeWaitMs) == Fill::Bytes)
                    continue;
                key = DecodeTerminalKey(bytes, false);
            }
            console.input.erase(console.input.begin(), console.input.begin() + std::ptrdiff_t(key.length));
            if (key.status == TerminalKeyStatus::Key)
                return Deliver(console, key.code, key.scanCode);
            continue;
        }
        // Asked to end the run: nobody answers any more.
        if (console.inputEnded || TerminationSignalReceived())
            return {0x1B, true};
        // A SIGINT before or during the wait is the break; the key it stands
        // for is dropped by the caller.
        if (InterruptSignalPending() || (FillInput(console, -1) == Fill::Interrupted && !TerminationSignalReceived()))
            return {0x03, false};
    }
}

KeyRead NextKey(ConsoleState& console)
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
        return ReadInputKey(console);
    if (console.scriptNext >= console.script.size())
        return {0x1B, true};
    const ScriptedKey key = console.script[console.scriptNext++];
    return Deliver(console, key.code, key.scanCode);
}

}   // namespace

KeyRead HostConsoleReadKey(bool echo)
{
    ConsoleState& console = TheConsole();
    if (!console.terminalForm)
        PlainWriteChangedRows(console, false);
    Flush(console);
    const bool secondHalf = console.pendingScanCode >= 0;
    const KeyRead key = NextKey(console);
    if (echo && !key.endOfInput && !secondHalf && key.code != 0x00 && key.code != 0x03) {
        const char character = char(key.code);
        HostConsoleWrite(std::string_view(&character, 1));
    }
    return key;
}

bool HostConsoleKeyAvailable()
{
    ConsoleState& console = TheConsole();
    MaybeFlush(console);
    if (console.pendingScanCode >= 0)
        return true;
    if (console.scripted)
        return console.scriptNext < console.script.size() && console.script[console.scriptNext].typedAhead;
    if (console.input.empty())
        FillInput(console, 0);
    // A terminal sequence of no PC key is no key waiting.
    while (console.inputIsTerminal && !console.input.empty()) {
        const std::vector<uint8_t> bytes(console.input.begin(), console.input.end());
        const TerminalKey key = DecodeTerminalKey(bytes, true);
        if (key.status != TerminalKeyStatus::Ignored)
            break;
        console.input.erase(console.input.begin(), console.input.begin() + std::ptrdiff_t(key.length));
    }
    // A Ctrl-C typed on the terminal is the break, not a key waiting: the
    // next break check takes it. Reported as a key, a caller would read it,
    // the break dialog would run inside that read, and after 'C' the read
    // would wait on for a key nobody means to type.
    if (console.inputIsTerminal && std::find(console.input.begin(), console.input.end(), 0x03) != console.input.end())
        return false;
    return !console.input.empty();
}

bool HostConsoleIsTerminal()
{
    return TheConsole().terminalForm;
}

bool HostConsoleTakeTermination()
{
    return TakeTerminationSignal();
}

bool HostConsoleTakeBreak()
{
    ConsoleState& console = TheConsole();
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
        FillInput(console, 0);
    }
    for (auto it = console.input.begin(); it != console.input.end(); ++it) {
        if (*it == 0x03) {
            console.input.erase(it);
            return true;
        }
    }
    return false;
}
