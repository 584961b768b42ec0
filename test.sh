#!/bin/sh
# Installs what the tests need, builds, and runs the whole test suite twice:
# a release build, and a build with AddressSanitizer and
# UndefinedBehaviorSanitizer.
set -eu
root="$(cd "$(dirname "$0")" && pwd)"
"$root/scripts/install-deps.sh" test
jobs="${JOBS:-$(nproc)}"
for kind in release sanitize; do
    dir="$root/build/test-$kind"
    if [ "$kind" = sanitize ]; then
        flags="-DCMAKE_BUILD_TYPE=Debug -DTLVSCAN_SANITIZE=ON"
    else
        flags="-DCMAKE_BUILD_TYPE=Release"
    fi
    cmake -S "$root" -B "$dir" $flags -DTLVSCAN_BENCHMARKS=ON >/dev/null
    cmake --build "$dir" -j "$jobs"
    ASAN_OPTIONS=detect_leaks=0 UBSAN_OPTIONS=print_stacktrace=1 \
        ctest --test-dir "$dir" --output-on-failure -j "$jobs"
done
"$root/scripts/check-layout.sh"
