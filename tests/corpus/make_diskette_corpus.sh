#!/bin/sh
# Makes the seed images of the per-format diskette fuzzers with mtools and
# LibDsk's dsktrans: a blank and a filled 360 KB diskette as TeleDisk,
# CopyQM and ImageDisk, and as extended CPC DSK cut to its first two
# cylinders (that format stores every byte; a whole diskette would slow
# each run). The damaged seeds (td0-byte25, cqm-cut) are kept as they are.
set -eu
here="$(cd "$(dirname "$0")" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
for kind in blank files; do
    dd if=/dev/zero of="$work/$kind.img" bs=1024 count=360 2>/dev/null
    mformat -i "$work/$kind.img" -f 360 -v SEEDS ::
done
i=0
while [ $i -lt 40 ]; do printf 'hello world\r\n'; i=$((i + 1)); done >"$work/HELLO.TXT"
seq 1 900 | tr '\n' ' ' | head -c 3000 >"$work/PROG.COM"
mcopy -i "$work/files.img" "$work/HELLO.TXT" "$work/PROG.COM" ::
for type in tele copyqm imd; do
    mkdir -p "$here/diskette_$type"
    for kind in blank files; do
        dsktrans -itype raw -otype $type "$work/$kind.img" "$here/diskette_$type/${kind}360.$type" >/dev/null
    done
done
mkdir -p "$here/diskette_edsk"
for kind in blank files; do
    dsktrans -itype raw -otype edsk -last 1 "$work/$kind.img" "$here/diskette_edsk/$kind-2cyl.edsk" >/dev/null
done
cp "$here/diskette_edsk/files-2cyl.edsk" "$here/diskette_format/"
