// Which boot routine repairs which built-in boot signature, by the
// signature's name. Linked into the signature table at start-up, after the
// tables are loaded (loading gives every record its stored form again).
#include <cstring>

#include "bootrec/bootrec.h"
#include "signatures/signatures.h"

namespace {

// Joins two tables by name: the list here pairs record names with repair routines, and the
// signature table receives the matching routine in each boot record. LinkBootDisinfectors walks
// the signature table and passes each boot record's name to BootRoutineFor, which searches the
// list and changes nothing. A name without a match is no error, so a record renamed on one side
// only is left unlinked without a message.
struct BootLink {
    const char* name;
    BootRoutine routine;
};

// Names are compared whole and with case, so "Stoned" does not catch "Stoned.2" and the order of
// entries is free. Many names may share a routine, but a name entered twice would only ever yield
// its first routine.
constexpr BootLink BootLinks[] = {
    {"Prtyboot.A", DisinfectPrtyboot},
    {"Prtyboot.B", DisinfectPrtyboot},
    {"Stoned.Empire.A", DisinfectEmpireA},
    {"Stoned.2", DisinfectStoned2},
    {"Stoned.Empire.B.1", DisinfectEmpireB1},
    {"Stoned.Face", DisinfectStonedFace},
    {"Stoned.June_4th.ABCD", DisinfectStonedFace},
    {"Stoned.Leszopt.A", DisinfectStonedFace},
    {"Stoned", DisinfectStoned},
    {"Stoned.Alive", DisinfectStoned},
    {"Stoned.ComX", DisinfectStoned},
    {"Stoned.HiDOS", DisinfectStoned},
    {"Stoned.Leszopt.B", DisinfectStoned},
    {"Stoned.LoveChld", DisinfectStoned},
    {"Stoned.No_Int", DisinfectStoned},
    {"Stoned.SwedishD", DisinfectStoned},
    {"Stoned.Spook", DisinfectSpook},
    {"Stoned.16", DisinfectStoned16},
    {"Stoned.Guillion", DisinfectGuillion},
    {"XBoot", DisinfectGuillion},
    {"Stoned.8", DisinfectStoned8},
    {"Stoned.H", DisinfectStoned8},
    {"EDV", DisinfectEdv},
    {"Stoned.Angelina", DisinfectAngelina},
    {"Stoned.Bunny.A or .B", DisinfectBunny},
    {"Stoned.Bunny.C", DisinfectBunny},
    {"Stoned.Devil", DisinfectDevil},
    {"Ripper", DisinfectRipper},
    {"Stoned.Dinamo", DisinfectRipper},
    {"Zharinov", DisinfectZharinov},
    {"Stoned.Empire.B.2", DisinfectEmpireB2},
    {"Stoned.Empire.B.2(dead)", DisinfectEmpireB2},
    {"Joshi.A", DisinfectJoshi},
    {"Joshi.B", DisinfectJoshi},
    {"ChinFish", DisinfectChinFish},
    {"QuoxG", DisinfectQuox},
    {"Flip", DisinfectFlip},
    {"Stoned.LZR", DisinfectLzr},
    {"AntiEXE", DisinfectAntiExe},
    {"FinSpray", DisinfectFinSpray},
    {"Form", DisinfectForm},
    {"Aircop", DisinfectAircop},
    {"AircopC", DisinfectAircop},
    {"AircopG", DisinfectAircop},
    {"Qrry", DisinfectAircop},
    {"PrScrBoo", DisinfectPrScrBoo},
    {"WXYC", DisinfectWxyc},
    {"Stoned.Michelnglo.ABCDF", DisinfectMichelangelo},
    {"Stoned.Michelnglo.E", DisinfectMichelangelo},
    {"Stoned.Michelnglo.G", DisinfectMichelangelo},
    {"DiskKill", DisinfectDiskKiller},
    {"PingPong", DisinfectPingPong},
    {"Stoned.Azusa", DisinfectAzusa},
    {"Stoned.Empire.Monkey.A", DisinfectMonkey},
    {"Stoned.Empire.Monkey.B", DisinfectMonkey},
    {"WW2048", DisinfectWw2048Boot},
};

}  // namespace

BootRoutine BootRoutineFor(const char* recordName)
{
    // strcmp must not be given a null pointer, so a record without a name counts as having no
    // routine.
    if (recordName == nullptr)
        return nullptr;
    for (const BootLink& link : BootLinks)
        if (std::strcmp(link.name, recordName) == 0)
            return link.routine;
    return nullptr;
}

uint16_t LinkBootDisinfectors()
{
    uint16_t linked = 0;
    // The first record of length 0 ends the table; the index is tested first so that a full table
    // is not read past its end.
    for (size_t i = 0; i < SignatureTableSize && SignatureTable[i].length != 0; ++i) {
        SignatureRecord& record = SignatureTable[i];
        if (record.kind != SignatureKind::Boot)
            continue;
        const BootRoutine routine = BootRoutineFor(record.name);
        // Both routine pointers keep their loaded values here, and the record is not counted.
        if (routine == nullptr)
            continue;
        record.disinfector.boot = routine;
        record.disinfector.file = nullptr;
        ++linked;
    }
    // Counts records, not names: two boot records with the same listed name add two.
    return linked;
}
