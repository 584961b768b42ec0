#!/bin/sh
# The same tree scanned as a host directory and as a FAT16 disk image, files
# per second side by side.
#   benchmarks/image_scan.sh [BUILD_DIR] [FILES]
# BUILD_DIR holds a Release tlvscan (default build/release); FILES program
# files are generated (default 2500) into a directory and copied by mtools
# into a FAT16 image made by mkfs.fat. Both runs are "C:\ -BI -M" with the
# report sent to another drive, so that the image stays unchanged.
set -eu
build=${1:-build/release}
count=${2:-2500}
source_dir=$(cd "$(dirname "$0")" && pwd)
tlvscan=$build/tlvscan
[ -x "$tlvscan" ] || { echo "no $tlvscan: build it first" >&2; exit 2; }

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
c++ -O2 -std=c++20 -o "$work/tree_floor" "$source_dir/tree_floor.cpp"
"$work/tree_floor" make "$work/tree" "$count"
mkdir "$work/logs"
kilobytes=$(du -sk "$work/tree" | cut -f1)
size=$(( kilobytes * 3 / 2 + 16384 ))
# FAT16 holds at most 65524 clusters: 4 KB clusters up to 256 MB, 32 KB beyond.
per_cluster=8
[ "$size" -gt 250000 ] && per_cluster=64
mkfs.fat -C -F 16 -s "$per_cluster" "$work/tree.img" "$size" >/dev/null
mcopy -s -i "$work/tree.img" "$work/tree"/* ::/
sum_before=$(sha256sum "$work/tree.img" | cut -d' ' -f1)

rate() {   # files/s of one scan with the given drive options
    start=$(date +%s.%N)
    "$tlvscan" "$@" --drive "D:=$work/logs" 'C:\' -BI -M '-RD:\TLVSCAN.LOG' >"$work/out" 2>&1 || true
    end=$(date +%s.%N)
    grep -q "$count files examined" "$work/out" || { echo "scan did not examine $count files:" >&2; tail -5 "$work/out" >&2; exit 1; }
    echo "$count / ($end - $start)" | bc -l | cut -d. -f1
}

# Warm the page cache once, then alternate the two.
rate --drive "C:=$work/tree" >/dev/null
rate --disk "C:=$work/tree.img" >/dev/null
best_directory=0
best_image=0
for round in 1 2 3; do
    directory=$(rate --drive "C:=$work/tree")
    image=$(rate --disk "C:=$work/tree.img")
    echo "round $round: directory $directory files/s, FAT16 image $image files/s"
    [ "$directory" -gt "$best_directory" ] && best_directory=$directory
    [ "$image" -gt "$best_image" ] && best_image=$image
done
echo "best: directory $best_directory files/s, FAT16 image $best_image files/s," \
     "image $(echo "100 * $best_image / $best_directory" | bc)% of the directory"
[ "$(sha256sum "$work/tree.img" | cut -d' ' -f1)" = "$sum_before" ] || echo "the image changed!" >&2
