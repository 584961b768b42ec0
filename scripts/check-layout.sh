#!/bin/sh
# Layering checks: only platform/host touches the host; internal headers stay
# inside their directory; every library uses only the libraries below it, as
# its files include one another and, in a build, as its object files use one
# another's symbols (a call, a variable or a function's address alike).
#   scripts/check-layout.sh [BUILD_DIR]
# BUILD_DIR holds the static libraries of a build; without it the first of
# build/test-release, build/test-sanitize and build/release that holds them
# is read, and without any the symbol check is left out.
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
build="${1:-}"
cd "$root"
status=0
# The product's libraries, one top-level directory each, from the bottom up:
# a library may use those before it, never one after it. The machine
# (platform) knows no virus: what the program and the host hand each other
# beside it (findings, the run's counts, the signature databases) is the
# host link, above it. The signature engine is pure: it knows neither the
# run's settings nor the console. The two machine backends (platform/host,
# platform/simulated) use only the platform, the host backend also the host
# link, and only the program's entry (driver/main.cpp) uses the host backend.
libraries="platform host_link signatures run_state console run_services unpack filescan archives integrity disinfect integrity_run memscan bootrec driver"
backends="platform_host platform_sim"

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

# Reads "from to where what" lines (what may be empty) and prints, as a
# report, every edge the order does not allow.
against_order() {
    awk -v libraries="$libraries" -v backends="$backends" '
        BEGIN {
            n = split(libraries, names, " ")
            for (i = 1; i <= n; ++i) rank[names[i]] = i
            n = split(backends, names, " ")
            for (i = 1; i <= n; ++i) backend[names[i]] = 1
        }
        function allowed(from, to) {
            if (from == "tlvscan") return 1
            if (from in backend) return to == "platform" || (from == "platform_host" && to == "host_link")
            if (to in backend) return 0
            return (from in rank) && (to in rank) && rank[to] < rank[from]
        }
        $1 != $2 && !allowed($1, $2) {
            what = $4
            for (i = 5; i <= NF; ++i) what = what " " $i
            print "  " $3 ": " $1 " -> " $2 (what == "" ? "" : " (" what ")")
        }'
}

# Prints the names that "from to" edges lead round in circles, on one line;
# nothing when there is no circle.
circle() {
    if loop=$(sort -u | tsort 2>&1 >/dev/null) && [ -z "$loop" ]; then
        return 0
    fi
    echo "$loop" | sed -n 's/^tsort: \([a-z_/]*\)$/\1/p' | sort -u | tr '\n' ' ' | sed 's/ $//'
}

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
        if (to != from) print from, to, FILENAME, included
    }')
wrong=$(echo "$edges" | against_order)
if [ -n "$wrong" ]; then
    echo "includes against the order of the libraries ($libraries):"; echo "$wrong"; status=1
fi
members=$(echo "$edges" | cut -d' ' -f1,2 | circle)
if [ -n "$members" ]; then
    echo "libraries include each other in a circle:"; echo "$members" | sed 's/^/  /'; status=1
fi

# The symbol graph of a build: every symbol an object file leaves undefined
# is taken from the library whose object file defines it (weak definitions,
# such as inline functions every user carries, make no edge).
if [ -z "$build" ]; then
    for dir in build/test-release build/test-sanitize build/release; do
        if [ -f "$dir/libplatform.a" ]; then build=$dir; break; fi
    done
fi
if [ -z "$build" ]; then
    echo "no build with the libraries found: the symbol check is left out"
else
    archives=""
    for library in $libraries $backends; do
        if [ ! -f "$build/lib$library.a" ]; then
            echo "$build/lib$library.a is missing: build the tree first"; status=1
        fi
        archives="$archives $build/lib$library.a"
    done
    main="$build/CMakeFiles/tlvscan.dir/driver/main.cpp.o"
    if [ ! -f "$main" ]; then
        echo "$main is missing: build the tree first"; status=1
    fi
    if [ "$status" -eq 0 ]; then
        # nm -A: "archive:member:address type name", or for an undefined
        # symbol "archive:member: U name"; the entry's object file has no
        # member. Only the strong definitions (T D B R G S C i) count.
        symbols=$( { nm -A -g $archives; nm -A -g "$main"; } 2>/dev/null | awk '
            function origin(field,    parts, n, library, member) {
                n = split(field, parts, ":")
                if (n == 2) return "tlvscan driver/main.cpp"
                library = parts[1]
                sub(/^.*\/lib/, "", library)
                sub(/\.a$/, "", library)
                member = parts[2]
                sub(/\.o$/, "", member)
                if (library == "platform_host") return library " platform/host/" member
                if (library == "platform_sim") return library " platform/simulated/" member
                return library " " library "/" member
            }
            NF == 3 && $2 == "U" { used[++uses] = origin($1) " " $3; next }
            NF == 3 && $2 ~ /^[TDBRGSCi]$/ { split(origin($1), o, " "); defined[$3] = o[1]; next }
            END {
                for (i = 1; i <= uses; ++i) {
                    split(used[i], u, " ")
                    if (u[3] in defined && defined[u[3]] != u[1]) print u[1], defined[u[3]], u[2], u[3]
                }
            }')
        wrong=$(echo "$symbols" | against_order)
        if [ -n "$wrong" ]; then
            echo "symbols used against the order of the libraries ($libraries):"
            echo "$wrong" | c++filt; status=1
        fi
        # A circle between folders: platform/ and platform/host/ are apart.
        members=$(echo "$symbols" | awk 'NF >= 4 {
            from = $3; sub(/\/[^\/]*$/, "", from)
            to = $2 == "platform_host" ? "platform/host" : $2 == "platform_sim" ? "platform/simulated" : $2
            if (from != to) print from, to }' | circle)
        if [ -n "$members" ]; then
            echo "files of these folders call each other in a circle:"; echo "$members" | sed 's/^/  /'; status=1
        fi
    fi
fi

# tlvscan-collection (collection/) runs tlvscan as a process of its own and
# includes none of the scanner's headers.
scanner=$(grep -lE "#include \"($(echo "$libraries" | tr ' ' '|'))/" collection/*.cpp collection/*.h collection/internal/*.h 2>/dev/null || true)
if [ -n "$scanner" ]; then
    echo "collection/ includes the scanner's headers:"; echo "$scanner"; status=1
fi

[ "$status" -eq 0 ] && echo "layout checks passed"
exit "$status"
