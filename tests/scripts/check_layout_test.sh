#!/bin/sh
# scripts/check-layout.sh on a copy of the tree: it passes as the tree is, and
# fails, naming the file, once one include makes a library depend on a
# library that depends on it.
#   tests/scripts/check_layout_test.sh SOURCE_DIR
set -eu
source_dir=$1
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0

copy_tree() {
    rm -rf "$work/tree"
    mkdir "$work/tree"
    (cd "$source_dir" && cp -R CMakeLists.txt scripts platform run_state console signatures run_services \
        unpack filescan integrity disinfect integrity_run memscan bootrec driver "$work/tree/")
}

# expect pass|fail NAME: runs the check on the copy.
expect() {
    if sh "$work/tree/scripts/check-layout.sh" >"$work/out" 2>&1; then got=pass; else got=fail; fi
    if [ "$got" != "$1" ]; then
        echo "FAILED: $2: expected $1, got $got"; sed 's/^/    /' "$work/out"; failures=$((failures + 1))
    elif [ "$1" = fail ] && [ -n "${3:-}" ] && ! grep -qF "$3" "$work/out"; then
        echo "FAILED: $2: the report does not name $3"; sed 's/^/    /' "$work/out"; failures=$((failures + 1))
    else
        echo "ok: $2"
    fi
}

copy_tree
expect pass "the tree as it is"

# file | include added to it | pass or fail
while IFS='|' read -r file include outcome; do
    copy_tree
    printf '#include "%s"\n' "$include" >>"$work/tree/$file"
    expect "$outcome" "$file including $include" "$file"
done <<'CASES'
memscan/memory_scan.cpp|driver/driver.h|fail
run_state/settings.cpp|console/console.h|fail
run_services/log_book.cpp|driver/scan_file.h|fail
platform/platform.cpp|run_state/counters.h|fail
signatures/signature_table.cpp|bootrec/bootrec.h|fail
driver/program_flow.cpp|memscan/memscan.h|pass
bootrec/record_check.cpp|run_services/log_book.h|pass
CASES

[ "$failures" -eq 0 ]
