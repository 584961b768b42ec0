// Clean code a built-in record once fired on (tools/sigdata/false_alarms.tsv,
// found by scripts/false-alarms.sh): no built-in record matches it now, and
// the record still finds the public scan string it was taken from.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "tests/signatures/signature_fixture.h"

namespace {

// Reads samples of clean code as hex from a tab-separated list and runs each through the reference
// search, which must find nothing. The sample's record name then selects rows of a second list,
// whose hex must still be found under that name. The tables have to be prepared before the first
// search.
struct Sample {
    std::string name;
    std::vector<uint8_t> bytes;
    std::string where;
};

std::vector<uint8_t> FromHex(const std::string& hex)
{
    std::vector<uint8_t> bytes;
    // Two digits make one byte, so "B800" gives B8 and 00; a lone last digit is dropped.
    for (size_t i = 0; i + 1 < hex.size(); i += 2)
        bytes.push_back(uint8_t(std::stoul(hex.substr(i, 2), nullptr, 16)));
    return bytes;
}

std::vector<std::vector<std::string>> ReadTsv(const std::string& path)
{
    std::ifstream in(std::string(TLVSCAN_SOURCE_DIR) + "/" + path);
    std::vector<std::vector<std::string>> rows;
    for (std::string line; std::getline(in, line);) {
        if (line.empty() || line[0] == '#')
            continue;
        std::vector<std::string> cols;
        std::istringstream split(line);
        for (std::string col; std::getline(split, col, '\t');)
            cols.push_back(col);
        rows.push_back(cols);
    }
    return rows;
}

// The bytes with room after them: the search never examines the last ten
// positions of a buffer.
SignatureMatch Search(std::vector<uint8_t> bytes)
{
    // The padded size is narrowed to 16 bits below, so at most 65503 bytes may come in.
    bytes.resize(bytes.size() + 32, 0);
    return ReferenceFindSignature(bytes.data(), uint16_t(bytes.size()));
}

using FalseAlarms = SignatureTest;

TEST_F(FalseAlarms, CleanCodeFoundOnceIsNoFindingAndTheStringStillIs)
{
    PrepareTables();
    std::vector<Sample> samples;
    for (const auto& cols : ReadTsv("tools/sigdata/false_alarms.tsv")) {
        ASSERT_EQ(cols.size(), 3u);
        samples.push_back({cols[0], FromHex(cols[1]), cols[2]});
    }
    // A list that cannot be opened reads as no rows, and the loop below would then pass without
    // testing anything.
    ASSERT_FALSE(samples.empty());
    std::vector<std::vector<std::string>> strings = ReadTsv("tools/sigdata/data/dos-scan-strings.tsv");
    for (const Sample& sample : samples) {
        SCOPED_TRACE(sample.name + " in " + sample.where);
        const SignatureMatch clean = Search(sample.bytes);
        // The message is evaluated only on failure, when the record is not null.
        EXPECT_EQ(clean.record, nullptr) << "found " << clean.record->name;
        ASSERT_NE(RecordNamed(sample.name.c_str()), nullptr);
        bool checked = false;
        for (const auto& cols : strings) {
            // Strings with ? or * are skipped, since FromHex can only convert plain hex digits.
            if (cols.size() < 3 || cols[0] != sample.name || cols[2].find_first_of("?*") != std::string::npos)
                continue;
            const SignatureMatch found = Search(FromHex(cols[2]));
            ASSERT_NE(found.record, nullptr);
            EXPECT_EQ(found.record->name, sample.name);
            checked = true;
        }
        EXPECT_TRUE(checked) << "the public string of the record";
    }
}

}   // namespace
