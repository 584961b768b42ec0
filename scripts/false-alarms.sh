#!/bin/bash
# Scans real code for false alarms: every file of /usr/lib and /usr/bin and
# the x86 firmware, boot loaders and Windows programs that Debian packages
# ship, each file as an 8.3-named copy (a hard link where the file system
# allows) under a drive of its own, with -A, once with the built-in
# signatures only and once with --all-signatures. Prints, for each source,
# the files, the bytes and the hits by where the signature came from
# (builtin / extra), then every built-in hit.
#
#   scripts/false-alarms.sh [--install] [--keep] [--binary PATH] [--work DIR] [SOURCE...]
#
#   --install     install the Debian packages that ship the scanned files
#                 (apt-get, needs root); without it a missing package is named
#                 and its source skipped
#   --keep        keep the work directory (copies, findings files, logs)
#   --binary      the tlvscan to run (default build/test-release/tlvscan,
#                 else build/release/tlvscan)
#   --work        where the copies go (default a new directory in /tmp)
#   SOURCE        only these sources (names as in the table below)
#
# Exit status: 0 when no built-in signature fired, 1 when one did, 2 on a
# usage or set-up error.
set -uo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"

install=0
keep=0
binary=""
work=""
only=()
while [ "$#" -gt 0 ]; do
    case "$1" in
    --install) install=1 ;;
    --keep) keep=1 ;;
    --binary) binary="$2"; shift ;;
    --work) work="$2"; shift ;;
    -h | --help) sed -n '2,22p' "$0"; exit 0 ;;
    -*) echo "false-alarms.sh: unknown option $1" >&2; exit 2 ;;
    *) only+=("$1") ;;
    esac
    shift
done

if [ -z "$binary" ]; then
    for candidate in "$root/build/test-release/tlvscan" "$root/build/release/tlvscan"; do
        if [ -x "$candidate" ]; then binary="$candidate"; break; fi
    done
fi
if [ -z "$binary" ] || [ ! -x "$binary" ]; then
    echo "false-alarms.sh: no tlvscan binary; build one (cmake --preset release && cmake --build --preset release) or give --binary" >&2
    exit 2
fi

# Source name, the packages that ship it (blank: no package), and the
# places: a directory, or pkg:NAME for every file the package lists.
sources=(
    "usr-lib||/usr/lib"
    "usr-bin||/usr/bin"
    "qemu-roms|qemu-system-data ipxe-qemu|pkg:qemu-system-data pkg:ipxe-qemu"
    "seabios|seabios|pkg:seabios"
    "ipxe|ipxe|pkg:ipxe"
    "syslinux|syslinux syslinux-common isolinux pxelinux|pkg:syslinux pkg:syslinux-common pkg:isolinux pkg:pxelinux"
    "grub-pc-bin|grub-pc-bin|pkg:grub-pc-bin"
    "memtest86+|memtest86+|pkg:memtest86+"
    "wine|wine wine64 libwine|pkg:wine pkg:wine64 pkg:libwine"
    "mingw-w64|mingw-w64|pkgs:mingw-w64"
)

installed() { dpkg-query -W -f '${db:Status-Status}' "$1" 2>/dev/null | grep -qx installed; }

if [ "$install" -eq 1 ]; then
    wanted=()
    for entry in "${sources[@]}"; do
        IFS='|' read -r _ packages _ <<<"$entry"
        for p in $packages; do installed "$p" || wanted+=("$p"); done
    done
    if [ "${#wanted[@]}" -gt 0 ]; then
        echo "false-alarms.sh: installing ${wanted[*]}" >&2
        DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${wanted[@]}" >&2
    fi
fi

if [ -z "$work" ]; then
    work="$(mktemp -d /tmp/false-alarms.XXXXXX)"
else
    mkdir -p "$work"
fi
if [ "$keep" -eq 0 ]; then
    trap 'rm -rf "$work"' EXIT
fi

# Regular files of a place, one a line (symbolic links and other objects
# left out; a package's listing gives directories and links too).
list_place() {
    case "$1" in
    pkg:*) dpkg -L "${1#pkg:}" 2>/dev/null | while IFS= read -r f; do [ -f "$f" ] && [ ! -L "$f" ] && printf '%s\n' "$f"; done ;;
    pkgs:*)
        # Every installed package of that family (the mingw-w64 tool chain
        # comes as many packages).
        dpkg-query -W -f '${Package} ${db:Status-Status}\n' 2>/dev/null | awk -v p="${1#pkgs:}" '$2 == "installed" && index($1, p) > 0 {print $1}' |
            while IFS= read -r pkg; do list_place "pkg:$pkg"; done
        ;;
    *) [ -d "$1" ] && find "$1" -xdev -type f 2>/dev/null ;;
    esac
}

# The extension of a copy: the scanned file's last one when it can be a DOS
# extension (1-3 letters or digits), upper case; else none.
dos_extension() {
    local base="${1##*/}" ext
    case "$base" in
    *.*) ext="${base##*.}" ;;
    *) return 0 ;;
    esac
    if [[ "$ext" =~ ^[A-Za-z0-9]{1,3}$ ]]; then printf '.%s' "${ext^^}"; fi
}

# Copies the listed files into dir as D0001\F0000001.EXT ..., 500 a
# directory; prints the file count and the byte count.
make_copies() {
    local list="$1" dir="$2" n=0 bytes=0 sub="" f size name
    mkdir -p "$dir"
    while IFS= read -r f; do
        [ -r "$f" ] || continue
        if [ $((n % 500)) -eq 0 ]; then
            sub="$dir/$(printf 'D%04d' $((n / 500 + 1)))"
            mkdir -p "$sub"
        fi
        n=$((n + 1))
        name="$(printf 'F%07d' "$n")$(dos_extension "$f")"
        ln "$f" "$sub/$name" 2>/dev/null || cp "$f" "$sub/$name"
        printf '%s\t%s\n' "${name%%.*}" "$f" >>"$dir.map"
        size=$(stat -c %s "$f")
        bytes=$((bytes + size))
    done <"$list"
    printf '%s %s\n' "$n" "$bytes"
}

# Hits of a findings file, by signature source: "builtin extra".
count_hits() {
    local file="$1"
    local builtin extra
    builtin=$(grep -c '"type":"finding".*"source":"builtin"' "$file" || true)
    extra=$(grep -c '"type":"finding".*"source":"extra"' "$file" || true)
    printf '%s %s\n' "$builtin" "$extra"
}

# One scan of dir as drive D:; findings to out.
run_scan() {
    local dir="$1" out="$2" log="$3"
    shift 3
    local run="$work/run"
    mkdir -p "$run"
    (cd "$run" && "$binary" "$@" --findings "$out" --drive "D:=$dir" -- 'D:\' -A -BI </dev/null >"$log" 2>&1) || true
    if ! grep -q '"type":"summary"' "$out" 2>/dev/null; then
        echo "false-alarms.sh: the scan of $dir did not finish (see $log)" >&2
    fi
}

printf '%-12s %8s %14s %10s %10s %10s\n' "source" "files" "bytes" "builtin" "all:built" "all:extra"
total_files=0
total_bytes=0
total_builtin=0
total_all_builtin=0
total_all_extra=0
report="$work/builtin-hits.txt"
: >"$report"
for entry in "${sources[@]}"; do
    IFS='|' read -r name packages places <<<"$entry"
    if [ "${#only[@]}" -gt 0 ] && [[ ! " ${only[*]} " == *" $name "* ]]; then
        continue
    fi
    missing=""
    for p in $packages; do installed "$p" || missing="$missing $p"; done
    if [ -n "$missing" ] && [ "$name" != "mingw-w64" ]; then
        printf '%-12s not installed:%s (run with --install)\n' "$name" "$missing"
        continue
    fi
    list="$work/$name.list"
    : >"$list"
    : >"$work/$name.map"
    for place in $places; do list_place "$place" >>"$list"; done
    sort -u -o "$list" "$list"
    if [ ! -s "$list" ]; then
        printf '%-12s no files (run with --install)\n' "$name"
        continue
    fi
    read -r files bytes < <(make_copies "$list" "$work/$name")
    run_scan "$work/$name" "$work/$name.builtin.jsonl" "$work/$name.builtin.log"
    run_scan "$work/$name" "$work/$name.all.jsonl" "$work/$name.all.log" --all-signatures
    read -r builtin _ < <(count_hits "$work/$name.builtin.jsonl")
    read -r all_builtin all_extra < <(count_hits "$work/$name.all.jsonl")
    printf '%-12s %8s %14s %10s %10s %10s\n' "$name" "$files" "$bytes" "$builtin" "$all_builtin" "$all_extra"
    total_files=$((total_files + files))
    total_bytes=$((total_bytes + bytes))
    total_builtin=$((total_builtin + builtin))
    total_all_builtin=$((total_all_builtin + all_builtin))
    total_all_extra=$((total_all_extra + all_extra))
    # Each built-in hit with the file it was in (the copy's name leads back
    # to the file it was copied from through the list: F0000123 is its
    # 123rd line).
    for kind in builtin all; do
        grep '"type":"finding".*"source":"builtin"' "$work/$name.$kind.jsonl" 2>/dev/null |
            sed -n 's/.*"dos_path":"\([^"]*\)".*"virus":"\([^"]*\)".*/\1 \2/p' |
            while read -r path virus; do
                copy="$(printf '%s' "$path" | grep -o 'F[0-9]\{7\}' | tail -n 1)"
                original="$(awk -F '\t' -v c="$copy" '$1 == c {print $2; exit}' "$work/$name.map")"
                printf '%s (%s): %s in %s\n' "$name" "$kind" "$virus" "$original" >>"$report"
            done
    done
done
printf '%-12s %8s %14s %10s %10s %10s\n' "total" "$total_files" "$total_bytes" "$total_builtin" "$total_all_builtin" \
    "$total_all_extra"
echo
echo "builtin: built-in signatures only; all: with --all-signatures (hits of built-in and of extra records)"
if [ -s "$report" ]; then
    echo
    echo "Built-in hits:"
    cat "$report"
fi
if [ "$keep" -eq 1 ]; then
    echo "work directory: $work"
fi
[ "$total_builtin" -eq 0 ] && [ "$total_all_builtin" -eq 0 ]
