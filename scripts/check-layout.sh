#!/bin/sh
# Layering checks: only platform/host touches the host; internal headers stay
# inside their directory.
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
status=0
hostish='#include <(unistd|fcntl|termios|dirent|signal|poll)\.h>|#include <sys/|#include <filesystem>|[^a-z_](fopen|fread|fwrite|fclose|fgets|fputs|printf|puts|getchar)\('
bad=$(grep -rlE "$hostish" driver signatures memscan bootrec disinfect integrity unpack console platform/*.cpp platform/*.h platform/simulated 2>/dev/null || true)
if [ -n "$bad" ]; then
    echo "host headers outside platform/host:"; echo "$bad"; status=1
fi
for dir in driver signatures memscan bootrec disinfect integrity unpack console platform; do
    other=$(grep -rlE "#include \"$dir/internal/" --include='*.cpp' --include='*.h' . 2>/dev/null | grep -v "^\./$dir/" | grep -v '^\./tests/' || true)
    if [ -n "$other" ]; then
        echo "$dir/internal included from outside:"; echo "$other"; status=1
    fi
done
[ "$status" -eq 0 ] && echo "layout checks passed"
exit "$status"
