// The polymorphic-engine detectors: Mutation Engine decryptors walked by
// instruction, the known-plaintext windows of TPE and NuKE under the ciphers
// their decryptors use, and the S_Bug prefix run.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "signatures/signatures.h"
#include "tests/signatures/signature_fixture.h"
#include "tests/support/detector_fixtures.h"

namespace {

// Works on its own copy, so the base vectors stay as they are and calls can be nested. A part that
// runs past the end makes the copy longer: EB 02 at offset 32 of the 32-byte SBugCode(15, 0x30)
// gives 34 bytes.
std::vector<uint8_t> With(std::vector<uint8_t> bytes, size_t offset, const std::vector<uint8_t>& part)
{
    if (bytes.size() < offset + part.size())
        bytes.resize(offset + part.size());
    std::copy(part.begin(), part.end(), bytes.begin() + long(offset));
    return bytes;
}

using EngineDetectors = DetectorTest;

// push ax / mov di, 0200h / NOPs / the load-xor-store loop, with nothing
// valid after its closing JNZ.
std::vector<uint8_t> LoopAfterPadding(size_t nops)
{
    // Four bytes of lead-in, so the loop begins at offset 4 + nops: 120 gives 124 (7Ch), 130 gives
    // 134 (86h).
    std::vector<uint8_t> code = Hex("50 BF 00 02");
    code.resize(code.size() + nops, 0x90);
    // The JNZ ends 15 bytes after the loop's first byte and F1h is -15, so it goes back to the
    // load. Load and store both use [di+1234h].
    const std::vector<uint8_t> loop = Hex("8B 85 34 12 35 55 AA 89 85 34 12 47 47 75 F1 00");
    code.insert(code.end(), loop.begin(), loop.end());
    return code;
}

// The negative rows near the end break one property each: the load comes twice, the store comes
// first, the store goes to 1236h instead of 1234h, no instruction touches memory, or 300 INC DI
// run on without an end.
TEST_F(EngineDetectors, MutationEngine)
{
    const std::vector<uint8_t> loadStore = MteCode(MteKind::LoadStore);
    struct Case {
        const char* name;
        std::vector<uint8_t> file;
        bool reported;
    };
    // In the hand-written rows the backward JNZ ends at offset 17. F4h is -12 and lands on 85h at
    // offset 5, F5h is -11 and lands on 34h at offset 6; of these two the first is reported. FAh
    // is walked over, so the byte behind it decides: C3h (ret) is a valid end, 00h is not. In the
    // row behind a byte and a near jump, the E9h jump ends at offset 4, and 4 + FCh is 100h, where
    // the decryptor lies.
    const Case cases[] = {
        {"load, xor, store", MteFile(loadStore), true},
        {"memory xor", MteFile(MteCode(MteKind::MemoryXor)), true},
        {"subtract and negate", MteFile(MteCode(MteKind::SubtractNegate)), true},
        {"behind a near jump", ComWithEntry(0x100, loadStore, 0x400), true},
        {"behind a byte and a near jump",
         With(With(std::vector<uint8_t>(0x400), 0, Hex("90 E9 FC 00")), 0x100, loadStore), true},
        {"in an EXE", ExeWithEntry(0x20, loadStore, 0x400), true},
        {"starts with MOV CX", MteFile(With(loadStore, 0, Hex("B9"))), false},
        // A forward JNZ that leads to an invalid byte is followed once; the
        // next pass walks over it. Four such jumps take all five passes.
        {"one dead-end forward jump", MteFile(MteCode(MteKind::LoadStore, 1)), true},
        {"four dead-end forward jumps", MteFile(MteCode(MteKind::LoadStore, 4)), true},
        {"five dead-end forward jumps", MteFile(MteCode(MteKind::LoadStore, 5)), false},
        // A forward JNZ onto a byte no decryptor holds is never followed, so
        // it takes no pass.
        {"four dead ends and one onto 00h", MteFile(MteCode(MteKind::LoadStore, 4, 1)), true},
        // jnz back after the store: from -6 on it is walked over.
        {"backward jnz FAh", MteFile(Hex("50 BF 00 02 8B 85 34 12 35 55 AA 89 85 34 12 75 FA 00")), false},
        {"backward jnz FCh", MteFile(Hex("50 BF 00 02 8B 85 34 12 35 55 AA 89 85 34 12 75 FC 00")), false},
        {"backward jnz FFh", MteFile(Hex("50 BF 00 02 8B 85 34 12 35 55 AA 89 85 34 12 75 FF 00")), false},
        {"backward jnz FAh, then ret", MteFile(Hex("50 BF 00 02 8B 85 34 12 35 55 AA 89 85 34 12 75 FA C3")), true},
        {"backward jnz F4h onto the load's operand",
         MteFile(Hex("50 BF 00 02 8B 85 34 12 35 55 AA 89 85 34 12 75 F4 00")), true},
        {"backward jnz onto a byte of no decryptor",
         MteFile(Hex("50 BF 00 02 8B 85 34 12 35 55 AA 89 85 34 12 75 F5 00")), false},
        {"loop from offset 7Ch", MteFile(LoopAfterPadding(120)), true},
        {"loop from offset 86h", MteFile(LoopAfterPadding(130)), false},
        {"two loads", MteFile(Hex("50 BF 00 02 8B 85 34 12 8B 85 34 12 89 85 34 12 C3")), false},
        {"store before any load", MteFile(Hex("50 BF 00 02 89 85 34 12 8B 85 34 12 C3")), false},
        {"load and store at other places", MteFile(Hex("50 BF 00 02 8B 85 34 12 35 55 AA 89 85 36 12 C3")), false},
        {"register operands only", MteFile(Hex("50 31 C0 8B D8 C3")), false},
        {"no end", MteFile(std::vector<uint8_t>(300, 0x47)), false},
    };
    const SignatureRecord* record = DetectorNamed("Mutation EngineG");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DetectMutationEngine(Open(c.file)), c.reported ? record : nullptr);
    }
    EXPECT_EQ(signatureState.MteOpcodeTable[0xE8], MteOpcode::Call);
    EXPECT_EQ(signatureState.MteOpcodeTable[0x89], 4);
    EXPECT_EQ(signatureState.MteOpcodeTable[0xB9], 0);
}

std::vector<uint8_t> Buffer(size_t size, size_t at, const std::vector<uint8_t>& window)
{
    return With(std::vector<uint8_t>(size), at, window);
}

// Each window lies at offset 40 of 128 zero bytes. A hit is the offset of the window's last word,
// 40 + 14 = 54, not of its first byte.
TEST(KnownPlaintextTest, FindsTheWindowUnderEachCipher)
{
    struct Case {
        const char* name;
        const KnownPlaintextSet* set;   // the window's plaintext
        PlaintextRun run;
        WindowCipher cipher;
        uint16_t key;
        uint16_t step;
        bool found;
        int nudge = 0;   // added to the word two before the last, taken from the word five before
    };
    // An alternating key is found only when eight times the key is 0 in 16 bits. Its signs cancel
    // in the sum of the eight words, but the test still adds 8 * (c0 - a[0]): 8 * 2000h is 10000h
    // and drops out, while 8 * 1000h leaves 8000h. The second run has no exclusive-or test, hence
    // its xor row finds nothing.
    const Case cases[] = {
        {"TPE, xor", &TpePlaintext, PlaintextRun::A, WindowCipher::Xor, 0x1234, 0, true},
        {"TPE, add", &TpePlaintext, PlaintextRun::A, WindowCipher::Add, 0x4321, 0, true},
        {"TPE, add, one word off", &TpePlaintext, PlaintextRun::A, WindowCipher::Add, 0x4321, 0, false, 1},
        {"TPE, subtract", &TpePlaintext, PlaintextRun::A, WindowCipher::Subtract, 0x0F0F, 0, true},
        {"TPE, sliding key", &TpePlaintext, PlaintextRun::A, WindowCipher::Sliding, 0x1111, 0x0202, true},
        {"TPE, alternating key 2000h", &TpePlaintext, PlaintextRun::A, WindowCipher::Alternating, 0x2000, 0, true},
        {"TPE, alternating key 1000h", &TpePlaintext, PlaintextRun::A, WindowCipher::Alternating, 0x1000, 0, false},
        {"TPE second run, add", &TpePlaintext, PlaintextRun::B, WindowCipher::Add, 0x7777, 0, true},
        {"TPE second run, subtract", &TpePlaintext, PlaintextRun::B, WindowCipher::Subtract, 0x0101, 0, true},
        {"TPE second run, sliding key", &TpePlaintext, PlaintextRun::B, WindowCipher::Sliding, 0x0042, 0xFFFE, true},
        {"TPE second run, alternating key", &TpePlaintext, PlaintextRun::B, WindowCipher::Alternating, 0xA000, 0, true},
        {"TPE second run, alternating key, one word off", &TpePlaintext, PlaintextRun::B, WindowCipher::Alternating,
         0xA000, 0, false, 2},
        {"TPE second run, xor", &TpePlaintext, PlaintextRun::B, WindowCipher::Xor, 0x1234, 0, false},
        {"NuKE, xor", &NukePlaintext, PlaintextRun::A, WindowCipher::Xor, 0xBEEF, 0, true},
        {"NuKE, sliding key", &NukePlaintext, PlaintextRun::A, WindowCipher::Sliding, 0x0300, 0x0001, true},
        {"NuKE second run, add", &NukePlaintext, PlaintextRun::B, WindowCipher::Add, 0x5A5A, 0, true},
    };
    constexpr size_t at = 40;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> window = EncryptedWindow(*c.set, c.run, c.cipher, c.key, c.step);
        // The sum stays, one word of the known run changes.
        const auto nudged = uint16_t(window[10] | window[11] << 8) + c.nudge;
        // With the sum unchanged, the row has to fail on the word comparisons: bytes 10 and 11 are
        // c2 in ReferencePlaintextTest, while bytes 4 and 5 enter only the totals.
        const auto taken = uint16_t(window[4] | window[5] << 8) - c.nudge;
        window[10] = uint8_t(nudged), window[11] = uint8_t(nudged >> 8);
        window[4] = uint8_t(taken), window[5] = uint8_t(taken >> 8);
        const std::vector<uint8_t> bytes = Buffer(128, at, window);
        const KnownPlaintextSet* other = c.set == &TpePlaintext ? &NukePlaintext : &TpePlaintext;
        EXPECT_EQ(KnownPlaintextTest(bytes.data(), uint16_t(bytes.size()), *c.set),
                  c.found ? int32_t(at + 14) : NoPlaintextWindow);
        EXPECT_EQ(KnownPlaintextTest(bytes.data(), uint16_t(bytes.size()), *other), NoPlaintextWindow);
    }
    const std::vector<uint8_t> zeros(1024);
    EXPECT_EQ(KnownPlaintextTest(zeros.data(), 1024, TpePlaintext), NoPlaintextWindow);
    EXPECT_EQ(KnownPlaintextTest(zeros.data(), 1024, NukePlaintext), NoPlaintextWindow);
}

// The seven tests at every position, each window's sum and exclusive-or
// taken afresh: what the sliding, filtered search must answer.
int32_t ReferencePlaintextTest(const std::vector<uint8_t>& bytes, const KnownPlaintextSet& set)
{
    auto w = [&](size_t at) { return uint16_t(bytes[at] | bytes[at + 1] << 8); };
    // Operands are widened to int, so each result is cut back to 16 bits before it is compared; 0
    // - 1 would otherwise be -1 and not FFFFh.
    auto u = [](int value) { return uint16_t(value); };
    const uint16_t* a = set.a;
    const uint16_t* b = set.b;
    // The window begins at i - 14, so the first one examined lies at byte 2 and the last one ends
    // with the buffer. Below 18 bytes the loop does not run.
    for (size_t i = 16; i + 2 <= bytes.size(); ++i) {
        uint16_t sum = 0;
        uint16_t exclusiveOr = 0;
        for (size_t at = i - 14; at <= i; at += 2) {
            sum = u(sum + w(at));
            exclusiveOr ^= w(at);
        }
        const uint16_t c0 = w(i), c1 = w(i - 2), c2 = w(i - 4), c3 = w(i - 6);
        // c0 is the last word of the window and a[0] its plaintext; higher indexes go backwards.
        // For a sliding key, va is the key at the last word and da its change for each word
        // further back.
        const uint16_t va = u(c0 - a[0]), da = u(c1 - a[1] - va);
        const uint16_t vb = u(c0 - b[0]), db = u(c1 - b[1] - vb);
        // In order: exclusive-or, added constant and alternating key for run a, the last two again
        // for run b, then the sliding key for each run. The unknown key cancels out: eight words,
        // an even count, remove an xor key, 8 * (a[0] - c0) removes an added one, and a sliding
        // key adds 8 * va + 28 * da, where 28 is 0 + 1 + ... + 7.
        if ((exclusiveOr == set.x && u(c0 ^ c1) == u(a[0] ^ a[1]) && u(c2 ^ c3) == u(a[2] ^ a[3])) ||
            (u(sum + 8 * (a[0] - c0)) == set.s1 && u(c1 - c0) == u(a[1] - a[0]) && u(c2 - c1) == u(a[2] - a[1])) ||
            (u(sum + 8 * (c0 - a[0])) == set.s1 && u(c0 + c1) == u(a[0] + a[1]) && u(c1 + c2) == u(a[1] + a[2])) ||
            (u(sum + 8 * (b[0] - c0)) == set.s2 && u(c1 - c0) == u(b[1] - b[0]) && u(c2 - c1) == u(b[2] - b[1])) ||
            (u(sum + 8 * (c0 - b[0])) == set.s2 && u(c0 + c1) == u(b[0] + b[1]) && u(c1 + c2) == u(b[1] + b[2])) ||
            (u(set.s1 + 8 * va + 28 * da) == sum && u(a[2] + va + 2 * da) == c2) ||
            (u(set.s2 + 8 * vb + 28 * db) == sum && u(b[2] + vb + 2 * db) == c2))
            return int32_t(i);
    }
    return NoPlaintextWindow;
}

TEST(KnownPlaintextTest, AnswersAsEveryTestAtEveryPositionWould)
{
    // Random bytes with windows of every cipher planted, some nudged by a
    // word so that only part of a test holds.
    std::mt19937 random(1260);
    const WindowCipher ciphers[] = {WindowCipher::Xor, WindowCipher::Add, WindowCipher::Subtract, WindowCipher::Sliding,
                                    WindowCipher::Alternating};
    int found = 0;
    for (int round = 0; round < 3000; ++round) {
        // At least 32 bytes, so with a 16-byte window the remainder that picks its place below is
        // never taken by zero, and the window fits.
        std::vector<uint8_t> bytes(32 + random() % 300);
        for (uint8_t& b : bytes)
            b = uint8_t(random() % 4 == 0 ? random() : random() % 3);
        const KnownPlaintextSet& set = random() % 2 == 0 ? TpePlaintext : NukePlaintext;
        if (random() % 3 != 0) {
            std::vector<uint8_t> window =
                EncryptedWindow(set, random() % 2 == 0 ? PlaintextRun::A : PlaintextRun::B, ciphers[random() % 5],
                                uint16_t(random()), uint16_t(random() % 4));
            // Half of the planted windows get one changed byte. The mask runs from 1 to 255 and is
            // never 0, so that byte really differs.
            if (random() % 2 == 0)
                window[random() % window.size()] ^= uint8_t(1 + random() % 255);
            const size_t at = random() % (bytes.size() - window.size());
            std::copy(window.begin(), window.end(), bytes.begin() + long(at));
        }
        SCOPED_TRACE(round);
        for (const KnownPlaintextSet* tested : {&TpePlaintext, &NukePlaintext}) {
            const int32_t expected = ReferencePlaintextTest(bytes, *tested);
            EXPECT_EQ(KnownPlaintextTest(bytes.data(), uint16_t(bytes.size()), *tested), expected);
            found += expected != NoPlaintextWindow;
        }
    }
    // If no window were ever found, both functions would agree on NoPlaintextWindow throughout and
    // the comparison would say little. More than 500 of the 6000 answers, two for each round, have
    // to be real positions.
    EXPECT_GT(found, 500);
}

// The first test uses c0 ^ c1, c2 ^ c3 and the exclusive-or of all eight words; the key occurs an
// even number of times in each and drops out. Key 0 leaves the plaintext itself. The window at 10
// gives 10 + 14 = 24.
TEST(KnownPlaintextTest, AnyXorKeyPassesTheFirstTest)
{
    for (const uint16_t key : {0x0000, 0x0001, 0x8000, 0xFFFF, 0x5AA5}) {
        SCOPED_TRACE(key);
        const std::vector<uint8_t> bytes =
            Buffer(64, 10, EncryptedWindow(TpePlaintext, PlaintextRun::A, WindowCipher::Xor, key));
        EXPECT_EQ(KnownPlaintextTest(bytes.data(), uint16_t(bytes.size()), TpePlaintext), 24);
    }
}

TEST(KnownPlaintextTest, WindowPositions)
{
    const std::vector<uint8_t> window = EncryptedWindow(TpePlaintext, PlaintextRun::A, WindowCipher::Xor, 0x1234);
    struct Case {
        const char* name;
        size_t at;       // where the window's first byte lies
        size_t length;   // of the buffer
        int32_t expected;
    };
    // The answer is the window's offset plus 14: 2 gives 16, and 48 gives 62. At 0 and 1 the whole
    // window is present, yet the search begins with the last word at 16.
    const Case cases[] = {
        {"window at byte 0 is never examined", 0, 64, NoPlaintextWindow},
        {"window at byte 1", 1, 64, NoPlaintextWindow},
        {"window at byte 2", 2, 64, 16},
        {"window at byte 3", 3, 64, 17},
        {"window ending at the last byte", 48, 64, 62},
        {"window cut by the end", 49, 64, NoPlaintextWindow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> bytes = Buffer(c.length, c.at, window);
        // Buffer has grown to 65 bytes for the window at 49; cutting it back to 64 leaves the last
        // word half present.
        bytes.resize(c.length);
        EXPECT_EQ(KnownPlaintextTest(bytes.data(), uint16_t(bytes.size()), TpePlaintext), c.expected);
    }
}

TEST_F(EngineDetectors, TpeAndNuke)
{
    const std::vector<uint8_t> tpe = EncryptedWindow(TpePlaintext, PlaintextRun::A, WindowCipher::Add, 0x3C3C);
    const std::vector<uint8_t> nuke = EncryptedWindow(NukePlaintext, PlaintextRun::A, WindowCipher::Xor, 0x0F0F);
    std::vector<uint8_t> short1023 = EncryptorFile(tpe, false, false);
    // Leaves 1023 bytes from the entry at 100h on, one fewer than 1024, and the row expects no hit
    // although the window stands at the entry.
    short1023.resize(0x100 + 1023);
    std::vector<uint8_t> both = EncryptorFile(nuke, false, true);
    // A TPE window 600 bytes past the entry of a file that would be reported as NuKE on its own:
    // TPE takes precedence.
    both = With(both, 0x100 + 600, tpe);
    struct Case {
        const char* name;
        std::vector<uint8_t> file;
        const char* expected;
    };
    // A NuKE window counts only together with a loop, a TPE window alone. The clean row has the
    // loop but no window, so the loop by itself is no hit. The row without an entry point
    // overwrites the first three bytes with NOPs, and its window is then not reported.
    const Case cases[] = {
        {"TPE at the entry", EncryptorFile(tpe, false, false), "TPE encryptor"},
        {"TPE at the end", EncryptorFile(tpe, true, false), "TPE encryptor"},
        {"NuKE at the entry with a loop", EncryptorFile(nuke, false, true), "NUKE encryptor"},
        {"NuKE at the end with a loop", EncryptorFile(nuke, true, true), "NUKE encryptor"},
        {"NuKE without a loop", EncryptorFile(nuke, false, false), nullptr},
        {"NuKE at the end without a loop", EncryptorFile(nuke, true, false), nullptr},
        {"NuKE and TPE", both, "TPE encryptor"},
        {"1023 bytes after the entry", short1023, nullptr},
        {"no entry point", With(EncryptorFile(tpe, false, false), 0, Hex("90 90 90")), nullptr},
        {"clean", EncryptorFile({}, false, true), nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DetectTpeNuke(Open(c.file)), c.expected != nullptr ? DetectorNamed(c.expected) : nullptr);
    }
}

TEST_F(EngineDetectors, SBug)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> file;
        bool reported;
    };
    const std::vector<uint8_t> fifteen = SBugCode(15);
    // SBugCode(15) is 30 bytes of pairs and a two-byte short jump. 14 pairs are too few, and 2Fh
    // is the longest jump accepted. A jump of 30h does not end the search: the EB 02 put behind
    // it, at offset 32, still counts. 2E 8B repeated is as long as 15 pairs, but 8Bh is no prefix.
    // A file of 100h + 31 bytes keeps the EBh and loses its distance byte.
    const Case cases[] = {
        {"15 pairs, jmp short 10h", ComWithEntry(0x100, fifteen, 0x2000), true},
        {"14 pairs", ComWithEntry(0x100, SBugCode(14), 0x2000), false},
        {"40 pairs", ComWithEntry(0x100, SBugCode(40), 0x2000), true},
        {"jump of 2Fh", ComWithEntry(0x100, SBugCode(15, 0x2F), 0x2000), true},
        {"jump of 30h", ComWithEntry(0x100, SBugCode(15, 0x30), 0x2000), false},
        {"jump of 30h, then a short one", ComWithEntry(0x100, With(SBugCode(15, 0x30), 32, Hex("EB 02")), 0x2000),
         true},
        {"MZ header", ExeWithEntry(0x10, fifteen, 0x2000), true},
        {"ZM header", ExeWithEntry(0x10, fifteen, 0x2000, "ZM"), true},
        {"starts with another byte", ComWithEntry(0x100, With(fifteen, 0, Hex("B8")), 0x2000), false},
        {"prefixes before other bytes",
         ComWithEntry(0x100,
                      Hex("2E 8B 2E 8B 2E 8B 2E 8B 2E 8B 2E 8B 2E 8B 2E 8B "
                          "2E 8B 2E 8B 2E 8B 2E 8B 2E 8B 2E 8B 2E 8B EB 10"),
                      0x2000),
         false},
        {"no entry", With(ComWithEntry(0x100, fifteen, 0x2000), 0, Hex("90")), false},
        {"entry at the end of the file", ComWithEntry(0x100, {}, 0x100), false},
        {"jump cut off by the end", ComWithEntry(0x100, fifteen, 0x100 + 31), false},
    };
    const SignatureRecord* record = DetectorNamed("S_Bug decryptor");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(DetectSBug(Open(c.file)), c.reported ? record : nullptr);
    }
}

}   // namespace
