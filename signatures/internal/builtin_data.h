// The built-in signature data as builtin_signatures.cpp holds it: the live
// tables (initialised in stored form) and a pristine copy of each (of the
// exact table, of what may change in it), from which ResetSignatureState
// puts the tables back.
#pragma once

#include <cstddef>
#include <cstdint>

#include "signatures/signatures.h"

// Added to every plain pattern byte (modulo 256) in the stored form.
extern const uint8_t StoredPatternOffset;

// The table as it lies in the program's data: a marker block that lets a
// tool find it in the program file, then the records.
struct SignatureTableImage {
    char marker[16];   // "SOT=>" and eleven zero bytes
    SignatureRecord records[SignatureTableSize];
};
extern SignatureTableImage signatureTableImage;
// Of each built-in record of the exact table, what the run may change: a
// signature file's D line gives it a routine and disinfection number, the
// lookup tables a key. Its kind, pattern, length and name never change, so
// the live table keeps them. Made from the same initialisers as the table
// but without a pointer, so that loading the program relocates nothing in
// it.
struct BuiltinRecordState {
    constexpr BuiltinRecordState(SignatureKind, const uint8_t*, uint8_t, const char*, RepairRoutine routine,
                                 uint16_t key, uint8_t flags, MatchRule rule = MatchRule::Pattern)
        : routine(routine), key(key), flags(flags), rule(rule)
    {}
    RepairRoutine routine;
    uint16_t key;
    uint8_t flags;
    MatchRule rule;
};
extern const BuiltinRecordState builtinSignatureStates[BuiltinSignatureCount];
extern const SignatureRecord builtinWildcardRecords[BuiltinWildcardSignatures];

// Pattern bytes the records point into; the live stores are restored and
// wiped in place.
extern uint8_t exactPatternStore[];
extern const uint8_t builtinExactPatternStore[];
extern const size_t exactPatternStoreSize;
extern uint8_t wildcardPatternStore[];
extern const uint8_t builtinWildcardPatternStore[];
extern const size_t wildcardPatternStoreSize;

extern SignatureRecord detectorRecordStore[DetectorRecordCount];

inline constexpr size_t BuiltinLocatorCount = 2;
extern const LocatorEntry builtinLocators[BuiltinLocatorCount];
