// Speed of the buffer searches over a full work buffer, beside a plain loop
// that reads every byte once, and the time of the start-up preparation.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

#include "console/console.h"
#include "driver/driver.h"
#include "platform/simulated/sim_machine.h"
#include "run_state/run.h"
#include "run_state/settings.h"
#include "signatures/signatures.h"

namespace {

SimMachine machine;

void PrepareOnce()
{
    static bool prepared = false;
    if (prepared)
        return;
    InstallBackend(&machine);
    StartRun();
    runState.screenLine = 5;   // the progress row, as start-up leaves it
    (void)LoadExternalSignatures({ConsoleWrite, WaitKey});
    PrepareWildcardTable();
    BuildLookupTables();
    prepared = true;
}

std::vector<uint8_t> RandomBuffer()
{
    std::mt19937 random(1);
    std::vector<uint8_t> bytes(WorkBufferSize);
    for (uint8_t& b : bytes)
        b = uint8_t(random());
    return bytes;
}

// Real program bytes: a clean stretch of this machine's own programs (the
// first 30720 bytes after the ELF header of /bin/ls, or of this benchmark).
std::vector<uint8_t> ProgramBuffer()
{
    std::vector<uint8_t> bytes(WorkBufferSize);
    for (const char* path : {"/bin/ls", "/proc/self/exe"}) {
        if (std::FILE* file = std::fopen(path, "rb")) {
            std::fseek(file, 4096, SEEK_SET);
            const size_t got = std::fread(bytes.data(), 1, bytes.size(), file);
            std::fclose(file);
            if (got == bytes.size())
                return bytes;
        }
    }
    return RandomBuffer();
}

void SetBytes(benchmark::State& state)
{
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(WorkBufferSize));
}

void BM_FindSignatureRandom(benchmark::State& state)
{
    PrepareOnce();
    const std::vector<uint8_t> bytes = RandomBuffer();
    if (FindSignature(bytes.data(), uint16_t(bytes.size())).record != nullptr)
        state.SkipWithError("the buffer holds a signature");
    for (auto _ : state)
        benchmark::DoNotOptimize(FindSignature(bytes.data(), uint16_t(bytes.size())));
    SetBytes(state);
}

void BM_FindSignatureProgram(benchmark::State& state)
{
    PrepareOnce();
    const std::vector<uint8_t> bytes = ProgramBuffer();
    if (FindSignature(bytes.data(), uint16_t(bytes.size())).record != nullptr)
        state.SkipWithError("the buffer holds a signature");
    for (auto _ : state)
        benchmark::DoNotOptimize(FindSignature(bytes.data(), uint16_t(bytes.size())));
    SetBytes(state);
}

void BM_FindWildcardSignatureRandom(benchmark::State& state)
{
    PrepareOnce();
    const std::vector<uint8_t> bytes = RandomBuffer();
    for (auto _ : state)
        benchmark::DoNotOptimize(FindWildcardSignature(bytes.data(), uint16_t(bytes.size())));
    SetBytes(state);
}

void BM_FindWildcardSignatureProgram(benchmark::State& state)
{
    PrepareOnce();
    const std::vector<uint8_t> bytes = ProgramBuffer();
    for (auto _ : state)
        benchmark::DoNotOptimize(FindWildcardSignature(bytes.data(), uint16_t(bytes.size())));
    SetBytes(state);
}

// The windows a tree walk searches in each program file: the exact search
// over the 1024-byte start window and the 4096-byte end window, the
// wildcard search over the 256 bytes at the entry and the last 512 bytes.
// Argument 0: random bytes, 1: program bytes; the rate is in files.
void BM_WalkWindows(benchmark::State& state)
{
    PrepareOnce();
    const std::vector<uint8_t> bytes = state.range(0) == 0 ? RandomBuffer() : ProgramBuffer();
    constexpr size_t Start = 1024;
    constexpr size_t End = 4096;
    const uint8_t* end = bytes.data() + Start;
    if (FindSignature(bytes.data(), Start).record != nullptr || FindSignature(end, End).record != nullptr)
        state.SkipWithError("the windows hold a signature");
    for (auto _ : state) {
        benchmark::DoNotOptimize(FindSignature(bytes.data(), Start));
        benchmark::DoNotOptimize(FindSignature(end, End));
        benchmark::DoNotOptimize(FindWildcardSignature(bytes.data(), 256));
        benchmark::DoNotOptimize(FindWildcardSignature(end + End - 512, 512));
    }
    state.SetItemsProcessed(int64_t(state.iterations()));
}

// The encryptor test over the 1024-byte windows it reads at a program's
// entry and end, for both plaintext sets. Argument as above.
void BM_KnownPlaintextTest(benchmark::State& state)
{
    const std::vector<uint8_t> bytes = state.range(0) == 0 ? RandomBuffer() : ProgramBuffer();
    for (auto _ : state)
        for (size_t at = 0; at + 1024 <= bytes.size(); at += 1024) {
            benchmark::DoNotOptimize(KnownPlaintextTest(bytes.data() + at, 1024, TpePlaintext));
            benchmark::DoNotOptimize(KnownPlaintextTest(bytes.data() + at, 1024, NukePlaintext));
        }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size() / 1024 * 1024));
}

// The floor: every byte read once.
void BM_ReadEveryByte(benchmark::State& state)
{
    const std::vector<uint8_t> bytes = RandomBuffer();
    for (auto _ : state) {
        uint32_t sum = 0;
        for (uint8_t b : bytes) {
            sum += b;
            benchmark::DoNotOptimize(sum);
        }
    }
    SetBytes(state);
}

// Restore, wildcard preparation and lookup tables, as at start-up.
void BM_PrepareTables(benchmark::State& state)
{
    InstallBackend(&machine);
    for (auto _ : state) {
        state.PauseTiming();
        ResetSignatureState();
        state.ResumeTiming();
        (void)LoadExternalSignatures({ConsoleWrite, WaitKey});
        PrepareWildcardTable();
        BuildLookupTables();
    }
    ResetSignatureState();
}

}   // namespace

BENCHMARK(BM_PrepareTables)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_FindSignatureRandom);
BENCHMARK(BM_FindSignatureProgram);
BENCHMARK(BM_FindWildcardSignatureRandom);
BENCHMARK(BM_FindWildcardSignatureProgram);
BENCHMARK(BM_WalkWindows)->Arg(0)->Arg(1);
BENCHMARK(BM_KnownPlaintextTest)->Arg(0)->Arg(1);
BENCHMARK(BM_ReadEveryByte);
BENCHMARK_MAIN();
