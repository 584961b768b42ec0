#!/bin/sh
# Layering checks: only platform/host touches the host; internal headers stay
# inside their directory; the libraries, as their files include one another,
# depend on each other without a cycle.
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
status=0
hostish='#include <(unistd|fcntl|termios|dirent|signal|poll)\.h>|#include <sys/|#include <filesystem>|[^a-z_](fopen|fread|fwrite|fclose|fgets|fputs|printf|puts|getchar)\('
bad=$(grep -rlE "$hostish" driver signatures memscan bootrec disinfect integrity integrity_run filescan unpack console platform/*.cpp platform/*.h platform/simulated 2>/dev/null || true)
if [ -n "$bad" ]; then
    echo "host headers outside platform/host:"; echo "$bad"; status=1
fi
for dir in driver signatures memscan bootrec disinfect integrity integrity_run filescan unpack console platform; do
    other=$(grep -rlE "#include \"$dir/internal/" --include='*.cpp' --include='*.h' . 2>/dev/null | grep -v "^\./$dir/" | grep -v '^\./tests/' || true)
    if [ -n "$other" ]; then
        echo "$dir/internal included from outside:"; echo "$other"; status=1
    fi
done

# Every product file belongs to one library: its top-level directory's, or
# for driver/ one of the two lower layers CMakeLists.txt lists (run_state,
# run_services) or else the program flow (driver). An include makes the
# including file's library depend on the included file's.
layer_files() {
    awk -v name="$1_files" '
        $0 ~ "^set\\(" name "( |$)" { listing = 1; sub("^set\\(" name, "") }
        listing { line = $0; ended = sub(/\).*$/, "", line); printf "%s ", line; if (ended) listing = 0 }' CMakeLists.txt |
        tr -s ' \t' '  ' | sed 's/^ //; s/ $//'
}
run_state=$(layer_files run_state)
run_services=$(layer_files run_services)
if [ -z "$run_state" ] || [ -z "$run_services" ]; then
    echo "CMakeLists.txt lists no run_state_files or run_services_files"; status=1
fi
for file in $run_state $run_services; do
    if [ ! -f "driver/$file" ]; then
        echo "CMakeLists.txt lists driver/$file, which does not exist"; status=1
    fi
done
edges=$(find driver signatures memscan bootrec disinfect integrity integrity_run filescan unpack console platform \
            \( -name '*.cpp' -o -name '*.h' \) -type f | sort | xargs awk -v state="$run_state" -v services="$run_services" '
    function library(path,    rest, parts) {
        if (path ~ /^platform\/host\//) return "platform_host"
        if (path ~ /^platform\/simulated\//) return "platform_sim"
        if (path == "driver/main.cpp") return "tlvscan"
        if (path ~ /^driver\//) {
            rest = substr(path, 8)
            return rest in layer ? layer[rest] : "driver"
        }
        split(path, parts, "/")
        return parts[1]
    }
    BEGIN {
        n = split(state, names, " ")
        for (i = 1; i <= n; ++i) layer[names[i]] = "run_state"
        n = split(services, names, " ")
        for (i = 1; i <= n; ++i) layer[names[i]] = "run_services"
        split("driver signatures memscan bootrec disinfect integrity integrity_run filescan unpack console platform", dirs, " ")
        for (i in dirs) product[dirs[i]] = 1
    }
    FNR == 1 { from = library(FILENAME) }
    /^[ \t]*#[ \t]*include[ \t]*"/ {
        included = $0
        sub(/^[^"]*"/, "", included)
        sub(/".*$/, "", included)
        split(included, parts, "/")
        if (!(parts[1] in product)) next
        to = library(included)
        if (to != from) print from, to, FILENAME
    }')
if ! loop=$(echo "$edges" | cut -d' ' -f1,2 | sort -u | tsort 2>&1 >/dev/null) || [ -n "$loop" ]; then
    echo "libraries depend on each other in a cycle:"
    echo "$loop" | sed -n 's/^tsort: \([a-z_]*\)$/  \1/p'
    members=$(echo "$loop" | sed -n 's/^tsort: \([a-z_]*\)$/\1/p' | tr '\n' ' ')
    echo "includes between them:"
    echo "$edges" | awk -v members="$members" '
        BEGIN { n = split(members, m, " "); for (i = 1; i <= n; ++i) in_loop[m[i]] = 1 }
        ($1 in in_loop) && ($2 in in_loop) { print "  " $3 ": " $1 " -> " $2 }'
    status=1
fi

[ "$status" -eq 0 ] && echo "layout checks passed"
exit "$status"
