#!/bin/sh
# cmake --install --strip into a fresh prefix: the programs, the manual
# pages (readable with man) and the documents are there, the program is
# stripped and sealed again, and the installed copy scans a directory: it
# passes its self-check and finds the test file; the installed
# tlvscan-collection runs the tlvscan beside it.
set -eu
build="$1"
prefix="$(mktemp -d)"
trap 'rm -rf "$prefix"' EXIT
cmake --install "$build" --prefix "$prefix" --strip >/dev/null
status=0
for file in bin/tlvscan bin/tlvscan-setpaths bin/tlvscan-collection share/man/man1/tlvscan.1 \
    share/man/man1/tlvscan-collection.1 share/doc/tlvscan/TOLVAPC.DOC share/doc/tlvscan/findings.md \
    share/doc/tlvscan/collection.md; do
    if [ ! -f "$prefix/$file" ]; then
        echo "not installed: $file"; status=1
    fi
done
[ "$status" -eq 0 ] || exit 1
if readelf -S "$prefix/bin/tlvscan" | grep -q '\.symtab'; then
    echo "installed tlvscan is not stripped"; exit 1
fi
"$prefix/bin/tlvscan" --version | grep -q '^tlvscan 2\.93 for Linux (' || { echo "installed tlvscan does not run"; exit 1; }
if command -v man >/dev/null 2>&1; then
    MANPATH="$prefix/share/man" MANWIDTH=80 man tlvscan 2>&1 | grep -q 'EXIT STATUS' || { echo "man tlvscan does not show the page"; exit 1; }
    MANPATH="$prefix/share/man" MANWIDTH=80 man tlvscan-collection 2>&1 | grep -q 'merge' || { echo "man tlvscan-collection does not show the page"; exit 1; }
fi

# A real scan from the installed copy, started in a directory of its own (its
# drive C:, where the report goes): the test file is found and left (04h).
mkdir "$prefix/run" "$prefix/run/files"
printf '%s' 'X5O!P%@AP[4\PZX54(P^)7CC)7}$EICAR-STANDARD-ANTIVIRUS-TEST-FILE!$H+H*' >"$prefix/run/files/EICAR.COM"
printf '\264\114\315\041' >"$prefix/run/files/CLEAN.COM"
scan_status=0
(cd "$prefix/run" && "$prefix/bin/tlvscan" 'C:\FILES' -BI -E -M >"$prefix/scan.out" 2>&1) || scan_status=$?
if [ "$scan_status" -ne 4 ]; then
    echo "installed tlvscan ended the scan with status $scan_status, not 4:"; cat "$prefix/scan.out"; exit 1
fi
grep -q '1 file infected\.' "$prefix/scan.out" || { echo "the scan did not find the test file:"; cat "$prefix/scan.out"; exit 1; }
grep -q 'EICAR-Test-File' "$prefix/run/TLVSCAN.LOG" || { echo "the report does not name the test file's virus"; exit 1; }
# The installed tlvscan-collection finds the tlvscan installed beside it
# (PATH holds neither).
(cd "$prefix/run" && PATH=/usr/bin:/bin "$prefix/bin/tlvscan-collection" scan --db "$prefix/run/box.db" --jobs 2 files \
    >"$prefix/collection.out" 2>&1) || { echo "installed tlvscan-collection failed:"; cat "$prefix/collection.out"; exit 1; }
grep -q '1 item: 1 scanned' "$prefix/collection.out" && grep -q '0 clean, 1 infected' "$prefix/collection.out" ||
    { echo "installed tlvscan-collection did not scan the directory:"; cat "$prefix/collection.out"; exit 1; }
echo "install test passed"
