#!/bin/sh
# Counts the program's mutable globals two ways:
#   1. the variables its headers declare (extern, not const), listed with
#      their place, internal headers included;
#   2. the mutable data symbols of its libraries in a build (nm: bss and
#      data, local and global; vtables, typeinfo and guard variables left
#      out), per library.
#   scripts/count-globals.sh [BUILD_DIR]
# BUILD_DIR holds the static libraries (default build/test-release); without
# them the second count is left out.
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-$root/build/test-release}"
cd "$root"
libraries="platform host_link run_state console signatures run_services unpack filescan integrity disinfect integrity_run memscan bootrec driver"

# A declaration "extern T name...;" is mutable unless the object itself is
# const: "const T name" (no pointer) or "T* const name".
found=$(for dir in $libraries; do [ -d "$dir" ] && find "$dir" -name '*.h'; done | sort | xargs awk '
    /^[ \t]*extern[ \t]/ && !/constexpr/ && !/\(/ {
        line = $0
        sub(/\/\/.*/, "", line)
        sub(/^[ \t]*extern[ \t]+("C"[ \t]+)?/, "", line)
        if (line ~ /\*[ \t]*const[ \t]/) next
        if (line ~ /^const[ \t]/ && line !~ /\*/) next
        gsub(/[ \t]+/, " ", line)
        print FILENAME ":" FNR ": " line
    }')
if [ -n "$found" ]; then
    echo "$found"
    count=$(echo "$found" | wc -l)
else
    count=0
fi
echo "mutable globals declared in product headers: $count"

if ls "$build"/libplatform.a >/dev/null 2>&1; then
    total=0
    for lib in $libraries platform_host platform_sim; do
        [ -f "$build/lib$lib.a" ] || continue
        n=$(nm -C "$build/lib$lib.a" | awk '$2 ~ /^[BbDdVv]$/' | grep -cvE 'guard variable|vtable|typeinfo' || true)
        printf '  %-14s %s\n' "$lib" "$n"
        total=$((total + n))
    done
    echo "mutable data symbols in the libraries: $total"
fi
