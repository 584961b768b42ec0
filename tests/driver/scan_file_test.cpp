// The per-file pipeline on the simulated machine: which windows are
// searched in each scan mode, bad input, and what happens to an infected
// file in each batch action, with the repair and the rescan after it.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "disinfect/disinfect.h"
#include "driver/driver.h"
#include "driver/internal/phases.h"
#include "driver/scan_file.h"
#include "integrity/integrity.h"
#include "run_services/log_book.h"
#include "run_state/counters.h"
#include "run_state/settings.h"
#include "tests/driver/pipeline_fixture.h"
#include "tests/support/detector_fixtures.h"
#include "tests/support/e2e_runner.h"
#include "unpack/unpack.h"

using testing::HasSubstr;

// Tests write to the shared SignatureTable (GiveRoutine changes a record's routine), so the
// signature state is reset here and again in TearDown. The load and the two table builds follow
// the reset, since they prepare what the scans search with.
void PipelineTest::SetUp()
{
    SimTest::SetUp();
    ResetSignatureState();
    (void)LoadExternalSignatures(ConsoleTalk);
    PrepareWildcardTable();
    BuildLookupTables();
    // An infected file is only reported unless a test picks another action. Tests that call
    // StartRun set both fields again after it.
    scanSettings.batchMode = 1;
    scanSettings.batchAction = BatchActionCode::NoAction;
}

// Undone in the reverse order of SetUp: the signature state goes first, the simulated machine
// last.
void PipelineTest::TearDown()
{
    ResetSignatureState();
    SimTest::TearDown();
}

std::vector<uint8_t> TestFileBytes()
{
    return {TestFileText.begin(), TestFileText.end()};
}

void Plant(std::vector<uint8_t>& file, size_t offset, const std::vector<uint8_t>& bytes)
{
    // The file grows but never shrinks. Planting at 2100 in a 2068-byte file leaves zeros from
    // 2068 to 2099; planting inside the file keeps its size and overwrites what was there. The
    // resize has to come before the copy, which does not extend the vector.
    if (file.size() < offset + bytes.size())
        file.resize(offset + bytes.size());
    std::copy(bytes.begin(), bytes.end(), file.begin() + long(offset));
}

std::vector<uint8_t> Carrying(size_t size, size_t offset)
{
    std::vector<uint8_t> file(size);
    Plant(file, offset, TestFileBytes());
    return file;
}

SignatureRecord* ExactRecord(const char* name)
{
    // The table has no count: a record with a null name ends it, so the name is tested before
    // strcmp reads it.
    for (size_t i = 0; SignatureTable[i].name != nullptr; ++i)
        if (std::strcmp(SignatureTable[i].name, name) == 0)
            return &SignatureTable[i];
    return nullptr;
}

SignatureRecord* OtherRecord(SignatureKind kind)
{
    // Takes the first record that fits, with a pattern of at least 16 bytes. The kinds need not
    // have such a record, so callers assert on nullptr before they use the result.
    for (size_t i = 0; SignatureTable[i].name != nullptr; ++i)
        if (SignatureTable[i].kind == kind && SignatureTable[i].length >= 16 &&
            std::strcmp(SignatureTable[i].name, TestFileVirus) != 0)
            return &SignatureTable[i];
    return nullptr;
}

std::vector<uint8_t> PatternOf(const SignatureRecord& record)
{
    // Copies the pattern out, so a planted file does not depend on the record afterwards.
    return {record.pattern, record.pattern + record.length};
}

namespace {

// Little-endian word into bytes at offset.
void PutWord(std::vector<uint8_t>& bytes, size_t offset, uint16_t value)
{
    // Does not grow the vector: offset + 1 must already lie inside it. 0x1770 (6000) is stored as
    // 70 17.
    bytes[offset] = uint8_t(value);
    bytes[offset + 1] = uint8_t(value >> 8);
}

// An EXE of size bytes with a 32-byte header and its entry at entry
// (CS 0, IP entry - 32).
std::vector<uint8_t> MakeExe(size_t size, uint32_t entry)
{
    // The header words used are the header size in 16-byte paragraphs at 08h (2, so 32 bytes), the
    // initial IP at 14h and the relocation table offset at 18h. For entry 8000 the IP is 7968. CS
    // at 16h stays zero, so entry must be at least 32 and at most 65567 for the IP to fit its
    // word.
    std::vector<uint8_t> bytes(size);
    bytes[0] = 'M';
    bytes[1] = 'Z';
    PutWord(bytes, 0x08, 2);
    PutWord(bytes, 0x14, uint16_t(entry - 32));
    PutWord(bytes, 0x18, 0x1C);
    return bytes;
}

// The file must already be on C:. sizeLimit stands for the size a directory listing showed; 0
// gives no bound, and it need not match the real size, which several tests use.
ScanResult Scan(const std::string& name, uint32_t sizeLimit, ScanMode mode = ScanMode::Windows,
                CompressionState* compression = nullptr)
{
    return ScanFile("C:\\", name.c_str(), false, sizeLimit, mode, nullptr, compression);
}

// Scans C:\F.COM (or the given name) holding bytes, with the listing's size.
ScanResult ScanBytes(SimMachine& sim, const std::vector<uint8_t>& bytes, const std::string& name = "F.COM",
                     ScanMode mode = ScanMode::Windows, CompressionState* compression = nullptr)
{
    // The listed size equals the real one here; tests that need the two to differ call AddFile and
    // Scan themselves.
    sim.AddFile("C:\\" + name, bytes);
    return Scan(name, uint32_t(bytes.size()), mode, compression);
}

// An empty log gives an empty string, so a comparison fails plainly. Without that check the index
// 0 - 1 would become 65535.
std::string LastLogLine()
{
    return LogLineCount() == 0 ? std::string() : std::string(LogLine(uint16_t(LogLineCount() - 1)));
}

TEST_F(PipelineTest, WindowsOfEachScanMode)
{
    // The displacement 270Dh counts from the end of the 3-byte jump, so the target is 2710h. The
    // text lies 300 bytes in front of it: the moved window has to begin before its target, not at
    // it.
    std::vector<uint8_t> jumpToMiddle = Carrying(20000, 9700);
    Plant(jumpToMiddle, 0, Bytes(0xE9, 0x0D, 0x27));   // jmp 2710h (10000)
    // F000h + 3 is 61443, far beyond 2000 bytes. The jump is then not followed, and the text at
    // 200 is found by the window that stays at 0.
    std::vector<uint8_t> jumpPastSize = Carrying(2000, 200);
    Plant(jumpPastSize, 0, Bytes(0xE9, 0x00, 0xF0));   // jmp F003h, past the file
    // Two hops: 0FFDh + 3 gives 1000h, and from there 1000h + 3 + 1E00h gives 2E03h. The text at
    // 12000 is 221 bytes past the final target, so following the call alone would not be enough.
    std::vector<uint8_t> jumpChain = Carrying(20000, 12000);
    Plant(jumpChain, 0, Bytes(0xE8, 0xFD, 0x0F));        // call 1000h
    Plant(jumpChain, 0x1000, Bytes(0xE9, 0x00, 0x1E));   // jmp 2E03h (11779)
    // The same jump as in jumpToMiddle, but with the text at 200, in the part of the file the
    // window has left.
    std::vector<uint8_t> jumpOverStart = Carrying(20000, 200);
    Plant(jumpOverStart, 0, Bytes(0xE9, 0x0D, 0x27));
    // The entry is at 8000 and the text begins at 6976, exactly 1024 bytes before it, which pins
    // how far back the entry window reaches.
    std::vector<uint8_t> comWithExeHeader = MakeExe(20000, 8000);
    Plant(comWithExeHeader, 8000 - 1024, TestFileBytes());
    // A relocation table offset of 40h announces a second header, and the word at 3Ch says where
    // it is: 6000. The text 100 bytes behind it is far from the DOS entry at 16000, so only the
    // header window can find it.
    std::vector<uint8_t> newFormat = MakeExe(20000, 16000);
    PutWord(newFormat, 0x18, 0x40);
    PutWord(newFormat, 0x3C, 6000);
    Plant(newFormat, 6100, TestFileBytes());

    struct Case {
        const char* name;
        std::vector<uint8_t> bytes;
        std::string fileName;
        bool infected;
    };
    // The start window covers 1024 bytes. Text at 1010 begins inside it and ends outside, and a
    // partial match is no find. The cases come in pairs around such edges, so a window that grows,
    // shrinks or moves turns one of them over.
    const Case cases[] = {
        {"start window", Carrying(20000, 900), "F.COM", true},
        {"end window", Carrying(20000, 19900), "F.COM", true},
        {"between the two windows", Carrying(20000, 8000), "F.COM", false},
        {"across the start window's end", Carrying(20000, 1010), "F.COM", false},
        // Shorter than the end window: it starts 10 bytes before the start
        // window ends.
        {"short file, end window from 1014", Carrying(1500, 1014), "F.COM", true},
        {"500-byte file", Carrying(500, 400), "F.COM", true},
        {"start window behind a jump", jumpToMiddle, "F.COM", true},
        {"start window behind a chain of two", jumpChain, "F.COM", true},
        {"a jump moves the start window away", jumpOverStart, "F.COM", false},
        {"jump past the listed size: start at 0", jumpPastSize, "F.COM", true},
        {"COM beginning with MZ: entry window", comWithExeHeader, "X.COM", true},
        {"same bytes read as plain COM windows miss it",
         [&] {
             // With the first byte changed the file no longer begins with MZ, so no entry is read
             // from the header, and the text at 6976 falls between the start and end windows. The
             // contents decide here, since both files are named .COM.
             std::vector<uint8_t> b = comWithExeHeader;
             b[0] = 0x90;
             return b;
         }(),
         "Y.COM", false},
        {"new-format header window", newFormat, "N.EXE", true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(ScanBytes(sim, c.bytes, c.fileName), c.infected ? ScanResult::Infected : ScanResult::Clean);
    }
}

// Both places hold a pattern, and the scan names just one virus, so the name in the log tells
// which window was searched first.
TEST_F(PipelineTest, NewFormatWindowIsSearchedBeforeTheDosEntry)
{
    SignatureRecord* other = OtherRecord(SignatureKind::File);
    ASSERT_NE(other, nullptr);
    // The second header is at 6000 and the DOS entry at 20000, with a different pattern 100 bytes
    // behind each, so neither window can pick up the other's pattern.
    std::vector<uint8_t> exe = MakeExe(30000, 20000);
    PutWord(exe, 0x18, 0x40);
    PutWord(exe, 0x3C, 6000);
    Plant(exe, 6100, PatternOf(*other));
    Plant(exe, 20100, TestFileBytes());
    ASSERT_EQ(ScanBytes(sim, exe, "N.EXE", ScanMode::Executable), ScanResult::Infected);
    EXPECT_THAT(LastLogLine(), HasSubstr(std::string("with the ") + other->name + " virus."));

    // Without a find there, the DOS entry window still comes.
    Plant(exe, 6100, std::vector<uint8_t>(other->length));
    // The other pattern has been zeroed at its full length, so this find can come only from the
    // text at 20100.
    ASSERT_EQ(ScanBytes(sim, exe, "M.EXE", ScanMode::Executable), ScanResult::Infected);
    EXPECT_THAT(LastLogLine(), HasSubstr("with the Abraxash-1 virus."));
}

TEST_F(PipelineTest, WholeFileModesSeeTheMiddle)
{
    // The same layout is clean in the window test ("between the two windows"), so a find here
    // shows that the whole file was read.
    const std::vector<uint8_t> middle = Carrying(20000, 8000);
    EXPECT_EQ(ScanBytes(sim, middle, "F.COM", ScanMode::WholeFile), ScanResult::Infected);
    scanSettings.longScan = 1;
    EXPECT_EQ(ScanBytes(sim, middle, "G.COM"), ScanResult::Infected);
    // A file the listing shows smaller than it is reads the same.
    scanSettings.longScan = 0;
    // The text is 1000 bytes from the real end. An end window placed by the listed size of 100
    // would never get there, so the real size has to be used.
    sim.AddFile("C:\\H.COM", Carrying(40000, 39000));
    EXPECT_EQ(Scan("H.COM", 100), ScanResult::Infected);
    // One for each of the three scans above: by mode, by the longScan setting and by the end
    // window.
    EXPECT_EQ(scanCounters.filesInfected, 3);
}

TEST_F(PipelineTest, BadInputGivesADefinedResult)
{
    // CS:IP of FFFF:FFFF plus the 32-byte header makes 11000Fh, which wraps at 1 MB to 1000Fh
    // (65551). That is still past the 600-byte file, so there is nothing to read at the entry.
    std::vector<uint8_t> entryPastEnd = MakeExe(600, 32);
    PutWord(entryPastEnd, 0x16, 0xFFFF);   // CS FFFFh: entry wraps at 1 MB
    PutWord(entryPastEnd, 0x14, 0xFFFF);
    // The entry itself is valid (IP 8 behind the 32-byte header); what points outside the file is
    // the far call found there.
    std::vector<uint8_t> farCall = MakeExe(600, 40);
    Plant(farCall, 40, Bytes(0x9A, 0xFF, 0xFF, 0xFF, 0xFF));   // call FFFF:FFFF
    // The header offset is the largest 32-bit value, so adding anything to it would overflow.
    std::vector<uint8_t> newFormatFar = MakeExe(600, 32);
    PutWord(newFormatFar, 0x18, 0x40);
    PutWord(newFormatFar, 0x3C, 0xFFFF);
    PutWord(newFormatFar, 0x3E, 0xFFFF);   // header offset FFFFFFFFh
    // 3 + FFFDh is 10000h, which is 0 in 16 bits: the jump leads back to itself. Following such a
    // chain needs a limit, or the scan would not end.
    std::vector<uint8_t> jumpToItself(100);
    Plant(jumpToItself, 0, Bytes(0xE9, 0xFD, 0xFF));   // jmp 0000h (wraps to 10000h)
    // The short inputs stop in the middle of something the scan wants to read: a jump with none or
    // one of its two displacement bytes, and an MZ or ZM mark with no header behind it.
    const std::vector<std::vector<uint8_t>> inputs = {
        {},
        Bytes(0xE9),
        Bytes(0xE9, 0x10),
        Hex("4D 5A"),
        Hex("5A 4D 00"),
        std::vector<uint8_t>(10),
        std::vector<uint8_t>(11),
        entryPastEnd,
        farCall,
        newFormatFar,
        jumpToItself,
    };
    for (size_t i = 0; i < inputs.size(); ++i) {
        SCOPED_TRACE(i);
        // Each input is scanned with its own size and then with no bound (0), in all three modes,
        // because the bound can hide a bad target that the unbounded scan would follow.
        for (const ScanMode mode : {ScanMode::Windows, ScanMode::WholeFile, ScanMode::Executable}) {
            EXPECT_EQ(ScanBytes(sim, inputs[i], "F.COM", mode), ScanResult::Clean);
            EXPECT_EQ(Scan("F.COM", 0, mode), ScanResult::Clean);
        }
    }
    EXPECT_EQ(scanCounters.filesInfected, 0);
}

// What is tested is that the scan returns at all: a chain that was followed without end would hang
// the test rather than fail an expectation.
TEST_F(PipelineTest, JumpChainsThatPointAnywhereEnd)
{
    // Every displacement of a leading jump, in a file of jumps to jumps.
    std::vector<uint8_t> jumps(3000);
    // The loop fills the file with 1000 jumps at multiples of 3. The jump at 0 has displacement 0
    // and goes to 3; the one at 3 has 0315h and goes to 795, which holds another jump, and that
    // one goes on to 987.
    for (size_t i = 0; i + 2 < jumps.size(); i += 3)
        Plant(jumps, i, Bytes(0xE9, uint8_t(i * 7), uint8_t(i % 5)));
    // No bound, the true size, and a bound of 1 byte that nearly all of the targets exceed.
    for (const uint32_t limit : {0u, 3000u, 1u}) {
        SCOPED_TRACE(limit);
        sim.AddFile("C:\\J.COM", jumps);
        EXPECT_EQ(Scan("J.COM", limit), ScanResult::Clean);
    }
}

// A walk's listing tells no size: the file's size as opened bounds a jump
// chain as a listed size does, whether the open told it or it is sought;
// without a bound the jump past the end moves the start window off the file.
TEST_F(PipelineTest, TheSizeAsOpenedBoundsAJumpChainAsTheListedSizeDoes)
{
    // The target F003h (61443) lies past the 20000 bytes. The text at 300 is found only if the
    // jump is rejected and the start window stays at 0.
    std::vector<uint8_t> jumpPastEnd = Carrying(20000, 300);
    Plant(jumpPastEnd, 0, Bytes(0xE9, 0x00, 0xF0));   // jmp F003h, past the file
    struct Case {
        uint32_t sizeLimit;
        bool openTellsSize;
        ScanResult result;
    };
    // The first three rows have a bound of 20000, listed or taken from the opened file, and must
    // agree. A limit of 0 means no bound, not "use the real size"; that is what SizeOfOpenedFile
    // asks for.
    const Case cases[] = {
        {20000, true, ScanResult::Infected},
        {SizeOfOpenedFile, true, ScanResult::Infected},
        {SizeOfOpenedFile, false, ScanResult::Infected},
        {0, true, ScanResult::Clean},
        {0, false, ScanResult::Clean},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.sizeLimit) + (c.openTellsSize ? " told" : " sought"));
        sim.tellsSizeAtOpen = c.openTellsSize;
        sim.AddFile("C:\\P.COM", jumpPastEnd);
        EXPECT_EQ(Scan("P.COM", c.sizeLimit), c.result);
    }
}

TEST_F(PipelineTest, UnopenedFileIsUncertainAndBeepsOncePerDirectory)
{
    sim.AddFile("C:\\A.COM", Bytes(0xC3));
    sim.AddFile("C:\\B.COM", Bytes(0xC3));
    // One fault entry has to serve both opens below, so it is not used up by the first.
    sim.faults.push_back({"", SimOperation::Open, DosError::AccessDenied, -1});
    EXPECT_EQ(Scan("A.COM", 1), ScanResult::NotOpened);
    EXPECT_EQ(Scan("B.COM", 1), ScanResult::NotOpened);
    EXPECT_EQ(scanCounters.filesUncertain, 2);
    // Both files are counted and reported, but the second is in the same directory and adds no
    // further beep.
    EXPECT_EQ(std::count(sim.transcript.begin(), sim.transcript.end(), '\a'), 1);
    EXPECT_THAT(sim.transcript, HasSubstr("  Can't open C:\\B.COM"));
    // Asserted, not expected, because the next check indexes the log.
    ASSERT_EQ(LogLineCount(), 2);
    EXPECT_STREQ(LogLine(0), "C:\\A.COM\n   could not be checked for infection");
    // A name that makes the path too long for a DOS path is not opened.
    EXPECT_EQ(ScanFile("C:\\", std::string(130, 'N').c_str(), false, 0, ScanMode::Windows), ScanResult::NotOpened);
}

// left and deleted are separate because a renamed file is gone from its old name without being
// counted as deleted.
struct BatchCase {
    const char* name;
    BatchActionCode action;
    const char* line;   // the result line's second half
    bool left;          // the file is still there unchanged
    int32_t deleted;
};

TEST_F(PipelineTest, BatchActionsOnAnInfectedFile)
{
    const BatchCase cases[] = {
        {"-BI leaves it", BatchActionCode::NoAction, "   Is infected with the Abraxash-1 virus. ", true, 0},
        {"-BR removes it", BatchActionCode::Remove, "   Was infected with the Abraxash-1 virus. Removed.", false, 1},
        {"-BM renames it", BatchActionCode::Rename, "   Was infected with the Abraxash-1 virus. Renamed.", false, 0},
        // No built-in record has a repair routine yet: nothing to disinfect.
        {"-BD cannot repair it", BatchActionCode::Disinfect, "   Is infected with the Abraxash-1 virus. ", true, 0},
    };
    for (const BatchCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartRun();
        const std::vector<uint8_t> bytes = Carrying(3000, 100);
        // Read-only and hidden on purpose: removal and renaming have to work in spite of the
        // attributes, and a file that is left must get back exactly the ones it had.
        sim.AddFile("C:\\DIR\\V.COM", bytes, Attr::ReadOnly | Attr::Hidden);
        scanSettings.batchMode = 1;
        scanSettings.batchAction = c.action;
        EXPECT_EQ(ScanFile("C:\\DIR\\", "V.COM", false, 3000, ScanMode::Windows), ScanResult::Infected);
        ASSERT_EQ(LogLineCount(), 1);
        EXPECT_EQ(LogLine(0), std::string("C:\\DIR\\V.COM.\r\n") + c.line);
        EXPECT_EQ(FileExists(sim, "C:\\DIR\\V.COM"), c.left);
        if (c.left) {
            EXPECT_EQ(FileBytes(sim, "C:\\DIR\\V.COM"), bytes);
            EXPECT_EQ(sim.FindFile("C:\\DIR\\V.COM")->attributes, Attr::ReadOnly | Attr::Hidden);
        }
        EXPECT_EQ(scanCounters.filesInfected, 1);
        EXPECT_EQ(scanCounters.filesDeleted, c.deleted);
        // Read straight after the scan, so the bit is set even for the removed file. The repair
        // test calls ExitStatusFor first, and there a cleaned file no longer has it.
        EXPECT_NE(scanCounters.ExitFlags & ExitFlag::InfectedFile, 0);
    }
    // The renamed file keeps its bytes and its attributes.
    ASSERT_TRUE(FileExists(sim, "C:\\DIR\\V.VIR"));
    // V.VIR comes from the -BM case; the -BD case after it leaves it alone.
    EXPECT_EQ(sim.FindFile("C:\\DIR\\V.VIR")->attributes, Attr::ReadOnly | Attr::Hidden);
}

// What a detector read of the host travels with its hit to the repair: the
// Maltese Amoeba routine puts back the host's first bytes its detector found
// in the decrypted body.
TEST_F(PipelineTest, DetectorsRepairDataReachesTheRoutine)
{
    scanSettings.batchAction = BatchActionCode::Disinfect;
    const std::vector<uint8_t> infected = AmoebaFile({});
    sim.AddFile("C:\\AMOEBA.COM", infected);
    EXPECT_EQ(Scan("AMOEBA.COM", uint32_t(infected.size())), ScanResult::Infected);
    ASSERT_EQ(LogLineCount(), 1);
    EXPECT_EQ(std::string(LogLine(0)),
              "C:\\AMOEBA.COM.\r\n   Was infected with the Maltese Amoeba virus. Disinfected.");
    // The expected host is the infected file cut at AmoebaComEntry, with its first bytes replaced
    // by AmoebaHostBytes. Comparing whole vectors also checks that the repaired file has the right
    // length.
    std::vector<uint8_t> host(infected.begin(), infected.begin() + AmoebaComEntry);
    std::copy(std::begin(AmoebaHostBytes), std::end(AmoebaHostBytes), host.begin());
    EXPECT_EQ(FileBytes(sim, "C:\\AMOEBA.COM"), host);
    EXPECT_EQ(scanCounters.virusesRemoved, 1);
}

TEST_F(PipelineTest, RenameNeverReplacesAFile)
{
    scanSettings.batchAction = BatchActionCode::Rename;
    sim.AddFile("C:\\V.COM", Carrying(3000, 100));
    // The first choice of name is taken, so the rename moves on to V.VI2 and leaves this file's
    // contents as they were.
    sim.AddFile("C:\\V.VIR", TextBytes("earlier"));
    EXPECT_EQ(Scan("V.COM", 3000), ScanResult::Infected);
    EXPECT_TRUE(FileExists(sim, "C:\\V.VI2"));
    EXPECT_EQ(FileBytes(sim, "C:\\V.VIR"), TextBytes("earlier"));

    // Every name taken: the file stays as it is and is reported left.
    sim.AddFile("C:\\W.COM", Carrying(3000, 100));
    sim.AddFile("C:\\W.VIR", TextBytes("taken"));
    // Together with W.VIR this takes 57 names, VI2 to VI57 among them. The search for a free name
    // has to give up then, and the scan still returns Infected.
    for (int n = 2; n <= 57; ++n)
        sim.AddFile("C:\\W.VI" + std::to_string(n), TextBytes("taken"));
    EXPECT_EQ(Scan("W.COM", 3000), ScanResult::Infected);
    EXPECT_TRUE(FileExists(sim, "C:\\W.COM"));
    EXPECT_EQ(FileBytes(sim, "C:\\W.VI57"), TextBytes("taken"));
    EXPECT_EQ(LastLogLine(), "C:\\W.COM.\r\n   Is infected with the Abraxash-1 virus. Not renamed (access denied).");
}

TEST_F(PipelineTest, RemovalThatFailsIsNotCounted)
{
    scanSettings.batchAction = BatchActionCode::Remove;
    sim.AddFile("C:\\V.COM", Carrying(3000, 100));
    // Only the delete fails; opening and reading work, so the file is found infected first and the
    // failure meets the action alone.
    sim.faults.push_back({"C:\\V.COM", SimOperation::Delete, DosError::AccessDenied, -1});
    EXPECT_EQ(Scan("V.COM", 3000), ScanResult::Infected);
    EXPECT_TRUE(FileExists(sim, "C:\\V.COM"));
    EXPECT_EQ(scanCounters.filesDeleted, 0);
    EXPECT_EQ(LastLogLine(), "C:\\V.COM.\r\n   Is infected with the Abraxash-1 virus. Not removed (access denied).");
    (void)ExitStatusFor(0);
    // ExitStatusFor has run by now, and the bit must survive it because the infected file is still
    // on the disk.
    EXPECT_NE(scanCounters.ExitFlags & ExitFlag::InfectedFile, 0);
}

TEST_F(PipelineTest, NothingIsChangedWhereWritesAreOff)
{
    // A write-protected disk, and -K in remove mode.
    for (const bool writeProtected : {true, false}) {
        // Each pass turns on one of the two obstacles and leaves the other off, so each has to
        // stop the removal by itself.
        SCOPED_TRACE(writeProtected);
        StartRun();
        scanSettings.batchMode = 1;
        scanSettings.batchAction = BatchActionCode::Remove;
        sim.AddFile("C:\\V.COM", Carrying(3000, 100), Attr::ReadOnly);
        // Drives count from A: as 0, so 2 is C:. The file is added before the disk becomes
        // read-only.
        sim.drives[2].readOnly = writeProtected;
        scanSettings.writesOff = writeProtected ? WritesOff::None : WritesOff::NoWrites;
        EXPECT_EQ(Scan("V.COM", 3000), ScanResult::Infected);
        EXPECT_TRUE(FileExists(sim, "C:\\V.COM"));
        // Read-only must still be set: a removal that cleared it before finding writes forbidden
        // would leave the file changed.
        EXPECT_EQ(sim.FindFile("C:\\V.COM")->attributes, Attr::ReadOnly);
        EXPECT_EQ(scanCounters.filesDeleted, 0);
        // Writable again before the second pass adds its file.
        sim.drives[2].readOnly = false;
    }
}

TEST_F(PipelineTest, LogOptionsAndCompressionNote)
{
    scanSettings.logCleanFiles = 1;
    sim.AddFile("C:\\CLEAN.COM", Bytes(0xC3));
    EXPECT_EQ(Scan("CLEAN.COM", 1), ScanResult::Clean);
    EXPECT_EQ(LastLogLine(), "C:\\CLEAN.COM.\r\n Appears clean.");

    // A COM program with the packer's marks, the virus in its plain bytes.
    std::vector<uint8_t> packed = Carrying(3000, 100);
    Plant(packed, 0, Bytes(0xB8));
    Plant(packed, 44, Bytes(0x0C, 0x01, 'P', 'K'));
    // Passed by pointer, so the marks the scan finds in the file can be checked here as well as in
    // the log line.
    CompressionState compression;
    EXPECT_EQ(ScanBytes(sim, packed, "P.COM", ScanMode::Windows, &compression), ScanResult::Infected);
    EXPECT_EQ(LastLogLine(), "C:\\P.COM.\r\n   Is infected with the Abraxash-1 virus. (PKL After Compression)");
    EXPECT_EQ(compression.pklDetected, 1);

    scanSettings.noInfectedLog = 1;
    // Taken before the scan to show that noInfectedLog drops the log line only; the counter below
    // still goes up, to 2 with P.COM.
    const uint16_t lines = LogLineCount();
    EXPECT_EQ(ScanBytes(sim, Carrying(3000, 100), "Q.COM"), ScanResult::Infected);
    EXPECT_EQ(LogLineCount(), lines);
    EXPECT_EQ(scanCounters.filesInfected, 2);
}

// ---- Repair and rescan, with routines put on the test record ----

int routineCalls = 0;

// Removes the last layer of an appended "virus": cuts the file where the
// last copy of the test text begins, as a routine for such viruses does.
bool CutLastCopy(const char*, FileHandle handle, const SignatureRecord&, const RepairData&)
{
    ++routineCalls;
    // The buffer is larger than the files given to this routine, at most 20000 bytes, and is then
    // cut to what was read, so the zeros behind the data are not searched.
    std::vector<uint8_t> bytes(40000);
    (void)DosSeek(handle, 0, SeekOrigin::Start);
    bytes.resize(DosRead(handle, bytes).count);
    const std::vector<uint8_t> virus = TestFileBytes();
    // The last copy is the outermost layer. The seek goes to its start, and a DOS write of no
    // bytes cuts the file there. With copies at 2000 and 2100 the first call leaves 2100 bytes and
    // the second 2000. Without a copy the routine reports failure and writes nothing.
    const auto at = std::find_end(bytes.begin(), bytes.end(), virus.begin(), virus.end());
    if (at == bytes.end())
        return false;
    (void)DosSeek(handle, int32_t(at - bytes.begin()), SeekOrigin::Start);
    (void)DosWrite(handle, {});
    DosClose(handle);
    return true;
}

// Claims success and changes nothing.
bool ClaimOnly(const char*, FileHandle, const SignatureRecord&, const RepairData&)
{
    // Its return value alone would count as a repair. The test expects no removal for it, so the
    // pipeline has to notice that the file did not change.
    ++routineCalls;
    return true;
}

// Changes the file without removing the virus: appends a byte.
bool AppendOnly(const char*, FileHandle handle, const SignatureRecord&, const RepairData&)
{
    // The file differs after each call, so a check for change passes while the virus is still
    // found. Only a limit on the number of rounds ends this.
    ++routineCalls;
    (void)DosSeek(handle, 0, SeekOrigin::End);
    (void)DosWrite(handle, Bytes(0x00));
    return true;
}

// The id the tests give the record under test; its routine is replaced by
// the test's own.
constexpr RepairRoutine TestRoutine = RepairRoutine::DisinfectVienna1;

// Two steps are needed: the record must name TestRoutine, and that id must lead to the test's
// function. Keep the returned object in a variable for as long as the routine is wanted. The id
// written into the record is not put back here.
[[nodiscard]] FileRoutineReplacement GiveRoutine(SignatureRecord& record, FileRoutine routine)
{
    record.routine = TestRoutine;
    return FileRoutineReplacement(TestRoutine, routine);
}

// removed counts accepted repairs, cleaned counts files that end up free of the virus. Two layers
// thus give removed 2 and cleaned 1.
struct RepairCase {
    const char* name;
    bool (*routine)(const char*, FileHandle, const SignatureRecord&, const RepairData&);
    int copies;
    int calls;
    int32_t removed;
    int32_t cleaned;
    const char* line;
};

TEST_F(PipelineTest, RepairIsRescannedAndBounded)
{
    // ClaimOnly is called once and not tried again, as its file did not change. AppendOnly changes
    // the file each time and is stopped after 15 rounds, with 15 repairs counted and no file
    // cleaned.
    const RepairCase cases[] = {
        {"one layer", CutLastCopy, 1, 1, 1, 1, "   Was infected with the Abraxash-1 virus. Disinfected."},
        {"two layers", CutLastCopy, 2, 2, 2, 1, "   Was infected with the Abraxash-1 virus. Disinfected."},
        {"success without a change", ClaimOnly, 1, 1, 0, 0,
         "   Is infected with the Abraxash-1 virus. Could not be disinfected."},
        {"changes that never remove it", AppendOnly, 1, 15, 15, 0,
         "   Was infected with the Abraxash-1 virus. Disinfected."},
    };
    for (const RepairCase& c : cases) {
        SCOPED_TRACE(c.name);
        StartRun();
        scanSettings.batchMode = 1;
        scanSettings.batchAction = BatchActionCode::Disinfect;
        const FileRoutineReplacement replaced = GiveRoutine(*ExactRecord(TestFileVirus), c.routine);
        routineCalls = 0;
        // The text sits at the end of the file as an appended virus would, so cutting at 2000
        // leaves just the zeros in front.
        std::vector<uint8_t> bytes = Carrying(2068, 2000);
        if (c.copies == 2)
            Plant(bytes, 2100, TestFileBytes());
        sim.AddFile("C:\\V.COM", bytes, Attr::Hidden);
        EXPECT_EQ(Scan("V.COM", 3000), ScanResult::Infected);
        EXPECT_EQ(routineCalls, c.calls);
        EXPECT_EQ(scanCounters.virusesRemoved, c.removed);
        EXPECT_EQ(scanCounters.filesCleaned, c.cleaned);
        EXPECT_EQ(scanCounters.filesInfected, 1);
        ASSERT_GE(LogLineCount(), 1);
        EXPECT_EQ(LogLine(0), std::string("C:\\V.COM.\r\n") + c.line);
        EXPECT_EQ(sim.FindFile("C:\\V.COM")->attributes, Attr::Hidden);
        (void)ExitStatusFor(0);
        // The infected bit has to remain exactly when no file was cleaned, whatever the log line
        // or virusesRemoved says.
        EXPECT_EQ((scanCounters.ExitFlags & ExitFlag::InfectedFile) != 0, c.cleaned == 0);
        if (c.cleaned != 0) {
            EXPECT_EQ(Scan("V.COM", 0), ScanResult::Clean);
        }
    }
}

// A boot pattern is still found and reported in a file; only the repair is barred, by the record's
// kind and not by its routine id.
TEST_F(PipelineTest, BootRecordFoundInAFileNeverRunsItsRoutine)
{
    SignatureRecord* boot = OtherRecord(SignatureKind::Boot);
    ASSERT_NE(boot, nullptr);
    // Even a file routine's id on a boot record is never run for a file.
    const FileRoutineReplacement replaced = GiveRoutine(*boot, ClaimOnly);
    routineCalls = 0;
    std::vector<uint8_t> bytes(3000);
    Plant(bytes, 100, PatternOf(*boot));
    scanSettings.batchAction = BatchActionCode::Disinfect;
    EXPECT_TRUE(!CanRepair(*boot, "C:\\B.COM"));
    EXPECT_EQ(ScanBytes(sim, bytes, "B.COM"), ScanResult::Infected);
    EXPECT_EQ(routineCalls, 0);
    // Unchanged bytes matter beside the call count: no other repair may have touched the file
    // either.
    EXPECT_EQ(FileBytes(sim, "C:\\B.COM"), bytes);
}

TEST_F(PipelineTest, SingleFileReportsItsRepair)
{
    const FileRoutineReplacement replaced = GiveRoutine(*ExactRecord(TestFileVirus), CutLastCopy);
    scanSettings.batchAction = BatchActionCode::Disinfect;
    sim.AddFile("C:\\SUB\\V.COM", Carrying(20000, 8000));   // the middle: whole-file mode
    EXPECT_EQ(ScanSingleFile("C:\\SUB\\V.COM"), 1);
    EXPECT_EQ(LogLine(0), std::string("C:\\SUB\\V.COM.\r\n   Was infected with the Abraxash-1 virus. Disinfected."));
    // The cut at 8000 also drops the zeros that followed the text, so 8000 zero bytes remain.
    EXPECT_EQ(FileBytes(sim, "C:\\SUB\\V.COM"), std::vector<uint8_t>(8000));
}

// On a machine without an inoculation file, so only a routine can repair.
class RepairQuestion : public SimTest {};

TEST_F(RepairQuestion, OnlyFileRecordsWithAFileRoutine)
{
    struct Case {
        const char* name;
        SignatureRecord record;
        bool repairable;
    };
    // Both sides must be for files: the record's kind and the routine it names. The last three
    // rows break one or both of these conditions.
    const Case cases[] = {
        {"file record with a file routine",
         {.kind = SignatureKind::File, .routine = RepairRoutine::DisinfectCascade},
         true},
        {"file record with the string interpreter",
         {.kind = SignatureKind::File, .routine = RepairRoutine::RunDisinfectionString, .flags = 1 << 1},
         true},
        {"file record without one", {.kind = SignatureKind::File}, false},
        {"file record with a boot routine",
         {.kind = SignatureKind::File, .routine = RepairRoutine::DisinfectStoned},
         false},
        {"boot record with a boot routine",
         {.kind = SignatureKind::Boot, .routine = RepairRoutine::DisinfectStoned},
         false},
        {"boot record with a file routine",
         {.kind = SignatureKind::Boot, .routine = RepairRoutine::DisinfectCascade},
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CanRepair(c.record, "C:\\A.COM"), c.repairable);
        // The same question twice must give the same answer, so nothing kept from the first call
        // may alter the second.
        EXPECT_EQ(CanRepair(c.record, "C:\\A.COM"), c.repairable) << "asked again";
    }
}

TEST_F(PipelineTest, WholeFileScanNotesThePackerMarksOfItsFirstBlock)
{
    // A pattern across the first block edge of a file with the LZ marks:
    // found as stored, the marks noted for the alert and the report.
    std::vector<uint8_t> bytes = Carrying(40000, 30714);
    Plant(bytes, 0, Hex("4D 5A"));
    Plant(bytes, 0x18, Bytes(0x1C));
    Plant(bytes, 0x1C, TextBytes("LZ"));
    sim.AddFile("C:\\BIG.EXE", bytes);
    const HandleResult opened = DosOpen("C:\\BIG.EXE", OpenMode::Read);
    ASSERT_EQ(opened.error, DosError::None);
    ScanRequest request;
    request.scanMode = ScanMode::WholeFile;
    // ScanContents works on an open handle and returns its findings without acting on them. The
    // test opened the handle and closes it at the end.
    const ScanOutcome outcome = ScanContents(opened.handle, request);
    ASSERT_NE(outcome.record, nullptr);
    EXPECT_STREQ(outcome.record->name, TestFileVirus);
    // The find came from the bytes as they are stored, even though the packer marks were seen.
    EXPECT_EQ(outcome.method, FindingMethod::WindowSearch);
    EXPECT_EQ(outcome.compression.lzeDetected, 1);
    EXPECT_EQ(outcome.compression.pklDetected, 0);
    DosClose(opened.handle);
}

TEST(PackedProgramMarks, FirstBlockTests)
{
    // LZ marks need MZ at 0, 1Ch in the relocation table offset at 18h, and the letters at 1Ch.
    // The cut case keeps 1Dh bytes, so the L is there and the next letter is not.
    std::vector<uint8_t> lz(32);
    Plant(lz, 0, TextBytes("MZ"));
    Plant(lz, 0x18, Bytes(0x1C));
    Plant(lz, 0x1C, TextBytes("LZ"));
    // The PK marks are four bytes: minor version, major version, P, K. They start at 28 in an EXE
    // and at 44 in a COM that begins with B8h.
    std::vector<uint8_t> pkExe(48);
    Plant(pkExe, 0, TextBytes("MZ"));
    Plant(pkExe, 28, Bytes(0x03, 0x21, 'P', 'K'));   // minor 3, major 1 with the large-model bit
    std::vector<uint8_t> pkCom(48);
    Plant(pkCom, 0, Bytes(0xB8));
    // The major version is the low half of its byte: 11h is still major 1, as 21h is in the EXE.
    Plant(pkCom, 44, Bytes(0x0F, 0x11, 'P', 'K'));
    std::vector<uint8_t> pkMinor4 = pkCom;
    // Only the minor version differs from pkCom, so the rejection rests on that byte alone.
    pkMinor4[44] = 0x04;
    std::vector<uint8_t> pkMajor2 = pkCom;
    pkMajor2[45] = 0x02;
    struct Case {
        const char* name;
        std::vector<uint8_t> block;
        bool lzexe;
        bool pklite;
    };
    // The block cut at 47 bytes loses just the K, at offset 47. The short and empty blocks check
    // that the length is tested before the marks are read.
    const Case cases[] = {
        {"LZ marks", lz, true, false},
        {"LZ marks cut short", std::vector<uint8_t>(lz.begin(), lz.begin() + 0x1D), false, false},
        {"PK marks in an EXE", pkExe, false, true},
        {"PK marks in a COM", pkCom, false, true},
        {"unknown minor version", pkMinor4, false, false},
        {"major version 2", pkMajor2, false, false},
        {"PK marks cut short", std::vector<uint8_t>(pkCom.begin(), pkCom.begin() + 47), false, false},
        {"empty", {}, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsLzexeFile(c.block), c.lzexe);
        EXPECT_EQ(IsPkliteFile(c.block), c.pklite);
    }
}

TEST_F(PipelineTest, FailedRemovalRunKeepsTheInfectedBit)
{
    sim.AddFile("C:\\V.COM", Carrying(3000, 100));
    sim.faults.push_back({"C:\\V.COM", SimOperation::Delete, DosError::AccessDenied, -1});
    // A full program run, so the bit is checked in the exit code itself. The failed delete leaves
    // V.COM for the second run, which succeeds once the fault is cleared and must then end without
    // the bit.
    const SimRun run = RunProgramOnSim(sim, {"C:\\", "-BR", "-E", "-M"});
    EXPECT_NE(run.exitCode & ExitFlag::InfectedFile, 0);
    EXPECT_TRUE(FileExists(sim, "C:\\V.COM"));
    sim.faults.clear();
    const SimRun removed = RunProgramOnSim(sim, {"C:\\", "-BR", "-E", "-M"});
    EXPECT_EQ(removed.exitCode & ExitFlag::InfectedFile, 0);
}

// Refuses every repair.
bool RefuseRepair(const char*, FileHandle, const SignatureRecord&, const RepairData&)
{
    // Reports failure without touching the file, unlike ClaimOnly, which reports success.
    ++routineCalls;
    return false;
}

// An unattended batch run meets files it cannot act on: each is reported
// with the reason, counted infected, and the next file is still examined.
TEST_F(PipelineTest, BatchRunGoesOnPastFilesItCannotActOn)
{
    struct Case {
        const char* name;
        const char* action;
        SimOperation failing;
        DosError error;
        const char* line;
    };
    // The last row needs no fault, as the routine itself refuses; DosError::None tells the loop to
    // add none.
    const Case cases[] = {
        {"removal busy", "-BR", SimOperation::Delete, DosError::SharingViolation,
         "Is infected with the Abraxash-1 virus. Not removed (sharing violation)."},
        {"removal on a locked disk", "-BR", SimOperation::Delete, DosError::WriteProtected,
         "Is infected with the Abraxash-1 virus. Not removed (disk write-protected)."},
        {"rename busy", "-BM", SimOperation::Rename, DosError::SharingViolation,
         "Is infected with the Abraxash-1 virus. Not renamed (sharing violation)."},
        {"rename read fault", "-BM", SimOperation::Rename, DosError::ReadFault,
         "Is infected with the Abraxash-1 virus. Not renamed (read fault)."},
        {"repair refused", "-BD", SimOperation::Any, DosError::None,
         "Is infected with the Abraxash-1 virus. Could not be disinfected."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new machine for each case, so files and faults of the case before do not carry over.
        sim = SimMachine();
        // Set in all cases, though only -BD asks for a repair.
        const FileRoutineReplacement replaced = GiveRoutine(*ExactRecord(TestFileVirus), RefuseRepair);
        sim.AddFile("C:\\A.COM", Carrying(3000, 100));
        sim.AddFile("C:\\B.COM", Carrying(3000, 100));
        if (c.error != DosError::None)
            sim.faults.push_back({"C:\\A.COM", c.failing, c.error, -1});
        const SimRun run = RunProgramOnSim(sim, {"C:\\", c.action, "-E", "-M"});
        EXPECT_THAT(run.report, HasSubstr(std::string("C:\\A.COM  \r\n   ") + c.line));
        // The fault is tied to A.COM alone, so a line for B.COM shows that the run went on.
        EXPECT_THAT(run.report, HasSubstr("C:\\B.COM  \r\n   "));
        EXPECT_THAT(run.transcript, testing::Not(HasSubstr("Aborted")));
        // A prompt would stop an unattended run until someone came.
        EXPECT_THAT(run.transcript, testing::Not(HasSubstr("Press any key")));
        EXPECT_NE(run.exitCode & ExitFlag::InfectedFile, 0);
        // Failing to act on a file is not the same as failing to examine it: the run is infected
        // but complete.
        EXPECT_EQ(run.exitCode & ExitFlag::Incomplete, 0);
    }
}

// Nobody reads the passing "Disinfecting" message of a batch run: the
// repairs follow one another without the second's pause (on the simulated
// clock, which advances only as the program reads it).
TEST_F(PipelineTest, BatchRepairsDoNotIdle)
{
    constexpr int Files = 6;
    const FileRoutineReplacement replaced = GiveRoutine(*ExactRecord(TestFileVirus), CutLastCopy);
    scanSettings.batchAction = BatchActionCode::Disinfect;
    routineCalls = 0;
    const uint32_t before = sim.ticks;
    // Six separate files, so the loop makes six full repairs with their rescans and not one repair
    // of six layers.
    for (int i = 0; i < Files; ++i)
        EXPECT_EQ(ScanBytes(sim, Carrying(2068, 2000), "V" + std::to_string(i) + ".COM"), ScanResult::Infected);
    EXPECT_EQ(routineCalls, Files);
    EXPECT_EQ(scanCounters.virusesRemoved, Files);
    // The PC clock ticks about 18.2 times a second. A one-second pause for each of the six repairs
    // would add up to about 109 ticks, well over this limit.
    EXPECT_LT(sim.ticks - before, 18u);   // less than one second for them all
}

}   // namespace
