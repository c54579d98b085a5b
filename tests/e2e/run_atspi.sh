#!/bin/sh
# Runs the built program on a virtual X display with its own session bus and accessibility bus,
# and reads it through AT-SPI as a screen reader does (atspi_coil.py says what it checks).
#
# usage: run_atspi.sh PATH_TO_LUMBREL
set -eu

program="$1"
E2E_NAME=e2e-atspi
. "$(dirname "$0")/virtual-display.sh"

start_virtual_display 1280x1024
# Debian's own interpreter: the bindings come from its packages.
dbus-run-session -- /usr/bin/python3 "$(dirname "$0")/atspi_coil.py" "$program"
