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

// Names are compared exactly, case and double blanks included, so an entry must be spelled as in
// its signature record. The first match wins. Several names may share one routine, as the Cascade
// entries do.
constexpr FileLink FileLinks[] = {
    {"Icelandic I", DisinfectIcelandic1},
    {"Icelandic II", DisinfectIcelandic2},
    {"Icelandic III", DisinfectIcelandic3},
    {"MIX1", DisinfectMix1},
    {"MIX1-B", DisinfectMix1B},
    {"Vienna 1", DisinfectVienna1},
    {"Vienna 2-2", DisinfectVienna22},
    {"Vienna 2-1", DisinfectVienna21},
    {"Vienna 3", DisinfectVienna21},
    {"GhostBalls", DisinfectGhostBalls},
    {"Vienna 4", DisinfectVienna4},
    {"Vienna 5", DisinfectVienna1},
    {"Vienna 6", DisinfectVienna6},
    {"DataCrime 1280", DisinfectDataCrime1280},
    {"DataCrime 1168", DisinfectDataCrime1168},
    {"CivilWar.Buttrfly", DisinfectButterfly},
    {"Butterfly", DisinfectButterfly},
    {"1701/1704 Cascade - Version B", DisinfectCascade},
    {"1701/Cascade  - Version A", DisinfectCascade},
    {"1704/Cascade  - Version A", DisinfectCascade},
    {"1704/Cascade - Format", DisinfectCascade},
    {"1701/1704 Cascade Related", DisinfectCascade},
    {"DataCrime II", DisinfectDataCrime2},
    {"Datacrime-IIB", DisinfectDataCrime2},
    {"FuManchu", DisinfectFuManchu},
    {"Jerusalem-Family (1)", DisinfectJerusalem},
    {"Jerusalem-Family (2)", DisinfectJerusalem},
    {"Jerusalem - Puerto", DisinfectJerusalem},
    {"Sunday", DisinfectSunday},
    {"4096 (4K)", Disinfect4096},
    {"WW2048(exe)", DisinfectWw2048},
    {"WW2048(com)", DisinfectWw2048},
    {"Keypress", DisinfectKeypress},
    {"Keypress.1232.C", DisinfectKeypress},
    {"Keypress.1266", DisinfectKeypress},
    {"Greencat.ABCD", DisinfectGreencat},
    {"Maltese Amoeba", DisinfectMalteseAmoeba},
};

// Disinfection numbers above the built-in strings name a string the
// signature file added for this record.
constexpr uint8_t FirstExternalNumber = BuiltinDisinfectionStrings + 1;

// Returns whether the record received a routine; the caller adds this to its count as 0 or 1. Boot
// records and records without a name are left untouched.
bool Link(SignatureRecord& record)
{
    if (record.kind != SignatureKind::File || record.name == nullptr)
        return false;
    const uint8_t number = DisinfectionNumber(record);
    FileRoutine routine = nullptr;
    // An external number is tested first, so an added string overrides even a record named in
    // FileLinks. Below that range the named routine wins, and the built-in string serves only when
    // the name is not found. Number 0 means no string, so such a record depends on its name alone.
    if (number >= FirstExternalNumber)
        routine = RunDisinfectionString;
    else if ((routine = FileRoutineFor(record.name)) == nullptr && number != 0)
        routine = RunDisinfectionString;
    // With neither a routine nor a string, the record keeps the disinfector fields it had.
    if (routine == nullptr)
        return false;
    record.disinfector.file = routine;
    record.disinfector.boot = nullptr;
    return true;
}

}   // namespace

// Looks at the name only; the choice between this routine and a string is made in Link.
FileRoutine FileRoutineFor(const char* recordName)
{
    if (recordName == nullptr)
        return nullptr;
    for (const FileLink& link : FileLinks)
        if (std::strcmp(link.name, recordName) == 0)
            return link.routine;
    return nullptr;
}

uint16_t LinkFileDisinfectors()
{
    uint16_t linked = 0;
    // A length of 0 ends the used part of the table; the size bound stops the loop when every slot
    // is filled. The wildcard table follows the same rule.
    for (size_t i = 0; i < SignatureTableSize && SignatureTable[i].length != 0; ++i)
        linked = uint16_t(linked + Link(SignatureTable[i]));
    for (size_t i = 0; i < WildcardTableSize && WildcardTable[i].length != 0; ++i)
        linked = uint16_t(linked + Link(WildcardTable[i]));
    // This table holds pointers and ends with nullptr, so the link is written into the detectors'
    // own records.
    for (size_t i = 0; DetectorRecords[i] != nullptr; ++i)
        linked = uint16_t(linked + Link(*DetectorRecords[i]));
    return linked;
}
