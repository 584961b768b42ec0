// The signature tables and their start-up preparation: turning the stored
// patterns into plain form, the wildcard table's first-element counts, the
// lookup structures of the exact search and the wipe at exit.
//
// Stored form, e.g. with offset 5Ah: the plain bytes B4 2A CD 21 are kept
// as 0E 84 27 7B; a wildcard pattern "B4 ?? CD" is kept as 0E 7C 3F 27 FF 00.
#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/platform.h"
#include "signatures/extra_signatures.h"
#include "signatures/internal/builtin_data.h"
#include "signatures/internal/search_index.h"
#include "signatures/internal/signature_file.h"
#include "signatures/internal/signature_memory.h"
#include "signatures/signatures.h"

static_assert(SparseArray2BlockBytes - SparseArrayBytes >= MaxKeyEntries * sizeof(uint32_t));

SignatureRecord* const SignatureTable = signatureTableImage.records;
SignatureRecord* const DetectorRecords[DetectorRecordCount + 1] = {
    &detectorRecordStore[0], &detectorRecordStore[1], &detectorRecordStore[2],  &detectorRecordStore[3],
    &detectorRecordStore[4], &detectorRecordStore[5], &detectorRecordStore[6],  &detectorRecordStore[7],
    &detectorRecordStore[8], &detectorRecordStore[9], &detectorRecordStore[10], nullptr,
};

SignatureState signatureState;
SearchIndex searchIndex;

namespace {

SignatureAllocator allocator = nullptr;
// Each preparation step runs once per run; a second call must not decode
// plain bytes a second time.
bool patternsRestored = false;
bool wildcardsPrepared = false;

bool HasName(const SignatureRecord& record)
{
    return record.name != nullptr;
}

void ReleaseSparseArrays()
{
    ReleaseSignatureMemory(signatureState.SparseArray1);
    ReleaseSignatureMemory(signatureState.SparseArray2);
    signatureState.SparseArray1 = nullptr;
    signatureState.SparseArray2 = nullptr;
    searchIndex.keyEntries = nullptr;
}

// Appends a record to the list of its fourth pattern byte, whose last node
// is tails[byte] (nullptr for an empty list). False when no node could be
// had.
bool AppendToTable2(const SignatureRecord& record, Table2Node* (&tails)[256])
{
    Table2Node*& last = tails[record.pattern[3]];
    if (last == nullptr) {
        last = &signatureState.TABLE2[record.pattern[3]];
        last->record = &record;
        return true;
    }
    auto* node = static_cast<Table2Node*>(AllocateSignatureMemory(sizeof(Table2Node)));
    if (node == nullptr)
        return false;
    *node = {&record, nullptr};
    last->next = node;
    last = node;
    return true;
}

// False when a node could not be had: TABLE2 is then left empty.
bool BuildTable2()
{
    signatureState.fastLookupOff = 0;
    Table2Node* tails[256] = {};
    for (size_t i = 0; i < SignatureTableSize && HasName(SignatureTable[i]); ++i) {
        if (Searchable(SignatureTable[i]) && !AppendToTable2(SignatureTable[i], tails)) {
            ReleaseTable2();
            signatureState.fastLookupOff = 1;
            return false;
        }
    }
    return true;
}

// SparseArray2 gets the search's key entries in the same block.
void AllocateSparseArrays()
{
    signatureState.SparseArray1 = static_cast<uint8_t*>(AllocateZeroedSignatureMemory(SparseArrayBytes));
    signatureState.SparseArray2 = static_cast<uint8_t*>(AllocateZeroedSignatureMemory(SparseArray2BlockBytes));
    if (signatureState.SparseArray2 != nullptr)
        searchIndex.keyEntries = reinterpret_cast<uint32_t*>(signatureState.SparseArray2 + SparseArrayBytes);
}

// Decodes one escaped wildcard pattern in place: exactly length elements,
// so a plain byte that happens to look like an escape or an end mark cannot
// move the walk. The freed tail (escape remnants, end mark) is cleared.
void RestoreEscapedPattern(SignatureRecord& record)
{
    uint8_t* read = record.pattern;
    uint8_t* write = record.pattern;
    for (uint8_t element = 0; element < record.length; ++element) {
        if (read[0] == 0x7C && (read[1] == WildcardAnyByte || read[1] == WildcardGap)) {
            *write++ = read[1];
            read += 2;
        } else {
            *write++ = uint8_t(*read++ - StoredPatternOffset);
        }
    }
    std::memset(write, 0, size_t(read - write) + 2);
}

void GroupWildcardsByFirstElement()
{
    uint16_t counts[256] = {};
    size_t total = 0;
    for (size_t i = 0; i < WildcardTableSize && WildcardTable[i].length != 0; ++i, ++total)
        ++counts[WildcardTable[i].pattern[0]];
    uint16_t start = 0;
    for (size_t v = 0; v < 256; ++v) {
        searchIndex.wildcardFirstStart[v] = start;
        start = uint16_t(start + counts[v]);
    }
    searchIndex.wildcardFirstStart[256] = start;
    uint16_t fill[256];
    std::memcpy(fill, searchIndex.wildcardFirstStart, sizeof fill);
    for (size_t i = 0; i < total; ++i)
        searchIndex.wildcardByFirst[fill[WildcardTable[i].pattern[0]]++] = uint8_t(i);
}

// Pairs in which a zero, an FF byte or a repeated byte stands are common in
// program code; an anchor starting with one would send the search to the
// matcher often.
int PairCost(uint8_t first, uint8_t second)
{
    auto cost = [](uint8_t b) { return b == 0x00 ? 4 : b == 0xFF ? 2 : 0; };
    return cost(first) + cost(second) + (first == second ? 1 : 0);
}

struct AnchorChoice {
    size_t start = 0;   // pattern index of the anchor
    size_t length = 0;
    int cost = 0;   // summed over the sampled pairs
    size_t run = 0;
    size_t runLength = 0;
};

// Whether a is the better anchor: more plain bytes, then cheaper pairs, then
// a longer run (the whole run is compared on a hit).
bool Better(const AnchorChoice& a, const AnchorChoice& b)
{
    if (a.length != b.length)
        return a.length > b.length;
    if (a.cost != b.cost)
        return a.cost < b.cost;
    return a.runLength > b.runLength;
}

// The record's best anchor among the windows of plain elements within its
// runs; length 0 when no window is MinAnchorLength long.
AnchorChoice ChooseAnchor(const SignatureRecord& record)
{
    const uint8_t* pattern = record.pattern;
    const size_t n = record.length;
    AnchorChoice best;
    for (size_t run = 0; run < n;) {
        size_t end = run + 1;
        while (end < n && pattern[end] != WildcardGap)
            ++end;
        if (run != 0 && pattern[run] == WildcardGap)
            end = run + 1;   // a gap, not a run
        // Element 0 is compared as a plain byte; elsewhere "?" and "*" are not.
        auto plain = [&](size_t k) { return k == 0 || (pattern[k] != WildcardAnyByte && pattern[k] != WildcardGap); };
        for (size_t start = run; start < end; ++start) {
            size_t length = 0;
            while (start + length < end && length < MaxAnchorLength && plain(start + length))
                ++length;
            if (length < MinAnchorLength)
                continue;
            AnchorChoice choice = {start, length, 0, run, end - run};
            for (size_t o = 0; o < AnchorStep; ++o)
                choice.cost += PairCost(pattern[start + o], pattern[start + o + 1]);
            if (best.length == 0 || Better(choice, best))
                best = choice;
        }
        run = end;
    }
    return best;
}

void AddAnchorEntry(const WildcardAnchor& entry)
{
    searchIndex.wildcardAnchors[searchIndex.wildcardAnchorCount++] = entry;
    searchIndex.anchorPairMarks[entry.pair] = 1;
}

void BuildWildcardAnchors()
{
    std::memset(searchIndex.anchorPairMarks, 0, sizeof searchIndex.anchorPairMarks);
    searchIndex.wildcardAnchorCount = 0;
    searchIndex.unanchoredWildcardCount = 0;
    searchIndex.untriedAllSet = false;   // the table may have changed
    for (size_t i = 0; i < WildcardTableSize && WildcardTable[i].length != 0; ++i) {
        if (!Searchable(WildcardTable[i]))
            continue;   // never a candidate
        const uint8_t* pattern = WildcardTable[i].pattern;
        const AnchorChoice choice = ChooseAnchor(WildcardTable[i]);
        if (choice.length == 0) {
            searchIndex.unanchoredWildcards[searchIndex.unanchoredWildcardCount++] = uint8_t(i);
            continue;
        }
        for (size_t o = 0; o < AnchorStep; ++o) {
            const size_t at = choice.start + o;
            AddAnchorEntry({uint16_t(pattern[at] | pattern[at + 1] << 8), uint8_t(i), uint8_t(at - choice.run),
                            uint8_t(choice.run), uint8_t(choice.runLength)});
        }
    }
    // Sorted by pair; the records of one pair stay in table order.
    std::stable_sort(searchIndex.wildcardAnchors, searchIndex.wildcardAnchors + searchIndex.wildcardAnchorCount,
                     [](const WildcardAnchor& a, const WildcardAnchor& b) { return a.pair < b.pair; });
    size_t k = 0;
    for (size_t b = 0; b <= 256; ++b) {
        while (k < searchIndex.wildcardAnchorCount && searchIndex.wildcardAnchors[k].pair >> 8 < b)
            ++k;
        searchIndex.wildcardAnchorStart[b] = uint16_t(k);
    }
}

}   // namespace

void SetSignatureAllocator(SignatureAllocator replacement)
{
    allocator = replacement;
}

void* AllocateSignatureMemory(size_t sizeBytes)
{
    return allocator != nullptr ? allocator(sizeBytes) : std::malloc(sizeBytes);
}

void* AllocateZeroedSignatureMemory(size_t sizeBytes)
{
    if (allocator == nullptr)
        return std::calloc(1, sizeBytes);
    void* block = allocator(sizeBytes);
    if (block != nullptr)
        std::memset(block, 0, sizeBytes);
    return block;
}

void ReleaseSignatureMemory(void* block)
{
    std::free(block);
}

uint16_t LookupKey(const uint8_t* tenBytes)
{
    uint8_t sum = 0;
    uint8_t parity = 0;
    for (int i = 0; i < 10; ++i) {
        sum = uint8_t(sum + tenBytes[i]);
        parity ^= tenBytes[i];
    }
    return uint16_t(sum << 8 | parity);
}

uint16_t RestorePatterns()
{
    uint16_t count = 0;
    for (size_t i = 0; i < SignatureTableSize && SignatureTable[i].length != 0; ++i, ++count) {
        if (patternsRestored)
            continue;
        // Locals: a store through the pattern could otherwise alias them.
        uint8_t* const pattern = SignatureTable[i].pattern;
        const uint8_t length = SignatureTable[i].length;
        const uint8_t offset = StoredPatternOffset;
        for (uint8_t k = 0; k < length; ++k)
            pattern[k] = uint8_t(pattern[k] - offset);
    }
    patternsRestored = true;
    return count;
}

void PrepareWildcardTable()
{
    std::memset(signatureState.firstByteCounts, 0, sizeof signatureState.firstByteCounts);
    for (size_t i = 0; i < WildcardTableSize && WildcardTable[i].length != 0; ++i) {
        SignatureRecord& record = WildcardTable[i];
        const bool escaped = (record.key & (WildcardState::StoredEscaped | WildcardState::StoredEscapedAlt)) != 0;
        if (escaped && !wildcardsPrepared)
            RestoreEscapedPattern(record);
        if (!Searchable(record))
            continue;
        ++signatureState.firstByteCounts[record.pattern[0]];
        if (record.length < signatureState.minWildcardLength)
            signatureState.minWildcardLength = record.length;
    }
    wildcardsPrepared = true;
    GroupWildcardsByFirstElement();
    BuildWildcardAnchors();
}

LookupTableShortfall BuildLookupTables()
{
    LookupTableShortfall shortfall;
    // A second call (a test's start-up after another) builds afresh instead
    // of leaking the arrays and listing every record twice.
    ReleaseTable2();
    ReleaseSparseArrays();
    signatureState.fastLookupOff = 1;
    void* reserve = AllocateSignatureMemory(ReserveBlockBytes);
    if (reserve != nullptr) {
        shortfall.table2 = !BuildTable2();
        AllocateSparseArrays();
        shortfall.sparseArray1 = signatureState.SparseArray1 == nullptr;
        shortfall.sparseArray2 = signatureState.SparseArray2 == nullptr;
        ReleaseSignatureMemory(reserve);
    }
    for (size_t i = 0; i < SignatureTableSize && HasName(SignatureTable[i]); ++i) {
        SignatureRecord& record = SignatureTable[i];
        record.key = LookupKey(record.pattern);
        if (!Searchable(record))
            continue;
        if (signatureState.SparseArray2 != nullptr)
            signatureState.SparseArray2[record.pattern[0] | record.pattern[1] << 8] = 1;
        if (signatureState.SparseArray1 != nullptr)
            signatureState.SparseArray1[record.key] = 1;
    }
    BuildSampledKeys();
    return shortfall;
}

void ReleaseTable2()
{
    for (Table2Node& head : signatureState.TABLE2) {
        Table2Node* node = head.next;
        while (node != nullptr) {
            Table2Node* next = node->next;
            ReleaseSignatureMemory(node);
            node = next;
        }
        head = {};
    }
}

uint16_t CountSignatures()
{
    uint16_t named = 0;
    while (named < SignatureTableSize && HasName(SignatureTable[named]))
        ++named;
    uint16_t addedWildcards = 0;
    while (BuiltinWildcardSignatures + addedWildcards < WildcardTableSize &&
           WildcardTable[BuiltinWildcardSignatures + addedWildcards].length != 0)
        ++addedWildcards;
    const uint32_t total =
        uint32_t(named) + signatureState.otherSignatureCount + addedWildcards + ExtraSignatureCount();
    return uint16_t(std::min<uint32_t>(total, 0xFFFF));
}

void WipeSignaturePatterns()
{
    for (size_t i = 0; i < SignatureTableSize && SignatureTable[i].length != 0; ++i)
        std::memset(SignatureTable[i].pattern, 0, SignatureTable[i].length);
    for (size_t i = 0; i < WildcardTableSize && WildcardTable[i].length != 0; ++i)
        std::memset(WildcardTable[i].pattern, 0, WildcardTable[i].length);
    WipeExtraSignatures();
}

namespace {

bool SameName(const char* a, const char* b)
{
    return a != nullptr && b != nullptr && std::strcmp(a, b) == 0;
}

// The built-in record of that name and kind that has a routine, as it was
// built in (the live tables also hold what users added and changed); false
// when there is none.
bool BuiltinRecordWithRoutine(const char* name, SignatureKind kind, SignatureRecord& found)
{
    auto fits = [&](const SignatureRecord& r) {
        return r.kind == kind && SameName(r.name, name) && HasRepairRoutine(r);
    };
    for (size_t i = 0; i < BuiltinSignatureCount; ++i) {
        const BuiltinRecordState& pristine = builtinSignatureStates[i];
        SignatureRecord r = SignatureTable[i];
        r.routine = pristine.routine;
        r.flags = pristine.flags;
        if (fits(r)) {
            found = r;
            return true;
        }
    }
    for (const SignatureRecord& r : builtinWildcardRecords)
        if (fits(r)) {
            found = r;
            return true;
        }
    for (const SignatureRecord& r : detectorRecordStore)
        if (fits(r)) {
            found = r;
            return true;
        }
    return false;
}

}   // namespace

bool LinkRoutineByName(SignatureRecord& record)
{
    if (DisinfectionNumber(record) != 0 && record.kind == SignatureKind::File) {
        record.routine = RepairRoutine::RunDisinfectionString;
        return true;
    }
    SignatureRecord builtin;
    if (!BuiltinRecordWithRoutine(record.name, record.kind, builtin))
        return false;
    record.routine = builtin.routine;
    if (builtin.routine == RepairRoutine::RunDisinfectionString)
        record.flags = uint8_t((record.flags & SignatureFlag::Virulent) | (builtin.flags & ~SignatureFlag::Virulent));
    return true;
}

void ResetSignatureState()
{
    ReleaseExtraSignatures();
    ReleaseTable2();
    ReleaseSparseArrays();
    signatureState = {};
    searchIndex = {};
    std::memcpy(exactPatternStore, builtinExactPatternStore, exactPatternStoreSize);
    std::memcpy(wildcardPatternStore, builtinWildcardPatternStore, wildcardPatternStoreSize);
    for (size_t i = 0; i < BuiltinSignatureCount; ++i) {
        const BuiltinRecordState& pristine = builtinSignatureStates[i];
        SignatureRecord& record = SignatureTable[i];
        record.routine = pristine.routine;
        record.key = pristine.key;
        record.flags = pristine.flags;
        record.rule = pristine.rule;
    }
    for (size_t i = BuiltinSignatureCount; i < SignatureTableSize; ++i)
        SignatureTable[i] = {};
    for (size_t i = 0; i < WildcardTableSize; ++i)
        WildcardTable[i] = i < BuiltinWildcardSignatures ? builtinWildcardRecords[i] : SignatureRecord{};
    for (size_t i = 0; i < LocatorTableSize; ++i)
        LocatorTable[i] = i < BuiltinLocatorCount ? builtinLocators[i] : LocatorEntry{};
    patternsRestored = false;
    wildcardsPrepared = false;
    ResetDisinfectionStrings();
    ResetExternalSignatures();
    ResetDetectorState();
}
