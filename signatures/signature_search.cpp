// The two buffer searches: exact patterns anywhere in a buffer, and the
// wildcard patterns with their forward matcher.
//
// The exact search reports the earliest position at which a record's whole
// pattern lies in the buffer, and at that position the earliest record.
// Every filter below is a necessary condition of such a match (same first
// two bytes, same key, same fourth byte), so the order in which they are
// tried changes only the speed; with the arrays present, most positions are
// passed over by sampling without being looked at one by one.
#include <algorithm>
#include <bit>
#include <cstring>
#include <iterator>

#include "signatures/extra_signatures.h"
#include "signatures/internal/search_index.h"
#include "signatures/signatures.h"

namespace {

// FindSignature's last ten-byte window is never examined, so a piece must
// repeat at least that much of the one before.
constexpr uint32_t LastWindowBytes = 10;
// The bytes a wildcard gap may pass over before the match gives up on it.
constexpr int32_t WildcardGapBudget = 32;

// Earliest record whose pattern lies at p, among the candidates for that
// position; key is the window's LookupKey.
const SignatureRecord* MatchAt(const uint8_t* buffer, uint16_t length, uint16_t p, uint16_t key)
{
    const uint8_t* window = buffer + p;
    const size_t room = size_t(length) - p;
    auto matches = [&](const SignatureRecord& record) {
        return record.key == key && Searchable(record) && record.length <= room &&
               std::memcmp(record.pattern, window, record.length) == 0;
    };
    if (signatureState.fastLookupOff == 0) {
        for (const Table2Node* node = &signatureState.TABLE2[window[3]]; node != nullptr && node->record != nullptr;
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
    const uint8_t* const offsets = searchIndex.pairOffsets;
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
            if (signatureState.SparseArray2[buffer[p] | buffer[p + 1] << 8] == 0)
                continue;
            const uint16_t key = LookupKey(buffer + p);
            if (signatureState.SparseArray1 != nullptr && signatureState.SparseArray1[key] == 0)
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
        if (signatureState.SparseArray1 == nullptr || signatureState.SparseArray1[key] != 0) {
            if (const SignatureRecord* record = MatchAt(buffer, length, uint16_t(p), key))
                return Found(record, length, uint16_t(p));
        }
        sum = uint8_t(sum - buffer[p] + buffer[p + 10]);
        parity = uint8_t(parity ^ buffer[p] ^ buffer[p + 10]);
    }
    return {};
}

}   // namespace

// A built-in record found anywhere in the buffer wins over the extra
// databases, so that their records never hide a built-in name and its
// repair.
SignatureMatch FindSignature(const uint8_t* buffer, uint16_t length)
{
    if (length <= 10)
        return {};
    const SignatureMatch builtin =
        searchIndex.pairOffsets != nullptr ? FindBySamples(buffer, length) : FindByRollingKey(buffer, length);
    if (builtin.record != nullptr || ExtraSignatureCount() == 0)
        return builtin;
    return FindExtraSignature(buffer, length);
}

uint32_t ExactSearchOverlap()
{
    uint32_t longest = LongestExtraSpan();
    for (size_t i = 0; i < SignatureTableSize && SignatureTable[i].name != nullptr; ++i)
        longest = std::max<uint32_t>(longest, SignatureTable[i].length);
    const uint32_t overlap = longest > 0 ? longest - 1 : 0;
    return std::clamp<uint32_t>(overlap, LastWindowBytes, MaxSearchOverlap);
}

uint32_t WildcardSearchOverlap()
{
    uint32_t longest = 0;
    for (size_t i = 0; i < WildcardTableSize && WildcardTable[i].length != 0; ++i) {
        const SignatureRecord& record = WildcardTable[i];
        uint32_t span = 0;
        for (uint8_t k = 0; k < record.length; ++k)
            span += record.pattern[k] == WildcardGap ? WildcardGapBudget : 1;
        longest = std::max(longest, span);
    }
    const uint32_t overlap = longest > 0 ? longest - 1 : 0;
    return std::clamp<uint32_t>(overlap, LastWindowBytes, MaxSearchOverlap);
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
            budget = WildcardGapBudget;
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

namespace {

// A set of WildcardTable indexes.
struct RecordSet {
    uint64_t words[(WildcardTableSize + 63) / 64] = {};
    [[nodiscard]] bool Has(size_t i) const { return (words[i / 64] >> (i % 64) & 1) != 0; }
    void Add(size_t i) { words[i / 64] |= uint64_t(1) << (i % 64); }
};

// Whether a run of a pattern lies at the given bytes; the pattern's first
// element is a plain byte, elsewhere "?" matches anything.
bool RunAt(const uint8_t* pattern, const WildcardAnchor& anchor, const uint8_t* bytes)
{
    const uint8_t* run = pattern + anchor.run;
    size_t k = 0;
    if (anchor.run == 0) {
        if (bytes[0] != run[0])
            return false;
        k = 1;
    }
    for (; k < anchor.runLength; ++k)
        if (run[k] != WildcardAnyByte && run[k] != bytes[k])
            return false;
    return true;
}

// The entries for the pair at p: records whose run lies there join the
// candidates.
void TryAnchors(const uint8_t* buffer, uint32_t length, uint32_t p, uint16_t pair, RecordSet& candidates)
{
    const WildcardAnchor* const begin = searchIndex.wildcardAnchors;
    const WildcardAnchor* const end = begin + searchIndex.wildcardAnchorCount;
    const WildcardAnchor* anchor =
        std::lower_bound(begin, end, pair, [](const WildcardAnchor& a, uint16_t value) { return a.pair < value; });
    for (; anchor != end && anchor->pair == pair; ++anchor) {
        if (candidates.Has(anchor->record) || p < anchor->distance)
            continue;
        const uint32_t at = p - anchor->distance;
        if (at + anchor->runLength > length)
            continue;
        if (RunAt(WildcardTable[anchor->record].pattern, *anchor, buffer + at))
            candidates.Add(anchor->record);
    }
}

bool PairMarked(uint32_t pair)
{
    return searchIndex.anchorPairMarks[pair] != 0;
}

// The pair at every AnchorStep-th position; only a pair of some entry is
// looked at further. Eight bytes at a time hold four sampled pairs, which
// are tested together since a marked pair is rare.
RecordSet CandidatesInBuffer(const uint8_t* buffer, uint32_t length)
{
    static_assert(AnchorStep == 2);
    RecordSet candidates;
    uint32_t p = 0;
    for (; p + 8 <= length; p += 8) {
        uint64_t word;
        std::memcpy(&word, buffer + p, sizeof word);
        if constexpr (std::endian::native == std::endian::big)
            word = __builtin_bswap64(word);   // buffer[p] in the low byte
        const auto a = uint32_t(word & 0xFFFF);
        const auto b = uint32_t(word >> 16 & 0xFFFF);
        const auto c = uint32_t(word >> 32 & 0xFFFF);
        const auto d = uint32_t(word >> 48);
        // Any of the four pairs marked: one test instead of four branches.
        if ((searchIndex.anchorPairMarks[a] | searchIndex.anchorPairMarks[b] | searchIndex.anchorPairMarks[c] |
             searchIndex.anchorPairMarks[d]) == 0)
            continue;
        for (uint32_t k = 0; k < 8; k += AnchorStep) {
            const auto pair = uint16_t(buffer[p + k] | buffer[p + k + 1] << 8);
            if (PairMarked(pair))
                TryAnchors(buffer, length, p + k, pair, candidates);
        }
    }
    for (; p + 1 < length; p += AnchorStep) {
        const auto pair = uint16_t(buffer[p] | buffer[p + 1] << 8);
        if (PairMarked(pair))
            TryAnchors(buffer, length, p, pair, candidates);
    }
    for (uint16_t k = 0; k < searchIndex.unanchoredWildcardCount; ++k)
        candidates.Add(searchIndex.unanchoredWildcards[k]);
    return candidates;
}

// Where the walk of the buffer tries the record: the first byte equal to its
// first element, if the whole pattern still fits there; -1 for never.
int32_t TryPosition(const SignatureRecord& record, const uint8_t* buffer, uint32_t length)
{
    if (record.length > length)
        return -1;
    const void* at = std::memchr(buffer, record.pattern[0], length - record.length + 1);
    return at != nullptr ? int32_t(static_cast<const uint8_t*>(at) - buffer) : -1;
}

struct Try {
    uint32_t position = 0;
    uint8_t record = 0;
};

}   // namespace

// The plain walk of the buffer tries each record once, at the first byte
// equal to its first element, positions in order and at one position in
// table order, and stops at the first success. Only a record whose anchored
// run lies somewhere in the buffer can succeed, so only those candidates are
// tried, in the walk's order and each exactly as the walk would try it; the
// others are passed over and keep their untried bit.
const SignatureRecord* FindWildcardSignature(const uint8_t* buffer, uint16_t length)
{
    for (size_t i = 0; i < WildcardTableSize && WildcardTable[i].length != 0; ++i)
        WildcardTable[i].key |= WildcardState::Untried;
    if (length < signatureState.minWildcardLength)
        return nullptr;
    const RecordSet candidates = CandidatesInBuffer(buffer, length);
    Try tries[WildcardTableSize];
    size_t count = 0;
    for (size_t w = 0; w < std::size(candidates.words); ++w) {
        for (uint64_t bits = candidates.words[w]; bits != 0; bits &= bits - 1) {
            const size_t index = w * 64 + size_t(__builtin_ctzll(bits));
            const SignatureRecord& record = WildcardTable[index];
            if ((record.key & WildcardState::PositionOnly) != 0)
                continue;
            const int32_t position = TryPosition(record, buffer, length);
            if (position < 0)
                continue;
            // Insertion by position; indexes come in table order.
            size_t at = count++;
            while (at > 0 && tries[at - 1].position > uint32_t(position)) {
                tries[at] = tries[at - 1];
                --at;
            }
            tries[at] = {uint32_t(position), uint8_t(index)};
        }
    }
    for (size_t k = 0; k < count; ++k) {
        SignatureRecord& record = WildcardTable[tries[k].record];
        record.key &= uint16_t(~WildcardState::Untried);
        const uint32_t p = tries[k].position;
        if (WildcardMatch(record.pattern, record.length, buffer + p, uint16_t(length - p)))
            return &record;
    }
    return nullptr;
}

const SignatureRecord* FindRecordSignature(std::span<const uint8_t, 512> record)
{
    return FindSignature(record.data(), uint16_t(record.size())).record;
}
