// Disinfectors for viruses that append themselves to a program: they put
// back the program's first bytes or its EXE entry point from the copy the
// virus keeps in its body (decrypting it first where the virus encrypts
// itself) and cut the virus off.
//
//   COM: E9 d0 d1 ... host ... | virus at d + 3, the saved bytes inside it
//   EXE: header with the virus's CS:IP ... host ... | virus with the saved
//        CS and IP at fixed offsets from its entry
//
// Every read must lie inside the file and every cut must remove something;
// a file that does not fit is refused and left as it was. The repaired
// file gets the time of the repair.
#include <bit>
#include <cstring>

#include "disinfect/internal/file_routines.h"

namespace {

constexpr size_t JumpBytes = 3;

// d of a COM program that begins with a near jump; false for any other.
bool NearJump(RepairImage& image, uint16_t& d)
{
    uint8_t start[JumpBytes] = {};
    if (!ReadAt(image, 0, start) || start[0] != 0xE9)
        return false;
    d = WordAt(start, 1);
    return true;
}

bool RestoreExeEntrySteps(RepairImage& image, uint32_t virusLength, uint16_t csOffset, uint16_t ipOffset)
{
    uint8_t header[ExeHeaderBytes] = {};
    if (!ReadAt(image, 0, header) || !IsExe(header))
        return false;
    const int64_t entry = EntryOf(header);
    uint16_t cs = 0;
    uint16_t ip = 0;
    if (!ReadWord(image, entry + csOffset, cs) || !ReadWord(image, entry + ipOffset, ip))
        return false;
    const int64_t n = Length(image) - int64_t(virusLength);
    if (n < 1)
        return false;
    PutWordAt(header, ExeField::Cs, uint16_t(cs - 0x10));
    PutWordAt(header, ExeField::Ip, ip);
    SetPageFields(header, uint32_t(n));
    return WriteAt(image, 0, header) && CutBelow(image, n);
}

bool RestoreJumpBytesSteps(RepairImage& image, int32_t sourceDelta, int32_t cutDelta)
{
    uint8_t start[JumpBytes] = {};
    if (!ReadAt(image, 0, start))
        return false;
    const uint16_t word = WordAt(start, 0);
    if (word == 0xFFF0 || IsExe(start) || start[0] == 0xEA)
        return false;
    int64_t source = 0;
    int64_t cut = 0;
    if (start[0] == 0xEB) {
        const int64_t d = start[1];
        source = d + sourceDelta - 1;
        cut = d + cutDelta - 1;
    } else if (start[0] == 0xE9) {
        const uint16_t d = WordAt(start, 1);
        source = uint16_t(d + sourceDelta);
        cut = int64_t(d) + cutDelta;
    } else {
        return false;   // no jump to a virus
    }
    uint8_t saved[JumpBytes] = {};
    return ReadAt(image, source, saved) && WriteAt(image, 0, saved) && CutBelow(image, cut);
}

// count saved bytes at d + offset back to the start, the file cut at d + cut.
bool RunSavedBytes(const char* path, FileHandle handle, int32_t offset, uint16_t count, int32_t cut)
{
    return RunRepair(path, handle, TimeRule::Now, true, [&](RepairImage& image) {
        uint16_t d = 0;
        uint8_t saved[16] = {};
        return NearJump(image, d) && ReadAt(image, int64_t(d) + offset, {saved, count}) &&
               WriteAt(image, 0, {saved, count}) && CutBelow(image, int64_t(d) + cut);
    });
}

// The saved start lies in the virus body encrypted with words that overlap:
// step i XORs bytes i and i + 1 with (d + 125h + i) and then with (k - i).
bool CascadeSteps(RepairImage& image)
{
    uint16_t d = 0;
    uint16_t k = 0;
    uint8_t saved[21] = {};   // the 20 bytes and the one the last word reaches
    if (!NearJump(image, d) || !ReadWord(image, int64_t(d) + 27, k) || !ReadAt(image, int64_t(d) + 37, {saved, 20}))
        return false;
    for (uint16_t i = 0; i < 20; ++i) {
        uint16_t word = WordAt(saved, i);
        word ^= uint16_t(d + 0x125 + i);
        word ^= uint16_t(k - i);
        PutWordAt(saved, i, word);
    }
    return WriteAt(image, 0, {saved + 11, 3}) && CutBelow(image, int64_t(d) + 2);
}

// XOR with the key, the key turned one bit right after every byte.
void DecryptRotating(uint8_t* bytes, size_t count, uint8_t key)
{
    for (size_t i = 0; i < count; ++i) {
        bytes[i] ^= key;
        key = std::rotr(key, 1);
    }
}

constexpr int64_t DataCrime2Length = 1514;

bool DataCrime2Steps(RepairImage& image)
{
    uint8_t header[ExeHeaderBytes] = {};
    uint8_t saved[20] = {};
    uint8_t key = 0;
    const int64_t n = Length(image) - DataCrime2Length;
    if (!ReadAt(image, 0, {header, JumpBytes}))
        return false;
    if (header[0] == 'M' && header[1] == 'Z') {
        if (!ReadAt(image, 0, header))
            return false;
        const int64_t entry = EntryOf(header);
        if (!ReadAt(image, entry + 3, {&key, 1}) || !ReadAt(image, entry + 0x90, saved))
            return false;
        DecryptRotating(saved, sizeof saved, key);
        if (n < 1)
            return false;
        SetPageFields(header, uint32_t(n));
        PutWordAt(header, ExeField::Ip, WordAt(saved, 0));
        PutWordAt(header, ExeField::Cs, WordAt(saved, 4));
        return CutBelow(image, n) && WriteAt(image, 0, header);
    }
    if (header[0] != 0xE9)
        return false;
    const uint16_t d = WordAt(header, 1);
    if (!ReadAt(image, int64_t(d) + 6, {&key, 1}) || !ReadAt(image, int64_t(d) + 0x9B, saved))
        return false;
    DecryptRotating(saved, sizeof saved, key);
    return WriteAt(image, 0, {saved + 7, 3}) && CutBelow(image, n);
}

}   // namespace

bool ReadWord(RepairImage& image, int64_t offset, uint16_t& value)
{
    uint8_t bytes[2] = {};
    if (!ReadAt(image, offset, bytes))
        return false;
    value = WordAt(bytes, 0);
    return true;
}

bool RestoreExeEntry(const char* path, FileHandle handle, uint32_t virusLength, uint16_t csOffset, uint16_t ipOffset)
{
    return RunRepair(path, handle, TimeRule::Now, false,
                     [&](RepairImage& image) { return RestoreExeEntrySteps(image, virusLength, csOffset, ipOffset); });
}

bool RestoreJumpBytes(const char* path, FileHandle handle, int32_t sourceDelta, int32_t cutDelta)
{
    return RunRepair(path, handle, TimeRule::Now, true,
                     [&](RepairImage& image) { return RestoreJumpBytesSteps(image, sourceDelta, cutDelta); });
}

namespace {

bool ExeEntryThenClose(const char* path, FileHandle handle, uint32_t virusLength, uint16_t csOffset, uint16_t ipOffset)
{
    const bool done = RestoreExeEntry(path, handle, virusLength, csOffset, ipOffset);
    (void)DosClose(handle);
    return done;
}

}   // namespace

bool DisinfectIcelandic1(const char* path, FileHandle handle, const SignatureRecord&, const RepairData&)
{
    return ExeEntryThenClose(path, handle, 661, 10, 18);
}

bool DisinfectIcelandic2(const char* path, FileHandle handle, const SignatureRecord&, const RepairData&)
{
    return ExeEntryThenClose(path, handle, 647, 10, 18);
}

bool DisinfectIcelandic3(const char* path, FileHandle handle, const SignatureRecord&, const RepairData&)
{
    return ExeEntryThenClose(path, handle, 637, 10, 18);
}

bool DisinfectMix1(const char* path, FileHandle handle, const SignatureRecord&, const RepairData&)
{
    return ExeEntryThenClose(path, handle, 1618, 14, 22);
}

bool DisinfectMix1B(const char* path, FileHandle handle, const SignatureRecord&, const RepairData&)
{
    return ExeEntryThenClose(path, handle, 1636, 10, 18);
}

bool DisinfectVienna1(const char* path, FileHandle handle, const SignatureRecord&, const RepairData&)
{
    return RestoreJumpBytes(path, handle, 0, 0);
}

bool DisinfectVienna22(const char* path, FileHandle handle, const SignatureRecord&, const RepairData&)
{
    return RestoreJumpBytes(path, handle, 497, 3);
}

bool DisinfectVienna21(const char* path, FileHandle handle, const SignatureRecord&, const RepairData&)
{
    return RestoreJumpBytes(path, handle, 518, 3);
}

bool DisinfectGhostBalls(const char* path, FileHandle handle, const SignatureRecord&, const RepairData&)
{
    return RestoreJumpBytes(path, handle, 517, 3);
}

bool DisinfectVienna4(const char* path, FileHandle handle, const SignatureRecord&, const RepairData&)
{
    return RestoreJumpBytes(path, handle, -134, -144);
}

bool DisinfectVienna6(const char* path, FileHandle handle, const SignatureRecord&, const RepairData&)
{
    return RestoreJumpBytes(path, handle, -16, -16);
}

bool DisinfectDataCrime1280(const char* path, FileHandle handle, const SignatureRecord&, const RepairData&)
{
    return RunSavedBytes(path, handle, 1001, 10, 3);
}

bool DisinfectDataCrime1168(const char* path, FileHandle handle, const SignatureRecord&, const RepairData&)
{
    return RunSavedBytes(path, handle, 984, 10, 3);
}

bool DisinfectButterfly(const char* path, FileHandle handle, const SignatureRecord&, const RepairData&)
{
    return RunSavedBytes(path, handle, -1, 4, -1);
}

bool DisinfectCascade(const char* path, FileHandle handle, const SignatureRecord&, const RepairData&)
{
    return RunRepair(path, handle, TimeRule::Now, true, CascadeSteps);
}

bool DisinfectDataCrime2(const char* path, FileHandle handle, const SignatureRecord&, const RepairData&)
{
    return RunRepair(path, handle, TimeRule::Now, true, DataCrime2Steps);
}
