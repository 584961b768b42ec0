#!/bin/sh
# Builds the fuzz targets with clang, libFuzzer and the sanitizers, and runs
# one on its committed corpus (new inputs go to a scratch directory).
#   scripts/fuzz.sh NAME [SECONDS]      e.g. scripts/fuzz.sh extra_signatures 60
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
name="$1"
seconds="${2:-60}"
dir="$root/build/fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=Debug -DTLVSCAN_FUZZ=ON >/dev/null
cmake --build "$dir" -j "${JOBS:-$(nproc)}" --target "fuzz_$name"
scratch="$dir/found-$name"
mkdir -p "$scratch"
LSAN_OPTIONS="suppressions=$root/tests/lsan.supp" "$dir/tests/fuzz/fuzz_$name" -max_total_time="$seconds" -timeout=10 \
    "$scratch" "$root/tests/corpus/$name"
