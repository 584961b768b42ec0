#!/bin/sh
# Renders the manual page docs/tlvscan.1 as plain text into docs/TOLVAPC.DOC,
# the document the usage screen names. Run it after changing the page; a
# test checks that the two agree.
set -eu
root="$(cd "$(dirname "$0")/.." && pwd)"
groff -ww -man -Tascii -P-cbu "$root/docs/tlvscan.1" > "$root/docs/TOLVAPC.DOC.new"
mv "$root/docs/TOLVAPC.DOC.new" "$root/docs/TOLVAPC.DOC"
