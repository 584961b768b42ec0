// 150 one-byte mutants each of TeleDisk, CopyQM, ImageDisk and extended
// DSK images: opening them (LibDsk reads them in its confined process)
// never crashes or hangs the program; each is read or refused with a
// reason.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "platform/host/image_formats.h"
#include "tests/support/disk_images.h"
#include "tests/support/e2e_runner.h"

namespace {

TEST(ImageMutants, NoMutantCrashesTheProgram)
{
    TempDirectory dir;
    const std::string raw = dir / "raw.img";
    if (!Shell("mkfs.fat -C " + raw + " 1440 >/dev/null 2>&1 && echo made").starts_with("made"))
        GTEST_SKIP() << "mkfs.fat (dosfstools) is needed";
    uint32_t seed = 12345;
    const auto next = [&seed] {
        seed = seed * 1103515245u + 12345u;
        return seed >> 8;
    };
    for (const char* type : {"tele", "copyqm", "imd", "edsk"}) {
        SCOPED_TRACE(type);
        const std::string original = dir / (std::string("good.") + type);
        Shell(std::string("dsktrans -itype raw -otype ") + type + " " + raw + " " + original + " >/dev/null 2>&1");
        const std::vector<uint8_t> good = ReadWholeHostFile(original);
        if (good.size() < 100)
            GTEST_SKIP() << "dsktrans (libdsk-utils) is needed";
        std::string error;
        ASSERT_NE(OpenDiskImageFile(original, true, error), nullptr) << error;
        const std::string image = dir / (std::string("mutant.") + type);
        size_t opened = 0;
        for (int mutant = 0; mutant < 150; ++mutant) {
            std::vector<uint8_t> bytes = good;
            // Half the mutants change the header and the first records,
            // where the lengths are.
            const size_t at = mutant % 2 == 0 ? next() % std::min<size_t>(bytes.size(), 1024) : next() % bytes.size();
            bytes[at] = uint8_t(next());
            WriteWholeHostFile(image, bytes);
            error.clear();
            const auto disk = OpenDiskImageFile(image, true, error);
            if (disk != nullptr)
                ++opened;
            else
                EXPECT_FALSE(error.empty()) << "mutant " << mutant;
        }
        // Most one-byte changes leave an image that still reads.
        EXPECT_GT(opened, 0u);
    }
}

}   // namespace
