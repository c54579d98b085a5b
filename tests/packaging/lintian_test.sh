#!/bin/sh
# Makes the Debian package with cpack and runs lintian on it, as a distribution would: any tag
# at all, pedantic ones included, fails; the package's own overrides (each with its reason)
# are honoured.
# Usage: lintian_test.sh BUILD_DIR VERSION
set -eu
. "$(dirname "$0")/common.sh"
build=$1 version=$2

out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
cpack -G DEB --config "$build/CPackConfig.cmake" -B "$out" >"$out/cpack.log" 2>&1 ||
  { cat "$out/cpack.log"; fail "cpack -G DEB failed"; }
deb="$out/lumbrel_${version}_$(dpkg --print-architecture).deb"
[ -f "$deb" ] || fail "no $(basename "$deb")"

# lintian warns on stderr that it runs as root; only its tags, on stdout, count.
status=0
lintian --info --display-experimental --pedantic --fail-on error,warning,info,pedantic,experimental \
  "$deb" >"$out/lintian.log" 2>"$out/lintian.err" || status=$?
cat "$out/lintian.log"
[ "$status" -eq 0 ] || { cat "$out/lintian.err"; fail "lintian exited with $status"; }
[ ! -s "$out/lintian.log" ] || fail "lintian has remarks"
echo "lintian: $(basename "$deb") clean, pedantic and experimental tags included"
