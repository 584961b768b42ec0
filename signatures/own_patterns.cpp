// Whether a hit is one of the program's own patterns: while it runs, its
// pattern stores lie in memory in plain form, and a walk of memory finds
// every pattern there. A hit is taken for the program's own when the bytes
// around it go on as the store goes on around the same bytes, for more than
// any virus could share with it: a pattern alone, or a pattern with a few
// of the store's bytes beside it, is a real find.
#include <algorithm>
#include <cstring>

#include "signatures/internal/builtin_data.h"
#include "signatures/signatures.h"

namespace {

// Bytes around the hit, before and after it together, that must equal the
// store's: more than the longest run of neighbouring patterns a virus could
// carry by chance.
constexpr size_t OwnCopyContext = 64;

// True when the store placed with its byte at at over bytes[offset] matches
// around the hit of length bytes for OwnCopyContext bytes.
bool MatchesAround(std::span<const uint8_t> bytes, size_t offset, size_t length, std::span<const uint8_t> store,
                   size_t at)
{
    size_t context = 0;
    for (size_t k = 1; k <= offset && k <= at && context < OwnCopyContext; ++k, ++context)
        if (bytes[offset - k] != store[at - k])
            break;
    for (size_t k = length; offset + k < bytes.size() && at + k < store.size() && context < OwnCopyContext;
         ++k, ++context)
        if (bytes[offset + k] != store[at + k])
            break;
    return context >= OwnCopyContext;
}

bool LiesInStore(std::span<const uint8_t> bytes, size_t offset, const SignatureRecord& record,
                 std::span<const uint8_t> store)
{
    const std::span<const uint8_t> hit = bytes.subspan(offset, record.length);
    // The record's own place first: where a copy of the store is hit.
    if (record.pattern >= store.data() && record.pattern + record.length <= store.data() + store.size() &&
        MatchesAround(bytes, offset, record.length, store, size_t(record.pattern - store.data())))
        return true;
    for (auto at = store.begin();; ++at) {
        at = std::search(at, store.end(), hit.begin(), hit.end());
        if (at == store.end())
            return false;
        if (MatchesAround(bytes, offset, record.length, store, size_t(at - store.begin())))
            return true;
    }
}

}   // namespace

bool IsOwnPatternCopy(std::span<const uint8_t> bytes, size_t offset, const SignatureRecord& record)
{
    if (record.length == 0 || offset > bytes.size() || bytes.size() - offset < record.length)
        return false;
    return LiesInStore(bytes, offset, record, {exactPatternStore, exactPatternStoreSize}) ||
           LiesInStore(bytes, offset, record, {wildcardPatternStore, wildcardPatternStoreSize});
}
