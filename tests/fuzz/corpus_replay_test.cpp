// Every committed fuzz corpus input, run through its target's entry
// function in the ordinary builds (the sanitizer build catches what the
// fuzzer would). A new target adds its row.
#include <gtest/gtest.h>

#include <dirent.h>

#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "tests/fuzz/fuzz_entries.h"

namespace {

struct Target {
    const char* corpus;   // under tests/corpus/
    // Gets the whole file's bytes and must return 0.
    int (*entry)(const uint8_t*, size_t);
};
// Each row ties a directory of inputs to the function that takes them; a wrong pairing would still
// run, but exercise the wrong reader.
const Target Targets[] = {
    {"extra_signatures", FuzzExtraSignatures},
    {"lzexe", FuzzLzexe},
    {"pklite", FuzzPklite},
    {"fat", FuzzFatImage},
    {"signature_file", FuzzSignatureFile},
    {"disinfection_strings", FuzzDisinfectionStrings},
    {"archive", FuzzArchive},
    {"diskette_format", FuzzDisketteFormat},
    {"shrink", FuzzShrink},
    {"reduce", FuzzReduce},
    {"implode", FuzzImplode},
    {"diskette_tele", FuzzTeleDisk},
    {"diskette_copyqm", FuzzCopyQm},
    {"diskette_imd", FuzzImageDisk},
    {"diskette_edsk", FuzzExtendedDsk},
};

// A directory that can't be opened gives an empty list, which the test below reports as a failure.
// The order is whatever readdir gives.
std::vector<std::string> Inputs(const std::string& directory)
{
    std::vector<std::string> out;
    if (DIR* dir = opendir(directory.c_str())) {
        // Names with a leading dot are left out, which covers "." and ".." as well as hidden
        // files.
        while (const dirent* entry = readdir(dir))
            if (entry->d_name[0] != '.')
                out.push_back(directory + "/" + entry->d_name);
        closedir(dir);
    }
    return out;
}

TEST(FuzzCorpus, EveryInputRunsToItsEnd)
{
    for (const Target& target : Targets) {
        const std::vector<std::string> inputs =
            Inputs(std::string(TLVSCAN_SOURCE_DIR) + "/tests/corpus/" + target.corpus);
        // Without this check a missing or empty corpus would pass with nothing run.
        EXPECT_FALSE(inputs.empty()) << target.corpus;
        for (const std::string& path : inputs) {
            std::ifstream in(path, std::ios::binary);
            const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
            // A crash ends the whole test program here, so the path is printed only for a wrong
            // return value.
            EXPECT_EQ(target.entry(bytes.data(), bytes.size()), 0) << path;
        }
    }
}

}   // namespace
