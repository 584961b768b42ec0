// Speed of the exact search with the program's own data set of public scan
// strings beside the built-in search alone, over work-buffer blocks of real
// programs (this machine's shared libraries, else this benchmark itself), as
// a whole-file scan hands them over, and over random bytes.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <random>
#include <vector>

#include "console/console.h"
#include "driver/driver.h"
#include "host_link/host_link.h"
#include "platform/simulated/sim_machine.h"
#include "run_state/run.h"
#include "run_state/settings.h"
#include "signatures/extra_signatures.h"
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
    runState.screenLine = 5;
    (void)LoadExternalSignatures({ConsoleWrite, WaitKey});
    PrepareWildcardTable();
    BuildLookupTables();
    prepared = true;
}

void UseDataSet(bool on)
{
    SetSignatureDatabases({{}, on});
    if (on)
        (void)LoadExtraSignatures(nullptr, {ConsoleWrite, WaitKey});
    else
        ReleaseExtraSignatures();
}

// About 24 MB of program bytes in work-buffer blocks.
const std::vector<std::vector<uint8_t>>& ProgramBlocks()
{
    static std::vector<std::vector<uint8_t>> blocks;
    if (!blocks.empty())
        return blocks;
    const char* const paths[] = {
        "/usr/lib/x86_64-linux-gnu/libc.so.6",       "/usr/lib/x86_64-linux-gnu/libcrypto.so.3",
        "/usr/lib/x86_64-linux-gnu/libm.so.6",       "/usr/lib/x86_64-linux-gnu/libstdc++.so.6",
        "/usr/lib/x86_64-linux-gnu/libLLVM-15.so.1", "/proc/self/exe",
    };
    constexpr size_t Wanted = 24u << 20;
    size_t total = 0;
    for (const char* path : paths) {
        std::FILE* file = std::fopen(path, "rb");
        if (file == nullptr)
            continue;
        for (size_t fromFile = 0; total < Wanted && fromFile < (8u << 20);) {
            std::vector<uint8_t> block(WorkBufferSize);
            const size_t got = std::fread(block.data(), 1, block.size(), file);
            if (got < block.size())
                break;
            blocks.push_back(std::move(block));
            total += got;
            fromFile += got;
        }
        std::fclose(file);
    }
    return blocks;
}

std::vector<std::vector<uint8_t>> RandomBlocks()
{
    std::mt19937 random(1);
    std::vector<std::vector<uint8_t>> blocks(64, std::vector<uint8_t>(WorkBufferSize));
    for (auto& block : blocks)
        for (uint8_t& b : block)
            b = uint8_t(random());
    return blocks;
}

void SearchAll(benchmark::State& state, const std::vector<std::vector<uint8_t>>& blocks, bool dataSet)
{
    PrepareOnce();
    UseDataSet(dataSet);
    int64_t bytes = 0;
    for (auto _ : state) {
        for (const std::vector<uint8_t>& block : blocks)
            benchmark::DoNotOptimize(FindSignature(block.data(), uint16_t(block.size())));
        bytes += int64_t(blocks.size() * WorkBufferSize);
    }
    state.SetBytesProcessed(bytes);
    UseDataSet(false);
}

// The extra search by itself, as FindSignature calls it when no built-in
// record is found.
void ExtraOnly(benchmark::State& state, const std::vector<std::vector<uint8_t>>& blocks)
{
    PrepareOnce();
    UseDataSet(true);
    int64_t bytes = 0;
    for (auto _ : state) {
        for (const std::vector<uint8_t>& block : blocks)
            benchmark::DoNotOptimize(FindExtraSignature(block.data(), uint32_t(block.size())));
        bytes += int64_t(blocks.size() * WorkBufferSize);
    }
    state.SetBytesProcessed(bytes);
    UseDataSet(false);
}

void BM_BuiltInPrograms(benchmark::State& state)
{
    SearchAll(state, ProgramBlocks(), false);
}
void BM_BuiltInRandom(benchmark::State& state)
{
    SearchAll(state, RandomBlocks(), false);
}
void BM_AllSignaturesPrograms(benchmark::State& state)
{
    SearchAll(state, ProgramBlocks(), true);
}
void BM_ExtraOnlyPrograms(benchmark::State& state)
{
    ExtraOnly(state, ProgramBlocks());
}
void BM_ExtraOnlyRandom(benchmark::State& state)
{
    ExtraOnly(state, RandomBlocks());
}

}   // namespace

BENCHMARK(BM_BuiltInPrograms)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_BuiltInRandom)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_AllSignaturesPrograms)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExtraOnlyPrograms)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_ExtraOnlyRandom)->Unit(benchmark::kMillisecond);
BENCHMARK_MAIN();
