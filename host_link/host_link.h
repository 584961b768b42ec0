// What the program and the host hand each other beside the DOS machine: the
// extra signature databases the host was given for the run, every finding
// as it is made, and the run's counts at its end. The machine
// (platform/platform.h) knows nothing of viruses; the host backend installs
// the databases and the findings sink here, the program reads the one and
// feeds the other.
#pragma once

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

// ---- Signature databases ----
// Extra signature records the host was given for this run: each database
// with a name for messages (the host path) and its text. The texts live as
// long as the run.
struct SignatureDatabase {
    std::string_view origin;
    std::string_view text;
    bool boot = false;   // records of boot and partition record viruses
};
struct SignatureDatabaseSet {
    std::span<const SignatureDatabase> databases;
    bool programDataSet = false;   // also the program's own set of every public DOS-era scan string
};
[[nodiscard]] SignatureDatabaseSet HostSignatureDatabases();
// Set by the host's start-up (and by tests); none until then.
void SetSignatureDatabases(SignatureDatabaseSet set);

// ---- Archives ----
// Whether the run opens archives and scans their members (--archives), and
// its bounds against archive bombs, as the host was given them.
struct ArchiveSettings {
    bool enabled = false;
    uint64_t unpackedLimit = uint64_t(256) << 20;   // bytes unpacked from one archive, nested ones included
    uint32_t ratioLimit = 100;                      // unpacked bytes per byte of the archive
    uint32_t depthLimit = 8;                        // archives inside archives, the outermost counting 1
};
[[nodiscard]] ArchiveSettings HostArchiveSettings();
void SetArchiveSettings(const ArchiveSettings& settings);
// A diskette image in a packed format of its own (ImageDisk, TeleDisk,
// CopyQM, CPC DSK, ApriDisk: platform/disk_image_marks.h) found inside an
// archive is unpacked into its 512-byte sectors by the host, the way the
// host reads such an image as a drive; without an unpacker (a machine that
// has none) it cannot be read. False with the reason.
using DiskImageUnpacker = bool (*)(std::span<const uint8_t> image, std::vector<uint8_t>& sectors, std::string& reason);
void SetDiskImageUnpacker(DiskImageUnpacker unpacker);
[[nodiscard]] bool UnpackDiskImage(std::span<const uint8_t> image, std::vector<uint8_t>& sectors, std::string& reason);

// ---- Findings ----
// Every finding is handed to the host as it is made, and the run's counts
// once at its end, so that a findings file can be kept outside the
// program's own report (the host writes them as JSON lines; without a sink,
// as in tests on the simulated machine, they are dropped). Texts are the program's
// own (code page 437); nullptr means none.
enum class FindingObject : uint8_t { File, BootRecord, PartitionRecord, Memory };
enum class FindingMethod : uint8_t {
    WindowSearch,        // an exact pattern in a window of the file (or the whole file)
    Wildcard,            // a wildcard pattern
    Locator,             // an exact pattern at a position the locator table names
    Detector,            // a detector of its own (detectorName)
    Memory,              // a pattern in memory
    BootRecord,          // a pattern in a boot record
    PartitionRecord,     // a pattern in a partition record
    IntegrityMismatch,   // the integrity code differs from the one saved
};
enum class FindingAction : uint8_t { None, Renamed, Removed, Disinfected, RepairFailed };
// Where the signature came from: built into the program, the external
// signature file, or an extra signature database.
enum class SignatureSource : uint8_t { Builtin, External, Extra };
struct FindingRecord {
    FindingObject object = FindingObject::File;
    const char* dosPath = nullptr;   // "C:\GAMES\PLAY.COM"; "A:" for a record; nullptr for memory
    const char* virusName = nullptr;
    FindingMethod method = FindingMethod::WindowSearch;
    const char* detectorName = nullptr;   // with FindingMethod::Detector
    SignatureSource source = SignatureSource::Builtin;
    FindingAction action = FindingAction::None;
    const char* renamedTo = nullptr;        // DOS path, with FindingAction::Renamed
    const char* compression = nullptr;      // "LZE Before Compression" and the like
    const char* memoryLocation = nullptr;   // "9FC0:0012", for memory
    // Why a file (or directory) could not be checked at all; no virus then.
    const char* notChecked = nullptr;
    // A member of an archive (dosPath the archive): the names from the
    // outermost member inward, each the path inside its container. With
    // notChecked, the member (none: the archive) that could not be checked.
    std::span<const char* const> archiveMembers;
};
// The run's counts; 32-bit, so they never wrap for any tree.
struct RunSummary {
    uint32_t directoriesExamined = 0;
    uint32_t filesExamined = 0;
    uint32_t filesInfected = 0;
    uint32_t virusesRemoved = 0;
    uint32_t filesDeleted = 0;
    uint32_t filesUncertain = 0;
    uint32_t bootRecordsInfected = 0;
    uint32_t bootRecordsRepaired = 0;
    uint32_t memoryVirusesFound = 0;
    bool completed = false;   // the run ended through its normal end, not aborted
    // The DOS path of the file this run's report was written to; nullptr
    // when no report went to a file.
    const char* reportPath = nullptr;
};
using FindingSink = void (*)(const FindingRecord& finding);
using RunSummarySource = RunSummary (*)();
// The host installs the sink (nullptr: findings are dropped); the program
// installs the source the host asks for the counts at exit.
void SetFindingSink(FindingSink sink);
void SetRunSummarySource(RunSummarySource source);
void ReportFinding(const FindingRecord& finding);
// The counts as the program gives them now ({} without a source).
[[nodiscard]] RunSummary CurrentRunSummary();

// ---- Disks of a stack ----
// After each diskette (of a stack, or a single image) the program hands the
// host that disk's own counts; the host names the medium the drive held.
struct DiskSummary {
    char drive = 'A';
    RunSummary counts;   // this disk's alone
};
using DiskSummarySink = void (*)(const DiskSummary& summary);
// The name of the medium in a drive (the host: the disk image's path), ""
// when the drive holds none the user named.
using MediumNameSource = std::string (*)(char drive);
void SetDiskSummarySink(DiskSummarySink sink);
void SetMediumNameSource(MediumNameSource source);
void ReportDiskSummary(const DiskSummary& summary);
[[nodiscard]] std::string MediumName(char drive);
