# Shared by the end-to-end scripts (sourced, not run): a scratch directory, clean-up of the
# program and the X server on every way out, and a virtual X display of a given size.
#
# The sourcing script sets E2E_NAME (for its messages) first, and app_pid once it has
# started the program.

work="$(mktemp -d)"
xvfb_pid=""
app_pid=""

cleanup() {
    [ -n "$app_pid" ] && kill "$app_pid" 2>/dev/null || true
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT INT TERM

fail() {
    echo "$E2E_NAME: $*" >&2
    exit 1
}

# start_virtual_display WIDTHxHEIGHT: Xvfb picks a free display itself and writes its number
# to the descriptor given; DISPLAY points at it afterwards, and no other platform is left set.
start_virtual_display() {
    Xvfb -displayfd 3 -screen 0 "$1x24" -nolisten tcp 3>"$work/display" 2>"$work/xvfb.log" &
    xvfb_pid=$!
    for _ in $(seq 100); do
        [ -s "$work/display" ] && break
        sleep 0.1
    done
    [ -s "$work/display" ] || fail "Xvfb did not start: $(cat "$work/xvfb.log")"
    DISPLAY=":$(cat "$work/display")"
    export DISPLAY
    unset QT_QPA_PLATFORM WAYLAND_DISPLAY
}
