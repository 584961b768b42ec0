// Programs for the special detectors; see detector_fixtures.h. Machine code
// is written with the instruction beside it; everything else in a file is
// zero bytes, which none of the detectors take for code of theirs.
#include "tests/support/detector_fixtures.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>

#include "signatures/signatures.h"
#include "tests/support/builders.h"

namespace {

void Put(std::vector<uint8_t>& bytes, size_t offset, const std::vector<uint8_t>& part)
{
    if (bytes.size() < offset + part.size())
        bytes.resize(offset + part.size());
    std::copy(part.begin(), part.end(), bytes.begin() + long(offset));
}

void PutWord(std::vector<uint8_t>& bytes, size_t offset, uint16_t value)
{
    Put(bytes, offset, {uint8_t(value), uint8_t(value >> 8)});
}

void Append(std::vector<uint8_t>& bytes, const std::vector<uint8_t>& part)
{
    bytes.insert(bytes.end(), part.begin(), part.end());
}

std::vector<uint8_t> Imm16(uint8_t op, uint16_t value)
{
    return {op, uint8_t(value), uint8_t(value >> 8)};
}

}   // namespace

const std::vector<uint8_t> Plain1260 = {0x8B, 0xEC, 0x83, 0xEC, 0x24, 0x51, 0xBA};
const std::vector<uint8_t> PlainCasper = {0xB4, 0x2A, 0xCD, 0x21, 0x81, 0xFA, 0x01};

std::vector<uint8_t> ComWithEntry(uint16_t entry, const std::vector<uint8_t>& code, size_t length)
{
    std::vector<uint8_t> bytes(std::max<size_t>(length, 3));
    Put(bytes, 0, Imm16(0xE9, uint16_t(entry - 3)));   // jmp entry
    Put(bytes, entry, code);
    bytes.resize(std::max<size_t>(length, 3));
    return bytes;
}

std::vector<uint8_t> ExeWithEntry(uint16_t ip, const std::vector<uint8_t>& code, size_t length, const char* mark)
{
    std::vector<uint8_t> bytes(length);
    bytes[0] = uint8_t(mark[0]);
    bytes[1] = uint8_t(mark[1]);
    PutWord(bytes, 0x02, uint16_t(length % 512));
    PutWord(bytes, 0x04, uint16_t((length + 511) / 512));
    PutWord(bytes, 0x08, 2);   // 32-byte header
    PutWord(bytes, 0x14, ip);
    PutWord(bytes, 0x16, 0);   // CS
    PutWord(bytes, 0x18, 0x1C);
    Put(bytes, 32 + size_t(ip), code);
    bytes.resize(length);
    return bytes;
}

std::vector<uint8_t> TremorCode()
{
    return Hex("BF 00 02"      // mov di, 0200h
               "B9 10 08"      // mov cx, 0810h
               "BB 34 12"      // mov bx, 1234h
               "2E"            // cs:
               "31 1D"         // xor [di], bx
               "81 C3 55 AA"   // add bx, 0AA55h
               "47 47"         // inc di, inc di
               "E2 F2");       // loop (back 14)
}

std::vector<uint8_t> TremorFile(uint32_t bodyLength)
{
    return ComWithEntry(0x100, TremorCode(), 0x100 + bodyLength);
}

void CryptSevenWords(uint8_t* bytes, uint16_t ax, uint16_t cx)
{
    for (size_t k = 0; k < 7; ++k) {
        const auto word = uint16_t((bytes[k] | bytes[k + 1] << 8) ^ ax ^ cx);
        bytes[k] = uint8_t(word);
        bytes[k + 1] = uint8_t(word >> 8);
        --cx;
        ++ax;
    }
}

std::vector<uint8_t> EncryptedBodyFile(const EncryptedBodyOptions& options)
{
    std::vector<uint8_t> decryptor;
    Append(decryptor, Imm16(0xB8, options.ax));   // mov ax, key
    Append(decryptor, Imm16(0xB9, options.cx));   // mov cx, count
    Append(decryptor, Imm16(0xBF, options.di));   // mov di, body
    Append(decryptor, Hex("31 05"                 // xor [di], ax
                          "47 47 48 49"));        // inc di, inc di, dec ax, dec cx
    std::vector<uint8_t> bytes = ComWithEntry(0x100, decryptor, 0x400);
    uint8_t body[20] = {};
    std::copy(options.plain.begin(), options.plain.end(), body);
    CryptSevenWords(body, uint16_t(options.ax ^ options.keyError), options.cx);
    std::copy(options.extraPlain.begin(), options.extraPlain.end(), body + 10);
    Put(bytes, size_t(uint16_t(options.di - 0x100)), std::vector<uint8_t>(body, body + sizeof body));
    bytes.resize(0x400);
    return bytes;
}

std::vector<uint8_t> V2p6Body()
{
    return Hex("30 24"   // xor [si], ah
               "90"      // nop
               "46");    // inc si
}

std::vector<uint8_t> V2p6Code(const std::vector<uint8_t>& body, uint8_t displacement)
{
    std::vector<uint8_t> code = Hex("BE 00 01"   // mov si, 0100h
                                    "B9 40 00"   // mov cx, 0040h
                                    "B4 5A");    // mov ah, 5Ah
    Append(code, body);
    Append(code, {0xE2, displacement});   // loop
    return code;
}

std::vector<uint8_t> V2p6File(const std::vector<uint8_t>& code)
{
    return ComWithEntry(0x200, code, 0x600);
}

std::vector<uint8_t> TequilaFile(uint16_t count, uint8_t operation, uint8_t sourceOperand)
{
    constexpr uint16_t ip = 0x0A00;
    std::vector<uint8_t> code;
    Append(code, Imm16(0xBB, uint16_t(ip - count)));   // mov bx, IP - count
    Append(code, Imm16(0xBE, ip));                     // mov si, IP
    Append(code, Imm16(0xB9, count));                  // mov cx, count
    Append(code, {0x8A, sourceOperand});               // mov dl, [si]
    Append(code, {operation, 0x17});                   // xor [bx], dl (or add)
    Append(code, Hex("46 43 E2 F6"));                  // inc si, inc bx, loop
    return ExeWithEntry(ip, code, 32 + ip + 0x200);
}

std::vector<uint8_t> NecrosFile(size_t jumpAt, size_t length)
{
    std::vector<uint8_t> bytes = Hex("B8 34 12"   // mov ax, 1234h
                                     "BE 00 01"   // mov si, 0100h
                                     "B9 00 02"   // mov cx, 0200h
                                     "2E 8A 24"   // mov ah, cs:[si]
                                     "90"
                                     "31 04"                    // xor [si], ax
                                     "46 46 46 46 46 75 EA");   // inc si..., jnz
    Put(bytes, jumpAt, {0xEB, 0x00});                           // jmp $+2
    bytes[20] = 0x75;
    bytes.resize(length);
    return bytes;
}

std::vector<uint8_t> AmoebaFile(const AmoebaOptions& options)
{
    static constexpr uint8_t plain[] = {0xFA, 0xCD, 0x1C, 0x8B, 0xEC, 0x8B, 0x46, 0xFC, 0x8E, 0xD8, 0x8B, 0x56, 0xFA};
    static constexpr uint8_t fillers[] = {0x90, 0xFA, 0x50, 0x1E, 0xF8, 0x5A};
    constexpr uint16_t words = 0xC0;
    std::vector<uint8_t> code = Imm16(0xBC, 0xFE00);   // mov sp, FE00h
    for (size_t i = 0; i < options.filler; ++i)
        code.push_back(fillers[i % sizeof fillers]);
    Append(code, Imm16(0xB9, words));   // mov cx, 00C0h
    const size_t pointerAt = code.size();
    Append(code, Imm16(0xBE, 0));   // mov si, body (set below)
    if (options.xorBeforeLodsw)
        Append(code, Imm16(0x35, options.key));   // xor ax, key
    if (!options.dropLodsw)
        code.push_back(0xAD);   // lodsw
    if (!options.xorBeforeLodsw)
        Append(code, Imm16(0x35, options.key));       // xor ax, key
    code.push_back(0xAB);                             // stosw
    Append(code, {0xE2, options.loopDisplacement});   // loop
    const size_t bodyAt = code.size();

    std::vector<uint8_t> body(2 * words);
    std::copy(std::begin(plain), std::end(plain), body.begin());
    body[0] ^= options.plainError;
    if (options.exe) {
        PutWord(body, 0x37, AmoebaHostWords[0]);
        PutWord(body, 0x35, AmoebaHostWords[1]);
        PutWord(body, 0x174, AmoebaHostWords[2]);
        PutWord(body, 0x176, AmoebaHostWords[3]);
    } else {
        std::copy(std::begin(AmoebaHostBytes), std::end(AmoebaHostBytes), body.begin() + 0x170);
    }
    for (size_t k = 0; k + 1 < body.size(); k += 2) {
        body[k] ^= uint8_t(options.key);
        body[k + 1] ^= uint8_t(options.key >> 8);
    }
    Append(code, body);
    // The pointer as the running virus has it: the body's offset in memory.
    const uint16_t pointer = options.exe ? uint16_t(AmoebaExeIp + bodyAt) : uint16_t(0x100 + AmoebaComEntry + bodyAt);
    PutWord(code, pointerAt + 1, pointer);
    return options.exe ? ExeWithEntry(AmoebaExeIp, code, options.length)
                       : ComWithEntry(AmoebaComEntry, code, options.length);
}

std::vector<uint8_t> MteCode(MteKind kind, int deadEndJumps, int zeroTargetJumps)
{
    std::vector<uint8_t> code = Hex("50"           // push ax
                                    "BF 00 02");   // mov di, 0200h
    for (int i = 0; i < deadEndJumps; ++i)
        Append(code, Hex("75 01 B8 47 00"));   // jnz +1 (into the mov) / mov ax, 0047h
    for (int i = 0; i < zeroTargetJumps; ++i)
        Append(code, Hex("75 01 B8 00 00"));   // jnz +1 (onto 00h) / mov ax, 0
    const size_t loop = code.size();
    switch (kind) {
    case MteKind::LoadStore:
        Append(code, Hex("8B 85 34 12"      // mov ax, [di+1234h]
                         "35 55 AA"         // xor ax, 0AA55h
                         "89 85 34 12"));   // mov [di+1234h], ax
        break;
    case MteKind::MemoryXor:
        Append(code, Hex("31 85 34 12"));   // xor [di+1234h], ax
        break;
    case MteKind::SubtractNegate:
        Append(code, Hex("29 85 34 12"      // sub [di+1234h], ax
                         "F7 9D 34 12"));   // neg word [di+1234h]
        break;
    }
    Append(code, Hex("47 47"));   // inc di, inc di
    code.push_back(0x75);         // jnz loop
    code.push_back(uint8_t(int(loop) - int(code.size() + 1)));
    code.push_back(0xC3);   // ret
    return code;
}

std::vector<uint8_t> MteFile(const std::vector<uint8_t>& code)
{
    std::vector<uint8_t> bytes = code;
    bytes.resize(std::max<size_t>(bytes.size(), 600));
    return bytes;
}

std::vector<uint8_t> EncryptedWindow(const KnownPlaintextSet& set, PlaintextRun run, WindowCipher cipher, uint16_t key,
                                     uint16_t step)
{
    // plain[m]: the word m places before the window's last word.
    uint16_t plain[8] = {};
    const uint16_t* known = run == PlaintextRun::A ? set.a : set.b;
    const size_t knownCount = run == PlaintextRun::A ? 4 : 3;
    const uint16_t sum = run == PlaintextRun::A ? set.s1 : set.s2;
    std::copy(known, known + knownCount, plain);
    // The free words make the window's sum, and for the A run also its
    // exclusive-or, those of the set: two words with a given sum s and
    // exclusive-or x exist when (s - x) / 2 shares no bit with x.
    bool solved = false;
    for (uint32_t free = 0; free < 0x10000 && !solved; ++free) {
        plain[knownCount] = uint16_t(free);
        uint16_t partSum = 0;
        uint16_t partXor = 0;
        for (size_t m = 0; m < 6; ++m) {
            partSum = uint16_t(partSum + plain[m]);
            partXor ^= plain[m];
        }
        const auto s = uint16_t(sum - partSum);
        const auto x = uint16_t(set.x ^ partXor);
        const auto both = uint16_t(uint16_t(s - x) >> 1);
        if (run == PlaintextRun::B) {
            plain[6] = s;
            plain[7] = 0;
            solved = true;
        } else if ((uint16_t(s - x) & 1) == 0 && (both & x) == 0) {
            plain[6] = uint16_t(both | x);
            plain[7] = both;
            solved = true;
        }
    }
    EXPECT_TRUE(solved);
    std::vector<uint8_t> bytes(16);
    for (size_t m = 0; m < 8; ++m) {
        uint16_t word = plain[m];
        switch (cipher) {
        case WindowCipher::Xor:
            word ^= key;
            break;
        case WindowCipher::Add:
            word = uint16_t(word + key);
            break;
        case WindowCipher::Subtract:
            word = uint16_t(word - key);
            break;
        case WindowCipher::Sliding:
            word = uint16_t(word + key + m * step);
            break;
        case WindowCipher::Alternating:
            word = uint16_t(m % 2 == 0 ? word + key : word - key);
            break;
        }
        PutWord(bytes, 14 - 2 * m, word);
    }
    return bytes;
}

std::vector<uint8_t> EncryptorFile(const std::vector<uint8_t>& window, bool atEnd, bool loop)
{
    constexpr uint16_t entry = 0x100;
    constexpr size_t length = entry + 3000;
    std::vector<uint8_t> bytes = ComWithEntry(entry, {}, length);
    if (loop)
        Put(bytes, entry + 10, Hex("E2 F0"));   // loop (back 16)
    Put(bytes, atEnd ? length - 300 : entry + 200, window);
    return bytes;
}

std::vector<uint8_t> SBugCode(int pairs, uint8_t displacement)
{
    static const std::vector<uint8_t> pairCycle[] = {
        Hex("2E 90"),   // cs: nop
        Hex("3E 43"),   // ds: inc bx
        Hex("26 FC"),   // es: cld
        Hex("2E 3E"),   // cs: ds:
    };
    std::vector<uint8_t> code;
    for (int i = 0; i < pairs; ++i)
        Append(code, pairCycle[size_t(i) % std::size(pairCycle)]);
    Append(code, {0xEB, displacement});   // jmp short
    return code;
}
