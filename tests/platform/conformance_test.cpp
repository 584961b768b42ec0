// The DOS rules every drive must keep alike: each case runs through the one
// DOS file layer over a host directory and over a FAT diskette image (both
// on the host backend) and over the simulated machine's memory, so that
// tests written on the simulation hold on the host. The sector cases run on
// a hard-disk image and on the simulated BIOS disk.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "tests/support/backends.h"
#include "tests/support/builders.h"

namespace {

// The names a listing gives, sorted (the order of a directory is the
// machine's own).
std::vector<std::string> List(const char* pattern, uint8_t mask, DosError& first)
{
    std::vector<std::string> names;
    FindState state;
    // The first error goes to the caller as well, since an empty list alone cannot tell "nothing
    // matched" (NoMoreFiles) from a missing directory (PathNotFound).
    first = DosFindFirst(pattern, mask, state);
    for (DosError error = first; error == DosError::None; error = DosFindNext(state))
        names.emplace_back(state.name);
    // Reached after a failed first find too, so each state is closed whatever happened.
    DosFindClose(state);
    std::sort(names.begin(), names.end());
    return names;
}

// Reads in pieces of up to 256 bytes until a read fails or gives nothing. A file that cannot be
// opened, an empty file and one whose first read fails all give an empty vector, so a test that
// must tell them apart checks an error code as well.
std::vector<uint8_t> ReadAll(const char* path)
{
    const HandleResult file = DosOpen(path, OpenMode::Read);
    if (file.error != DosError::None)
        return {};
    std::vector<uint8_t> bytes;
    uint8_t buffer[256];
    for (;;) {
        const CountResult got = DosRead(file.handle, buffer);
        // The end of a file is no error: it shows as a successful read of zero bytes, so both
        // conditions are needed to leave the loop.
        if (got.error != DosError::None || got.count == 0)
            break;
        bytes.insert(bytes.end(), buffer, buffer + got.count);
    }
    (void)DosClose(file.handle);
    return bytes;
}

}   // namespace

// The parameter is the kind of drive. Each test sets up its own files or disk for that kind and
// holds the result in a local until it returns, so no test relies on what another one left behind.
class PlatformConformance : public testing::TestWithParam<BackendKind> {};

TEST_P(PlatformConformance, ReadSeekAndWriteMoveThroughAFile)
{
    const auto drives = InstallDrives(GetParam(), {{"C:\\A.COM", Bytes(0xC3, 0x90, 0x90)}});
    ASSERT_TRUE(drives);
    const HandleResult file = DosOpen("C:\\A.COM", OpenMode::ReadWrite);
    ASSERT_EQ(file.error, DosError::None);
    uint8_t buffer[8] = {};
    EXPECT_EQ(DosRead(file.handle, buffer).count, 3u);
    EXPECT_EQ(DosRead(file.handle, buffer).count, 0u);   // at the end
    // Two back from the end of a three-byte file is position 1, the first 0x90.
    EXPECT_EQ(DosSeek(file.handle, -2, SeekOrigin::End).position, 1u);
    // Four bytes written from position 1 replace the last two and add two more, so the file grows
    // from 3 to 5 bytes and the position ends at 5.
    EXPECT_EQ(DosWrite(file.handle, Bytes(1, 2, 3, 4)).count, 4u);   // overwrites and extends
    EXPECT_EQ(DosSeek(file.handle, 0, SeekOrigin::Current).position, 5u);
    EXPECT_EQ(DosClose(file.handle), DosError::None);
    EXPECT_EQ(ReadAll("C:\\A.COM"), Bytes(0xC3, 1, 2, 3, 4));
}

// The error depends on which part of the path is missing: an absent last name gives FileNotFound,
// an absent directory before it gives PathNotFound, for opening and creating alike.
TEST_P(PlatformConformance, MissingFilesAndDirectoriesHaveTheirErrors)
{
    const auto drives = InstallDrives(GetParam(), {{"C:\\A.COM", Bytes(1)}});
    ASSERT_TRUE(drives);
    EXPECT_EQ(DosOpen("C:\\NONE.COM", OpenMode::Read).error, DosError::FileNotFound);
    EXPECT_EQ(DosOpen("C:\\NODIR\\A.COM", OpenMode::Read).error, DosError::PathNotFound);
    EXPECT_EQ(DosGetAttributes("C:\\NONE.COM").error, DosError::FileNotFound);
    EXPECT_EQ(DosDelete("C:\\NONE.COM"), DosError::FileNotFound);
    EXPECT_EQ(DosCreate("C:\\NODIR\\NEW.COM").error, DosError::PathNotFound);
}

TEST_P(PlatformConformance, ListingsFollowWildcardsAndAttributeMasks)
{
    const auto drives = InstallDrives(GetParam(), {{"C:\\A.COM", Bytes(1)},
                                                   {"C:\\B.EXE", Bytes(2)},
                                                   {"C:\\README", Bytes(3)},
                                                   {"C:\\X.OV", Bytes(4)},
                                                   {"C:\\H.COM", Bytes(5)},
                                                   {"C:\\SUB\\IN.COM", Bytes(6)}});
    ASSERT_TRUE(drives);
    // H.COM must be hidden before the listings run, as the cases with mask 0 expect it to be left
    // out.
    ASSERT_EQ(DosSetAttributes("C:\\H.COM", Attr::Hidden), DosError::None);
    struct Case {
        const char* pattern;
        uint8_t mask;
        DosError first;
        std::vector<std::string> names;
    };
    // The mask only adds to a listing: ordinary files appear under each mask used here, hidden
    // files and directories only when their bit is set. "*." takes names without an extension, so
    // README alone, and the "?" in "*.OV?" also matches a missing character, so X.OV fits. "." and
    // ".." count as directories and need the Directory bit too.
    const Case cases[] = {
        {"C:\\*.*", 0, DosError::None, {"A.COM", "B.EXE", "README", "X.OV"}},
        {"C:\\*.*", Attr::Hidden, DosError::None, {"A.COM", "B.EXE", "H.COM", "README", "X.OV"}},
        {"C:\\*.*", Attr::Directory, DosError::None, {"A.COM", "B.EXE", "README", "SUB", "X.OV"}},
        {"C:\\*.", 0, DosError::None, {"README"}},
        {"C:\\*.OV?", 0, DosError::None, {"X.OV"}},
        {"c:\\*.com", Attr::Hidden | Attr::System, DosError::None, {"A.COM", "H.COM"}},
        {"C:\\?.EXE", 0, DosError::None, {"B.EXE"}},
        {"C:\\SUB\\*.*", Attr::Directory, DosError::None, {".", "..", "IN.COM"}},
        {"C:\\SUB\\*.*", 0, DosError::None, {"IN.COM"}},
        {"C:\\README", 0, DosError::None, {"README"}},
        {"C:\\*.XYZ", 0, DosError::NoMoreFiles, {}},
        {"C:\\NODIR\\*.*", 0, DosError::PathNotFound, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.pattern) + " mask " + std::to_string(c.mask));
        DosError first = DosError::None;
        // List fills first, so this line has to run before the next one compares it.
        EXPECT_EQ(List(c.pattern, c.mask, first), c.names);
        EXPECT_EQ(first, c.first);
    }
}

TEST_P(PlatformConformance, ListingEntriesCarrySizeAndAttributes)
{
    const auto drives = InstallDrives(GetParam(), {{"C:\\GAMES\\PLAY.COM", std::vector<uint8_t>(1234, 0x90)}});
    ASSERT_TRUE(drives);
    FindState state;
    ASSERT_EQ(DosFindFirst("C:\\*.*", Attr::Directory, state), DosError::None);
    // GAMES was never asked for by itself; it exists because the path of PLAY.COM needs it, and it
    // is the only entry in the root.
    EXPECT_STREQ(state.name, "GAMES");
    EXPECT_NE(state.attributes & Attr::Directory, 0);
    DosFindClose(state);
    ASSERT_EQ(DosFindFirst("C:\\GAMES\\PLAY.COM", 0, state), DosError::None);
    EXPECT_EQ(state.size, 1234u);
    EXPECT_EQ(state.attributes & Attr::Directory, 0);
    // A pattern without wildcards still starts a search, which gives its one match and then ends
    // like any other.
    EXPECT_EQ(DosFindNext(state), DosError::NoMoreFiles);
    DosFindClose(state);
    DosFindClose(state);   // harmless twice
}

TEST_P(PlatformConformance, AttributesRoundTripAndReadOnlyBlocksWrites)
{
    const auto drives = InstallDrives(GetParam(), {{"C:\\A.COM", Bytes(1, 2)}}, {"C:\\DIR"});
    ASSERT_TRUE(drives);
    const uint8_t kept = Attr::Hidden | Attr::System | Attr::ReadOnly;
    ASSERT_EQ(DosSetAttributes("C:\\A.COM", kept), DosError::None);
    // The archive bit is masked out because drives may differ in whether they set it; the other
    // bits must come back exactly.
    EXPECT_EQ(DosGetAttributes("C:\\A.COM").attributes & ~Attr::Archive, kept);
    EXPECT_EQ(DosOpen("C:\\A.COM", OpenMode::Write).error, DosError::AccessDenied);
    EXPECT_EQ(DosOpen("C:\\A.COM", OpenMode::ReadWrite).error, DosError::AccessDenied);
    // Read-only guards against deletion as well as writing, which is why the attribute is cleared
    // below before the delete that must succeed. Reading stays allowed throughout.
    EXPECT_EQ(DosDelete("C:\\A.COM"), DosError::AccessDenied);
    EXPECT_EQ(DosOpen("C:\\A.COM", OpenMode::Read).error, DosError::None);
    ASSERT_EQ(DosSetAttributes("C:\\A.COM", 0), DosError::None);
    EXPECT_EQ(DosGetAttributes("C:\\A.COM").attributes & ~Attr::Archive, 0);
    EXPECT_EQ(DosDelete("C:\\A.COM"), DosError::None);
    EXPECT_NE(DosGetAttributes("C:\\DIR").attributes & Attr::Directory, 0);
}

TEST_P(PlatformConformance, FileDateAndTimeSurviveClose)
{
    const auto drives = InstallDrives(GetParam(), {{"C:\\A.COM", Bytes(1)}});
    ASSERT_TRUE(drives);
    // 14:30:20 on 1 March 1993.
    const uint16_t time = uint16_t(14 << 11 | 30 << 5 | 20 / 2);
    // The date packs the years since 1980 from bit 9, the month from bit 5 and the day in the low
    // bits: 13, 3 and 1 give 0x1A61. The time packs hours from bit 11, minutes from bit 5 and
    // seconds halved, giving 0x73CA. An odd second could not be kept, so the test uses 20.
    const uint16_t date = uint16_t((1993 - 1980) << 9 | 3 << 5 | 1);
    HandleResult file = DosOpen("C:\\A.COM", OpenMode::ReadWrite);
    ASSERT_EQ(file.error, DosError::None);
    EXPECT_EQ(DosWrite(file.handle, Bytes(9)).count, 1u);
    // The time is set after the write and before the close, so a drive that stamps the file afresh
    // on closing a changed file would fail here.
    EXPECT_EQ(DosSetFileTime(file.handle, time, date), DosError::None);
    EXPECT_EQ(DosClose(file.handle), DosError::None);
    file = DosOpen("C:\\A.COM", OpenMode::Read);
    ASSERT_EQ(file.error, DosError::None);
    const FileTimeResult got = DosGetFileTime(file.handle);
    EXPECT_EQ(got.error, DosError::None);
    EXPECT_EQ(got.time, time);
    EXPECT_EQ(got.date, date);
    (void)DosClose(file.handle);
    // The listing must tell the same time as the open handle, since a drive may get the two by
    // different ways.
    FindState state;
    ASSERT_EQ(DosFindFirst("C:\\A.COM", 0, state), DosError::None);
    EXPECT_EQ(state.time, time);
    EXPECT_EQ(state.date, date);
    DosFindClose(state);
}

TEST_P(PlatformConformance, RenameNeverReplaces)
{
    const auto drives = InstallDrives(GetParam(), {{"C:\\A.COM", Bytes(1)}, {"C:\\A.VIR", Bytes(2)}});
    ASSERT_TRUE(drives);
    // A refused rename must leave both files as they were, so the contents of each are read back
    // before the rename to a free name is tried.
    EXPECT_EQ(DosRename("C:\\A.COM", "C:\\A.VIR"), DosError::AccessDenied);
    EXPECT_EQ(ReadAll("C:\\A.COM"), Bytes(1));
    EXPECT_EQ(ReadAll("C:\\A.VIR"), Bytes(2));
    EXPECT_EQ(DosRename("C:\\A.COM", "C:\\A.VI2"), DosError::None);
    EXPECT_EQ(DosGetAttributes("C:\\A.COM").error, DosError::FileNotFound);
    EXPECT_EQ(ReadAll("C:\\A.VI2"), Bytes(1));
    EXPECT_EQ(DosRename("C:\\NONE.COM", "C:\\B.COM"), DosError::FileNotFound);
}

TEST_P(PlatformConformance, ReplacePutsANewFileInPlaceKeepingAttributes)
{
    const auto drives = InstallDrives(GetParam(), {{"C:\\A.COM", Bytes(1, 2, 3)}, {"C:\\A.$$$", Bytes(9)}});
    ASSERT_TRUE(drives);
    ASSERT_EQ(DosSetAttributes("C:\\A.COM", Attr::Hidden), DosError::None);
    const HandleResult fresh = DosOpen("C:\\A.$$$", OpenMode::ReadWrite);
    ASSERT_EQ(fresh.error, DosError::None);
    // A time unlike the present one shows whose time survives the replacement. Packed as in the
    // file-time test, these values are 12:00:00 on 1 January 1996.
    ASSERT_EQ(DosSetFileTime(fresh.handle, 0x6000, 0x2021), DosError::None);
    (void)DosClose(fresh.handle);
    // The result is a mix: contents and time come from the new file, the attributes from the file
    // it replaces, and the temporary name is gone afterwards.
    EXPECT_EQ(DosReplace("C:\\A.$$$", "C:\\A.COM"), DosError::None);
    EXPECT_EQ(ReadAll("C:\\A.COM"), Bytes(9));
    EXPECT_EQ(DosGetAttributes("C:\\A.$$$").error, DosError::FileNotFound);
    EXPECT_EQ(DosGetAttributes("C:\\A.COM").attributes & Attr::Hidden, Attr::Hidden);
    const HandleResult replaced = DosOpen("C:\\A.COM", OpenMode::Read);
    ASSERT_EQ(replaced.error, DosError::None);
    const FileTimeResult time = DosGetFileTime(replaced.handle);
    EXPECT_EQ(time.time, 0x6000);
    EXPECT_EQ(time.date, 0x2021);
    (void)DosClose(replaced.handle);
    // Only an existing file is replaced, and never a read-only one; the FAT
    // image drive alone replaces a read-only file, keeping its attributes
    // (fat_volume_test shows it), so that case is not asked of it here.
    EXPECT_EQ(DosReplace("C:\\A.COM", "C:\\NONE.COM"), DosError::FileNotFound);
    EXPECT_EQ(DosReplace("C:\\NONE.$$$", "C:\\A.COM"), DosError::FileNotFound);
    const HandleResult other = DosCreateNew("C:\\B.$$$");
    ASSERT_EQ(other.error, DosError::None);
    (void)DosClose(other.handle);
    ASSERT_EQ(DosSetAttributes("C:\\A.COM", Attr::ReadOnly), DosError::None);
    if (GetParam() != BackendKind::FatImage) {
        // The refusal must also leave the old contents, the single byte 9, in place; B.$$$ is
        // empty, so a wrong replacement would show as an empty file.
        EXPECT_EQ(DosReplace("C:\\B.$$$", "C:\\A.COM"), DosError::AccessDenied);
        EXPECT_EQ(ReadAll("C:\\A.COM"), Bytes(9));
    }
    ASSERT_EQ(DosSetAttributes("C:\\A.COM", 0), DosError::None);
}

// Two handles on one file (two runs sharing a log) each append after what
// the other wrote, wherever their positions stand; a handle open for
// reading appends nothing.
TEST_P(PlatformConformance, AppendWritesAtTheEndWhateverThePosition)
{
    const auto drives = InstallDrives(GetParam(), {{"C:\\LOG.TXT", Bytes(1, 2, 3)}});
    ASSERT_TRUE(drives);
    // Opening for writing does not empty the file, unlike DosCreate: the three bytes already there
    // are still expected at the end.
    const HandleResult first = DosOpen("C:\\LOG.TXT", OpenMode::Write);
    const HandleResult second = DosOpen("C:\\LOG.TXT", OpenMode::Write);
    const HandleResult reader = DosOpen("C:\\LOG.TXT", OpenMode::Read);
    ASSERT_EQ(first.error, DosError::None);
    ASSERT_EQ(second.error, DosError::None);
    ASSERT_EQ(reader.error, DosError::None);
    EXPECT_EQ(DosAppend(first.handle, Bytes(4, 5)).count, 2u);
    EXPECT_EQ(DosAppend(second.handle, Bytes(6)).count, 1u);
    // The first handle's own last write ended at offset 5, but the second has since added a byte
    // there. This byte must land at offset 6; written at the handle's old position it would
    // destroy the 6.
    EXPECT_EQ(DosAppend(first.handle, Bytes(7)).count, 1u);
    // Any error will do, so the drives need not agree on which one a read-only handle gives.
    EXPECT_NE(DosAppend(reader.handle, Bytes(8)).error, DosError::None);
    for (const HandleResult& handle : {first, second, reader})
        (void)DosClose(handle.handle);
    EXPECT_EQ(ReadAll("C:\\LOG.TXT"), Bytes(1, 2, 3, 4, 5, 6, 7));
}

TEST_P(PlatformConformance, ZeroByteWriteCutsTheFileAtThePosition)
{
    const auto drives = InstallDrives(GetParam(), {{"C:\\A.COM", Bytes(1, 2, 3, 4, 5)}});
    ASSERT_TRUE(drives);
    const HandleResult file = DosOpen("C:\\A.COM", OpenMode::ReadWrite);
    ASSERT_EQ(file.error, DosError::None);
    EXPECT_EQ(DosSeek(file.handle, 2, SeekOrigin::Start).position, 2u);
    // An empty write is a command rather than a no-op: it makes the current position the new end
    // of the file. It reports success with a count of 0, so a caller cannot tell from the count
    // alone that the file was cut.
    const CountResult cut = DosWrite(file.handle, {});
    EXPECT_EQ(cut.error, DosError::None);
    EXPECT_EQ(cut.count, 0u);
    // Seeking to the end measures the length through the same handle, so the cut must show before
    // the file is closed.
    EXPECT_EQ(DosSeek(file.handle, 0, SeekOrigin::End).position, 2u);
    (void)DosClose(file.handle);
    EXPECT_EQ(ReadAll("C:\\A.COM"), Bytes(1, 2));
}

TEST_P(PlatformConformance, CreateTruncatesAndExclusiveCreateRefusesExistingNames)
{
    const auto drives = InstallDrives(GetParam(), {{"C:\\A.COM", Bytes(1, 2, 3)}});
    ASSERT_TRUE(drives);
    // The refused call must not touch the file, so its three bytes are read back. DosCreate
    // further down is the opposite case: it accepts the existing name and empties the file.
    EXPECT_EQ(DosCreateNew("C:\\A.COM").error, DosError::FileExists);
    EXPECT_EQ(ReadAll("C:\\A.COM"), Bytes(1, 2, 3));
    // Parentheses and hyphens are valid in DOS names, so a drive must neither reject nor alter
    // them.
    const HandleResult fresh = DosCreateNew("C:\\(-)(-)");
    ASSERT_EQ(fresh.error, DosError::None);
    (void)DosClose(fresh.handle);
    EXPECT_EQ(DosDelete("C:\\(-)(-)"), DosError::None);
    const HandleResult again = DosCreate("C:\\A.COM");
    ASSERT_EQ(again.error, DosError::None);
    (void)DosClose(again.handle);
    EXPECT_EQ(ReadAll("C:\\A.COM"), Bytes());
}

TEST_P(PlatformConformance, NamesAreFoundInAnyCaseAndListedInUpperCase)
{
    const auto drives = InstallDrives(GetParam(), {{"C:\\GAMES\\PLAY.COM", Bytes(1)}});
    ASSERT_TRUE(drives);
    // Forward slashes separate directories just as backslashes do, and the case of each part is
    // ignored.
    EXPECT_EQ(ReadAll("c:/games/play.com"), Bytes(1));
    const HandleResult created = DosCreate("c:\\games\\new.txt");
    ASSERT_EQ(created.error, DosError::None);
    (void)DosClose(created.handle);
    DosError first = DosError::None;
    // NEW.TXT was created in lower case; the listing has to show the upper-case form whatever
    // spelling the drive stores.
    EXPECT_EQ(List("C:\\GAMES\\*.*", 0, first), (std::vector<std::string>{"NEW.TXT", "PLAY.COM"}));
    std::array<char, 128> full = {};
    // The name is resolved part by part: ".." takes back the first GAMES, "." changes nothing, and
    // the result is in upper case with its drive letter.
    ASSERT_EQ(DosTruename("c:\\games\\..\\games\\.\\play.com", full), DosError::None);
    EXPECT_STREQ(full.data(), "C:\\GAMES\\PLAY.COM");
}

TEST_P(PlatformConformance, HandlesAreNeverReused)
{
    const auto drives = InstallDrives(GetParam(), {{"C:\\A.COM", Bytes(1)}});
    ASSERT_TRUE(drives);
    const HandleResult first = DosOpen("C:\\A.COM", OpenMode::Read);
    ASSERT_EQ(first.error, DosError::None);
    EXPECT_EQ(DosClose(first.handle), DosError::None);
    EXPECT_EQ(DosClose(first.handle), DosError::InvalidHandle);
    const HandleResult second = DosOpen("C:\\A.COM", OpenMode::Read);
    ASSERT_EQ(second.error, DosError::None);
    // If the second open got the first one's value, the stale handle would quietly read the new
    // file. Distinct values let the read below fail with InvalidHandle even while the same file is
    // open again.
    EXPECT_NE(second.handle.value, first.handle.value);
    uint8_t buffer[1];
    EXPECT_EQ(DosRead(first.handle, buffer).error, DosError::InvalidHandle);
    (void)DosClose(second.handle);
}

TEST_P(PlatformConformance, CurrentDriveAndDirectoryStartAtTheRootOfC)
{
    const auto drives = InstallDrives(GetParam(), {{"C:\\A.COM", Bytes(1)}});
    ASSERT_TRUE(drives);
    // Drives are counted in two ways here: the current drive counts from A: = 0, so C: is 2, while
    // the calls below take 0 for the current drive and 1 for A:, so C: is 3.
    EXPECT_EQ(DosGetCurrentDrive(), 2);
    // The buffer starts with a character in it, so the empty string expected for the root proves
    // that the call wrote its answer.
    std::array<char, 64> directory = {'x'};
    EXPECT_EQ(DosGetCurrentDirectory(0, directory), DosError::None);
    EXPECT_STREQ(directory.data(), "");
    EXPECT_EQ(DosIoctlIsRemovable(3).value, 1);   // C: is fixed
    // Bit 12 marks a remote drive; the other bits are not compared.
    EXPECT_EQ(DosIoctlIsRemote(3).value & 0x1000, 0);
    EXPECT_EQ(ReadAll("A.COM"), Bytes(1));   // relative to the current directory
}

namespace {

// A hard disk of 2 cylinders, 16 heads, 63 sectors a track, whose one DOS
// partition starts at sector 63 (cylinder 0, head 1, sector 1).
std::vector<uint8_t> PartitionedDisk()
{
    // That is 2016 sectors of 512 bytes, 1,032,192 bytes in all. Whatever is not set below stays
    // zero.
    std::vector<uint8_t> image(size_t(2) * 16 * 63 * 512, 0);
    // The partition table begins at 1BEh in the disk's first sector, with 16 bytes an entry; only
    // the first entry is filled.
    uint8_t* entry = image.data() + 0x1BE;
    entry[0] = 0x80;   // active
    entry[1] = 1;      // start head 1, sector 1, cylinder 0
    entry[2] = 1;
    entry[3] = 0;
    entry[4] = 0x06;   // FAT16
    entry[5] = 15;     // end head 15, sector 63, cylinder 1
    entry[6] = 63;
    entry[7] = 1;
    // The linear start must agree with the head, cylinder and sector given above: head 1 of
    // cylinder 0 begins after one track of 63 sectors.
    const uint32_t start = 63;
    // The partition takes the rest of the disk: 2016 - 63 = 1953 sectors.
    const uint32_t count = 2 * 16 * 63 - 63;
    // Copied bytewise because the field lies at 1C6h, which is not aligned for a 32-bit store.
    std::memcpy(entry + 8, &start, 4);
    std::memcpy(entry + 12, &count, 4);
    image[510] = 0x55;
    image[511] = 0xAA;
    // The jump, the signature and the 42h in the sector after it let the tests recognise which
    // sector a read returned.
    uint8_t* boot = image.data() + 63 * 512;
    boot[0] = 0xEB;   // jmp short 3Eh; nop
    boot[1] = 0x3C;
    boot[2] = 0x90;
    boot[510] = 0x55;
    boot[511] = 0xAA;
    image[64 * 512] = 0x42;   // the partition's sector 1
    return image;
}

}   // namespace

TEST_P(PlatformConformance, AbsoluteSectorZeroIsThePartitionsBootSector)
{
    const auto drives = InstallDisk(GetParam(), PartitionedDisk());
    ASSERT_TRUE(drives);
    uint8_t sector[512] = {};
    // Drive 2 is C:, counted from 0. Sector 0 here is sector 63 of the image, so the jump byte EBh
    // shows that the partition's start was added; the disk's own first sector begins with 0.
    const AbsoluteResult boot = AbsoluteRead(2, 1, 0, false, sector);
    ASSERT_EQ(boot.status, 0);
    EXPECT_EQ(sector[0], 0xEB);
    EXPECT_EQ(sector[510], 0x55);
    // Sector 1 of the partition is sector 64 of the image, the one marked with 42h.
    ASSERT_EQ(AbsoluteRead(2, 1, 1, true, sector).status, 0);
    EXPECT_EQ(sector[0], 0x42);
    // 2016 is the size of the whole disk, so the address is beyond the partition's 1953 sectors
    // and, with the start of 63 added, beyond the disk as well.
    EXPECT_EQ(AbsoluteRead(2, 1, 2 * 16 * 63, false, sector).status, -1);   // past the end
}

TEST_P(PlatformConformance, BiosDiskAddressesSectorsByHeadCylinderAndSector)
{
    const auto drives = InstallDisk(GetParam(), PartitionedDisk());
    ASSERT_TRUE(drives);
    uint8_t sector[512] = {};
    // After the drive come head, cylinder, sector and count. Heads and cylinders count from 0 but
    // sectors from 1, so 0, 0, 1 is the first sector of the disk, partition table included; no
    // partition start is added.
    ASSERT_EQ(BiosDisk(BiosCommand::Read, 0x80, 0, 0, 1, 1, sector), BiosStatus::Ok);
    EXPECT_EQ(sector[0x1C2], 0x06);   // the partition record
    ASSERT_EQ(BiosDisk(BiosCommand::Read, 0x80, 1, 0, 1, 1, sector), BiosStatus::Ok);
    EXPECT_EQ(sector[0], 0xEB);
    // One past each limit is refused: sector 64 on a track of 63, then cylinder 2 on a disk that
    // has only 0 and 1.
    EXPECT_EQ(BiosDisk(BiosCommand::Read, 0x80, 0, 0, 64, 1, sector), BiosStatus::SectorNotFound);
    EXPECT_EQ(BiosDisk(BiosCommand::Read, 0x80, 0, 2, 1, 1, sector), BiosStatus::SectorNotFound);
    sector[0] = 0x77;
    // Head 15, cylinder 1, sector 63 is the last sector: 1 * 16 * 63 + 15 * 63 + 62 = 2015 of
    // 2016. Writing there leaves the partition table and boot sector alone.
    ASSERT_EQ(BiosDisk(BiosCommand::Write, 0x80, 15, 1, 63, 1, sector), BiosStatus::Ok);
    // The byte is cleared so that the 77h found afterwards can only have come from the disk.
    sector[0] = 0;
    ASSERT_EQ(BiosDisk(BiosCommand::Read, 0x80, 15, 1, 63, 1, sector), BiosStatus::Ok);
    EXPECT_EQ(sector[0], 0x77);
    // These are the highest valid numbers, not counts: 16 heads give 15 and 2 cylinders give 1,
    // while sectors start at 1, so 63 a track gives 63.
    const DriveParameters parameters = BiosDiskParameters(0x80);
    EXPECT_EQ(parameters.status, 0);
    EXPECT_EQ(parameters.maxHead, 15);
    EXPECT_EQ(parameters.maxSector, 63);
    EXPECT_EQ(parameters.maxCylinder, 1);
}

// Runs each test above once for each of the three kinds. The function supplies the last part of
// each test's name, which gtest requires to be unique and made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Backends, PlatformConformance,
                         testing::Values(BackendKind::Host, BackendKind::FatImage, BackendKind::Simulated),
                         [](const testing::TestParamInfo<BackendKind>& info) { return BackendName(info.param); });
