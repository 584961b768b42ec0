#!/bin/sh
# scripts/check-layout.sh on a copy of the tree and of a build's libraries:
# it passes as they are, and fails, naming the file, once one include or one
# symbol an object file uses makes a library depend on a library above it.
#   tests/scripts/check_layout_test.sh SOURCE_DIR BUILD_DIR CXX
set -eu
source_dir=$1
build_dir=$2
cxx=$3
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
failures=0
libraries=$(sed -n 's/^libraries="\(.*\)"$/\1/p' "$source_dir/scripts/check-layout.sh")

copy_tree() {
    rm -rf "$work/tree" "$work/build"
    mkdir "$work/tree"
    (cd "$source_dir" && cp -R CMakeLists.txt scripts $libraries "$work/tree/")
    mkdir -p "$work/build/CMakeFiles/tlvscan.dir/driver"
    cp "$build_dir"/lib*.a "$work/build/"
    cp "$build_dir/CMakeFiles/tlvscan.dir/driver/main.cpp.o" "$work/build/CMakeFiles/tlvscan.dir/driver/"
}

# expect pass|fail NAME [TEXT...]: runs the check on the copies; its report
# must name every TEXT.
expect() {
    outcome=$1
    name=$2
    shift 2
    if sh "$work/tree/scripts/check-layout.sh" "$work/build" >"$work/out" 2>&1; then got=pass; else got=fail; fi
    if [ "$got" != "$outcome" ]; then
        echo "FAILED: $name: expected $outcome, got $got"; sed 's/^/    /' "$work/out"; failures=$((failures + 1))
        return 0
    fi
    for text in "$@"; do
        if ! grep -qF -- "$text" "$work/out"; then
            echo "FAILED: $name: the report does not name $text"; sed 's/^/    /' "$work/out"
            failures=$((failures + 1))
            return 0
        fi
    done
    echo "ok: $name"
}

# add_object FILE LIBRARY: writes FILE into the tree copy (C++ from standard
# input, declaring by hand what it uses, with no include) and compiles it
# into the copied library, as a build would.
add_object() {
    cat >"$work/tree/$1"
    object="$work/build/$(basename "$1").o"
    "$cxx" -std=c++20 -c -x c++ -o "$object" "$work/tree/$1"
    ar r "$work/build/lib$2.a" "$object" 2>/dev/null
    rm -f "$object"
}

copy_tree
expect pass "the tree and its build as they are"

# file | include added to it | pass or fail
while IFS='|' read -r file include outcome; do
    copy_tree
    printf '#include "%s"\n' "$include" >>"$work/tree/$file"
    if [ "$outcome" = fail ]; then
        expect fail "$file including $include" "$file"
    else
        expect pass "$file including $include"
    fi
done <<'CASES'
memscan/memory_scan.cpp|driver/driver.h|fail
run_state/settings.cpp|console/console.h|fail
run_services/log_book.cpp|driver/scan_file.h|fail
platform/platform.cpp|run_state/counters.h|fail
platform/platform.cpp|host_link/host_link.h|fail
platform/simulated/sim_machine.cpp|host_link/host_link.h|fail
host_link/host_link.cpp|signatures/signatures.h|fail
signatures/signature_table.cpp|bootrec/bootrec.h|fail
signatures/signature_scans.cpp|run_state/settings.h|fail
signatures/signature_file.cpp|console/console.h|fail
driver/program_flow.cpp|memscan/memscan.h|pass
bootrec/record_check.cpp|run_services/log_book.h|pass
CASES

# Symbols alone: a call and a function's address count like an include, in
# the program and in the machine backends.
copy_tree
add_object run_state/back_reference.cpp run_state <<'CODE'
void ScanTree(const char* directory);
void ScanFromTheRunState() { ScanTree("C:\\"); }
CODE
expect fail "a lower library calling the program flow by a declaration of its own" \
    "run_state/back_reference.cpp: run_state -> driver (ScanTree(char const*))" "in a circle:"

copy_tree
add_object console/back_pointer.cpp console <<'CODE'
void ScanTree(const char* directory);
extern void (*const scanHook)(const char*);
void (*const scanHook)(const char*) = ScanTree;
CODE
expect fail "a lower library keeping the address of a function above it" \
    "console/back_pointer.cpp: console -> driver (ScanTree(char const*))"

copy_tree
add_object platform/simulated/back_reference.cpp platform_sim <<'CODE'
struct Run;
Run& StartRun();
void ResetFromTheMachine() { StartRun(); }
CODE
expect fail "a machine backend calling the program" \
    "platform/simulated/back_reference.cpp: platform_sim -> run_state (StartRun())"

copy_tree
add_object signatures/back_key.cpp signatures <<'CODE'
unsigned char WaitKey();
unsigned char AskFromTheEngine() { return WaitKey(); }
CODE
expect fail "the signature engine waiting for a key by a declaration of its own" \
    "signatures/back_key.cpp: signatures -> console (WaitKey())"

copy_tree
add_object driver/down_reference.cpp driver <<'CODE'
struct Run;
Run& StartRun();
void ResetFromTheFlow() { StartRun(); }
CODE
expect pass "the program flow calling the run state by a declaration of its own"

[ "$failures" -eq 0 ]
