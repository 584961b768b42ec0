#!/bin/sh
# Builds tlvscan when needed and runs it. Without arguments it scans drive C:,
# which is the current directory (the embedded default mapping), in batch
# mode with no action taken on infected files.
set -eu
root="$(cd "$(dirname "$0")" && pwd)"
"$root/scripts/install-deps.sh" build
if [ ! -f "$root/build/release/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DTLVSCAN_TESTS=OFF >/dev/null
fi
cmake --build "$root/build/release" --target tlvscan tlvscan-setpaths -j "$(nproc)" >/dev/null
if [ "$#" -eq 0 ]; then
    set -- 'C:\' -BI
fi
exec "$root/build/release/tlvscan" "$@"
