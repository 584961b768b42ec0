// LibDsk is loaded at the first read of an image in one of its formats: a
// host where it cannot be loaded still opens raw images and refuses the
// packed ones, from a file or from bytes, with the reason.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/host/image_formats.h"
#include "tests/support/disk_images.h"
#include "tests/support/e2e_runner.h"

namespace {

using testing::HasSubstr;

struct LibraryCase {
    const char* label;
    const char* library;   // "" for the build's own
    bool packedReads;
    const char* fileError;    // what refusing the packed file says
    const char* bytesError;   // and refusing its bytes
};

TEST(DiskImageLibrary, PackedImagesNeedLibDskAndRawImagesDoNot)
{
    TempDirectory dir;
    const std::string raw = dir / "raw.img";
    const std::string packed = dir / "disk.td0";
    if (!Shell("mkfs.fat -C " + raw + " 1440 >/dev/null 2>&1 && echo made").starts_with("made"))
        GTEST_SKIP() << "mkfs.fat (dosfstools) is needed";
    Shell("dsktrans -itype raw -otype tele " + raw + " " + packed + " >/dev/null 2>&1");
    const std::vector<uint8_t> packedBytes = ReadWholeHostFile(packed);
    if (packedBytes.size() < 100)
        GTEST_SKIP() << "dsktrans (libdsk-utils) is needed";
    const LibraryCase cases[] = {
        {"the build's LibDsk", "", true, "", ""},
        {"no such library", "libdsk-absent.so.4", false,
         "TeleDisk image {file} cannot be read: LibDsk cannot be loaded (libdsk-absent.so.4: ",
         "TeleDisk image cannot be read: LibDsk cannot be loaded (libdsk-absent.so.4: "},
        {"a library without LibDsk's calls", "libc.so.6", false,
         "TeleDisk image {file} cannot be read: LibDsk lacks dsk_getgeom",
         "TeleDisk image cannot be read: LibDsk lacks dsk_getgeom"},
        // Loaded again by its own name after a failure.
        {"the build's LibDsk again", "", true, "", ""},
    };
    for (const LibraryCase& c : cases) {
        SCOPED_TRACE(c.label);
        LoadLibDskNamed(c.library);
        std::string error;
        EXPECT_NE(OpenDiskImageFile(raw, true, error), nullptr) << error;
        error.clear();
        const auto disk = OpenDiskImageFile(packed, true, error);
        std::vector<uint8_t> sectors;
        std::string bytesError;
        const bool unpacked = UnpackDiskImageBytes(packedBytes, sectors, bytesError);
        if (c.packedReads) {
            EXPECT_NE(disk, nullptr) << error;
            EXPECT_TRUE(unpacked) << bytesError;
            EXPECT_EQ(sectors.size(), size_t(1440) * 1024);
            continue;
        }
        EXPECT_EQ(disk, nullptr);
        std::string expected = c.fileError;
        expected.replace(expected.find("{file}"), 6, packed);
        EXPECT_THAT(error, HasSubstr(expected));
        EXPECT_FALSE(unpacked);
        EXPECT_THAT(bytesError, HasSubstr(c.bytesError));
    }
    LoadLibDskNamed("");
}

}   // namespace
