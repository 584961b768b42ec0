// Raw terminal mode, signal-safe restoration, and the translation of
// terminal key sequences into PC keys:
//
//   ESC [ A      up      00h 48h        ESC O P   F1   00h 3Bh
//   ESC [ 5 ~    PgUp    00h 49h        ESC [ 2 1 ~ F10 00h 44h
#include "platform/host/terminal.h"

#include <signal.h>
#include <termios.h>
#include <unistd.h>

#include <array>
#include <cstdio>

namespace {

// Turns the bytes a raw terminal sends into PC key codes, builds colour escape sequences, and
// keeps the terminal usable when signals stop or end the program. The decoder holds no state: each
// call looks at the bytes gathered so far and answers with a key, a sequence to skip, or a request
// for more, along with the length to consume. The signal half shares the globals below: entering
// raw mode saves the old mode and raises a flag, and the handlers read both to restore it.
// Handlers otherwise leave counts and flags, which the Take functions collect in normal code.
constexpr uint8_t Escape = 0x1B;
// A control sequence is given up at its 16th byte and those 16 bytes are skipped, so endless
// parameters cannot keep the decoder waiting.
constexpr size_t LongestSequence = 16;

struct Final {
    char final;
    uint8_t scanCode;
};
// ESC [ x and ESC O x.
constexpr std::array<Final, 10> FinalKeys = {{
    {'A', 0x48},
    {'B', 0x50},
    {'C', 0x4D},
    {'D', 0x4B},
    {'H', 0x47},
    {'F', 0x4F},
    {'P', 0x3B},
    {'Q', 0x3C},
    {'R', 0x3D},
    {'S', 0x3E},
}};
// ESC [ n ~, by n.
struct Numbered {
    int number;
    uint8_t scanCode;
};
// Several numbers may mean one key: 1 and 7 both give 47h, 4 and 8 both give 4Fh. Numbers not
// listed, such as 9 or 16, are skipped as unknown sequences.
constexpr std::array<Numbered, 20> NumberedKeys = {{
    {1, 0x47},  {2, 0x52},  {3, 0x53},  {4, 0x4F},  {5, 0x49},  {6, 0x51},  {7, 0x47},
    {8, 0x4F},  {11, 0x3B}, {12, 0x3C}, {13, 0x3D}, {14, 0x3E}, {15, 0x3F}, {17, 0x40},
    {18, 0x41}, {19, 0x42}, {20, 0x43}, {21, 0x44}, {23, 0x85}, {24, 0x86},
}};

// The character 0 tells the caller to look at the scan code, as with a PC's extended keys.
TerminalKey Extended(size_t length, uint8_t scanCode)
{
    return {TerminalKeyStatus::Key, length, 0x00, scanCode};
}

TerminalKey FromFinal(char final, size_t length)
{
    for (const Final& entry : FinalKeys) {
        if (entry.final == final)
            return Extended(length, entry.scanCode);
    }
    // The length is still reported, so the unknown sequence is dropped whole and its tail is not
    // taken for typed characters.
    return {TerminalKeyStatus::Ignored, length, 0, 0};
}

// ESC [ params final. The Linux console sends F1-F5 as ESC [ [ A..E.
TerminalKey DecodeControlSequence(std::span<const uint8_t> bytes, bool moreMayCome)
{
    // Length 1 consumes the Escape alone; the bytes after it stay for the next calls, which decode
    // them as ordinary keys.
    const TerminalKey loneEscape = {TerminalKeyStatus::Key, 1, Escape, 0};
    const TerminalKey incomplete = {TerminalKeyStatus::Incomplete, 0, 0, 0};
    if (bytes.size() > 2 && bytes[2] == '[') {
        if (bytes.size() < 4)
            return moreMayCome ? incomplete : loneEscape;
        // The letters run in step with the scan codes: 'C' gives 3Bh + 2 = 3Dh, F3.
        if (bytes[3] >= 'A' && bytes[3] <= 'E')
            return Extended(4, uint8_t(0x3B + (bytes[3] - 'A')));
        return {TerminalKeyStatus::Ignored, 4, 0, 0};
    }
    int number = 0;
    bool firstParameter = true;
    for (size_t i = 2; i < bytes.size(); ++i) {
        const uint8_t b = bytes[i];
        if (i + 1 >= LongestSequence)
            return {TerminalKeyStatus::Ignored, i + 1, 0, 0};
        if (b >= '0' && b <= '9') {
            // The check before each digit stops the number at four digits, so a long run of digits
            // cannot overflow it. ESC [ 2 1 ~ gives 2, then 21, and so scan code 44h with length
            // 5.
            if (firstParameter && number < 1000)
                number = number * 10 + (b - '0');
        } else if (b == ';') {
            // In ESC [ 1 ; 5 A the 5 is passed over and the final A still gives the up key, with
            // length 6.
            firstParameter = false;   // modifiers (Shift, Ctrl) do not change the key
        } else if (b >= 0x40 && b <= 0x7E) {
            if (b != '~')
                return FromFinal(char(b), i + 1);
            for (const Numbered& entry : NumberedKeys) {
                if (entry.number == number)
                    return Extended(i + 1, entry.scanCode);
            }
            return {TerminalKeyStatus::Ignored, i + 1, 0, 0};
        } else if (b < 0x20 || b > 0x3F) {
            return {TerminalKeyStatus::Ignored, i + 1, 0, 0};
        }
    }
    return moreMayCome ? incomplete : loneEscape;
}

// ---- Signal state: plain values only, read by async-signal-safe code ----

// The handler only counts up; the program counts what it took, so neither
// side does a read-modify-write on the other's value.
volatile sig_atomic_t interruptsReceived = 0;
// Touched by normal code alone; the difference from interruptsReceived is the number of breaks not
// yet reported.
sig_atomic_t interruptsTaken = 0;
volatile sig_atomic_t redrawFlag = 0;   // continued after a stop, or resized
volatile sig_atomic_t rawActive = 0;    // raw mode entered and not left
volatile sig_atomic_t stoppedInRaw = 0;
int rawFd = -1;
int resetFd = -1;
struct termios savedMode = {};
struct termios rawMode = {};
bool installed = false;

constexpr int TerminationSignals[] = {SIGTERM, SIGHUP};
volatile sig_atomic_t terminationsReceived = 0;
sig_atomic_t terminationsTaken = 0;
struct sigaction previousTermination[2] = {};
constexpr int FatalSignals[] = {SIGQUIT, SIGPIPE, SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT};
constexpr size_t FatalCount = sizeof FatalSignals / sizeof FatalSignals[0];
struct sigaction previousFatal[FatalCount] = {};
struct sigaction previousInterrupt = {};
struct sigaction previousStop = {};
struct sigaction previousContinue = {};
struct sigaction previousResize = {};
bool fatalInstalled = false;

constexpr char ResetSequence[] = "\x1b[0m\x1b[?25h\r\n";

// Only write() and tcsetattr(): both may be called in a signal handler.
void RestoreFromSignal()
{
    if (rawActive)
        tcsetattr(rawFd, TCSANOW, &savedMode);
    // A negative descriptor means no reset text is wanted; the mode above is restored regardless.
    if (resetFd >= 0) {
        const ssize_t written = write(resetFd, ResetSequence, sizeof ResetSequence - 1);
        (void)written;
    }
}

void OnFatal(int signal)
{
    RestoreFromSignal();
    // SA_RESETHAND put the default action back; this raise takes it.
    raise(signal);
}

void OnInterrupt(int)
{
    interruptsReceived = interruptsReceived + 1;
}

void OnTermination(int signal)
{
    if (terminationsReceived == 0) {
        // The count never passes 1, and both termination signals share it: SIGHUP after SIGTERM
        // already counts as the second request.
        terminationsReceived = 1;
        return;
    }
    // Asked twice: the run did not get to its end; end it now.
    RestoreFromSignal();
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
    // The signal is blocked while its own handler runs, so this one stays pending and ends the
    // process by the default action once the handler returns.
    raise(signal);
}

void OnStop(int)
{
    // rawActive stays set through the stop; this copy tells OnContinue that raw mode has to be put
    // back.
    stoppedInRaw = rawActive;
    RestoreFromSignal();
    struct sigaction action = {};
    action.sa_handler = SIG_DFL;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTSTP, &action, nullptr);
    // Takes effect when the handler returns and SIGTSTP is unblocked: the default action, just put
    // back, then really stops the process.
    raise(SIGTSTP);
}

void OnResize(int)
{
    redrawFlag = 1;
}

void InstallStopHandler()
{
    struct sigaction action = {};
    action.sa_handler = OnStop;
    sigemptyset(&action.sa_mask);
    sigaction(SIGTSTP, &action, nullptr);
}

void OnContinue(int)
{
    if (stoppedInRaw)
        tcsetattr(rawFd, TCSANOW, &rawMode);
    stoppedInRaw = 0;
    redrawFlag = 1;
    // OnStop left the default action in place, so without this a second stop would leave the
    // terminal raw.
    InstallStopHandler();
}

}   // namespace

TerminalKey DecodeTerminalKey(std::span<const uint8_t> bytes, bool moreMayCome)
{
    if (bytes.empty())
        return {TerminalKeyStatus::Incomplete, 0, 0, 0};
    // Terminals commonly send 7Fh for Backspace, where a PC program expects 08h. Other bytes pass
    // unchanged, one key for each.
    if (bytes[0] != Escape)
        return {TerminalKeyStatus::Key, 1, bytes[0] == 0x7F ? uint8_t(0x08) : bytes[0], 0};
    if (bytes.size() == 1)
        return moreMayCome ? TerminalKey{TerminalKeyStatus::Incomplete, 0, 0, 0}
                           : TerminalKey{TerminalKeyStatus::Key, 1, Escape, 0};
    if (bytes[1] == '[')
        return DecodeControlSequence(bytes, moreMayCome);
    if (bytes[1] == 'O') {
        if (bytes.size() == 2)
            return moreMayCome ? TerminalKey{TerminalKeyStatus::Incomplete, 0, 0, 0}
                               : TerminalKey{TerminalKeyStatus::Key, 1, Escape, 0};
        return FromFinal(char(bytes[2]), 3);
    }
    // Esc followed by anything else (Alt+key, or Esc typed twice): Esc alone.
    return {TerminalKeyStatus::Key, 1, Escape, 0};
}

// Each sequence starts with a reset (0), so nothing carries over from the attribute before.
// Attribute 1Eh has foreground 14 and background 1, giving 90 + 3 and 40 + 4: ESC [0;93;44m.
std::string AttributeSequence(uint8_t attribute, bool noColor)
{
    // CGA colour numbers (blue = 1, red = 4) to ANSI ones (red = 1, blue = 4).
    static constexpr int Ansi[8] = {0, 4, 2, 6, 1, 5, 3, 7};
    const int foreground = attribute & 0x0F;
    const int background = (attribute >> 4) & 0x07;
    const bool blink = (attribute & 0x80) != 0;
    std::string sequence = "\x1b[0";
    if (noColor) {
        if (background != 0)
            sequence += ";7";
        if (foreground & 0x08)
            sequence += ";1";
        if (blink)
            sequence += ";5";
        return sequence + "m";
    }
    // Grey on black is left to the terminal's own default colours.
    if (attribute == 0x07)
        return sequence + "m";
    char colours[40];
    snprintf(colours, sizeof colours, "%s;%d;%dm", blink ? ";5" : "",
             (foreground & 0x08 ? 90 : 30) + Ansi[foreground & 0x07], 40 + Ansi[background]);
    return sequence + colours;
}

bool TerminalEnterRaw(int fd)
{
    // A second entry is refused because it would save the raw mode as the one to restore.
    if (rawActive || !isatty(fd) || tcgetattr(fd, &savedMode) != 0)
        return false;
    rawMode = savedMode;
    rawMode.c_iflag &= ~tcflag_t(BRKINT | ICRNL | INLCR | IGNCR | ISTRIP | IXON);
    // Without ISIG, Ctrl+C arrives as byte 03h instead of raising SIGINT; without ICANON, bytes
    // come at once rather than by the line.
    rawMode.c_lflag &= ~tcflag_t(ICANON | ECHO | ECHONL | ISIG | IEXTEN);
    rawMode.c_cc[VMIN] = 1;
    rawMode.c_cc[VTIME] = 0;
    rawFd = fd;
    if (tcsetattr(fd, TCSANOW, &rawMode) != 0)
        return false;
    // Set last, since the handlers use rawFd and savedMode as soon as they see it.
    rawActive = 1;
    return true;
}

void TerminalLeaveRaw()
{
    if (!rawActive)
        return;
    tcsetattr(rawFd, TCSANOW, &savedMode);
    rawActive = 0;
}

void InstallConsoleSignals(bool restoreOnFatal, int resetDescriptor)
{
    // Removing first keeps the saved actions those from before the first install; otherwise our
    // own handlers would be saved as the previous ones.
    if (installed)
        RemoveConsoleSignals();
    installed = true;
    resetFd = resetDescriptor;
    // Breaks that came before the install are dropped. A termination request is not, and can still
    // be taken.
    interruptsTaken = interruptsReceived;
    redrawFlag = 0;

    // No SA_RESTART: a key wait returns at once to report the break.
    struct sigaction action = {};
    action.sa_handler = OnInterrupt;
    sigemptyset(&action.sa_mask);
    sigaction(SIGINT, &action, &previousInterrupt);
    action.sa_handler = OnTermination;
    for (size_t i = 0; i < 2; ++i)
        sigaction(TerminationSignals[i], &action, &previousTermination[i]);

    fatalInstalled = restoreOnFatal;
    if (!restoreOnFatal)
        return;
    action.sa_handler = OnFatal;
    // SA_NODEFER leaves the signal unblocked in OnFatal, so its raise acts at once; SA_RESETHAND
    // keeps that raise from entering the handler again.
    action.sa_flags = SA_RESETHAND | SA_NODEFER;
    for (size_t i = 0; i < FatalCount; ++i)
        sigaction(FatalSignals[i], &action, &previousFatal[i]);
    // The old actions are read separately because InstallStopHandler also runs after each continue
    // and saves nothing.
    sigaction(SIGTSTP, nullptr, &previousStop);
    sigaction(SIGCONT, nullptr, &previousContinue);
    InstallStopHandler();
    action.sa_handler = OnContinue;
    action.sa_flags = SA_RESTART;
    sigaction(SIGCONT, &action, nullptr);
    action.sa_handler = OnResize;
    sigaction(SIGWINCH, &action, &previousResize);
}

void RemoveConsoleSignals()
{
    if (!installed)
        return;
    installed = false;
    sigaction(SIGINT, &previousInterrupt, nullptr);
    for (size_t i = 0; i < 2; ++i)
        sigaction(TerminationSignals[i], &previousTermination[i], nullptr);
    // The other actions were saved only when the fatal handlers were installed; without this
    // check, stale or empty ones would be put in place.
    if (fatalInstalled) {
        for (size_t i = 0; i < FatalCount; ++i)
            sigaction(FatalSignals[i], &previousFatal[i], nullptr);
        sigaction(SIGTSTP, &previousStop, nullptr);
        sigaction(SIGCONT, &previousContinue, nullptr);
        sigaction(SIGWINCH, &previousResize, nullptr);
    }
    fatalInstalled = false;
    resetFd = -1;
}

bool TakeTerminationSignal()
{
    if (terminationsTaken == terminationsReceived)
        return false;
    terminationsTaken = terminationsReceived;
    return true;
}

bool TerminationSignalReceived()
{
    // Stays true after the request has been taken, unlike TakeTerminationSignal, which reports it
    // once.
    return terminationsReceived != 0;
}

bool TakeInterruptSignal()
{
    if (interruptsTaken == interruptsReceived)
        return false;
    // Takes one break at a time: after two counted interrupts, two calls return true and the third
    // false.
    interruptsTaken = interruptsTaken + 1;
    return true;
}

bool InterruptSignalPending()
{
    return interruptsTaken != interruptsReceived;
}

bool TakeRedrawSignal()
{
    if (!redrawFlag)
        return false;
    // Several resizes before this call become one redraw; one that arrives after the clearing asks
    // for another.
    redrawFlag = 0;
    return true;
}
