// The whole-file search: the file from its current position in blocks of
// the work buffer's size, each block overlapping the one before by 8 bytes
// so that a pattern across a block boundary is still seen.
#include <cstring>

#include "driver/run_state.h"
#include "driver/settings.h"
#include "integrity/integrity.h"
#include "signatures/signatures.h"
#include "unpack/unpack.h"

namespace {

constexpr uint32_t BlockOverlap = 8;
constexpr uint32_t SmallestSearch = 10;   // a block this short is not searched

// During the self-check a clean, plain file is summed from its start, block
// by block without overlap.
void SumForSelfCheck(FileHandle handle)
{
    if (DosSeek(handle, 0, SeekOrigin::Start).error != DosError::None)
        return;
    for (;;) {
        const CountResult got = DosRead(handle, {workBuffer, WorkBufferSize});
        if (got.error != DosError::None || got.count == 0)
            return;
        SelfCheckSum({workBuffer, got.count});
    }
}

const SignatureRecord* SearchWholeFile(FileHandle handle)
{
    bool first = true;
    for (;;) {
        const CountResult got = DosRead(handle, {workBuffer, WorkBufferSize});
        const uint32_t n = got.error == DosError::None ? got.count : 0;
        if (first && scanSettings.noDecompression == 0) {
            const std::span<const uint8_t> block{workBuffer, n};
            if (IsLzexeFile(block))
                lzeDetected = 1;
            if (IsPkliteFile(block))
                pklDetected = 1;
        }
        first = false;
        if (n <= SmallestSearch)
            return nullptr;
        if (const SignatureRecord* found = FindSignature(workBuffer, uint16_t(n)).record)
            return found;
        // A short block was the end of the file.
        if (n < WorkBufferSize)
            return nullptr;
        if (DosSeek(handle, -int32_t(BlockOverlap), SeekOrigin::Current).error != DosError::None)
            return nullptr;
    }
}

}  // namespace

const SignatureRecord* ScanWholeFile(FileHandle handle)
{
    const SignatureRecord* found = SearchWholeFile(handle);
    if (selfCheckActive != 0 && found == nullptr && lzeDetected == 0 && pklDetected == 0)
        SumForSelfCheck(handle);
    return found;
}
