// Text-mode handles: a small fixed table of the handles opened in text mode,
// and the translation of their reads and writes.
#include "platform/internal/text_mode.h"

#include "platform/backend.h"
#include "platform/internal/critical_retry.h"

namespace {

// Turns CR LF into LF on reads and LF into CR LF on writes, around the installed backend. MarkText
// claims a table entry for a handle, FindText returns it, and ReadText keeps its end-of-text state
// there between calls. WriteText needs no entry.
constexpr size_t MaxTextHandles = 32;
TextHandle textHandles[MaxTextHandles];

}   // namespace

TextHandle* FindText(FileHandle handle)
{
    if (!handle.IsOpen())
        return nullptr;
    for (TextHandle& entry : textHandles)
        if (entry.value == handle.value)
            return &entry;
    return nullptr;
}

void MarkText(FileHandle handle)
{
    for (TextHandle& entry : textHandles) {
        if (entry.value < 0) {
            // The end-of-text flag starts clear, whatever the entry held before.
            entry = {handle.value, false};
            return;
        }
    }
    // Table full: the handle stays binary; the program never holds this many.
}

void ForgetText(FileHandle handle)
{
    if (TextHandle* entry = FindText(handle))
        *entry = {};
}

void ForgetAllText()
{
    for (TextHandle& entry : textHandles)
        entry = {};
}

// Translates within the caller's buffer: out never passes i, so no unread byte is overwritten. The
// four bytes "A\r\nB" become "A\nB" with count 3.
CountResult ReadText(FileHandle handle, TextHandle& text, std::span<uint8_t> buffer)
{
    if (text.endOfText || buffer.empty())
        return {};
    PlatformBackend* const backend = InstalledBackend();
    const CountResult raw = WithCriticalRetry([&] { return backend->Read(handle, buffer); });
    if (raw.error != DosError::None)
        return {raw.error, 0};
    const uint32_t n = raw.count;
    uint32_t out = 0;
    for (uint32_t i = 0; i < n; ++i) {
        const uint8_t byte = buffer[i];
        if (byte == 0x1A) {
            // The flag outlasts this call: later reads through this entry return nothing, even if
            // bytes follow the 1Ah.
            text.endOfText = true;
            break;
        }
        if (byte == '\r') {
            if (i + 1 < n) {
                // Only the CR is dropped; the LF is copied on the next pass. A CR without LF is
                // kept.
                if (buffer[i + 1] == '\n')
                    continue;
            } else {
                // A CR at the end of what was read: look one byte ahead.
                uint8_t next = 0;
                const CountResult ahead = backend->Read(handle, {&next, 1});
                // An LF read ahead takes the CR's place in the buffer. Any other byte is given
                // back by seeking one back, so the next read sees it.
                if (ahead.error == DosError::None && ahead.count == 1) {
                    if (next == '\n') {
                        buffer[out++] = '\n';
                        break;
                    }
                    (void)backend->Seek(handle, -1, SeekOrigin::Current, LargePositionLimit);
                }
            }
        }
        buffer[out++] = byte;
    }
    return {DosError::None, out};
}

CountResult WriteText(FileHandle handle, std::span<const uint8_t> bytes)
{
    PlatformBackend* const backend = InstalledBackend();
    uint8_t chunk[1024];
    size_t used = 0;
    uint32_t consumed = 0;
    auto flush = [&]() -> bool {
        if (used == 0)
            return true;
        const CountResult wrote = WithCriticalRetry([&] { return backend->Write(handle, {chunk, used}); });
        // A short write counts as a failure even when the backend reports no error.
        const bool ok = wrote.error == DosError::None && wrote.count == used;
        used = 0;
        return ok;
    };
    for (const uint8_t byte : bytes) {
        // One byte can become two, so the chunk is flushed once fewer than two places are free,
        // from used = 1023 on.
        if (used + 2 > sizeof chunk && !flush())
            return {DosError::WriteFault, consumed};
        if (byte == '\n')
            chunk[used++] = '\r';
        chunk[used++] = byte;
        // Counts the caller's bytes, not the added CRs: "A\n" sends three bytes and returns 2.
        ++consumed;
    }
    if (!flush())
        return {DosError::WriteFault, 0};
    return {DosError::None, consumed};
}
