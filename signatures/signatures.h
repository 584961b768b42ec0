// Signatures and the searches: the exact-match table, the wildcard table, the
// detector records, the locator and position tables, their start-up
// preparation, the buffer searches and the file scans built on them.
//
// Start-up order: LoadExternalSignatures (restores the built-in patterns
// first), PrepareWildcardTable, BuildLookupTables. After that the tables are
// read-only except the wildcard state bits.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "host_link/host_link.h"
#include "platform/platform.h"
#include "signatures/repair_routines.h"

enum class SignatureKind : uint8_t { Free = 0, File = 1, Boot = 2 };

// Where the searches may find a record.
enum class MatchRule : uint8_t {
    Pattern,    // its pattern, wherever a search looks (every record but these)
    Never,      // a name without a public scan string: listed and counted, never found
    TestFile,   // only a file that is the anti-virus test file itself (FindTestFile)
};

// The routine is an id; disinfect/ (file routines) and bootrec/ (boot
// routines) turn it into the function. A routine of the other kind than the
// record's is never called for it.
struct SignatureRecord {
    SignatureKind kind = SignatureKind::Free;
    uint8_t* pattern = nullptr;   // plain form once start-up is done
    uint8_t length = 0;           // pattern elements; 0 in a free or end record
    const char* name = nullptr;   // nullptr in a free or end record
    RepairRoutine routine = RepairRoutine::None;
    uint16_t key = 0;    // exact table: LookupKey of bytes 0-9; wildcard table: state bits
    uint8_t flags = 0;   // bit 0 particularly virulent, bits 1-7 disinfection number
    MatchRule rule = MatchRule::Pattern;
};
// Whether the searches compare the record's pattern. The other records take
// no part in any search or lookup structure: a Never record's bytes are a
// placeholder, a TestFile record is found by FindTestFile alone.
[[nodiscard]] inline bool Searchable(const SignatureRecord& record)
{
    return record.rule == MatchRule::Pattern;
}

namespace SignatureFlag {
inline constexpr uint8_t Virulent = 0x01;
}
[[nodiscard]] inline bool IsVirulent(const SignatureRecord& record)
{
    return (record.flags & SignatureFlag::Virulent) != 0;
}
// Index of the record's first disinfection string plus 1; 0 for none.
[[nodiscard]] inline uint8_t DisinfectionNumber(const SignatureRecord& record)
{
    return uint8_t(record.flags >> 1);
}
// Whether the record names a routine that repairs its kind of record: a
// file routine for a file record, a boot routine for a boot record.
[[nodiscard]] inline bool HasRepairRoutine(const SignatureRecord& record)
{
    return record.routine != RepairRoutine::None && size_t(record.routine) < RepairRoutineCount &&
           RepairRoutineKinds[size_t(record.routine)] == record.kind;
}
// Gives a record a user added (signature file, extra databases) the routine
// of the built-in record of its name and kind, with that record's
// disinfection number when the routine is the string interpreter. A record
// that already carries a string of its own keeps the interpreter. True when
// a routine was given.
bool LinkRoutineByName(SignatureRecord& record);

// Wildcard record state bits (in key).
namespace WildcardState {
inline constexpr uint16_t StoredEscaped = 0x04;   // either bit: escaped stored form
inline constexpr uint16_t StoredEscapedAlt = 0x08;
inline constexpr uint16_t Untried = 0x10;
inline constexpr uint16_t PositionOnly = 0x20;
}   // namespace WildcardState

// Wildcard pattern elements.
inline constexpr uint8_t WildcardAnyByte = 0x3F;   // '?': any one byte
inline constexpr uint8_t WildcardGap = 0x2A;       // '*': skip up to 31 bytes

inline constexpr size_t SignatureTableSize = 1830;
inline constexpr size_t BuiltinBootSignatures = 125;
inline constexpr size_t BuiltinFileSignatures = 1640;
inline constexpr size_t BuiltinSignatureCount = BuiltinBootSignatures + BuiltinFileSignatures;   // end record
inline constexpr size_t WildcardTableSize = 201;
inline constexpr size_t BuiltinWildcardSignatures = 190;
inline constexpr size_t DetectorRecordCount = 11;
inline constexpr size_t LocatorTableSize = 14;            // 13 entries and the end mark
inline constexpr size_t WildcardPositionTableSize = 25;   // 24 entries and the end mark
inline constexpr int32_t WindowSkipped = 0x0000FFFF;

// The exact-match table (records up to the end record, then free ones).
extern SignatureRecord* const SignatureTable;   // SignatureTableSize records
extern SignatureRecord WildcardTable[WildcardTableSize];
// The eleven detector records, in the order of DetectorIndex, then nullptr.
extern SignatureRecord* const DetectorRecords[DetectorRecordCount + 1];
namespace DetectorIndex {
inline constexpr size_t Chameleon1260 = 0;
inline constexpr size_t Casper = 1;
inline constexpr size_t V2P6 = 2;
inline constexpr size_t Tequila = 3;
inline constexpr size_t MalteseAmoeba = 4;
inline constexpr size_t MutationEngine = 5;
inline constexpr size_t Necros = 6;
inline constexpr size_t TpeEncryptor = 7;
inline constexpr size_t NukeEncryptor = 8;
inline constexpr size_t SBugDecryptor = 9;
inline constexpr size_t Tremor = 10;
}   // namespace DetectorIndex

struct LocatorEntry {
    uint16_t recordIndex = 0;   // SignatureTable index; 0 ends the table
    int32_t entryOffset = WindowSkipped;
    int32_t endOffset = WindowSkipped;
    int32_t startOffset = WindowSkipped;
};
extern LocatorEntry LocatorTable[LocatorTableSize];

struct WildcardPositionEntry {
    SignatureRecord* record = nullptr;   // nullptr ends the table
    int32_t entryOffset = WindowSkipped;
    int32_t startOffset = WindowSkipped;
    int32_t endOffset = WindowSkipped;
};
extern WildcardPositionEntry WildcardPositionTable[WildcardPositionTableSize];

struct Table2Node {
    const SignatureRecord* record = nullptr;
    Table2Node* next = nullptr;
};

// What the signature set keeps for the run beside its tables: the counts and
// the lookup structures the start-up builds, the counts of what the files
// added, the detectors' table built on first use. A fresh SignatureState is
// a set not yet prepared (ResetSignatureState also puts the tables back).
struct SignatureState {
    // Counts of the wildcard table's first elements, and its shortest
    // pattern (256 before the preparation).
    uint8_t firstByteCounts[256] = {};
    uint16_t minWildcardLength = 256;
    // Detector records plus wildcard records, counted before the external
    // file.
    uint16_t otherSignatureCount = 0;
    // Lookup structures of the exact search. Each array is 65536 bytes or
    // absent (nullptr); fastLookupOff is 1 when TABLE2 is not available.
    uint8_t* SparseArray1 = nullptr;
    uint8_t* SparseArray2 = nullptr;
    uint16_t fastLookupOff = 1;
    Table2Node TABLE2[256] = {};              // head slots; further nodes are allocated
    uint16_t externalSignatureCount = 0;      // signatures the file added
    uint16_t externalDisinfectionCount = 0;   // disinfection strings the file added, 0-20
    // Instruction lengths of the Mutation Engine's decryptors by first
    // byte: 1-4 a length, 0 never in such a decryptor, or one of the
    // MteOpcode marks. Built on the detector's first call.
    uint8_t MteOpcodeTable[256] = {};
};
extern SignatureState signatureState;

// ---- Disinfection strings ----
//
// The moves that undo one virus in one kind of file: put back bytes the
// virus saved in its body, then cut it off. Text form, e.g. for a COM file
// whose first 4 bytes lie 25 bytes before the virus entry and which is cut
// 43 bytes before it: "<CFFFFFFD54FFE70000>" (type, endCut, cutPoint, then
// per copy a 1-digit length, a 4-digit source and a 4-digit destination).

struct DisinfectionCopy {
    uint16_t length = 0;       // bytes (0-15 in the text form)
    int16_t source = 0;        // from the base
    int16_t destination = 0;   // absolute file offset
};
inline constexpr size_t MaxDisinfectionCopies = 10;
inline constexpr int16_t NoCut = -1;   // FFFFh in endCut or cutPoint
struct DisinfectionString {
    uint8_t type = 0;           // 'C' files that do not begin with "MZ", 'E' files that do
    int16_t endCut = NoCut;     // with cutPoint FFFFh: cut at the end plus this
    int16_t cutPoint = NoCut;   // cut at the base plus this
    uint16_t count = 0;         // copies used
    DisinfectionCopy operations[MaxDisinfectionCopies] = {};
    // The next entry is the same text's string for the other kind of file.
    bool pairedWithNext = false;
};
inline constexpr size_t BuiltinDisinfectionStrings = 11;
inline constexpr size_t MaxExternalDisinfectionStrings = 20;
inline constexpr size_t DisinfectionStringTableSize = BuiltinDisinfectionStrings + MaxExternalDisinfectionStrings;
// Built-in entries 0-10, then the external ones.
extern DisinfectionString DisinfectionStringTable[DisinfectionStringTableSize];

// The parse position within one string's text; ReadHexField with n = 0
// starts it again at the string's first character.
struct HexFieldReader {
    const char* text = "";
    size_t position = 0;
};
// Reads the next n (1, 2 or 4) hexadecimal digits, either case. False, with
// the position unmoved, when one of them is missing or no digit.
[[nodiscard]] bool ReadHexField(HexFieldReader& reader, size_t n, uint16_t& value);
// How the start-up's loaders talk to the user about what they refuse: the
// text they say, and the key they wait for after a refusal (the checksum
// question of the signature file takes its answer from it). The program's
// talk is the console's (driver/internal/phases.h: ConsoleTalk).
struct LoaderTalk {
    void (*say)(std::string_view text) = nullptr;
    uint8_t (*waitKey)() = nullptr;
};

// Stores the string that begins at text (a "<") in the next external entry,
// when it is complete and well formed (a message otherwise). Returns the
// position of the next "<", or the end of the text.
const char* ParseDisinfectionString(const char* text, const LoaderTalk& talk);
// Stores one string, and a second one when more text follows; returns the
// number of external entries stored before the call. Whether anything was
// stored shows in externalDisinfectionCount.
uint16_t ParseDisinfectionStrings(const char* text, const LoaderTalk& talk);

// ---- Preparation ----

// High byte: sum of the ten bytes, low byte: their exclusive or.
[[nodiscard]] uint16_t LookupKey(const uint8_t* tenBytes);
// Turns the built-in patterns into plain form; returns the records processed.
uint16_t RestorePatterns();
// Restores the built-in patterns, counts otherSignatureCount and reads the
// signature file C:\TOLVA\TOLVA.VIR into the tables when there is one.
// Returns the number of signatures in use: the built-in exact ones, the
// added ones and otherSignatureCount.
uint16_t LoadExternalSignatures(const LoaderTalk& talk);
inline constexpr size_t MaxExternalSignatures = 64;
void PrepareWildcardTable();
// What could not be had for the exact search's lookup structures (with no
// reserve block, none is tried and none reported). The search is right
// without any of them, only slower; the caller tells the user.
struct LookupTableShortfall {
    bool table2 = false;         // TABLE2 left out: a node could not be had
    bool sparseArray1 = false;   // SparseArray1 absent
    bool sparseArray2 = false;   // SparseArray2 (and the pair offsets) absent
};
LookupTableShortfall BuildLookupTables();
// Where the exact search's sampled keys of a record begin: the place of
// least weakness, earliest first.
[[nodiscard]] uint8_t SampledKeyPlace(const SignatureRecord& record);
// SampledKeyPlace of each built-in record of the exact table (0 for one the
// searches do not compare), worked out at build time by tools/key_places so
// that a start need not; empty in that tool itself. Any place the record's
// length allows finds the same matches, so a record whose bytes were
// changed since is still found.
[[nodiscard]] std::span<const uint8_t> GeneratedKeyPlaces();
void ReleaseTable2();
// The number the start-up line shows: named exact records, otherSignatureCount
// and the wildcard records the signature file added.
[[nodiscard]] uint16_t CountSignatures();
// Overwrites the plain pattern bytes of both tables with zeros (at exit).
void WipeSignaturePatterns();
// Back to the built-in tables in stored form, lookup structures released.
void ResetSignatureState();

// ---- Searches ----

struct SignatureMatch {
    const SignatureRecord* record = nullptr;
    uint16_t position = 0;    // where the pattern begins
    uint16_t remaining = 0;   // window positions after the match position
};
// The earliest position where an exact pattern matches; at one position the
// earlier record wins. The last ten-byte window is never examined.
[[nodiscard]] SignatureMatch FindSignature(const uint8_t* buffer, uint16_t length);
// The search of a boot or partition record read whole (512 bytes): the one
// both a drive's record check and the check of a disk image found inside an
// archive make, so that both give a record the same verdict.
[[nodiscard]] const SignatureRecord* FindRecordSignature(std::span<const uint8_t, 512> record);
[[nodiscard]] const SignatureRecord* FindWildcardSignature(const uint8_t* buffer, uint16_t length);
[[nodiscard]] bool WildcardMatch(const uint8_t* pattern, uint16_t patternLength, const uint8_t* buffer,
                                 uint16_t length);

// ---- Data searched in pieces ----
//
// File blocks, the unpackers' flushes and memory blocks are searched one
// piece at a time; a match that straddles two pieces is found only when the
// pieces share the bytes it can straddle. These are how many bytes each
// piece must repeat of the one before: the longest span the patterns in force
// can match minus one (a wildcard gap counted at its widest, the extra
// databases included), at least the ten bytes of the last window that
// FindSignature never examines, and at most MaxSearchOverlap.
inline constexpr uint32_t MaxSearchOverlap = 15360;
[[nodiscard]] uint32_t ExactSearchOverlap();
[[nodiscard]] uint32_t WildcardSearchOverlap();

// True when the record's hit at bytes[offset] lies in a copy of the
// program's own pattern stores (exact and wildcard, as they are now): the
// bytes around it equal the store's around the same bytes for more than a
// virus could share with it by chance.
[[nodiscard]] bool IsOwnPatternCopy(std::span<const uint8_t> bytes, size_t offset, const SignatureRecord& record);

// ---- File scans (the file position is left anywhere) ----

// What the locator scan does, step by step, for a debug display the caller
// shows; each step is told before the scan goes on.
enum class LocatorStep : uint8_t {
    Record,        // the next entry, for record
    StartWindow,   // the window offset bytes from the file start
    EndWindow,     // the window offset bytes before the file end
    EntryWindow,   // the window offset bytes from the program entry
    IsExe,         // the entry is found through an EXE header
    Tracing,       // a leading jump chain is followed to the entry
    EntryBytes,    // bytes: what the entry window read, compared with record's pattern
};
struct LocatorEvent {
    LocatorStep step = LocatorStep::Record;
    const SignatureRecord* record = nullptr;
    int32_t offset = 0;
    std::span<const uint8_t> bytes = {};
};
using LocatorObserver = void (*)(const LocatorEvent& event);
// nullptr: nobody is told.
[[nodiscard]] const SignatureRecord* ScanLocators(FileHandle file, LocatorObserver observer = nullptr);
// Where the wildcard scan looks: the start window (behind the entry jumps)
// and the last 512 bytes, or (-L2) the whole file in blocks.
enum class WildcardReach : uint8_t { Windows, WholeFile };
[[nodiscard]] const SignatureRecord* ScanWildcardSignatures(FileHandle file, WildcardReach reach);
[[nodiscard]] const SignatureRecord* CheckWildcardPositions(FileHandle file);
// Seeks; on failure seeks to the file start and returns 0.
uint32_t SeekOrRewind(FileHandle file, int32_t offset, SeekOrigin origin);
// Entry offset of an "MZ" program from its header (at least 24 bytes).
[[nodiscard]] uint32_t EntryOffset(std::span<const uint8_t> header);
// Follows a chain of leading near jumps and calls; bytes are the three just
// read. Leaves the file at the first byte that is not a jump.
void FollowJumpChain(FileHandle file, uint8_t bytes[3]);
// While shared, FollowJumpChain keeps the end of the chain it followed last
// and answers the same file, start and length from it. The detector chain
// shares it among its members, between which the file does not change;
// unsharing forgets it.
void ShareJumpChain(bool shared);

// A window on a file for following a jump chain in memory: the chain's
// links are taken from blocks read ahead, a read of ChainBlockBytes for
// many links instead of a seek and a read for each.
inline constexpr uint32_t ChainBlockBytes = 16 * 1024;
struct ChainWindow {
    FileHandle file;
    uint32_t start = 0;
    uint32_t count = 0;   // bytes held from start
    bool loaded = false;
    uint8_t bytes[ChainBlockBytes] = {};
};
// Copies up to size (at most 3) bytes at offset into out, reading the next
// block when they are not held; the count copied (0 at the end of the file
// or when the read fails). Moves the file's position.
uint32_t ChainWindowRead(ChainWindow& window, uint32_t offset, uint8_t* out, uint32_t size);
// The entry offset of the program, 0 when none; the file is left there.
[[nodiscard]] uint32_t SeekToEntryPoint(FileHandle file);

// ---- Detector chain (the file position and workBuffer are left anywhere) ----

// The TestFile record when the file is the anti-virus test file itself: the
// 68-byte test string at its start, nothing but white space after it, at
// most 128 bytes in all; else nullptr. The chain asks it first.
[[nodiscard]] const SignatureRecord* FindTestFile(FileHandle file);

// How the chain's two table scans go: the wildcard scan's reach, and whom
// the locator scan tells what it does.
struct ChainOptions {
    WildcardReach wildcardReach = WildcardReach::Windows;
    LocatorObserver locatorObserver = nullptr;
};
struct RepairData;
// With found set, returns it and reads nothing; else asks FindTestFile, then
// runs the file detectors in their fixed order, and returns the first record
// one of them reports, with what it read for the repair in *repairData
// (when given; left alone on no hit).
[[nodiscard]] const SignatureRecord* RunDetectorChain(FileHandle file, const SignatureRecord* found,
                                                      const ChainOptions& options = {},
                                                      RepairData* repairData = nullptr);

// ---- Special detectors (each takes an open file, moves its position freely
// and returns a DetectorRecords record, or nullptr) ----

// The members of RunDetectorChain besides the wildcard and locator scans.
[[nodiscard]] const SignatureRecord* DetectTremor(FileHandle file);
[[nodiscard]] const SignatureRecord* Detect1260(FileHandle file);
[[nodiscard]] const SignatureRecord* DetectV2P6(FileHandle file);
[[nodiscard]] const SignatureRecord* DetectCasper(FileHandle file);
[[nodiscard]] const SignatureRecord* DetectTequila(FileHandle file);
[[nodiscard]] const SignatureRecord* DetectNecros(FileHandle file);
// A hit fills repairData.amoebaRepairData.
[[nodiscard]] const SignatureRecord* DetectMalteseAmoeba(FileHandle file, RepairData& repairData);
[[nodiscard]] const SignatureRecord* DetectMutationEngine(FileHandle file);
// Entry code with its NOP bytes taken out, searched for the exact patterns;
// returns a SignatureTable record.
[[nodiscard]] const SignatureRecord* ScanNopStripped(FileHandle file);
[[nodiscard]] const SignatureRecord* DetectTpeNuke(FileHandle file);
[[nodiscard]] const SignatureRecord* DetectSBug(FileHandle file);

// The register loads of a decryptor behind a leading near jump: the first
// MOV AX, MOV CX and MOV DI immediates among the 20 bytes the jump leads to
// (read into buffer, at most 20 bytes of it). False unless all three are
// found and non-zero; di is then the file offset (the immediate minus 100h).
struct DecryptorRegisters {
    uint16_t ax = 0;
    uint16_t cx = 0;
    uint16_t di = 0;
};
[[nodiscard]] bool ReadDecryptorRegisters(FileHandle file, std::span<uint8_t> buffer, DecryptorRegisters& registers);
// Whether pattern occurs in buffer: its first byte compared exactly, the
// others without regard to ASCII letter case.
[[nodiscard]] bool FindEncryptedPattern(const uint8_t* pattern, uint16_t patternLength, const uint8_t* buffer,
                                        uint16_t length);

// The marks of signatureState.MteOpcodeTable.
namespace MteOpcode {
inline constexpr uint8_t Call = 0xFC;
inline constexpr uint8_t WithOperand = 0xFD;   // memory or register operand
inline constexpr uint8_t ConditionalJump = 0xFE;
inline constexpr uint8_t Return = 0xFF;
}   // namespace MteOpcode

// The constants of a known-plaintext test: the sums and exclusive-or of the
// eight plain words an encryptor's decryptor starts with, and two runs of
// plain words (all 16-bit).
struct KnownPlaintextSet {
    uint16_t s1 = 0;
    uint16_t s2 = 0;
    uint16_t x = 0;
    uint16_t a[4] = {};
    uint16_t b[3] = {};
};
extern const KnownPlaintextSet TpePlaintext;
extern const KnownPlaintextSet NukePlaintext;
inline constexpr int32_t NoPlaintextWindow = -1;
// The first position i (16 to length - 2) whose window of eight words
// i - 14 ... i passes one of the set's tests, or NoPlaintextWindow.
[[nodiscard]] int32_t KnownPlaintextTest(const uint8_t* buffer, uint16_t length, const KnownPlaintextSet& set);

// What the Maltese Amoeba detector read of the host program from the
// decrypted virus body, for that virus's repair.
struct AmoebaRepairData {
    uint32_t virusOffset = 0;    // COM: where the leading jump leads; EXE: the entry offset
    uint8_t hostBytes[3] = {};   // COM: the host's first three bytes
    // EXE: the host's initial CS, IP, SS and SP (body words 37h, 35h, 174h, 176h).
    uint16_t hostHeaderWords[4] = {};
    bool exe = false;     // which of the two groups the hit filled
    bool valid = false;   // false: the saved bytes lay beyond what was read; no repair
};
// What a detector's hit read of the infected file for its repair; it goes
// with the hit to the routine that repairs the file.
struct RepairData {
    AmoebaRepairData amoebaRepairData;   // a Maltese Amoeba hit's
};
// Back to the start of a run: the opcode table not yet built.
void ResetDetectorState();

// A known clean file that holds the bytes a detector looks for: each check is
// count bytes expected at a file offset; a count of 0 ends the checks.
struct CleanFileCheck {
    uint32_t offset = 0;
    uint16_t count = 0;
    const uint8_t* bytes = nullptr;
};
struct CleanFileException {
    const char* name = nullptr;   // compared exactly; nullptr ends the table
    CleanFileCheck checks[2] = {};
};
extern const CleanFileException CleanFileExceptions[];

// The record, or nullptr when the file is one of the known clean files for
// that record's name.
[[nodiscard]] const SignatureRecord* ApplyCleanExceptions(const SignatureRecord* record, FileHandle file);

// ---- Where a finding comes from ----

// Built-in records and those the external signature file added.
[[nodiscard]] SignatureSource SignatureSourceOf(const SignatureRecord& record);
// How the record was found when the window search did not find it: a
// wildcard record, a detector's record, or an exact record the locator
// table pointed at.
[[nodiscard]] FindingMethod ChainMethodOf(const SignatureRecord& record);
// The detector's name for one of the DetectorRecords ("Tequila"), else nullptr.
[[nodiscard]] const char* DetectorNameOf(const SignatureRecord& record);
