// The single pass over a file that gives both its integrity code and its
// scan: the whole-file scan of the file's contents, with every byte read
// added to the code on the way.
#include "console/console.h"
#include "filescan/scan_contents.h"
#include "integrity/integrity.h"
#include "run_state/settings.h"

namespace {

void AddToCode(void* context, std::span<const uint8_t> bytes)
{
    auto& code = *static_cast<uint16_t*>(context);
    ConsoleWrite("Checking:\r");
    code = IntegrityCode(bytes, code);
    ConsoleWrite("Scanning:\r");
}

}   // namespace

const SignatureRecord* ScanAndCode(FileHandle handle, uint16_t& code, RepairData* repairData)
{
    if (DosSeek(handle, 0, SeekOrigin::Start).error != DosError::None)
        return nullptr;
    ContentSink sink;
    sink.add = AddToCode;
    sink.context = &code;
    ScanRequest request;
    request.scanMode = ScanMode::WholeFile;
    request.decompress = scanSettings.noDecompression == 0;
    request.sink = &sink;
    const ScanOutcome outcome = ScanContents(handle, request);
    if (outcome.record != nullptr && repairData != nullptr)
        *repairData = outcome.repairData;
    return outcome.record;
}
