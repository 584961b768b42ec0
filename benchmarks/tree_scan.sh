#!/bin/sh
# Whole-tree batch scan speed beside the floor of the same machine, in one run.
#   benchmarks/tree_scan.sh [BUILD_DIR] [FILES] [ROUNDS]
# BUILD_DIR holds a Release tlvscan (default build/release); FILES program
# files are generated (default 20000); ROUNDS interleaved rounds (default 5)
# give each figure as a median. Prints, each as a ratio to the floor (open,
# read the first 1 KB and the last 4 KB, close, per file): the scan
# "tlvscan C:\ -BI -M -S" (the self-check skipped, so the figure is the
# walk's own) as it runs by default, once more with its self-check, with
# --read-ahead and with
# --no-read-ahead where the program has them (and, where it reads ahead
# through io_uring, by its reader thread alone), and with --all-signatures
# (every public DOS-era scan string beside the built-in tables); the
# start-up figures of benchmarks/startup.sh (a run over a drive of one file
# beside a minimal C program that opens and reads one file, with and without
# the self-check and --all-signatures); the scan's peak resident memory; a
# 1 MB jump-chain
# program beside a 1 MB plain one; and, where strace is installed, the
# system calls the scan makes per file. The machine's load comes first and
# last: figures from a loaded machine are only comparable within one run.
set -eu
build=${1:-build/release}
count=${2:-20000}
rounds=${3:-5}
source_dir=$(cd "$(dirname "$0")" && pwd)
tlvscan=$build/tlvscan
[ -x "$tlvscan" ] || { echo "no $tlvscan: build it first" >&2; exit 2; }
echo "load before: $(uptime)"

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
c++ -O2 -std=c++20 -o "$work/tree_floor" "$source_dir/tree_floor.cpp"
"$work/tree_floor" make "$work/tree" "$count"

read_ahead=false
if "$tlvscan" --help 2>&1 | grep -q -- '--no-read-ahead'; then
    read_ahead=true
fi

# Milliseconds of one run of the command.
ms() {
    start=$(date +%s%N)
    "$@" >/dev/null 2>&1 </dev/null || true
    end=$(date +%s%N)
    echo $(( (end - start) / 1000000 ))
}
scan() { "$tlvscan" "$@" 'C:\' -BI -M -S; }
checked_scan() { "$tlvscan" "$@" 'C:\' -BI -M; }
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
ratio() { echo "scale=2; $1 / $2" | bc; }

# Warm the page cache once, then interleave the runs of every round.
"$work/tree_floor" read "$work/tree" >/dev/null
scan --drive "C:=$work/tree" >/dev/null 2>&1 </dev/null || true
: >"$work/floor"; : >"$work/scan"; : >"$work/checked"; : >"$work/ahead"; : >"$work/thread"; : >"$work/plain"; : >"$work/all"
for round in $(seq "$rounds"); do
    ms "$work/tree_floor" read "$work/tree" >>"$work/floor"
    ms scan --drive "C:=$work/tree" >>"$work/scan"
    ms checked_scan --drive "C:=$work/tree" >>"$work/checked"
    if [ "$read_ahead" = true ]; then
        ms scan --read-ahead --drive "C:=$work/tree" >>"$work/ahead"
        ms scan --read-ahead=thread --drive "C:=$work/tree" >>"$work/thread"
        ms scan --no-read-ahead --drive "C:=$work/tree" >>"$work/plain"
    fi
    ms scan --all-signatures --drive "C:=$work/tree" >>"$work/all"
done
floor=$(median <"$work/floor")
scan_ms=$(median <"$work/scan")
checked_ms=$(median <"$work/checked")
all_ms=$(median <"$work/all")
[ "$floor" -gt 0 ] || floor=1
echo "files: $count, medians of $rounds interleaved rounds"
echo "floor: $floor ms ($(( count * 1000 / floor )) files/s)"
echo "scan (-BI -M -S): $scan_ms ms, $(ratio "$scan_ms" "$floor")x the floor"
echo "scan with its self-check (-BI -M): $checked_ms ms, $(ratio "$checked_ms" "$floor")x the floor"
if [ "$read_ahead" = true ]; then
    ahead_ms=$(median <"$work/ahead")
    thread_ms=$(median <"$work/thread")
    plain_ms=$(median <"$work/plain")
    echo "scan --read-ahead: $ahead_ms ms, $(ratio "$ahead_ms" "$floor")x the floor"
    echo "scan --read-ahead by the reader thread alone (--read-ahead=thread): $thread_ms ms," \
         "$(ratio "$thread_ms" "$floor")x the floor"
    echo "scan --no-read-ahead: $plain_ms ms, $(ratio "$plain_ms" "$floor")x the floor"
else
    echo "scan --no-read-ahead: not in this program (no read-ahead)"
fi
echo "scan --all-signatures: $all_ms ms, $(ratio "$all_ms" "$floor")x the floor," \
     "$(ratio "$all_ms" "$scan_ms")x the scan"
# Start-ups take a millisecond or a few: timed with many starts a round.
"$source_dir/startup.sh" "$build" "$rounds" | grep -v '^load '

/usr/bin/time -f '%M' -o "$work/rss" "$tlvscan" --drive "C:=$work/tree" 'C:\' -BI -M -S >/dev/null 2>&1 </dev/null || true
/usr/bin/time -f '%M' -o "$work/rss-all" "$tlvscan" --all-signatures --drive "C:=$work/tree" 'C:\' -BI -M -S \
    >/dev/null 2>&1 </dev/null || true
echo "peak RSS: scan $(cat "$work/rss") KB, with --all-signatures $(cat "$work/rss-all") KB"

# A 1 MB program that is one long jump chain (E9 00 00 repeated) beside a
# 1 MB plain program: the median of the rounds of each, in ms.
mkdir -p "$work/chain" "$work/plain-program"
printf '\351\000\000' >"$work/link"
for step in $(seq 19); do
    cat "$work/link" "$work/link" >"$work/link2" && mv "$work/link2" "$work/link"
done
head -c 1048578 "$work/link" >"$work/chain/CHAIN.COM"
head -c 1048578 /dev/zero | tr '\000' '\220' >"$work/plain-program/PLAIN.COM"
for kind in chain plain-program; do
    : >"$work/$kind-ms"
    for round in $(seq "$rounds"); do
        ms scan --drive "C:=$work/$kind" >>"$work/$kind-ms"
    done
    echo "1 MB $kind: $(median <"$work/$kind-ms") ms"
done

if command -v strace >/dev/null 2>&1; then
    no_read_ahead=
    [ "$read_ahead" = true ] && no_read_ahead=--no-read-ahead
    for switches in "" "--all-signatures" $no_read_ahead "own-thread"; do
        # "own-thread": the default scan, counting the calls of the thread
        # that scans alone (a reader thread's are counted in the others).
        follow=-f
        if [ "$switches" = own-thread ]; then
            follow=
            switches=
            what="scan, its own thread"
        else
            what=${switches:-scan}
        fi
        # shellcheck disable=SC2086 # the switches are words
        strace $follow -c -o "$work/calls" "$tlvscan" $switches --drive "C:=$work/tree" 'C:\' -BI -M -S \
            >/dev/null 2>&1 </dev/null || true
        # Columns: % time, seconds, usecs/call, calls, [errors,] name.
        awk -v files="$count" -v what="$what" '
            $NF == "total" { total = $4 }
            NR > 2 && $NF != "total" && $1 !~ /^-/ && $4 >= files / 10 { each = each sprintf(" %s %.2f", $NF, $4 / files) }
            END { if (total) printf "system calls per file, %s: %.2f (%s ); the floor makes 4 or 5\n", what, total / files, each }' \
            "$work/calls"
    done
fi
echo "load after: $(uptime)"
