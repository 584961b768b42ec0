// The fuzzers' committed corpus replayed through the entry they call, so
// every build (and the sanitizer build) runs each input once: no crash, no
// sanitizer report, no hang; the inputs named "infected" are found.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/support/unpack_fuzz.h"

namespace {

std::vector<std::filesystem::path> CorpusFiles(const char* name)
{
    std::vector<std::filesystem::path> files;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(TLVSCAN_SOURCE_DIR) + "/tests/corpus/" + name,
                                                                 error))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::vector<uint8_t> ReadAll(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(FuzzCorpus, EveryInputEndsDefined)
{
    struct Case {
        const char* corpus;
        FuzzUnpacker unpacker;
    };
    const Case cases[] = {{"lzexe", FuzzUnpacker::Lzexe}, {"pklite", FuzzUnpacker::Pklite}};
    for (const Case& c : cases) {
        const std::vector<std::filesystem::path> files = CorpusFiles(c.corpus);
        EXPECT_GE(files.size(), 4u) << c.corpus;
        for (const auto& path : files) {
            SCOPED_TRACE(path.string());
            const std::vector<uint8_t> bytes = ReadAll(path);
            const bool infected = path.filename().string().find("infected") != std::string::npos;
            EXPECT_EQ(FuzzUnpack(c.unpacker, bytes.data(), bytes.size()), infected ? 1 : 0);
        }
    }
}

}  // namespace
