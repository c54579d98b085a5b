#!/bin/sh
# The README's order, `sh scripts/run.sh` and then `sh scripts/test.sh`, must leave the test
# command with a tree that holds the tests, and ctest must refuse a tree that holds none.
#
# Both scripts run for real on a scratch copy of the checkout (its sources linked in, so their
# own `cd` lands there), with the real cmake configuring. Only the slow or outside parts are
# stood in for: the package install, the builds, the start of the program, and the test runs
# themselves, where ctest only lists what it would run and the test command stops after its
# first ctest.
#
# usage: build_trees_test.sh SOURCE_DIR
set -u

source_dir="$(cd "$1" && pwd)"
work="$(mktemp -d)"
trap 'rm -rf "$work"' EXIT

fail() {
    echo "build_trees_test: $*" >&2
    exit 1
}

tree="$work/tree"
mkdir -p "$tree" "$work/bin"
for entry in "$source_dir"/* "$source_dir"/.clang-format; do
    case "$(basename "$entry")" in
    build | artifacts | scripts) ;;
    *) ln -s "$entry" "$tree/" ;;
    esac
done
cp -R "$source_dir/scripts" "$tree/scripts"
printf '#!/bin/sh\n# The packages are there already.\n' >"$tree/scripts/install-deps.sh"

real_cmake="$(command -v cmake)"
real_ctest="$(command -v ctest)"
log="$work/calls.log"
cat >"$work/bin/cmake" <<SHIM
#!/bin/sh
echo "cmake \$*" >>"$log"
[ "\$1" = "--build" ] && exit 0
exec "$real_cmake" "\$@"
SHIM
cat >"$work/bin/ctest" <<SHIM
#!/bin/sh
echo "ctest \$*" >>"$log"
"$real_ctest" "\$@" --show-only >"$work/listed.txt" 2>&1
echo "ctest status \$?" >>"$log"
exit 75
SHIM
chmod +x "$work/bin/cmake" "$work/bin/ctest"
PATH="$work/bin:$PATH"
export PATH

# run.sh ends by starting the program, which was not built here.
sh "$tree/scripts/run.sh" >"$work/run.log" 2>&1
grep -q '^cmake --preset run$' "$log" || fail "run.sh configured nothing: $(cat "$work/run.log")"
grep -q "^LUMBREL_GUI:BOOL=ON$" "$tree/build/run/CMakeCache.txt" ||
    fail "run.sh configured no tree with the window"

# build-cli.sh builds the command-line tool alone, in a tree without the window, and says
# where it put it.
sh "$tree/scripts/build-cli.sh" >"$work/cli.log" 2>&1 || fail "build-cli.sh failed: $(cat "$work/cli.log")"
grep -q -- "^cmake --preset cli$" "$log" || fail "build-cli.sh configured nothing"
grep -q "^LUMBREL_GUI:BOOL=OFF$" "$tree/build/cli/CMakeCache.txt" ||
    fail "build-cli.sh configured no windowless tree"
grep -q -- "^cmake --build build/cli --target lumbrel-calc" "$log" ||
    fail "build-cli.sh built no lumbrel-calc"
grep -q "^lumbrel-calc: $tree/build/cli/cli/lumbrel-calc\$" "$work/cli.log" ||
    fail "build-cli.sh does not say where lumbrel-calc is: $(cat "$work/cli.log")"
grep -q "^CMAKE_CXX_COMPILER:" "$tree/build/cli/CMakeCache.txt" ||
    fail "build-cli.sh left no configured tree"

sh "$tree/scripts/test.sh" >"$work/test.log" 2>&1
status=$?
[ "$status" -eq 75 ] || fail "test.sh ended with $status before its first ctest: $(cat "$work/test.log")"

first_ctest="$(grep '^ctest ' "$log" | grep -v '^ctest status' | head -n 1)"
echo "first test run: $first_ctest"
grep -E "^ *Test +#|^Total Tests" "$work/listed.txt"
case "$first_ctest" in
*--no-tests=error*) ;;
*) fail "ctest runs without --no-tests=error" ;;
esac
grep -q '^ctest status 0$' "$log" || fail "ctest could not list the tests of the tree test.sh built"
grep -Eq '^Total Tests: [1-9]' "$work/listed.txt" || fail "ctest lists no test"

# Every other test run in the scripts must refuse an empty tree too.
if grep -nE '^[^#]*(^|[^-_a-z])ctest ' "$source_dir"/scripts/*.sh | grep -v -- '--no-tests=error'; then
    fail "a ctest above runs without --no-tests=error"
fi
echo "build_trees_test: passed"
