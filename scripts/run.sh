#!/bin/sh
# Builds Lumbrel and starts it.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
# A tree of its own (its preset in CMakePresets.json): the test command's tree keeps its tests
# and benchmarks switched on.
cmake --preset run
cmake --build build/run --target lumbrel
exec build/run/app/lumbrel "$@"
