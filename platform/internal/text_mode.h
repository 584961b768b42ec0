// The C run-time's text mode on file handles: CR LF read as LF, a Ctrl-Z
// ending the text, LF written as CR LF. A handle not marked is binary.
#pragma once

#include <span>

#include "platform/platform.h"

struct TextHandle {
    int32_t value = -1;
    bool endOfText = false;   // a Ctrl-Z was read: further reads give 0
};

// The handle's entry, or nullptr for a binary handle.
[[nodiscard]] TextHandle* FindText(FileHandle handle);
void MarkText(FileHandle handle);
void ForgetText(FileHandle handle);
void ForgetAllText();

CountResult ReadText(FileHandle handle, TextHandle& text, std::span<uint8_t> buffer);
CountResult WriteText(FileHandle handle, std::span<const uint8_t> bytes);
