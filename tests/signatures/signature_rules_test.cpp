// Records the searches leave out by their rule: names no public scan string
// belongs to are listed and counted but never found, whatever the bytes and
// whichever lookup structures are there; the strings that once stood in for
// them are found under their own families' names.
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "driver/driver.h"
#include "signatures/internal/signature_memory.h"
#include "tests/signatures/signature_fixture.h"
#include "tests/support/borrowed_strings.h"
#include "tests/support/builders.h"

namespace {

const std::set<std::string> NamesWithoutString = {
    "FinSpray",      "Qrry",       "WXYC",         "WW2048",       "WW2048(exe)", "WW2048(com)",
    "Greencat.ABCD", "DM-330 (w)", "1024-SBC (w)", "Simulate(w)G", "Chemmy (W)",  "3Tunes(w)",
};

struct DataLine {
    std::string table, name, pattern, sourceName, source;
};

std::vector<DataLine> ReadDataFile()
{
    std::ifstream in(std::string(TLVSCAN_SOURCE_DIR) + "/signatures/data/builtin_signatures.tsv");
    std::vector<DataLine> lines;
    for (std::string text; std::getline(in, text);) {
        if (text.empty() || text[0] == '#' || text.rfind("table\t", 0) == 0)
            continue;
        std::istringstream cols(text);
        DataLine line;
        std::string flags, routine;
        std::getline(cols, line.table, '\t');
        std::getline(cols, line.name, '\t');
        std::getline(cols, line.pattern, '\t');
        std::getline(cols, flags, '\t');
        std::getline(cols, routine, '\t');
        std::getline(cols, line.sourceName, '\t');
        std::getline(cols, line.source, '\t');
        lines.push_back(line);
    }
    return lines;
}

const SignatureRecord* AnyRecordNamed(const std::string& name)
{
    for (size_t i = 0; i < BuiltinSignatureCount; ++i)
        if (name == SignatureTable[i].name)
            return &SignatureTable[i];
    for (size_t i = 0; i < BuiltinWildcardSignatures; ++i)
        if (name == WildcardTable[i].name)
            return &WildcardTable[i];
    return nullptr;
}

bool InTable2(const SignatureRecord& record)
{
    for (const Table2Node& head : signatureState.TABLE2)
        for (const Table2Node* node = &head; node != nullptr && node->record != nullptr; node = node->next)
            if (node->record == &record)
                return true;
    return false;
}

struct LookupSetup {
    const char* name;
    AllocationFault fault;
};
const LookupSetup setups[] = {
    {"all structures", {}},
    {"no reserve block: the whole table walked", {ReserveBlockBytes, 1}},
    {"no sparse array 1", {SparseArrayBytes, 1}},
    {"no sparse array 2", {SparseArray2BlockBytes, 1}},
};

}   // namespace

TEST_F(SignatureTest, NoRecordCarriesAnotherFamilysString)
{
    std::set<std::string> withoutPattern;
    for (const DataLine& line : ReadDataFile()) {
        SCOPED_TRACE(line.name);
        EXPECT_EQ(line.source.find("STAND-IN"), std::string::npos);
        if (line.table == "detector")
            continue;
        if (line.pattern == "-") {
            withoutPattern.insert(line.name);
            EXPECT_EQ(line.sourceName, "-");
            EXPECT_EQ(line.source.rfind("no public scan string for this virus", 0), 0u) << line.source;
        } else {
            EXPECT_NE(line.sourceName, "-");
        }
    }
    EXPECT_EQ(withoutPattern, NamesWithoutString);
    // They keep their place: named, of their kind, in the count.
    PrepareTables();
    EXPECT_EQ(CountSignatures(), 1966);
    for (const std::string& name : NamesWithoutString) {
        const SignatureRecord* record = AnyRecordNamed(name);
        ASSERT_NE(record, nullptr) << name;
        EXPECT_EQ(record->rule, MatchRule::Never) << name;
        EXPECT_NE(record->kind, SignatureKind::Free) << name;
        EXPECT_EQ(std::vector<uint8_t>(record->pattern, record->pattern + record->length),
                  std::vector<uint8_t>(record->length, 0))
            << name;
    }
}

// Their placeholder bytes are zeros: a buffer of zeros holds them at every
// position, and a file of zeros at every window the position table names.
TEST_F(SignatureTest, RecordsWithoutAStringAreNeverFound)
{
    for (const LookupSetup& setup : setups) {
        SCOPED_TRACE(setup.name);
        ResetSignatureState();
        FailAllocations(setup.fault);
        PrepareTables();
        for (const std::string& name : NamesWithoutString)
            EXPECT_FALSE(InTable2(*AnyRecordNamed(name))) << name;
        for (const size_t size : {size_t(11), size_t(64), size_t(WorkBufferSize)}) {
            const std::vector<uint8_t> zeros(size, 0);
            const SignatureMatch got = FindSignature(zeros.data(), uint16_t(size));
            EXPECT_EQ(got.record, nullptr) << size << ": " << (got.record != nullptr ? got.record->name : "");
            EXPECT_EQ(FindWildcardSignature(zeros.data(), uint16_t(size)), nullptr) << size;
        }
        // A record's bytes among others, where a window starts and where
        // one ends.
        std::mt19937 random(13);
        std::vector<uint8_t> bytes = RandomBytes(random, 600);
        for (const size_t at : {size_t(0), size_t(300), size_t(589)})
            std::fill_n(bytes.begin() + long(at), 11, uint8_t(0));
        const SignatureMatch got = FindSignature(bytes.data(), uint16_t(bytes.size()));
        EXPECT_TRUE(got.record == nullptr || Searchable(*got.record)) << got.record->name;
        const SignatureRecord* wild = FindWildcardSignature(bytes.data(), uint16_t(bytes.size()));
        EXPECT_TRUE(wild == nullptr || Searchable(*wild)) << wild->name;
    }
}

TEST_F(DetectorTest, RecordsWithoutAStringAreNeverFoundInAFile)
{
    // Zeros everywhere: at the entry windows of DM-330 (w), 1024-SBC (w) and
    // Simulate(w)G and the end window of Chemmy (W), and throughout for the
    // whole-file forms.
    for (const size_t size : {size_t(600), size_t(40000)}) {
        const std::vector<uint8_t> zeros(size, 0);
        EXPECT_EQ(CheckWildcardPositions(Open(zeros)), nullptr) << size;
        EXPECT_EQ(ScanWildcardSignatures(Open(zeros), WildcardReach::Windows), nullptr) << size;
        EXPECT_EQ(RunDetectorChain(Open(zeros), nullptr), nullptr) << size;
    }
}

// The bytes each of those records carried before, another family's scan
// string: in a program they are that family's, or nobody's (the exact
// search first, then the chain, as the pipeline asks them).
TEST_F(DetectorTest, FormerlyBorrowedStringsGoByTheirOwnNames)
{
    for (const BorrowedString& c : BorrowedStrings) {
        SCOPED_TRACE(c.formerName);
        const std::vector<uint8_t> program = ProgramCarrying(c);
        const SignatureRecord* found = FindSignature(program.data(), uint16_t(program.size())).record;
        found = RunDetectorChain(Open(program), found);
        if (c.ownName == nullptr) {
            EXPECT_EQ(found, nullptr) << found->name;
            continue;
        }
        ASSERT_NE(found, nullptr);
        EXPECT_STREQ(found->name, c.ownName);
        EXPECT_EQ(found, AnyRecordNamed(c.ownName));
    }
}
