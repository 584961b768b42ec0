// The file scans at fixed places: locators, the wildcard position table,
// the wildcard windows and long form, and the shared file positioning.
#include <algorithm>
#include <cstring>
#include <string>

#include "filescan/scan_contents.h"
#include "signatures/internal/signature_memory.h"
#include "tests/signatures/signature_fixture.h"

namespace {

// An "MZ" header of 27 bytes whose entry is at headerParagraphs * 16 + ip.
std::vector<uint8_t> ExeHeader(uint16_t headerParagraphs, uint16_t ip, uint16_t cs = 0)
{
    // Words are stored low byte first: header size in paragraphs at 08h, IP at 14h, CS at 16h. The
    // other fields stay 0.
    std::vector<uint8_t> header(27, 0);
    header[0] = 'M';
    header[1] = 'Z';
    header[0x08] = uint8_t(headerParagraphs);
    header[0x09] = uint8_t(headerParagraphs >> 8);
    header[0x14] = uint8_t(ip);
    header[0x15] = uint8_t(ip >> 8);
    header[0x16] = uint8_t(cs);
    header[0x17] = uint8_t(cs >> 8);
    return header;
}

void Put(std::vector<uint8_t>& file, size_t at, const uint8_t* bytes, size_t count)
{
    // The file grows when the bytes reach past its end, with 90h (nop) filling the gap, and it
    // never shrinks. Bytes already there are overwritten, so the order of calls matters where
    // ranges overlap.
    if (file.size() < at + count)
        file.resize(at + count, 0x90);
    std::memcpy(file.data() + at, bytes, count);
}

// The record's elements with "?" as 00h and no bytes for a gap.
std::vector<uint8_t> Spelled(const SignatureRecord& record)
{
    // The result is one byte string that the pattern matches, with every gap taken as empty. It is
    // shorter than record.length when the pattern has gaps.
    std::vector<uint8_t> bytes;
    for (uint8_t k = 0; k < record.length; ++k)
        if (record.pattern[k] != WildcardGap)
            bytes.push_back(record.pattern[k] == WildcardAnyByte ? 0 : record.pattern[k]);
    return bytes;
}

class SignatureScanTest : public SignatureTest {
protected:
    void SetUp() override
    {
        SignatureTest::SetUp();
        PrepareTables();
    }
    FileHandle Open(const std::vector<uint8_t>& bytes)
    {
        // The counter goes up before use, so the first file is F1.COM and several files can be
        // open in one test.
        const std::string path = "C:\\F" + std::to_string(++files) + ".COM";
        AddFile(sim, path, bytes);
        const HandleResult opened = DosOpen(path.c_str(), OpenMode::Read);
        // An ASSERT cannot be used here, since it returns without a value and this function must
        // return a handle.
        EXPECT_EQ(opened.error, DosError::None);
        return opened.handle;
    }
    int files = 0;
};

}   // namespace

TEST(EntryOffset, AddsHeaderCodeSegmentAndIp)
{
    // The sum is (header paragraphs + CS) * 16 + IP: (2 + 0) * 16 + 10h = 30h. The last case gives
    // 1FFFEh * 16 + FFFFh = 20FFDFh, so neither the paragraph sum nor the result may be cut to 16
    // bits.
    EXPECT_EQ(EntryOffset(ExeHeader(2, 0x10)), 0x30u);
    EXPECT_EQ(EntryOffset(ExeHeader(0x20, 0x0100, 0x1000)), 0x10300u);   // past 64 KB
    EXPECT_EQ(EntryOffset(ExeHeader(0xFFFF, 0xFFFF, 0xFFFF)), 0x20FFDFu);
}

TEST_F(SignatureScanTest, LocatorsAreAnchoredAtTheirEntryWindow)
{
    const SignatureRecord& record = SignatureTable[139];   // "16850", entry + 1184
    const uint8_t* pattern = record.pattern;
    struct Case {
        const char* name;
        std::vector<uint8_t> file;
        bool found;
    };
    // The jump ends at 3 and adds 20h, which makes the entry 23h. The final resize either pads the
    // file to its full size or cuts it inside the pattern.
    auto com = [&](size_t at, size_t cut) {
        std::vector<uint8_t> file = Bytes(0xE9, 0x20, 0x00);   // jmp 0023h
        Put(file, at, pattern, record.length);
        file.resize(cut);
        return file;
    };
    auto exe = [&](size_t at) {
        std::vector<uint8_t> file = ExeHeader(4, 0x10);   // entry at 50h
        Put(file, at, pattern, record.length);
        return file;
    };
    // The pattern must start exactly 1184 bytes after the entry; one byte later is a miss. The cut
    // file lacks just the last byte of the pattern. The last case shows that the distance in an
    // EXE is not taken from the start of the file.
    const Case cases[] = {
        {"COM, after the leading jump", com(0x23 + 1184, 4000), true},
        {"COM, one byte off", com(0x23 + 1185, 4000), false},
        {"COM, window cut short of the pattern", com(0x23 + 1184, 0x23 + 1184 + record.length - 1), false},
        {"EXE, from the entry", exe(0x50 + 1184), true},
        {"EXE, from the file start", exe(1184), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FileHandle file = Open(c.file);
        EXPECT_EQ(ScanLocators(file), c.found ? &record : nullptr);
        DosClose(file);
    }
    // The second entry looks 98 bytes before the entry.
    const SignatureRecord& monday = SignatureTable[453];
    std::vector<uint8_t> file = ExeHeader(0x20, 0x100);   // entry at 300h
    // The pattern starts at 300h - 98 = 29Eh. The three bytes put at 300h make sure that the file
    // reaches its entry and that no jump stands there to move it.
    Put(file, 0x300 - 98, monday.pattern, monday.length);
    Put(file, 0x300, Bytes(0xC3, 0x90, 0x90).data(), 3);
    const FileHandle handle = Open(file);
    EXPECT_EQ(ScanLocators(handle), &monday);
}

TEST_F(SignatureScanTest, LocatorStepsAreToldToTheObserverAndShownWithAKeyEach)
{
    TypeKeys(sim, "..........");
    std::vector<uint8_t> bytes = Bytes(0xE9, 0x00, 0x00);   // jmp 0003h
    bytes.resize(3 + 1184, 0x90);
    bytes.push_back(0xCD);   // int 20h
    bytes.push_back(0x20);
    // Without an observer the scan shows nothing and reads no key.
    EXPECT_EQ(ScanLocators(Open(bytes)), nullptr);
    EXPECT_EQ(sim.transcript, "");
    EXPECT_EQ(sim.nextKey, 0u);

    const FileHandle file = Open(bytes);
    EXPECT_EQ(ScanLocators(file, ShowLocatorStep), nullptr);
    const std::string lengthLine = "\r\n" + std::to_string(SignatureTable[139].length) + " is len\r\n";
    EXPECT_NE(sim.transcript.find("Name: 16850\r\nLooking at entry: 4a0\r\ntracing\r\n\r\n2 is len\r\ncd 20 \r\n" +
                                  lengthLine),
              std::string::npos)
        << sim.transcript;
    EXPECT_NE(sim.transcript.find("Name: Happy MondayA\r\nLooking at entry: ffffff9e\r\n"), std::string::npos);
    // One key per item: name, window, tracing and the dumps, for each entry.
    EXPECT_EQ(sim.nextKey, 8u);
}

TEST_F(SignatureScanTest, PositionRecordsAreFoundOnlyAtTheirPosition)
{
    const SignatureRecord* todor = WildcardNamed("Todor(w)A");   // 1936 bytes before the end
    ASSERT_NE(todor, nullptr);
    const std::vector<uint8_t> pattern = Spelled(*todor);
    std::vector<uint8_t> atPosition(3000, 0x90);
    Put(atPosition, 3000 - 1936 + 40, pattern.data(), pattern.size());
    std::vector<uint8_t> atStart(3000, 0x90);
    Put(atStart, 0, pattern.data(), pattern.size());

    const FileHandle first = Open(atStart);
    EXPECT_EQ(ScanWildcardSignatures(first, WildcardReach::Windows), nullptr);   // not at its place
    const FileHandle second = Open(atPosition);
    EXPECT_EQ(ScanWildcardSignatures(second, WildcardReach::Windows), todor);
    EXPECT_NE(todor->key & WildcardState::PositionOnly, 0);
    // In a later file the start window still does not count for it.
    std::vector<uint8_t> bytes(atStart.begin(), atStart.begin() + 300);
    EXPECT_EQ(FindWildcardSignature(bytes.data(), uint16_t(bytes.size())), nullptr);
}

// The entry windows of the position table are read once for each offset
// and looked at again from memory: a record at any of their offsets, early
// or late in the table (back at an offset read before, after the end
// windows moved the file), is found, and the file is left where the last
// read left it: the end of its window, or of the end windows when its
// window was the one read last before them. A read that fails is not kept: the next entry at that
// offset reads again (a file past what the read cache holds, so that each
// read reaches the machine).
TEST_F(SignatureScanTest, PositionEntryWindowsAreFoundAndLeaveTheFileAtTheirEnd)
{
    struct FailingMachine : SimMachine {
        CountResult Read(FileHandle handle, std::span<uint8_t> buffer) override
        {
            if (++reads == failingRead)
                return {DosError::DataError, 0};
            return SimMachine::Read(handle, buffer);
        }
        size_t reads = 0;
        size_t failingRead = 0;
    };
    struct Case {
        const char* name;
        size_t size;
        size_t failingRead;   // 0: none; 2: the first window's (after the 3 bytes that find the entry)
        bool atFileEnd;       // left where the end windows' reads ended
    };
    const Case cases[] = {
        {"Virus 101 (W)", 3000, 0, false}, {"P1 (W)", 3000, 0, false},    {"Flip.2153.C (W)", 3000, 0, false},
        {"USSR-1594 (W)", 3000, 0, false}, {"Holo (W)", 3000, 0, false},  {"Phoenix-2000(w)G", 3000, 0, true},
        {"Holo (W)", 70000, 0, false},     {"Holo (W)", 70000, 2, false}, {"Phoenix-2000(w)G", 70000, 2, true},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(std::string(test.name) + ", " + std::to_string(test.size) + " bytes, failing read " +
                     std::to_string(test.failingRead));
        const SignatureRecord* record = WildcardNamed(test.name);
        ASSERT_NE(record, nullptr);
        const WildcardPositionEntry* entry = nullptr;
        for (size_t i = 0; i < WildcardPositionTableSize && WildcardPositionTable[i].record != nullptr; ++i)
            if (WildcardPositionTable[i].record == record)
                entry = &WildcardPositionTable[i];
        ASSERT_NE(entry, nullptr);
        ASSERT_NE(entry->entryOffset, WindowSkipped);
        const std::vector<uint8_t> pattern = Spelled(*record);
        std::vector<uint8_t> file(test.size, 0x90);   // no jump: the entry is the file's start
        Put(file, size_t(entry->entryOffset) + 20, pattern.data(), pattern.size());
        FailingMachine machine;
        machine.drives[2].present = true;
        AddFile(machine, "C:\\F.COM", file);
        InstallBackend(&machine);
        const HandleResult opened = DosOpen("C:\\F.COM", OpenMode::Read);
        ASSERT_EQ(opened.error, DosError::None);
        machine.failingRead = test.failingRead;
        EXPECT_EQ(CheckWildcardPositions(opened.handle), record);
        EXPECT_EQ(DosSeek(opened.handle, 0, SeekOrigin::Current).position,
                  test.atFileEnd ? uint32_t(test.size) : uint32_t(entry->entryOffset) + 256);
        (void)DosClose(opened.handle);
        InstallBackend(&sim);
    }
}

// Two entries at the same end offset look at one window; a read of it that
// failed is made again for the second (a file past what the read cache
// holds, so that each read reaches the machine).
TEST_F(SignatureScanTest, EndWindowSharedByTwoEntriesIsReadAgainAfterAnError)
{
    const SignatureRecord* first = WildcardNamed("Chemmy (W)");
    const SignatureRecord* second = WildcardNamed("Cheeba (W)");
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    struct FailingMachine : SimMachine {
        CountResult Read(FileHandle handle, std::span<uint8_t> buffer) override
        {
            if (buffer.size() == 510 && ++endReads == failingEndRead)
                return {DosError::DataError, 0};
            return SimMachine::Read(handle, buffer);
        }
        size_t endReads = 0;
        size_t failingEndRead = 0;
    };
    constexpr size_t Size = 70000;
    const std::vector<uint8_t> pattern = Spelled(*second);
    std::vector<uint8_t> file(Size, 0x90);
    Put(file, Size - 480 + 30, pattern.data(), pattern.size());
    for (const size_t failing : {size_t(0), size_t(1)}) {
        SCOPED_TRACE("failing end read " + std::to_string(failing));
        FailingMachine machine;
        machine.drives[2].present = true;
        AddFile(machine, "C:\\F.COM", file);
        InstallBackend(&machine);
        const HandleResult opened = DosOpen("C:\\F.COM", OpenMode::Read);
        ASSERT_EQ(opened.error, DosError::None);
        machine.failingEndRead = failing;
        EXPECT_EQ(CheckWildcardPositions(opened.handle), second);
        EXPECT_EQ(machine.endReads, failing == 0 ? 1u : 2u);
        EXPECT_EQ(DosSeek(opened.handle, 0, SeekOrigin::Current).position, uint32_t(Size));
        (void)DosClose(opened.handle);
        InstallBackend(&sim);
    }
}

namespace {

// The position check written the plain way: each entry's windows in table
// order, each record tried at the first byte equal to its first element.
// The file is a program without a header or a leading jump, so its entry
// is its first byte.
const SignatureRecord* ReferencePositionCheck(const std::vector<uint8_t>& file)
{
    auto window = [&](int64_t from, size_t size) {
        const auto start = size_t(std::clamp<int64_t>(from, 0, int64_t(file.size())));
        return std::vector<uint8_t>(file.begin() + start, file.begin() + std::min(file.size(), start + size));
    };
    auto holds = [](const SignatureRecord& record, const std::vector<uint8_t>& bytes) {
        for (size_t k = 0; Searchable(record) && k < bytes.size(); ++k)
            if (bytes[k] == record.pattern[0])
                return WildcardMatch(record.pattern, record.length, bytes.data() + k, uint16_t(bytes.size() - k));
        return false;
    };
    for (size_t i = 0; i < WildcardPositionTableSize && WildcardPositionTable[i].record != nullptr; ++i) {
        const WildcardPositionEntry& entry = WildcardPositionTable[i];
        const SignatureRecord& record = *entry.record;
        if (entry.startOffset != WindowSkipped && holds(record, window(entry.startOffset, 256)))
            return &record;
        const int64_t fromEnd = int64_t(file.size()) - entry.endOffset;
        if (entry.endOffset != WindowSkipped && holds(record, window(fromEnd < 0 ? 0 : fromEnd, 510)))
            return &record;
        if (entry.entryOffset != WindowSkipped && holds(record, window(entry.entryOffset, 256)))
            return &record;
    }
    return nullptr;
}

// Writes the record at `at` with each "?" a random byte and each gap up to
// 31 random bytes, as much of it as fits.
void PlantWildcard(std::mt19937& random, std::vector<uint8_t>& file, const SignatureRecord& record, size_t at)
{
    for (uint8_t k = 0; k < record.length && at < file.size(); ++k) {
        if (record.pattern[k] == WildcardGap)
            at += random() % 32;
        else if (record.pattern[k] == WildcardAnyByte && k != 0)
            file[at++] = uint8_t(random());
        else
            file[at++] = record.pattern[k];
    }
}

}   // namespace

// The windows of the position table answer as trying every entry's record
// in each of its windows would: with records planted whole, with one byte
// changed and cut short, several in one window (the later entries of a
// window read before are looked at through the records it may hold), and
// in the end windows of files of every size around them.
TEST_F(SignatureScanTest, PositionCheckAnswersAsEveryEntryTried)
{
    std::vector<const WildcardPositionEntry*> entries;
    for (size_t i = 0; i < WildcardPositionTableSize && WildcardPositionTable[i].record != nullptr; ++i)
        entries.push_back(&WildcardPositionTable[i]);
    std::mt19937 random(31);
    int found = 0;
    for (int round = 0; round < 600; ++round) {
        std::vector<uint8_t> file = RandomBytes(random, 300 + random() % 2700);
        file[0] = 0x90;   // no header, no jump
        for (int plant = 0; plant < round % 4; ++plant) {
            const WildcardPositionEntry& entry = *entries[random() % entries.size()];
            const int64_t from =
                entry.entryOffset != WindowSkipped ? entry.entryOffset : int64_t(file.size()) - entry.endOffset;
            const auto at = size_t(std::max<int64_t>(from, 0) + int64_t(random() % 200));
            PlantWildcard(random, file, *entry.record, at);
            if (round % 3 == 2 && at < file.size())
                file[at + random() % std::min<size_t>(8, file.size() - at)] ^= uint8_t(1 + random() % 255);
        }
        if (round % 5 == 4)
            file.resize(std::max<size_t>(3, file.size() - std::min<size_t>(file.size(), random() % 600)));
        const SignatureRecord* expected = ReferencePositionCheck(file);
        found += expected != nullptr ? 1 : 0;
        const FileHandle handle = Open(file);
        ASSERT_EQ(CheckWildcardPositions(handle), expected) << "round " << round;
        (void)DosClose(handle);
    }
    EXPECT_GT(found, 100);
}

TEST_F(SignatureScanTest, WildcardWindowsAndLongForm)
{
    const SignatureRecord& record = WildcardTable[BuiltinWildcardSignatures - 1];   // not position-bound
    const std::vector<uint8_t> pattern = Spelled(record);
    struct Case {
        const char* name;
        size_t at;
        size_t size;
        bool longForm;
        AllocationFault fault;
        bool found;
    };
    const Case cases[] = {
        {"start window", 100, 5000, false, {}, true},
        {"last 512 bytes", 5000 - 300, 5000, false, {}, true},
        {"middle, short form", 2500, 5000, false, {}, false},
        {"middle, long form", 15000, 30000, true, {}, true},
        {"across two blocks", 10240 - 8, 30000, true, {}, true},
        {"long form in 512-byte blocks", 15000, 30000, true, {10240, 1}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        FailAllocations(c.fault);
        std::vector<uint8_t> bytes(c.size, 0x90);
        Put(bytes, c.at, pattern.data(), pattern.size());
        const FileHandle file = Open(bytes);
        const WildcardReach reach = c.longForm ? WildcardReach::WholeFile : WildcardReach::Windows;
        EXPECT_EQ(ScanWildcardSignatures(file, reach), c.found ? &record : nullptr);
        DosClose(file);
    }
}

// links E9 00 00 links, each jumping to the next, then the byte last and
// two more.
std::vector<uint8_t> LongChain(size_t links, uint8_t last)
{
    std::vector<uint8_t> bytes;
    // A displacement of 0 leads to the byte after the jump, which is the next link. The code at
    // the end therefore starts at 3 * links, 120000 for 40000 links.
    for (size_t i = 0; i < links; ++i)
        bytes.insert(bytes.end(), {0xE9, 0x00, 0x00});
    bytes.insert(bytes.end(), {last, 0x90, 0x90});
    return bytes;
}

TEST_F(SignatureScanTest, FollowJumpChainStopsWhereTheJumpsEnd)
{
    struct Case {
        const char* name;
        std::vector<uint8_t> file;
        uint32_t position;
    };
    // In the second case 3 + 2 = 5 leads to a call, which is followed like a jump, and 8 + 1 = 9
    // is the end. A target outside the file leaves the position at the jump itself. In the fourth,
    // the read at 3 gets two bytes and stops at 5, and going back three gives 2.
    const Case cases[] = {
        {"jump to itself", Bytes(0xE9, 0xFD, 0xFF, 0x90), 0},
        {"two jumps then code", Bytes(0xE9, 0x02, 0x00, 0x90, 0x90, 0xE8, 0x01, 0x00, 0x90, 0xC3, 0x90, 0x90), 9},
        {"jump beyond the file", Bytes(0xE9, 0x40, 0x00, 0xC3), 0},
        // A short read at the target still moves back three bytes.
        {"jump to the last two bytes", Bytes(0xE9, 0x00, 0x00, 0x90, 0xC3), 2},
        // Longer than one window of the file, a link across its edge.
        {"chain over 120 KB", LongChain(40000, 0x90), 120000},
        {"chain ending in a jump past the end", LongChain(40000, 0xE9), 120000},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FileHandle file = Open(c.file);
        uint8_t bytes[3] = {};
        // FollowJumpChain expects the first three bytes already read, with the handle just behind
        // them.
        ASSERT_EQ(DosRead(file, bytes).count, 3u);
        FollowJumpChain(file, bytes);
        // A seek by 0 from the current place reports the position without moving it.
        EXPECT_EQ(DosSeek(file, 0, SeekOrigin::Current).position, c.position);
        DosClose(file);
    }
}

// A long chain costs a few reads of the file, not one for every link, and
// the detector chain's members share one following of it: a 300 KB chain,
// too large for the read cache to hold.
TEST_F(SignatureScanTest, LongJumpChainCostsAFewReadsOfTheFile)
{
    // Counts the read calls that reach the machine and the bytes they return, then behaves as the
    // plain machine does.
    struct CountingMachine : SimMachine {
        CountResult Read(FileHandle handle, std::span<uint8_t> buffer) override
        {
            ++reads;
            const CountResult got = SimMachine::Read(handle, buffer);
            bytes += got.count;
            return got;
        }
        size_t reads = 0;
        size_t bytes = 0;
    };
    CountingMachine machine;
    machine.drives[2].present = true;
    const std::vector<uint8_t> chain = LongChain(100000, 0x90);
    AddFile(machine, "C:\\CHAIN.COM", chain);
    InstallBackend(&machine);
    const HandleResult opened = DosOpen("C:\\CHAIN.COM", OpenMode::Read);
    ASSERT_EQ(opened.error, DosError::None);
    EXPECT_EQ(RunDetectorChain(opened.handle, nullptr), nullptr);
    DosClose(opened.handle);
    // The handle belongs to the local machine, so it is closed first; the fixture's machine then
    // goes back in before the local one is destroyed.
    InstallBackend(&sim);
    // One read per link would be 100000 reads. The second bound, about 1.2 million bytes, means
    // that the file is read fewer than four times over.
    EXPECT_LT(machine.reads, 200u);
    EXPECT_LT(machine.bytes, 4 * chain.size());
}

TEST_F(SignatureScanTest, SeekToEntryPointAndRewind)
{
    std::vector<uint8_t> exe = ExeHeader(2, 0x10);
    exe.resize(0x40, 0x90);
    std::vector<uint8_t> zm = exe;
    zm[0] = 'Z';
    zm[1] = 'M';
    struct Case {
        const char* name;
        std::vector<uint8_t> file;
        uint32_t entry;
    };
    // The near jump gives 3 + 10h = 13h in a file of three bytes, so the entry may lie past the
    // end and the seek there still counts. Three bytes of MZ are too few for a header and give 0.
    const Case cases[] = {
        {"MZ program", exe, 0x30},
        {"ZM program", zm, 0x30},
        {"short header", Bytes('M', 'Z', 0x00), 0},
        {"near jump", Bytes(0xE9, 0x10, 0x00), 0x13},
        {"call to the start", Bytes(0xE8, 0xFD, 0xFF), 0},   // 16-bit: FFFDh + 3 = 0
        {"plain code", Bytes(0x90, 0xC3), 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FileHandle file = Open(c.file);
        EXPECT_EQ(SeekToEntryPoint(file), c.entry);
        // For an entry of 0 just the returned value is checked, not where the handle stands.
        if (c.entry != 0) {
            EXPECT_EQ(DosSeek(file, 0, SeekOrigin::Current).position, c.entry);
        }
        DosClose(file);
    }
    const FileHandle file = Open(Bytes(1, 2, 3, 4));
    (void)DosSeek(file, 2, SeekOrigin::Start);
    // From position 2, ten bytes back would be -8, before the start, so the handle goes to 0 and 0
    // is returned.
    EXPECT_EQ(SeekOrRewind(file, -10, SeekOrigin::Current), 0u);
    EXPECT_EQ(DosSeek(file, 0, SeekOrigin::Current).position, 0u);
    EXPECT_EQ(SeekOrRewind(file, 3, SeekOrigin::Start), 3u);
}
