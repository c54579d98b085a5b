#!/bin/sh
# Builds Lumbrel and starts it.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh
cmake -S . -B build/release -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DLUMBREL_TESTS=OFF -DLUMBREL_BENCH=OFF
cmake --build build/release --target lumbrel
exec build/release/app/lumbrel "$@"
