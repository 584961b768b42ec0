/*
 * Gives the file-scan tests loaded signature tables, patterns to plant in sample files, and the
 * verdicts of two ways of scanning. SetUp fills the tables, and the record pickers then search
 * them for patterns that are still found when planted among zeros. The verdict helpers put a file
 * on the simulated drive C:, scan it and give back a record. Picked records and pipeline verdicts
 * point into the program's own tables, so tests compare them by address, and the pointers are for
 * use between SetUp and TearDown.
 */
#include <algorithm>
#include <cstring>

#include "driver/internal/phases.h"
#include "driver/scan_file.h"
#include "integrity/integrity.h"
#include "run_services/log_book.h"
#include "run_state/settings.h"
#include "tests/filescan/scan_fixture.h"

void ContentsTest::SetUp()
{
    SimTest::SetUp();
    ResetSignatureState();
    (void)LoadExternalSignatures(ConsoleTalk);
    PrepareWildcardTable();
    BuildLookupTables();
    scanSettings.batchMode = 1;
    scanSettings.batchAction = BatchActionCode::NoAction;
}

void ContentsTest::TearDown()
{
    ResetSignatureState();
    SimTest::TearDown();
}

std::vector<uint8_t> PlantedBytes(const SignatureRecord& record)
{
    // The result can be shorter than the record: a gap adds nothing and an any-byte element
    // becomes 0. With a wildcard pattern of 12h, any byte, gap, 34h the planted bytes are 12 00
    // 34.
    std::vector<uint8_t> bytes;
    for (uint8_t k = 0; k < record.length; ++k) {
        const uint8_t element = record.pattern[k];
        // What an element means depends on where the record lies, so pass a reference into the
        // table itself. A copy of a wildcard record would count as exact, and its gap marks would
        // be planted as plain bytes.
        const bool wildcard = &record >= WildcardTable && &record < WildcardTable + WildcardTableSize;
        if (wildcard && element == WildcardGap)
            continue;
        bytes.push_back(wildcard && element == WildcardAnyByte ? uint8_t(0) : element);
    }
    return bytes;
}

namespace {

std::vector<uint8_t> BetweenZeros(const std::vector<uint8_t>& pattern)
{
    // The pattern starts at offset 64, which ExactRecordsOfLengths checks in the match. A 10-byte
    // pattern gives 138 bytes.
    std::vector<uint8_t> bytes(64 + pattern.size() + 64, 0);
    std::copy(pattern.begin(), pattern.end(), bytes.begin() + 64);
    return bytes;
}

// A record the position table names is searched only at its places once a
// file has been checked there.
bool InPositionTable(const SignatureRecord& record)
{
    for (size_t i = 0; i < WildcardPositionTableSize && WildcardPositionTable[i].record != nullptr; ++i)
        if (WildcardPositionTable[i].record == &record)
            return true;
    return false;
}

}   // namespace

// Takes the first suitable record in table order for each length. A length without one fails the
// test and adds nothing, so the result can be shorter than the list asked for and its places need
// not line up with it.
std::vector<const SignatureRecord*> ExactRecordsOfLengths(const std::vector<uint8_t>& lengths, bool virulentToo)
{
    std::vector<const SignatureRecord*> out;
    for (const uint8_t length : lengths) {
        const SignatureRecord* chosen = nullptr;
        for (size_t i = 0; i < SignatureTableSize && SignatureTable[i].length != 0 && chosen == nullptr; ++i) {
            const SignatureRecord& record = SignatureTable[i];
            if (record.kind != SignatureKind::File || (IsVirulent(record) && !virulentToo) || record.length != length)
                continue;
            const std::vector<uint8_t> bytes = BetweenZeros(PlantedBytes(record));
            const SignatureMatch match = FindSignature(bytes.data(), uint16_t(bytes.size()));
            // Both tests are needed: another record may be reported for the same bytes, and a
            // match elsewhere would not be the planted one.
            if (match.record == &record && match.position == 64)
                chosen = &record;
        }
        EXPECT_NE(chosen, nullptr) << "no plantable exact record of " << int(length) << " bytes";
        if (chosen != nullptr)
            out.push_back(chosen);
    }
    return out;
}

// Picks, for each length, the record whose planted size is closest. Two lengths may get the same
// record.
std::vector<const SignatureRecord*> WildcardRecordsNear(const std::vector<size_t>& lengths)
{
    std::vector<const SignatureRecord*> out;
    for (const size_t length : lengths) {
        const SignatureRecord* chosen = nullptr;
        size_t best = SIZE_MAX;
        for (size_t i = 0; i < WildcardTableSize && WildcardTable[i].length != 0; ++i) {
            const SignatureRecord& record = WildcardTable[i];
            if ((record.key & WildcardState::PositionOnly) != 0 || record.kind != SignatureKind::File ||
                InPositionTable(record))
                continue;
            const std::vector<uint8_t> planted = PlantedBytes(record);
            // The smaller size is taken from the larger, as an unsigned difference would wrap
            // round.
            const size_t distance = planted.size() > length ? planted.size() - length : length - planted.size();
            // A tie keeps the earlier record: for length 18, sizes 16, 21 and 20 leave the one of
            // 16. Testing this first also spares the two searches below for records that can't
            // win.
            if (distance >= best)
                continue;
            const std::vector<uint8_t> bytes = BetweenZeros(planted);
            // The exact search must find nothing here, or the planted bytes could be reported
            // under an exact record's name.
            if (FindWildcardSignature(bytes.data(), uint16_t(bytes.size())) != &record ||
                FindSignature(bytes.data(), uint16_t(bytes.size())).record != nullptr)
                continue;
            chosen = &record;
            best = distance;
        }
        EXPECT_NE(chosen, nullptr) << "no plantable wildcard record near " << length << " bytes";
        if (chosen != nullptr)
            out.push_back(chosen);
    }
    return out;
}

// A null result means the scan did not say infected, or that the name could not be read or found;
// the latter two also record a test failure.
const SignatureRecord* PipelineVerdict(SimMachine& sim, const std::string& name, const std::vector<uint8_t>& bytes)
{
    sim.AddFile("C:\\" + name, bytes);
    // Emptied before the scan, so that the last line read below can't come from an earlier file.
    ClearLogBook();
    const ScanResult result = ScanFile("C:\\", name.c_str(), false, uint32_t(bytes.size()), ScanMode::WholeFile);
    if (result != ScanResult::Infected)
        return nullptr;
    // The result line names the record: find it among the tables by name.
    const std::string line = LogLineCount() > 0 ? LogLine(uint16_t(LogLineCount() - 1)) : "";
    const std::string lead = "infected with the ";
    const size_t at = line.find(lead);
    const size_t end = line.find(" virus.", at);
    if (at == std::string::npos || end == std::string::npos) {
        ADD_FAILURE() << "no virus name in " << line;
        return nullptr;
    }
    // With the lead at 0 (18 characters long) and " virus." at 21, this takes 3 characters from
    // 18.
    const std::string virus = line.substr(at + lead.size(), end - at - lead.size());
    // If records share a name, the first in this order is returned: exact table, wildcard table,
    // detectors.
    for (size_t i = 0; i < SignatureTableSize && SignatureTable[i].length != 0; ++i)
        if (SignatureTable[i].name != nullptr && virus == SignatureTable[i].name)
            return &SignatureTable[i];
    for (size_t i = 0; i < WildcardTableSize && WildcardTable[i].length != 0; ++i)
        if (virus == WildcardTable[i].name)
            return &WildcardTable[i];
    for (size_t i = 0; DetectorRecords[i] != nullptr; ++i)
        if (virus == DetectorRecords[i]->name)
            return DetectorRecords[i];
    ADD_FAILURE() << "unknown virus " << virus;
    return nullptr;
}

IntegrityVerdict IntegrityRunVerdict(SimMachine& sim, const std::string& name, const std::vector<uint8_t>& bytes)
{
    sim.AddFile("C:\\" + name, bytes);
    const HandleResult opened = DosOpen(("C:\\" + name).c_str(), OpenMode::Read);
    // A fatal ASSERT can't be used in a function that returns a value, so a failed open is
    // recorded and the run goes on.
    EXPECT_EQ(opened.error, DosError::None);
    IntegrityVerdict verdict;
    verdict.record = ScanAndCode(opened.handle, verdict.code);
    DosClose(opened.handle);
    return verdict;
}

void Place(std::vector<uint8_t>& bytes, size_t offset, const std::vector<uint8_t>& what)
{
    // Grows the buffer when needed but doesn't shrink it: 4 bytes placed at 8 in a 10-byte buffer
    // make it 12 long. Other bytes in the range are overwritten.
    if (bytes.size() < offset + what.size())
        bytes.resize(offset + what.size());
    std::copy(what.begin(), what.end(), bytes.begin() + long(offset));
}
