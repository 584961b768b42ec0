#!/bin/sh
# tlvscan-collection with 8 jobs against 1 job on the same box of diskette
# images, items per second side by side, with the processors and the load.
#   benchmarks/collection_scan.sh [BUILD_DIR] [IMAGES]
# BUILD_DIR holds a Release tlvscan and tlvscan-collection (default
# build/release); IMAGES 160 KB diskettes (default 600) are made with
# mkfs.fat and mtools, one in ten carrying the test virus. Each run starts
# from an empty database. "processors busy" is the CPU time the scan and
# its runs used over the wall time: on a loaded machine it shows how much
# of the machine the eight runs could get.
set -eu
build=${1:-build/release}
count=${2:-600}
collection=$build/tlvscan-collection
[ -x "$collection" ] && [ -x "$build/tlvscan" ] || { echo "no $collection or $build/tlvscan: build them first" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
printf '\303\220\220' > "$work/GAME.COM"
# ret, then the test virus's 24 pattern bytes
printf '\303\103\215\226\204\003\315\041\303\133\135\264\100\215\226\003\001\271\312\001\315\041\123\125\260' > "$work/PLAY.COM"
mkfs.fat -C "$work/blank.img" 160 >/dev/null
mcopy -i "$work/blank.img" "$work/GAME.COM" ::GAME.COM
i=0
while [ "$i" -lt "$count" ]; do
    image=$(printf '%s/disk%04d.img' "$work" "$i")
    cp "$work/blank.img" "$image"
    [ $((i % 10)) -eq 3 ] && mcopy -i "$image" "$work/PLAY.COM" ::PLAY.COM
    echo "$image" >> "$work/items.txt"
    i=$((i + 1))
done

# The CPU time of every process this shell has waited for, in seconds.
child_cpu() {
    awk -v tick="$(getconf CLK_TCK)" '{ print ($16 + $17) / tick }' "/proc/$$/stat"
}

# Sets rate, the items/s of one scan with the given job count, and busy,
# how many processors' worth of CPU time it and its runs got (CPU seconds
# over wall seconds). Run in this shell, so that its children's times
# reach it.
measure() {
    rm -f "$work/box.db" "$work/box.db-wal" "$work/box.db-shm"
    cpu_before=$(child_cpu)
    start=$(date +%s.%N)
    "$collection" scan --db "$work/box.db" --jobs "$1" "@$work/items.txt" > "$work/out" 2>/dev/null
    end=$(date +%s.%N)
    cpu_after=$(child_cpu)
    grep -q "^$count items: $count scanned" "$work/out" || { echo "the scan did not scan $count items:" >&2; cat "$work/out" >&2; exit 1; }
    rate=$(echo "$count / ($end - $start)" | bc -l)
    busy=$(echo "($cpu_after - $cpu_before) / ($end - $start)" | bc -l)
}

load_before=$(cut -d' ' -f1-3 /proc/loadavg)
measure 8   # warm the page cache
measure 1
one=$rate one_busy=$busy
measure 8
eight=$rate eight_busy=$busy
printf 'processors: %s   load average before: %s   after: %s\n' "$(nproc)" "$load_before" "$(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-6s %10s %22s\n' "jobs" "items/s" "processors busy"
printf '%-6s %10.1f %22.2f\n' 1 "$one" "$one_busy" 8 "$eight" "$eight_busy"
printf 'speed-up %8.2fx\n' "$(echo "$eight / $one" | bc -l)"
