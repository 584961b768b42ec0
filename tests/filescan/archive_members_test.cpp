// A member of an archive is scanned as the same file on a drive is: over
// generated programs, plain and packed, with real patterns at random places,
// the verdict on the member of a ZIP is the file pipeline's on the file.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "archives/archives.h"
#include "run_state/settings.h"
#include "tests/filescan/scan_fixture.h"
#include "tests/support/archive_builder.h"
#include "tests/support/pack_encoder.h"

namespace {

class ArchiveMembers : public ContentsTest {};

std::string Name(const SignatureRecord* record)
{
    // A missing record and a record without a name both read as "(clean)"; comparing names instead
    // of pointers makes a mismatch readable.
    return record != nullptr && record->name != nullptr ? record->name : "(clean)";
}

// Serves an archive from memory, so no ZIP has to be put on the simulated drive. It owns its bytes
// and must outlive the handle opened on it.
class Bytes final : public SuppliedFile {
public:
    explicit Bytes(std::vector<uint8_t> bytes) : bytes(std::move(bytes)) {}
    [[nodiscard]] uint32_t Size() const override { return uint32_t(bytes.size()); }
    CountResult ReadAt(uint32_t offset, std::span<uint8_t> out) override
    {
        // A read across the end is cut short: 16 bytes asked at offset 90 of 100 give 10. The
        // unsigned subtraction relies on offset being at most Size().
        const size_t count = std::min(out.size(), bytes.size() - offset);
        std::copy_n(bytes.begin() + long(offset), count, out.begin());
        return {DosError::None, uint32_t(count)};
    }

private:
    std::vector<uint8_t> bytes;
};

const SignatureRecord* MemberVerdict(const std::string& name, const std::vector<uint8_t>& bytes)
{
    Bytes zip(ZipOf({{"DIR/" + name, bytes}}));
    const HandleResult opened = DosOpenSupplied(zip);
    EXPECT_EQ(opened.error, DosError::None);
    const ArchiveScan scan = ScanArchive(opened.handle, RecognizeArchive(opened.handle), {.enabled = true});
    DosClose(opened.handle);
    // Together these two checks make an empty infected list mean a member that was scanned and
    // found clean, not one that was passed over.
    EXPECT_TRUE(scan.uncertain.empty());
    EXPECT_EQ(scan.membersScanned, 1u);
    if (scan.infected.empty())
        return nullptr;
    EXPECT_EQ(scan.infected[0].members, std::vector<std::string>{"DIR\\" + name});
    return scan.infected[0].record;
}

}   // namespace

TEST_F(ArchiveMembers, MemberVerdictIsTheFilePipelines)
{
    std::vector<const SignatureRecord*> plantable = ExactRecordsOfLengths({10, 16, 24, 26}, true);
    for (const SignatureRecord* record : WildcardRecordsNear({12, 24}))
        plantable.push_back(record);
    // Must stop the test here, because below() divides by the size of this list.
    ASSERT_FALSE(plantable.empty());
    // The pipeline's verdict is taken as with -A: the whole file.
    scanSettings.allFiles = 1;
    // The fixed seed repeats the sequence on the next run, so a failing program number can be met
    // again.
    std::mt19937 random(20270104);
    auto below = [&](size_t n) { return size_t(random() % n); };
    constexpr int Programs = 300;
    int infected = 0;
    for (int i = 0; i < Programs; ++i) {
        const int packing = int(below(5));   // 0 LZ, 1 PK, else plain
        const bool packed = packing < 2;
        const size_t size = packed ? 2000 + below(33000) : 200 + below(70000);
        std::vector<uint8_t> bytes = SampleProgram(size, uint32_t(i));
        // Plants none, one or two patterns, before any packing, so in a packed program they go
        // through the packer with the rest.
        for (size_t planted = below(3); planted > 0; --planted)
            Place(bytes, below(size), PlantedBytes(*plantable[below(plantable.size())]));
        if (packing == 0)
            bytes = PackLzexe(bytes, {});
        else if (packing == 1)
            bytes = PackPklite(bytes, {.exe = true});
        // Packed programs are always named EXE; plain ones get either name.
        const std::string name = packed || below(2) == 0 ? "G.EXE" : "G.COM";
        SCOPED_TRACE("program " + std::to_string(i) + ", " + name);
        const std::string member = Name(MemberVerdict(name, bytes));
        EXPECT_EQ(member, Name(PipelineVerdict(sim, name, bytes)));
        infected += member != "(clean)";
    }
    // With 300 programs, more than 100 must be infected; otherwise two scans that find nothing
    // would agree and pass.
    EXPECT_GT(infected, Programs / 3);
}
