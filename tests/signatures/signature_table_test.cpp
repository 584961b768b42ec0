// The built-in tables: their counts and layout, the stored form against the
// data file, the preparation steps and their out-of-memory paths, the
// signature list and the wipe.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>

#include "driver/internal/phases.h"
#include "signatures/internal/builtin_data.h"
#include "signatures/internal/signature_memory.h"
#include "tests/signatures/signature_fixture.h"

namespace {

// Checks the built-in signature tables against the tab-separated data file and against fixed
// counts, names and positions, then checks the steps that make them searchable. ReadDataFile turns
// each data row into a DataLine, Elements turns its hex text into pattern elements, and PatternOf
// gives the table's side of the comparison. The tests work on global tables and on signatureState.
// Where the start-up steps are written out, they run in the order LoadExternalSignatures,
// PrepareWildcardTable, BuildLookupTables. Later tests make allocations fail, list the signatures,
// wipe the patterns and start up twice, and most of these then search a small buffer with a
// planted pattern.
struct DataLine {
    std::string table, name, pattern, flags, routine;
};

// Rows keep the order of the file, because the comparison pairs them with the tables by position.
// A file that cannot be opened gives an empty vector, which the caller's row count check turns
// into a failure.
std::vector<DataLine> ReadDataFile()
{
    std::ifstream in(std::string(TLVSCAN_SOURCE_DIR) + "/signatures/data/builtin_signatures.tsv");
    std::vector<DataLine> lines;
    std::string text;
    while (std::getline(in, text)) {
        // rfind with position 0 can match only at the start of the line, so this drops the header
        // row and not a row that has the word further on.
        if (text.empty() || text[0] == '#' || text.rfind("table\t", 0) == 0)
            continue;
        std::istringstream cols(text);
        DataLine line;
        // A column missing at the end of a row leaves its string empty. Empty flags read as not
        // virulent and an empty routine as number 0.
        std::getline(cols, line.table, '\t');
        std::getline(cols, line.name, '\t');
        std::getline(cols, line.pattern, '\t');
        std::getline(cols, line.flags, '\t');
        std::getline(cols, line.routine, '\t');
        lines.push_back(line);
    }
    return lines;
}

// "b4??cd*21" -> elements B4 3F CD 2A 21.
std::vector<uint8_t> Elements(const std::string& hex)
{
    std::vector<uint8_t> out;
    // The step depends on the token, one character for a star and two for the rest: "b4*cd" is
    // read at 0, 2 and 3 and ends at 5.
    for (size_t i = 0; i < hex.size();) {
        if (hex[i] == '*') {
            out.push_back(WildcardGap);
            ++i;
        } else if (hex.compare(i, 2, "??") == 0) {
            out.push_back(WildcardAnyByte);
            i += 2;
        } else {
            // Cutting out two digits keeps strtoul from running on into the next byte: "b44c"
            // gives B4 and then 4C.
            out.push_back(uint8_t(std::strtoul(hex.substr(i, 2).c_str(), nullptr, 16)));
            i += 2;
        }
    }
    return out;
}

// A record of length 0 gives an empty vector, which is what a detector row without a pattern is
// compared with.
std::vector<uint8_t> PatternOf(const SignatureRecord& record)
{
    return {record.pattern, record.pattern + record.length};
}

}   // namespace

TEST_F(SignatureTest, TablesHoldTheCountsAndLayout)
{
    size_t boot = 0, file = 0, len16 = 0, len24 = 0, virulent = 0;
    for (size_t i = 0; i < BuiltinSignatureCount; ++i) {
        const SignatureRecord& record = SignatureTable[i];
        // Boot records must fill the front of the table without a gap, since the index alone
        // decides which kind is expected.
        EXPECT_EQ(record.kind, i < BuiltinBootSignatures ? SignatureKind::Boot : SignatureKind::File) << i;
        EXPECT_GE(record.length, 10) << i;
        // The searches below plant patterns at offset 5 or less in 64-byte buffers, so even 26
        // elements end at byte 31 and fit.
        EXPECT_LE(record.length, 26) << i;
        boot += record.kind == SignatureKind::Boot;
        file += record.kind == SignatureKind::File;
        len16 += record.length == 16;
        len24 += record.length == 24;
        virulent += IsVirulent(record);
    }
    // The two kinds add up to 125 + 1640 = 1765 records, the whole built-in part of the table.
    EXPECT_EQ(boot, 125u);
    EXPECT_EQ(file, 1640u);
    EXPECT_EQ(len16, 525u);
    EXPECT_EQ(len24, 932u);
    EXPECT_EQ(virulent, 117u);
    // The places behind the built-in records must be wholly empty, as added records are put there.
    for (size_t i = BuiltinSignatureCount; i < SignatureTableSize; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(SignatureTable[i].kind, SignatureKind::Free);
        EXPECT_EQ(SignatureTable[i].length, 0);
        EXPECT_EQ(SignatureTable[i].name, nullptr);
    }
    for (size_t i = 0; i < WildcardTableSize; ++i) {
        SCOPED_TRACE(i);
        const SignatureRecord& record = WildcardTable[i];
        if (i < BuiltinWildcardSignatures) {
            EXPECT_EQ(record.kind, SignatureKind::File);
            EXPECT_GE(record.length, 9);
            EXPECT_LE(record.length, 29);
            // The tables are still in stored form here, and either of the two escape bits will do.
            // PrepareWildcardTable has yet to restore these patterns.
            EXPECT_NE(record.key & (WildcardState::StoredEscaped | WildcardState::StoredEscapedAlt), 0);
        } else {
            EXPECT_EQ(record.length, 0);
            EXPECT_EQ(record.name, nullptr);
        }
    }
    // The marker block right in front of the table.
    const auto* marker = reinterpret_cast<const char*>(SignatureTable) - 16;
    // memcmp covers all 16 bytes, where a string comparison would stop at the first zero after
    // "SOT=>".
    EXPECT_EQ(std::memcmp(marker, "SOT=>\0\0\0\0\0\0\0\0\0\0\0", 16), 0);
}

TEST_F(SignatureTest, RestoredPatternsEqualTheDataFile)
{
    const std::vector<DataLine> lines = ReadDataFile();
    // This must stop the test: with more rows than records, the counters below would run past the
    // ends of the tables.
    ASSERT_EQ(lines.size(), BuiltinSignatureCount + BuiltinWildcardSignatures + DetectorRecordCount);
    PrepareTables();
    // Each table has its own counter, so rows of different tables may be mixed in the file, but
    // within one table the rows must follow the table's order.
    size_t exact = 0, wild = 0, detector = 0;
    for (const DataLine& line : lines) {
        SCOPED_TRACE(line.name);
        const SignatureRecord* record = line.table == "wild"       ? &WildcardTable[wild++]
                                        : line.table == "detector" ? DetectorRecords[detector++]
                                                                   : &SignatureTable[exact++];
        EXPECT_EQ(record->name, line.name);
        if (line.pattern == "-" && line.table != "detector") {
            // No scan string: placeholder bytes no search compares.
            EXPECT_EQ(record->rule, MatchRule::Never);
            // The length is kept although there is no scan string, so the placeholder is that many
            // zeros and not an empty pattern.
            EXPECT_EQ(PatternOf(*record), std::vector<uint8_t>(record->length, 0));
        } else {
            // The test file's record is found as a whole file only.
            EXPECT_EQ(record->rule, line.name == "EICAR-Test-File" ? MatchRule::TestFile : MatchRule::Pattern);
            EXPECT_EQ(PatternOf(*record), Elements(line.pattern == "-" ? "" : line.pattern));
        }
        EXPECT_EQ(IsVirulent(*record), line.flags == "v");
        // "#10" gives 10, and a routine that does not start with '#' gives 0. On an empty string,
        // index 0 reads the terminator, which is allowed.
        const uint8_t number = line.routine[0] == '#' ? uint8_t(std::atoi(line.routine.c_str() + 1)) : 0;
        EXPECT_EQ(DisinfectionNumber(*record), number);
    }
}

TEST_F(SignatureTest, CitedRecordsSitWhereTheTablesNeedThem)
{
    // LocatorTable refers to records by index, so a record inserted ahead of these two would shift
    // them away from their entries. Name and index are therefore checked together.
    EXPECT_STREQ(SignatureTable[139].name, "16850");
    EXPECT_STREQ(SignatureTable[453].name, "Happy MondayA");
    EXPECT_EQ(LocatorTable[0].recordIndex, 139);
    EXPECT_EQ(LocatorTable[0].entryOffset, 1184);
    EXPECT_EQ(LocatorTable[1].recordIndex, 453);
    EXPECT_EQ(LocatorTable[1].entryOffset, -98);
    EXPECT_EQ(LocatorTable[2].recordIndex, 0);

    size_t positions = 0;
    // The table has no stored count; an entry with a null record ends it. With 24 entries the last
    // index is 23.
    while (WildcardPositionTable[positions].record != nullptr)
        ++positions;
    EXPECT_EQ(positions, 24u);
    EXPECT_STREQ(WildcardPositionTable[20].record->name, "Chemmy (W)");
    EXPECT_EQ(WildcardPositionTable[20].entryOffset, WindowSkipped);
    EXPECT_EQ(WildcardPositionTable[20].endOffset, 480);
    EXPECT_STREQ(WildcardPositionTable[23].record->name, "Todor(w)A");
    EXPECT_EQ(WildcardPositionTable[23].endOffset, 1936);
    EXPECT_EQ(WildcardPositionTable[6].entryOffset, 9);   // Virus 101 (W)

    const char* const detectorNames[] = {"1260",           "Casper",           "V2P6",   "Tequila",
                                         "Maltese Amoeba", "Mutation EngineG", "Necros", "TPE encryptor",
                                         "NUKE encryptor", "S_Bug decryptor",  "Tremor"};
    for (size_t i = 0; i < DetectorRecordCount; ++i) {
        EXPECT_STREQ(DetectorRecords[i]->name, detectorNames[i]);
        EXPECT_EQ(DetectorRecords[i]->flags, 0);
        // Only the first two detector records carry pattern bytes, seven each, which are compared
        // in full below.
        EXPECT_EQ(DetectorRecords[i]->length, i < 2 ? 7 : 0);
    }
    EXPECT_EQ(DetectorRecords[DetectorRecordCount], nullptr);
    EXPECT_EQ(PatternOf(*DetectorRecords[0]), Bytes(0x8B, 0xEC, 0x83, 0xEC, 0x24, 0x51, 0xBA));
    EXPECT_EQ(PatternOf(*DetectorRecords[1]), Bytes(0xB4, 0x2A, 0xCD, 0x21, 0x81, 0xFA, 0x01));

    for (const char* name : {"Aircop", "Brasil", "Tequila(MBR)", "Stoned", "WW2048", "Stoned.Empire.B.2(dead)"}) {
        // The check has to be fatal, because the next line dereferences the record.
        ASSERT_NE(RecordNamed(name), nullptr) << name;
        EXPECT_EQ(RecordNamed(name)->kind, SignatureKind::Boot) << name;
    }
    for (const char* name : {"4096 (4K)", "Quit-1992", "Dark Avenger", "Maltese Amoeba(mem)", "EICAR-Test-File",
                             "1701/Cascade  - Version A", "Jerusalem - Puerto", "Greencat.ABCD"}) {
        ASSERT_NE(RecordNamed(name), nullptr) << name;
        EXPECT_EQ(RecordNamed(name)->kind, SignatureKind::File) << name;
    }
    for (const char* name : {"3Tunes(w)", "PS_MPC-21(w)", "Holo (W)", "Cybertch.501A(w)", "Todor(w)A", "Virus 101 (W)"})
        EXPECT_NE(WildcardNamed(name), nullptr) << name;
    for (const char* name : {"Dark Avenger", "4096 (4K)", "Maltese Amoeba(mem)"})
        EXPECT_TRUE(IsVirulent(*RecordNamed(name))) << name;
}

TEST_F(SignatureTest, DisinfectionNumbersSurviveTheKeys)
{
    PrepareTables();
    const struct {
        const char* name;
        uint8_t number;
    } cases[] = {{"Quit-1992", 1},       {"Carioca.A", 3}, {"Grither", 5},   {"Npox.900", 6},
                 {"South African 1", 8}, {"Typo", 9},      {"Carioca.B", 10}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const SignatureRecord* record = RecordNamed(c.name);
        ASSERT_NE(record, nullptr);
        EXPECT_EQ(DisinfectionNumber(*record), c.number);
        // After preparation the key field holds the lookup key of the pattern, so the disinfection
        // number must not depend on what key held before.
        EXPECT_EQ(record->key, LookupKey(record->pattern));
    }
}

TEST_F(SignatureTest, StartUpCountsAndFirstElements)
{
    // Before preparation the minimum is 256, one more than an 8-bit length can hold, so any
    // searchable record lowers it.
    EXPECT_EQ(signatureState.minWildcardLength, 256);
    EXPECT_EQ(LoadExternalSignatures(ConsoleTalk), 1966);
    PrepareWildcardTable();
    BuildLookupTables();
    // 1966 is the 1765 records of the exact table plus the 201 others checked next.
    EXPECT_EQ(CountSignatures(), 1966);
    EXPECT_EQ(signatureState.otherSignatureCount, 201);
    unsigned expected[256] = {};
    uint16_t shortest = 256;
    for (size_t i = 0; i < BuiltinWildcardSignatures; ++i) {
        // Records that no search can find must add neither to the first-element counts nor to the
        // shortest length.
        if (!Searchable(WildcardTable[i]))
            continue;
        ++expected[WildcardTable[i].pattern[0]];
        shortest = std::min<uint16_t>(shortest, WildcardTable[i].length);
    }
    // All 256 values are compared, so a count entered under a wrong element shows up even where
    // zero is expected.
    for (int v = 0; v < 256; ++v)
        EXPECT_EQ(signatureState.firstByteCounts[v], expected[v]) << v;
    EXPECT_EQ(signatureState.minWildcardLength, shortest);
}

TEST_F(SignatureTest, EscapedFirstElementIsCountedAsTheWildcard)
{
    // "?? B4 * CD 21" in stored form, in the end record's place.
    uint8_t stored[] = {0x7C,
                        0x3F,
                        uint8_t(0xB4 + StoredPatternOffset),
                        0x7C,
                        0x2A,
                        uint8_t(0xCD + StoredPatternOffset),
                        uint8_t(0x21 + StoredPatternOffset),
                        0xFF,
                        0x00};
    // The length counts restored elements, not stored bytes: 7C 3F becomes one element, 7C 2A
    // another, and with the three shifted literals that makes 5. The array must be writable, as
    // the pattern is restored in place.
    WildcardTable[BuiltinWildcardSignatures] = {
        SignatureKind::File, stored, 5, "test", {}, WildcardState::StoredEscapedAlt, 0};
    (void)LoadExternalSignatures(ConsoleTalk);
    PrepareWildcardTable();
    EXPECT_EQ(std::vector<uint8_t>(stored, stored + 5), Bytes(0x3F, 0xB4, 0x2A, 0xCD, 0x21));
    // 5 is below the 9 elements of the shortest built-in wildcard record, so this minimum can only
    // come from the added one.
    EXPECT_EQ(signatureState.minWildcardLength, 5);
    unsigned wildFirst = 0;
    // Records without a scan string hold zeros, so they cannot add to this count and need no
    // filter.
    for (size_t i = 0; i < BuiltinWildcardSignatures; ++i)
        wildFirst += WildcardTable[i].pattern[0] == 0x3F;
    EXPECT_EQ(signatureState.firstByteCounts[0x3F], wildFirst + 1);
}

TEST_F(SignatureTest, OutOfMemoryPathsKeepEverySignatureFindable)
{
    struct Case {
        const char* name;
        AllocationFault fault;
        const char* message;
        bool table2, array1, array2;
    };
    // Losing the reserve takes all three structures without a message, while each other fault
    // takes only its own structure and is reported.
    const Case cases[] = {
        {"no reserve", {ReserveBlockBytes, 1}, "", false, false, false},
        {"TABLE2 node",
         {sizeof(Table2Node), 50},
         "\r\n Not enough memory for the TABLE2 to be completely built.",
         false,
         true,
         true},
        {"array 1", {SparseArrayBytes, 1}, "\r\nNot enough memory for sparse array 1.\r\n", true, false, true},
        {"array 2", {SparseArray2BlockBytes, 1}, "\r\nNot enough memory for sparse array 2.\r\n", true, true, false},
    };
    const SignatureRecord* first = &SignatureTable[0];
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case starts from a reset state, or structures built in the case before could hide
        // the failure.
        ResetSignatureState();
        sim.transcript.clear();
        sim.keys.clear();
        sim.nextKey = 0;
        // One key is ready for the wait after the TABLE2 message; nextKey then tells whether it
        // was taken.
        TypeKeys(sim, " ");
        FailAllocations(c.fault);
        (void)LoadExternalSignatures(ConsoleTalk);
        PrepareWildcardTable();
        // The build only returns what it lacks, so the transcript must still be empty until the
        // start-up code shows it.
        const LookupTableShortfall shortfall = BuildLookupTables();
        // The engine says nothing itself; the start-up shows what it lacks.
        EXPECT_EQ(sim.transcript, "");
        ShowLookupTableShortfall(shortfall);
        EXPECT_EQ(sim.transcript, c.message);
        // A key is waited for after the TABLE2 message only.
        EXPECT_EQ(sim.nextKey, std::string(c.message).find("TABLE2") != std::string::npos ? 1u : 0u);
        EXPECT_EQ(signatureState.fastLookupOff, c.table2 ? 0 : 1);
        EXPECT_EQ(signatureState.SparseArray1 != nullptr, c.array1);
        EXPECT_EQ(signatureState.SparseArray2 != nullptr, c.array2);
        // The node allocation can fail when some heads are already filled, so a build that gives
        // up must clear them all again.
        if (!c.table2) {
            for (const Table2Node& head : signatureState.TABLE2)
                EXPECT_EQ(head.record, nullptr);
        }
        std::vector<uint8_t> bytes(64, 0x90);
        std::memcpy(bytes.data() + 5, first->pattern, first->length);
        // The same record must come back in every case, whichever structure is missing.
        EXPECT_EQ(FindSignature(bytes.data(), uint16_t(bytes.size())).record, first);
    }
}

TEST_F(SignatureTest, ListShowsThreeGroupsWithMarks)
{
    ListSignaturesPhase();
    std::vector<std::string> lines;
    std::istringstream in(sim.transcript);
    // getline cuts at the LF and leaves the CR as last character. For an empty line, size() - 1
    // wraps to the largest value and substr still gives an empty string.
    for (std::string line; std::getline(in, line);)
        lines.push_back(line.substr(0, line.size() - 1));   // without the CR
    // The 4 are the separators, one ahead of each of the three groups and one at the end of the
    // second group's neighbour, the wildcard list.
    ASSERT_EQ(lines.size(), 4 + BuiltinSignatureCount + DetectorRecordCount + BuiltinWildcardSignatures);
    const std::string separator = "================";
    EXPECT_EQ(lines[0], separator);
    EXPECT_EQ(lines[1], std::string(SignatureTable[0].name) + " (Disinfector)") << "its routine is in the data";
    EXPECT_EQ(lines[1 + BuiltinBootSignatures], separator);
    EXPECT_EQ(lines[2 + BuiltinSignatureCount], separator);
    EXPECT_EQ(lines[3 + BuiltinSignatureCount], "1260 ");
    EXPECT_EQ(lines[3 + BuiltinSignatureCount + DetectorRecordCount], separator);
    EXPECT_EQ(lines.back(), std::string(WildcardTable[BuiltinWildcardSignatures - 1].name) + " ");
    const size_t darkAvenger = TableIndex(RecordNamed("Dark Avenger"));
    // A file record stands two lines below its table index, as the separators ahead of the boot
    // and the file group both come before it.
    EXPECT_EQ(lines[darkAvenger + 2], "Dark Avenger !");
}

TEST_F(SignatureTest, ListMarksDisinfectorsAndVirulence)
{
    // Records 0 to 2 are boot records: a boot routine marks one, a file
    // routine or none does not.
    SignatureTable[0].routine = RepairRoutine::DisinfectStoned;
    SignatureTable[0].flags = SignatureFlag::Virulent;
    SignatureTable[1].routine = RepairRoutine::None;
    // This pairs a file routine with a boot record, so no mark may appear although a routine is
    // set.
    SignatureTable[2].routine = RepairRoutine::DisinfectCascade;
    ListSignaturesPhase();
    const std::string lines = std::string(SignatureTable[0].name) + " !(Disinfector)\r\n" + SignatureTable[1].name +
                              " \r\n" + SignatureTable[2].name + " \r\n";
    // 18 is the separator's 16 characters plus CR and LF. Only the front of the list is compared.
    EXPECT_EQ(sim.transcript.substr(0, 18 + lines.size()), "================\r\n" + lines);
}

TEST_F(SignatureTest, WipeLeavesNothingToFind)
{
    PrepareTables();
    const SignatureRecord& record = SignatureTable[200];
    // The zeros around the plant matter after the wipe: they equal the wiped patterns, so the last
    // search also shows that a zeroed record does not match zero bytes.
    std::vector<uint8_t> bytes(64, 0);
    std::memcpy(bytes.data() + 3, record.pattern, record.length);
    // Without this hit before the wipe, finding nothing afterwards would prove nothing.
    ASSERT_EQ(FindSignature(bytes.data(), 64).record, &record);
    WipeSignaturePatterns();
    for (size_t i = 0; i < BuiltinSignatureCount; ++i)
        EXPECT_EQ(PatternOf(SignatureTable[i]), std::vector<uint8_t>(SignatureTable[i].length, 0)) << i;
    for (size_t i = 0; i < BuiltinWildcardSignatures; ++i)
        EXPECT_EQ(PatternOf(WildcardTable[i]), std::vector<uint8_t>(WildcardTable[i].length, 0)) << i;
    EXPECT_EQ(FindSignature(bytes.data(), 64).record, nullptr);
}

TEST(SignatureData, GeneratedFileMatchesTheDataFile)
{
    const std::string source = TLVSCAN_SOURCE_DIR;
    // A machine without python3 skips the test instead of failing it.
    if (std::system("python3 --version > /dev/null 2>&1") != 0)
        GTEST_SKIP() << "python3 is not available";
    const std::string command = "python3 " + source + "/tools/sigdata/generate_signatures.py --check";
    EXPECT_EQ(std::system(command.c_str()), 0) << "run tools/sigdata/generate_signatures.py";
}

// A second start-up in the same process (as tests run) builds the lookup
// structures afresh: no record is listed twice and nothing is lost.
TEST_F(SignatureTest, SecondStartUpBuildsTheLookupStructuresAfresh)
{
    // The heads are nodes themselves, held in the array, so an unused one is told by its null
    // record and counts as 0.
    auto listed = [] {
        size_t nodes = 0;
        for (const Table2Node& head : signatureState.TABLE2)
            for (const Table2Node* node = &head; node != nullptr && node->record != nullptr; node = node->next)
                ++nodes;
        return nodes;
    };
    PrepareTables();
    const size_t once = listed();
    size_t searchable = 0;
    for (size_t i = 0; i < BuiltinSignatureCount; ++i)
        searchable += Searchable(SignatureTable[i]);
    EXPECT_EQ(once, searchable);   // every named record a search can find
    PrepareTables();
    // A second build that added to the old lists would give twice the count here.
    EXPECT_EQ(listed(), once);
    ASSERT_NE(signatureState.SparseArray1, nullptr);
    ASSERT_NE(signatureState.SparseArray2, nullptr);
    const SignatureRecord& record = SignatureTable[100];
    std::vector<uint8_t> bytes(64, 0);
    std::memcpy(bytes.data() + 5, record.pattern, record.length);
    const SignatureRecord* found = FindSignature(bytes.data(), uint16_t(bytes.size())).record;
    ASSERT_NE(found, nullptr);
    // The reference search decides which record is right, so the check does not assume that record
    // 100 itself wins at this place.
    EXPECT_EQ(found, ReferenceFindSignature(bytes.data(), uint16_t(bytes.size())).record);
}
