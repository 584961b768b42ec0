// The virus-specific file disinfectors: for each, a clean host program,
// infected the way the routine undoes it (the saved bytes where the virus
// keeps them, the record's own pattern in the virus body), repaired with
// -BD and with D in the alert; and the files each routine must refuse.
#include <gtest/gtest.h>

#include <bit>
#include <string>
#include <vector>

#include "tests/disinfect/repair_fixture.h"
#include "tests/support/detector_fixtures.h"

namespace {

// One test case as a pair: infected is the file as the virus leaves it, expected the exact bytes a
// repair must produce. The builders below return the clean host as expected, so header fields such
// as the page counts must come back too.
struct Infection {
    std::vector<uint8_t> infected;
    std::vector<uint8_t> expected;
};

// Copies count bytes starting at from. Nothing checks the bounds, so from + count must not pass
// the end of bytes.
std::vector<uint8_t> Range(const std::vector<uint8_t>& bytes, size_t from, size_t count)
{
    return {bytes.begin() + long(from), bytes.begin() + long(from + count)};
}

// Host + a virus body of length bytes carrying the pattern at patternAt.
std::vector<uint8_t> Appended(const std::vector<uint8_t>& host, size_t length, const char* virus, size_t patternAt)
{
    std::vector<uint8_t> file = host;
    // Writing at host.size() makes Put grow the file, so the body lands behind the host and leaves
    // the host's own bytes alone.
    Put(file, host.size(), Filler(length, "virus body "));
    Put(file, host.size() + patternAt, PatternBytes(virus));
    // Put would also grow the file for a pattern that runs past the body. The resize holds the
    // total at host plus length, which the routines that cut by a fixed virus length depend on.
    file.resize(host.size() + length);
    return file;
}

// An EXE whose entry the virus moved to entry (a file offset); its page
// fields count the infected length.
void PointEntryAt(std::vector<uint8_t>& exe, uint32_t entry)
{
    // CS:IP counts from behind the 32-byte header, so that comes off first. Entry 3016 gives 2984
    // = 186 * 16 + 8, hence IP 8 and CS 186.
    PutWord(exe, 0x14, uint16_t((entry - 32) % 16));
    PutWord(exe, 0x16, uint16_t((entry - 32) / 16));
    // Uses the current size, so the virus body must already be appended when this function is
    // called.
    SetPages(exe, uint32_t(exe.size()));
}

// Builds an EXE whose entry lies 16 bytes into the virus, with the host's CS and IP saved at fixed
// distances behind that entry. The largest distance used is 22, so the saved words end well before
// the pattern at 80.
Infection ExeEntryInfection(const char* virus, size_t hostSize, uint32_t virusLength, uint16_t csOffset,
                            uint16_t ipOffset)
{
    const std::vector<uint8_t> clean = CleanExe(hostSize, 0x120);
    std::vector<uint8_t> file = Appended(clean, virusLength, virus, 80);
    const uint32_t entry = uint32_t(hostSize) + 16;
    // The saved CS counts from the PSP, 10h paragraphs before the load image. The clean entry
    // offset 0x120 makes CS 0x12, so 0x22 is stored and the repair has to take 0x10 off again. IP
    // is stored as it is.
    PutWord(file, entry + csOffset, uint16_t(GetWord(clean, 0x16) + 0x10));
    PutWord(file, entry + ipOffset, GetWord(clean, 0x14));
    PointEntryAt(file, entry);
    return {file, clean};
}

// A COM host whose start the virus replaced by E9 d (or EB d) and whose
// saved bytes lie at source in the virus body.
Infection JumpInfection(const char* virus, bool shortJump, int32_t sourceDelta, int32_t cutDelta)
{
    // A short jump has a single displacement byte, so its host must be small: with cutDelta 3, d =
    // 200 - 3 + 1 = 198 still fits as an unsigned byte. The near jump has a full word and takes
    // the larger host.
    const size_t h = shortJump ? 200 : 700;
    const std::vector<uint8_t> clean = CleanCom(h);
    std::vector<uint8_t> file = Appended(clean, 900, virus, 600);
    // The cut lands on the host's end: d + cutDelta (one less behind EB).
    const int64_t d = int64_t(h) - cutDelta + (shortJump ? 1 : 0);
    // With deltas 497 and 3 the near form has d = 697 and source 1194, the short form d = 198 and
    // source 694. Both are 494 bytes into the virus body, because the short jump is one byte
    // shorter and d one larger.
    const int64_t source = d + sourceDelta - (shortJump ? 1 : 0);
    // The three saved bytes are what the jump written next replaces; the short form fills its
    // third byte with 90h so that it covers three as well.
    Put(file, size_t(source), Range(clean, 0, 3));
    if (shortJump)
        Put(file, 0, {0xEB, uint8_t(d), 0x90});
    else
        Put(file, 0, {0xE9, uint8_t(d), uint8_t(d >> 8)});
    return {file, clean};
}

}   // namespace

TEST_F(RepairTest, ExeEntryIsRestored)
{
    // virusLength is exactly what gets appended, so a cut by that length leaves hostSize bytes.
    // The two offsets are counted from the infected entry.
    struct Case {
        const char* virus;
        size_t hostSize;
        uint32_t virusLength;
        uint16_t csOffset;
        uint16_t ipOffset;
    };
    // The 70000-byte host puts the entry at 70016, beyond what 16 bits hold. It becomes CS 4374
    // and IP 0, so the routine has to work out file offsets in wider arithmetic.
    const Case cases[] = {
        {"Icelandic I", 3000, 661, 10, 18},   {"Icelandic I", 70000, 661, 10, 18}, {"Icelandic II", 3000, 647, 10, 18},
        {"Icelandic III", 3000, 637, 10, 18}, {"MIX1", 3000, 1618, 14, 22},        {"MIX1-B", 3000, 1636, 10, 18},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.virus) + " " + std::to_string(c.hostSize));
        const Infection i = ExeEntryInfection(c.virus, c.hostSize, c.virusLength, c.csOffset, c.ipOffset);
        ExpectRepaired(sim, "C:\\HOST.EXE", i.infected, i.expected, c.virus);
    }
    // A file no longer than the virus has nothing left to keep.
    const Infection tooShort = ExeEntryInfection("Icelandic I", 3000, 661, 10, 18);
    // 600 bytes are fewer than the 661 the virus takes, while the header still names entry 3016.
    // The pattern at 3080 is gone as well, so the routine is called directly and not through a
    // scan.
    const std::vector<uint8_t> stub = Range(tooShort.infected, 0, 600);
    EXPECT_FALSE(RunRoutineOn(sim, "C:\\S.EXE", stub, "Icelandic I"));
    EXPECT_EQ(FileBytes(sim, "C:\\S.EXE"), stub);
}

TEST_F(RepairTest, JumpBytesAreRestored)
{
    // Both deltas are added to the jump's displacement d: sourceDelta leads to the saved bytes,
    // cutDelta to the new end of the file.
    struct Case {
        const char* virus;
        int32_t sourceDelta;
        int32_t cutDelta;
        bool shortJump;
    };
    // Negative deltas mean the jump goes deeper into the virus than the saved bytes. For Vienna 4,
    // d = 700 + 144 = 844, the saved bytes lie at 844 - 134 = 710 and the cut at 844 - 144 = 700.
    const Case cases[] = {
        {"Vienna 1", 0, 0, false},       {"Vienna 2-2", 497, 3, false}, {"Vienna 2-2", 497, 3, true},
        {"Vienna 2-1", 518, 3, false},   {"Vienna 3", 518, 3, false},   {"GhostBalls", 517, 3, false},
        {"Vienna 4", -134, -144, false}, {"Vienna 5", 0, 0, false},     {"Vienna 6", -16, -16, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.virus) + (c.shortJump ? " behind EB" : ""));
        const Infection i = JumpInfection(c.virus, c.shortJump, c.sourceDelta, c.cutDelta);
        ExpectRepaired(sim, "C:\\HOST.COM", i.infected, i.expected, c.virus);
    }
}

TEST_F(RepairTest, JumpBytesRefuseOtherPrograms)
{
    // A file that can be repaired is the base. The first five variants change nothing but its
    // first bytes, so a refusal comes from those bytes and not from a missing virus body.
    const Infection vienna = JumpInfection("Vienna 2-2", false, 497, 3);
    std::vector<uint8_t> exe = vienna.infected;
    Put(exe, 0, {'M', 'Z'});
    std::vector<uint8_t> swapped = vienna.infected;
    Put(swapped, 0, {'Z', 'M'});
    std::vector<uint8_t> farJump = vienna.infected;
    farJump[0] = 0xEA;
    std::vector<uint8_t> marked = vienna.infected;
    Put(marked, 0, {0xF0, 0xFF});
    // The opening E9 stays valid, but 0x7000 + 497 = 29169 lies far behind the 1600 bytes of the
    // file.
    std::vector<uint8_t> farSource = vienna.infected;
    PutWord(farSource, 1, 0x7000);   // saved bytes past the end
    const std::vector<uint8_t> refused[] = {exe, swapped, farJump, marked, farSource, Bytes(0xE9, 0x00)};
    for (const std::vector<uint8_t>& bytes : refused) {
        // The trace shows the first byte as a number. Two entries start with E9, so 233 stands for
        // both the far source and the two-byte file.
        SCOPED_TRACE(int(bytes[0]));
        EXPECT_FALSE(RunRoutineOn(sim, "C:\\R.COM", bytes, "Vienna 2-2"));
        // A refusal must also leave the file untouched; an answer of false after a partial write
        // would fail here.
        EXPECT_EQ(FileBytes(sim, "C:\\R.COM"), bytes);
    }
}

TEST_F(RepairTest, SavedStartBytesAreRestored)
{
    // offset and cut are added to the displacement d, and count is how many host bytes the virus
    // keeps. DataCrime 1280 has d = 797 with its bytes at 1798; Butterfly has d = 801 with its
    // bytes at 800, right at the start of the virus.
    struct Case {
        const char* virus;
        int32_t offset;
        size_t count;
        int32_t cut;
    };
    const Case cases[] = {
        {"DataCrime 1280", 1001, 10, 3},
        {"DataCrime 1168", 984, 10, 3},
        {"CivilWar.Buttrfly", -1, 4, -1},
        {"Butterfly", -1, 4, -1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.virus);
        const std::vector<uint8_t> clean = CleanCom(800);
        std::vector<uint8_t> file = Appended(clean, 1200, c.virus, 1100);
        const int64_t d = 800 - c.cut;
        // More bytes are saved than the three the jump overwrites. The others still stand in the
        // host, so writing them back must leave them as they are.
        Put(file, size_t(d + c.offset), Range(clean, 0, c.count));
        Put(file, 0, {0xE9, uint8_t(d), uint8_t(d >> 8)});
        ExpectRepaired(sim, "C:\\HOST.COM", file, clean, c.virus);
    }
}

// The five records share one layout: the key word at d + 27 and 20 encrypted bytes from d + 37, of
// which bytes 11 to 13 belong to the host. The test encrypts them itself so that the routine has
// to undo it.
TEST_F(RepairTest, CascadeDecryptsItsSavedBytes)
{
    const char* const names[] = {"1701/1704 Cascade - Version B", "1701/Cascade  - Version A",
                                 "1704/Cascade  - Version A", "1704/Cascade - Format", "1701/1704 Cascade Related"};
    for (const char* virus : names) {
        SCOPED_TRACE(virus);
        const std::vector<uint8_t> clean = CleanCom(1000);
        std::vector<uint8_t> file = Appended(clean, 1701, virus, 200);
        const uint16_t d = 1000 - 2;   // the file is cut at d + 2
        const uint16_t k = 0x3C5A;
        PutWord(file, d + 27u, k);
        // Plain bytes 11-13 are the host's start. Each step i XORs bytes i
        // and i + 1 with c(i) = (d + 125h + i) ^ (k - i): byte j gets the
        // low byte of c(j) and the high byte of c(j - 1).
        uint8_t plain[20] = {};
        // Distinct filler values make a wrong index visible: an offset off by one would bring a
        // filler byte into the host's start.
        for (int j = 0; j < 20; ++j)
            plain[j] = uint8_t(0x40 + j);
        plain[11] = clean[0];
        plain[12] = clean[1];
        plain[13] = clean[2];
        // Both halves are cut to 16 bits before the XOR. With d = 998 and k = 0x3C5A, c(0) =
        // 0x050B ^ 0x3C5A = 0x3951 and c(1) = 0x050C ^ 0x3C59 = 0x3955.
        auto c = [&](int i) { return uint16_t(uint16_t(d + 0x125 + i) ^ uint16_t(k - i)); };
        // Byte 0 has no step before it and gets one XOR: 0x40 ^ 0x51 = 0x11. Byte 1 gets two: 0x41
        // ^ 0x55 ^ 0x39 = 0x2D. XOR undoes itself, so applying the same key stream again restores
        // the plain bytes.
        for (int j = 0; j < 20; ++j)
            file[d + 37u + j] = uint8_t(plain[j] ^ uint8_t(c(j)) ^ (j > 0 ? uint8_t(c(j - 1) >> 8) : 0));
        Put(file, 0, {0xE9, uint8_t(d), uint8_t(d >> 8)});
        ExpectRepaired(sim, "C:\\HOST.COM", file, clean, virus);
    }
}

namespace {

// XORs 20 bytes with a key that turns right by one bit after each, so it repeats every eight
// bytes. Running it over the result with the same starting key decrypts again. The file must
// already reach at + 20, since nothing is resized here.
void EncryptRotating(std::vector<uint8_t>& file, size_t at, const uint8_t (&plain)[20], uint8_t key)
{
    for (int i = 0; i < 20; ++i) {
        file[at + i] = uint8_t(plain[i] ^ key);
        // From 0xA7 the key goes to 0xD3, then 0xE9. Byte 7, the first host byte of the COM case,
        // meets 0x4F, so 0xB4 is stored as 0xFB.
        key = std::rotr(key, 1);
    }
}

}   // namespace

// Covers both hosts of these viruses. The COM form finds key and data from the jump's
// displacement, the EXE form from the entry point, and the same rotating XOR protects the saved
// bytes in each.
TEST_F(RepairTest, DataCrimeTwoDecryptsItsSavedBytes)
{
    constexpr size_t VirusLength = 1514;
    for (const char* virus : {"DataCrime II", "Datacrime-IIB"}) {
        SCOPED_TRACE(virus);
        {
            const std::vector<uint8_t> clean = CleanCom(900);
            std::vector<uint8_t> file = Appended(clean, VirusLength, virus, 400);
            // The file is to end at d + 3 = 900. The key then lies at 903 and the encrypted block
            // at 897 + 155 = 1052, both inside the virus body and clear of the pattern at 1300.
            const uint16_t d = 900 - 3;
            const uint8_t key = 0xA7;
            file[d + 6u] = key;
            // Bytes 7 to 9 are the host's start; the numbers before them and the zeros behind them
            // show up in the result if the wrong position is read.
            uint8_t plain[20] = {1, 2, 3, 4, 5, 6, 7, clean[0], clean[1], clean[2]};
            EncryptRotating(file, d + 0x9Bu, plain, key);
            Put(file, 0, {0xE9, uint8_t(d), uint8_t(d >> 8)});
            ExpectRepaired(sim, "C:\\HOST.COM", file, clean, virus);
        }
        // An EXE whose repaired length is 10 000 bytes: 20 pages, 272 bytes
        // in the last one.
        const std::vector<uint8_t> clean = CleanExe(10000, 0x230);
        // 19 full pages make 9728 bytes and leave 272, and the started page counts as the
        // twentieth. The checks stop the test if the clean header ever differs from these values.
        ASSERT_EQ(GetWord(clean, 0x04), 20);
        ASSERT_EQ(GetWord(clean, 0x02), 272);
        std::vector<uint8_t> file = Appended(clean, VirusLength, virus, 600);
        const uint32_t entry = 10000 + 32;
        const uint8_t key = 0x5C;
        file[entry + 3] = key;
        uint8_t plain[20] = {};
        // IP sits in bytes 0 and 1, CS in bytes 4 and 5, with a gap of two between them. CS is
        // stored as the header has it, without the 10h that the Icelandic cases add.
        plain[0] = clean[0x14];
        plain[1] = clean[0x15];
        plain[4] = clean[0x16];
        plain[5] = clean[0x17];
        EncryptRotating(file, entry + 0x90, plain, key);
        PointEntryAt(file, entry);
        ExpectRepaired(sim, "C:\\HOST.EXE", file, clean, virus);
    }
}

TEST_F(RepairTest, AppendedVirusWithoutRoomIsRefused)
{
    // Each file is too short for what its routine reads or cuts.
    struct Case {
        const char* virus;
        std::vector<uint8_t> bytes;
    };
    std::vector<uint8_t> jump = CleanCom(100);
    Put(jump, 0, {0xE9, 0x10, 0x00});
    // Here d = 64, so the encrypted bytes would begin at 64 + 37 = 101 in a file of 100 bytes.
    std::vector<uint8_t> lateJump = jump;
    lateJump[1] = 0x40;   // the saved bytes at d + 37 run past the end
    // With d = 16, DataCrime 1280 would read at 1017 and DataCrime II at 171, both past 100 bytes.
    // Butterfly's d = 0 puts its saved bytes at -1, before the file. The 1200-byte EXE is shorter
    // than the 1514 bytes to cut, and the last program has no jump at its start.
    const Case cases[] = {
        {"DataCrime 1280", jump},
        {"Butterfly", Bytes(0xE9, 0x00, 0x00, 0x90)},
        {"1701/1704 Cascade - Version B", lateJump},
        {"DataCrime II", jump},
        {"DataCrime II", CleanExe(1200)},
        {"DataCrime II", CleanCom(100)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.virus);
        EXPECT_FALSE(RunRoutineOn(sim, "C:\\R.COM", c.bytes, c.virus));
        EXPECT_EQ(FileBytes(sim, "C:\\R.COM"), c.bytes);
    }
}

// ---- Prepending and self-marking viruses; every one keeps the file's time ----

namespace {

// The page fields as these viruses count them: pages * 512 + last page
// grows by the virus's length.
void AddToDeclaredLength(std::vector<uint8_t>& exe, uint32_t added)
{
    // The last page counts in full here, so 6000 bytes (12 pages, 368 in the last) are taken as
    // 6512. Adding 1808 gives 8320, stored as 16 and 128; taking 1808 off again leads back to 12
    // and 368.
    const uint32_t declared = uint32_t(GetWord(exe, 0x04)) * 512 + GetWord(exe, 0x02) + added;
    PutWord(exe, 0x04, uint16_t(declared / 512));
    PutWord(exe, 0x02, uint16_t(declared % 512));
}

// SP, SS, IP, CS of the clean header at offset.
void SaveStackAndEntry(std::vector<uint8_t>& file, size_t at, const std::vector<uint8_t>& clean)
{
    // SP goes before SS and IP before CS, while the header itself holds SS before SP. The words
    // come from the clean copy, so it does not matter whether the infected header has been changed
    // yet.
    Put(file, at, Range(clean, 0x10, 2));
    Put(file, at + 2, Range(clean, 0x0E, 2));
    Put(file, at + 4, Range(clean, 0x14, 2));
    Put(file, at + 6, Range(clean, 0x16, 2));
}

}   // namespace

TEST_F(RepairTest, FuManchuRepairs)
{
    constexpr size_t VirusLength = 2080;
    {
        const std::vector<uint8_t> clean = CleanExe(5000, 0x40);
        std::vector<uint8_t> file = Appended(clean, VirusLength, "FuManchu", 1000);
        const uint32_t entry = 5000 + 500;
        // The four words start at 5500 - 485 = 5015, just inside the virus body that begins at
        // 5000.
        SaveStackAndEntry(file, entry - 485, clean);
        // Without foreign values in SS and SP the header would still hold the clean ones, and a
        // routine that forgot to restore the stack would pass.
        PutWord(file, 0x0E, 0x9999);   // the virus's stack
        PutWord(file, 0x10, 0x8888);
        PointEntryAt(file, entry);
        ExpectRepaired(sim, "C:\\HOST.EXE", file, clean, "FuManchu", true);
    }
    struct Case {
        const char* name;
        size_t hostSize;
        long secondCopyAt;   // in the host; -1 for none
    };
    const Case cases[] = {
        {"COM", 3000, -1},
        {"second copy in the second block", 40000, 35000},
        {"second copy in the first block", 3000, 1500},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<uint8_t> program = CleanCom(c.hostSize);
        // In a COM file this virus stands in front, so the repair has to move the program down by
        // 2080 bytes and shorten the file.
        std::vector<uint8_t> file = Filler(VirusLength, "virus body ");
        Put(file, 700, PatternBytes("FuManchu"));
        if (c.secondCopyAt >= 0)
            Put(program, size_t(c.secondCopyAt), PatternBytes("FuManchu"));
        Put(file, VirusLength, program);
        // The host is expected to end where a second pattern begins. If that copy stayed, the
        // rescan in ExpectRepaired would find the virus again.
        const size_t kept = c.secondCopyAt >= 0 ? size_t(c.secondCopyAt) : c.hostSize;
        ExpectRepaired(sim, "C:\\HOST.COM", file, Range(program, 0, kept), "FuManchu", true);
    }
}

TEST_F(RepairTest, JerusalemAndSundayRepair)
{
    // wordsBack is the distance from the entry back to the saved stack and entry words.
    // declaredLength is what the header's page fields grew by; for Sunday it is 1648 although 1641
    // bytes are appended, so the two must not be mixed up.
    struct Case {
        const char* virus;
        size_t wordsBack;
        uint32_t declaredLength;
        size_t virusLength;   // appended to an EXE
        size_t entryInVirus;
    };
    const Case cases[] = {
        {"Jerusalem-Family (1)", 130, 1808, 1808, 202},
        {"Jerusalem-Family (2)", 130, 1808, 1808, 202},
        {"Jerusalem - Puerto", 130, 1808, 1808, 202},
        {"Sunday", 129, 1648, 1641, 200},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.virus);
        // EXE: the virus behind the program; Jerusalem is cut at its entry
        // - 202, Sunday 1641 bytes before the end.
        const std::vector<uint8_t> clean = CleanExe(6000, 0x70);
        std::vector<uint8_t> file = Appended(clean, c.virusLength, c.virus, 800);
        const uint32_t entry = uint32_t(6000 + c.entryInVirus);
        SaveStackAndEntry(file, entry - c.wordsBack, clean);
        // Entry and pages are set separately because PointEntryAt would recount the pages from the
        // real size. For Sunday that gives 15 pages with 473 bytes, not the 480 that follow from
        // adding 1648.
        PutWord(file, 0x14, uint16_t((entry - 32) % 16));
        PutWord(file, 0x16, uint16_t((entry - 32) / 16));
        AddToDeclaredLength(file, c.declaredLength);
        ExpectRepaired(sim, "C:\\HOST.EXE", file, clean, c.virus, true);

        // COM: the virus in front; the word at 170 tells where the program
        // starts, five marking bytes end the file.
        for (const size_t hostSize : {size_t(2500), size_t(30720)}) {
            SCOPED_TRACE(hostSize);
            const std::vector<uint8_t> program = CleanCom(hostSize);
            std::vector<uint8_t> com = Filler(1808, "virus body ");
            Put(com, 600, PatternBytes(c.virus));
            PutWord(com, 170, 1808);
            Put(com, 1808, program);
            // The repair has to drop these five bytes as well as the 1808 in front; for the
            // 2500-byte host, 4313 bytes shrink back to 2500.
            Put(com, com.size(), TextBytes("MsDos"));
            ExpectRepaired(sim, "C:\\HOST.COM", com, program, c.virus, true);
        }
    }
    std::vector<uint8_t> backwards = CleanCom(3000);
    // Taken as a signed word this is -16.
    PutWord(backwards, 170, 0xFFF0);   // a start before the file
    EXPECT_FALSE(RunRoutineOn(sim, "C:\\R.COM", backwards, "Sunday"));
    EXPECT_EQ(FileBytes(sim, "C:\\R.COM"), backwards);
}

TEST_F(RepairTest, FourThousandNinetySixRepairs)
{
    const char* virus = "4096 (4K)";
    {
        const std::vector<uint8_t> clean = CleanCom(1500);
        std::vector<uint8_t> file = Appended(clean, 4096, virus, 2000);
        const uint16_t d = 1500 + 700;
        // d = 2200 puts the saved bytes at 1591, which is 91 bytes into the virus. The 28 bytes
        // include the three that the jump replaces.
        Put(file, d - 609u, Range(clean, 0, 28));
        Put(file, 0, {0xE9, uint8_t(d), uint8_t(d >> 8)});
        ExpectRepaired(sim, "C:\\HOST.COM", file, clean, virus, true);
    }
    {
        const std::vector<uint8_t> clean = CleanExe(3000, 0x30);
        std::vector<uint8_t> file = Appended(clean, 4096, virus, 2000);
        const uint32_t entry = 3000 + 100;
        PointEntryAt(file, entry);
        // The saved header lies at CS * 16 + IP + 515, without the header.
        Put(file, entry - 32 + 515, Range(clean, 0, 27));
        ExpectRepaired(sim, "C:\\HOST.EXE", file, clean, virus, true);
    }
    std::vector<uint8_t> nearStart = CleanCom(6000);
    // 609 - 609 = 0 would place the saved bytes on the jump itself. The file is longer than 4096
    // bytes, so its length is no reason to refuse it.
    Put(nearStart, 0, {0xE9, 0x61, 0x02});   // d = 609
    EXPECT_FALSE(RunRoutineOn(sim, "C:\\R.COM", nearStart, virus));
    EXPECT_EQ(FileBytes(sim, "C:\\R.COM"), nearStart);
    std::vector<uint8_t> shorter = CleanCom(3000);
    // d = 1024 puts the saved bytes at 415, inside the file, which leaves the length as the ground
    // for refusing.
    Put(shorter, 0, {0xE9, 0x00, 0x04});
    EXPECT_FALSE(RunRoutineOn(sim, "C:\\R.COM", shorter, virus)) << "shorter than the virus";
    EXPECT_EQ(FileBytes(sim, "C:\\R.COM"), shorter);
}

TEST_F(RepairTest, Ww2048NeedsItsMark)
{
    UseSignatureFile("P WW2048(com) " + HexOf("user WW2048 com!") + "\r\nP WW2048(exe) " + HexOf("user WW2048 exe!") +
                     "\r\n");
    for (const char* virus : {"WW2048(com)", "WW2048(exe)"}) {
        SCOPED_TRACE(virus);
        ASSERT_NE(LastRecordNamed(virus), RecordNamed(virus)) << "found by the record the file added";
        const bool exe = std::string(virus).find("exe") != std::string::npos;
        const std::vector<uint8_t> clean = exe ? CleanExe(3000) : CleanCom(3000);
        std::vector<uint8_t> file = Appended(clean, 2048, virus, 100);
        const size_t at = file.size() - 292;
        Put(file, at, Range(clean, 0, 32));
        PutWord(file, at + 32, 0x0ABB);
        Put(file, 0, Filler(32, "VIRUS START "));
        ExpectRepaired(sim, exe ? "C:\\HOST.EXE" : "C:\\HOST.COM", file, clean, virus, true);

        std::vector<uint8_t> unmarked = file;
        PutWord(unmarked, at + 32, 0x0ABC);
        EXPECT_FALSE(RunRoutineOn(sim, "C:\\R.COM", unmarked, virus));
        EXPECT_EQ(FileBytes(sim, "C:\\R.COM"), unmarked);
    }
    const std::vector<uint8_t> small = Filler(2047);
    EXPECT_FALSE(RunRoutineOn(sim, "C:\\R.COM", small, "WW2048(com)"));
    EXPECT_EQ(FileBytes(sim, "C:\\R.COM"), small);
}

TEST_F(RepairTest, KeypressFindsItsVariant)
{
    // k is the distance from A to the 24 saved host bytes. It depends on the variant bytes, so the
    // routine has to recognise those before it can know where to read.
    struct Case {
        const char* virus;
        std::vector<uint8_t> variant;   // the five bytes at A + 1
        int k;
    };
    const Case cases[] = {
        {"Keypress", TextBytes("l..-."), 599},
        {"Keypress", TextBytes("l...,"), 599},
        {"Keypress.1232.C", TextBytes("k..,."), 598},
        {"Keypress.1266", TextBytes("m..(."), 626},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.virus) + " " + std::to_string(c.k));
        const std::vector<uint8_t> clean = CleanCom(1000);
        std::vector<uint8_t> file = Appended(clean, 1300, c.virus, 300);
        const uint32_t a = 1000 + 51;
        Put(file, a + 1, c.variant);
        Put(file, a + c.k, Range(clean, 0, 24));
        Put(file, 0, Filler(24, "VIRUS "));
        // A is kept as paragraph and remainder: 1051 = 65 * 16 + 11. Both fields lie inside the 24
        // bytes just filled, so they must be written after the filler.
        PutWord(file, 2, uint16_t(a / 16));
        file[12] = uint8_t(a % 16);
        ExpectRepaired(sim, "C:\\HOST.COM", file, clean, c.virus, true);
        if (c.k == 599) {
            std::vector<uint8_t> unknown = file;
            // The pattern, A and the saved bytes remain intact; one changed variant byte must be
            // enough to refuse, since k would be unknown.
            Put(unknown, a + 1, TextBytes("l..x."));
            EXPECT_FALSE(RunRoutineOn(sim, "C:\\R.COM", unknown, c.virus)) << "no known variant";
            EXPECT_EQ(FileBytes(sim, "C:\\R.COM"), unknown);
        }
    }
    const std::vector<uint8_t> clean = CleanExe(4000, 0x50);
    std::vector<uint8_t> file = Appended(clean, 1232, "Keypress", 500);
    const uint32_t entry = 4000 + 312;
    // These words stand in another order than SaveStackAndEntry writes, so they are placed one by
    // one, from 4304 to 4311, directly in front of the entry at 4312.
    Put(file, entry - 8, Range(clean, 0x0E, 2));   // SS, SP, CS, IP
    Put(file, entry - 6, Range(clean, 0x10, 2));
    Put(file, entry - 4, Range(clean, 0x16, 2));
    Put(file, entry - 2, Range(clean, 0x14, 2));
    PutWord(file, 0x0E, 0x7777);
    PointEntryAt(file, entry);
    ExpectRepaired(sim, "C:\\HOST.EXE", file, clean, "Keypress", true);
}

TEST_F(RepairTest, GreencatNeedsItsJump)
{
    UseSignatureFile("P Greencat.ABCD " + HexOf("user Greencat 16") + "\r\n");
    const char* virus = "Greencat.ABCD";
    ASSERT_NE(LastRecordNamed(virus), RecordNamed(virus)) << "found by the record the file added";
    {
        const std::vector<uint8_t> clean = CleanCom(1600);   // a whole number of paragraphs
        std::vector<uint8_t> file = Appended(clean, 900, virus, 300);
        Put(file, 1600, {0xEB, 0x4A, 0x90});
        Put(file, 1600 + 11, Range(clean, 0, 12));
        Put(file, 0, Filler(12, "VIRUS "));
        PutWord(file, 4, 1600 / 16);
        ExpectRepaired(sim, "C:\\HOST.COM", file, clean, virus, true);
        std::vector<uint8_t> other = file;
        other[1601] = 0x4B;
        EXPECT_FALSE(RunRoutineOn(sim, "C:\\R.COM", other, virus));
        EXPECT_EQ(FileBytes(sim, "C:\\R.COM"), other);
    }
    const std::vector<uint8_t> clean = CleanExe(2400, 0x60);
    std::vector<uint8_t> file = Appended(clean, 900, virus, 300);
    const uint32_t entry = 2400;
    Put(file, entry + 35, Range(clean, 0x16, 2));   // CS, IP, then SS, SP
    Put(file, entry + 37, Range(clean, 0x14, 2));
    Put(file, entry + 49, Range(clean, 0x0E, 2));
    Put(file, entry + 51, Range(clean, 0x10, 2));
    PointEntryAt(file, entry);
    ExpectRepaired(sim, "C:\\HOST.EXE", file, clean, virus, true);
}

TEST_F(RepairTest, EveryNamedRoutineIsLinked)
{
    const char* const names[] = {
        "Icelandic I",
        "Icelandic II",
        "Icelandic III",
        "MIX1",
        "MIX1-B",
        "Vienna 1",
        "Vienna 2-2",
        "Vienna 2-1",
        "Vienna 3",
        "GhostBalls",
        "Vienna 4",
        "Vienna 5",
        "Vienna 6",
        "DataCrime 1280",
        "DataCrime 1168",
        "CivilWar.Buttrfly",
        "Butterfly",
        "1701/1704 Cascade - Version B",
        "1701/Cascade  - Version A",
        "1704/Cascade  - Version A",
        "1704/Cascade - Format",
        "1701/1704 Cascade Related",
        "DataCrime II",
        "Datacrime-IIB",
        "FuManchu",
        "Jerusalem-Family (1)",
        "Jerusalem-Family (2)",
        "Jerusalem - Puerto",
        "Sunday",
        "4096 (4K)",
        "WW2048(exe)",
        "WW2048(com)",
        "Keypress",
        "Keypress.1232.C",
        "Keypress.1266",
        "Greencat.ABCD",
    };
    for (const char* name : names) {
        SCOPED_TRACE(name);
        const SignatureRecord* record = RecordNamed(name);
        ASSERT_NE(record, nullptr);
        EXPECT_NE(FileRoutineOf(*record), nullptr);
    }
    EXPECT_EQ(FileRoutineOf(*RecordNamed("WW2048")), nullptr) << "the boot record of that name";
}

// Records whose viruses are undone by another record's routine: the same
// moves, with the same constants (the routines' tests above show which).
TEST_F(RepairTest, RecordsShareTheRoutineThatRepairsTheirVirus)
{
    const std::pair<const char*, const char*> cases[] = {
        {"Vienna 3", "Vienna 2-1"},       // source 518, cut 3
        {"Vienna 5", "Vienna 1"},         // source 0, cut 0
        {"WW2048(exe)", "WW2048(com)"},   // the 0ABBh mark 292 bytes from the end, either kind of file
    };
    for (const auto& [name, other] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(RecordNamed(name)->routine, RecordNamed(other)->routine);
        EXPECT_NE(FileRoutineOf(*RecordNamed(name)), nullptr);
    }
    EXPECT_EQ(RecordNamed("WW2048(exe)")->routine, RepairRoutine::DisinfectWw2048);
}

// Every file routine of the routine table serves some built-in record, so
// none is dead code; a boot routine is never given to a file record.
TEST_F(RepairTest, EveryFileRoutineServesARecord)
{
    for (size_t id = 1; id < RepairRoutineCount; ++id) {
        SCOPED_TRACE(id);
        const bool file = RepairRoutineKinds[id] == SignatureKind::File;
        EXPECT_EQ(BuiltinFileRoutines[id] != nullptr, file);
        if (!file)
            continue;
        bool served = false;
        for (size_t i = 0; i < SignatureTableSize && SignatureTable[i].length != 0; ++i)
            served = served || (size_t(SignatureTable[i].routine) == id && FileRoutineOf(SignatureTable[i]) != nullptr);
        for (size_t i = 0; DetectorRecords[i] != nullptr; ++i)
            served =
                served || (size_t(DetectorRecords[i]->routine) == id && FileRoutineOf(*DetectorRecords[i]) != nullptr);
        EXPECT_TRUE(served);
    }
}

TEST_F(RepairTest, MalteseAmoebaFoundByItsDetectorIsRepairedThroughThePipeline)
{
    // The detector decrypts the body behind the COM entry and leaves the
    // saved host bytes for the routine: the host's start comes back and the
    // file ends where the virus began.
    const std::vector<uint8_t> infected = AmoebaFile({});
    // Everything before the virus is kept from the infected file; the saved host bytes then
    // replace its changed start.
    std::vector<uint8_t> expected(infected.begin(), infected.begin() + AmoebaComEntry);
    std::copy(std::begin(AmoebaHostBytes), std::end(AmoebaHostBytes), expected.begin());
    ExpectRepaired(sim, "C:\\A.COM", infected, expected, "Maltese Amoeba");
}

TEST_F(RepairTest, MalteseAmoebaUsesWhatItsDetectorRead)
{
    const char* virus = "Maltese Amoeba";
    ASSERT_EQ(RecordNamed(virus), DetectorRecords[DetectorIndex::MalteseAmoeba]);
    // COM: the host's first three bytes back, the file cut where the host
    // ended; the time is not kept.
    const std::vector<uint8_t> com = CleanCom(1500);
    std::vector<uint8_t> infected = Appended(com, 2400, "Amoeba-1", 700);
    Put(infected, 0, {0xE9, 0xDD, 0x05});
    RepairData hit;
    AmoebaRepairData& amoebaRepairData = hit.amoebaRepairData;
    amoebaRepairData = {};
    amoebaRepairData.virusOffset = 1500;
    std::copy(com.begin(), com.begin() + 3, amoebaRepairData.hostBytes);
    amoebaRepairData.valid = true;
    EXPECT_TRUE(RunRoutineOn(sim, "C:\\A.COM", infected, virus, hit));
    EXPECT_EQ(FileBytes(sim, "C:\\A.COM"), com);

    // EXE: the saved CS + 10h, IP, SS + 10h and SP into the header.
    const std::vector<uint8_t> exe = CleanExe(3000, 0x90);
    std::vector<uint8_t> infectedExe = Appended(exe, 2400, "Amoeba-1", 700);
    PointEntryAt(infectedExe, 3000 + 0x40);
    PutWord(infectedExe, 0x0E, 0x1234);
    amoebaRepairData = {};
    amoebaRepairData.virusOffset = 3000;
    amoebaRepairData.hostHeaderWords[0] = uint16_t(GetWord(exe, 0x16) + 0x10);
    amoebaRepairData.hostHeaderWords[1] = GetWord(exe, 0x14);
    amoebaRepairData.hostHeaderWords[2] = uint16_t(GetWord(exe, 0x0E) + 0x10);
    amoebaRepairData.hostHeaderWords[3] = GetWord(exe, 0x10);
    amoebaRepairData.exe = true;
    amoebaRepairData.valid = true;
    EXPECT_TRUE(RunRoutineOn(sim, "C:\\A.EXE", infectedExe, virus, hit));
    EXPECT_EQ(FileBytes(sim, "C:\\A.EXE"), exe);

    // Data the detector could not read, or read for the other kind of
    // file, or a cut past the end: refused, unchanged.
    struct Case {
        const char* name;
        bool valid;
        bool exe;
        uint32_t virusOffset;
    };
    for (const Case c : {Case{"invalid", false, false, 1500}, Case{"other kind", true, true, 1500},
                         Case{"cut past the end", true, false, 9000}}) {
        SCOPED_TRACE(c.name);
        amoebaRepairData = {};
        amoebaRepairData.virusOffset = c.virusOffset;
        amoebaRepairData.exe = c.exe;
        amoebaRepairData.valid = c.valid;
        EXPECT_FALSE(RunRoutineOn(sim, "C:\\A.COM", infected, virus, hit));
        EXPECT_EQ(FileBytes(sim, "C:\\A.COM"), infected);
    }
    // Without what a detector read (the record found some other way):
    // refused, unchanged.
    EXPECT_FALSE(RunRoutineOn(sim, "C:\\A.COM", infected, virus));
    EXPECT_EQ(FileBytes(sim, "C:\\A.COM"), infected);
}
