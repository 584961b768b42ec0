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
#include "signatures/extra_signatures.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cstring>
#include <deque>
#include <span>
#include <string>
#include <vector>

#include "host_link/host_link.h"
#include "platform/platform.h"
#include "platform/text.h"
#include "signatures/internal/extra_format.h"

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

struct Pattern {
    uint32_t first = 0;   // in elements
    uint32_t count = 0;
    uint32_t run = 0;   // where the anchor run begins (an index before the first gap)
    uint32_t runLength = 0;
};

struct IndexEntry {
    uint32_t word = 0;
    uint32_t distance = 0;   // from the pattern's start to the word
    uint32_t record = 0;
};

// The filter and the buckets grow with the entries of a class, up to 65536
// filter words (512 KB) and 65536 buckets.
inline constexpr unsigned MaxFilterBits = 16;
inline constexpr unsigned MaxBucketBits = 16;

// The entries looked for at every step-th position, as built.
struct SearchClass {
    uint32_t step = 1;
    unsigned filterBits = 1;   // of the filter's index: 1 << filterBits words of 64 bits
    unsigned bucketBits = 1;
    std::vector<IndexEntry> entries;     // by bucket, then word, then record
    std::vector<uint32_t> bucketStart;   // 1 << BucketBits, and the end
    std::vector<uint64_t> filter;
    uint32_t maxDistance = 0;
};

// What the search reads: the tables FinishExtraSignatures built, or those
// generated into the program for its own data set.
struct Index {
    std::span<Element> elements;   // writable: wiped at exit
    std::span<const Pattern> patterns;
    std::span<uint8_t> displayBytes;
    unsigned filterBits = 1;
    unsigned bucketBits = 1;
    uint32_t maxDistance = 0;
    std::span<const IndexEntry> entries;
    std::span<const uint32_t> bucketStart;
    std::span<const uint64_t> filter;
    std::span<const IndexEntry> pairs;
    std::span<const uint8_t> pairTable;    // 65536: 1 for a pair entered
    std::span<const uint32_t> pairStart;   // each pair's first entry: pairs[pairStart[v] .. pairStart[v + 1])
    std::span<const uint16_t> spreads;     // of each record: the starts a key leaves open, less one
    uint32_t maxPairDistance = 0;
    uint32_t longestSpan = 0;   // of the patterns indexed, a gap at its widest
};

struct Store {
    std::vector<Element> elements;
    std::vector<Pattern> patterns;
    std::vector<uint8_t> displayBytes;   // each pattern's shown form, at most 255 elements
    std::vector<uint32_t> displayStart;
    std::deque<std::string> names;
    std::vector<SignatureKind> kinds;
    std::vector<SignatureRecord> records;   // filled by FinishExtraSignatures
    SearchClass words;
    std::vector<IndexEntry> pairs;   // by pair, then record
    std::vector<uint8_t> pairTable;
    std::vector<uint32_t> pairStart;
    std::vector<uint16_t> anchors;          // of each record, the element where its index keys begin
    std::vector<uint32_t> anchorDistance;   // the fewest bytes from its start to that element
    std::vector<uint16_t> spreads;          // and how many more the gaps before allow
    Index index;
    bool finished = false;
};
Store store;

// The store's tables as the index the search reads.
void UseStoreTables(uint32_t maxPairDistance, uint32_t longestSpan)
{
    Index& index = store.index;
    index.elements = store.elements;
    index.patterns = store.patterns;
    index.displayBytes = store.displayBytes;
    index.filterBits = store.words.filterBits;
    index.bucketBits = store.words.bucketBits;
    index.maxDistance = store.words.maxDistance;
    index.entries = store.words.entries;
    index.bucketStart = store.words.bucketStart;
    index.filter = store.words.filter;
    index.pairs = store.pairs;
    index.pairTable = store.pairTable;
    index.pairStart = store.pairStart;
    index.spreads = store.spreads;
    index.maxPairDistance = maxPairDistance;
    index.longestSpan = longestSpan;
    store.finished = true;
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
uint64_t Hash(uint32_t word)
{
    return uint64_t(word) * 0x9E3779B97F4A7C15u;
}

// The two bits a word sets in its filter word, by twelve bits of its
// product: a load instead of two variable shifts in the search loop.
inline constexpr unsigned MaskBits = 12;
constexpr std::array<uint64_t, size_t(1) << MaskBits> FilterMasks = [] {
    std::array<uint64_t, size_t(1) << MaskBits> masks{};
    for (size_t i = 0; i < masks.size(); ++i)
        masks[i] = uint64_t(1) << (i & 63) | uint64_t(1) << (i >> 6);
    return masks;
}();
uint64_t FilterMask(uint64_t h)
{
    return FilterMasks[h >> 32 & ((1u << MaskBits) - 1)];
}

uint32_t WordAt(const uint8_t* bytes)
{
    return uint32_t(bytes[0]) | uint32_t(bytes[1]) << 8 | uint32_t(bytes[2]) << 16 | uint32_t(bytes[3]) << 24;
}

// skips in turn, within a budget shared by the whole try.
bool MatchFrom(const Element* e, size_t count, const uint8_t* bytes, uint32_t length, uint32_t pos, uint32_t& budget)
{
    for (size_t i = 0; i < count; ++i) {
        const Element& x = e[i];
        if (x.kind == ElementKind::Gap) {
            if (uint32_t(x.min) > length - pos)
                return false;
            const uint32_t low = pos + x.min;
            const uint32_t high = x.max == Unbounded ? length : std::min<uint32_t>(length, pos + x.max);
            const Element& next = e[i + 1];   // a pattern never ends in a gap
            for (uint32_t q = low; q <= high; ++q) {
                if (budget == 0)
                    return false;
                --budget;
                if (next.kind == ElementKind::Plain) {
                    if (q >= length)
                        return false;
                    const void* found = std::memchr(bytes + q, next.byte, high - q + (high < length ? 1 : 0));
                    if (found == nullptr)
                        return false;
                    q = uint32_t(static_cast<const uint8_t*>(found) - bytes);
                }
                if (MatchFrom(e + i + 1, count - i - 1, bytes, length, q, budget))
                    return true;
            }
            return false;
        }
        if (pos >= length)
            return false;
        if (x.kind == ElementKind::Plain && bytes[pos] != x.byte)
            return false;
        ++pos;
    }
    return true;
}

bool MatchesAt(uint32_t record, const uint8_t* bytes, uint32_t length, uint32_t start)
{
    const Pattern& pattern = store.index.patterns[record];
    uint32_t budget = VerifyBudget;
    return MatchFrom(store.index.elements.data() + pattern.first, pattern.count, bytes, length, start, budget);
}

struct Best {
    uint32_t start = UINT32_MAX;
    uint32_t record = UINT32_MAX;
    [[nodiscard]] bool Beaten(uint32_t s, uint32_t r) const { return s < start || (s == start && r < record); }
};

// The starts that the entry's key found at p leaves open, lowest first, as
// far as one would beat the best match so far.
void TryEntry(const IndexEntry& entry, const uint8_t* bytes, uint32_t length, uint32_t p, Best& best)
{
    if (p < entry.distance)
        return;
    const uint32_t last = p - entry.distance;
    const uint32_t spread = store.index.spreads[entry.record];
    for (uint32_t start = last > spread ? last - spread : 0; start <= last; ++start) {
        if (!best.Beaten(start, entry.record))
            return;
        if (MatchesAt(entry.record, bytes, length, start)) {
            best = {start, entry.record};
            return;
        }
    }
}

void TryEntries(const Index& c, uint32_t word, uint64_t h, const uint8_t* bytes, uint32_t length, uint32_t p,
                Best& best)
{
    const auto bucket = uint32_t(h >> (64 - c.bucketBits));
    const auto end = c.entries.begin() + c.bucketStart[bucket + 1];
    auto at = std::lower_bound(c.entries.begin() + c.bucketStart[bucket], end, word,
                               [](const IndexEntry& e, uint32_t w) { return e.word < w; });
    for (; at != end && at->word == word; ++at)
        TryEntry(*at, bytes, length, p, best);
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
    for (uint32_t i = index.pairStart[pair]; i < index.pairStart[pair + 1]; ++i)
        TryEntry(index.pairs[i], bytes, length, p, best);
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

// Whether any key of the sixteen bytes at b passes its filter: the words
// at 0 and 8, the pairs at 0, 4, 8 and 12. No branch: the filter words and
// the pair table are loaded for every key, and the tests are combined.
uint32_t BlockPasses(const uint8_t* b, const WordFilter& filter, const uint8_t* pairTable)
{
    const uint64_t first = BlockAt(b);
    const uint64_t second = BlockAt(b + WordStep);
    return filter.Passes(Hash(uint32_t(first))) | filter.Passes(Hash(uint32_t(second))) | pairTable[first & 0xFFFF] |
           pairTable[first >> 8 * PairStep & 0xFFFF] | pairTable[second & 0xFFFF] |
           pairTable[second >> 8 * PairStep & 0xFFFF];
}

// Words at every eighth position and pairs at every fourth, read together:
// each block of sixteen bytes gives two words and four pairs, whose filter
// tests are combined before a single branch, so that the few blocks that
// pass cost a branch and the tests again, and the many that do not cost no
// branch of their own.
void Search(const uint8_t* bytes, uint32_t length, Best& best)
{
    const Index& c = store.index;
    const WordFilter filter(c);
    const uint8_t* pairTable = c.pairTable.data();
    const uint32_t reach = std::max(c.maxDistance, c.maxPairDistance);
    // Past limit no key can give a start before the best one found.
    uint32_t limit = UINT32_MAX;
    uint32_t p = 0;
    constexpr uint32_t Block = 2 * WordStep;
    for (; p + Block <= length && p <= limit; p += Block) {
        if (BlockPasses(bytes + p, filter, pairTable) == 0)
            continue;
        for (uint32_t at = p; at < p + Block; at += PairStep) {
            if (at % WordStep == 0) {
                const uint32_t word = WordAt(bytes + at);
                const uint64_t h = Hash(word);
                if (filter.Passes(h) != 0)
                    TryEntries(c, word, h, bytes, length, at, best);
            }
            const uint32_t pair = PairAt(bytes + at);
            if (pairTable[pair] != 0)
                TryPairs(pair, bytes, length, at, best);
        }
        if (best.start != UINT32_MAX)
            limit = best.start + reach;
    }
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

void BuildClass(SearchClass& c)
{
    const size_t n = c.entries.size();
    c.filterBits = BitsFor(n, 1, MaxFilterBits);
    c.bucketBits = BitsFor(n, 1, MaxBucketBits);
    const unsigned shift = 64 - c.bucketBits;
    // Placed by bucket (a counting sort), then ordered by word within each.
    c.bucketStart.assign((size_t(1) << c.bucketBits) + 1, 0);
    for (const IndexEntry& e : c.entries)
        ++c.bucketStart[(Hash(e.word) >> shift) + 1];
    for (size_t b = 1; b < c.bucketStart.size(); ++b)
        c.bucketStart[b] += c.bucketStart[b - 1];
    std::vector<IndexEntry> placed(n);
    std::vector<uint32_t> next(c.bucketStart.begin(), c.bucketStart.end() - 1);
    for (const IndexEntry& e : c.entries)
        placed[next[Hash(e.word) >> shift]++] = e;
    for (size_t b = 0; b + 1 < c.bucketStart.size(); ++b) {
        if (c.bucketStart[b + 1] - c.bucketStart[b] > 1)
            std::sort(placed.begin() + c.bucketStart[b], placed.begin() + c.bucketStart[b + 1],
                      [](const IndexEntry& a, const IndexEntry& b2) {
                          return a.word != b2.word ? a.word < b2.word : a.record < b2.record;
                      });
    }
    c.entries = std::move(placed);
    c.filter.assign(size_t(1) << c.filterBits, 0);
    for (const IndexEntry& e : c.entries) {
        c.filter[Hash(e.word) >> (64 - c.filterBits)] |= FilterMask(Hash(e.word));
    }
}

}   // namespace

uint32_t AddExtraSignatures(std::string_view text, std::string_view origin, SignatureKind kind, ExtraLineReport report)
{
    uint32_t added = 0;
    uint32_t lineNumber = 0;
    std::vector<Element> elements;
    elements.reserve(256);
    store.elements.reserve(store.elements.size() + text.size() / 2);
    store.displayBytes.reserve(store.displayBytes.size() + text.size() / 2);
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
        store.patterns.push_back({uint32_t(store.elements.size()), uint32_t(elements.size()), run, runLength});
        store.elements.insert(store.elements.end(), elements.begin(), elements.end());
        store.displayStart.push_back(uint32_t(store.displayBytes.size()));
        for (size_t i = 0; i < elements.size() && i < 255; ++i)
            store.displayBytes.push_back(elements[i].kind == ElementKind::Plain ? elements[i].byte
                                         : elements[i].kind == ElementKind::Any ? WildcardAnyByte
                                                                                : WildcardGap);
        store.names.emplace_back(name);
        store.kinds.push_back(kind);
        store.finished = false;
        ++added;
    }
    return added;
}

void FinishExtraSignatures()
{
    const size_t count = store.patterns.size();
    store.records.assign(count, SignatureRecord{});
    store.words = SearchClass{};
    store.words.step = WordStep;
    store.pairs.clear();
    store.anchors.clear();
    store.anchorDistance.clear();
    store.spreads.clear();
    Index& index = store.index;
    index = Index{};
    for (uint32_t r = 0; r < count; ++r) {
        const Pattern& pattern = store.patterns[r];
        SignatureRecord& record = store.records[r];
        index.longestSpan =
            std::max(index.longestSpan, PatternSpan(store.elements.data() + pattern.first, pattern.count));
        record.kind = store.kinds[r];
        record.pattern = store.displayBytes.data() + store.displayStart[r];
        record.length = uint8_t(std::min<uint32_t>(pattern.count, 255));
        record.name = store.names[r].c_str();
        (void)LinkRoutineByName(record);
        const Element* e = store.elements.data() + pattern.first;
        const Anchor anchor = ChooseExtraAnchor(e, pattern.count);
        store.anchors.push_back(uint16_t(anchor.at));
        store.anchorDistance.push_back(anchor.distance);
        store.spreads.push_back(uint16_t(anchor.spread));
        if (anchor.words) {
            for (uint32_t k = 0; k < WordStep; ++k) {
                const uint32_t at = anchor.at + k;
                const uint8_t word[4] = {e[at].byte, e[at + 1].byte, e[at + 2].byte, e[at + 3].byte};
                store.words.entries.push_back({WordAt(word), anchor.distance + k, r});
                store.words.maxDistance = std::max(store.words.maxDistance, anchor.distance + k + anchor.spread);
            }
        } else {
            for (uint32_t k = 0; k < PairStep; ++k) {
                const uint32_t at = anchor.at + k;
                store.pairs.push_back({uint32_t(e[at].byte | e[at + 1].byte << 8), anchor.distance + k, r});
                index.maxPairDistance = std::max(index.maxPairDistance, anchor.distance + k + anchor.spread);
            }
        }
    }
    BuildClass(store.words);
    std::sort(store.pairs.begin(), store.pairs.end(), [](const IndexEntry& a, const IndexEntry& b) {
        return a.word != b.word ? a.word < b.word : a.record < b.record;
    });
    store.pairTable.assign(65536, 0);
    store.pairStart.assign(65536 + 1, 0);
    for (const IndexEntry& e : store.pairs) {
        store.pairTable[e.word] = 1;
        ++store.pairStart[e.word + 1];
    }
    for (size_t v = 1; v < store.pairStart.size(); ++v)
        store.pairStart[v] += store.pairStart[v - 1];
    UseStoreTables(index.maxPairDistance, index.longestSpan);
}

namespace {

// The generated index: a header, then the tables in a fixed order, each as
// its length in bytes (8 bytes) and its bytes, padded to 8 bytes. It holds
// what takes time to work out (the parse, each record's anchor, the order
// of the index entries, the repair routine linked by name) and leaves out
// what is quick to derive from it (the shown patterns, the keys, the
// filters and the buckets). No pattern byte is stored as itself: the program
// file is searched by its own self-check, which must not find its patterns.
// The header records the layout of the records, so that a blob made by
// another build is refused rather than misread.
inline constexpr uint32_t IndexMagic = 0x33584454;   // "TDX3"
struct IndexHeader {
    uint32_t magic = IndexMagic;
    uint32_t layout = 0;
    uint32_t records = 0;
    uint32_t elements = 0;
    uint32_t filterBits = 0;
    uint32_t bucketBits = 0;
    uint32_t maxDistance = 0;
    uint32_t maxPairDistance = 0;
    uint32_t longestSpan = 0;
    uint32_t reserved = 0;
};
// An element other than a plain byte, by its place among all elements.
struct IndexSpecial {
    uint32_t at = 0;
    uint16_t min = 0;
    uint16_t max = 0;
    uint32_t kind = 0;
};
struct IndexSkip {
    uint32_t boot = 0;   // 1: the boot strings, 0: the file strings
    uint32_t line = 0;
    uint32_t problem = 0;
};
constexpr uint32_t IndexLayout()
{
    return uint32_t(sizeof(Pattern) | sizeof(IndexSpecial) << 8 | sizeof(SignatureKind) << 16 |
                    sizeof(RepairRoutine) << 24);
}
// The mask of the pattern byte at element i.
uint8_t ByteMask(uint32_t i)
{
    return uint8_t(i * 0x9Du + 0x3Bu);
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
    std::span<const T> Next(size_t expected = SIZE_MAX)
    {
        uint64_t bytes = 0;
        if (!good || end - at < 8) {
            good = false;
            return {};
        }
        std::memcpy(&bytes, at, 8);
        const uint64_t padded = (bytes + 7) & ~uint64_t(7);
        if (bytes % sizeof(T) != 0 || padded > uint64_t(end - at - 8) ||
            (expected != SIZE_MAX && bytes / sizeof(T) != expected) ||
            reinterpret_cast<uintptr_t>(at + 8) % alignof(T) != 0) {
            good = false;
            return {};
        }
        const T* items = reinterpret_cast<const T*>(at + 8);
        at += 8 + padded;
        return {items, size_t(bytes / sizeof(T))};
    }
};

// Entries given as record << shift | k, at the record's anchor plus k, with
// the key of keyBytes bytes read there. False when one reaches outside its
// pattern.
bool DeriveEntries(std::span<const uint32_t> order, unsigned shift, uint32_t keyBytes,
                   std::span<const uint16_t> anchors, std::vector<IndexEntry>& out)
{
    out.resize(order.size());
    for (size_t i = 0; i < order.size(); ++i) {
        const uint32_t r = order[i] >> shift;
        if (r >= store.patterns.size())
            return false;
        const uint32_t k = order[i] & ((1u << shift) - 1);
        const uint32_t at = anchors[r] + k;
        const Pattern& p = store.patterns[r];
        if (at + keyBytes > p.count)
            return false;
        const Element* e = store.elements.data() + p.first + at;
        uint32_t key = 0;
        for (uint32_t b = 0; b < keyBytes; ++b) {
            if (e[b].kind != ElementKind::Plain)
                return false;
            key |= uint32_t(e[b].byte) << 8 * b;
        }
        out[i] = {key, store.anchorDistance[r] + k, r};
    }
    return true;
}

// Takes the generated index of the data set as the store's; reports the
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
    if (header.magic != IndexMagic || header.layout != IndexLayout() || header.records > MaxExtraRecords ||
        header.filterBits > MaxFilterBits || header.bucketBits > MaxBucketBits)
        return false;
    const size_t n = header.records;
    TableReader reader{blob.data() + sizeof header, blob.data() + blob.size()};
    const std::span<const uint8_t> bytes = reader.Next<uint8_t>(header.elements);
    const std::span<const IndexSpecial> specials = reader.Next<IndexSpecial>();
    const std::span<const Pattern> patterns = reader.Next<Pattern>(n);
    const std::span<const uint16_t> anchors = reader.Next<uint16_t>(n);
    const std::span<const char> names = reader.Next<char>();
    const std::span<const uint32_t> nameStart = reader.Next<uint32_t>(n);
    const std::span<const SignatureKind> kinds = reader.Next<SignatureKind>(n);
    const std::span<const RepairRoutine> routines = reader.Next<RepairRoutine>(n);
    const std::span<const uint8_t> flags = reader.Next<uint8_t>(n);
    const std::span<const uint32_t> wordOrder = reader.Next<uint32_t>();
    const std::span<const uint32_t> pairOrder = reader.Next<uint32_t>();
    const std::span<const IndexSkip> skips = reader.Next<IndexSkip>();
    if (!reader.good || names.empty() || names.back() != '\0')
        return false;
    store = Store{};
    store.elements.resize(bytes.size());
    for (uint32_t i = 0; i < bytes.size(); ++i)
        store.elements[i] = {ElementKind::Plain, uint8_t(bytes[i] ^ ByteMask(i)), 0, 0};
    for (const IndexSpecial& special : specials) {
        if (special.at >= bytes.size() ||
            (special.kind != uint32_t(ElementKind::Any) && special.kind != uint32_t(ElementKind::Gap))) {
            store = Store{};
            return false;
        }
        store.elements[special.at] = {ElementKind(special.kind), 0, special.min, special.max};
    }
    store.patterns.assign(patterns.begin(), patterns.end());
    store.displayStart.resize(n);
    store.displayBytes.reserve(bytes.size());
    for (size_t r = 0; r < n; ++r) {
        const Pattern& p = patterns[r];
        if (p.first > bytes.size() || p.count > bytes.size() - p.first || p.count == 0 ||
            store.elements[p.first + p.count - 1].kind == ElementKind::Gap || nameStart[r] >= names.size()) {
            store = Store{};
            return false;
        }
        store.displayStart[r] = uint32_t(store.displayBytes.size());
        const Element* e = store.elements.data() + p.first;
        for (uint32_t i = 0; i < p.count && i < 255; ++i)
            store.displayBytes.push_back(e[i].kind == ElementKind::Plain ? e[i].byte
                                         : e[i].kind == ElementKind::Any ? WildcardAnyByte
                                                                         : WildcardGap);
    }
    store.kinds.assign(kinds.begin(), kinds.end());
    store.anchors.assign(anchors.begin(), anchors.end());
    store.anchorDistance.resize(n);
    store.spreads.resize(n);
    for (size_t r = 0; r < n; ++r) {
        uint32_t distance = 0;
        uint32_t spread = 0;
        if (anchors[r] >= patterns[r].count ||
            !ExtraElementDistance(store.elements.data() + patterns[r].first, anchors[r], distance, spread)) {
            store = Store{};
            return false;
        }
        store.anchorDistance[r] = distance;
        store.spreads[r] = uint16_t(spread);
    }
    SearchClass& words = store.words;
    words.step = WordStep;
    words.filterBits = header.filterBits;
    words.bucketBits = header.bucketBits;
    words.maxDistance = header.maxDistance;
    if (!DeriveEntries(wordOrder, 3, 4, anchors, words.entries) ||
        !DeriveEntries(pairOrder, 2, 2, anchors, store.pairs)) {
        store = Store{};
        return false;
    }
    // The buckets and the filter of the word entries, which come in bucket
    // order; the pairs' bitmap and starts, which come in pair order.
    const unsigned shift = 64 - words.bucketBits;
    words.bucketStart.assign((size_t(1) << words.bucketBits) + 1, 0);
    words.filter.assign(size_t(1) << words.filterBits, 0);
    uint32_t lastBucket = 0;
    for (const IndexEntry& e : words.entries) {
        const auto bucket = uint32_t(Hash(e.word) >> shift);
        if (bucket < lastBucket || e.distance + store.spreads[e.record] > words.maxDistance) {
            store = Store{};
            return false;
        }
        lastBucket = bucket;
        ++words.bucketStart[bucket + 1];
        words.filter[Hash(e.word) >> (64 - words.filterBits)] |= FilterMask(Hash(e.word));
    }
    for (size_t b = 1; b < words.bucketStart.size(); ++b)
        words.bucketStart[b] += words.bucketStart[b - 1];
    store.pairTable.assign(65536, 0);
    store.pairStart.assign(65536 + 1, 0);
    uint32_t lastPair = 0;
    for (const IndexEntry& e : store.pairs) {
        if (e.word < lastPair || e.distance + store.spreads[e.record] > header.maxPairDistance) {
            store = Store{};
            return false;
        }
        lastPair = e.word;
        store.pairTable[e.word] = 1;
        ++store.pairStart[e.word + 1];
    }
    for (size_t v = 1; v < store.pairStart.size(); ++v)
        store.pairStart[v] += store.pairStart[v - 1];
    for (const IndexSkip& skip : skips)
        if (report != nullptr)
            report(skip.boot != 0 ? "data set (boot)" : "data set (file)", skip.line, {},
                   ExtraLineProblem(skip.problem));
    store.records.assign(n, SignatureRecord{});
    for (size_t r = 0; r < n; ++r) {
        SignatureRecord& record = store.records[r];
        record.kind = kinds[r];
        record.pattern = store.displayBytes.data() + store.displayStart[r];
        record.length = uint8_t(std::min<uint32_t>(patterns[r].count, 255));
        record.name = names.data() + nameStart[r];
        record.routine = routines[r];
        record.flags = flags[r];
    }
    UseStoreTables(header.maxPairDistance, header.longestSpan);
    return true;
}

// The generated data set's records as added ones, for a run that names
// databases of its own beside it.
void AddGeneratedRecords()
{
    for (const SignatureRecord& record : store.records)
        store.names.emplace_back(record.name);
    store.records.clear();
    store.words = SearchClass{};
    store.pairs.clear();
    store.index = Index{};
    store.finished = false;
}

}   // namespace

std::vector<uint8_t> SerializeExtraIndex(std::span<const SkippedLine> skipped)
{
    std::vector<uint8_t> out;
    if (!store.finished || store.anchors.size() != store.records.size())
        return out;   // only an index built here
    IndexHeader header;
    header.layout = IndexLayout();
    header.records = uint32_t(store.records.size());
    header.elements = uint32_t(store.elements.size());
    header.filterBits = store.index.filterBits;
    header.bucketBits = store.index.bucketBits;
    header.maxDistance = store.index.maxDistance;
    header.maxPairDistance = store.index.maxPairDistance;
    header.longestSpan = store.index.longestSpan;
    out.resize(sizeof header);
    std::memcpy(out.data(), &header, sizeof header);
    std::vector<uint8_t> bytes(store.elements.size());
    std::vector<IndexSpecial> specials;
    for (uint32_t i = 0; i < store.elements.size(); ++i) {
        const Element& e = store.elements[i];
        bytes[i] = uint8_t((e.kind == ElementKind::Plain ? e.byte : 0) ^ ByteMask(i));
        if (e.kind != ElementKind::Plain)
            specials.push_back({i, e.min, e.max, uint32_t(e.kind)});
    }
    std::string names;
    std::vector<uint32_t> nameStart;
    std::vector<RepairRoutine> routines;
    std::vector<uint8_t> flags;
    for (const SignatureRecord& record : store.records) {
        nameStart.push_back(uint32_t(names.size()));
        names += record.name;
        names += '\0';
        routines.push_back(record.routine);
        flags.push_back(record.flags);
    }
    std::vector<uint32_t> wordOrder;
    for (const IndexEntry& e : store.words.entries)
        wordOrder.push_back(e.record << 3 | (e.distance - store.anchorDistance[e.record]));
    std::vector<uint32_t> pairOrder;
    for (const IndexEntry& e : store.pairs)
        pairOrder.push_back(e.record << 2 | (e.distance - store.anchorDistance[e.record]));
    std::vector<IndexSkip> skips;
    for (const SkippedLine& line : skipped)
        skips.push_back({line.boot ? 1u : 0u, line.line, uint32_t(line.problem)});
    PutTable(out, bytes.data(), bytes.size());
    PutTable(out, specials.data(), specials.size());
    PutTable(out, store.patterns.data(), store.patterns.size());
    PutTable(out, store.anchors.data(), store.anchors.size());
    PutTable(out, names.data(), names.size());
    PutTable(out, nameStart.data(), nameStart.size());
    PutTable(out, store.kinds.data(), store.kinds.size());
    PutTable(out, routines.data(), routines.size());
    PutTable(out, flags.data(), flags.size());
    PutTable(out, wordOrder.data(), wordOrder.size());
    PutTable(out, pairOrder.data(), pairOrder.size());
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
    if (!store.finished || store.records.empty() || length < MinPlainBytes)
        return {};
    Best best;
    Search(buffer, length, best);
    if (best.record == UINT32_MAX)
        return {};
    SignatureMatch match;
    match.record = &store.records[best.record];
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
    return store.finished ? uint32_t(store.records.size()) : 0;
}

bool IsExtraSignature(const SignatureRecord* record)
{
    return record != nullptr && !store.records.empty() && record >= store.records.data() &&
           record < store.records.data() + store.records.size();
}

void WipeExtraSignatures()
{
    std::fill(store.displayBytes.begin(), store.displayBytes.end(), uint8_t(0));
    for (Element& e : store.elements)
        e.byte = 0;
}

void ReleaseExtraSignatures()
{
    store = Store{};
}
