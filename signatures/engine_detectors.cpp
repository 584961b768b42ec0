// Detectors for encryption engines that write a different decryptor for
// every infection: the Mutation Engine (its decryptors are walked
// instruction by instruction and must load, change and store one memory
// word), the TPE and NuKE encryptors (the plain words their decryptors begin
// with are recognised under any key by sums and exclusive-ors), and the S_Bug
// decryptor (a run of prefix-and-filler pairs before a short jump).
//
//   Mutation Engine:  50 push ax ... 8B 05 mov ax,[di] ... 31 05 xor [di],ax
//                     ... 47 inc di ... 75 F0 jnz back ... C3 ret
#include <cstring>
#if defined(__SSE2__)
#include <emmintrin.h>
#endif

#include "platform/platform.h"
#include "signatures/internal/detector_reads.h"
#include "signatures/signatures.h"

const KnownPlaintextSet TpePlaintext = {
    0x9D36, 0x7E97, 0x2102, {0xFAF5, 0xF9F8, 0x90B5, 0xB1B9}, {0xFCFA, 0xF5F9, 0xF890},
};
const KnownPlaintextSet NukePlaintext = {
    0xF754, 0x56F3, 0x3F0C, {0xDB87, 0xED8B, 0xFF8B, 0xF68B}, {0x87DB, 0x87ED, 0x8BFF},
};

namespace {

bool mteOpcodeTableBuilt = false;

constexpr size_t MteBytes = 256;
constexpr int MaxMtePasses = 5;
constexpr size_t MteRemembered = 5;
constexpr size_t EncryptorBytes = 1024;
constexpr size_t LoopSearch = 81;
constexpr size_t SBugBytes = 4500;
constexpr uint8_t SBugPairs = 15;
constexpr uint8_t SBugJumpReach = 0x30;

void BuildMteOpcodeTable()
{
    struct Group {
        uint8_t value;
        std::initializer_list<uint8_t> opcodes;
    };
    const Group groups[] = {
        {1, {0x26, 0x2E, 0x36, 0x3E, 0x40, 0x43, 0x45, 0x46, 0x47, 0x48, 0x4B, 0x4D, 0x4E, 0x4F, 0x50, 0x51,
             0x52, 0x53, 0x55, 0x56, 0x57, 0x58, 0x59, 0x5A, 0x5D, 0x90, 0x91, 0x93, 0x95, 0x96, 0x97, 0xCB}},
        {2, {0x01, 0x03, 0x09, 0x0B, 0x21, 0x23, 0x2A, 0x73, 0x85, 0x8A, 0xB1, 0xD1, 0xD3, 0xE2}},
        {3, {0x05, 0x0D, 0x25, 0x2D, 0x35, 0x80, 0x83, 0xB8, 0xBA, 0xBB, 0xBD, 0xBE, 0xBF}},
        {4, {0x81, 0x87, 0x89}},
        {MteOpcode::Call, {0xE8}},
        {MteOpcode::WithOperand, {0x29, 0x2B, 0x31, 0x33, 0x8B, 0xF7}},
        {MteOpcode::ConditionalJump, {0x75}},
        {MteOpcode::Return, {0xC3}},
    };
    std::memset(signatureState.MteOpcodeTable, 0, sizeof signatureState.MteOpcodeTable);
    for (const Group& group : groups)
        for (const uint8_t opcode : group.opcodes)
            signatureState.MteOpcodeTable[opcode] = group.value;
    mteOpcodeTableBuilt = true;
}

// The memory operations one walk of a decryptor has met, and the operands
// (mod-r/m byte and displacement) of the first and the second of them.
struct MteCounts {
    int loads = 0;
    int stores = 0;
    int subtractions = 0;
    int negations = 0;
    int exclusiveOrs = 0;
    uint8_t first[3] = {};
    uint8_t second[3] = {};
    [[nodiscard]] int Sum() const { return loads + stores + subtractions + negations + exclusiveOrs; }
};

// What the passes over one file share: counts at forward jumps that were
// followed and led nowhere, so that a later pass walks over them instead.
struct MtePasses {
    uint16_t remembered[MteRemembered] = {};
    size_t slot = 0;
    uint16_t savedCount = 0;
    bool pending = false;
    [[nodiscard]] bool Remembers(int count) const
    {
        for (const uint16_t value : remembered)
            if (value != 0 && value == count)
                return true;
        return false;
    }
};

void KeepOperand(const ReadBytes& code, int64_t p, uint8_t (&operand)[3])
{
    for (int64_t i = 0; i < 3; ++i)
        operand[i] = code.At(p + 1 + i);
}

bool IsMteStart(uint8_t value)
{
    switch (value) {
    case 0x50:
    case 0x51:
    case 0x52:
    case 0x53:
    case 0x55:
    case 0x56:
    case 0x57:   // push
    case 0xB8:
    case 0xBA:
    case 0xBB:
    case 0xBD:
    case 0xBE:
    case 0xBF:   // mov reg, imm16
        return true;
    default:
        return false;
    }
}

// Positions the file where the decryptor is looked for.
void SeekMteEntry(FileHandle file)
{
    uint8_t start[ProgramHeaderBytes];
    const ReadBytes first = ReadAtStart(file, std::span<uint8_t>(start).first(4));
    if (IsExeMark(first)) {
        const ReadBytes header = ReadAtStart(file, start);
        if (header.count >= ProgramHeaderBytes)
            (void)SeekOrRewind(file, int32_t(EntryOffset(start) & 0xFFFFF), SeekOrigin::Start);
    } else if (first.At(0) == 0xE9) {
        (void)SeekOrRewind(file, uint16_t(first.WordAt(1) + 3), SeekOrigin::Start);
    } else if (signatureState.MteOpcodeTable[first.At(0)] <= 1 && first.At(1) == 0xE9) {
        (void)SeekOrRewind(file, uint16_t(first.WordAt(2) + 4), SeekOrigin::Start);
    } else {
        (void)DosSeek(file, 0, SeekOrigin::Start);
    }
}

// An operation with a memory or register operand; false ends the pass.
bool MteOperation(const ReadBytes& code, int64_t p, MteCounts& counts, int64_t& length)
{
    const uint8_t op = code.At(p);
    if ((code.At(p + 1) & 0xC0) == 0xC0) {
        length = 2;
        return true;
    }
    length = 4;
    switch (op) {
    case 0x31:   // xor [..], reg
        ++counts.exclusiveOrs;
        break;
    case 0x29:   // sub [..], reg
        ++counts.subtractions;
        break;
    case 0x33:
    case 0x8B:
    case 0x2B:   // xor / mov / sub reg, [..]
        ++counts.loads;
        break;
    case 0xF7:   // neg word [..]
        ++counts.negations;
        if (counts.subtractions == 0 || counts.loads + counts.stores + counts.negations + counts.exclusiveOrs > 1)
            return false;
        KeepOperand(code, p, counts.second);
        return true;
    default:
        return true;
    }
    if (counts.Sum() > 1)
        return false;
    KeepOperand(code, p, counts.first);
    return true;
}

// A backward JNZ ends the walk when it closes a loop over code that has
// loaded and changed memory.
bool ClosesMteLoop(const ReadBytes& code, int64_t p, const MteCounts& counts)
{
    const uint8_t displacement = code.At(p + 1);
    const int64_t target = p + 2 + int8_t(displacement);
    return counts.loads + counts.subtractions + counts.exclusiveOrs != 0 &&
           counts.exclusiveOrs + counts.negations + counts.stores != 0 && displacement <= 0xF9 &&
           ((p + displacement + 2) & 0xFF) <= 0x80 && signatureState.MteOpcodeTable[code.At(target)] != 0;
}

// One walk over the code read; true when it ends on a return, a call or a
// closed loop with the counts of one decryptor.
bool WalkMteDecryptor(const ReadBytes& code, MteCounts& counts, MtePasses& passes)
{
    if (!IsMteStart(code.At(0)))
        return false;
    int64_t p = 0;
    int c = int(code.count);
    while (c > 0) {
        const uint8_t op = code.At(p);
        const uint8_t t = signatureState.MteOpcodeTable[op];
        int64_t length = 0;
        if (t == 0)
            return false;
        if (t == MteOpcode::Call || t == MteOpcode::Return)
            return true;
        if (t <= 4) {
            length = t;
        } else if (t == MteOpcode::WithOperand) {
            if (!MteOperation(code, p, counts, length))
                return false;
        } else if (code.At(p + 1) >= 0x80) {
            if (ClosesMteLoop(code, p, counts))
                return true;
            length = 2;
        } else {
            const uint8_t displacement = code.At(p + 1);
            if (signatureState.MteOpcodeTable[code.At(p + displacement + 2)] == 0 || passes.Remembers(c)) {
                length = 2;
            } else {
                length = displacement + 2;
                passes.slot = 3;
                for (size_t k = 0; k < 3 && passes.slot == 3; ++k)
                    if (passes.remembered[k] == 0)
                        passes.slot = k;
                passes.savedCount = uint16_t(c);
                passes.pending = true;
            }
        }
        if (op == 0x89 || op == 0x87) {   // mov [..], reg / xchg [..], reg
            ++counts.stores;
            if (counts.loads == 0 || counts.stores + counts.subtractions + counts.negations + counts.exclusiveOrs > 1)
                return false;
            KeepOperand(code, p, counts.second);
        }
        p += length;
        c -= int(length);
    }
    return false;
}

bool IsMteDecryptor(const MteCounts& counts)
{
    const bool sameOperand = std::memcmp(counts.first, counts.second, 3) == 0;
    const bool sameTarget = std::memcmp(counts.first + 1, counts.second + 1, 2) == 0;
    return (counts.loads == 1 && counts.stores == 1 && sameOperand) || counts.exclusiveOrs == 1 ||
           (counts.subtractions == 1 && counts.negations == 1 && sameTarget);
}

// Reads 1024 bytes; a short read gives none.
bool ReadEncryptorBlock(FileHandle file, uint8_t (&bytes)[EncryptorBytes])
{
    return ReadFresh(file, bytes).count == EncryptorBytes;
}

bool HasShortBackwardLoop(const uint8_t (&bytes)[EncryptorBytes])
{
    for (size_t j = 0; j < LoopSearch; ++j)
        if ((bytes[j] == 0xE2 || bytes[j] == 0x75) && bytes[j + 1] > 0xE0)   // loop / jnz back
            return true;
    return false;
}

bool IsSBugPrefix(uint8_t value)
{
    return value == 0x26 || value == 0x2E || value == 0x3E;   // es: cs: ds:
}

bool IsSBugFiller(uint8_t value)
{
    switch (value) {
    case 0x42:
    case 0x43:
    case 0x45:
    case 0x46:
    case 0x4A:
    case 0x4B:
    case 0x4C:
    case 0x4D:   // inc/dec
    case 0x90:
    case 0xF5:
    case 0xF8:
    case 0xF9:
    case 0xFA:
    case 0xFB:
    case 0xFC:
        return true;
    default:
        return false;
    }
}

uint16_t Word(const uint8_t* bytes, size_t at)
{
    return uint16_t(bytes[at] | bytes[at + 1] << 8);
}

// The seven tests of one window; all arithmetic modulo 2^16.
bool WindowPasses(uint16_t sum, uint16_t exclusiveOr, const uint16_t (&c)[4], const KnownPlaintextSet& set)
{
    const uint16_t* a = set.a;
    const uint16_t* b = set.b;
    auto u = [](int value) { return uint16_t(value); };
    if (exclusiveOr == set.x && u(c[0] ^ c[1]) == u(a[0] ^ a[1]) && u(c[2] ^ c[3]) == u(a[2] ^ a[3]))
        return true;
    if (u(sum + 8 * (a[0] - c[0])) == set.s1 && u(c[1] - c[0]) == u(a[1] - a[0]) && u(c[2] - c[1]) == u(a[2] - a[1]))
        return true;
    if (u(sum + 8 * (c[0] - a[0])) == set.s1 && u(c[0] + c[1]) == u(a[0] + a[1]) && u(c[1] + c[2]) == u(a[1] + a[2]))
        return true;
    if (u(sum + 8 * (b[0] - c[0])) == set.s2 && u(c[1] - c[0]) == u(b[1] - b[0]) && u(c[2] - c[1]) == u(b[2] - b[1]))
        return true;
    if (u(sum + 8 * (c[0] - b[0])) == set.s2 && u(c[0] + c[1]) == u(b[0] + b[1]) && u(c[1] + c[2]) == u(b[1] + b[2]))
        return true;
    const uint16_t va = u(c[0] - a[0]);
    const uint16_t da = u(c[1] - a[1] - va);
    if (u(set.s1 + 8 * va + 28 * da) == sum && u(a[2] + va + 2 * da) == c[2])
        return true;
    const uint16_t vb = u(c[0] - b[0]);
    const uint16_t db = u(c[1] - b[1] - vb);
    return u(set.s2 + 8 * vb + 28 * db) == sum && u(b[2] + vb + 2 * db) == c[2];
}

// What every one of the seven tests needs of the window's last words alone,
// whatever the key: test 1 the exclusive-or of c0 and c1; tests 2 and 4 the
// difference c1 - c0; tests 3 and 5 the sum c0 + c1; tests 6 and 7 the
// second difference c0 - 2 c1 + c2 (from c2 - a2 = 2 (c1 - a1) - (c0 - a0)).
// A window none of them holds for passes no test, so most windows are passed
// over with four comparisons.
struct PlaintextFilter {
    uint16_t exclusiveOr = 0;
    uint16_t differenceA = 0;
    uint16_t differenceB = 0;
    uint16_t sumA = 0;
    uint16_t sumB = 0;
    uint16_t secondA = 0;
    uint16_t secondB = 0;
};

PlaintextFilter FilterOf(const KnownPlaintextSet& set)
{
    const uint16_t* a = set.a;
    const uint16_t* b = set.b;
    auto u = [](int value) { return uint16_t(value); };
    return {u(a[0] ^ a[1]),           u(a[1] - a[0]), u(b[1] - b[0]),
            u(a[0] + a[1]),           u(b[0] + b[1]), u(a[0] - 2 * a[1] + a[2]),
            u(b[0] - 2 * b[1] + b[2])};
}

bool MayPass(const PlaintextFilter& f, uint16_t c0, uint16_t c1, uint16_t c2)
{
    const auto difference = uint16_t(c1 - c0);
    const auto sum = uint16_t(c0 + c1);
    const auto second = uint16_t(c0 - 2 * c1 + c2);
    return uint16_t(c0 ^ c1) == f.exclusiveOr || difference == f.differenceA || difference == f.differenceB ||
           sum == f.sumA || sum == f.sumB || second == f.secondA || second == f.secondB;
}

}   // namespace

const SignatureRecord* DetectMutationEngine(FileHandle file)
{
    if (!mteOpcodeTableBuilt)
        BuildMteOpcodeTable();
    MtePasses passes;
    uint8_t bytes[MteBytes];
    for (int pass = 0; pass < MaxMtePasses; ++pass) {
        SeekMteEntry(file);
        const ReadBytes code = ReadFresh(file, bytes);
        MteCounts counts;
        if (WalkMteDecryptor(code, counts, passes) && IsMteDecryptor(counts))
            return DetectorRecords[DetectorIndex::MutationEngine];
        // A forward jump that was followed and led nowhere is walked over in
        // the next pass.
        if (!passes.pending || passes.remembered[passes.slot] != 0)
            return nullptr;
        passes.remembered[passes.slot] = passes.savedCount;
    }
    return nullptr;
}

#if defined(__SSE2__)
// The words at the eight positions from at, as 16-bit lanes.
__m128i WordsAt(const uint8_t* at)
{
    const __m128i zero = _mm_setzero_si128();
    const __m128i low = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(at)), zero);
    const __m128i high = _mm_unpacklo_epi8(_mm_loadl_epi64(reinterpret_cast<const __m128i*>(at + 1)), zero);
    return _mm_or_si128(low, _mm_slli_epi16(high, 8));
}

// MayPass at the eight positions from i (i + 9 <= length), as a mask with
// two bits for each position that may pass.
unsigned MayPassAt8(const PlaintextFilter& f, const uint8_t* buffer, uint32_t i)
{
    const __m128i c0 = WordsAt(buffer + i);
    const __m128i c1 = WordsAt(buffer + i - 2);
    const __m128i c2 = WordsAt(buffer + i - 4);
    const __m128i difference = _mm_sub_epi16(c1, c0);
    const __m128i sum = _mm_add_epi16(c0, c1);
    const __m128i second = _mm_add_epi16(_mm_sub_epi16(c0, _mm_add_epi16(c1, c1)), c2);
    auto is = [](__m128i lanes, uint16_t value) { return _mm_cmpeq_epi16(lanes, _mm_set1_epi16(int16_t(value))); };
    const __m128i any =
        _mm_or_si128(_mm_or_si128(_mm_or_si128(is(_mm_xor_si128(c0, c1), f.exclusiveOr), is(difference, f.differenceA)),
                                  _mm_or_si128(is(difference, f.differenceB), is(sum, f.sumA))),
                     _mm_or_si128(_mm_or_si128(is(sum, f.sumB), is(second, f.secondA)), is(second, f.secondB)));
    return unsigned(_mm_movemask_epi8(any));
}
#endif

// The seven tests at one position, with the window's sum and exclusive-or
// taken afresh: the eight words at i, i - 2, ... i - 14.
bool PassesAt(const uint8_t* buffer, uint32_t i, const KnownPlaintextSet& set)
{
    uint16_t sum = 0;
    uint16_t exclusiveOr = 0;
    for (uint32_t at = i - 14; at <= i; at += 2) {
        sum = uint16_t(sum + Word(buffer, at));
        exclusiveOr ^= Word(buffer, at);
    }
    const uint16_t c[4] = {Word(buffer, i), Word(buffer, i - 2), Word(buffer, i - 4), Word(buffer, i - 6)};
    return WindowPasses(sum, exclusiveOr, c, set);
}

int32_t KnownPlaintextTest(const uint8_t* buffer, uint16_t length, const KnownPlaintextSet& set)
{
    const PlaintextFilter filter = FilterOf(set);
    uint32_t from = 16;
#if defined(__SSE2__)
    // Eight positions at a time through the filter; a position that may
    // pass is tested whole, in order.
    for (; from + 9 <= length; from += 8) {
        // One bit of each lane's two.
        for (unsigned may = MayPassAt8(filter, buffer, from) & 0x5555u; may != 0; may &= may - 1) {
            const uint32_t i = from + unsigned(__builtin_ctz(may)) / 2;
            if (PassesAt(buffer, i, set))
                return int32_t(i);
        }
    }
#endif
    // Sums and exclusive-ors of the windows at even and at odd positions,
    // each slid by one word per step of its own parity.
    uint16_t sums[2] = {};
    uint16_t exclusiveOrs[2] = {};
    for (uint32_t i = from; i + 2 <= length; ++i) {
        uint16_t& sum = sums[i & 1];
        uint16_t& exclusiveOr = exclusiveOrs[i & 1];
        if (i < from + 2) {
            for (uint32_t at = i - 14; at <= i; at += 2) {
                sum = uint16_t(sum + Word(buffer, at));
                exclusiveOr ^= Word(buffer, at);
            }
        } else {
            sum = uint16_t(sum - Word(buffer, i - 16) + Word(buffer, i));
            exclusiveOr ^= uint16_t(Word(buffer, i - 16) ^ Word(buffer, i));
        }
        const uint16_t c0 = Word(buffer, i);
        const uint16_t c1 = Word(buffer, i - 2);
        const uint16_t c2 = Word(buffer, i - 4);
        if (!MayPass(filter, c0, c1, c2))
            continue;
        const uint16_t c[4] = {c0, c1, c2, Word(buffer, i - 6)};
        if (WindowPasses(sum, exclusiveOr, c, set))
            return int32_t(i);
    }
    return NoPlaintextWindow;
}

const SignatureRecord* DetectTpeNuke(FileHandle file)
{
    if (SeekToEntryPoint(file) == 0)
        return nullptr;
    uint8_t bytes[EncryptorBytes];
    if (!ReadEncryptorBlock(file, bytes))
        return nullptr;
    const SignatureRecord* tpe = DetectorRecords[DetectorIndex::TpeEncryptor];
    const SignatureRecord* nuke = DetectorRecords[DetectorIndex::NukeEncryptor];
    if (KnownPlaintextTest(bytes, EncryptorBytes, TpePlaintext) != NoPlaintextWindow)
        return tpe;
    const bool loop = HasShortBackwardLoop(bytes);
    if (loop && KnownPlaintextTest(bytes, EncryptorBytes, NukePlaintext) != NoPlaintextWindow)
        return nuke;
    (void)SeekOrRewind(file, -int32_t(EncryptorBytes), SeekOrigin::End);
    if (!ReadEncryptorBlock(file, bytes))
        return nullptr;
    if (KnownPlaintextTest(bytes, EncryptorBytes, TpePlaintext) != NoPlaintextWindow)
        return tpe;
    if (loop && KnownPlaintextTest(bytes, EncryptorBytes, NukePlaintext) != NoPlaintextWindow)
        return nuke;
    return nullptr;
}

const SignatureRecord* DetectSBug(FileHandle file)
{
    uint8_t start[ProgramHeaderBytes];
    const ReadBytes first = ReadAtStart(file, std::span<uint8_t>(start).first(3));
    if (IsExeMark(first)) {
        if (ReadAtStart(file, start).count < ProgramHeaderBytes)
            return nullptr;
        (void)SeekOrRewind(file, int32_t(EntryOffset(start)), SeekOrigin::Start);
    } else if (first.At(0) == 0xE9) {
        (void)SeekOrRewind(file, uint16_t(first.WordAt(1) + 3), SeekOrigin::Start);
    } else {
        return nullptr;
    }
    uint8_t bytes[SBugBytes];
    const ReadBytes code = ReadFresh(file, bytes);
    if (code.count == 0 || !(IsSBugPrefix(bytes[0]) || IsSBugFiller(bytes[0])))
        return nullptr;
    int pairs = 0;
    bool jump = false;
    int64_t budget = int64_t(code.count);
    for (size_t i = 0; budget > 0 && i < code.count && !jump;) {
        const bool next = i + 1 < code.count;
        const uint8_t following = code.At(int64_t(i) + 1);
        if (bytes[i] == 0xEB && next) {   // jmp short
            jump = following < SBugJumpReach;
            i += 2, budget -= 1;
        } else if (IsSBugPrefix(bytes[i]) && next) {
            const bool pair = IsSBugPrefix(following) || IsSBugFiller(following);
            pairs += pair ? 1 : 0;
            i += 2, budget -= pair ? 3 : 2;
        } else {
            i += 1, budget -= 1;
        }
    }
    return jump && pairs >= SBugPairs ? DetectorRecords[DetectorIndex::SBugDecryptor] : nullptr;
}

void ResetDetectorState()
{
    std::memset(signatureState.MteOpcodeTable, 0, sizeof signatureState.MteOpcodeTable);
    mteOpcodeTableBuilt = false;
}
