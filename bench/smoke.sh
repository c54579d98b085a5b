#!/bin/sh
# Runs a benchmark once, briefly, so that one that no longer starts, ends early or stops
# printing its comparison fails the suite. The figures themselves are not judged here: a
# shortened run on a shared machine says nothing about speed.
#
# usage: smoke.sh REGEX... -- BENCHMARK [ARGUMENTS...]
#   Each REGEX (grep -E) must match a line of the benchmark's output, and it must exit with 0.
set -u

patterns=""
while [ $# -gt 0 ] && [ "$1" != "--" ]; do
    patterns="$patterns$1
"
    shift
done
[ $# -ge 2 ] || { echo "usage: smoke.sh REGEX... -- BENCHMARK [ARGUMENTS...]" >&2; exit 2; }
shift

output="$(mktemp)"
trap 'rm -f "$output"' EXIT
"$@" >"$output" 2>&1
status=$?
cat "$output"
[ "$status" -eq 0 ] || { echo "smoke: $1 exited with $status" >&2; exit 1; }

failed=0
printf '%s' "$patterns" | while IFS= read -r pattern; do
    grep -Eq -- "$pattern" "$output" || { echo "smoke: no line matches: $pattern" >&2; exit 1; }
done || failed=1
exit "$failed"
