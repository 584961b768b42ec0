// The walk of the low megabyte on the simulated machine, with real built-in
// patterns planted in its memory: the header and progress lines, the blocks
// and the search windows within them, the hit reports with their location
// labels, the alert window, the network console, and the end of the run
// after a boot-record or particularly virulent hit.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

#include "run_services/log_book.h"
#include "run_state/counters.h"
#include "run_state/settings.h"
#include "signatures/internal/builtin_data.h"
#include "tests/memscan/memory_fixture.h"
#include "tests/support/e2e_runner.h"

using testing::HasSubstr;
using testing::Not;

namespace {

// These tests plant real virus patterns in the simulated machine's memory, run the memory walk and
// compare what it prints, counts and logs. Most call ScanMemory directly. The last two run the
// whole program, because the end of the run and its exit code show only there. Results are read
// from the transcript, the scan counters, the log book and the simulated screen, tones and network
// requests. These outlive a single walk, so a test that walks several times clears what it checks
// before each case. The number here is passed to ScanMemory and comes back in the header line.
constexpr uint16_t SignaturesShown = 1966;

std::string HitLine(const SignatureRecord& record)
{
    return std::string("`") + record.name + " Virus' " + (record.kind == SignatureKind::Boot ? "(a boot virus)" : "") +
           " found in memory.";
}

// With an empty label the line still ends in the blank after the address, and the transcript is
// expected to hold that blank.
std::string LocationLine(const char* address, const char* label)
{
    return std::string("It was found at memory location ") + address + " " + label;
}

// The report of a batch run: the hit line and the location line.
std::string BatchReport(const SignatureRecord& record, const char* address, const char* label)
{
    // Joining several of these reports into one expected string also checks that nothing, such as
    // a progress line, is printed between the hits.
    return HitLine(record) + "\r\n" + LocationLine(address, label) + "\r\n";
}

// In batch mode a hit is written to standard output and needs no key, so these tests can read it
// from the transcript. Outside batch mode a hit opens a window and waits, which the alert window
// test turns back on for itself.
class ScanMemoryTest : public MemoryScanTest {
protected:
    void SetUp() override
    {
        // The base set-up comes first, so that nothing it does to the settings can undo the batch
        // mode set after it.
        MemoryScanTest::SetUp();
        scanSettings.batchMode = 1;
    }
};

}   // namespace

// The total stays at 640K whatever the BIOS size is, and the phantom part is the rest: 640 - 512 =
// 128.
TEST_F(ScanMemoryTest, HeaderLineShowsRealAndPhantomMemory)
{
    struct Case {
        uint16_t kb;
        const char* expected;
    };
    const Case cases[] = {
        {640, "Scanning 640K of memory (640K real, 0K Phantom) in system for 1966 viruses.\r\n"},
        {639, "Scanning 640K of memory (639K real, 1K Phantom) in system for 1966 viruses.\r\n"},
        {512, "Scanning 640K of memory (512K real, 128K Phantom) in system for 1966 viruses.\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.kb);
        // The transcript grows from run to run. Without this the first line taken below would
        // still be that of the first case.
        sim.transcript.clear();
        sim.memorySizeKb = c.kb;
        EXPECT_EQ(ScanMemory(SignaturesShown), 0);
        // Only the text up to the first line feed is compared, since progress lines follow the
        // header.
        EXPECT_EQ(sim.transcript.substr(0, sim.transcript.find('\n') + 1), c.expected);
    }
}

TEST_F(ScanMemoryTest, WalksElevenBlocksOrSixteenWithExtraMemory)
{
    const SignatureRecord& record = PickRecord(Pick::FileVirus);
    Plant(sim, 0xA0100, record);   // the 64 KB above 640 KB
    Plant(sim, 0xF0100, record);   // the last block of all
    struct Case {
        uint16_t extraMemory;
        size_t blocks;
        const char* lastProgress;
        const char* beyond;
        int32_t hits;
    };
    const Case cases[] = {
        {0, 11, "640K Scanned\r", "704K Scanned\r", 1},
        {1, 16, "960K Scanned\r", "1024K Scanned\r", 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extraMemory);
        scanCounters = {};
        sim.transcript.clear();
        scanSettings.extraMemory = c.extraMemory;
        EXPECT_EQ(ScanMemory(SignaturesShown), 0);
        EXPECT_EQ(CountOf(sim.transcript, "K Scanned\r"), c.blocks);
        EXPECT_THAT(sim.transcript, HasSubstr(".\r\n0K Scanned\r64K Scanned\r128K Scanned\r"));
        EXPECT_THAT(sim.transcript, HasSubstr(c.lastProgress));
        EXPECT_THAT(sim.transcript, Not(HasSubstr(c.beyond)));
        EXPECT_THAT(sim.transcript, HasSubstr("640K Scanned\r" + BatchReport(record, "A000:0100", "")));
        EXPECT_EQ(CountOf(sim.transcript, "F000:0100"), c.blocks == 16 ? 1u : 0u);
        EXPECT_EQ(scanCounters.memoryVirusesFound, c.hits);
    }
}

TEST_F(ScanMemoryTest, EveryInfectedPlaceInABlockIsReported)
{
    const SignatureRecord& first = PickRecord(Pick::FileVirus);
    const SignatureRecord& second = PickRecord(Pick::FileVirus, 1);
    Plant(sim, 0x30200, first);
    Plant(sim, 0x3A000, second);
    // No gap is left between the two patterns, so a search that resumed even one byte past the end
    // of a hit would miss this one.
    Plant(sim, 0x3A000 + second.length, first);   // right behind the second

    EXPECT_EQ(ScanMemory(SignaturesShown), 0);

    EXPECT_THAT(sim.transcript, HasSubstr(BatchReport(first, "3000:0200", "") + BatchReport(second, "3000:A000", "")));
    char third[16];
    // The address is the block's segment and a four-digit offset within the block. A second
    // pattern of 16 bytes, for example, would give 3000:A010.
    std::snprintf(third, sizeof third, "3000:%04X", unsigned(0xA000 + second.length));
    EXPECT_THAT(sim.transcript, HasSubstr(BatchReport(first, third, "")));
    EXPECT_EQ(scanCounters.memoryVirusesFound, 3);
    // The flag is masked out because other bits of the exit flags are not this test's concern.
    EXPECT_EQ(scanCounters.ExitFlags & ExitFlag::MemoryVirus, ExitFlag::MemoryVirus);
    EXPECT_EQ(scanCounters.bootVirusInMemory, 0);
    // The log book holds the hit lines only.
    ASSERT_EQ(LogLineCount(), 3);
    EXPECT_EQ(LogLine(0), HitLine(first));
    EXPECT_EQ(LogLine(1), HitLine(second));
    EXPECT_EQ(LogLine(2), HitLine(first));
}

// The program's own pattern tables lie in the memory it walks, in plain
// form: a copy of them scans clean wherever it lies, even cut by a block's
// end or partly overwritten, while a real pattern beside them, or one with
// a few of the tables' bytes next to it, is reported.
TEST_F(ScanMemoryTest, OwnPatternTablesInMemoryScanClean)
{
    const std::span<const uint8_t> exact(exactPatternStore, exactPatternStoreSize);
    const std::span<const uint8_t> wildcard(wildcardPatternStore, wildcardPatternStoreSize);
    const SignatureRecord& real = PickRecord(Pick::FileVirus, 2);
    const size_t realAt = size_t(real.pattern - exactPatternStore);
    ASSERT_LT(realAt + real.length + 8, exact.size());
    struct Case {
        const char* name;
        std::function<void()> layOut;
        int16_t hits;
        const char* address;   // of the one hit
    };
    const Case cases[] = {
        {"both tables in one block",
         [&] {
             PutBytes(sim, 0x20100, exact);
             PutBytes(sim, 0x20100 + uint32_t(exact.size()) + 16, wildcard);
         },
         0, nullptr},
        {"the exact table across the end of a block",
         [&] { PutBytes(sim, 0x30000 - uint32_t(exact.size() / 2), exact); }, 0, nullptr},
        {"the exact table with its second half overwritten",
         [&] {
             PutBytes(sim, 0x50000, exact);
             std::fill_n(sim.memory.begin() + 0x50000 + long(exact.size() / 2), exact.size() / 2 + 1, uint8_t(0));
         },
         0, nullptr},
        {"the tables and a real pattern elsewhere in their block",
         [&] {
             PutBytes(sim, 0x20100, exact);
             PutBytes(sim, 0x20100 + uint32_t(exact.size()) + 16, wildcard);
             Plant(sim, 0x20010, real);
         },
         1, "2000:0010"},
        {"a real pattern with eight bytes of the table after it",
         [&] { PutBytes(sim, 0x60400, exact.subspan(realAt, real.length + 8)); }, 1, "6000:0400"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::fill(sim.memory.begin(), sim.memory.end(), uint8_t(0));
        sim.transcript.clear();
        scanCounters = {};
        c.layOut();
        EXPECT_EQ(ScanMemory(SignaturesShown), 0);
        EXPECT_EQ(scanCounters.memoryVirusesFound, c.hits);
        if (c.address != nullptr) {
            EXPECT_THAT(sim.transcript, HasSubstr(BatchReport(real, c.address, "")));
        }
    }
}

TEST_F(ScanMemoryTest, PatternsAcrossABlockEdgeAreFoundOnceAndWithinABlockAsItsSearchAllows)
{
    const SignatureRecord& record = PickRecord(Pick::FileVirus);
    const SignatureRecord& early = PickRecord(Pick::FileVirus, 1);
    const uint32_t length = record.length;
    struct Case {
        const char* name;
        uint32_t at;       // where the pattern is planted
        bool earlierHit;   // another copy at the block's start first
        bool found;
    };
    const Case cases[] = {
        // The seam between two blocks is searched on its own.
        {"across two blocks", 0x20000 - length / 2, false, true},
        {"beginning at the last byte of a block", 0x20000 - 1, false, true},
        {"beginning at the first byte of a block", 0x20000, false, true},
        {"ending at the block's last byte", 0x30000 - length, false, true},
        {"ending one byte before it", 0x30000 - length - 1, false, true},
        {"across the edge of the last block", 0xA0000 - length / 2, false, true},
        // Each search after a hit ends ten bytes before the one before it.
        {"ending one byte before it, after a hit", 0x30000 - length - 1, true, false},
        {"ending eleven bytes before it, after a hit", 0x30000 - length - 11, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::fill(sim.memory.begin(), sim.memory.end(), 0);
        scanCounters = {};
        ClearLogBook();
        Plant(sim, c.at, record);
        if (c.earlierHit)
            Plant(sim, (c.at & 0xF0000) + 0x10, early);
        EXPECT_EQ(ScanMemory(SignaturesShown), 0);
        EXPECT_EQ(scanCounters.memoryVirusesFound, (c.found ? 1 : 0) + (c.earlierHit ? 1 : 0));
    }
}

TEST_F(ScanMemoryTest, LocationLabelTellsDosMemoryAndDiskBuffersApart)
{
    const SignatureRecord& record = PickRecord(Pick::FileVirus);
    // DOS 3.30: list of lists at 0080:0026, DOS's first block 1000h-8FFFh,
    // one disk buffer at 0C00:0000 with its data from C00Ah.
    sim.dosVersion = {3, 30};
    LayOutDos(sim, 0x0080, 0x0026, 0x0100, 0x0800);
    LayOutDos3Buffers(sim, 0x12, {{0x0C00, 0x0000}});
    Plant(sim, 0x2000, record);
    Plant(sim, 0x9100, record);
    Plant(sim, 0xC00A, record);
    Plant(sim, 0x8FF0, record);   // starts in DOS's block and runs out of it

    EXPECT_EQ(ScanMemory(SignaturesShown), 0);

    EXPECT_THAT(sim.transcript,
                HasSubstr(BatchReport(record, "0000:2000", "(DOS Memory)") +
                          BatchReport(record, "0000:8FF0", "(DOS Memory)") + BatchReport(record, "0000:9100", "") +
                          BatchReport(record, "0000:C00A", "(Disk Buffer)")));
    EXPECT_EQ(scanCounters.memoryVirusesFound, 4);
}

TEST_F(ScanMemoryTest, AlertWindowWaitsForAKeyAndRestoresTheScreen)
{
    scanSettings.batchMode = 0;
    const SignatureRecord& record = PickRecord(Pick::FileVirus);
    Plant(sim, 0x51234, record);
    TypeKeys(sim, " ");

    EXPECT_EQ(ScanMemory(SignaturesShown), 0);

    // Exactly one key was taken, so the window did wait and asked only once.
    EXPECT_EQ(sim.nextKey, 1u);
    EXPECT_FALSE(sim.tones.empty());
    std::string window;
    // The window is already gone when ScanMemory returns. Its text is therefore taken from the
    // screen kept for the key read, not from the final screen, which is checked below to be clear
    // of it.
    for (int row = 10; row <= 15; ++row)
        window += KeyScreenRowText(sim, row) + "\n";
    EXPECT_THAT(window, HasSubstr("VIRUS ALERT!!"));
    EXPECT_THAT(window, HasSubstr(HitLine(record)));
    EXPECT_THAT(window, HasSubstr(LocationLine("5000:1234", "")));
    EXPECT_THAT(window, HasSubstr("(Press a key to continue)"));
    EXPECT_THAT(ScreenText(sim), Not(HasSubstr("VIRUS ALERT!!")));
    // Neither line goes to standard output; the hit line goes to the log.
    EXPECT_THAT(sim.transcript, Not(HasSubstr(HitLine(record))));
    ASSERT_EQ(LogLineCount(), 1);
    EXPECT_EQ(LogLine(0), HitLine(record));
}

TEST_F(ScanMemoryTest, BothLinesGoToTheNetworkConsole)
{
    sim.netware.present = true;
    sim.netware.connectionNumber = 3;
    const SignatureRecord& record = PickRecord(Pick::FileVirus);
    Plant(sim, 0x60010, record);

    EXPECT_EQ(ScanMemory(SignaturesShown), 0);

    EXPECT_FALSE(sim.tones.empty());   // batch mode sounds the tones too
    std::string sent;
    // The requests are joined as raw bytes, so the test depends neither on which request carries a
    // line nor on the bytes around the text.
    for (const SimNetRequest& request : sim.netware.requests)
        sent.append(request.request.begin(), request.request.end());
    EXPECT_THAT(sent, HasSubstr(HitLine(record)));
    EXPECT_THAT(sent, HasSubstr(LocationLine("6000:0010", "")));
}

// Nobody listens to a batch run: its hits sound their tones without
// holding the walk up (each sequence held it about half a second), so a
// snapshot with thousands of hits takes no longer than one with a few. The
// simulated clock advances only as the program reads it.
TEST_F(ScanMemoryTest, BatchHitsAreNotHeldUpByTheirTones)
{
    constexpr uint32_t Hits = 200;
    const SignatureRecord& record = PickRecord(Pick::FileVirus);
    for (uint32_t i = 0; i < Hits; ++i)
        Plant(sim, 0x30000 + i * 128, record);
    const uint32_t before = sim.ticks;
    EXPECT_EQ(ScanMemory(SignaturesShown), 0);
    EXPECT_EQ(scanCounters.memoryVirusesFound, int(Hits));
    EXPECT_EQ(sim.tones.size(), size_t(6 * Hits));   // every sequence still given
    EXPECT_LT(sim.ticks - before, Hits);             // but none waited for
}

TEST_F(ScanMemoryTest, BootOrVirulentHitEndsTheRunAfterTheWholeWalk)
{
    const SignatureRecord& file = PickRecord(Pick::FileVirus);
    const std::string advice = "Turn off the system, then reboot, from a clean, write-protected DOS\r\n"
                               "floppy, then scan again immediately to verify infection status.\r\n";
    struct Case {
        const char* name;
        const SignatureRecord& record;
        const char* message;
        const char* summary;
    };
    // The records are held by reference across the ResetSignatureState calls in the loop, so they
    // must stay valid through them.
    const Case cases[] = {
        {"boot virus", PickRecord(Pick::BootVirus),
         "\r\n\r\n\r\nA boot record or partition record virus was found in memory.\r\n",
         "Boot Record was not scanned. Scan again after reboot."},
        {"particularly virulent virus", PickRecord(Pick::VirulentFileVirus),
         "\r\n\r\n\r\nA particularly virulent virus was found in memory.\r\n", "Memory check shows 2 viruses found"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::fill(sim.memory.begin(), sim.memory.end(), 0);
        // The previous case ran the whole program. The tables are prepared afresh for planting,
        // then reset again below so that the next run starts from its own beginning.
        ResetSignatureState();
        PrepareTables();
        Plant(sim, 0x10040, c.record);
        Plant(sim, 0x90040, file);   // a later block: still reported
        ResetSignatureState();
        const SimRun run = RunProgramOnSim(sim, {"C:\\", "-B", "-E"});
        // An exact match: the run ended before anything else could add a bit to the exit code.
        EXPECT_EQ(run.exitCode, ExitFlag::MemoryVirus);
        const size_t later = run.transcript.find(BatchReport(file, "9000:0040", ""));
        const size_t end = run.transcript.find(c.message + advice);
        EXPECT_THAT(run.transcript, HasSubstr(BatchReport(c.record, "1000:0040", "")));
        ASSERT_NE(later, std::string::npos);
        ASSERT_NE(end, std::string::npos);
        // The hit in block 9000 comes before the closing message, so the walk goes on to its end
        // after the serious hit in block 1000.
        EXPECT_LT(later, end);
        EXPECT_THAT(run.transcript.substr(end), HasSubstr(c.summary));
        EXPECT_THAT(run.transcript.substr(end), HasSubstr("Memory check shows 2 viruses found"));
    }
}

TEST_F(ScanMemoryTest, OrdinaryHitLetsTheRunGoOn)
{
    const SignatureRecord& file = PickRecord(Pick::FileVirus);
    Plant(sim, 0x10040, file);
    ResetSignatureState();
    // The run with -M gives the exit code to compare with. Any bits that the files and drives add
    // appear in both runs, so the infected run may add only the memory virus bit.
    const SimRun clean = RunProgramOnSim(sim, {"C:\\", "-B", "-E", "-M"});
    const SimRun infected = RunProgramOnSim(sim, {"C:\\", "-B", "-E"});
    EXPECT_EQ(infected.exitCode, clean.exitCode | ExitFlag::MemoryVirus);
    EXPECT_THAT(infected.transcript, HasSubstr(BatchReport(file, "1000:0040", "")));
    // The advice to turn off and reboot belongs to the hits that end the run, so its absence shows
    // that this one did not.
    EXPECT_THAT(infected.transcript, Not(HasSubstr("reboot")));
    EXPECT_THAT(infected.transcript, HasSubstr("Memory check shows 1 virus found"));
    // The files and boot records are examined after the walk.
    const size_t walked = infected.transcript.find("640K Scanned\r");
    ASSERT_NE(walked, std::string::npos);
    EXPECT_THAT(infected.transcript.substr(walked), HasSubstr("Checking files and boot against"));
}
