#!/bin/sh
# The signature selection is reproducible from the tree: the selection tool,
# run on the data set in tools/sigdata/data, writes the committed data files
# byte for byte (the built-in records and the --all-signatures data set).
set -eu
root="$1"
out="$(mktemp -d)"
trap 'rm -rf "$out"' EXIT
python3 "$root/tools/sigdata/select_signatures.py" --out "$out/builtin_signatures.tsv" --extra-dir "$out" >/dev/null
status=0
for file in builtin_signatures.tsv dos_boot_strings.ndb dos_file_strings.ndb dos_strings_sources.tsv; do
    if ! cmp -s "$out/$file" "$root/signatures/data/$file"; then
        echo "signatures/data/$file differs from what tools/sigdata/select_signatures.py makes:"
        diff "$root/signatures/data/$file" "$out/$file" | head -n 20
        status=1
    fi
done
[ "$status" -eq 0 ] && echo "signature selection test passed"
exit "$status"
