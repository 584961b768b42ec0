// Which routine repairs which file signature, by the signature's name, and
// the link of every file record to its routine at start-up (after the
// signature file has been read, since loading gives the tables their stored
// form again).
#include <cstring>

#include "disinfect/disinfect.h"
#include "disinfect/internal/file_routines.h"
#include "signatures/signatures.h"

namespace {

struct FileLink {
    const char* name;
    FileRoutine routine;
};

constexpr FileLink FileLinks[] = {
    {"", nullptr},
};

// Disinfection numbers above the built-in strings name a string the
// signature file added for this record.
constexpr uint8_t FirstExternalNumber = BuiltinDisinfectionStrings + 1;

bool Link(SignatureRecord& record)
{
    if (record.kind != SignatureKind::File || record.name == nullptr)
        return false;
    const uint8_t number = DisinfectionNumber(record);
    FileRoutine routine = nullptr;
    if (number >= FirstExternalNumber)
        routine = RunDisinfectionString;
    else if ((routine = FileRoutineFor(record.name)) == nullptr && number != 0)
        routine = RunDisinfectionString;
    if (routine == nullptr)
        return false;
    record.disinfector.file = routine;
    record.disinfector.boot = nullptr;
    return true;
}

}  // namespace

FileRoutine FileRoutineFor(const char* recordName)
{
    if (recordName == nullptr)
        return nullptr;
    for (const FileLink& link : FileLinks)
        if (link.routine != nullptr && std::strcmp(link.name, recordName) == 0)
            return link.routine;
    return nullptr;
}

uint16_t LinkFileDisinfectors()
{
    uint16_t linked = 0;
    for (size_t i = 0; i < SignatureTableSize && SignatureTable[i].length != 0; ++i)
        linked = uint16_t(linked + Link(SignatureTable[i]));
    for (size_t i = 0; i < WildcardTableSize && WildcardTable[i].length != 0; ++i)
        linked = uint16_t(linked + Link(WildcardTable[i]));
    for (size_t i = 0; DetectorRecords[i] != nullptr; ++i)
        linked = uint16_t(linked + Link(*DetectorRecords[i]));
    return linked;
}
