// Programs carrying the decryptors and encrypted bodies the special
// detectors look for, built from the instruction shapes of each virus
// family, for the detector tests and the end-to-end scan. Every builder
// gives a complete file; the options let a test make a near miss of it.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

// A COM program whose first instruction is a near jump to entry.
std::vector<uint8_t> ComWithEntry(uint16_t entry, const std::vector<uint8_t>& code, size_t length);
// An EXE program with a 32-byte header, CS 0 and IP ip: its code starts at
// file offset 32 + ip. mark is "MZ" or "ZM".
std::vector<uint8_t> ExeWithEntry(uint16_t ip, const std::vector<uint8_t>& code, size_t length,
                                  const char* mark = "MZ");

// Tremor: mov/xor-or-sub [di]/add bx/loop, bodyLength bytes from the entry
// to the end of the file.
std::vector<uint8_t> TremorFile(uint32_t bodyLength = 4200);
std::vector<uint8_t> TremorCode();

// 1260 and Casper: registers AX, CX, DI at the jump target, the body at DI -
// 100h holding the record's seven bytes under the XOR of the changing AX and
// CX. extraPlain is copied in clear after the eight changed bytes.
struct EncryptedBodyOptions {
    uint16_t ax = 0x1234;
    uint16_t cx = 0x0567;
    uint16_t di = 0x0300;
    std::vector<uint8_t> plain = {};        // the seven bytes to encrypt
    std::vector<uint8_t> extraPlain = {};   // at body offset 10, unencrypted
    uint16_t keyError = 0;                  // XORed into AX for the body only
};
std::vector<uint8_t> EncryptedBodyFile(const EncryptedBodyOptions& options);
// The seven-byte XOR scheme (its own inverse).
void CryptSevenWords(uint8_t* bytes, uint16_t ax, uint16_t cx);
extern const std::vector<uint8_t> Plain1260;
extern const std::vector<uint8_t> PlainCasper;

// V2P6: mov si / mov cx / mov ah, a loop body from the loop's target, and
// LOOP with the given displacement. body is what the loop runs (from the
// target to the byte before E2h).
std::vector<uint8_t> V2p6Code(const std::vector<uint8_t>& body, uint8_t displacement);
std::vector<uint8_t> V2p6File(const std::vector<uint8_t>& code);
std::vector<uint8_t> V2p6Body();   // xor [si], ah / nop / inc si

// Tequila: an EXE whose entry moves BX and SI, then CX, then decrypts; BX
// plus CX is SI, the initial IP.
std::vector<uint8_t> TequilaFile(uint16_t count = 0x0960, uint8_t operation = 0x30, uint8_t sourceOperand = 0x14);

// Necros: 21 bytes with mov / xor at 13 / jmp $+2 at jumpAt / jnz at 20.
std::vector<uint8_t> NecrosFile(size_t jumpAt = 15, size_t length = 21);

// Maltese Amoeba: mov sp, mov cx, mov si, [lodsw, xor ax, stosw], loop, and
// the encrypted body with three saved host bytes (COM) or the host's CS,
// IP, SS and SP (EXE).
struct AmoebaOptions {
    bool exe = false;
    size_t filler = 0;   // NOP-like bytes between the register loads
    uint16_t key = 0x5AA5;
    bool dropLodsw = false;
    bool xorBeforeLodsw = false;
    uint8_t loopDisplacement = 0xF9;   // back to the lodsw
    uint8_t plainError = 0;            // XORed into the first plain byte
    size_t length = 2000;
};
std::vector<uint8_t> AmoebaFile(const AmoebaOptions& options);
inline constexpr uint8_t AmoebaHostBytes[3] = {0xE9, 0x47, 0x11};
inline constexpr uint16_t AmoebaHostWords[4] = {0x1111, 0x2222, 0x3333, 0x4444};   // CS, IP, SS, SP
inline constexpr uint16_t AmoebaComEntry = 0x0180;
inline constexpr uint16_t AmoebaExeIp = 0x0100;

// Mutation Engine decryptors at the start of a COM file.
// deadEndJumps forward JNZs whose target leads to an invalid byte, and
// zeroTargetJumps whose target byte is 00h, stand before the loop.
enum class MteKind : uint8_t { LoadStore, MemoryXor, SubtractNegate };
std::vector<uint8_t> MteCode(MteKind kind, int deadEndJumps = 0, int zeroTargetJumps = 0);
std::vector<uint8_t> MteFile(const std::vector<uint8_t>& code);

// TPE and NuKE: a window of eight words whose plain form is the set's known
// plaintext (the A run with S1, or the B run with S2), encrypted with key.
enum class PlaintextRun : uint8_t { A, B };
// Xor, Add, Subtract: every word with key; Sliding: the word m places
// before the last gets key + m * step; Alternating: +key and -key in turn.
enum class WindowCipher : uint8_t { Xor, Add, Subtract, Sliding, Alternating };
struct KnownPlaintextSet;
// Sixteen bytes: the words at i - 14 ... i of a window.
std::vector<uint8_t> EncryptedWindow(const KnownPlaintextSet& set, PlaintextRun run, WindowCipher cipher, uint16_t key,
                                     uint16_t step = 0);
// A program whose entry block (1024 bytes from the entry) or last 1024 bytes
// hold the window; loop puts a short backward LOOP among the first 81
// bytes of the entry block.
std::vector<uint8_t> EncryptorFile(const std::vector<uint8_t>& window, bool atEnd, bool loop);

// S_Bug: pairs prefix-filler pairs, then jmp short with displacement.
std::vector<uint8_t> SBugCode(int pairs, uint8_t displacement = 0x10);
