#!/bin/sh
# Layering checks: only platform/host touches the host; internal headers stay
# inside their directory; the libraries, as their files include one another,
# depend on each other without a cycle.
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
status=0
# The product's libraries, one top-level directory each.
libraries="platform run_state console signatures run_services unpack filescan integrity disinfect integrity_run memscan bootrec driver"
hostish='#include <(unistd|fcntl|termios|dirent|signal|poll)\.h>|#include <sys/|#include <filesystem>|[^a-z_](fopen|fread|fwrite|fclose|fgets|fputs|printf|puts|getchar)\('
bad=$(grep -rlE "$hostish" $(echo "$libraries" | sed 's/platform/platform\/*.cpp platform\/*.h platform\/simulated/') 2>/dev/null || true)
if [ -n "$bad" ]; then
    echo "host headers outside platform/host:"; echo "$bad"; status=1
fi
for dir in $libraries; do
    other=$(grep -rlE "#include \"$dir/internal/" --include='*.cpp' --include='*.h' . 2>/dev/null | grep -v "^\./$dir/" | grep -v '^\./tests/' || true)
    if [ -n "$other" ]; then
        echo "$dir/internal included from outside:"; echo "$other"; status=1
    fi
done

# Every product file belongs to the library of its top-level directory
# (platform/host and platform/simulated are libraries of their own, and
# driver/main.cpp is the program). An include makes the including file's
# library depend on the included file's.
edges=$(find $libraries \( -name '*.cpp' -o -name '*.h' \) -type f | sort | xargs awk -v dirs="$libraries" '
    function library(path,    parts) {
        if (path ~ /^platform\/host\//) return "platform_host"
        if (path ~ /^platform\/simulated\//) return "platform_sim"
        if (path == "driver/main.cpp") return "tlvscan"
        split(path, parts, "/")
        return parts[1]
    }
    BEGIN {
        n = split(dirs, names, " ")
        for (i = 1; i <= n; ++i) product[names[i]] = 1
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
