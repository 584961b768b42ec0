// Disinfectors for viruses that put themselves in front of a program, keep
// a whole saved header or a long run of saved bytes near the end of the
// file, leave a mark that must be found first, or need what their detector
// read while decrypting them. Each one keeps the file's date and time,
// except Maltese Amoeba's.
//
//   prepended COM:  | virus (start bytes) | program | [tail] |
//                   the program moves to the front, the rest is cut off
//   EXE:            the saved SS, SP, CS and IP go back into the header,
//                   the virus is cut off the end
//
// As with the appending viruses, evidence that does not fit the file (a
// read outside it, a cut that would remove nothing or everything) refuses
// the file and leaves it as it was. The virus's bytes leave with the old
// file, so none are overwritten with zeros before a cut.
#include <algorithm>
#include <cstring>

#include "disinfect/internal/file_routines.h"

namespace {

constexpr size_t BlockBytes = 30720;
uint8_t block[BlockBytes];

// Four words at offset into the header fields named.
bool ReadWordsInto(RepairImage& image, int64_t offset, uint8_t* header, const size_t (&fields)[4])
{
    for (size_t i = 0; i < 4; ++i) {
        uint16_t value = 0;
        if (!ReadWord(image, offset + int64_t(2 * i), value))
            return false;
        PutWordAt({header, ExeHeaderBytes}, fields[i], value);
    }
    return true;
}

bool ReadExeHeader(RepairImage& image, uint8_t (&header)[ExeHeaderBytes])
{
    return ReadAt(image, 0, header) && IsExe(header);
}

// The length an EXE header declares, with the last-page count added as
// these viruses reckon it: pages * 512 + bytes in the last page.
int64_t DeclaredLength(const uint8_t* header)
{
    return int64_t(WordAt({header, ExeHeaderBytes}, ExeField::Pages)) * 512 +
           WordAt({header, ExeHeaderBytes}, ExeField::LastPageBytes);
}

// Jerusalem and Sunday on an EXE: the saved words at entry - wordsBack, the
// page fields for the declared length less virusLength (with no page added
// for a short last page), the cut at cut.
bool JerusalemExe(RepairImage& image, int64_t wordsBack, int64_t virusLength, bool cutFromEnd, int64_t cut)
{
    uint8_t header[ExeHeaderBytes] = {};
    if (!ReadExeHeader(image, header))
        return false;
    const int64_t entry = EntryOf(header);
    if (!ReadWordsInto(image, entry - wordsBack, header, {ExeField::Sp, ExeField::Ss, ExeField::Ip, ExeField::Cs}))
        return false;
    const int64_t length = DeclaredLength(header) - virusLength;
    if (length < 0)
        return false;
    PutWordAt(header, ExeField::Pages, uint16_t(length / 512));
    PutWordAt(header, ExeField::LastPageBytes, uint16_t(length % 512));
    const int64_t at = cutFromEnd ? Length(image) - cut : entry - cut;
    return WriteAt(image, 0, header) && CutBelow(image, at);
}

// Jerusalem and Sunday on a COM file: the program's start is the signed
// word at offset 170; the last five bytes are the virus's mark.
bool JerusalemCom(RepairImage& image)
{
    uint8_t bytes[3] = {};
    if (!ReadAt(image, 169, bytes))
        return false;
    const int16_t start = int16_t(WordAt(bytes, 1));
    return start > 0 && MovePrependedProgram(image, start, 5);
}

bool FuManchuSteps(RepairImage& image, const SignatureRecord& record)
{
    constexpr int64_t VirusLength = 2080;
    uint8_t header[ExeHeaderBytes] = {};
    if (ReadExeHeader(image, header)) {
        const int64_t entry = EntryOf(header);
        if (!ReadWordsInto(image, entry - 485, header, {ExeField::Sp, ExeField::Ss, ExeField::Ip, ExeField::Cs}))
            return false;
        const int64_t n = Length(image) - VirusLength;
        if (n < 1)
            return false;
        SetPageFields(header, uint32_t(n));
        return WriteAt(image, 0, header) && CutBelow(image, n);
    }
    // The program follows the virus; a second copy of the virus behind it,
    // found block by block, ends what is moved.
    int64_t end = Length(image);
    for (int64_t at = VirusLength; at < Length(image); at += BlockBytes) {
        const size_t count = size_t(std::min<int64_t>(BlockBytes, Length(image) - at));
        if (!ReadAt(image, at, {block, count}))
            return false;
        const long found = FindPattern(record, block, count);
        if (found >= 0) {
            end = at + found;
            break;
        }
    }
    return MovePrependedProgram(image, VirusLength, Length(image) - end);
}

bool Steps4096(RepairImage& image)
{
    uint8_t header[ExeHeaderBytes] = {};
    if (!ReadAt(image, 0, header))
        return false;
    if (IsExe(header)) {
        const int64_t at = int64_t(WordAt(header, ExeField::Cs)) * 16 + WordAt(header, ExeField::Ip) + 515;
        uint8_t saved[ExeHeaderBytes] = {};
        if (!ReadAt(image, at, saved) || !WriteAt(image, 0, saved))
            return false;
    } else {
        if (header[0] != 0xE9)
            return false;
        const uint16_t d = WordAt(header, 1);
        uint8_t saved[28] = {};
        if (d <= 609 || !ReadAt(image, int64_t(d) - 609, saved) || !WriteAt(image, 0, saved))
            return false;
    }
    return CutBelow(image, Length(image) - 4096);
}

bool StepsWw2048(RepairImage& image)
{
    uint8_t saved[34] = {};
    const int64_t length = Length(image);
    if (length < 2048 || !ReadAt(image, length - 292, saved) || WordAt(saved, 32) != 0x0ABB)
        return false;
    return WriteAt(image, 0, {saved, 32}) && CutBelow(image, length - 2048);
}

// The variant from the five bytes at A + 1: where its saved start lies.
int64_t KeypressVariant(const uint8_t* b)
{
    if (b[0] == 'l' && (b[3] == '-' || b[4] == ','))
        return 599;
    if (b[0] == 'k' && b[3] == ',')
        return 598;
    if (b[0] == 'm' && b[3] == '(')
        return 626;
    return -1;
}

bool StepsKeypress(RepairImage& image)
{
    uint8_t header[ExeHeaderBytes] = {};
    if (ReadExeHeader(image, header)) {
        const int64_t entry = EntryOf(header);
        if (!ReadWordsInto(image, entry - 8, header, {ExeField::Ss, ExeField::Sp, ExeField::Cs, ExeField::Ip}))
            return false;
        const int64_t q = entry - 312;
        if (q < 1)
            return false;
        SetPageFields(header, uint32_t(q));
        return CutBelow(image, q) && WriteAt(image, 0, header);
    }
    uint8_t start[13] = {};
    uint8_t variant[5] = {};
    if (!ReadAt(image, 0, start))
        return false;
    const int64_t a = int64_t(WordAt(start, 2)) * 16 + start[12];
    if (!ReadAt(image, a + 1, variant))
        return false;
    const int64_t k = KeypressVariant(variant);
    uint8_t saved[24] = {};
    return k > 0 && ReadAt(image, a + k, saved) && WriteAt(image, 0, saved) && CutBelow(image, a - 51);
}

bool StepsGreencat(RepairImage& image)
{
    uint8_t header[ExeHeaderBytes] = {};
    if (ReadExeHeader(image, header)) {
        const int64_t entry = EntryOf(header);
        uint16_t cs = 0;
        uint16_t ip = 0;
        uint16_t ss = 0;
        uint16_t sp = 0;
        if (!ReadWord(image, entry + 35, cs) || !ReadWord(image, entry + 37, ip) || !ReadWord(image, entry + 49, ss) ||
            !ReadWord(image, entry + 51, sp) || entry < 1)
            return false;
        PutWordAt(header, ExeField::Cs, cs);
        PutWordAt(header, ExeField::Ip, ip);
        PutWordAt(header, ExeField::Ss, ss);
        PutWordAt(header, ExeField::Sp, sp);
        SetPageFields(header, uint32_t(entry));
        return CutBelow(image, entry) && WriteAt(image, 0, header);
    }
    uint8_t start[6] = {};
    uint8_t saved[23] = {};
    if (!ReadAt(image, 0, start))
        return false;
    const int64_t p = int64_t(WordAt(start, 4)) * 16;
    if (!ReadAt(image, p, saved) || saved[0] != 0xEB || saved[1] != 0x4A || saved[2] != 0x90)
        return false;
    return WriteAt(image, 0, {saved + 11, 12}) && CutBelow(image, p);
}

// Maltese Amoeba keeps the host's start (or its header words) in its
// encrypted body; the detector that decrypted it left them in
// the amoebaRepairData of its hit.
bool StepsMalteseAmoeba(RepairImage& image, const AmoebaRepairData& saved)
{
    uint8_t header[ExeHeaderBytes] = {};
    if (!saved.valid || !ReadAt(image, 0, header) || (header[0] == 'M' && header[1] == 'Z') != saved.exe)
        return false;
    if (!saved.exe)
        return WriteAt(image, 0, {saved.hostBytes, 3}) && CutBelow(image, saved.virusOffset);
    PutWordAt(header, ExeField::Cs, uint16_t(saved.hostHeaderWords[0] - 0x10));
    PutWordAt(header, ExeField::Ip, saved.hostHeaderWords[1]);
    PutWordAt(header, ExeField::Ss, uint16_t(saved.hostHeaderWords[2] - 0x10));
    PutWordAt(header, ExeField::Sp, saved.hostHeaderWords[3]);
    SetPageFields(header, saved.virusOffset);
    return WriteAt(image, 0, header) && CutBelow(image, saved.virusOffset);
}

}   // namespace

long FindPattern(const SignatureRecord& record, const uint8_t* buffer, size_t count)
{
    if (record.pattern == nullptr || record.length == 0 || count < record.length)
        return -1;
    for (size_t at = 0; at + record.length <= count; ++at) {
        const void* first = std::memchr(buffer + at, record.pattern[0], count - record.length + 1 - at);
        if (first == nullptr)
            return -1;
        at = size_t(static_cast<const uint8_t*>(first) - buffer);
        if (std::memcmp(buffer + at, record.pattern, record.length) == 0)
            return long(at);
    }
    return -1;
}

bool MovePrependedProgram(RepairImage& image, int64_t start, int64_t tail)
{
    return tail >= 0 && MoveToFront(image, start, Length(image) - tail);
}

bool DisinfectFuManchu(const char* path, FileHandle handle, const SignatureRecord& record, const RepairData&)
{
    return RunRepair(path, handle, TimeRule::Kept, true,
                     [&](RepairImage& image) { return FuManchuSteps(image, record); });
}

bool DisinfectJerusalem(const char* path, FileHandle handle, const SignatureRecord&, const RepairData&)
{
    return RunRepair(path, handle, TimeRule::Kept, true, [](RepairImage& image) {
        uint8_t header[ExeHeaderBytes] = {};
        if (ReadExeHeader(image, header))
            return JerusalemExe(image, 130, 1808, false, 202);
        return JerusalemCom(image);
    });
}

bool DisinfectSunday(const char* path, FileHandle handle, const SignatureRecord&, const RepairData&)
{
    return RunRepair(path, handle, TimeRule::Kept, true, [](RepairImage& image) {
        uint8_t header[ExeHeaderBytes] = {};
        if (ReadExeHeader(image, header))
            return JerusalemExe(image, 129, 1648, true, 1641);
        return JerusalemCom(image);
    });
}

bool Disinfect4096(const char* path, FileHandle handle, const SignatureRecord&, const RepairData&)
{
    return RunRepair(path, handle, TimeRule::Kept, true, Steps4096);
}

bool DisinfectWw2048(const char* path, FileHandle handle, const SignatureRecord&, const RepairData&)
{
    return RunRepair(path, handle, TimeRule::Kept, true, StepsWw2048);
}

bool DisinfectKeypress(const char* path, FileHandle handle, const SignatureRecord&, const RepairData&)
{
    return RunRepair(path, handle, TimeRule::Kept, true, StepsKeypress);
}

bool DisinfectGreencat(const char* path, FileHandle handle, const SignatureRecord&, const RepairData&)
{
    return RunRepair(path, handle, TimeRule::Kept, true, StepsGreencat);
}

bool DisinfectMalteseAmoeba(const char* path, FileHandle handle, const SignatureRecord&, const RepairData& repairData)
{
    return RunRepair(path, handle, TimeRule::Now, true,
                     [&](RepairImage& image) { return StepsMalteseAmoeba(image, repairData.amoebaRepairData); });
}
