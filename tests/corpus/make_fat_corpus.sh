#!/bin/sh
# Makes the seed images of the FAT fuzzer with dosfstools, sfdisk and mtools:
# diskettes and partitioned hard disks, FAT12, FAT16 and FAT32, with directories,
# long names, hidden and deleted entries and a fragmented file. Trailing
# zero bytes are cut off (the exercise pads an image to its stated size),
# so the seeds stay small.
set -eu
out="$(cd "$(dirname "$0")" && pwd)/fat"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT
mkdir -p "$out"
printf 'hello' > "$work/a.txt"
head -c 3000 /dev/urandom > "$work/b.bin"
head -c 700 /dev/urandom > "$work/c.com"

fill() {   # image[@@offset]
    m="-i $1"
    mmd $m ::/DIR ::/DIR/SUB
    mcopy $m "$work/a.txt" ::/A.TXT
    mcopy $m "$work/b.bin" ::/DIR/B.BIN
    mcopy $m "$work/c.com" "::/DIR/SUB/Long name.com"
    mcopy $m "$work/c.com" ::/HID.COM
    mattrib $m +h +s ::/HID.COM
    mcopy $m "$work/c.com" ::/GONE.COM
    mdel $m ::/A.TXT
    mcopy $m "$work/b.bin" ::/FRAG.BIN
    mcopy $m "$work/a.txt" ::/A.TXT
}

trim() {   # cuts trailing zero bytes
    python3 -c 'import sys; p=sys.argv[1]; b=open(p,"rb").read().rstrip(b"\0"); open(p,"wb").write(b)' "$1"
}

rm -f "$out"/*
mkfs.fat -C -n SEED "$out/fat12-64k.img" 64 >/dev/null
fill "$out/fat12-64k.img"
mkfs.fat -C "$out/fat12-empty.img" 64 >/dev/null
mkfs.fat -C -F 16 -s 1 "$out/fat16-3m.img" 3000 >/dev/null
fill "$out/fat16-3m.img"
# A hard disk: partition record, FAT16 partition from sector 63.
head -c $((63 * 512 + 3000 * 1024)) /dev/zero > "$out/hd-fat16.img"
printf ',,6\n' | /usr/sbin/sfdisk -q "$out/hd-fat16.img" >/dev/null 2>&1 || python3 - "$out/hd-fat16.img" <<'PY'
import struct, sys
p = sys.argv[1]
with open(p, "r+b") as f:
    f.seek(0, 2)
    sectors = f.tell() // 512 - 63
    entry = bytes([0x80, 1, 1, 0, 0x06, 15, 63, 0]) + struct.pack("<II", 63, sectors)
    f.seek(0x1BE); f.write(entry); f.seek(510); f.write(b"\x55\xAA")
PY
mkfs.fat -F 16 -s 1 --offset 63 "$out/hd-fat16.img" 3000 >/dev/null
fill "$out/hd-fat16.img@@32256"
# FAT32: a superfloppy (a volume from sector 0) of the fewest clusters
# mtools takes for FAT32; the FATs make most of the seed.
mkfs.fat -F 32 -s 1 -C "$out/fat32-33m.img" 33800 >/dev/null 2>&1
fill "$out/fat32-33m.img"
# A hard disk with a primary partition and an extended one holding two
# logical drives, the second without a file system.
head -c $((3000 * 512)) /dev/zero > "$out/hd-extended.img"
printf 'label: dos\nstart=63, size=500, type=1\nstart=600, type=5\nstart=700, size=500, type=1\nstart=1300, size=1600, type=6\n' |
    /usr/sbin/sfdisk -q "$out/hd-extended.img"
mkfs.fat -F 12 --offset 63 "$out/hd-extended.img" 250 >/dev/null 2>&1
mkfs.fat -F 12 --offset 700 "$out/hd-extended.img" 250 >/dev/null 2>&1
fill "$out/hd-extended.img@@$((63 * 512))"
fill "$out/hd-extended.img@@$((700 * 512))"
for image in "$out"/*.img; do
    fsck.fat -n "$image" >/dev/null 2>&1 || case "$image" in *hd-*) ;; *) echo "unclean: $image" >&2; exit 1;; esac
    trim "$image"
done
ls -l "$out"
