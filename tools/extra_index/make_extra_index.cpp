// Build-time generator of the data set's index: adds the program's own data
// set of public DOS-era scan strings as a run would, finishes its index and
// writes it as the blob that signatures/extra_index_data.cpp assembles into
// the program, so that a run with the data set does not parse it.
//   tlvscan-extra-index OUTPUT
#include <cstdio>
#include <string>
#include <vector>

#include "signatures/extra_signatures.h"
#include "signatures/signatures.h"
#include "tools/extra_index/data_set_text.h"

// This program is the one build without a generated index, and needs no
// generated key places.
std::span<const uint8_t> GeneratedDataSetIndex()
{
    return {};
}
std::span<const uint8_t> GeneratedKeyPlaces()
{
    return {};
}

namespace {

std::vector<SkippedLine> skipped;
bool boot = false;

void Collect(std::string_view, uint32_t line, std::string_view, ExtraLineProblem problem)
{
    skipped.push_back({boot, line, problem});
}

}   // namespace

int main(int argc, char** argv)
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s OUTPUT\n", argv[0]);
        return 2;
    }
    // The order LoadExtraSignatures adds them in.
    boot = true;
    (void)AddExtraSignatures(DosBootStrings(), "data set (boot)", SignatureKind::Boot, Collect);
    boot = false;
    (void)AddExtraSignatures(DosFileStrings(), "data set (file)", SignatureKind::File, Collect);
    FinishExtraSignatures();
    const std::vector<uint8_t> blob = SerializeExtraIndex(skipped);
    if (blob.empty()) {
        std::fprintf(stderr, "%s: no records in the data set\n", argv[0]);
        return 1;
    }
    // Written whole to a temporary name and renamed, so that a failed run
    // leaves no half-written index for the build to pick up.
    const std::string temporary = std::string(argv[1]) + ".part";
    std::FILE* file = std::fopen(temporary.c_str(), "wb");
    if (file == nullptr || std::fwrite(blob.data(), 1, blob.size(), file) != blob.size() || std::fclose(file) != 0 ||
        std::rename(temporary.c_str(), argv[1]) != 0) {
        std::perror(argv[1]);
        std::remove(temporary.c_str());
        return 1;
    }
    return 0;
}
