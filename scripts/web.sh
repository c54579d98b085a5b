#!/bin/sh
# Builds the web page and serves it on http://127.0.0.1:8080/ (LUMBREL_WEB_PORT sets the port)
# until Ctrl+C.
set -eu
cd "$(dirname "$0")/.."
sh scripts/build-web.sh
exec node web/serve.mjs build/web/web/site "${LUMBREL_WEB_PORT:-8080}"
