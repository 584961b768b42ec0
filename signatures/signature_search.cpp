// The two buffer searches: exact patterns anywhere in a buffer, and the
// wildcard patterns with their forward matcher.
//
// The exact search reports the earliest position at which a record's whole
// pattern lies in the buffer, and at that position the earliest record.
// Every filter below is a necessary condition of such a match (same first
// two bytes, same key, same fourth byte), so the order in which they are
// tried changes only the speed; with the arrays present, most positions are
// passed over by sampling without being looked at one by one.
#include <cstring>

#include "signatures/internal/search_index.h"
#include "signatures/signatures.h"

namespace {

// Earliest record whose pattern lies at p, among the candidates for that
// position; key is the window's LookupKey.
const SignatureRecord* MatchAt(const uint8_t* buffer, uint16_t length, uint16_t p, uint16_t key)
{
    const uint8_t* window = buffer + p;
    const size_t room = size_t(length) - p;
    auto matches = [&](const SignatureRecord& record) {
        return record.key == key && record.length <= room &&
               std::memcmp(record.pattern, window, record.length) == 0;
    };
    if (fastLookupOff == 0) {
        for (const Table2Node* node = &TABLE2[window[3]]; node != nullptr && node->record != nullptr;
             node = node->next) {
            if (matches(*node->record))
                return node->record;
        }
        return nullptr;
    }
    for (size_t i = 0; i < SignatureTableSize && SignatureTable[i].kind != SignatureKind::Free; ++i) {
        if (matches(SignatureTable[i]))
            return &SignatureTable[i];
    }
    return nullptr;
}

SignatureMatch Found(const SignatureRecord* record, uint16_t length, uint16_t p)
{
    return {record, p, uint16_t(length - 10 - p)};
}

// Sampling (see search_index.h): the pair at every eighth position names
// the few starts that can hold a pattern. Samples are taken in order and
// their starts tried from the lowest, so the earliest start is found first.
SignatureMatch FindBySamples(const uint8_t* buffer, uint16_t length)
{
    const uint8_t* const offsets = pairOffsets;
    const uint32_t last = uint32_t(length) - 11;   // last start examined
    for (uint32_t s = 0; s <= last + SampleStep - 1; s += SampleStep) {
        uint8_t mask = offsets[buffer[s] | buffer[s + 1] << 8];
        // Starts s - 7 .. s, lowest first: the highest offset first.
        while (mask != 0) {
            const uint32_t o = 31 - uint32_t(__builtin_clz(mask));
            mask = uint8_t(mask & ~(1u << o));
            if (o > s || s - o > last)
                continue;
            const uint32_t p = s - o;
            if (SparseArray2[buffer[p] | buffer[p + 1] << 8] == 0)
                continue;
            const uint16_t key = LookupKey(buffer + p);
            if (SparseArray1 != nullptr && SparseArray1[key] == 0)
                continue;
            if (const SignatureRecord* record = MatchAt(buffer, length, uint16_t(p), key))
                return Found(record, length, uint16_t(p));
        }
    }
    return {};
}

// Without the pair bits: the rolling key of every ten-byte window.
SignatureMatch FindByRollingKey(const uint8_t* buffer, uint16_t length)
{
    uint8_t sum = 0;
    uint8_t parity = 0;
    for (int i = 0; i < 10; ++i) {
        sum = uint8_t(sum + buffer[i]);
        parity ^= buffer[i];
    }
    const uint16_t last = uint16_t(length - 11);
    for (uint32_t p = 0; p <= last; ++p) {
        const uint16_t key = uint16_t(sum << 8 | parity);
        if (SparseArray1 == nullptr || SparseArray1[key] != 0) {
            if (const SignatureRecord* record = MatchAt(buffer, length, uint16_t(p), key))
                return Found(record, length, uint16_t(p));
        }
        sum = uint8_t(sum - buffer[p] + buffer[p + 10]);
        parity = uint8_t(parity ^ buffer[p] ^ buffer[p + 10]);
    }
    return {};
}

}  // namespace

SignatureMatch FindSignature(const uint8_t* buffer, uint16_t length)
{
    if (length <= 10)
        return {};
    return pairOffsets != nullptr ? FindBySamples(buffer, length) : FindByRollingKey(buffer, length);
}

bool WildcardMatch(const uint8_t* pattern, uint16_t patternLength, const uint8_t* buffer, uint16_t length)
{
    if (patternLength == 0)
        return false;
    const int32_t n = patternLength;
    const int32_t m = length;
    int32_t i = 0;
    int32_t b = m;
    int32_t j = 0;
    int32_t e = n;
    bool gapMode = false;
    int32_t budget = 0;
    int32_t savedJ = 0;
    int32_t savedE = 0;
    bool matching = false;
    // A fresh start (j = 0, no gap) can only begin at a byte equal to the
    // first element, and a miss at or after m - n ends the match: jump to the
    // next such byte instead of stepping one by one.
    const int32_t lastStart = m - n;
    while (i < m) {
        if (!matching && j == 0 && !gapMode && i < lastStart) {
            const void* next = std::memchr(buffer + i, pattern[0], size_t(lastStart - i));
            if (next == nullptr) {
                b -= lastStart - i;
                i = lastStart;
            } else {
                const auto skipped = int32_t(static_cast<const uint8_t*>(next) - (buffer + i));
                i += skipped;
                b -= skipped;
            }
        }
        if (!matching) {
            if (pattern[j] == buffer[i]) {
                matching = true;
                continue;
            }
            ++i;
            --b;
            if (gapMode && --budget == 0) {
                gapMode = false;
                j = 0;
                e = n;
            } else if (b < e) {
                return false;
            }
            continue;
        }
        if (pattern[j] == buffer[i] || pattern[j] == WildcardAnyByte) {
            ++i;
            ++j;
            if (--e == 0)
                return true;
            if (--b < e)
                return false;
        } else if (pattern[j] == WildcardGap) {
            gapMode = true;
            budget = 32;
            ++j;
            // A gap with nothing after it asks for nothing more.
            if (--e == 0)
                return true;
            savedJ = j;
            savedE = e;
            matching = false;
        } else {
            if (gapMode) {
                j = savedJ;
                e = savedE;
            } else {
                j = 0;
                e = n;
            }
            matching = false;
        }
    }
    return false;
}

const SignatureRecord* FindWildcardSignature(const uint8_t* buffer, uint16_t length)
{
    uint8_t counts[256];
    std::memcpy(counts, firstByteCounts, sizeof counts);
    for (size_t i = 0; i < WildcardTableSize && WildcardTable[i].length != 0; ++i)
        WildcardTable[i].key |= WildcardState::Untried;
    uint32_t p = 0;
    uint32_t r = length;
    while (r >= minWildcardLength) {
        while (r > 0 && counts[buffer[p]] == 0) {
            ++p;
            --r;
        }
        if (r < minWildcardLength)
            return nullptr;
        const uint8_t value = buffer[p];
        // Only records whose first element is this byte can be tried here;
        // they are visited in table order, as a walk of the whole table would.
        for (uint16_t k = wildcardFirstStart[value]; k < wildcardFirstStart[value + 1] && counts[value] != 0; ++k) {
            SignatureRecord& record = WildcardTable[wildcardByFirst[k]];
            if ((record.key & WildcardState::Untried) == 0 || (record.key & WildcardState::PositionOnly) != 0 ||
                record.length > r)
                continue;
            record.key &= uint16_t(~WildcardState::Untried);
            --counts[value];
            if (WildcardMatch(record.pattern, record.length, buffer + p, uint16_t(r)))
                return &record;
        }
        ++p;
        --r;
    }
    return nullptr;
}
