// Where a record stands in the tables tells how it was found and where it
// came from: the exact table's built-in records come first and the external
// file's after them; the wildcard table and the detector records are
// tables of their own.
#include "host_link/host_link.h"
#include "platform/platform.h"
#include "signatures/extra_signatures.h"
#include "signatures/signatures.h"

namespace {

constexpr const char* DetectorNames[DetectorRecordCount] = {
    "1260",   "Casper", "V2P6",           "Tequila", "Maltese Amoeba", "Mutation Engine",
    "Necros", "TPE",    "NuKE Encryptor", "S_Bug",   "Tremor",
};

bool InTable(const SignatureRecord& record, const SignatureRecord* table, size_t size)
{
    const auto at = reinterpret_cast<uintptr_t>(&record);
    const auto first = reinterpret_cast<uintptr_t>(table);
    return at >= first && at < first + size * sizeof(SignatureRecord);
}

}   // namespace

SignatureSource SignatureSourceOf(const SignatureRecord& record)
{
    if (IsExtraSignature(&record))
        return SignatureSource::Extra;
    if (InTable(record, SignatureTable, SignatureTableSize) &&
        size_t(&record - SignatureTable) >= BuiltinSignatureCount)
        return SignatureSource::External;
    if (InTable(record, WildcardTable, WildcardTableSize) &&
        size_t(&record - WildcardTable) >= BuiltinWildcardSignatures)
        return SignatureSource::External;
    return SignatureSource::Builtin;
}

FindingMethod ChainMethodOf(const SignatureRecord& record)
{
    if (record.rule == MatchRule::TestFile)
        return FindingMethod::WindowSearch;   // the whole file compared
    if (InTable(record, WildcardTable, WildcardTableSize))
        return FindingMethod::Wildcard;
    if (DetectorNameOf(record) != nullptr)
        return FindingMethod::Detector;
    return FindingMethod::Locator;
}

const char* DetectorNameOf(const SignatureRecord& record)
{
    for (size_t i = 0; i < DetectorRecordCount; ++i)
        if (DetectorRecords[i] == &record)
            return DetectorNames[i];
    return nullptr;
}
