#!/bin/sh
# Builds tlvscan when needed and runs it. Without arguments it scans drive C:,
# which is the current directory (the embedded default mapping), in batch
# mode with no action taken on infected files.
#
# The build's own output goes to build/scan-build.log (build/ is not kept in
# git); a line on standard error says that it is building, and a failed
# build shows the end of that log.
set -eu
root="$(cd "$(dirname "$0")" && pwd)"
log="$root/build/scan-build.log"
"$root/scripts/install-deps.sh" build
mkdir -p "$root/build"
echo "scan.sh: building tlvscan in build/release (log: build/scan-build.log) ..." >&2
if ! {
    if [ ! -f "$root/build/release/CMakeCache.txt" ]; then
        cmake -S "$root" -B "$root/build/release" -DCMAKE_BUILD_TYPE=Release -DTLVSCAN_TESTS=OFF
    fi
    cmake --build "$root/build/release" --target tlvscan tlvscan-setpaths -j "$(nproc)"
} >"$log" 2>&1; then
    echo "scan.sh: the build failed; the end of build/scan-build.log:" >&2
    tail -n 30 "$log" >&2
    exit 1
fi
if [ "$#" -eq 0 ]; then
    set -- 'C:\' -BI
fi
exec "$root/build/release/tlvscan" "$@"
