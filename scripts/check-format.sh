#!/bin/sh
# Checks that the C++ lines changed since a base commit are laid out as the
# repository's .clang-format says: git clang-format over those lines only,
# so older code keeps the layout it has until it is changed.
#   scripts/check-format.sh [BASE]
# BASE (or FORMAT_BASE) defaults to the commit where the branch left main;
# on main itself (CI's clean clone) to HEAD~1, so the last commit's lines
# are checked. Changes not yet committed count too. The generated signature
# data is left out. To lay out the changed lines: git clang-format BASE.
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
cd "$root"
if ! git rev-parse --verify -q HEAD >/dev/null 2>&1; then
    echo "check-format: not a git checkout, nothing checked"
    exit 0
fi
base="${1:-${FORMAT_BASE:-}}"
if [ -z "$base" ]; then
    head="$(git rev-parse HEAD)"
    for branch in main origin/main; do
        if git rev-parse --verify -q "$branch" >/dev/null; then
            fork="$(git merge-base HEAD "$branch" || true)"
            [ -n "$fork" ] && [ "$fork" != "$head" ] && base="$fork"
            break
        fi
    done
    if [ -z "$base" ]; then
        if ! git rev-parse --verify -q HEAD~1 >/dev/null; then
            echo "check-format: HEAD has no parent, nothing checked"
            exit 0
        fi
        base=HEAD~1
    fi
fi
if ! command -v git-clang-format >/dev/null 2>&1; then
    echo "check-format: git clang-format is missing (Debian package clang-format)" >&2
    exit 1
fi
diff="$(git clang-format --style=file --extensions=h,cpp --diff "$base" -- \
    ':(exclude)signatures/builtin_signatures.cpp')"
if printf '%s\n' "$diff" | grep -q '^diff --git'; then
    printf '%s\n' "$diff"
    echo "check-format: lines changed since $(git rev-parse --short "$base") are not laid out as .clang-format says;" >&2
    echo "run: git clang-format $(git rev-parse --short "$base")" >&2
    exit 1
fi
echo "check-format: lines changed since $(git rev-parse --short "$base") are laid out as .clang-format says"
