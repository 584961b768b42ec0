// The walk of a directory: its listings answer from one reading of it, and
// its files are opened where it was found. The program's own changes
// between two listings are seen at the next one and by the next open,
// exactly as a fresh listing and open show them; another process's changes at the
// next walk, as a listing made before them showed the directory. On every
// drive kind.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <unistd.h>

#include <cstdio>
#include <functional>
#include <string>
#include <tuple>
#include <vector>

#include "tests/support/backends.h"

namespace {

// A listing as the program sees it: every field, in the listing's order.
using Entry = std::tuple<std::string, uint8_t, uint16_t, uint16_t, uint32_t>;
struct Listed {
    DosError error = DosError::None;
    std::vector<Entry> entries;
    bool operator==(const Listed&) const = default;
};

Listed List(const char* pattern, uint8_t mask = 0x37)
{
    Listed listed;
    FindState state;
    listed.error = DosFindFirst(pattern, mask, state);
    for (DosError error = listed.error; error == DosError::None; error = DosFindNext(state))
        listed.entries.emplace_back(state.name, state.attributes, state.time, state.date, state.size);
    DosFindClose(state);
    return listed;
}

// A listing that asks for names and attributes only: those it shows, the
// read-only bit left out (it may be missing there).
Listed ListNames(const char* pattern, uint8_t mask)
{
    Listed listed;
    FindState state;
    state.namesOnly = true;
    listed.error = DosFindFirst(pattern, mask, state);
    for (DosError error = listed.error; error == DosError::None; error = DosFindNext(state))
        listed.entries.emplace_back(state.name, state.attributes & ~Attr::ReadOnly, 0, 0, 0);
    DosFindClose(state);
    return listed;
}

Listed NamesOf(const Listed& full)
{
    Listed names = full;
    for (Entry& entry : names.entries)
        entry = {std::get<0>(entry), std::get<1>(entry) & ~Attr::ReadOnly, 0, 0, 0};
    return names;
}

std::string Describe(const Listed& listed)
{
    std::string text = "error " + std::to_string(int(listed.error)) + ":";
    for (const Entry& e : listed.entries)
        text += " " + std::get<0>(e) + "/" + std::to_string(std::get<1>(e)) + "/" + std::to_string(std::get<4>(e));
    return text;
}

// The passes of a walk after the first: every pattern the directory walk
// uses, with its masks.
const std::vector<std::pair<const char*, uint8_t>> LaterPasses = {
    {"C:\\D\\*.COM", 0x27}, {"C:\\D\\*.EXE", 0x27}, {"C:\\D\\*.*", 0x37}, {"C:\\D\\B.EXE", 0x27}};

// What opening a file gives: its error, or its first bytes.
Listed Opened(const char* path)
{
    Listed opened;
    const HandleResult file = DosOpen(path, OpenMode::Read);
    opened.error = file.error;
    if (file.error == DosError::None) {
        uint8_t bytes[4] = {};
        const CountResult got = DosRead(file.handle, bytes);
        opened.entries.emplace_back(std::string(bytes, bytes + got.count), 0, 0, 0, got.count);
        (void)DosClose(file.handle);
    }
    return opened;
}

// Every pass; with opens, then an open of each file the directory had or
// may have (an open always finds the file as it is now).
std::vector<Listed> Passes(bool withOpens = true)
{
    std::vector<Listed> all;
    for (const auto& [pattern, mask] : LaterPasses)
        all.push_back(List(pattern, mask));
    if (!withOpens)
        return all;
    for (const char* path : {"C:\\D\\A.COM", "C:\\D\\B.EXE", "C:\\D\\Z.EXE", "C:\\D\\X.COM", "C:\\D\\SUB\\IN.TXT"})
        all.push_back(Opened(path));
    return all;
}

void WriteBytes(const char* path, OpenMode mode, size_t count)
{
    const HandleResult file = mode == OpenMode::Write ? DosCreate(path) : DosOpen(path, mode);
    ASSERT_EQ(file.error, DosError::None) << path;
    (void)DosSeek(file.handle, 0, SeekOrigin::End);
    const std::vector<uint8_t> bytes(count, 0x90);
    EXPECT_EQ(DosWrite(file.handle, bytes).count, count);
    EXPECT_EQ(DosClose(file.handle), DosError::None);
}

std::unique_ptr<TestDrives> Install(BackendKind kind)
{
    return InstallDrives(kind, {{"C:\\D\\A.COM", std::vector<uint8_t>(300, 0xC3)},
                                {"C:\\D\\B.EXE", std::vector<uint8_t>(700, 0x4D)},
                                {"C:\\D\\README.TXT", std::vector<uint8_t>(5, 0x41)},
                                {"C:\\D\\SUB\\IN.TXT", std::vector<uint8_t>(2, 0x41)},
                                {"C:\\OTHER\\X.COM", std::vector<uint8_t>(9, 0xC3)}});
}

class DirectoryWalk : public testing::TestWithParam<BackendKind> {};

TEST_P(DirectoryWalk, TheProgramsOwnChangesAreSeenAsAFreshListingShowsThem)
{
    struct Change {
        const char* name;
        std::function<void()> make;
    };
    const std::vector<Change> changes = {
        {"nothing", [] {}},
        {"a file created", [] { WriteBytes("C:\\D\\NEW.COM", OpenMode::Write, 10); }},
        {"a file deleted", [] { EXPECT_EQ(DosDelete("C:\\D\\A.COM"), DosError::None); }},
        {"a file renamed", [] { EXPECT_EQ(DosRename("C:\\D\\A.COM", "C:\\D\\Z.EXE"), DosError::None); }},
        {"a file moved in", [] { EXPECT_EQ(DosRename("C:\\OTHER\\X.COM", "C:\\D\\X.COM"), DosError::None); }},
        {"a file moved out", [] { EXPECT_EQ(DosRename("C:\\D\\B.EXE", "C:\\OTHER\\B.EXE"), DosError::None); }},
        {"attributes set",
         [] { EXPECT_EQ(DosSetAttributes("C:\\D\\B.EXE", Attr::Hidden | Attr::ReadOnly), DosError::None); }},
        {"a file written longer", [] { WriteBytes("C:\\D\\B.EXE", OpenMode::ReadWrite, 1000); }},
        {"a time set",
         [] {
             const HandleResult file = DosOpen("C:\\D\\A.COM", OpenMode::ReadWrite);
             ASSERT_EQ(file.error, DosError::None);
             EXPECT_EQ(DosSetFileTime(file.handle, 0x6000, 0x1A21), DosError::None);
             EXPECT_EQ(DosClose(file.handle), DosError::None);
         }},
        {"a subdirectory renamed", [] { EXPECT_EQ(DosRename("C:\\D\\SUB", "C:\\D\\SUB2"), DosError::None); }},
        {"the directory itself renamed", [] { EXPECT_EQ(DosRename("C:\\D", "C:\\E"), DosError::None); }},
        {"another directory changed", [] { WriteBytes("C:\\OTHER\\Y.COM", OpenMode::Write, 3); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        const auto drives = Install(GetParam());
        ASSERT_TRUE(drives);
        DosBeginDirectoryWalk("C:\\D\\");
        const Listed first = List("C:\\D\\*.COM", 0x27);
        ASSERT_EQ(first.error, DosError::None);
        ASSERT_EQ(Opened("C:\\D\\B.EXE").error, DosError::None);   // as the walk opens its files
        change.make();
        // Listings for names only first, as the walk's passes ask: every
        // entry they do not look at closer is still told whole afterwards.
        std::vector<Listed> names;
        for (const auto& [pattern, mask] : LaterPasses)
            names.push_back(ListNames(pattern, mask));
        const std::vector<Listed> walked = Passes();
        DosEndDirectoryWalk();
        const std::vector<Listed> fresh = Passes();
        for (size_t i = 0; i < fresh.size(); ++i)
            EXPECT_TRUE(walked[i] == fresh[i])
                << LaterPasses[i].first << "\n  walk:  " << Describe(walked[i]) << "\n  fresh: " << Describe(fresh[i]);
        for (size_t i = 0; i < names.size(); ++i)
            EXPECT_TRUE(names[i] == NamesOf(fresh[i]))
                << LaterPasses[i].first << "\n  names: " << Describe(names[i]) << "\n  fresh: " << Describe(fresh[i]);
    }
}

TEST_P(DirectoryWalk, OthersChangesAreSeenAtTheNextWalk)
{
    if (GetParam() == BackendKind::FatImage)
        GTEST_SKIP() << "another process does not write into the image while it is in use";
    struct Change {
        const char* name;
        std::function<void(TestDrives&)> make;
    };
    const std::vector<Change> changes = {
        {"a file created",
         [](TestDrives& drives) {
             if (drives.kind == BackendKind::Simulated) {
                 drives.sim.AddFile("C:\\D\\NEW.COM", std::vector<uint8_t>(10, 0xC3));
                 return;
             }
             const std::string path = drives.hostDirectory + "/D/NEW.COM";
             const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
             ASSERT_GE(fd, 0);
             EXPECT_EQ(::write(fd, "0123456789", 10), 10);
             ::close(fd);
         }},
        {"a file removed",
         [](TestDrives& drives) {
             if (drives.kind == BackendKind::Simulated) {
                 drives.sim.AddFile("C:\\D\\A.COM", std::vector<uint8_t>(40, 0x90));   // replaced, another size
                 return;
             }
             EXPECT_EQ(::unlink((drives.hostDirectory + "/D/A.COM").c_str()), 0);
         }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.name);
        const auto drives = Install(GetParam());
        ASSERT_TRUE(drives);
        DosBeginDirectoryWalk("C:\\D\\");
        const Listed first = List("C:\\D\\*.COM", 0x27);
        ASSERT_EQ(first.error, DosError::None);
        const std::vector<Listed> before = Passes(false);
        change.make(*drives);
        EXPECT_TRUE(Passes(false) == before) << "the walk's reading stands";
        DosEndDirectoryWalk();
        const std::vector<Listed> fresh = Passes(false);
        EXPECT_FALSE(fresh == before) << "a listing outside the walk reads the directory";
        DosBeginDirectoryWalk("C:\\D\\");
        EXPECT_TRUE(Passes(false) == fresh) << "the next walk sees the change";
        DosEndDirectoryWalk();
    }
}

// A host name the listing spells in lower case is opened in that spelling
// during the walk, even once another process has made its upper-case twin
// (seen from the next walk on, when the exact spelling wins).
TEST(DirectoryWalkOnTheHost, ACaseTwinMadeByAnotherProcessWaitsForTheNextWalk)
{
    const auto drives = Install(BackendKind::Host);
    ASSERT_TRUE(drives);
    const auto write = [&](const std::string& name, const char* text) {
        const std::string path = drives->hostDirectory + "/D/" + name;
        const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL, 0644);
        ASSERT_GE(fd, 0) << path;
        EXPECT_EQ(::write(fd, text, 4), 4);
        ::close(fd);
    };
    write("twin.com", "low!");
    DosBeginDirectoryWalk("C:\\D\\");
    ASSERT_EQ(List("C:\\D\\TWIN.COM", 0x27).entries.size(), 1u);
    EXPECT_EQ(std::get<0>(Opened("C:\\D\\TWIN.COM").entries.at(0)), "low!");
    write("TWIN.COM", "UPP!");
    EXPECT_EQ(std::get<0>(Opened("C:\\D\\TWIN.COM").entries.at(0)), "low!");
    DosEndDirectoryWalk();
    EXPECT_EQ(std::get<0>(Opened("C:\\D\\TWIN.COM").entries.at(0)), "UPP!");
    DosBeginDirectoryWalk("C:\\D\\");
    EXPECT_EQ(List("C:\\D\\TWIN.COM", 0x27).entries.size(), 2u);
    EXPECT_EQ(std::get<0>(Opened("C:\\D\\TWIN.COM").entries.at(0)), "UPP!");
    DosEndDirectoryWalk();
}

// A directory that cannot be read is never taken as an empty one: each
// listing of the walk fails as a fresh one does, and none is kept.
TEST_P(DirectoryWalk, AMissingDirectoryFailsEveryListingOfTheWalk)
{
    const auto drives = Install(GetParam());
    ASSERT_TRUE(drives);
    DosBeginDirectoryWalk("C:\\NONE\\");
    const Listed walked = List("C:\\NONE\\*.COM", 0x27);
    DosEndDirectoryWalk();
    const Listed fresh = List("C:\\NONE\\*.COM", 0x27);
    EXPECT_NE(fresh.error, DosError::None);
    EXPECT_TRUE(walked == fresh) << Describe(walked) << " / " << Describe(fresh);
}

INSTANTIATE_TEST_SUITE_P(Backends, DirectoryWalk,
                         testing::Values(BackendKind::Host, BackendKind::FatImage, BackendKind::Simulated),
                         [](const testing::TestParamInfo<BackendKind>& info) { return BackendName(info.param); });

}   // namespace
