// Extra signature records: the record store, the index, its generated form
// and the search (the line format is extra_format.cpp's).
//
// Index: every usable pattern has a run of at least five plain bytes before
// its first gap. Where eleven plain bytes in a row allow it, a record is
// entered under the four-byte words at eight offsets in a row, so reading
// the word at every eighth buffer position meets each of its matches once;
// a filter rejects almost every position (one product of the word picks a
// 64-bit filter word and the two bits the word sets in it, so a test is one
// multiply and one load), and only the entries of a word that passes are
// looked up, in buckets by the same product, and verified. The few records
// without such a stretch are entered under the byte pairs at four offsets
// in a row and looked for at every fourth position through a table of
// pairs. Each block of eight bytes is tested as one word and two pairs at
// once, with one branch on the combined result. The keys may lie past
// bounded gaps: a key found there leaves a few starts open, each tried. Of
// the places where the keys fit, the one whose keys look least common
// (fewest filler and repeated bytes, and no gap before them) is taken, so
// that zeros and padding in a program do not pass the filters.
//
// The tables the search reads are flat arrays that hold no pointer, so the
// index of the program's own data set is built at build time by this same
// code and assembled into the program as it stands: a run with it sets
// pointers, checks sizes and derives only the word filter and the pair
// table (DeriveTables), and reads only the pages its search reads. A record
// handed out by a search is made the first time it is found.
#include "signatures/extra_signatures.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <memory>
#include <span>
#include <string>
#include <type_traits>
#include <vector>
#if defined(__x86_64__)
#include <immintrin.h>
#endif

#include "host_link/host_link.h"
#include "platform/platform.h"
#include "platform/text.h"
#include "platform/x86_vectors.h"
#include "signatures/internal/extra_format.h"
#include "signatures/internal/filter_masks.h"

namespace {

using ElementKind = ExtraElementKind;
using Element = ExtraElement;
using Anchor = ExtraAnchor;
inline constexpr uint16_t Unbounded = ExtraGapUnbounded;
inline constexpr size_t MinPlainBytes = ExtraMinPlainBytes;
inline constexpr size_t MinRun = ExtraMinRun;
inline constexpr uint32_t WordStep = 8;   // needs a run of 11
inline constexpr uint32_t PairStep = 4;   // needs a run of 5
static_assert(MinRun >= PairStep + 1);
static_assert(WordStep == 2 * PairStep);   // one word and two pairs a block
inline constexpr uint32_t VerifyBudget = 4096;
inline constexpr uint32_t MaxExtraRecords = 65535 - 4096;   // room for the built-in count
// An entry is its record and its key's offset from the record's anchor.
inline constexpr unsigned WordKeyBits = 3;
inline constexpr unsigned PairKeyBits = 2;
static_assert(WordStep == 1u << WordKeyBits && PairStep == 1u << PairKeyBits);
// A word entry also holds a tag of its word (bits of the word's product
// that neither its bucket nor the filter uses), so that a lookup reads the
// key from the pattern only for an entry whose tag is the word's.
inline constexpr unsigned WordRecordBits = 16;
inline constexpr unsigned WordTagShift = WordKeyBits + WordRecordBits;
inline constexpr unsigned WordTagBits = 32 - WordTagShift;
static_assert(MaxExtraRecords < 1u << WordRecordBits && uint64_t(MaxExtraRecords) << PairKeyBits <= UINT32_MAX);

// A pattern as the search reads it.
struct Pattern {
    uint32_t first = 0;      // its first element
    uint32_t count = 0;      // of elements
    uint32_t special = 0;    // its first element other than a plain byte, or the next pattern's
    uint32_t distance = 0;   // the fewest bytes from its start to its anchor
    uint16_t anchor = 0;     // the element where its index keys begin
    uint8_t spread = 0;      // how many more bytes the gaps before the anchor allow
    uint8_t words = 0;       // 1: its keys are words, 0: pairs
};
// An element other than a plain byte, by its place among all elements. The
// table ends in one at NoSpecial, so that a walk over a pattern's elements
// needs no other bound.
struct Special {
    uint32_t at = 0;
    uint16_t min = 0;   // a gap's least and greatest skip
    uint16_t max = 0;
    uint32_t kind = 0;   // ElementKind
};
inline constexpr uint32_t NoSpecial = UINT32_MAX;
// The generated index is these tables' bytes: no padding may hold chance bytes.
static_assert(std::has_unique_object_representations_v<Pattern>);
static_assert(std::has_unique_object_representations_v<Special>);
static_assert(ExtraAnchorSpread <= UINT8_MAX && ExtraAnchorReach <= UINT16_MAX);

// The element bytes are kept masked by their place (a masked byte of a wild
// element is a mask): the program file is searched by its own self-check,
// which must not find the patterns it carries.
constexpr uint8_t ByteMask(uint32_t at)
{
    return uint8_t(at * 0x9Du + 0x3Bu);
}
// The masks of the eight bytes from a place, by the place's low byte.
constexpr std::array<uint64_t, 256> EightMasks = [] {
    std::array<uint64_t, 256> masks{};
    for (uint32_t at = 0; at < 256; ++at)
        for (uint32_t b = 0; b < 8; ++b)
            masks[at] |= uint64_t(ByteMask(at + b)) << 8 * b;
    return masks;
}();

// The filter and the buckets grow with the word entries, up to 65536 filter
// words (512 KB) and 65536 buckets.
inline constexpr unsigned MaxFilterBits = 16;
inline constexpr unsigned MaxBucketBits = 16;

// Where the entries of each key begin, for keys 0 to keys (the last gives
// the end): a base every 1 << shift keys and an offset from it for each key.
template <typename Offset>
struct Starts {
    std::span<const uint32_t> base;
    std::span<const Offset> offset;
    uint32_t shift = 0;
    [[nodiscard]] uint32_t operator[](uint32_t key) const { return base[key >> shift] + offset[key]; }
};
template <typename Offset>
struct StartsTables {
    std::vector<uint32_t> base;
    std::vector<Offset> offset;
    uint32_t shift = 0;
    [[nodiscard]] Starts<Offset> View() const { return {base, offset, shift}; }
};
// The starts of keys 0 to keys for entries whose keys come in order, with
// the widest spacing of bases (at most one every 64 keys) whose offsets fit.
template <typename Offset>
StartsTables<Offset> MakeStarts(const std::vector<uint32_t>& sortedKeys, size_t keys)
{
    for (uint32_t shift = 6;; --shift) {
        StartsTables<Offset> tables;
        tables.shift = shift;
        tables.base.resize((keys >> shift) + 1);
        tables.offset.resize(keys + 1);
        size_t entry = 0;
        bool fits = true;
        for (size_t key = 0; key <= keys && fits; ++key) {
            while (entry < sortedKeys.size() && sortedKeys[entry] < key)
                ++entry;
            if ((key & ((size_t(1) << shift) - 1)) == 0)
                tables.base[key >> shift] = uint32_t(entry);
            const uint32_t offset = uint32_t(entry) - tables.base[key >> shift];
            fits = offset <= std::numeric_limits<Offset>::max();
            tables.offset[key] = Offset(offset);
        }
        if (fits || shift == 0)
            return tables;
    }
}
// A bucket of words may hold many entries (a word common to many records),
// the pairs few.
using WordStarts = Starts<uint16_t>;
using PairStarts = Starts<uint8_t>;

// What the search reads: the tables FinishExtraSignatures built, or those
// generated into the program for its own data set.
struct Index {
    std::span<const uint8_t> bytes;   // of every element, masked
    std::span<const Special> specials;
    std::span<const Pattern> patterns;
    std::span<const uint32_t> words;   // entries by bucket, then word, then record
    WordStarts wordStarts;             // of each bucket
    std::span<const uint32_t> pairs;   // entries by pair, then record
    // Made from the tables above by DeriveTables.
    std::span<const uint64_t> filter;
    PairStarts pairStarts;                // of each pair
    std::span<const uint8_t> pairTable;   // 65536: 1 for a pair entered
    std::span<const uint32_t> pairBits;   // the same as 65536 bits, low bit first
    // Of each record, for the record a search hands out.
    std::span<const char> names;   // each ends in a zero
    std::span<const uint32_t> nameStart;
    std::span<const SignatureKind> kinds;
    std::span<const RepairRoutine> routines;
    std::span<const uint8_t> flags;
    uint32_t filterBits = 1;   // of the filter's index: 1 << filterBits words of 64 bits
    uint32_t bucketBits = 1;
    uint32_t maxDistance = 0;       // of a word key from a start it leaves open
    uint32_t maxPairDistance = 0;   // of a pair key
    uint32_t longestSpan = 0;       // of the patterns indexed, a gap at its widest
};

// Each table of the index in turn that the generated index holds, in its
// order; a table's length is checked, where it follows from the others, by
// Fits. The rest are derived at start-up: each is quick to make in one pass,
// and a larger program file costs every run with its self-check more.
template <typename Visit>
void EachTable(Index& index, Visit&& visit)
{
    visit(index.bytes);
    visit(index.specials);
    visit(index.patterns);
    visit(index.words);
    visit(index.wordStarts.base);
    visit(index.wordStarts.offset);
    visit(index.pairs);
    visit(index.names);
    visit(index.nameStart);
    visit(index.kinds);
    visit(index.routines);
    visit(index.flags);
}

template <typename Offset>
bool StartsFit(const Starts<Offset>& starts, size_t keys, size_t entries)
{
    return starts.shift <= 6 && starts.base.size() == (keys >> starts.shift) + 1 && starts.offset.size() == keys + 1 &&
           starts[uint32_t(keys)] == entries;
}

// The checks that cost no more than the number of tables: every table as
// long as the header and the others say.
bool Fits(const Index& index)
{
    const size_t n = index.patterns.size();
    if (n == 0 || n > MaxExtraRecords || index.filterBits > MaxFilterBits || index.bucketBits > MaxBucketBits ||
        index.filterBits == 0 || index.bucketBits == 0)
        return false;
    const Pattern& last = index.patterns.back();
    return last.first <= index.bytes.size() && last.count <= index.bytes.size() - last.first &&
           !index.specials.empty() && index.specials.back().at == NoSpecial && last.special < index.specials.size() &&
           StartsFit(index.wordStarts, size_t(1) << index.bucketBits, index.words.size()) && !index.names.empty() &&
           index.names.back() == '\0' && index.nameStart.size() == n && index.kinds.size() == n &&
           index.routines.size() == n && index.flags.size() == n;
}

// The records a search has handed out, each made when first found: room for
// all, which the system gives zeroed and maps only where one is made.
struct FreeMemory {
    void operator()(void* memory) const { std::free(memory); }
};
struct Records {
    std::unique_ptr<SignatureRecord[], FreeMemory> items;
    std::unique_ptr<uint8_t[], FreeMemory> shown;   // each record's shown pattern, at ShownMax a record
    size_t count = 0;
    std::vector<uint32_t> made;
};
inline constexpr size_t ShownMax = 256;

struct Store {
    // The records added: their elements, their patterns (where their
    // elements are) and their names and kinds.
    std::vector<Element> elements;
    std::vector<Pattern> patterns;
    std::string names;
    std::vector<uint32_t> nameStart;
    std::vector<SignatureKind> kinds;
    // The rest of the tables of the index FinishExtraSignatures builds.
    std::vector<uint8_t> bytes;
    std::vector<Special> specials;
    std::vector<uint32_t> words;
    StartsTables<uint16_t> wordStarts;
    std::vector<uint64_t> filter;
    std::vector<uint32_t> pairs;
    StartsTables<uint8_t> pairStarts;
    std::vector<uint8_t> pairTable;
    std::vector<uint32_t> pairBits;
    std::vector<RepairRoutine> routines;
    std::vector<uint8_t> flags;
    Index index;
    Records records;
    bool finished = false;
};
Store store;

// Makes room for the records of the index in use and lets it be searched.
void UseIndex(const Index& index)
{
    store.index = index;
    const size_t n = index.patterns.size();
    store.records.count = n;
    store.records.items.reset(static_cast<SignatureRecord*>(std::calloc(n, sizeof(SignatureRecord))));
    store.records.shown.reset(static_cast<uint8_t*>(std::calloc(n, ShownMax)));
    store.records.made.clear();
    store.finished = n == 0 || (store.records.items != nullptr && store.records.shown != nullptr);
}

// The record as a search hands it out: its pattern shown as the search
// tables show patterns (wild elements as their marks), at most 255 elements.
const SignatureRecord& RecordOf(uint32_t r)
{
    SignatureRecord& record = store.records.items[r];
    if (record.name != nullptr)
        return record;
    const Index& index = store.index;
    const Pattern& p = index.patterns[r];
    uint8_t* shown = store.records.shown.get() + size_t(r) * ShownMax;
    const uint32_t length = std::min<uint32_t>(p.count, 255);
    const Special* special = index.specials.data() + p.special;
    for (uint32_t i = 0; i < length; ++i) {
        const uint32_t at = p.first + i;
        if (special->at == at)
            shown[i] = (special++)->kind == uint32_t(ElementKind::Any) ? WildcardAnyByte : WildcardGap;
        else
            shown[i] = uint8_t(index.bytes[at] ^ ByteMask(at));
    }
    record.kind = index.kinds[r];
    record.pattern = shown;
    record.length = uint8_t(length);
    record.name = index.names.data() + index.nameStart[r];
    record.routine = index.routines[r];
    record.flags = index.flags[r];
    store.records.made.push_back(r);
    return record;
}

// The most bytes the elements can match: a gap at its greatest skip, an
// unbounded one at UnboundedSpan.
inline constexpr uint32_t UnboundedSpan = 0xFFFF;
uint32_t PatternSpan(const Element* e, uint32_t count)
{
    uint32_t span = 0;
    for (uint32_t i = 0; i < count; ++i)
        span += e[i].kind != ElementKind::Gap ? 1 : e[i].max == Unbounded ? UnboundedSpan : e[i].max;
    return span;
}

// A word's product: its top bits pick its filter word and its bucket, and
// bits 32 to 43, which depend on every byte of the word, the two bits it
// sets in its filter word.
constexpr uint64_t Hash(uint32_t word)
{
    return uint64_t(word) * 0x9E3779B97F4A7C15u;
}

// Bits 19 to 31 of a word's product.
uint32_t WordTag(uint64_t h)
{
    return uint32_t(h >> 19) & ((1u << WordTagBits) - 1);
}

uint32_t WordAt(const uint8_t* bytes)
{
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}

// The key of keyBytes plain bytes at the record's anchor plus k.
uint32_t KeyOf(const Index& index, uint32_t record, uint32_t k, uint32_t keyBytes)
{
    const Pattern& p = index.patterns[record];
    const uint32_t at = p.first + p.anchor + k;
    uint32_t key = 0;
    for (uint32_t b = 0; b < keyBytes; ++b)
        key |= uint32_t(uint8_t(index.bytes[at + b] ^ ByteMask(at + b))) << 8 * b;
    return key;
}

// Whether the elements from at to end match the bytes from pos, each gap's
// skips in turn, within a budget shared by the whole try. special: the first
// element other than a plain byte at or after at.
bool MatchFrom(const Index& index, uint32_t at, uint32_t end, const Special* special, const uint8_t* bytes,
               uint32_t length, uint32_t pos, uint32_t& budget)
{
    const uint8_t* masked = index.bytes.data();
    for (; at < end; ++at) {
        if (special->at != at) {
            if (pos >= length || bytes[pos] != uint8_t(masked[at] ^ ByteMask(at)))
                return false;
            ++pos;
            continue;
        }
        const Special& x = *special++;
        if (x.kind != uint32_t(ElementKind::Gap)) {   // any one byte
            if (pos >= length)
                return false;
            ++pos;
            continue;
        }
        if (uint32_t(x.min) > length - pos)
            return false;
        const uint32_t low = pos + x.min;
        const uint32_t high = x.max == Unbounded ? length : std::min<uint32_t>(length, pos + x.max);
        // A pattern never ends in a gap: the next element is a plain byte
        // unless it is the next special one.
        const bool nextPlain = special->at != at + 1;
        const auto nextByte = uint8_t(masked[at + 1] ^ ByteMask(at + 1));
        for (uint32_t q = low; q <= high; ++q) {
            if (budget == 0)
                return false;
            --budget;
            if (nextPlain) {
                if (q >= length)
                    return false;
                const void* found = std::memchr(bytes + q, nextByte, high - q + (high < length ? 1 : 0));
                if (found == nullptr)
                    return false;
                q = uint32_t(static_cast<const uint8_t*>(found) - bytes);
            }
            if (MatchFrom(index, at + 1, end, special, bytes, length, q, budget))
                return true;
        }
        return false;
    }
    return true;
}

bool MatchesAt(const Pattern& pattern, const uint8_t* bytes, uint32_t length, uint32_t start)
{
    const Index& index = store.index;
    uint32_t budget = VerifyBudget;
    return MatchFrom(index, pattern.first, pattern.first + pattern.count, index.specials.data() + pattern.special,
                     bytes, length, start, budget);
}

struct Best {
    uint32_t start = UINT32_MAX;
    uint32_t record = UINT32_MAX;
    [[nodiscard]] bool Beaten(uint32_t s, uint32_t r) const { return s < start || (s == start && r < record); }
};

// The starts that the record's key at offset k from its anchor, found at p,
// leaves open, lowest first, as far as one would beat the best match so far.
void TryEntry(uint32_t record, uint32_t k, const uint8_t* bytes, uint32_t length, uint32_t p, Best& best)
{
    const Pattern& pattern = store.index.patterns[record];
    const uint32_t distance = pattern.distance + k;
    if (p < distance)
        return;
    const uint32_t last = p - distance;
    const uint32_t spread = pattern.spread;
    for (uint32_t start = last > spread ? last - spread : 0; start <= last; ++start) {
        if (!best.Beaten(start, record))
            return;
        if (MatchesAt(pattern, bytes, length, start)) {
            best = {start, record};
            return;
        }
    }
}

// The entries of the word's bucket whose key is the word.
void TryEntries(const Index& c, uint32_t word, uint64_t h, const uint8_t* bytes, uint32_t length, uint32_t p,
                Best& best)
{
    const auto bucket = uint32_t(h >> (64 - c.bucketBits));
    const uint32_t tag = WordTag(h);
    const uint32_t end = c.wordStarts[bucket + 1];
    for (uint32_t i = c.wordStarts[bucket]; i < end; ++i) {
        const uint32_t entry = c.words[i];
        if (entry >> WordTagShift != tag)
            continue;
        const uint32_t record = entry >> WordKeyBits & ((1u << WordRecordBits) - 1);
        const uint32_t k = entry & (WordStep - 1);
        if (KeyOf(c, record, k, 4) == word)
            TryEntry(record, k, bytes, length, p, best);
    }
}

// The word filter, held in locals through the search loop.
struct WordFilter {
    const uint64_t* words;
    unsigned shift;
    explicit WordFilter(const Index& c) : words(c.filter.data()), shift(64 - c.filterBits) {}
    // Whether a word of that product passes, as 0 or 1, without a branch.
    [[nodiscard]] uint32_t Passes(uint64_t h) const
    {
        const uint64_t mask = FilterMask(h);
        return uint32_t((words[h >> shift] & mask) == mask);
    }
};

void TryPairs(uint32_t pair, const uint8_t* bytes, uint32_t length, uint32_t p, Best& best)
{
    const Index& index = store.index;
    const uint32_t end = index.pairStarts[pair + 1];
    for (uint32_t i = index.pairStarts[pair]; i < end; ++i)
        TryEntry(index.pairs[i] >> PairKeyBits, index.pairs[i] & (PairStep - 1), bytes, length, p, best);
}

uint32_t PairAt(const uint8_t* bytes)
{
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8;
}

uint64_t BlockAt(const uint8_t* b)
{
    uint64_t block;
    std::memcpy(&block, b, sizeof block);
    if constexpr (std::endian::native == std::endian::big)
        block = __builtin_bswap64(block);   // the keys are read little-endian
    return block;
}

// The keys of the sixteen bytes at p of a block whose filter tests passed,
// each tried whose test passes. Kept out of the search loop, whose locals
// then stay in registers.
[[gnu::noinline]] void TryBlock(const Index& c, const uint8_t* bytes, uint32_t length, uint32_t p, Best& best)
{
    const WordFilter filter(c);
    for (uint32_t at = p; at < p + 2 * WordStep; at += PairStep) {
        if (at % WordStep == 0) {
            const uint32_t word = WordAt(bytes + at);
            const uint64_t h = Hash(word);
            if (filter.Passes(h) != 0)
                TryEntries(c, word, h, bytes, length, at, best);
        }
        const uint32_t pair = PairAt(bytes + at);
        if (c.pairTable[pair] != 0)
            TryPairs(pair, bytes, length, at, best);
    }
}

// Words at every eighth position and pairs at every fourth, read together:
// each block of sixteen bytes gives two words and four pairs, whose filter
// tests are combined before a single branch (the filter words and the pair
// table are loaded for every key), so that the few blocks that pass cost a
// branch and the tests again, and the many that do not cost no branch of
// their own. Blocks from p on, up to the last whole one or the last from
// which a key could give a start before the best one found; returns where
// it stopped. With FilterBits other than 0 the filter has that many bits of
// index, a shift the loop need not hold in a register.
template <unsigned FilterBits>
uint32_t SearchBlocks(const Index& c, const uint8_t* bytes, uint32_t length, uint32_t p, Best& best)
{
    const uint64_t* filter = c.filter.data();
    const unsigned shift = FilterBits != 0 ? 64 - FilterBits : 64 - c.filterBits;
    const uint8_t* pairTable = c.pairTable.data();
    const uint32_t reach = std::max(c.maxDistance, c.maxPairDistance);
    constexpr uint32_t Block = 2 * WordStep;
    const auto passes = [&](uint64_t h) {
        const uint64_t mask = FilterMask(h);
        return uint32_t((filter[h >> shift] & mask) == mask);
    };
    uint32_t stop = length - Block;
    if (best.start != UINT32_MAX && best.start + reach < stop)
        stop = best.start + reach;
    for (; length >= Block && p <= stop; p += Block) {
        const uint64_t first = BlockAt(bytes + p);
        const uint64_t second = BlockAt(bytes + p + WordStep);
        const uint32_t passed = passes(Hash(uint32_t(first))) | passes(Hash(uint32_t(second))) |
                                pairTable[first & 0xFFFF] | pairTable[first >> 8 * PairStep & 0xFFFF] |
                                pairTable[second & 0xFFFF] | pairTable[second >> 8 * PairStep & 0xFFFF];
        if (passed == 0)
            continue;
        TryBlock(c, bytes, length, p, best);
        if (best.start != UINT32_MAX && best.start + reach < stop)
            stop = best.start + reach;
    }
    return p;
}

#if defined(__x86_64__)
// The filter tests of the thirty-two bytes at b at once: the words at 0, 8,
// 16 and 24 (the low halves of the four 64-bit lanes), their products from
// two 32-bit multiplies each, the filter words gathered and each word's two
// bits shifted into place; the pairs at every fourth byte (the low halves of
// the eight 32-bit lanes), each pair's bit shifted to the top of its lane.
// Gives a bit for each word and each pair that passes.
struct Passed {
    uint32_t words;   // bit j: the word at 8 j
    uint32_t pairs;   // bit j: the pair at 4 j
};
[[gnu::target("avx2"), gnu::always_inline]] inline Passed KeysPass(const uint8_t* b, const uint64_t* filter,
                                                                   __m128i filterShift, const uint32_t* pairBits)
{
    constexpr uint64_t Multiplier = Hash(1);
    const __m256i v = _mm256_loadu_si256(reinterpret_cast<const __m256i*>(b));
    const __m256i low = _mm256_mul_epu32(v, _mm256_set1_epi64x(int64_t(Multiplier & 0xFFFFFFFF)));
    const __m256i high = _mm256_mul_epu32(v, _mm256_set1_epi64x(int64_t(Multiplier >> 32)));
    const __m256i h = _mm256_add_epi64(low, _mm256_slli_epi64(high, 32));
    const __m256i words =
        _mm256_i64gather_epi64(reinterpret_cast<const long long*>(filter), _mm256_srl_epi64(h, filterShift), 8);
    const __m256i one = _mm256_set1_epi64x(1);
    const __m256i bit = _mm256_set1_epi64x(63);
    const __m256i mask = _mm256_or_si256(_mm256_sllv_epi64(one, _mm256_and_si256(_mm256_srli_epi64(h, 32), bit)),
                                         _mm256_sllv_epi64(one, _mm256_and_si256(_mm256_srli_epi64(h, 38), bit)));
    const __m256i wordsPass = _mm256_cmpeq_epi64(_mm256_and_si256(words, mask), mask);
    const __m256i pairs = _mm256_and_si256(v, _mm256_set1_epi32(0xFFFF));
    const __m256i marks =
        _mm256_i32gather_epi32(reinterpret_cast<const int*>(pairBits), _mm256_srli_epi32(pairs, 5), 4);
    const __m256i pairsPass = _mm256_sllv_epi32(
        marks, _mm256_sub_epi32(_mm256_set1_epi32(31), _mm256_and_si256(pairs, _mm256_set1_epi32(31))));
    return {uint32_t(_mm256_movemask_pd(_mm256_castsi256_pd(wordsPass))),
            uint32_t(_mm256_movemask_ps(_mm256_castsi256_ps(pairsPass)))};
}

// Blocks of thirty-two bytes from 0 on, as SearchBlocks takes them sixteen
// at a time; in a block with a passing key, the entries of each key that
// passed are tried. Returns where it stopped.
[[gnu::target("avx2")]] uint32_t SearchBlocksAvx2(const Index& c, const uint8_t* bytes, uint32_t length, Best& best)
{
    constexpr uint32_t Block = 4 * WordStep;
    const uint32_t reach = std::max(c.maxDistance, c.maxPairDistance);
    const uint64_t* filter = c.filter.data();
    const __m128i filterShift = _mm_cvtsi32_si128(int(64 - c.filterBits));
    const uint32_t* pairBits = c.pairBits.data();
    uint32_t p = 0;
    uint32_t stop = length - Block;
    for (; length >= Block && p <= stop; p += Block) {
        const Passed passed = KeysPass(bytes + p, filter, filterShift, pairBits);
        if ((passed.words | passed.pairs) == 0)
            continue;
        for (uint32_t w = passed.words; w != 0; w &= w - 1) {
            const uint32_t at = p + WordStep * uint32_t(std::countr_zero(w));
            const uint32_t word = WordAt(bytes + at);
            TryEntries(c, word, Hash(word), bytes, length, at, best);
        }
        for (uint32_t q = passed.pairs; q != 0; q &= q - 1) {
            const uint32_t at = p + PairStep * uint32_t(std::countr_zero(q));
            TryPairs(PairAt(bytes + at), bytes, length, at, best);
        }
        if (best.start != UINT32_MAX && best.start + reach < stop)
            stop = best.start + reach;
    }
    return p;
}

bool vectorSearchAllowed = true;

bool VectorSearch()
{
    return HostX86Vectors().avx2 && vectorSearchAllowed;
}
#endif

void Search(const uint8_t* bytes, uint32_t length, Best& best)
{
    const Index& c = store.index;
    const WordFilter filter(c);
    const uint8_t* pairTable = c.pairTable.data();
    const uint32_t reach = std::max(c.maxDistance, c.maxPairDistance);
    uint32_t p = 0;
#if defined(__x86_64__)
    if (VectorSearch())
        p = SearchBlocksAvx2(c, bytes, length, best);
#endif
    p = c.filterBits == MaxFilterBits ? SearchBlocks<MaxFilterBits>(c, bytes, length, p, best)
                                      : SearchBlocks<0>(c, bytes, length, p, best);
    // The last, short block.
    for (; p + 2 <= length; p += PairStep) {
        if (best.start != UINT32_MAX && p > best.start + reach)
            return;
        if (p % WordStep == 0 && p + 4 <= length) {
            const uint32_t word = WordAt(bytes + p);
            const uint64_t h = Hash(word);
            if (filter.Passes(h) != 0)
                TryEntries(c, word, h, bytes, length, p, best);
        }
        const uint32_t pair = PairAt(bytes + p);
        if (pairTable[pair] != 0)
            TryPairs(pair, bytes, length, p, best);
    }
}

unsigned BitsFor(size_t count, unsigned least, unsigned most)
{
    unsigned bits = least;
    while (bits < most && (size_t(1) << bits) < count)
        ++bits;
    return bits;
}

// An index entry as it is built: its key, and the record and the key's
// offset from the record's anchor.
struct KeyEntry {
    uint32_t key = 0;
    uint32_t record = 0;
    uint32_t k = 0;
};
bool KeyOrder(const KeyEntry& a, const KeyEntry& b)
{
    return a.key != b.key ? a.key < b.key : a.record != b.record ? a.record < b.record : a.k < b.k;
}

// The word entries by bucket (a counting sort), then word, then record, and
// the buckets' starts.
void BuildWords(std::vector<KeyEntry>& entries, Index& index)
{
    const size_t n = entries.size();
    index.filterBits = BitsFor(n, 1, MaxFilterBits);
    index.bucketBits = BitsFor(n, 1, MaxBucketBits);
    const unsigned shift = 64 - index.bucketBits;
    std::vector<uint32_t> bucketStart((size_t(1) << index.bucketBits) + 1, 0);
    for (const KeyEntry& e : entries)
        ++bucketStart[(Hash(e.key) >> shift) + 1];
    for (size_t b = 1; b < bucketStart.size(); ++b)
        bucketStart[b] += bucketStart[b - 1];
    std::vector<KeyEntry> placed(n);
    std::vector<uint32_t> next(bucketStart.begin(), bucketStart.end() - 1);
    for (const KeyEntry& e : entries)
        placed[next[Hash(e.key) >> shift]++] = e;
    for (size_t b = 0; b + 1 < bucketStart.size(); ++b)
        if (bucketStart[b + 1] - bucketStart[b] > 1)
            std::sort(placed.begin() + bucketStart[b], placed.begin() + bucketStart[b + 1], KeyOrder);
    store.words.resize(n);
    std::vector<uint32_t> buckets(n);
    for (size_t i = 0; i < n; ++i) {
        store.words[i] = WordTag(Hash(placed[i].key)) << WordTagShift | placed[i].record << WordKeyBits | placed[i].k;
        buckets[i] = uint32_t(Hash(placed[i].key) >> shift);
    }
    store.wordStarts = MakeStarts<uint16_t>(buckets, size_t(1) << index.bucketBits);
}

// The pair entries by pair, then record.
void BuildPairs(std::vector<KeyEntry>& entries)
{
    std::sort(entries.begin(), entries.end(), KeyOrder);
    store.pairs.resize(entries.size());
    for (size_t i = 0; i < entries.size(); ++i)
        store.pairs[i] = entries[i].record << PairKeyBits | entries[i].k;
}

// The tables that follow from the patterns and the entries: the word filter,
// in one pass over the patterns whose keys are words (the eleven bytes from
// each anchor give its eight words), and the pairs' table and starts from
// the few pair entries.
void DeriveTables(Index& index)
{
    store.filter.assign(size_t(1) << index.filterBits, 0);
    const unsigned shift = 64 - index.filterBits;
    for (const Pattern& p : index.patterns) {
        if (p.words == 0)
            continue;
        // Bytes 0 to 7 of the keys, and 8 to 10.
        const uint32_t at = p.first + p.anchor;
        const uint8_t* bytes = index.bytes.data() + at;
        const uint64_t low = BlockAt(bytes) ^ EightMasks[at & 0xFF];
        const uint64_t high = (WordAt(bytes + 7) ^ uint32_t(EightMasks[(at + 7) & 0xFF])) >> 8;
        for (uint32_t k = 0; k < WordStep; ++k) {
            const uint32_t word = uint32_t(low >> 8 * k) | (k == 0 ? 0 : uint32_t(high << 8 * (WordStep - k)));
            const uint64_t h = Hash(word);
            store.filter[h >> shift] |= FilterMask(h);
        }
    }
    store.pairTable.assign(65536, 0);
    store.pairBits.assign(65536 / 32, 0);
    std::vector<uint32_t> pairKeys(index.pairs.size());
    for (size_t i = 0; i < index.pairs.size(); ++i) {
        pairKeys[i] = KeyOf(index, index.pairs[i] >> PairKeyBits, index.pairs[i] & (PairStep - 1), 2);
        store.pairTable[pairKeys[i]] = 1;
        store.pairBits[pairKeys[i] >> 5] |= 1u << (pairKeys[i] & 31);
    }
    store.pairStarts = MakeStarts<uint8_t>(pairKeys, 65536);
    index.filter = store.filter;
    index.pairTable = store.pairTable;
    index.pairBits = store.pairBits;
    index.pairStarts = store.pairStarts.View();
}

}   // namespace

void AllowVectorExtraSearch(bool allowed)
{
#if defined(__x86_64__)
    vectorSearchAllowed = allowed;
#else
    (void)allowed;
#endif
}

uint32_t AddExtraSignatures(std::string_view text, std::string_view origin, SignatureKind kind, ExtraLineReport report)
{
    uint32_t added = 0;
    uint32_t lineNumber = 0;
    std::vector<Element> elements;
    elements.reserve(256);
    store.elements.reserve(store.elements.size() + text.size() / 2);
    while (!text.empty()) {
        const size_t end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
        ++lineNumber;
        const std::string_view line = TrimmedExtraLine(raw);
        if (line.empty() || line.front() == '#')
            continue;
        std::string_view name;
        ExtraLineProblem problem = ParseExtraLine(line, name, elements);
        uint32_t run = 0;
        uint32_t runLength = 0;
        if (problem == ExtraLineProblem::None) {
            FindAnchorRun(elements, run, runLength);
            if (runLength < MinRun)
                problem = ExtraLineProblem::TooShort;
            else if (store.patterns.size() >= MaxExtraRecords)
                problem = ExtraLineProblem::Full;
        }
        if (problem != ExtraLineProblem::None) {
            if (report != nullptr)
                report(origin, lineNumber, line, problem);
            continue;
        }
        Pattern pattern;
        pattern.first = uint32_t(store.elements.size());
        pattern.count = uint32_t(elements.size());
        store.patterns.push_back(pattern);
        store.elements.insert(store.elements.end(), elements.begin(), elements.end());
        store.nameStart.push_back(uint32_t(store.names.size()));
        store.names += name;
        store.names += '\0';
        store.kinds.push_back(kind);
        store.finished = false;
        ++added;
    }
    return added;
}

void FinishExtraSignatures()
{
    const size_t count = store.patterns.size();
    Index index;
    store.bytes.resize(store.elements.size());
    store.specials.clear();
    for (uint32_t i = 0; i < store.elements.size(); ++i) {
        const Element& e = store.elements[i];
        store.bytes[i] = uint8_t((e.kind == ElementKind::Plain ? e.byte : 0) ^ ByteMask(i));
        if (e.kind != ElementKind::Plain)
            store.specials.push_back({i, e.min, e.max, uint32_t(e.kind)});
    }
    store.specials.push_back({NoSpecial, 0, 0, 0});
    // The records of an earlier finish (or of the generated index) keep
    // their anchors, routines and flags: a routine is looked up by name.
    const size_t linked = std::min(store.routines.size(), count);
    store.routines.resize(count, RepairRoutine::None);
    store.flags.resize(count, 0);
    std::vector<KeyEntry> words;
    std::vector<KeyEntry> pairs;
    uint32_t special = 0;
    for (uint32_t r = 0; r < count; ++r) {
        Pattern& pattern = store.patterns[r];
        const Element* e = store.elements.data() + pattern.first;
        index.longestSpan = std::max(index.longestSpan, PatternSpan(e, pattern.count));
        while (store.specials[special].at < pattern.first)
            ++special;
        pattern.special = special;
        if (r >= linked) {
            SignatureRecord record;
            record.kind = store.kinds[r];
            record.name = store.names.data() + store.nameStart[r];
            (void)LinkRoutineByName(record);
            store.routines[r] = record.routine;
            store.flags[r] = record.flags;
        }
        const Anchor anchor = r < linked ? Anchor{pattern.anchor, pattern.words != 0, pattern.distance, pattern.spread}
                                         : ChooseExtraAnchor(e, pattern.count);
        pattern.anchor = uint16_t(anchor.at);
        pattern.distance = anchor.distance;
        pattern.spread = uint8_t(anchor.spread);
        pattern.words = anchor.words ? 1 : 0;
        const uint32_t keys = anchor.words ? WordStep : PairStep;
        for (uint32_t k = 0; k < keys; ++k) {
            const uint32_t at = anchor.at + k;
            uint32_t& reach = anchor.words ? index.maxDistance : index.maxPairDistance;
            reach = std::max(reach, anchor.distance + k + anchor.spread);
            if (anchor.words) {
                const uint8_t word[4] = {e[at].byte, e[at + 1].byte, e[at + 2].byte, e[at + 3].byte};
                words.push_back({WordAt(word), r, k});
            } else {
                pairs.push_back({uint32_t(e[at].byte | e[at + 1].byte << 8), r, k});
            }
        }
    }
    BuildWords(words, index);
    BuildPairs(pairs);
    index.bytes = store.bytes;
    index.specials = store.specials;
    index.patterns = store.patterns;
    index.words = store.words;
    index.wordStarts = store.wordStarts.View();
    index.pairs = store.pairs;
    index.names = std::span<const char>(store.names.data(), store.names.size());
    index.nameStart = store.nameStart;
    index.kinds = store.kinds;
    index.routines = store.routines;
    index.flags = store.flags;
    DeriveTables(index);
    UseIndex(index);
}

namespace {

// The generated index: a header, then the index's tables in EachTable's
// order and the lines the generator skipped, each table as its length in
// bytes (8 bytes) and its bytes, padded to 8 bytes. The header records the
// layout of the records, so that a blob made by another build is refused
// rather than misread.
inline constexpr uint32_t IndexMagic = 0x36584454;   // "TDX6"
struct IndexHeader {
    uint32_t magic = IndexMagic;
    uint32_t layout = 0;
    uint32_t filterBits = 0;
    uint32_t bucketBits = 0;
    uint32_t wordShift = 0;
    uint32_t pairShift = 0;
    uint32_t maxDistance = 0;
    uint32_t maxPairDistance = 0;
    uint32_t longestSpan = 0;
    uint32_t reserved = 0;
};
struct IndexSkip {
    uint32_t boot = 0;   // 1: the boot strings, 0: the file strings
    uint32_t line = 0;
    uint32_t problem = 0;
};
constexpr uint32_t IndexLayout()
{
    return uint32_t(sizeof(Pattern) | sizeof(Special) << 8 | sizeof(SignatureKind) << 16 | sizeof(RepairRoutine) << 24);
}

template <typename T>
void PutTable(std::vector<uint8_t>& out, const T* items, size_t count)
{
    const uint64_t bytes = uint64_t(count) * sizeof(T);
    const size_t at = out.size();
    out.resize(at + 8 + ((bytes + 7) & ~uint64_t(7)), 0);
    std::memcpy(out.data() + at, &bytes, 8);
    if (bytes != 0)
        std::memcpy(out.data() + at + 8, items, bytes);
}

// Reads the tables of a blob in turn; any length past the end or of the
// wrong size makes it fail for good.
struct TableReader {
    const uint8_t* at;
    const uint8_t* end;
    bool good = true;
    template <typename T>
    std::span<const T> Next()
    {
        uint64_t bytes = 0;
        if (!good || end - at < 8) {
            good = false;
            return {};
        }
        std::memcpy(&bytes, at, 8);
        const uint64_t padded = (bytes + 7) & ~uint64_t(7);
        if (bytes % sizeof(T) != 0 || padded > uint64_t(end - at - 8) ||
            reinterpret_cast<uintptr_t>(at + 8) % alignof(T) != 0) {
            good = false;
            return {};
        }
        const T* items = reinterpret_cast<const T*>(at + 8);
        at += 8 + padded;
        return {items, size_t(bytes / sizeof(T))};
    }
};

// Takes the generated index of the data set as the one in use; reports the
// lines the generator skipped as a parse would (through report, when
// given). False, with nothing in use, when the program holds none or it
// does not fit this build.
bool AttachGeneratedIndex(ExtraLineReport report)
{
    const std::span<const uint8_t> blob = GeneratedDataSetIndex();
    IndexHeader header;
    if (blob.size() < sizeof header || reinterpret_cast<uintptr_t>(blob.data()) % 8 != 0)
        return false;
    std::memcpy(&header, blob.data(), sizeof header);
    if (header.magic != IndexMagic || header.layout != IndexLayout())
        return false;
    Index index;
    index.filterBits = header.filterBits;
    index.bucketBits = header.bucketBits;
    index.wordStarts.shift = header.wordShift;
    index.pairStarts.shift = header.pairShift;
    index.maxDistance = header.maxDistance;
    index.maxPairDistance = header.maxPairDistance;
    index.longestSpan = header.longestSpan;
    TableReader reader{blob.data() + sizeof header, blob.data() + blob.size()};
    EachTable(index, [&reader](auto& table) {
        table = reader.Next<typename std::remove_reference_t<decltype(table)>::element_type>();
    });
    const std::span<const IndexSkip> skips = reader.Next<IndexSkip>();
    if (!reader.good || !Fits(index))
        return false;
    store = Store{};
    DeriveTables(index);
    UseIndex(index);
    if (!store.finished)
        return false;
    for (const IndexSkip& skip : skips)
        if (report != nullptr)
            report(skip.boot != 0 ? "data set (boot)" : "data set (file)", skip.line, {},
                   ExtraLineProblem(skip.problem));
    return true;
}

// The generated data set's records as added ones, for a run that names
// databases of its own beside it.
void AddGeneratedRecords()
{
    const Index index = store.index;
    Store added;
    added.elements.resize(index.bytes.size());
    for (uint32_t i = 0; i < index.bytes.size(); ++i)
        added.elements[i] = {ElementKind::Plain, uint8_t(index.bytes[i] ^ ByteMask(i)), 0, 0};
    for (const Special& special : index.specials)
        if (special.at != NoSpecial)
            added.elements[special.at] = {ElementKind(special.kind), 0, special.min, special.max};
    added.patterns.assign(index.patterns.begin(), index.patterns.end());
    added.names.assign(index.names.begin(), index.names.end());
    added.nameStart.assign(index.nameStart.begin(), index.nameStart.end());
    added.kinds.assign(index.kinds.begin(), index.kinds.end());
    added.routines.assign(index.routines.begin(), index.routines.end());
    added.flags.assign(index.flags.begin(), index.flags.end());
    store = std::move(added);
}

}   // namespace

std::vector<uint8_t> SerializeExtraIndex(std::span<const SkippedLine> skipped)
{
    std::vector<uint8_t> out;
    if (!store.finished)
        return out;
    Index index = store.index;
    IndexHeader header;
    header.layout = IndexLayout();
    header.filterBits = index.filterBits;
    header.bucketBits = index.bucketBits;
    header.wordShift = index.wordStarts.shift;
    header.pairShift = index.pairStarts.shift;
    header.maxDistance = index.maxDistance;
    header.maxPairDistance = index.maxPairDistance;
    header.longestSpan = index.longestSpan;
    out.resize(sizeof header);
    std::memcpy(out.data(), &header, sizeof header);
    EachTable(index, [&out](const auto& table) { PutTable(out, table.data(), table.size()); });
    std::vector<IndexSkip> skips;
    for (const SkippedLine& line : skipped)
        skips.push_back({line.boot ? 1u : 0u, line.line, uint32_t(line.problem)});
    PutTable(out, skips.data(), skips.size());
    return out;
}

uint32_t LoadExtraSignatures(ExtraLineReport report, const LoaderTalk& talk)
{
    ReleaseExtraSignatures();
    const SignatureDatabaseSet set = HostSignatureDatabases();
    if (set.programDataSet) {
        if (!AttachGeneratedIndex(report))
            talk.say("The program's own data set is unusable in this build\r\n");
        else if (set.databases.empty())
            return ExtraSignatureCount();
        else
            AddGeneratedRecords();
    }
    for (const SignatureDatabase& database : set.databases)
        (void)AddExtraSignatures(database.text, database.origin,
                                 database.boot ? SignatureKind::Boot : SignatureKind::File, report);
    if (store.patterns.empty())
        return 0;
    FinishExtraSignatures();
    return ExtraSignatureCount();
}

SignatureMatch FindExtraSignature(const uint8_t* buffer, uint32_t length)
{
    if (!store.finished || store.records.count == 0 || length < MinPlainBytes)
        return {};
    Best best;
    Search(buffer, length, best);
    if (best.record == UINT32_MAX)
        return {};
    SignatureMatch match;
    match.record = &RecordOf(best.record);
    match.position = uint16_t(std::min<uint32_t>(best.start, 0xFFFF));
    match.remaining =
        length > 10 && length - 10 > best.start ? uint16_t(std::min<uint32_t>(length - 10 - best.start, 0xFFFF)) : 0;
    return match;
}

uint32_t LongestExtraSpan()
{
    return store.finished ? store.index.longestSpan : 0;
}

uint32_t ExtraSignatureCount()
{
    return store.finished ? uint32_t(store.records.count) : 0;
}

bool IsExtraSignature(const SignatureRecord* record)
{
    const SignatureRecord* items = store.records.items.get();
    return record != nullptr && items != nullptr && record >= items && record < items + store.records.count;
}

void WipeExtraSignatures()
{
    for (const uint32_t r : store.records.made)
        std::memset(store.records.shown.get() + size_t(r) * ShownMax, 0, ShownMax);
    for (Element& e : store.elements)
        e.byte = 0;
}

void ReleaseExtraSignatures()
{
    store = Store{};
}
