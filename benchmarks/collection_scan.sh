#!/bin/sh
# tlvscan-collection with 8 jobs against 1 job on the same box of diskette
# images, items per second side by side, with the processors and the load.
#   benchmarks/collection_scan.sh [BUILD_DIR] [IMAGES]
# BUILD_DIR holds a Release tlvscan and tlvscan-collection (default
# build/release); IMAGES 160 KB diskettes (default 600) are made with
# mkfs.fat and mtools, one in ten carrying the test virus. Each run starts
# from an empty database.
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

rate() {   # items/s of one scan with the given job count
    rm -f "$work/box.db" "$work/box.db-wal" "$work/box.db-shm"
    start=$(date +%s.%N)
    "$collection" scan --db "$work/box.db" --jobs "$1" "@$work/items.txt" > "$work/out" 2>/dev/null
    end=$(date +%s.%N)
    grep -q "^$count items: $count scanned" "$work/out" || { echo "the scan did not scan $count items:" >&2; cat "$work/out" >&2; exit 1; }
    echo "$count / ($end - $start)" | bc -l
}

rate 8 >/dev/null   # warm the page cache
one=$(rate 1)
eight=$(rate 8)
printf 'processors: %s   load average before: %s\n' "$(nproc)" "$(cut -d' ' -f1-3 /proc/loadavg)"
printf '%-10s %12s\n' "jobs" "items/s"
printf '%-10s %12.1f\n' 1 "$one" 8 "$eight"
printf 'speed-up   %12.2fx\n' "$(echo "$eight / $one" | bc -l)"
printf 'load average after: %s\n' "$(cut -d' ' -f1-3 /proc/loadavg)"
