// The interpreter of disinfection strings: the routine of every signature
// whose repair is described by a string of the table.
//
// Base, where sources and cutPoint count from:
//   "MZ" files  header paragraphs * 16 + CS * 16 + IP (the entry point)
//   other files the displacement of the leading E9h jump (three bytes before
//               its target)
//
// Every source, destination and cut is checked against the file before
// anything is changed; a string that does not fit the file leaves it alone
// and the repair fails. The handle stays open.
#include <cstdio>

#include "console/console.h"
#include "disinfect/disinfect.h"
#include "disinfect/internal/repair_image.h"
#include "signatures/signatures.h"

namespace {

constexpr size_t HeaderBytes = 27;

uint16_t Word(const uint8_t* bytes)
{
    return uint16_t(bytes[0] | bytes[1] << 8);
}

// The entry for a file of this type, or nullptr (after the message).
const DisinfectionString* ChooseEntry(const SignatureRecord& record, uint8_t fileType)
{
    const size_t number = DisinfectionNumber(record);
    const size_t stored = BuiltinDisinfectionStrings + signatureState.externalDisinfectionCount;
    if (number == 0 || number > stored)
        return nullptr;
    const DisinfectionString* entry = &DisinfectionStringTable[number - 1];
    if (entry->type != fileType && entry->pairedWithNext && number < stored)
        entry = &DisinfectionStringTable[number];
    if (entry->type == fileType)
        return entry;
    char line[80];
    std::snprintf(line, sizeof line, "No disinfection string found for type: %c. Press a key.\r\n", fileType);
    ConsoleWrite(line);
    (void)WaitKey();
    return nullptr;
}

// Copies one byte at a time, so a source that overlaps its destination
// reads the bytes already copied.
bool ApplyCopy(RepairImage& image, uint32_t base, const DisinfectionCopy& copy)
{
    for (uint16_t k = 0; k < copy.length; ++k) {
        const int64_t from = int64_t(base) + int16_t(uint16_t(copy.source) + k);
        const int64_t to = int16_t(uint16_t(copy.destination) + k);
        uint8_t byte = 0;
        if (to >= Length(image) || !ReadAt(image, from, {&byte, 1}) || !WriteAt(image, to, {&byte, 1}))
            return false;
    }
    return true;
}

bool ApplyCut(RepairImage& image, uint32_t base, const DisinfectionString& entry)
{
    if (entry.cutPoint != NoCut)
        return CutAt(image, int64_t(base) + entry.cutPoint);
    if (entry.endCut != NoCut)
        return CutAt(image, Length(image) + entry.endCut);
    return true;
}

}   // namespace

bool RunDisinfectionString(const char* path, FileHandle handle, const SignatureRecord& record, const RepairData&)
{
    RepairImage image;
    uint8_t header[HeaderBytes] = {};
    if (!OpenRepairImage(image, handle) || !ReadAt(image, 0, header))
        return false;
    const bool exe = header[0] == 'M' && header[1] == 'Z';
    const DisinfectionString* entry = ChooseEntry(record, exe ? 'E' : 'C');
    if (entry == nullptr)
        return false;
    uint32_t base = 0;
    if (exe)
        base = uint32_t(Word(header + 0x08)) * 16 + uint32_t(Word(header + 0x16)) * 16 + Word(header + 0x14);
    else if (header[0] == 0xE9)
        base = Word(header + 1);
    else
        return false;
    for (uint16_t i = 0; i < entry->count && i < MaxDisinfectionCopies; ++i)
        if (!ApplyCopy(image, base, entry->operations[i]))
            return false;
    return ApplyCut(image, base, *entry) && CommitRepair(image, path, TimeRule::Now);
}
