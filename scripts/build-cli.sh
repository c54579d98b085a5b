#!/bin/sh
# Builds lumbrel-calc, the panels from the command line, in a tree of its own with no window
# and no tests, and prints where it is. It needs no display and no Qt.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
cmake --preset cli >/dev/null
cmake --build build/cli --target lumbrel-calc
echo "lumbrel-calc: $(pwd)/build/cli/cli/lumbrel-calc"
