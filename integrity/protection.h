// The protection file's lines and entries, read and written by the
// integrity run's verify and recording.
//
//   C=C:\GAMES\PLAY.COM[01525]+ CR LF
#pragma once

#include <cstdint>

#include "platform/platform.h"
#include "run_state/run_state.h"

// The longest line a reader takes: the longest entry the writer makes (a
// path of TargetPathMax characters and 12 more).
inline constexpr uint32_t ProtectionLineMax = TargetPathMax + 12;

struct ProtectionEntry {
    uint32_t lineOffset = 0;    // where the line starts in the file
    uint32_t lineLength = 0;    // bytes of the line, its end included
    uint32_t entryOffset = 0;   // the C, after any leading Ctrl-Z
    bool isEntry = false;       // begins with C= and holds a [
    bool damaged = false;       // an entry whose code is not a number of 0-65535
    bool exactLayout = false;   // exactly as the writer makes it
    bool fiveDigits = false;    // the code is five digits (can be rewritten in place)
    uint32_t digitsOffset = 0;
    char path[TargetPathMax + 1] = {};
    uint16_t code = 0;
};

// Reads the line at offset. False at the end of the file or on a read error.
[[nodiscard]] bool ReadProtectionLine(FileHandle file, uint32_t offset, ProtectionEntry& entry);
// The entry line as the writer makes it.
[[nodiscard]] uint32_t FormatProtectionEntry(const char* path, uint16_t code, char (&out)[ProtectionLineMax + 8]);
// Rewrites an entry in place with path (the entry's own path, or one equal
// to it but for case) and code, as one write. False when the entry cannot be
// rewritten in place or the write failed.
[[nodiscard]] bool RewriteProtectionEntry(FileHandle file, const ProtectionEntry& entry, const char* path,
                                          uint16_t code);
// Appends an entry at the end of the file, over any Ctrl-Z characters that
// end it, on a line of its own. False when the write failed.
[[nodiscard]] bool AppendProtectionEntry(FileHandle file, const char* path, uint16_t code);
// The entry whose path equals path (without regard to case). False when
// there is none.
[[nodiscard]] bool FindProtectionEntry(FileHandle file, const char* path, ProtectionEntry& entry);
