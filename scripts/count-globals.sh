#!/bin/sh
# Counts the program's mutable globals two ways:
#   1. the variables its headers declare (extern, not const), listed with
#      their place, internal headers included;
#   2. the mutable data objects of its libraries in a build (objdump: those
#      in .data, .bss and .data.rel.local, local and global; vtables,
#      typeinfo and guard variables left out), per library. Objects in
#      .data.rel.ro are const (tables of pointers, written only by the
#      loader's relocation) and are counted apart.
#   scripts/count-globals.sh [BUILD_DIR] [--list]
# --list also names each mutable data object.
# BUILD_DIR holds the static libraries (default build/test-release); without
# them the second count is left out.
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
build="$root/build/test-release"
list=0
for arg in "$@"; do
    case "$arg" in
    --list) list=1 ;;
    *) build="$arg" ;;
    esac
done
cd "$root"
libraries="platform host_link run_state console signatures run_services unpack filescan archives integrity disinfect integrity_run memscan bootrec driver"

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

# The data objects of a static library, one a line: "section<TAB>name".
data_objects() {
    objdump -t "$1" | c++filt | awk -F '\t' '
        $1 ~ / O \.(data|bss)/ {
            n = split($1, words, " ")
            name = $2
            sub(/^[0-9a-f]+ /, "", name)
            print words[n] "\t" name
        }' | grep -vE 'guard variable|vtable|typeinfo|VTT' || true
}

if ls "$build"/libplatform.a >/dev/null 2>&1; then
    total=0
    readonly_total=0
    for lib in $libraries platform_host platform_sim; do
        [ -f "$build/lib$lib.a" ] || continue
        objects=$(data_objects "$build/lib$lib.a")
        mutable=$(printf '%s\n' "$objects" | grep -vE '^\.data\.rel\.ro' | grep -c . || true)
        readonly=$(printf '%s\n' "$objects" | grep -cE '^\.data\.rel\.ro' || true)
        printf '  %-14s %s (and %s const after relocation)\n' "$lib" "$mutable" "$readonly"
        if [ "$list" = 1 ]; then
            printf '%s\n' "$objects" | grep -vE '^\.data\.rel\.ro' | grep . | sed 's/^/      /' || true
        fi
        total=$((total + mutable))
        readonly_total=$((readonly_total + readonly))
    done
    echo "mutable data objects in the libraries: $total (and $readonly_total const after relocation)"
fi
