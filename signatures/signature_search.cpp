// The two buffer searches: exact patterns anywhere in a buffer, and the
// wildcard patterns with their forward matcher.
//
// The exact search reports the earliest position at which a record's whole
// pattern lies in the buffer, and at that position the earliest record.
// Every filter below is a necessary condition of such a match (a sampled
// key of the record with the record's first three bytes at its start, same
// first two bytes, same key, same fourth byte), so
// the order in which they are tried changes only the speed; with the arrays
// present, most positions are passed over by sampling without being looked
// at one by one.
#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <iterator>
#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "platform/x86_vectors.h"
#include "signatures/extra_signatures.h"
#include "signatures/internal/filter_masks.h"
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

// Whether a key of that product passes the filter, as 0 or 1.
uint32_t KeyPasses(uint64_t h)
{
    const uint64_t mask = FilterMask(h);
    return uint32_t((searchIndex.keyFilter[SampledKeyFilterWord(h)] & mask) == mask);
}

uint32_t KeyAt(const uint8_t* bytes)
{
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16;
}

uint64_t BlockAt(const uint8_t* bytes)
{
    uint64_t block;
    std::memcpy(&block, bytes, sizeof block);
    if constexpr (std::endian::native == std::endian::big)
        block = __builtin_bswap64(block);   // keys are read low byte first
    return block;
}

// The earliest start found so far at which some record lies.
struct Earliest {
    uint32_t start = UINT32_MAX;
    const SignatureRecord* record = nullptr;
};

// The start an entry of the key at s leaves open, if the entry's record
// begins there with its three first bytes: then through the filters of
// every start, same first two bytes, same key, and the records themselves.
// (Another record at that start is met through an entry of its own.)
void TryStart(const uint8_t* buffer, uint16_t length, uint32_t s, uint32_t entry, Earliest& earliest)
{
    const uint32_t distance = entry >> 24;
    if (distance > s)
        return;
    const uint32_t p = s - distance;
    if (p + 11 > length || p >= earliest.start || KeyAt(buffer + p) != (entry & 0xFFFFFF))
        return;
    if (signatureState.SparseArray2[buffer[p] | buffer[p + 1] << 8] == 0)
        return;
    const uint16_t key = LookupKey(buffer + p);
    if (signatureState.SparseArray1 != nullptr && signatureState.SparseArray1[key] == 0)
        return;
    if (const SignatureRecord* record = MatchAt(buffer, length, uint16_t(p), key))
        earliest = {p, record};
}

void TryKey(const uint8_t* buffer, uint16_t length, uint32_t s, Earliest& earliest)
{
    const uint64_t h = SampledKeyHash(KeyAt(buffer + s));
    if (KeyPasses(h) == 0)
        return;
    const uint32_t f = SampledKeyFilterWord(h);
    for (uint32_t i = searchIndex.keyStart[f]; i < searchIndex.keyStart[f + 1]; ++i)
        TryStart(buffer, length, s, searchIndex.keyEntries[i], earliest);
}

// Whether any of the four keys of the 32 bytes at b passes, tested without
// a branch and combined.
uint32_t BlockPasses(const uint8_t* b)
{
    constexpr uint64_t Key = 0xFFFFFF;
    return KeyPasses(SampledKeyHash(uint32_t(BlockAt(b) & Key))) |
           KeyPasses(SampledKeyHash(uint32_t(BlockAt(b + KeyStep) & Key))) |
           KeyPasses(SampledKeyHash(uint32_t(BlockAt(b + 2 * KeyStep) & Key))) |
           KeyPasses(SampledKeyHash(uint32_t(BlockAt(b + 3 * KeyStep) & Key)));
}

// Where the sampling walk stands: the earliest start found so far and the
// last block start that can still give an earlier one.
struct SampledWalk {
    Earliest earliest;
    uint32_t limit = 0;
    uint32_t s = 0;
};

// The four keys of the block at s, each through its filter and entries.
void TryBlock(const uint8_t* buffer, uint16_t length, uint32_t s, uint32_t keys, SampledWalk& walk)
{
    for (uint32_t k = 0; k < keys; ++k)
        TryKey(buffer, length, s + k * KeyStep, walk.earliest);
    if (walk.earliest.record != nullptr)
        walk.limit = std::min(walk.limit, walk.earliest.start + searchIndex.maxKeyDistance);
}

#if defined(__x86_64__)
// The filter test of eight keys at a time: the keys of the 64 bytes at s,
// their products from two 32-bit multiplies each (a key has 24 bits), the
// filter words gathered and the two bits of each shifted into place. A
// block with a passing key is tried key by key.
[[gnu::target("avx2"), gnu::always_inline]] inline __m256i KeysPass(const uint8_t* at)
{
    constexpr uint64_t Multiplier = 0x9E3779B97F4A7C15u;
    static_assert(SampledKeyHash(1) == Multiplier);
    const __m256i one = _mm256_set1_epi64x(1);
    const __m256i bit = _mm256_set1_epi64x(63);
    const __m256i keys =
        _mm256_and_si256(_mm256_loadu_si256(reinterpret_cast<const __m256i*>(at)), _mm256_set1_epi64x(0xFFFFFF));
    const __m256i low = _mm256_mul_epu32(keys, _mm256_set1_epi64x(int64_t(Multiplier & 0xFFFFFFFF)));
    const __m256i high = _mm256_mul_epu32(keys, _mm256_set1_epi64x(int64_t(Multiplier >> 32)));
    const __m256i h = _mm256_add_epi64(low, _mm256_slli_epi64(high, 32));
    const __m256i words = _mm256_i64gather_epi64(reinterpret_cast<const long long*>(searchIndex.keyFilter),
                                                 _mm256_srli_epi64(h, 64 - KeyFilterBits), 8);
    const __m256i mask = _mm256_or_si256(_mm256_sllv_epi64(one, _mm256_and_si256(_mm256_srli_epi64(h, 32), bit)),
                                         _mm256_sllv_epi64(one, _mm256_and_si256(_mm256_srli_epi64(h, 38), bit)));
    return _mm256_cmpeq_epi64(_mm256_and_si256(words, mask), mask);
}

[[gnu::target("avx2")]] void SampleBlocksAvx2(const uint8_t* buffer, uint16_t length, SampledWalk& walk)
{
    constexpr uint32_t Block = 8 * KeyStep;
    for (; walk.s + Block <= length && walk.s <= walk.limit; walk.s += Block) {
        const uint8_t* at = buffer + walk.s;
        if (_mm256_movemask_epi8(_mm256_or_si256(KeysPass(at), KeysPass(at + 4 * KeyStep))) != 0)
            TryBlock(buffer, length, walk.s, 8, walk);
    }
}

bool vectorKeysAllowed = true;

bool VectorKeys()
{
    return HostX86Vectors().avx2 && vectorKeysAllowed;
}
#endif

// Sampling (see search_index.h), 32 bytes a step with one branch on the
// combined filter answers (64 with eight keys tested at once where the
// processor can). A block's keys may give starts out of order, so the
// earliest one found is kept, and the walk goes on as far as a key could
// still give an earlier one.
SignatureMatch FindBySampledKeys(const uint8_t* buffer, uint16_t length)
{
    SampledWalk walk;
    walk.limit = uint32_t(length) - 11 + searchIndex.maxKeyDistance;   // past it no start is examined
#if defined(__x86_64__)
    if (VectorKeys())
        SampleBlocksAvx2(buffer, length, walk);
#endif
    constexpr uint32_t Block = 4 * KeyStep;
    for (; walk.s + Block <= length && walk.s <= walk.limit; walk.s += Block)
        if (BlockPasses(buffer + walk.s) != 0)
            TryBlock(buffer, length, walk.s, 4, walk);
    // The last, short block.
    for (; walk.s + KeyBytes <= length && walk.s <= walk.limit; walk.s += KeyStep)
        TryBlock(buffer, length, walk.s, 1, walk);
    if (walk.earliest.record == nullptr)
        return {};
    return Found(walk.earliest.record, length, uint16_t(walk.earliest.start));
}

// Without the key entries: the rolling key of every ten-byte window.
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

void AllowVectorKeys(bool allowed)
{
#if defined(__x86_64__)
    vectorKeysAllowed = allowed;
#else
    (void)allowed;
#endif
}

// A built-in record found anywhere in the buffer wins over the extra
// databases, so that their records never hide a built-in name and its
// repair.
SignatureMatch FindSignature(const uint8_t* buffer, uint16_t length)
{
    if (length <= 10)
        return {};
    const SignatureMatch builtin =
        searchIndex.keyEntries != nullptr ? FindBySampledKeys(buffer, length) : FindByRollingKey(buffer, length);
    if (builtin.record != nullptr || ExtraSignatureCount() == 0)
        return builtin;
    return FindExtraSignature(buffer, length);
}

namespace {

// How common a byte is likely to be in programs and data: zeros most, then
// other filler bytes, then letters of text.
constexpr std::array<uint8_t, 256> ByteCommonness = [] {
    std::array<uint8_t, 256> commonness{};
    for (int b = 'a'; b <= 'z'; ++b)
        commonness[size_t(b)] = 1;
    for (int b = 'A'; b <= 'Z'; ++b)
        commonness[size_t(b)] = 1;
    commonness[0x20] = 2;
    commonness[0x90] = 2;
    commonness[0xCC] = 2;
    commonness[0xFF] = 3;
    commonness[0x00] = 4;
    return commonness;
}();

// Where a record's keys begin: the place of least weakness, earliest first.
// A key's weakness (how many places are likely to hold it) is its bytes'
// commonness and twice each byte equal to the one before; with sums of both
// over the pattern's first bytes, each key's is two differences.
uint32_t KeyPlace(const SignatureRecord& record, uint32_t keyBytes, uint32_t keys)
{
    const uint32_t n = record.length;
    uint32_t commonness[256];
    uint32_t repeats[256];
    commonness[0] = 0;
    repeats[0] = 0;
    repeats[1] = 0;
    for (uint32_t i = 0; i < n; ++i) {
        commonness[i + 1] = commonness[i] + ByteCommonness[record.pattern[i]];
        if (i > 0)
            repeats[i + 1] = repeats[i] + (record.pattern[i] == record.pattern[i - 1] ? 1 : 0);
    }
    auto weakness = [&](uint32_t i) {
        return commonness[i + keyBytes] - commonness[i] + 2 * (repeats[i + keyBytes] - repeats[i + 1]);
    };
    const uint32_t places = n + 2 - keys - keyBytes;
    uint32_t score = 0;
    for (uint32_t k = 0; k < keys; ++k)
        score += weakness(k);
    uint32_t best = 0;
    uint32_t bestScore = score;
    for (uint32_t at = 1; at < places; ++at) {
        score = score - weakness(at - 1) + weakness(at + keys - 1);
        if (score < bestScore) {
            bestScore = score;
            best = at;
        }
    }
    return best;
}

// The built-in record's place from the build where it fits the record.
uint8_t PlaceOf(const SignatureRecord& record, size_t i)
{
    const std::span<const uint8_t> generated = GeneratedKeyPlaces();
    if (i < generated.size() && generated[i] + KeyStep - 1 + KeyBytes <= record.length)
        return generated[i];
    return uint8_t(KeyPlace(record, KeyBytes, KeyStep));
}

// Calls enter(key, distance) for each key entry of the table; place holds
// each record's key place, found on the first call.
template <typename Enter>
void ForEachKeyEntry(uint8_t (&place)[SignatureTableSize], bool placed, Enter enter)
{
    for (size_t i = 0; i < SignatureTableSize && SignatureTable[i].name != nullptr; ++i) {
        const SignatureRecord& record = SignatureTable[i];
        if (!Searchable(record))
            continue;
        if (!placed)
            place[i] = PlaceOf(record, i);
        for (uint32_t k = 0; k < KeyStep; ++k)
            enter(record, KeyAt(record.pattern + place[i] + k), place[i] + k);
    }
}

}   // namespace

uint8_t SampledKeyPlace(const SignatureRecord& record)
{
    return uint8_t(KeyPlace(record, KeyBytes, KeyStep));
}

void BuildSampledKeys()
{
    SearchIndex& index = searchIndex;
    std::memset(index.keyFilter, 0, sizeof index.keyFilter);
    std::memset(index.keyStart, 0, sizeof index.keyStart);
    index.maxKeyDistance = 0;
    if (index.keyEntries == nullptr)
        return;
    // Entries by filter word: counted, then placed.
    uint8_t place[SignatureTableSize];
    ForEachKeyEntry(place, false, [&](const SignatureRecord&, uint32_t key, uint32_t) {
        ++index.keyStart[SampledKeyFilterWord(SampledKeyHash(key)) + 1];
    });
    constexpr size_t FilterWords = size_t(1) << KeyFilterBits;
    for (size_t f = 0; f < FilterWords; ++f)
        index.keyStart[f + 1] = uint16_t(index.keyStart[f + 1] + index.keyStart[f]);
    uint16_t fill[FilterWords];
    std::memcpy(fill, index.keyStart, sizeof fill);
    ForEachKeyEntry(place, true, [&](const SignatureRecord& record, uint32_t key, uint32_t distance) {
        const uint64_t h = SampledKeyHash(key);
        index.keyEntries[fill[SampledKeyFilterWord(h)]++] = KeyEntry(KeyAt(record.pattern), distance);
        index.keyFilter[SampledKeyFilterWord(h)] |= FilterMask(h);
        index.maxKeyDistance = std::max(index.maxKeyDistance, distance);
    });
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

using RecordSet = WildcardRecordSet;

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
    const WildcardAnchor* anchor = searchIndex.wildcardAnchors + searchIndex.wildcardAnchorStart[pair >> 8];
    const WildcardAnchor* const end = searchIndex.wildcardAnchors + searchIndex.wildcardAnchorStart[(pair >> 8) + 1];
    while (anchor != end && anchor->pair < pair)
        ++anchor;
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

}   // namespace

WildcardRecordSet WildcardCandidates(const uint8_t* buffer, uint32_t length)
{
    if (searchIndex.wildcardAnchorCount == 0 && searchIndex.unanchoredWildcardCount == 0) {
        RecordSet all;
        for (size_t i = 0; i < WildcardTableSize; ++i)
            all.Add(i);
        return all;
    }
    return CandidatesInBuffer(buffer, length);
}

namespace {

// (No initial values: the array of them is filled as far as it is read.)
struct Try {
    uint32_t position;
    uint8_t record;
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
    return FindWildcardSignatureAmong(buffer, length, nullptr);
}

const SignatureRecord* FindWildcardSignatureAmong(const uint8_t* buffer, uint16_t length,
                                                  const WildcardRecordSet* known)
{
    // Every record untried again: the whole table after it was built, else
    // the records the last search tried (the others kept the bit).
    if (!searchIndex.untriedAllSet) {
        for (size_t i = 0; i < WildcardTableSize && WildcardTable[i].length != 0; ++i)
            WildcardTable[i].key |= WildcardState::Untried;
        searchIndex.untriedAllSet = true;
    } else {
        for (size_t k = 0; k < searchIndex.untriedClearedCount; ++k)
            WildcardTable[searchIndex.untriedCleared[k]].key |= WildcardState::Untried;
    }
    searchIndex.untriedClearedCount = 0;
    if (length < signatureState.minWildcardLength)
        return nullptr;
    // With no anchors built the known set is every record, not the buffer's.
    const bool built = searchIndex.wildcardAnchorCount != 0 || searchIndex.unanchoredWildcardCount != 0;
    const RecordSet candidates = known != nullptr && built ? *known : CandidatesInBuffer(buffer, length);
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
        searchIndex.untriedCleared[searchIndex.untriedClearedCount++] = tries[k].record;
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
