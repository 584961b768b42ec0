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

}  // namespace

// FIXME: the self-check's summing of every block joins with the self-check.
const SignatureRecord* ScanWholeFile(FileHandle handle)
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
