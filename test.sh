#!/bin/sh
# Installs what the tests need, builds, and runs the whole test suite three
# times: a release build, a build with AddressSanitizer and
# UndefinedBehaviorSanitizer, and a release build with clang (the presets of
# CMakePresets.json, in build/test-release, build/test-sanitize and
# build/test-clang; warnings are errors in all three); then the layering
# check and the layout of the changed lines (scripts/check-format.sh).
set -eu
root="$(cd "$(dirname "$0")" && pwd)"
"$root/scripts/install-deps.sh" test
jobs="${JOBS:-$(nproc)}"
cd "$root"
for kind in release sanitize clang; do
    cmake --preset "$kind" >/dev/null
    cmake --build --preset "$kind" -j "$jobs"
    ctest --preset "$kind" -j "$jobs"
done
"$root/scripts/check-layout.sh"
"$root/scripts/check-format.sh"
