// The virus-specific file disinfectors, which the routine column of the
// signature data names (file_routine_table.cpp), and the pieces they share.
// Each routine takes the path, a read-write handle and the record, works on
// a RepairImage and puts the repaired file in place only when every step
// fitted the file; it closes the handle (RestoreExeEntry leaves it open).
#pragma once

#include <cstdint>
#include <span>

#include "disinfect/disinfect.h"
#include "disinfect/internal/repair_image.h"
#include "signatures/signatures.h"

// EXE header fields (27 bytes, little-endian words).
namespace ExeField {
inline constexpr size_t LastPageBytes = 0x02;
inline constexpr size_t Pages = 0x04;
inline constexpr size_t HeaderParagraphs = 0x08;
inline constexpr size_t Ss = 0x0E;
inline constexpr size_t Sp = 0x10;
inline constexpr size_t Ip = 0x14;
inline constexpr size_t Cs = 0x16;
}   // namespace ExeField
inline constexpr size_t ExeHeaderBytes = 27;

[[nodiscard]] inline uint16_t WordAt(std::span<const uint8_t> bytes, size_t offset)
{
    return uint16_t(bytes[offset] | bytes[offset + 1] << 8);
}
inline void PutWordAt(std::span<uint8_t> bytes, size_t offset, uint16_t value)
{
    bytes[offset] = uint8_t(value);
    bytes[offset + 1] = uint8_t(value >> 8);
}
// (header paragraphs + CS) * 16 + IP, in 32 bits.
[[nodiscard]] inline uint32_t EntryOf(std::span<const uint8_t> header)
{
    return (uint32_t(WordAt(header, ExeField::HeaderParagraphs)) + WordAt(header, ExeField::Cs)) * 16 +
           WordAt(header, ExeField::Ip);
}
// Page fields for a program of length bytes. A length that fills its last
// page exactly has that page counted once: (length + 511) / 512 pages.
inline void SetPageFields(std::span<uint8_t> header, uint32_t length)
{
    PutWordAt(header, ExeField::LastPageBytes, uint16_t(length % 512));
    PutWordAt(header, ExeField::Pages, uint16_t((length + 511) / 512));
}
[[nodiscard]] inline bool IsExe(std::span<const uint8_t> header)
{
    return (header[0] == 'M' && header[1] == 'Z') || (header[0] == 'Z' && header[1] == 'M');
}
[[nodiscard]] bool ReadWord(RepairImage& image, int64_t offset, uint16_t& value);

// Runs the repair steps (a callable taking the RepairImage; false refuses
// the file) and puts the result in place; closes the handle when
// closeHandle is set.
template <typename Steps>
bool RunRepair(const char* path, FileHandle handle, TimeRule time, bool closeHandle, Steps steps)
{
    RepairImage image;
    const bool done = OpenRepairImage(image, handle) && steps(image) && CommitRepair(image, path, time);
    if (closeHandle)
        (void)DosClose(handle);
    return done;
}

// Shared workers.
bool RestoreExeEntry(const char* path, FileHandle handle, uint32_t virusLength, uint16_t csOffset, uint16_t ipOffset);
bool RestoreJumpBytes(const char* path, FileHandle handle, int32_t sourceDelta, int32_t cutDelta);
// The first position in buffer at which the record's whole pattern lies,
// or -1.
[[nodiscard]] long FindPattern(const SignatureRecord& record, const uint8_t* buffer, size_t count);
// The old file's bytes from start to its end, less the last tail bytes,
// become the whole file.
bool MovePrependedProgram(RepairImage& image, int64_t start, int64_t tail);

// Appending viruses.
bool DisinfectIcelandic1(const char* path, FileHandle handle, const SignatureRecord& record, const RepairData&);
bool DisinfectIcelandic2(const char* path, FileHandle handle, const SignatureRecord& record, const RepairData&);
bool DisinfectIcelandic3(const char* path, FileHandle handle, const SignatureRecord& record, const RepairData&);
bool DisinfectMix1(const char* path, FileHandle handle, const SignatureRecord& record, const RepairData&);
bool DisinfectMix1B(const char* path, FileHandle handle, const SignatureRecord& record, const RepairData&);
bool DisinfectVienna1(const char* path, FileHandle handle, const SignatureRecord& record, const RepairData&);
bool DisinfectVienna22(const char* path, FileHandle handle, const SignatureRecord& record, const RepairData&);
bool DisinfectVienna21(const char* path, FileHandle handle, const SignatureRecord& record, const RepairData&);
bool DisinfectGhostBalls(const char* path, FileHandle handle, const SignatureRecord& record, const RepairData&);
bool DisinfectVienna4(const char* path, FileHandle handle, const SignatureRecord& record, const RepairData&);
bool DisinfectVienna6(const char* path, FileHandle handle, const SignatureRecord& record, const RepairData&);
bool DisinfectDataCrime1280(const char* path, FileHandle handle, const SignatureRecord& record, const RepairData&);
bool DisinfectDataCrime1168(const char* path, FileHandle handle, const SignatureRecord& record, const RepairData&);
bool DisinfectButterfly(const char* path, FileHandle handle, const SignatureRecord& record, const RepairData&);
bool DisinfectCascade(const char* path, FileHandle handle, const SignatureRecord& record, const RepairData&);
bool DisinfectDataCrime2(const char* path, FileHandle handle, const SignatureRecord& record, const RepairData&);

// Prepending and self-marking viruses.
bool DisinfectFuManchu(const char* path, FileHandle handle, const SignatureRecord& record, const RepairData&);
bool DisinfectJerusalem(const char* path, FileHandle handle, const SignatureRecord& record, const RepairData&);
bool DisinfectSunday(const char* path, FileHandle handle, const SignatureRecord& record, const RepairData&);
bool Disinfect4096(const char* path, FileHandle handle, const SignatureRecord& record, const RepairData&);
bool DisinfectWw2048(const char* path, FileHandle handle, const SignatureRecord& record, const RepairData&);
bool DisinfectKeypress(const char* path, FileHandle handle, const SignatureRecord& record, const RepairData&);
bool DisinfectGreencat(const char* path, FileHandle handle, const SignatureRecord& record, const RepairData&);
// From the hit's amoebaRepairData; refuses the file when the detector marked it invalid.
bool DisinfectMalteseAmoeba(const char* path, FileHandle handle, const SignatureRecord& record,
                            const RepairData& repairData);
