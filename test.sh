#!/bin/sh
# Installs what the tests need, builds, and runs the whole test suite twice:
# a release build, and a build with AddressSanitizer and
# UndefinedBehaviorSanitizer (the two presets of CMakePresets.json, in
# build/test-release and build/test-sanitize).
set -eu
root="$(cd "$(dirname "$0")" && pwd)"
"$root/scripts/install-deps.sh" test
jobs="${JOBS:-$(nproc)}"
cd "$root"
for kind in release sanitize; do
    cmake --preset "$kind" >/dev/null
    cmake --build --preset "$kind" -j "$jobs"
    ctest --preset "$kind" -j "$jobs"
done
"$root/scripts/check-layout.sh"
