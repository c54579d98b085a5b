#!/bin/sh
# Builds the web page: calc/ compiled to WebAssembly by Debian's emscripten, and the static
# site around it, in build/web/web/site. Every file there is the site; nothing else is needed
# to serve it.
set -eu
cd "$(dirname "$0")/.."
sh scripts/install-deps.sh

# Debian's emscripten runs its JavaScript tools under node with Debian's own node modules
# (acorn); a node from elsewhere does not look in their folder unless told.
NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
export NODE_PATH

emcmake cmake -S . -B build/web -G Ninja -DCMAKE_BUILD_TYPE=Release \
  -DLUMBREL_GUI=OFF -DLUMBREL_TESTS=OFF -DLUMBREL_BENCH=OFF >/dev/null
cmake --build build/web --target web_site -j "$(nproc)"
echo "web site: $(pwd)/build/web/web/site"
