// The protection file: one text line per program file with its integrity
// code, read and written as raw bytes. Readers take lines as long as the
// longest entry the writer makes; a line that is not an entry is left alone.
// Every entry is written as one write, so a run that stops leaves whole
// entries.
#include <cstring>
#include <memory>
#include <string>
#include <unordered_map>

#include "integrity/integrity.h"
#include "integrity/internal/output.h"
#include "integrity/protection.h"
#include "platform/text.h"
#include "run_state/run.h"

namespace {

constexpr uint8_t CtrlZ = 0x1A;

bool SameText(const char* a, const char* b)
{
    for (; *a != '\0' && *b != '\0'; ++a, ++b)
        if (FoldUpper(*a) != FoldUpper(*b))
            return false;
    return *a == *b;
}

// Takes the entry apart: C=, the path up to the first [, the code.
void ParseEntry(const char* text, ProtectionEntry& entry)
{
    size_t at = 0;
    while (uint8_t(text[at]) == CtrlZ)
        ++at;
    entry.entryOffset = entry.lineOffset + uint32_t(at);
    if (text[at] != 'C' || text[at + 1] != '=')
        return;
    const char* path = text + at + 2;
    const char* bracket = std::strchr(path, '[');
    if (bracket == nullptr || size_t(bracket - path) > TargetPathMax)
        return;
    entry.isEntry = true;
    std::memcpy(entry.path, path, size_t(bracket - path));
    entry.path[bracket - path] = '\0';
    const char* digits = bracket + 1;
    uint32_t value = 0;
    size_t count = 0;
    while (digits[count] >= '0' && digits[count] <= '9' && count < 6) {
        value = value * 10 + uint32_t(digits[count] - '0');
        ++count;
    }
    if (count == 0 || count > 5 || value > 0xFFFF) {
        entry.damaged = true;
        return;
    }
    entry.code = uint16_t(value);
    entry.fiveDigits = count == 5;
    entry.digitsOffset = entry.lineOffset + uint32_t(digits - text);
    entry.exactLayout = entry.fiveDigits && std::strcmp(digits + 5, "]+\r\n") == 0;
}

// The run's index of the protection file last looked up in
// (run_state/run.h): the entry is always read again from the file, and one
// that no longer matches sends the lookup back to reading the whole file.
ProtectionEntryIndex& Index()
{
    return CurrentRun().integrity.entryIndex;
}

std::string Folded(const char* path)
{
    std::string key;
    for (; *path != '\0'; ++path)
        key += FoldUpper(*path);
    return key;
}

void IndexFile(FileHandle file)
{
    ProtectionEntryIndex& entryIndex = Index();
    entryIndex.handle = file.value;
    entryIndex.firstLine = std::make_unique<std::unordered_map<std::string, uint32_t>>();
    uint32_t offset = 0;
    ProtectionEntry entry;
    while (ReadProtectionLine(file, offset, entry)) {
        if (entry.isEntry)
            (void)entryIndex.firstLine->emplace(Folded(entry.path), offset);
        offset += entry.lineLength;
    }
}

bool FindByReading(FileHandle file, const char* path, ProtectionEntry& entry)
{
    uint32_t offset = 0;
    while (ReadProtectionLine(file, offset, entry)) {
        if (entry.isEntry && SameText(entry.path, path))
            return true;
        offset += entry.lineLength;
    }
    return false;
}

}   // namespace

bool ReadProtectionLine(FileHandle file, uint32_t offset, ProtectionEntry& entry)
{
    entry = {};
    entry.lineOffset = offset;
    if (DosSeek(file, int32_t(offset), SeekOrigin::Start).error != DosError::None)
        return false;
    char text[ProtectionLineMax + 1] = {};
    const CountResult got = DosRead(file, {reinterpret_cast<uint8_t*>(text), ProtectionLineMax});
    if (got.error != DosError::None || got.count == 0)
        return false;
    uint32_t length = got.count;
    for (uint32_t i = 0; i < got.count; ++i) {
        if (text[i] == '\n') {
            length = i + 1;
            break;
        }
    }
    text[length] = '\0';
    entry.lineLength = length;
    ParseEntry(text, entry);
    return true;
}

uint32_t FormatProtectionEntry(const char* path, uint16_t code, char (&out)[ProtectionLineMax + 8])
{
    const int length = std::snprintf(out, sizeof out, "C=%s[%05u]+\r\n", path, unsigned(code));
    return length < 0 ? 0 : uint32_t(length);
}

bool RewriteProtectionEntry(FileHandle file, const ProtectionEntry& entry, const char* path, uint16_t code)
{
    if (entry.exactLayout && std::strlen(path) == std::strlen(entry.path)) {
        char line[ProtectionLineMax + 8];
        const uint32_t length = FormatProtectionEntry(path, code, line);
        return WriteAt(file, entry.entryOffset, {reinterpret_cast<const uint8_t*>(line), length});
    }
    if (!entry.fiveDigits)
        return false;
    char digits[8];
    std::snprintf(digits, sizeof digits, "%05u", unsigned(code));
    return WriteAt(file, entry.digitsOffset, {reinterpret_cast<const uint8_t*>(digits), 5});
}

bool AppendProtectionEntry(FileHandle file, const char* path, uint16_t code)
{
    uint32_t end = 0;
    if (!FileLength(file, end))
        return false;
    // Back over the Ctrl-Z characters that end the file.
    uint8_t last = 0;
    while (end > 0 && ReadAt(file, end - 1, {&last, 1}) && last == CtrlZ)
        --end;
    char line[ProtectionLineMax + 10];
    size_t used = 0;
    // A last line without its line end gets one, so the entry is a line of
    // its own.
    if (end > 0 && last != '\n') {
        line[used++] = '\r';
        line[used++] = '\n';
    }
    const uint32_t lineOffset = end + uint32_t(used);
    char entry[ProtectionLineMax + 8];
    const uint32_t length = FormatProtectionEntry(path, code, entry);
    std::memcpy(line + used, entry, length);
    used += length;
    if (!WriteAt(file, end, {reinterpret_cast<const uint8_t*>(line), used}))
        return false;
    ProtectionEntryIndex& entryIndex = Index();
    if (entryIndex.handle == file.value && entryIndex.firstLine)
        (void)entryIndex.firstLine->emplace(Folded(path), lineOffset);
    return true;
}

bool FindProtectionEntry(FileHandle file, const char* path, ProtectionEntry& entry)
{
    ProtectionEntryIndex& entryIndex = Index();
    if (entryIndex.handle != file.value || !entryIndex.firstLine)
        IndexFile(file);
    const auto found = entryIndex.firstLine->find(Folded(path));
    if (found == entryIndex.firstLine->end())
        return false;
    if (ReadProtectionLine(file, found->second, entry) && entry.isEntry && SameText(entry.path, path))
        return true;
    // The file changed under the index: read it whole, and index it anew.
    const bool known = FindByReading(file, path, entry);
    entryIndex.handle = -1;
    return known;
}

bool IsProgramFile(const char* name)
{
    static const char* const Extensions[] = {"COM", "EXE", "SYS", "BIN", "OV?"};
    const char* period = std::strchr(name, '.');
    if (period == nullptr)
        return false;
    const char* extension = period + 1;
    for (const char* entry : Extensions) {
        const size_t length = std::strlen(entry);
        if (std::strlen(extension) >= length) {
            bool same = true;
            for (size_t i = 0; i < length && same; ++i)
                same = FoldUpper(extension[i]) == entry[i];
            if (same)
                return true;
        }
        // "OV?" takes any third character; this comparison keeps case, as
        // listed names are upper case.
        if (length == 3 && entry[2] == '?' && std::strlen(extension) == 3 && extension[0] == entry[0] &&
            extension[1] == entry[1])
            return true;
    }
    return false;
}
