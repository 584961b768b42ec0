// The target operations: joining, canonical and full paths, the wildcard
// split, classification, the drive kind and the write probe.
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "console/console.h"
#include "driver/driver.h"
#include "run_state/settings.h"
#include "tests/support/sim_test.h"

namespace {

// Builds an argv as main would get it and runs JoinTargets on it. The vector is taken by value, so
// the insertion below leaves the case table untouched.
std::string Join(std::vector<const char*> arguments, const char* fallback = "C:")
{
    // Slot 0 holds the program name. The "none" case, which expects just the fallback, shows that
    // this slot must not count as a target.
    arguments.insert(arguments.begin(), "TLVSCAN");
    return JoinTargets(int(arguments.size()), arguments.data(), fallback);
}

TEST(JoinTargets, JoinsNonSwitchArgumentsWithOneBlank)
{
    struct Case {
        const char* name;
        std::vector<const char*> arguments;
        std::string joined;
    };
    // Runs of blanks collapse and those at the ends go: "  C:\A   B:  " becomes "C:\A B:". A
    // switch is recognised by the first character of the whole argument, so " -X" is a target and
    // loses only its blank. The fallback appears when nothing is left after this, not only when
    // there are no arguments.
    const Case cases[] = {
        {"none", {}, "C:"},
        {"only switches", {"-A", "-BI"}, "C:"},
        {"switches between targets", {"a:", "-A", "C:\\DOS", "-M"}, "a: C:\\DOS"},
        {"empty arguments add nothing", {"", "A:", ""}, "A:"},
        {"only an empty argument", {""}, "C:"},
        {"blanks inside an argument separate targets", {"  C:\\A   B:  "}, "C:\\A B:"},
        {"a blank before a dash is a target", {" -X"}, "-X"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Join(c.arguments), c.joined);
    }
    // An empty fallback is handed back as it is, so the result may be empty.
    EXPECT_EQ(Join({}, ""), "");
}

class Targets : public SimTest {
protected:
    void SetUp() override
    {
        // The base fixture is set up before the files and directories are added to its machine.
        SimTest::SetUp();
        sim.AddDirectory("C:\\DOS");
        sim.AddFile("C:\\A.COM", Bytes(0xC3));
        sim.AddDirectory("D:\\GAMES");
    }
};

// Each case sets the current directory of C: and checks how the drive and that directory are
// filled in. D: keeps GAMES throughout, so a mix-up of the two drives would show.
TEST_F(Targets, FullPathFillsInDriveAndDirectory)
{
    struct Case {
        const char* name;
        const char* currentOfC;
        const char* target;
        const char* full;
    };
    // The current directory is added only to a bare drive or a bare name. "SUB\FOO" holds a
    // separator and gets just the drive, giving "C:SUB\FOO" and not "C:\DOS\SUB\FOO". A trailing
    // backslash is dropped except at the root, where "C:\" and "C:" mean different things.
    const Case cases[] = {
        {"drive alone at the root", "", "C:", "C:\\"},
        {"drive alone in a subdirectory", "DOS", "C:", "C:\\DOS"},
        {"root", "DOS", "C:\\", "C:\\"},
        {"trailing backslash dropped", "", "C:\\TLV\\", "C:\\TLV"},
        {"name on the current drive", "", "A.COM", "C:\\A.COM"},
        {"name in the current directory", "DOS", "A.COM", "C:\\DOS\\A.COM"},
        {"other drive's current directory", "", "D:X.EXE", "D:\\GAMES\\X.EXE"},
        {"relative directory stays relative", "DOS", "SUB\\FOO", "C:SUB\\FOO"},
        {"forward slashes", "", "C:/DOS/", "C:/DOS"},
        {"network name unchanged", "", "\\\\SRV\\VOL\\X", "\\\\SRV\\VOL\\X"},
        {"wildcards kept", "", "*.COM", "C:\\*.COM"},
    };
    // Drives are indexed from A: as 0, so 3 is D: and 2 is C:. The directory is stored without
    // drive or leading backslash, and the empty string is the root.
    sim.drives[3].currentDirectory = "GAMES";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        sim.drives[2].currentDirectory = c.currentOfC;
        // One byte more than the longest path, for the terminator.
        char full[TargetPathMax + 1];
        ASSERT_TRUE(FullPath(c.target, full));
        EXPECT_STREQ(full, c.full);
    }
}

// Checks both sides of the length limit. "C:\", 60 letters and a backslash take 64 characters, so
// a name of 66 would make 130 and is refused, while a name of 127 - 64 = 63 makes exactly 127 and
// passes.
TEST_F(Targets, FullPathRefusesResultsLongerThanAPath)
{
    sim.drives[2].currentDirectory = std::string(60, 'D');
    const std::string name(66, 'N');   // fits alone, not with the directory
    char full[TargetPathMax + 1];
    EXPECT_FALSE(FullPath(name.c_str(), full));
    // A refusal leaves an empty string, not a path cut short that could name some other file.
    EXPECT_STREQ(full, "");
    const std::string fits(127 - 64, 'N');
    EXPECT_TRUE(FullPath(fits.c_str(), full));
    EXPECT_EQ(std::strlen(full), 127u);
}

// SplitWildcard works in place: the path keeps the part before the mask, and the mask goes to
// runState.wildcardMask. The return value tells whether there was a mask.
TEST_F(Targets, SplitWildcardCutsTheMaskOff)
{
    struct Case {
        const char* path;
        bool split;
        const char* directory;
        const char* mask;
    };
    // The cut comes after the last backslash, slash or colon, and that separator stays with the
    // directory. "C:*.COM" therefore gives "C:", still the current directory of the drive, and
    // "*.*" leaves an empty path.
    const Case cases[] = {
        {"C:\\DOS\\*.DAT", true, "C:\\DOS\\", "*.DAT"},
        {"C:*.COM", true, "C:", "*.COM"},
        {"C:/GAMES/PLAY?.EXE", true, "C:/GAMES/", "PLAY?.EXE"},
        {"*.*", true, "", "*.*"},
        {"C:\\DOS", false, "C:\\DOS", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        std::strcpy(runState.wildcardMask, "STALE");   // a target without one clears it
        char path[TargetPathMax + 1];
        std::strcpy(path, c.path);
        EXPECT_EQ(SplitWildcard(path), c.split);
        EXPECT_STREQ(path, c.directory);
        EXPECT_STREQ(runState.wildcardMask, c.mask);
    }
}

// Faults and a drive that is not ready stand for the ways an open can fail, since the kind depends
// on the error as well as on whether the target exists.
TEST_F(Targets, ClassifyTargetTellsWhatATargetIs)
{
    InstallCriticalErrorHandler();
    // Both files exist and fail only on opening. The sharing violation must give Locked, while the
    // denied access gives Directory.
    sim.AddFile("C:\\LOCKED.COM", Bytes(0xC3));
    sim.faults.push_back({"C:\\LOCKED.COM", SimOperation::Open, DosError::SharingViolation, -1});
    sim.AddFile("C:\\PRIVATE.COM", Bytes(0xC3));
    sim.faults.push_back({"C:\\PRIVATE.COM", SimOperation::Open, DosError::AccessDenied, -1});
    // Index 1 is B:, a diskette drive that is there but has no readable disk. Its target must come
    // out as Missing, just as one on the absent X: does.
    sim.drives[1] = {.present = true, .removable = true, .notReady = true};
    struct Case {
        const char* path;
        TargetKind kind;
    };
    const Case cases[] = {
        {"C:", TargetKind::Directory},
        {"C:\\DOS", TargetKind::Directory},
        {"C:\\A.COM", TargetKind::File},
        {"C:\\NONE", TargetKind::Missing},
        {"X:\\A.COM", TargetKind::Missing},
        {"C:\\LOCKED.COM", TargetKind::Locked},
        // Exists but will not open, without a disk error: taken as a directory.
        {"C:\\PRIVATE.COM", TargetKind::Directory},
        // A trailing separator names a directory, which must exist.
        {"C:\\DOS\\", TargetKind::Directory},
        {"C:\\NOPE\\", TargetKind::Missing},
        {"C:\\", TargetKind::Directory},
        {"X:\\", TargetKind::Missing},
        {"X:", TargetKind::Missing},
        {"\\\\SRV\\VOL", TargetKind::Directory},
        {"\\\\SRV\\VOL\\MISSING", TargetKind::Directory},
        {"B:\\X.COM", TargetKind::Missing},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        EXPECT_EQ(ClassifyTarget(c.path), c.kind);
    }
    // The not-ready diskette and the locked file never brought up a dialog.
    EXPECT_EQ(sim.transcript, "");
    // No probe is left behind: the handler asks again (and, without keys,
    // leaves).
    EXPECT_EQ(CriticalErrorHandler(0x02).action, CriticalAction::Abort);
}

// The answer is false only for a drive known to be removable and local. F: is marked both
// removable and remote, and there remote wins.
TEST_F(Targets, IsFixedOrRemoteCountsOnlyLocalRemovableDrivesAsNot)
{
    sim.drives[0] = {.present = true, .removable = true};
    sim.drives[5] = {.present = true, .removable = true, .remote = true};
    struct Case {
        const char* name;
        uint8_t driveIndex;
        bool fixed;
    };
    // A network path has a backslash where the drive letter would be, so its index is 92 - 65 =
    // 27, beyond Z:. Index 255 plus one wraps to 0 in a byte, which is the number DOS uses for the
    // default drive. Both must count as fixed.
    const Case cases[] = {
        {"local diskette A:", 0, false},
        {"fixed disk C:", 2, true},
        {"network drive F:", 5, true},
        {"drive that cannot be asked", 7, true},
        {"network path index", uint8_t('\\' - 'A'), true},
        {"index 255 is not the default drive", 255, true},
    };
    sim.currentDrive = 0;   // a wrap to "default drive" would answer removable
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(IsFixedOrRemote(c.driveIndex), c.fixed);
    }
}

// Adds a write-protected diskette in A: to the writable C:. The critical error handler is
// installed because a write to A: raises a critical error that the probe has to swallow.
class WriteProbe : public Targets {
protected:
    void SetUp() override
    {
        Targets::SetUp();
        InstallCriticalErrorHandler();
        sim.drives[0] = {.present = true, .removable = true, .readOnly = true};
        sim.AddFile("A:\\X.COM", Bytes(0xC3));
    }
};

TEST_F(WriteProbe, WritableDiskIsNotMarkedAndKeepsNoProbeFile)
{
    EXPECT_EQ(ProbeWrites("C:\\DOS"), WritesOff::None);
    EXPECT_FALSE(FileExists(sim, "C:\\(-)(-)"));
    // The probe must close its handle as well as delete its file.
    EXPECT_EQ(sim.dos.OpenHandles(), 0u);
}

TEST_F(WriteProbe, WriteProtectedDisketteIsMarkedWithoutADialog)
{
    EXPECT_EQ(ProbeWrites("A:\\"), WritesOff::WriteProtected);
    // An empty transcript means that the critical error of the failed write was not shown to the
    // user.
    EXPECT_EQ(sim.transcript, "");
    EXPECT_EQ(CriticalErrorHandler(0x02).action, CriticalAction::Abort);   // no probe left behind
    // Without a path the probe works on the last one again.
    EXPECT_EQ(ProbeWrites(nullptr), WritesOff::WriteProtected);
    // A writable disk after a protected one takes the mark off again, so the result belongs to the
    // disk probed last.
    EXPECT_EQ(ProbeWrites("C:\\"), WritesOff::None);
}

// NoWrites is a setting of the run and WriteProtected a finding about one disk, both kept as bits
// of the same value. The probe may change only the second: A: adds it, and C: removes it while
// NoWrites stays.
TEST_F(WriteProbe, KeepsTheNoKillBit)
{
    scanSettings.writesOff = WritesOff::NoWrites;
    EXPECT_EQ(ProbeWrites("A:\\"), WritesOff::NoWrites | WritesOff::WriteProtected);
    EXPECT_EQ(ProbeWrites("C:\\"), WritesOff::NoWrites);
}

TEST_F(WriteProbe, ExistingProbeNameIsNeitherTouchedNorDeleted)
{
    // The probe's own file name is already taken by a file that must survive with its contents.
    sim.AddFile("C:\\(-)(-)", TextBytes("someone's file"));
    EXPECT_EQ(ProbeWrites("C:\\"), WritesOff::None);
    EXPECT_EQ(FileBytes(sim, "C:\\(-)(-)"), TextBytes("someone's file"));
    // The same when the file appears between the look and the creation.
    sim.faults = {{"C:\\(-)(-)", SimOperation::GetAttributes, DosError::FileNotFound, -1}};
    EXPECT_EQ(ProbeWrites("C:\\"), WritesOff::None);
    EXPECT_EQ(FileBytes(sim, "C:\\(-)(-)"), TextBytes("someone's file"));
}

TEST_F(WriteProbe, FileTargetIsProbedInPlace)
{
    // The read-only attribute belongs to the file and says nothing about the disk, so it must not
    // mark C: as protected.
    sim.AddFile("C:\\RO.COM", Bytes(0xC3), Attr::ReadOnly);
    EXPECT_EQ(ProbeWrites("C:\\RO.COM"), WritesOff::None);   // read-only file, writable disk
    EXPECT_EQ(ProbeWrites("C:\\A.COM"), WritesOff::None);
    // For a file target no probe file is left in the root either.
    EXPECT_FALSE(FileExists(sim, "C:\\(-)(-)"));
}

TEST_F(WriteProbe, FailedCreationMarksTheDisk)
{
    struct Case {
        const char* name;
        DosError error;
    };
    const Case cases[] = {
        {"denied", DosError::AccessDenied},
        {"not ready (a disk error)", DosError::DriveNotReady},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Assigning the list replaces the fault of the previous case, so each error is tested
        // alone.
        sim.faults = {{"C:\\(-)(-)", SimOperation::Create, c.error, -1}};
        EXPECT_EQ(ProbeWrites("C:\\"), WritesOff::WriteProtected);
        EXPECT_FALSE(FileExists(sim, "C:\\(-)(-)"));
    }
    // DriveNotReady is a disk error that would otherwise bring up the dialog.
    EXPECT_EQ(sim.transcript, "");
}

TEST_F(Targets, CanonicalTargetIsTheTargetWithoutANetworkShell)
{
    // With no network shell the text comes back as given, even when the drive does not exist or
    // the target is empty, and this is no failure.
    for (const char* target : {"C:\\DOS", "q:zz", "", "\\\\SRV\\VOL"}) {
        SCOPED_TRACE(target);
        const CanonicalPath canonical = CanonicalTarget(target);
        EXPECT_FALSE(canonical.failed);
        EXPECT_STREQ(canonical.path, target);
    }
    sim.netware.present = true;
    // The shell alone is not enough: on DOS 2.11 the ".." stays unresolved.
    sim.dosVersion = {2, 11};   // no canonical-name service before DOS 3
    EXPECT_STREQ(CanonicalTarget("c:\\dos\\..\\a.com").path, "c:\\dos\\..\\a.com");
}

TEST_F(Targets, CanonicalTargetAsksForTheTrueNameOnANetwork)
{
    sim.netware.present = true;
    // Gives "C:" and "A.COM" something to resolve against; at the root the two cases would not
    // show that the current directory is used.
    sim.drives[2].currentDirectory = "DOS";
    struct Case {
        const char* target;
        const char* canonical;
    };
    const Case cases[] = {
        {"C:\\DOS\\..\\A.COM", "C:\\A.COM"},
        {"C:", "C:\\DOS"},            // no directory and no name: the current one
        {"C:\\DOS\\", "C:\\DOS\\"},   // no name: the placeholder is cut again
        {"A.COM", "C:\\DOS\\A.COM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.target);
        const CanonicalPath canonical = CanonicalTarget(c.target);
        EXPECT_FALSE(canonical.failed);
        EXPECT_STREQ(canonical.path, c.canonical);
    }
    // When the service refuses the name, the caller gets the flag and also the target unchanged,
    // so the path can still be used.
    const CanonicalPath refused = CanonicalTarget("Q:\\X.COM");
    EXPECT_TRUE(refused.failed);
    EXPECT_STREQ(refused.path, "Q:\\X.COM");
}

// A workstation whose canonical-name service answers with a server's name,
// and whose server table can hold a name of the full 48 bytes.
struct NetworkMachine : SimMachine {
    // Tests set these two fields before each call; the overrides below read them when called.
    const char* trueName = "\\\\OLDSRV\\VOL\\DIR\\A.COM";
    std::string serverName = "NEWSRV";

    DosError Truename(const char*, std::span<char, 128> out) override
    {
        // The copy is not bounded, so a name set by a test must fit into 128 bytes with its
        // terminator.
        std::strcpy(out.data(), trueName);
        return DosError::None;
    }
    bool NetwareServerNameTable(std::span<uint8_t, 8 * 48> out) override
    {
        std::fill(out.begin(), out.end(), uint8_t(0));
        // The table has eight entries of 48 bytes and connections count from 1, so offset 48 is
        // connection 2. A name of 48 characters fills its entry and leaves no room for a
        // terminator.
        std::memcpy(out.data() + 48, serverName.data(), std::min<size_t>(serverName.size(), 48));
        return true;
    }
};

// Uses its own machine in place of the one in SimTest, because the two network services have to be
// overridden.
class NetworkTargets : public testing::Test {
protected:
    void SetUp() override
    {
        // The backend goes in before StartRun, so that the run starts on this machine.
        InstallBackend(&machine);
        StartRun();
        machine.netware.present = true;
    }
    // The machine is a member and dies with the fixture, so the backend must be taken out first.
    void TearDown() override { InstallBackend(nullptr); }
    NetworkMachine machine;
};

// The true name may carry an outdated server name. CanonicalTarget looks up the drive's connection
// in the server table and puts that name in place of the first component, keeping the rest with
// its separator.
TEST_F(NetworkTargets, NamesTheServerTheDriveIsConnectedTo)
{
    struct Case {
        const char* name;
        uint8_t connection;
        const char* trueName;
        std::string serverName;
        std::string canonical;
    };
    const std::string full(48, 'S');
    // Connection 2 turns "\\OLDSRV\VOL" into "\\NEWSRV\VOL". Connection 0 and connection 9, which
    // is beyond the eight entries, must leave the name as the service gave it. The full 48-byte
    // name comes out with 47 letters, so reading stops inside its entry.
    const Case cases[] = {
        {"connection 2", 2, "\\\\OLDSRV\\VOL\\DIR\\A.COM", "NEWSRV", "\\\\NEWSRV\\VOL\\DIR\\A.COM"},
        {"forward slash after the server", 2, "\\\\OLDSRV/VOL/A.COM", "NEWSRV", "\\\\NEWSRV/VOL/A.COM"},
        {"no separator after the server", 2, "\\\\OLDSRV", "NEWSRV", "\\\\NEWSRV"},
        {"name without terminator cut at 47", 2, "\\\\OLDSRV\\V", full, "\\\\" + full.substr(0, 47) + "\\V"},
        {"not a network drive", 0, "\\\\OLDSRV\\VOL\\A.COM", "NEWSRV", "\\\\OLDSRV\\VOL\\A.COM"},
        {"connection out of range", 9, "\\\\OLDSRV\\VOL\\A.COM", "NEWSRV", "\\\\OLDSRV\\VOL\\A.COM"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Index 2 is C:, the drive of the target used below.
        machine.netware.driveConnections[2] = c.connection;
        machine.trueName = c.trueName;
        machine.serverName = c.serverName;
        const CanonicalPath canonical = CanonicalTarget("C:\\A.COM");
        EXPECT_FALSE(canonical.failed);
        EXPECT_EQ(std::string(canonical.path), c.canonical);
    }
}

TEST_F(NetworkTargets, AnAnswerThatIsNoPathGivesTheTargetBack)
{
    // The service reports success here, so only the form of the answer can show that it is
    // unusable.
    machine.trueName = "GARBAGE";
    EXPECT_STREQ(CanonicalTarget("C:\\A.COM").path, "C:\\A.COM");
}

}   // namespace
