// The integrity code every database and the self-check use, the path hash
// of the inoculation file, and the small file helpers the integrity files
// share.
#include <cstring>

#include "integrity/integrity.h"
#include "integrity/internal/output.h"
#include "platform/text.h"
#include "run_state/settings.h"

// Sums bytes into the integrity code, hashes paths for the inoculation table, and gives console
// and file helpers. The sum goes through the inline AddToIntegrityCode, so a file can be coded
// block by block by passing each result back in. Temporary names are built by PathBeside before
// DosCreateNew tries them. ReadAt and WriteAt seek from the start themselves, so they do not
// depend on where FileLength leaves the position.
uint16_t IntegrityCode(std::span<const uint8_t> bytes, uint16_t code)
{
    return AddToIntegrityCode(bytes, code);
}

uint16_t PathHash(const char* text, uint16_t m)
{
    uint16_t h = 0;
    uint16_t i = 0;
    // Overlapping pairs are hashed, so a text of fewer than two characters gives 0. "ABC": 4241h,
    // then (4241h ^ 4342h) + 1 = 104h, which is 260 modulo 3000.
    for (size_t k = 0; text[k] != '\0' && text[k + 1] != '\0'; ++k) {
        const uint16_t w = uint16_t(uint8_t(FoldUpper(text[k])) | uint8_t(FoldUpper(text[k + 1])) << 8);
        h = uint16_t((h ^ w) + i);
        ++i;
    }
    return m == 0 ? h : uint16_t(h % m);
}

void Say(std::string_view text)
{
    size_t start = 0;
    for (size_t i = 0; i < text.size(); ++i) {
        // A line feed already preceded by a carriage return stays in the run; only a bare one is
        // expanded.
        if (text[i] != '\n' || (i > 0 && text[i - 1] == '\r'))
            continue;
        ConsoleWrite(text.substr(start, i - start));
        ConsoleWrite("\r\n");
        start = i + 1;
    }
    ConsoleWrite(text.substr(start));
}

void WaitOneSecond()
{
    // The pause lets a person read a passing message; nobody watches a
    // batch run, which would otherwise idle a second per repaired file.
    if (scanSettings.batchMode != 0)
        return;
    constexpr uint32_t TicksPerSecond = 18;
    const uint32_t start = BiosTicks();
    // The subtraction is unsigned: should the counter drop below start, the difference turns huge
    // and the wait ends early instead of hanging.
    while (BiosTicks() - start < TicksPerSecond)
        PlatformIdle();
}

bool PathBeside(const char* path, const char* name, std::span<char> out)
{
    size_t directory = 0;
    for (size_t i = 0; path[i] != '\0'; ++i)
        if (path[i] == '\\' || path[i] == '/' || path[i] == ':')
            directory = i + 1;
    const size_t nameLength = std::strlen(name);
    // The 1 is for the ending null; out is untouched on failure. "C:\DOS\A.COM" keeps 7
    // characters, so "$$$.$$$" needs 15.
    if (directory + nameLength + 1 > out.size())
        return false;
    std::memcpy(out.data(), path, directory);
    std::memcpy(out.data() + directory, name, nameLength + 1);
    return true;
}

HandleResult CreateTemporaryBeside(const char* path, std::span<char> name)
{
    // Starting as FileExists lets the loop begin. It tries $$$.$$$, then $$$.$00 to $$$.$99, and
    // any other error stops it.
    HandleResult made = {DosError::FileExists, {}};
    for (int variant = -1; variant < 100 && made.error == DosError::FileExists; ++variant) {
        char leaf[16] = "$$$.$$$";
        if (variant >= 0)
            std::snprintf(leaf, sizeof leaf, "$$$.$%02d", variant);
        if (!PathBeside(path, leaf, name))
            return {DosError::PathNotFound, {}};
        made = DosCreateNew(name.data());
        // DOS reports a name in use as access denied on some drives.
        if (made.error == DosError::AccessDenied && DosGetAttributes(name.data()).error == DosError::None)
            made.error = DosError::FileExists;
    }
    return made;
}

bool FileLength(FileHandle handle, uint32_t& length)
{
    const PositionResult end = DosSeek(handle, 0, SeekOrigin::End);
    length = end.position;
    return end.error == DosError::None;
}

bool ReadAt(FileHandle handle, uint32_t offset, std::span<uint8_t> bytes)
{
    // DosSeek takes a signed offset, so larger values would turn negative.
    if (offset > 0x7FFFFFFF || DosSeek(handle, int32_t(offset), SeekOrigin::Start).error != DosError::None)
        return false;
    size_t done = 0;
    while (done < bytes.size()) {
        const CountResult got = DosRead(handle, bytes.subspan(done));
        // A count of 0 means the file ended early; bytes may then be partly filled.
        if (got.error != DosError::None || got.count == 0)
            return false;
        done += got.count;
    }
    return true;
}

bool WriteAt(FileHandle handle, uint32_t offset, std::span<const uint8_t> bytes)
{
    if (offset > 0x7FFFFFFF || DosSeek(handle, int32_t(offset), SeekOrigin::Start).error != DosError::None)
        return false;
    const CountResult put = DosWrite(handle, bytes);
    return put.error == DosError::None && put.count == bytes.size();
}
