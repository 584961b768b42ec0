#!/bin/sh
# Whole-tree batch scan speed beside the floor of the same machine and run.
#   benchmarks/tree_scan.sh [BUILD_DIR] [FILES]
# BUILD_DIR holds a Release tlvscan (default build/release); FILES program
# files are generated (default 20000). Prints files per second of the floor
# (open, read the first 1 KB and the last 4 KB, close) and of
# "tlvscan C:\ -BI -M", their ratio, the scan's peak resident memory, the
# time a run takes up to its first file (a tree of one file), the time of a
# run over a 1 MB jump-chain program beside a 1 MB plain one, and, where
# strace is installed, the system calls the scan makes per file. The same
# figures follow for a scan with --all-signatures (every public DOS-era
# scan string beside the built-in tables).
set -eu
build=${1:-build/release}
count=${2:-20000}
source_dir=$(cd "$(dirname "$0")" && pwd)
tlvscan=$build/tlvscan
[ -x "$tlvscan" ] || { echo "no $tlvscan: build it first" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
c++ -O2 -std=c++20 -o "$work/tree_floor" "$source_dir/tree_floor.cpp"
"$work/tree_floor" make "$work/tree" "$count"
"$work/tree_floor" make "$work/one" 1

# Warm the page cache once, then alternate floor and scan.
"$work/tree_floor" read "$work/tree" >/dev/null
best_floor=0
best_scan=0
best_all=0
for round in 1 2 3; do
    floor=$("$work/tree_floor" read "$work/tree" | sed 's/.*: \([0-9]*\) files.*/\1/')
    start=$(date +%s.%N)
    /usr/bin/time -f '%M' -o "$work/rss" "$tlvscan" --drive "C:=$work/tree" 'C:\' -BI -M >/dev/null 2>&1 || true
    end=$(date +%s.%N)
    scan=$(echo "$count / ($end - $start)" | bc -l | cut -d. -f1)
    echo "round $round: floor $floor files/s, scan $scan files/s, peak RSS $(cat "$work/rss") KB"
    start=$(date +%s.%N)
    /usr/bin/time -f '%M' -o "$work/rss-all" "$tlvscan" --all-signatures --drive "C:=$work/tree" 'C:\' -BI -M \
        >/dev/null 2>&1 || true
    end=$(date +%s.%N)
    all=$(echo "$count / ($end - $start)" | bc -l | cut -d. -f1)
    echo "round $round: scan with --all-signatures $all files/s, peak RSS $(cat "$work/rss-all") KB"
    [ "$floor" -gt "$best_floor" ] && best_floor=$floor
    [ "$scan" -gt "$best_scan" ] && best_scan=$scan
    [ "$all" -gt "$best_all" ] && best_all=$all
done
echo "best: floor $best_floor files/s, scan $best_scan files/s," \
     "ratio $(echo "100 * $best_scan / $best_floor" | bc)%"
echo "best with --all-signatures: $best_all files/s, $(echo "100 * $best_all / $best_scan" | bc)% of the scan," \
     "$(echo "100 * $best_all / $best_floor" | bc)% of the floor"

start=$(date +%s.%N)
"$tlvscan" --drive "C:=$work/one" 'C:\' -BI -M >/dev/null 2>&1 || true
end=$(date +%s.%N)
echo "one-file run (start-up to first file and its scan): $(echo "($end - $start) * 1000" | bc -l | cut -d. -f1) ms"
start=$(date +%s.%N)
"$tlvscan" --all-signatures --drive "C:=$work/one" 'C:\' -BI -M >/dev/null 2>&1 || true
end=$(date +%s.%N)
echo "one-file run with --all-signatures: $(echo "($end - $start) * 1000" | bc -l | cut -d. -f1) ms"

# A 1 MB program that is one long jump chain (E9 00 00 repeated) beside a
# 1 MB plain program: best of three runs of each, in ms.
mkdir -p "$work/chain" "$work/plain"
printf '\351\000\000' >"$work/link"
for step in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15 16 17 18 19; do
    cat "$work/link" "$work/link" >"$work/link2" && mv "$work/link2" "$work/link"
done
head -c 1048578 "$work/link" >"$work/chain/CHAIN.COM"
head -c 1048578 /dev/zero | tr '\000' '\220' >"$work/plain/PLAIN.COM"
for kind in chain plain; do
    best=
    for round in 1 2 3; do
        start=$(date +%s.%N)
        "$tlvscan" --drive "C:=$work/$kind" 'C:\' -BI -M >/dev/null 2>&1 </dev/null || true
        end=$(date +%s.%N)
        ms=$(echo "($end - $start) * 1000" | bc -l | cut -d. -f1)
        if [ -z "$best" ] || [ "$ms" -lt "$best" ]; then best=$ms; fi
    done
    echo "1 MB $kind program: $best ms"
done

if command -v strace >/dev/null 2>&1; then
    strace -f -c -o "$work/calls" "$tlvscan" --drive "C:=$work/tree" 'C:\' -BI -M >/dev/null 2>&1 </dev/null || true
    # Columns: % time, seconds, usecs/call, calls, [errors,] name.
    awk -v files="$count" '
        $NF == "total" { total = $4 }
        NR > 2 && $NF != "total" && $1 !~ /^-/ && $4 >= files / 10 { each = each sprintf(" %s %.1f", $NF, $4 / files) }
        END { if (total) printf "system calls per file: %.1f (%s )\n", total / files, each }' "$work/calls"
fi
