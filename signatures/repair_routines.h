// The repair routines, as ids: each signature record names its routine by
// one, and the library that owns the routines turns the id into the
// function. The signature tables need no link to those libraries.
// Made by tools/sigdata/generate_signatures.py from the routine column of
// signatures/data/builtin_signatures.tsv; edit the data file and run the
// generator again instead of editing this file.
#pragma once

#include <cstddef>
#include <cstdint>

enum class SignatureKind : uint8_t;

enum class RepairRoutine : uint8_t {
    None,
    Disinfect4096,
    DisinfectAircop,
    DisinfectAngelina,
    DisinfectAntiExe,
    DisinfectAzusa,
    DisinfectBunny,
    DisinfectButterfly,
    DisinfectCascade,
    DisinfectChinFish,
    DisinfectDataCrime1168,
    DisinfectDataCrime1280,
    DisinfectDataCrime2,
    DisinfectDevil,
    DisinfectDiskKiller,
    DisinfectEdv,
    DisinfectEmpireA,
    DisinfectEmpireB1,
    DisinfectEmpireB2,
    DisinfectFinSpray,
    DisinfectFlip,
    DisinfectForm,
    DisinfectFuManchu,
    DisinfectGhostBalls,
    DisinfectGreencat,
    DisinfectGuillion,
    DisinfectIcelandic1,
    DisinfectIcelandic2,
    DisinfectIcelandic3,
    DisinfectJerusalem,
    DisinfectJoshi,
    DisinfectKeypress,
    DisinfectLzr,
    DisinfectMalteseAmoeba,
    DisinfectMichelangelo,
    DisinfectMix1,
    DisinfectMix1B,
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
    DisinfectSunday,
    DisinfectVienna1,
    DisinfectVienna21,
    DisinfectVienna22,
    DisinfectVienna4,
    DisinfectVienna6,
    DisinfectWw2048,
    DisinfectWw2048Boot,
    DisinfectWxyc,
    DisinfectZharinov,
    RunDisinfectionString,
};
inline constexpr size_t RepairRoutineCount = 60;

// The kind of record each routine repairs (Free for None).
extern const SignatureKind RepairRoutineKinds[RepairRoutineCount];
