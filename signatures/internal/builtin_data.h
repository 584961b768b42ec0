// The built-in signature data as builtin_signatures.cpp holds it: the live
// tables (initialised in stored form) and a pristine copy of each, from
// which ResetSignatureState puts the tables back.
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
extern const SignatureRecord builtinSignatureRecords[BuiltinSignatureCount];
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
