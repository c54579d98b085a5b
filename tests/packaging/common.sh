# Helpers shared by the packaging tests; sourced, not run.

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

# Prints "WIDTH HEIGHT" from a PNG's IHDR chunk, which the format puts first, right after the
# eight-byte signature; fails on anything that is not a PNG.
png_size() {
  signature=$(od -An -tx1 -N8 "$1" | tr -d ' \n')
  [ "$signature" = "89504e470d0a1a0a" ] || fail "$1 is not a PNG"
  chunk_type=$(od -An -c -j12 -N4 "$1" | tr -d ' \n')
  [ "$chunk_type" = "IHDR" ] || fail "$1 does not start with an IHDR chunk"
  # Width and height are big-endian 32-bit numbers; od reads bytes, so put them together here.
  set -- $(od -An -tu1 -j16 -N8 "$1")
  echo "$(($1 * 16777216 + $2 * 65536 + $3 * 256 + $4)) $(($5 * 16777216 + $6 * 65536 + $7 * 256 + $8))"
}

ICON_SIZES="16 32 48 64 128 256"

# Installs BUILD_DIR into a fresh scratch prefix, removed when the test exits, and sets $prefix
# to it; shows the install log and fails if the install does.
install_into_scratch_prefix() {
  prefix=$(mktemp -d)
  trap 'rm -rf "$prefix"' EXIT
  cmake --install "$1" --prefix "$prefix" >"$prefix/install.log" 2>&1 ||
    { cat "$prefix/install.log"; fail "cmake --install failed"; }
}
