// Detectors for viruses that hide their body behind a short decryptor that
// changes from one infection to the next, or that pad their entry code with
// NOPs. Each reads the code at the program's entry, checks the decryptor's
// shape instruction by instruction and, where the body's key is known from
// the registers, decrypts a few bytes and compares them with known plain
// bytes.
//
//   1260 entry:  B8 kk kk   mov ax, key      B9 cc cc  mov cx, count
//                BF dd dd   mov di, body     ... 31 05 xor [di], ax ...
#include <cstring>

#include "platform/platform.h"
#include "signatures/internal/detector_reads.h"
#include "signatures/signatures.h"

namespace {

constexpr size_t TremorBytes = 512;
constexpr uint32_t TremorSmallestBody = 4000;   // file length minus entry offset
constexpr uint32_t TremorLargestBody = 4516;
constexpr size_t RegisterBytes = 20;
constexpr size_t EncryptedBytes = 20;
constexpr size_t PatternWords = 7;
constexpr size_t V2p6Bytes = 256;
constexpr size_t V2p6WalkBytes = 128;
constexpr size_t TequilaBytes = 128;
constexpr uint16_t TequilaCount = 0x0960;
constexpr size_t NecrosBytes = 21;
constexpr size_t EntryCodeBytes = 500;
constexpr uint16_t NotSeen = 0xFFFF;

const SignatureRecord* Record(size_t index)
{
    return DetectorRecords[index];
}

bool OneOf(uint8_t value, std::initializer_list<uint8_t> set)
{
    for (const uint8_t member : set)
        if (value == member)
            return true;
    return false;
}

// The first index from `from` in [from, from + positions) whose byte pair
// is one of pairs (low byte first), or -1.
int64_t FindPair(const ReadBytes& code, int64_t from, int positions, std::initializer_list<uint16_t> pairs)
{
    for (int64_t i = from; i < from + positions; ++i)
        for (const uint16_t pair : pairs)
            if (code.WordAt(i) == pair && code.Holds(i, 2))
                return i;
    return -1;
}

uint8_t FoldCase(uint8_t value)
{
    return value >= 'A' && value <= 'Z' ? uint8_t(value + ('a' - 'A')) : value;
}

// 1260 and Casper: the registers lead to the encrypted body, whose first
// seven words are undone with the changing AX and CX.
const SignatureRecord* DetectEncryptedBody(FileHandle file, size_t recordIndex)
{
    const SignatureRecord* record = Record(recordIndex);
    uint8_t bytes[EncryptedBytes];
    DecryptorRegisters registers;
    if (record == nullptr || record->pattern == nullptr || !ReadDecryptorRegisters(file, bytes, registers))
        return nullptr;
    (void)SeekOrRewind(file, int32_t(registers.di), SeekOrigin::Start);
    const ReadBytes body = ReadFresh(file, bytes);
    if (body.count < PatternWords)
        return nullptr;
    uint16_t ax = registers.ax;
    uint16_t cx = registers.cx;
    for (size_t k = 0; k < PatternWords; ++k) {
        const auto word = uint16_t((bytes[k] | bytes[k + 1] << 8) ^ ax ^ cx);
        bytes[k] = uint8_t(word);
        bytes[k + 1] = uint8_t(word >> 8);
        --cx;
        ++ax;
    }
    return FindEncryptedPattern(record->pattern, record->length, bytes, uint16_t(body.count)) ? record : nullptr;
}

bool IsV2p6Filler(uint8_t value)
{
    return OneOf(value, {0x90, 0xF5, 0xF8, 0xF9, 0xFB, 0xFC});
}

struct V2p6Walk {
    int64_t loop = -1;   // where the LOOP stands, -1 when none was met
    bool systemCall = false;
    int exclusiveOrs = 0;
    int moves = 0;
    int increments = 0;
};

// Marks fillers as FFh and blanks the immediates of moves, up to the LOOP.
V2p6Walk WalkV2p6(uint8_t* bytes, size_t count)
{
    V2p6Walk walk;
    const ReadBytes code{bytes, count};
    auto blank = [&](size_t at) {
        if (at < count)
            bytes[at] = 0x90;
    };
    for (size_t i = 0; i < V2p6WalkBytes && i < count; ++i) {
        const uint8_t op = bytes[i];
        if (op == 0xE2 && !OneOf(code.At(int64_t(i) - 1), {0xB8, 0xB9}) &&
            !OneOf(code.At(int64_t(i) - 2), {0xB8, 0xB9})) {
            walk.loop = int64_t(i);
            return walk;
        }
        if (IsV2p6Filler(op))
            bytes[i] = 0xFF;
        if (op == 0xCD && code.At(int64_t(i) + 1) == 0x21) {
            walk.systemCall = true;
            return walk;
        }
        switch (bytes[i] >> 4) {
        case 0x3:
            ++walk.exclusiveOrs;
            break;
        case 0xB:
            ++walk.moves;
            blank(i + 1);
            if (bytes[i] != 0xB4 && code.At(int64_t(i) + 2) != 0xE2)
                blank(i + 2);
            break;
        case 0x4:
            ++walk.increments;
            break;
        default:
            break;
        }
    }
    return walk;
}

// The loop body from q up to the byte before the LOOP: fillers, operations
// with their operands, and one-byte register instructions only. The walk
// must arrive at that byte exactly; an operand that carries it past the
// byte is no loop body of this decryptor.
bool IsV2p6LoopBody(const ReadBytes& code, int64_t q, int64_t loop)
{
    const int64_t last = loop - 1;
    while (q < last) {
        const uint8_t op = code.At(q);
        if (op == 0xFF) {
            q += 1;
        } else if (op >> 4 == 0x3) {
            const uint8_t mode = code.At(q + 1) >> 6;
            q += mode == 2 ? 4 : mode == 1 ? 3 : 2;
        } else if ((op & 0x40) != 0) {
            q += 1;
        } else {
            return false;
        }
    }
    return q == last;
}

struct TequilaWalk {
    uint16_t bx = NotSeen;
    uint16_t si = NotSeen;
    uint16_t cx = NotSeen;
    uint16_t moves[2] = {};
    int moveCount = 0;
    uint8_t expected = 0;   // operand byte the decrypting ADD or XOR must have
};

enum class Step : uint8_t { Next, Found, Fails };

// One byte of the Tequila walk at i; advances i.
Step TequilaStep(const ReadBytes& code, size_t& i, TequilaWalk& walk, uint16_t initialIp)
{
    const uint8_t op = code.At(int64_t(i));
    switch (op) {
    case 0xBB:   // mov bx, imm16
    case 0xBE:   // mov si, imm16
        if (walk.moveCount == 2)
            return Step::Fails;
        walk.moves[walk.moveCount++] = code.WordAt(int64_t(i) + 1);
        (op == 0xBB ? walk.bx : walk.si) = code.WordAt(int64_t(i) + 1);
        i += 3;
        return Step::Next;
    case 0xB9:   // mov cx, imm16
        if (walk.moveCount != 2)
            return Step::Fails;
        walk.cx = code.WordAt(int64_t(i) + 1);
        if (walk.cx != TequilaCount || walk.bx == NotSeen || walk.si == NotSeen || walk.moves[1] != initialIp ||
            uint16_t(walk.cx + walk.moves[0]) != walk.moves[1])
            return Step::Fails;
        i += 1;
        return Step::Next;
    case 0x8A:   // mov dl, [si] / mov dl, [bx]
        if (walk.bx == NotSeen || walk.si == NotSeen || walk.cx == NotSeen)
            return Step::Fails;
        if (code.At(int64_t(i) + 1) == 0x14)
            walk.expected = 0x17;
        else if (code.At(int64_t(i) + 1) == 0x17)
            walk.expected = 0x14;
        else
            return Step::Fails;
        i += 2;
        return Step::Next;
    case 0x00:   // add [bx], dl
    case 0x30:   // xor [bx], dl
        if (walk.expected == 0)
            return Step::Fails;
        return code.At(int64_t(i) + 1) == walk.expected ? Step::Found : Step::Fails;
    default:
        i += 1;
        return Step::Next;
    }
}

}   // namespace

const SignatureRecord* DetectTremor(FileHandle file)
{
    const uint32_t entry = SeekToEntryPoint(file);
    if (entry == 0)
        return nullptr;
    uint8_t bytes[TremorBytes];
    const ReadBytes code = ReadFresh(file, bytes);
    if (code.count < TremorBytes)
        return nullptr;
    int64_t p = -1;
    for (int64_t i = 0; i < 8 && p < 0; ++i)
        if (OneOf(code.At(i), {0x23, 0x85, 0x8D, 0xB9, 0xBB, 0xBD, 0xBE, 0xBF}))
            p = i;
    if (p < 0)
        return nullptr;
    // xor/sub [di], bx or [si], bx
    p = FindPair(code, p + 9, 8, {0x1D31, 0x1D29, 0x1C31, 0x1C29});
    if (p < 0)
        return nullptr;
    // xor bx, imm / add bx, imm / lea bx, [bx+d]
    p = FindPair(code, p + 2, 5, {0xF381, 0xC381, 0x5F8D});
    if (p < 0)
        return nullptr;
    p += 4;
    for (int64_t i = p; i < p + 12; ++i) {
        const uint8_t displacement = code.At(i + 1);
        if (OneOf(code.At(i), {0x75, 0x77, 0xE2}) && displacement > 0xEE && displacement < 0xF8) {
            const uint32_t length = LengthOfFile(file);
            const uint32_t body = length >= entry ? length - entry : 0;
            return body >= TremorSmallestBody && body <= TremorLargestBody ? Record(DetectorIndex::Tremor) : nullptr;
        }
    }
    return nullptr;
}

bool ReadDecryptorRegisters(FileHandle file, std::span<uint8_t> buffer, DecryptorRegisters& registers)
{
    registers = {};
    uint8_t start[3];
    const ReadBytes jump = ReadAtStart(file, start);
    if (jump.At(0) != 0xE9 || jump.count < 3)
        return false;
    (void)SeekOrRewind(file, int32_t(uint32_t(jump.WordAt(1)) + 3), SeekOrigin::Start);
    const ReadBytes code = ReadFresh(file, buffer.first(std::min(buffer.size(), RegisterBytes)));
    for (size_t i = 0; i < code.count;) {
        const uint8_t op = code.At(int64_t(i));
        if ((op == 0xB8 || op == 0xB9 || op == 0xBF) && code.Holds(int64_t(i) + 1, 2)) {
            const uint16_t value = code.WordAt(int64_t(i) + 1);
            (op == 0xB8 ? registers.ax : op == 0xB9 ? registers.cx : registers.di) = value;
            i += 3;
        } else {
            i += 1;
        }
    }
    if (registers.ax == 0 || registers.cx == 0 || registers.di == 0)
        return false;
    registers.di = uint16_t(registers.di - 0x100);
    return true;
}

bool FindEncryptedPattern(const uint8_t* pattern, uint16_t patternLength, const uint8_t* buffer, uint16_t length)
{
    if (patternLength == 0 || patternLength > length)
        return false;
    for (size_t k = 0; k + patternLength <= length; ++k) {
        if (buffer[k] != pattern[0])
            continue;
        size_t j = 1;
        while (j < patternLength && FoldCase(buffer[k + j]) == FoldCase(pattern[j]))
            ++j;
        if (j == patternLength)
            return true;
    }
    return false;
}

const SignatureRecord* Detect1260(FileHandle file)
{
    return DetectEncryptedBody(file, DetectorIndex::Chameleon1260);
}

const SignatureRecord* DetectCasper(FileHandle file)
{
    return DetectEncryptedBody(file, DetectorIndex::Casper);
}

const SignatureRecord* DetectV2P6(FileHandle file)
{
    uint8_t start[3];
    const ReadBytes jump = ReadAtStart(file, start);
    if (jump.At(0) != 0xE9)
        return nullptr;
    (void)SeekOrRewind(file, int32_t(jump.WordAt(1)), SeekOrigin::Current);
    uint8_t bytes[V2p6Bytes];
    const ReadBytes code = ReadFresh(file, bytes);
    if (code.count == 0 || bytes[0] == 0xE8)
        return nullptr;
    const V2p6Walk walk = WalkV2p6(bytes, code.count);
    if (walk.systemCall || walk.exclusiveOrs == 0 || (walk.exclusiveOrs > 2 && walk.moves != 3) ||
        walk.increments == 0 || walk.loop < 0)
        return nullptr;
    const uint8_t displacement = code.At(walk.loop + 1);
    const int t = 254 - int(displacement);
    if (t < 4 || displacement == 0xFF || t > walk.loop)
        return nullptr;
    return IsV2p6LoopBody(code, walk.loop - t, walk.loop) ? Record(DetectorIndex::V2P6) : nullptr;
}

const SignatureRecord* DetectTequila(FileHandle file)
{
    uint8_t header[ProgramHeaderBytes];
    const ReadBytes fields = ReadAtStart(file, header);
    if (fields.count < ProgramHeaderBytes || header[0] != 'M' || header[1] != 'Z')
        return nullptr;
    (void)SeekOrRewind(file, int32_t(EntryOffset(header)), SeekOrigin::Start);
    uint8_t bytes[TequilaBytes];
    const ReadBytes code = ReadFresh(file, bytes);
    TequilaWalk walk;
    const uint16_t initialIp = fields.WordAt(0x14);
    for (size_t i = 0; i < code.count;) {
        const Step step = TequilaStep(code, i, walk, initialIp);
        if (step != Step::Next)
            return step == Step::Found ? Record(DetectorIndex::Tequila) : nullptr;
    }
    return nullptr;
}

const SignatureRecord* DetectNecros(FileHandle file)
{
    uint8_t bytes[NecrosBytes];
    const ReadBytes code = ReadAtStart(file, bytes);
    if (code.count < NecrosBytes)
        return nullptr;
    if (!OneOf(bytes[0], {0xB8, 0xB9, 0xBA, 0xBD}) || bytes[13] != 0x31 || bytes[20] != 0x75)
        return nullptr;
    for (size_t k = 15; k <= 18; ++k)
        if (bytes[k] == 0xEB && bytes[k + 1] == 0x00)   // jmp short $+2
            return Record(DetectorIndex::Necros);
    return nullptr;
}

const SignatureRecord* ScanNopStripped(FileHandle file)
{
    uint8_t start[ProgramHeaderBytes];
    const ReadBytes first = ReadAtStart(file, std::span<uint8_t>(start).first(3));
    if (IsExeMark(first)) {
        const ReadBytes header = ReadAtStart(file, start);
        if (header.count < ProgramHeaderBytes)
            return nullptr;
        (void)SeekOrRewind(file, int32_t(EntryOffset(start)), SeekOrigin::Start);
    } else if (first.At(0) == 0xE9) {
        (void)SeekOrRewind(file, int16_t(uint16_t(first.WordAt(1) + 3)), SeekOrigin::Start);
    }
    uint8_t bytes[EntryCodeBytes];
    const ReadBytes code = ReadFresh(file, bytes);
    if (code.count == 0 || !OneOf(bytes[0], {0xBA, 0x90, 0xE8}))
        return nullptr;
    size_t kept = 0;
    for (size_t i = 0; i < code.count; ++i)
        if (bytes[i] != 0x90)
            bytes[kept++] = bytes[i];
    if (kept < 10)
        return nullptr;
    return FindSignature(bytes, uint16_t(kept)).record;
}
