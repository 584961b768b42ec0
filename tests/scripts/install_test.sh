#!/bin/sh
# cmake --install into a fresh prefix: the two programs, the manual page
# (readable with man) and the documents are there, and the installed
# program runs.
set -eu
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" >/dev/null
status=0
for file in bin/tlvscan bin/tlvscan-setpaths share/man/man1/tlvscan.1 \
    share/doc/tlvscan/TOLVAPC.DOC share/doc/tlvscan/findings.md; do
    if [ ! -f "$prefix/$file" ]; then
        echo "not installed: $file"; status=1
    fi
done
[ "$status" -eq 0 ] || exit 1
"$prefix/bin/tlvscan" --version | grep -q '^tlvscan 2\.93 for Linux (' || { echo "installed tlvscan does not run"; exit 1; }
if command -v man >/dev/null 2>&1; then
    MANPATH="$prefix/share/man" MANWIDTH=80 man tlvscan 2>&1 | grep -q 'EXIT STATUS' || { echo "man tlvscan does not show the page"; exit 1; }
fi
echo "install test passed"
