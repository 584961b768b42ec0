// Which boot routine each repair routine id names (nullptr for the
// ids of the other kind).
// Made by tools/sigdata/generate_signatures.py from the routine column of
// signatures/data/builtin_signatures.tsv; edit the data file and run the
// generator again instead of editing this file.
#include "bootrec/bootrec.h"

const BootRoutine BuiltinBootRoutines[RepairRoutineCount] = {
    nullptr,
    nullptr,   // Disinfect4096
    DisinfectAircop,
    DisinfectAngelina,
    DisinfectAntiExe,
    DisinfectAzusa,
    DisinfectBunny,
    nullptr,   // DisinfectButterfly
    nullptr,   // DisinfectCascade
    DisinfectChinFish,
    nullptr,   // DisinfectDataCrime1168
    nullptr,   // DisinfectDataCrime1280
    nullptr,   // DisinfectDataCrime2
    DisinfectDevil,
    DisinfectDiskKiller,
    DisinfectEdv,
    DisinfectEmpireA,
    DisinfectEmpireB1,
    DisinfectEmpireB2,
    DisinfectFinSpray,
    DisinfectFlip,
    DisinfectForm,
    nullptr,   // DisinfectFuManchu
    nullptr,   // DisinfectGhostBalls
    nullptr,   // DisinfectGreencat
    DisinfectGuillion,
    nullptr,   // DisinfectIcelandic1
    nullptr,   // DisinfectIcelandic2
    nullptr,   // DisinfectIcelandic3
    nullptr,   // DisinfectJerusalem
    DisinfectJoshi,
    nullptr,   // DisinfectKeypress
    DisinfectLzr,
    nullptr,   // DisinfectMalteseAmoeba
    DisinfectMichelangelo,
    nullptr,   // DisinfectMix1
    nullptr,   // DisinfectMix1B
    DisinfectMonkey,
    DisinfectPingPong,
    DisinfectPrScrBoo,
    DisinfectPrtyboot,
    DisinfectQuox,
    DisinfectRipper,
    DisinfectSpook,
    DisinfectStoned,
    DisinfectStoned16,
    DisinfectStoned2,
    DisinfectStoned8,
    DisinfectStonedFace,
    nullptr,   // DisinfectSunday
    nullptr,   // DisinfectVienna1
    nullptr,   // DisinfectVienna21
    nullptr,   // DisinfectVienna22
    nullptr,   // DisinfectVienna4
    nullptr,   // DisinfectVienna6
    nullptr,   // DisinfectWw2048
    DisinfectWw2048Boot,
    DisinfectWxyc,
    DisinfectZharinov,
    nullptr,   // RunDisinfectionString
};
