// The chain of file detectors run when the window search found nothing, and
// the known clean files whose bytes fool one of them.
//
//   "Holo (W)" at 120944: 6F 20 28 57 29 00 1E 07 BB 15 -> the file is clean
#include <cstring>
#include <iterator>

#include "platform/platform.h"
#include "signatures/signatures.h"

namespace {

using Detector = const SignatureRecord* (*)(FileHandle file, const ChainOptions& options, RepairData& repairData);

// A member that needs no options and reads nothing for a repair.
template <const SignatureRecord* (*detect)(FileHandle)>
const SignatureRecord* Plain(FileHandle file, const ChainOptions&, RepairData&)
{
    return detect(file);
}

// A member whose hit reads something for the repair.
template <const SignatureRecord* (*detect)(FileHandle, RepairData&)>
const SignatureRecord* Repairing(FileHandle file, const ChainOptions&, RepairData& repairData)
{
    return detect(file, repairData);
}

const SignatureRecord* WildcardScan(FileHandle file, const ChainOptions& options, RepairData&)
{
    return ScanWildcardSignatures(file, options.wildcardReach);
}

const SignatureRecord* LocatorScan(FileHandle file, const ChainOptions& options, RepairData&)
{
    return ScanLocators(file, options.locatorObserver);
}

// The members in their fixed order: the first that reports decides.
constexpr Detector ChainMembers[] = {
    Plain<DetectTremor>,         WildcardScan,           Plain<Detect1260>,   Plain<DetectV2P6>,
    Plain<DetectCasper>,         Plain<DetectTequila>,   Plain<DetectNecros>, Repairing<DetectMalteseAmoeba>,
    Plain<DetectMutationEngine>, Plain<ScanNopStripped>, LocatorScan,         Plain<DetectTpeNuke>,
    Plain<DetectSBug>,
};
static_assert(std::size(ChainMembers) == 13);

constexpr uint8_t HoloFirst[] = {0x6F, 0x20, 0x28, 0x57, 0x29, 0x00, 0x1E, 0x07, 0xBB, 0x15};
constexpr uint8_t HoloSecond[] = {0x57, 0x29, 0x00, 0xBB, 0x15, 0x00, 0x2E, 0x80, 0x37, 0x3F};
constexpr uint8_t Virus101First[] = {0xB7, 0x01, 0xB4, 0x3F, 0x8B, 0x37, 0xB4, 0x3F, 0xB3, 0x03};

constexpr size_t LongestCheck = 16;

// True when count bytes at offset equal the expected ones.
bool CheckHolds(FileHandle file, const CleanFileCheck& check)
{
    uint8_t bytes[LongestCheck] = {};
    if (check.count > sizeof bytes)
        return false;
    if (DosSeek(file, int32_t(check.offset), SeekOrigin::Start).error != DosError::None)
        return false;
    const CountResult got = DosRead(file, {bytes, check.count});
    return got.error == DosError::None && got.count == check.count && std::memcmp(bytes, check.bytes, check.count) == 0;
}

bool AllChecksHold(FileHandle file, const CleanFileException& entry)
{
    for (const CleanFileCheck& check : entry.checks) {
        if (check.count == 0)
            break;
        if (!CheckHolds(file, check))
            return false;
    }
    return true;
}

}   // namespace

const CleanFileException CleanFileExceptions[] = {
    {"Holo (W)", {{120944, sizeof HoloFirst, HoloFirst}, {}}},
    {"Holo (W)", {{58550, sizeof HoloSecond, HoloSecond}, {}}},
    {"Virus 101 (W)", {{56784, sizeof Virus101First, Virus101First}, {}}},
    {},
};

const SignatureRecord* RunDetectorChain(FileHandle file, const SignatureRecord* found, const ChainOptions& options,
                                        RepairData* repairData)
{
    if (found != nullptr)
        return found;
    // The test file is a whole file or nothing; no buffer search sees it.
    if (const SignatureRecord* testFile = FindTestFile(file))
        return testFile;
    // The members share one following of the file's jump chain; the file
    // does not change while they read it.
    ShareJumpChain(true);
    const SignatureRecord* record = nullptr;
    RepairData read;
    for (const Detector member : ChainMembers)
        if ((record = member(file, options, read)) != nullptr)
            break;
    ShareJumpChain(false);
    if (record != nullptr && repairData != nullptr)
        *repairData = read;
    return record;
}

const SignatureRecord* ApplyCleanExceptions(const SignatureRecord* record, FileHandle file)
{
    if (record == nullptr || record->name == nullptr)
        return record;
    for (const CleanFileException* entry = CleanFileExceptions; entry->name != nullptr; ++entry) {
        if (std::strcmp(entry->name, record->name) != 0)
            continue;
        if (AllChecksHold(file, *entry))
            return nullptr;
    }
    return record;
}
