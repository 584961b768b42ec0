// Console interface: framed boxes, the standard dialog, timed pages, key
// input and the line editor; the critical-error handler; network alerts and
// short paths.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>

#include "platform/platform.h"

// ---- Text windows and prompts ----

// A dialog's lines: up to 24 texts, ended by a null pointer. Each dialog
// fills a table of its own, named MessageLines where it is kept; entries
// point at constant texts or at the caller's storage.
inline constexpr size_t MessageLinesSize = 25;

// 1Eh yellow on blue, or 0Fh when monochrome is on.
[[nodiscard]] uint8_t BoxAttribute();

// Draws a frame with the program title; returns the number of texts in lines.
// lines and moreLines are null-ended tables (moreLines may be null).
uint16_t DrawBox(int16_t top, int16_t bottom, int16_t left, int16_t right, const char* const* lines,
                 const char* const* moreLines, uint16_t blink);

enum class PromptMode : uint8_t { AnyKey = 0, OneOf = 1 };
// Shows MessageLines (a null-ended table) in the standard dialog and waits;
// returns the key, or 'x' when the screen could not be saved.
[[nodiscard]] uint8_t PromptBox(const char* const* MessageLines, PromptMode mode, const char* keys);

// Full-screen page; in batch mode it closes by itself after ten seconds.
// Returns the number of texts of lines, 0 when the screen could not be saved.
uint16_t ShowTimedScreen(const char* const* lines, const char* const* moreLines);

// Reads a key without echo, discards type-ahead; FFh for an extended key.
[[nodiscard]] uint8_t WaitKey();

// One-line editor: fills buffer with an upper-case, null-ended text.
void ReadLine(std::span<char> buffer);

void MoveCursor(int column, int row);
void ClearToEndOfLine();
void ClearScreen();

// Turns the first period directly followed by CR into two blanks.
void BlankSentenceBreak(char* text);

// The paging rule for long scrolling lists: call after each output line.
void ScreenPaging();

// ---- Critical-error handler ----

// A probe of whether a drive or a file can be reached or written: while one
// lives the handler never prompts, fails the call and notes that it ran.
// Probes nest; the handler notes the innermost.
//
// A probe that keeps the error fails the call with the operation's own
// error, so that its caller can say why: batch mode runs its removals,
// renames and repairs so, since nobody could answer the prompt and its
// unattended answer would end the whole run.
class CriticalErrorProbe {
public:
    explicit CriticalErrorProbe(bool keepError = false);
    ~CriticalErrorProbe();
    CriticalErrorProbe(const CriticalErrorProbe&) = delete;
    CriticalErrorProbe& operator=(const CriticalErrorProbe&) = delete;

    // Whether the handler ran since the probe began or was last cleared.
    [[nodiscard]] bool Tripped() const { return tripped; }
    void Clear() { tripped = false; }

private:
    friend CriticalDecision CriticalErrorHandler(uint8_t code);
    CriticalErrorProbe* outer;
    bool keepError = false;
    bool tripped = false;
};

CriticalDecision CriticalErrorHandler(uint8_t code);
void InstallCriticalErrorHandler();

// ---- Network alerts and short paths ----

// Sends text to the file server's console and log; returns the connection
// number, 0 when nothing was sent. "NO" switches alerts off for the run.
uint8_t NetworkAlert(const char* text);
// The path when it fits in width characters, else a shortened copy held in
// a shared buffer until the next call.
[[nodiscard]] const char* ShortenPath(const char* path, uint16_t width);
