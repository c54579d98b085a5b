#!/bin/sh
# Builds Lumbrel and runs every test: the normal build, calc/ built for WebAssembly and checked
# against it, the whole suite again under AddressSanitizer and UndefinedBehaviorSanitizer, the
# fuzz targets for a bounded time, and the web page in two browsers.
# Artifacts (screenshots, fuzz corpora) land in artifacts/.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh

# The page's tests need a Firefox whose WebDriver BiDi lets the test runner evaluate its code in
# the page in spite of the page's Content-Security-Policy, and that knows the commands the runner
# sends it. Firefox ESR 140, the one in Debian 12's main archive, does neither, so every Firefox
# test would fail; 153, in the security suite, does both. Checked first, so that such a machine
# hears it at once rather than after half an hour of building.
FIREFOX="${LUMBREL_FIREFOX:-/usr/bin/firefox-esr}"
FIREFOX_NEEDED=153
firefox_found="$("$FIREFOX" --version 2>/dev/null | sed -n 's/^[^0-9]*\([0-9][0-9.]*[a-z]*\).*/\1/p' | head -n 1)"
if [ "${firefox_found%%.*}" -lt "$FIREFOX_NEEDED" ] 2>/dev/null || [ -z "$firefox_found" ]; then
  echo "test.sh: the page's tests need Firefox ESR $FIREFOX_NEEDED or newer, but $FIREFOX is ${firefox_found:-not a Firefox that tells its version}: get Debian 12's from its security suite (add bookworm-security to apt's sources, then apt-get install firefox-esr), or name another with LUMBREL_FIREFOX" >&2
  exit 1
fi

FUZZ_SECONDS="${LUMBREL_FUZZ_SECONDS:-60}"
JOBS="$(nproc)"
mkdir -p artifacts
export QT_QPA_PLATFORM=offscreen

echo "== release build and tests"
# Each tree's options are its preset's in CMakePresets.json. The release preset gives every
# option, so a tree configured otherwise before (by hand, or by an older run.sh) still gets its
# tests; and ctest fails on a tree that holds none.
cmake --preset release
cmake --build build/release -j "$JOBS"
ctest --test-dir build/release --output-on-failure --no-tests=error -j "$JOBS"

echo "== WebAssembly build and tests"
# calc/ and its tests built with emscripten and run under node, and the differential run:
# the same generated cases through this build and the release build, byte-identical texts.
# The preset names emscripten's toolchain file, as emcmake would.
cmake --preset wasm
cmake --build build/wasm -j "$JOBS"
ctest --test-dir build/wasm --output-on-failure --no-tests=error
cat build/wasm/tests/differential/run/summary.txt

echo "== sanitizer build and tests"
cmake --preset asan
cmake --build build/asan -j "$JOBS"
ASAN_OPTIONS="detect_leaks=1:abort_on_error=1" \
LSAN_OPTIONS="suppressions=$(pwd)/tests/lsan.supp:print_suppressions=0" \
UBSAN_OPTIONS="print_stacktrace=1:halt_on_error=1" \
  ctest --test-dir build/asan --output-on-failure --no-tests=error -j "$JOBS" -LE nosan

echo "== fuzzing (${FUZZ_SECONDS}s per target)"
cmake --preset fuzz
cmake --build build/fuzz -j "$JOBS"
for target in build/fuzz/tests/fuzz/fuzz_*; do
  [ -x "$target" ] || continue
  name="$(basename "$target")"
  mkdir -p "artifacts/corpus/$name"
  "$target" -max_total_time="$FUZZ_SECONDS" -timeout=5 -rss_limit_mb=2048 \
    -artifact_prefix="artifacts/$name-" "artifacts/corpus/$name" "tests/fuzz/seeds"
done

echo "== web site and browser tests"
# The page built by Debian's emscripten and driven in Debian's Chromium and Firefox ESR (over
# WebDriver BiDi), the same tests in both: npm brings only the test runner and axe-core, at the
# versions of tests/web/package-lock.json, and no browser.
sh scripts/build-web.sh
(
  cd tests/web
  PLAYWRIGHT_SKIP_BROWSER_DOWNLOAD=1 npm ci --no-audit --no-fund --loglevel=error
  LUMBREL_ARTIFACTS="$(pwd)/../../artifacts/web" npx playwright test
)
# The page's benchmark once, briefly, so that it cannot rot unseen.
node bench/web/bench_web.mjs 1

echo "== all tests passed"
