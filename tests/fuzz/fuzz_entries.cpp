/*
 * Turns raw fuzz input into calls on the signature parser, the unpackers, the archive readers and
 * the old ZIP decoders. Signature text is parsed straight from memory; the others get their bytes
 * as a file on one simulated machine that is set up at first use and kept for later inputs. Where
 * a format or method has to be chosen, the input's first byte does it and the rest is the file.
 * Anything the code under test refuses still returns 0, so a finding is a crash, a trap or a hang.
 */
#include "tests/fuzz/fuzz_entries.h"

#include <cstring>
#include <iterator>
#include <span>
#include <string_view>
#include <vector>

#include "archives/archives.h"
#include "archives/internal/zip_methods.h"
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
    // The first zero byte splits the input into signature text and a buffer to search. The five
    // bytes "AB", 0, "CD" give 2 bytes of text and 5 - 2 - 1 = 2 bytes to search; with no zero,
    // all of it is text.
    const auto* zero = static_cast<const uint8_t*>(std::memchr(data, 0, size));
    const size_t textSize = zero != nullptr ? size_t(zero - data) : size;
    // Released before and after, so that records from one input don't take part in the next.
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
    // Built by the first call and never deleted, since preparing the tables for each input would
    // be slow.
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
    // Installed again on every call, as other code in the same process may have put its own
    // backend in place since.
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
    // The file starts at the second byte; the first is the selector.
    SimMachine& machine = UnpackMachine();
    machine.AddFile("C:\\F.ARC", std::vector<uint8_t>(data + 1, data + size));
    const HandleResult opened = DosOpen("C:\\F.ARC", OpenMode::Read);
    if (opened.error != DosError::None)
        return 0;
    // The first byte picks the reader; small bounds keep each input quick.
    constexpr ArchiveFormat Formats[] = {
        ArchiveFormat::Zip,           ArchiveFormat::Lzh,           ArchiveFormat::Arj,
        ArchiveFormat::Iso9660,       ArchiveFormat::Cab,           ArchiveFormat::SevenZip,
        ArchiveFormat::DisketteImage, ArchiveFormat::HardDiskImage, ArchiveFormat::PackedDiskImage};
    // The remainder keeps any byte within the nine formats: 10 gives index 1, Lzh.
    const ArchiveFormat format = Formats[data[0] % std::size(Formats)];
    scanSettings.allFiles = 1;
    (void)ScanArchive(opened.handle, format,
                      {.enabled = true, .unpackedLimit = 4u << 20, .ratioLimit = 1000, .depthLimit = 3});
    // The settings outlive this call, so the flag is put back for the next input.
    scanSettings.allFiles = 0;
    DosClose(opened.handle);
    return 0;
}

namespace {

int FuzzZipMethod(uint16_t method, uint16_t flags, const uint8_t* data, size_t size)
{
    if (size < 1)
        return 0;
    SimMachine& machine = UnpackMachine();
    machine.AddFile("C:\\P.BIN", std::vector<uint8_t>(data + 1, data + size));
    const HandleResult opened = DosOpen("C:\\P.BIN", OpenMode::Read);
    if (opened.error != DosError::None)
        return 0;
    // The upper six bits set the unpacked size, from 1 to 64513 bytes, leaving the low two to the
    // callers below. A first byte of 0Bh gives 1 + 2 * 1024 = 2049.
    const uint32_t unpacked = 1 + uint32_t(data[0] >> 2) * 1024;
    OldZipDecoder decoder;
    decoder.Start(opened.handle, 0, uint32_t(size - 1), unpacked, method, flags);
    uint8_t chunk[4096];
    uint32_t total = 0;
    std::string reason;
    // Starts at 1 just to enter the loop, which ends when a read gives 0 bytes or fails.
    for (uint32_t got = 1; got != 0;) {
        if (!decoder.Read(chunk, got, reason))
            break;
        total += got;
        // The decoder must stop at the size it was started with; the trap turns a breach into a
        // crash that the fuzzer sees.
        if (total > unpacked)
            __builtin_trap();   // more than the member holds
    }
    DosClose(opened.handle);
    return 0;
}

}   // namespace

int FuzzShrink(const uint8_t* data, size_t size)
{
    return FuzzZipMethod(ZipMethod::Shrink, 0, data, size);
}

int FuzzReduce(const uint8_t* data, size_t size)
{
    // The low two bits pick one of four consecutive method numbers. Empty input must not be
    // indexed; it gets 0 here and is turned away in FuzzZipMethod.
    return FuzzZipMethod(uint16_t(ZipMethod::ReduceFirst + (size > 0 ? data[0] & 3 : 0)), 0, data, size);
}

int FuzzImplode(const uint8_t* data, size_t size)
{
    // The low two bits move to bits 1 and 2 of the ZIP flags, which for this method choose the
    // window size and the number of trees. A first byte of 3 gives flags of 6.
    const uint16_t flags = size > 0 ? uint16_t((data[0] & 3) << 1) : 0;
    return FuzzZipMethod(ZipMethod::Implode, flags, data, size);
}
