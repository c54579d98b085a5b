#!/bin/sh
# Formats lumbrel-calc(1) as man does, with every troff warning turned on, and reads its NAME
# section as mandb and whatis do.
# Usage: man_page_test.sh PAGE VERSION
set -eu
page=$1 version=$2
fail() {
  echo "FAIL: $*" >&2
  exit 1
}
[ -f "$page" ] || fail "no manual page at $page"
warnings=$(MANWIDTH=80 LC_ALL=C.UTF-8 man --warnings=all -E UTF-8 -l "$page" 2>&1 >/dev/null) ||
  fail "man could not format the page"
[ -z "$warnings" ] || { echo "$warnings"; fail "troff warnings"; }
name=$(lexgrog "$page") || fail "lexgrog finds no NAME section"
echo "$name" | grep -q "lumbrel-calc - " || fail "NAME line is '$name'"
grep -q "Lumbrel $version" "$page" || fail "the page does not carry version $version"
text=$(MANWIDTH=80 LC_ALL=C.UTF-8 man -E UTF-8 -l "$page" 2>/dev/null)
for section in NAME SYNOPSIS DESCRIPTION OPTIONS "EXIT STATUS" EXAMPLES; do
  echo "$text" | grep -q "^$section" || fail "no $section section"
done
echo "man page: $name"
