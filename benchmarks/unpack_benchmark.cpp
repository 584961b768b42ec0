// Speed of the unpackers: unpacking and searching a program whose packed
// file is about 60 KB, in each format, beside the plain whole-file search of
// the same program stored unpacked.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <vector>

#include "driver/driver.h"
#include "driver/settings.h"
#include "integrity/integrity.h"
#include "platform/simulated/sim_machine.h"
#include "signatures/signatures.h"
#include "tests/support/pack_encoder.h"
#include "unpack/unpack.h"

namespace {

SimMachine machine;
constexpr size_t PackedTarget = 60 * 1024;

// A program image whose packed form (LZ) is about 60 KB.
const std::vector<uint8_t>& Image()
{
    static const std::vector<uint8_t> image = [] {
        size_t size = PackedTarget;
        for (;;) {
            std::vector<uint8_t> candidate = SampleProgram(size, 60);
            if (PackLzexe(candidate, {}).size() >= PackedTarget)
                return candidate;
            size += size / 8;
        }
    }();
    return image;
}

void PrepareOnce()
{
    static bool prepared = false;
    if (prepared)
        return;
    InstallBackend(&machine);
    ResetScanSettings();
    scanSettings.plainOutput = 1;
    (void)LoadExternalSignatures();
    PrepareWildcardTable();
    BuildLookupTables();
    machine.AddFile("C:\\PLAIN.EXE", Image());
    machine.AddFile("C:\\LZ.EXE", PackLzexe(Image(), {}));
    machine.AddFile("C:\\PK.EXE", PackPklite(Image(), {.exe = true}));
    machine.AddFile("C:\\PKLS.EXE", PackPklite(Image(), {.exe = true, .large = true, .scrambled = true}));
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

void PlainWholeFileScan(benchmark::State& state)
{
    Run(state, "C:\\PLAIN.EXE", [](FileHandle h) { return ScanWholeFile(h); });
}

BENCHMARK(UnpackLzexe);
BENCHMARK(UnpackPkliteNormal);
BENCHMARK(UnpackPkliteLargeScrambled);
BENCHMARK(PlainWholeFileScan);

}  // namespace

BENCHMARK_MAIN();
