#include "tests/fuzz/fuzz_entries.h"

#include <cstring>
#include <iterator>
#include <span>
#include <string_view>
#include <vector>

#include "archives/archives.h"
#include "driver/internal/phases.h"
#include "platform/backend.h"
#include "platform/simulated/sim_machine.h"
#include "run_state/run.h"
#include "run_state/run_state.h"
#include "run_state/settings.h"
#include "signatures/extra_signatures.h"
#include "signatures/signatures.h"
#include "unpack/unpack.h"

int FuzzExtraSignatures(const uint8_t* data, size_t size)
{
    const auto* zero = static_cast<const uint8_t*>(std::memchr(data, 0, size));
    const size_t textSize = zero != nullptr ? size_t(zero - data) : size;
    ReleaseExtraSignatures();
    (void)AddExtraSignatures(std::string_view(reinterpret_cast<const char*>(data), textSize), "fuzz",
                             SignatureKind::File, nullptr);
    FinishExtraSignatures();
    if (zero != nullptr)
        (void)FindExtraSignature(zero + 1, uint32_t(size - textSize - 1));
    ReleaseExtraSignatures();
    return 0;
}

namespace {

// One simulated machine and one preparation of the signature tables for the
// whole process.
SimMachine& UnpackMachine()
{
    static SimMachine* machine = [] {
        auto* made = new SimMachine;
        InstallBackend(made);
        StartRun();
        ResetSignatureState();
        (void)LoadExternalSignatures(ConsoleTalk);
        PrepareWildcardTable();
        BuildLookupTables();
        return made;
    }();
    InstallBackend(machine);
    return *machine;
}

using Unpacker = const SignatureRecord* (*)(FileHandle handle, std::span<uint8_t> buffer);

int FuzzUnpacker(Unpacker unpacker, const uint8_t* data, size_t size)
{
    SimMachine& machine = UnpackMachine();
    machine.AddFile("C:\\F.EXE", std::vector<uint8_t>(data, data + size));
    const HandleResult opened = DosOpen("C:\\F.EXE", OpenMode::Read);
    if (opened.error != DosError::None)
        return 0;
    (void)unpacker(opened.handle, {workBuffer, WorkBufferSize});
    DosClose(opened.handle);
    return 0;
}

}   // namespace

int FuzzLzexe(const uint8_t* data, size_t size)
{
    return FuzzUnpacker(DecompressLzexe, data, size);
}

int FuzzPklite(const uint8_t* data, size_t size)
{
    return FuzzUnpacker(DecompressPklite, data, size);
}

int FuzzArchive(const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    SimMachine& machine = UnpackMachine();
    machine.AddFile("C:\\F.ARC", std::vector<uint8_t>(data + 1, data + size));
    const HandleResult opened = DosOpen("C:\\F.ARC", OpenMode::Read);
    if (opened.error != DosError::None)
        return 0;
    // The first byte picks the reader; small bounds keep each input quick.
    constexpr ArchiveFormat Formats[] = {ArchiveFormat::Zip,          ArchiveFormat::Lzh, ArchiveFormat::Arj,
                                         ArchiveFormat::Iso9660,      ArchiveFormat::Cab, ArchiveFormat::SevenZip,
                                         ArchiveFormat::DisketteImage};
    const ArchiveFormat format = Formats[data[0] % std::size(Formats)];
    scanSettings.allFiles = 1;
    (void)ScanArchive(opened.handle, format,
                      {.enabled = true, .unpackedLimit = 4u << 20, .ratioLimit = 1000, .depthLimit = 3});
    scanSettings.allFiles = 0;
    DosClose(opened.handle);
    return 0;
}
