// Speed of the integrity code, the loop the self-check runs over the whole
// program file: the byte loop beside the library's form, over the built
// tlvscan program file beside this benchmark's folder (code and data with
// their zero bytes, as the self-check sees them; this benchmark's own file
// when there is none) and over random bytes without zeros (the chain
// alone); and the self-check's summer over the file in the scan's blocks.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "integrity/integrity.h"
#include "run_state/run_state.h"

namespace {

const std::vector<uint8_t>& ProgramFile()
{
    static const std::vector<uint8_t> bytes = [] {
        std::vector<uint8_t> read;
        std::string path = "/proc/self/exe";
        char self[4096] = {};
        if (const ssize_t length = readlink(path.c_str(), self, sizeof self - 1); length > 0) {
            const std::string here(self, size_t(length));
            const std::string program = here.substr(0, here.rfind('/')) + "/../tlvscan";
            if (access(program.c_str(), R_OK) == 0)
                path = program;
        }
        if (std::FILE* file = std::fopen(path.c_str(), "rb")) {
            uint8_t block[65536];
            for (size_t got; (got = std::fread(block, 1, sizeof block, file)) > 0;)
                read.insert(read.end(), block, block + got);
            std::fclose(file);
        }
        return read;
    }();
    return bytes;
}

const std::vector<uint8_t>& NoZeros()
{
    static const std::vector<uint8_t> bytes = [] {
        std::vector<uint8_t> made(1 << 20);
        std::mt19937 random(7);
        for (uint8_t& b : made)
            b = uint8_t(1 + random() % 255);
        return made;
    }();
    return bytes;
}

uint16_t ByteLoop(std::span<const uint8_t> bytes, uint16_t code)
{
    return IntegrityCodeLoop::AddBytes(bytes.data(), bytes.size(), code);
}

uint16_t Library(std::span<const uint8_t> bytes, uint16_t code)
{
    return IntegrityCode(bytes, code);
}

using Loop = uint16_t (*)(std::span<const uint8_t>, uint16_t);

void Code(benchmark::State& state, Loop loop, const std::vector<uint8_t>& (*data)())
{
    const std::vector<uint8_t>& bytes = data();
    for (auto _ : state)
        benchmark::DoNotOptimize(loop(bytes, 0));
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}

void Summer(benchmark::State& state)
{
    const std::vector<uint8_t>& bytes = ProgramFile();
    for (auto _ : state) {
        SelfCheckSummer summer;
        std::memcpy(summer.marker, "TLV$CK#=", SelfCheckArea::MarkerSize);
        for (size_t at = 0; at < bytes.size(); at += WorkBufferSize)
            summer.Add(std::span(bytes).subspan(at, std::min(WorkBufferSize, bytes.size() - at)));
        benchmark::DoNotOptimize(summer.code);
    }
    state.SetBytesProcessed(int64_t(state.iterations()) * int64_t(bytes.size()));
}

BENCHMARK_CAPTURE(Code, ProgramFileByteLoop, ByteLoop, ProgramFile);
BENCHMARK_CAPTURE(Code, ProgramFile, Library, ProgramFile);
BENCHMARK_CAPTURE(Code, NoZerosByteLoop, ByteLoop, NoZeros);
BENCHMARK_CAPTURE(Code, NoZeros, Library, NoZeros);
BENCHMARK(Summer);

}   // namespace

BENCHMARK_MAIN();
