#!/bin/sh
# Builds the libFuzzer targets with clang, AddressSanitizer and
# UndefinedBehaviorSanitizer in build/fuzz and runs each for SECONDS seconds
# (default 60), starting from the committed corpus. New inputs go to
# build/fuzz/corpus/<name>; a crash, a sanitizer report or a hang (an input
# that runs over 10 s) stops the run with the input saved in build/fuzz.
#   scripts/fuzz.sh [SECONDS] [TARGET...]     targets: lzexe_fuzz pklite_fuzz
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
seconds="${1:-60}"
[ "$#" -gt 0 ] && shift
targets="${*:-lzexe_fuzz pklite_fuzz}"
dir="$root/build/fuzz"
CC=clang CXX=clang++ cmake -S "$root" -B "$dir" -DCMAKE_BUILD_TYPE=Debug -DTLVSCAN_SANITIZE=ON \
    -DTLVSCAN_FUZZ=ON >/dev/null
cmake --build "$dir" -j "${JOBS:-3}" --target $targets
for target in $targets; do
    name="${target%_fuzz}"
    mkdir -p "$dir/corpus/$name"
    (cd "$dir" && ASAN_OPTIONS=detect_leaks=0 "./tests/$target" -max_total_time="$seconds" -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 "corpus/$name" "$root/tests/corpus/$name")
done
