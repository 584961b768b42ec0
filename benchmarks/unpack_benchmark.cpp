// Speed of the unpackers: unpacking and searching a program whose packed
// file is about 60 KB, in each format, beside the plain whole-file search of
// the same program stored unpacked (and of the packed file as stored).
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "console/console.h"
#include "driver/driver.h"
#include "filescan/scan_contents.h"
#include "integrity/integrity.h"
#include "platform/simulated/sim_machine.h"
#include "run_state/run.h"
#include "run_state/settings.h"
#include "signatures/signatures.h"
#include "tests/support/pack_encoder.h"
#include "unpack/unpack.h"

namespace {

SimMachine machine;
constexpr size_t PackedTarget = 60 * 1024;

// A program image whose packed form (LZ) is about 60 KB: kilobytes of the
// test packer's sample program between half-kilobytes of noise, which packs
// to about 60 % as real programs do.
const std::vector<uint8_t>& Image()
{
    static const std::vector<uint8_t> image = [] {
        std::vector<uint8_t> bytes;
        uint32_t seed = 60;
        while (PackLzexe(bytes, {}).size() < PackedTarget) {
            const std::vector<uint8_t> part = SampleProgram(1024, seed++);
            bytes.insert(bytes.end(), part.begin(), part.end());
            for (int i = 0; i < 512; ++i) {
                seed = seed * 1103515245u + 12345u;
                bytes.push_back(uint8_t(seed >> 16));
            }
        }
        return bytes;
    }();
    return image;
}

void PrepareOnce()
{
    static bool prepared = false;
    if (prepared)
        return;
    InstallBackend(&machine);
    StartRun();
    scanSettings.plainOutput = 1;
    (void)LoadExternalSignatures({ConsoleWrite, WaitKey});
    PrepareWildcardTable();
    BuildLookupTables();
    machine.AddFile("C:\\PLAIN.EXE", Image());
    machine.AddFile("C:\\LZ.EXE", PackLzexe(Image(), {}));
    machine.AddFile("C:\\PK.EXE", PackPklite(Image(), {.exe = true}));
    machine.AddFile("C:\\PKLS.EXE", PackPklite(Image(), {.exe = true, .large = true, .scrambled = true}));
    // The packed file's stored bytes, as the plain scan reads them first.
    machine.AddFile("C:\\STORED.EXE", PackLzexe(Image(), {}));
    prepared = true;
}

template <typename Scan>
void Run(benchmark::State& state, const char* path, Scan scan)
{
    PrepareOnce();
    const size_t fileBytes = machine.FindFile(path)->bytes.size();
    for (auto _ : state) {
        const HandleResult opened = DosOpen(path, OpenMode::Read);
        benchmark::DoNotOptimize(scan(opened.handle));
        DosClose(opened.handle);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(Image().size()));
    state.counters["file_KB"] = double(fileBytes) / 1024;
    state.counters["image_KB"] = double(Image().size()) / 1024;
}

void UnpackLzexe(benchmark::State& state)
{
    Run(state, "C:\\LZ.EXE", [](FileHandle h) { return ScanLzexeFile(h); });
}

void UnpackPkliteNormal(benchmark::State& state)
{
    Run(state, "C:\\PK.EXE", [](FileHandle h) { return ScanPkliteFile(h); });
}

void UnpackPkliteLargeScrambled(benchmark::State& state)
{
    Run(state, "C:\\PKLS.EXE", [](FileHandle h) { return ScanPkliteFile(h); });
}

// The whole-file scan of the contents as stored, the detector chain included.
const SignatureRecord* ScanStored(FileHandle handle)
{
    ScanRequest request;
    request.scanMode = ScanMode::WholeFile;
    request.decompress = false;
    return ScanContents(handle, request).record;
}

void PlainWholeFileScan(benchmark::State& state)
{
    Run(state, "C:\\PLAIN.EXE", ScanStored);
}

void PlainScanOfThePackedFile(benchmark::State& state)
{
    Run(state, "C:\\STORED.EXE", ScanStored);
}

BENCHMARK(UnpackLzexe);
BENCHMARK(UnpackPkliteNormal);
BENCHMARK(UnpackPkliteLargeScrambled);
BENCHMARK(PlainWholeFileScan);
BENCHMARK(PlainScanOfThePackedFile);

}   // namespace

BENCHMARK_MAIN();
