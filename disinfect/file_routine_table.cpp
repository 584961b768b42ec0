// Which file routine each repair routine id names (nullptr for the
// ids of the other kind).
// Made by tools/sigdata/generate_signatures.py from the routine column of
// signatures/data/builtin_signatures.tsv; edit the data file and run the
// generator again instead of editing this file.
#include "disinfect/internal/file_routines.h"

const FileRoutine BuiltinFileRoutines[RepairRoutineCount] = {
    nullptr,
    Disinfect4096,
    nullptr,   // DisinfectAircop
    nullptr,   // DisinfectAngelina
    nullptr,   // DisinfectAntiExe
    nullptr,   // DisinfectAzusa
    nullptr,   // DisinfectBunny
    DisinfectButterfly,
    DisinfectCascade,
    nullptr,   // DisinfectChinFish
    DisinfectDataCrime1168,
    DisinfectDataCrime1280,
    DisinfectDataCrime2,
    nullptr,   // DisinfectDevil
    nullptr,   // DisinfectDiskKiller
    nullptr,   // DisinfectEdv
    nullptr,   // DisinfectEmpireA
    nullptr,   // DisinfectEmpireB1
    nullptr,   // DisinfectEmpireB2
    nullptr,   // DisinfectFinSpray
    nullptr,   // DisinfectFlip
    nullptr,   // DisinfectForm
    DisinfectFuManchu,
    DisinfectGhostBalls,
    DisinfectGreencat,
    nullptr,   // DisinfectGuillion
    DisinfectIcelandic1,
    DisinfectIcelandic2,
    DisinfectIcelandic3,
    DisinfectJerusalem,
    nullptr,   // DisinfectJoshi
    DisinfectKeypress,
    nullptr,   // DisinfectLzr
    DisinfectMalteseAmoeba,
    nullptr,   // DisinfectMichelangelo
    DisinfectMix1,
    DisinfectMix1B,
    nullptr,   // DisinfectMonkey
    nullptr,   // DisinfectPingPong
    nullptr,   // DisinfectPrScrBoo
    nullptr,   // DisinfectPrtyboot
    nullptr,   // DisinfectQuox
    nullptr,   // DisinfectRipper
    nullptr,   // DisinfectSpook
    nullptr,   // DisinfectStoned
    nullptr,   // DisinfectStoned16
    nullptr,   // DisinfectStoned2
    nullptr,   // DisinfectStoned8
    nullptr,   // DisinfectStonedFace
    DisinfectSunday,
    DisinfectVienna1,
    DisinfectVienna21,
    DisinfectVienna22,
    DisinfectVienna4,
    DisinfectVienna6,
    DisinfectWw2048,
    nullptr,   // DisinfectWw2048Boot
    nullptr,   // DisinfectWxyc
    nullptr,   // DisinfectZharinov
    RunDisinfectionString,
};
