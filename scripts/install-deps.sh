#!/bin/sh
# Installs the Debian packages the build and the tests need, when missing.
# Usage: scripts/install-deps.sh [build|test]
set -eu
want="${1:-test}"
packages="cmake g++ make libdsk4-dev nlohmann-json3-dev"
if [ "$want" = test ]; then
    packages="$packages libgtest-dev libgmock-dev libbenchmark-dev qemu-system-x86 python3 clang libclang-rt-14-dev dosfstools mtools libdsk-utils strace groff man-db"
fi
missing=""
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing="$missing $p"
done
[ -z "$missing" ] && exit 0
echo "installing:$missing"
if [ "$(id -u)" -eq 0 ]; then sudo=""; else sudo="sudo"; fi
$sudo apt-get update -qq || true
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends $missing
