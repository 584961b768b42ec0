#!/bin/bash
# Whole-file scan speed on large real programs, with and without the extra
# signatures: the shared libraries of /usr/lib (or the files of the given
# directories whose names match --name) as 8.3-named hard links (copies
# where links fail) under one drive, scanned with -A -BI, in interleaved
# rounds. Prints the median time of the built-in scan and of the
# --all-signatures scan, their ratio, the start-up of each (a run over a
# drive of one small file), and the load of the machine before and after:
# figures of a loaded machine are comparable only within one run.
#   benchmarks/library_scan.sh [--binary PATH] [--rounds N] [--bytes MB] [--name GLOB] [--keep DIR] [SOURCE_DIR...]
# --bytes caps the corpus (default 448 MB, files taken in name order);
# --name '*' takes every file of the directories (Windows programs, ROMs);
# --keep DIR makes the corpus in DIR and keeps it, or reuses it when it
# already holds one.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
binary="$root/build/test-release/tlvscan"
rounds=7
megabytes=448
name_glob='*.so*'
keep=""
sources=()
while [ "$#" -gt 0 ]; do
    case "$1" in
    --binary) binary="$2"; shift ;;
    --rounds) rounds="$2"; shift ;;
    --bytes) megabytes="$2"; shift ;;
    --name) name_glob="$2"; shift ;;
    --keep) keep="$2"; shift ;;
    -h | --help) sed -n '2,14p' "$0"; exit 0 ;;
    -*) echo "library_scan.sh: unknown option $1" >&2; exit 2 ;;
    *) sources+=("$1") ;;
    esac
    shift
done
[ -x "$binary" ] || { echo "library_scan.sh: no $binary: build it first" >&2; exit 2; }
# The runs start in a directory of their own: a relative path is taken from here.
binary=$(realpath "$binary")
[ "${#sources[@]}" -gt 0 ] || sources=(/usr/lib)
echo "load before: $(uptime)"

if [ -n "$keep" ]; then
    work="$keep"
    mkdir -p "$work"
else
    work="$(mktemp -d /tmp/library-scan.XXXXXX)"
    trap 'rm -rf "$work"' EXIT
fi
corpus="$work/corpus"
if [ ! -s "$work/corpus.bytes" ]; then
    rm -rf "$corpus"
    mkdir -p "$corpus"
    limit=$((megabytes * 1024 * 1024))
    n=0
    bytes=0
    while IFS= read -r -d '' f; do
        size=$(stat -c %s "$f")
        [ $((bytes + size)) -le "$limit" ] || continue
        [ -r "$f" ] || continue
        if [ $((n % 500)) -eq 0 ]; then
            sub="$corpus/$(printf 'D%04d' $((n / 500 + 1)))"
            mkdir -p "$sub"
        fi
        n=$((n + 1))
        name="$(printf 'F%07d.DLL' "$n")"
        ln "$f" "$sub/$name" 2>/dev/null || cp "$f" "$sub/$name"
        bytes=$((bytes + size))
    done < <(find "${sources[@]}" -xdev -type f -name "$name_glob" -print0 2>/dev/null | sort -z)
    echo "$n $bytes" >"$work/corpus.bytes"
fi
read -r files bytes <"$work/corpus.bytes"
echo "corpus: $files files, $((bytes / 1024 / 1024)) MB"
mkdir -p "$work/one" "$work/run"
head -c 4096 /dev/zero >"$work/one/ONE.COM"

# Milliseconds of one run of the scan.
ms() {
    local start end
    start=$(date +%s%N)
    (cd "$work/run" && "$binary" "$@" -BI </dev/null >/dev/null 2>&1) || true
    end=$(date +%s%N)
    echo $(((end - start) / 1000000))
}
median() { sort -n | awk '{ v[NR] = $1 } END { print v[int((NR + 1) / 2)] }'; }
ratio() { awk -v a="$1" -v b="$2" 'BEGIN { printf "%.2f", a / b }'; }

# Warm the page cache, then interleave the runs of every round.
ms --drive "D:=$corpus" -- 'D:\' -A >/dev/null
: >"$work/builtin"; : >"$work/all"; : >"$work/start"; : >"$work/start-all"
for _ in $(seq "$rounds"); do
    ms --drive "D:=$corpus" -- 'D:\' -A >>"$work/builtin"
    ms --all-signatures --drive "D:=$corpus" -- 'D:\' -A >>"$work/all"
    ms --drive "D:=$work/one" -- 'D:\' -A >>"$work/start"
    ms --all-signatures --drive "D:=$work/one" -- 'D:\' -A >>"$work/start-all"
done
builtin=$(median <"$work/builtin")
all=$(median <"$work/all")
start=$(median <"$work/start")
start_all=$(median <"$work/start-all")
echo "scan, built-in:          $builtin ms (rounds: $(tr '\n' ' ' <"$work/builtin"))"
echo "scan, --all-signatures:  $all ms (rounds: $(tr '\n' ' ' <"$work/all"))"
echo "ratio:                   $(ratio "$all" "$builtin")"
echo "start-up, built-in:      $start ms; --all-signatures: $start_all ms; ratio $(ratio "$start_all" "$((start > 0 ? start : 1))")"
echo "load after: $(uptime)"
