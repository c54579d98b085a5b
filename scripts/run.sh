#!/bin/sh
# Builds Lumbrel and starts it.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
# A tree of its own: the test command's tree keeps its tests and benchmarks switched on.
cmake -S . -B build/run -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMBREL_GUI=ON \
  -DLUMBREL_TESTS=OFF -DLUMBREL_BENCH=OFF
cmake --build build/run --target lumbrel
exec build/run/app/lumbrel "$@"
