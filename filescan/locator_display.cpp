// The debug display of the locator scan (-!X9 and above): every step the
// scan tells is shown as it comes, and a key is waited for after each.
#include <cstdint>
#include <cstdio>

#include "filescan/scan_contents.h"
#include "platform/platform.h"
#include "signatures/signatures.h"

namespace {

void DebugLine(const char* text)
{
    ConsoleWrite(text);
    ConsoleWrite("\r\n");
    (void)ConsoleReadKey(false);
}

void DebugOffset(const char* label, int32_t offset)
{
    char line[48];
    std::snprintf(line, sizeof line, "Looking at %s: %lx", label, static_cast<unsigned long>(uint32_t(offset)));
    DebugLine(line);
}

void DebugDump(const uint8_t* bytes, size_t count)
{
    char text[16];
    std::snprintf(text, sizeof text, "\r\n%d is len\r\n", int(count));
    ConsoleWrite(text);
    for (size_t i = 0; i < count; ++i) {
        std::snprintf(text, sizeof text, "%02x ", bytes[i]);
        ConsoleWrite(text);
    }
    ConsoleWrite("\r\n");
}

}   // namespace

void ShowLocatorStep(const LocatorEvent& event)
{
    switch (event.step) {
    case LocatorStep::Record: {
        char line[96];
        std::snprintf(line, sizeof line, "Name: %s", event.record->name != nullptr ? event.record->name : "");
        DebugLine(line);
        break;
    }
    case LocatorStep::StartWindow:
        DebugOffset("start", event.offset);
        break;
    case LocatorStep::EndWindow:
        DebugOffset("end", event.offset);
        break;
    case LocatorStep::EntryWindow:
        DebugOffset("entry", event.offset);
        break;
    case LocatorStep::IsExe:
        DebugLine("Is an exe");
        break;
    case LocatorStep::Tracing:
        DebugLine("tracing");
        break;
    case LocatorStep::EntryBytes:
        // The first 32 bytes read, then the whole pattern.
        DebugDump(event.bytes.data(), event.bytes.size() < 32 ? event.bytes.size() : 32);
        DebugDump(event.record->pattern, event.record->length);
        (void)ConsoleReadKey(false);
        break;
    }
}
