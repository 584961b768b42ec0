// Signature databases beyond the built-in tables: records in the extended
// signature format (one "Name:TargetType:Offset:HexSignature" line a
// record) from files the host names, and the program's own data set of
// every public DOS-era scan string. They are searched beside the built-in
// exact table by FindSignature, on every buffer it is given, through an
// index of their own, so the built-in search is unchanged whether or not
// any are loaded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "signatures/signatures.h"

// Longest name an extra record may have, as for the signature text file.
inline constexpr size_t ExtraNameMax = 60;

// Why a line was not used.
enum class ExtraLineProblem : uint8_t {
    None,
    Fields,        // fewer than four ':' fields
    Name,          // empty, or longer than ExtraNameMax, or not printable
    TargetType,    // not 0 (any file): other types are not DOS programs
    Offset,        // anything but "*": the search looks at whole buffers
    HexDigit,      // a character that is no hex digit or wildcard form
    Unsupported,   // nibble wildcards, alternatives, anchors, word marks
    Gap,           // a gap written wrongly, or more gaps than supported
    TooShort,      // too few plain bytes to be safe
    Full,          // the program counts at most 65535 signatures in all
};

[[nodiscard]] const char* ExtraLineProblemText(ExtraLineProblem problem);

// Parses one database text and adds its usable records of the given kind
// (File or Boot). Each unusable line is reported through the report
// callback, if given, with its 1-based line number; comment lines (first
// character '#') and blank lines are passed over. Returns the records
// added. Records are searched only after FinishExtraSignatures.
using ExtraLineReport = void (*)(std::string_view origin, uint32_t line, std::string_view text,
                                 ExtraLineProblem problem);
uint32_t AddExtraSignatures(std::string_view text, std::string_view origin, SignatureKind kind, ExtraLineReport report);

// Builds the search index of the records added so far.
void FinishExtraSignatures();

// The program's own data set comes with its index built: at build time the
// generator (tools/extra_index) adds the data set, finishes it, and writes
// SerializeExtraIndex's blob, which is assembled into the program and
// handed out by GeneratedDataSetIndex; LoadExtraSignatures then uses that
// blob as it stands (its tables are those the search reads) instead of
// parsing the text. A line the generator
// skipped is reported at start-up as a parse would report it.
struct SkippedLine {
    bool boot = false;   // of the boot strings, else of the file strings
    uint32_t line = 0;
    ExtraLineProblem problem = ExtraLineProblem::None;
};
// The index of the records added and finished, as a blob; empty when none
// is finished.
[[nodiscard]] std::vector<uint8_t> SerializeExtraIndex(std::span<const SkippedLine> skipped);
// The generated blob (8-byte aligned); empty in a build without one, where
// the data set is parsed.
[[nodiscard]] std::span<const uint8_t> GeneratedDataSetIndex();

// Loads what the host asks for at start-up (its named databases and, when
// asked, the program's own data set from its generated index), reports each
// line skipped, says when the data set's index does not fit this build,
// and builds the index. Returns the records in use.
uint32_t LoadExtraSignatures(ExtraLineReport report, const LoaderTalk& talk);

// The earliest match of an extra record in the buffer (the whole pattern
// within the buffer); at one position the record added first wins.
[[nodiscard]] SignatureMatch FindExtraSignature(const uint8_t* buffer, uint32_t length);

[[nodiscard]] uint32_t ExtraSignatureCount();
// The most bytes one match of an extra record can cover (a gap at its widest,
// an unbounded gap as 65535); 0 with none loaded.
[[nodiscard]] uint32_t LongestExtraSpan();
// Whether the record comes from an extra database.
[[nodiscard]] bool IsExtraSignature(const SignatureRecord* record);
// Overwrites the patterns held in writable memory with zeros (at exit): those
// parsed and those shown by the records found (the generated index holds
// them masked).
void WipeExtraSignatures();
// Back to none loaded.
void ReleaseExtraSignatures();
