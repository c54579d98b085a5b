#!/bin/sh
# Formats lumbrel-calc(1) as man does, with every troff warning turned on, reads its NAME
# section as mandb and whatis do, and runs each of its examples to see that it prints what the
# page shows.
# Usage: man_page_test.sh PAGE VERSION PROGRAM_DIR
set -eu
page=$1 version=$2 program_dir=$3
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
# The examples as a reader sees them: "$ command" and then what it prints.
examples=$(MANWIDTH=200 LC_ALL=C.UTF-8 man -E UTF-8 -l "$page" 2>/dev/null |
  sed -n '/^EXAMPLES/,/^SEE ALSO/p' | sed '1d;$d' | sed 's/^       //')
checked=0
command=""
expected=""
check() {
  [ -n "$command" ] || return 0
  printed=$(PATH="$program_dir:$PATH" sh -c "$command") || fail "example failed: $command"
  [ "$printed" = "$(printf '%s' "$expected")" ] ||
    fail "example '$command' prints:
$printed
but the page shows:
$expected"
  checked=$((checked + 1))
}
while IFS= read -r line; do
  case $line in
    '$ '*)
      check
      command=${line#'$ '}
      expected=""
      ;;
    '') ;;
    *) expected="$expected$line
" ;;
  esac
done <<EOF_EXAMPLES
$examples
EOF_EXAMPLES
check
[ "$checked" -ge 4 ] || fail "only $checked examples found"
echo "man page: $name; $checked examples print what the page shows"
