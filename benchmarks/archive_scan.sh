#!/bin/sh
# Scan speed of a ZIP of small programs with --archives beside bsdtar
# unpacking the same archive to /dev/null.
#   benchmarks/archive_scan.sh [BUILD_DIR] [PROGRAMS]
# BUILD_DIR holds a Release tlvscan (default build/release); PROGRAMS small
# programs (default 2000, 500 bytes to 20 KB each) are made into one ZIP by
# Info-ZIP's zip. Prints the best of five runs of each, and their ratio.
set -eu
build=${1:-build/release}
count=${2:-2000}
tlvscan=$build/tlvscan
[ -x "$tlvscan" ] || { echo "no $tlvscan: build it first" >&2; exit 2; }
command -v zip >/dev/null && command -v bsdtar >/dev/null || { echo "zip and bsdtar are needed" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
mkdir "$work/src" "$work/tree"
python3 - "$work/src" "$count" <<'PY'
import os, random, sys
random.seed(2000)
for i in range(int(sys.argv[2])):
    size = random.randint(500, 20000)
    block = bytes(random.getrandbits(8) for _ in range(64))
    with open(os.path.join(sys.argv[1], "P%04d.COM" % i), "wb") as out:
        out.write((block * (size // 64 + 1))[:size])
PY
(cd "$work/src" && zip -q -r "$work/tree/PROGS.ZIP" .)

best() {
    fastest=""
    for run in 1 2 3 4 5; do
        start=$(date +%s.%N)
        "$@" >/dev/null 2>&1 || true
        end=$(date +%s.%N)
        took=$(echo "$end - $start" | bc -l)
        if [ -z "$fastest" ] || [ "$(echo "$took < $fastest" | bc -l)" = 1 ]; then fastest=$took; fi
    done
    echo "$fastest"
}
unpack=$(best sh -c "bsdtar -xOf '$work/tree/PROGS.ZIP' >/dev/null")
scan=$(best "$tlvscan" --archives --drive "C:=$work/tree" 'C:\' -BI -M)
empty=$(mktemp -d)
start_only=$(best "$tlvscan" --drive "C:=$empty" 'C:\' -BI -M)
rm -rf "$empty"
printf 'bsdtar -xOf: %.3f s\ntlvscan --archives: %.3f s (of which %.3f s starting and ending a run)\n' \
    "$unpack" "$scan" "$start_only"
printf 'ratio: %.2f (goal at most 1.5)\n' "$(echo "$scan / $unpack" | bc -l)"
