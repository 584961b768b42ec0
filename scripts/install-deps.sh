#!/bin/sh
# Installs the Debian packages the build and the tests need, when missing
# (Debian 12 bookworm and 13 trixie).
# Usage: scripts/install-deps.sh [build|test]
set -eu
want="${1:-test}"
packages="cmake g++ make libdsk4-dev nlohmann-json3-dev libarchive-dev libsqlite3-dev liburing-dev"
if [ "$want" = test ]; then
    packages="$packages libgtest-dev libgmock-dev libbenchmark-dev qemu-system-x86 python3 clang clang-format dosfstools fdisk mtools libdsk-utils strace groff man-db zip unzip arj jlha-utils lhasa xorriso libarchive-tools sqlite3 chromium"
fi
installed() {
    dpkg-query -W -f='${Status}' "$1" 2>/dev/null | grep -q "install ok installed"
}
missing=""
for p in $packages; do
    installed "$p" || missing="$missing $p"
done

# clang's run-time libraries (libFuzzer, the sanitizers: scripts/fuzz.sh)
# come in a package named after clang's version, libclang-rt-N-dev, which
# differs by release: N is the version the clang package depends on.
clang_runtime_present() {
    command -v clang >/dev/null 2>&1 || return 1
    dir="$(clang -print-resource-dir 2>/dev/null)" || return 1
    [ -n "$(find "$dir" -name 'libclang_rt.fuzzer*' 2>/dev/null | head -n 1)" ]
}
clang_version() {
    if installed clang; then
        dpkg-query -W -f='${Depends}\n' clang
    else
        apt-cache depends clang 2>/dev/null | sed -n 's/^ *Depends: //p'
    fi | grep -o 'clang-[0-9][0-9]*' | head -n 1 | cut -d- -f2
}
need_clang_runtime=false
if [ "$want" = test ] && ! clang_runtime_present; then
    need_clang_runtime=true
fi

[ -z "$missing" ] && [ "$need_clang_runtime" = false ] && exit 0
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
$sudo apt-get update -qq || true
if [ "$need_clang_runtime" = true ]; then
    version="$(clang_version)"
    if [ -n "$version" ] && apt-cache show "libclang-rt-$version-dev" >/dev/null 2>&1; then
        missing="$missing libclang-rt-$version-dev"
    else
        echo "install-deps: no clang run-time package found for clang ${version:-?}; scripts/fuzz.sh needs one" >&2
    fi
fi
[ -z "$missing" ] && exit 0
echo "installing:$missing"
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
# lhasa (which reads the LArc methods the tests check their encoder with)
# and jlha-utils both offer "lha" at the same priority; the tests make
# archives with jlha's.
if [ -x /usr/bin/jlha ] && command -v update-alternatives >/dev/null 2>&1; then
    $sudo update-alternatives --set lha /usr/bin/jlha >/dev/null 2>&1 || true
fi
