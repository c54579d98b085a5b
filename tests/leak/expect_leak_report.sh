#!/bin/sh
# Runs the leak canary with the sanitizer options of the test command, its leak suppressions
# included, and requires LeakSanitizer to report the block that the canary's click handler
# leaks, reached through Qt, and nothing else.
#
# usage: expect_leak_report.sh CANARY [ARGUMENTS...]
set -u

fail() {
    echo "expect_leak_report: $*" >&2
    exit 1
}

# Without the test command's options this would only show that an unsuppressed run sees leaks.
case "${LSAN_OPTIONS:-}" in
*suppressions=*) ;;
*) fail "LSAN_OPTIONS names no suppressions file; run this through scripts/test.sh" ;;
esac
case "${ASAN_OPTIONS:-}" in
*detect_leaks=1*) ;;
*) fail "ASAN_OPTIONS does not turn leak detection on; run this through scripts/test.sh" ;;
esac

output="$(mktemp)"
trap 'rm -f "$output"' EXIT
"$@" >"$output" 2>&1
status=$?
cat "$output"

grep -q '^Totals: 3 passed, 0 failed' "$output" || fail "the click did not reach the handler"
[ "$status" -ne 0 ] || fail "the canary exited with 0: the planted leak went unreported"
grep -q 'ERROR: LeakSanitizer: detected memory leaks' "$output" ||
    fail "no leak report (exit status $status)"

# The planted block's allocation stack: from the report's line for it to the blank line after.
stack="$(sed -n '/^Direct leak of 4000 byte(s) in 1 object(s) allocated from:/,/^$/p' "$output")"
[ -n "$stack" ] || fail "no report of the 4000-byte block"
echo "$stack" | grep -q 'LeakingCalculatorDlg::OnCalcRes' || fail "the report misses the handler"
echo "$stack" | grep -q 'libQt6' || fail "the block was not allocated through Qt"
grep -q 'SUMMARY: AddressSanitizer: 4000 byte(s) leaked in 1 allocation(s)' "$output" ||
    fail "more than the planted block leaked"
echo "expect_leak_report: the planted leak was reported"
