#!/bin/sh
# Runs the built program on a virtual X display, works out a resonant frequency, presses F1 and
# checks that one help window opens beside the calculator without covering it; saves a
# screenshot of the two; presses F1 again and checks that no second help window opens; closes
# the help with Esc and checks that the calculator still runs and has the focus back; ends it
# with Esc.
#
# usage: run_help_e2e.sh PATH_TO_LUMBREL ARTIFACT_DIR   (LUMBREL_ARTIFACTS overrides the directory)
set -eu

program="$1"
artifacts="${LUMBREL_ARTIFACTS:-$2}"
mkdir -p "$artifacts"
E2E_NAME="help e2e"
. "$(dirname "$0")/../e2e/virtual-display.sh"

# A common desktop size, on which a centred calculator leaves room for the help at its side.
start_virtual_display 1920x1080
unset QT_SCALE_FACTOR

help_windows() {
    xdotool search --onlyvisible --name '^Lumbrel Help$' 2>/dev/null || true
}

"$program" >"$work/app.log" 2>&1 &
app_pid=$!

calculator="$(timeout 30 xdotool search --sync --onlyvisible --name '^Lumbrel$' | head -n 1)" ||
    fail "no Lumbrel window"
timeout 10 xdotool windowfocus --sync "$calculator" || fail "the calculator took no focus"

# The focus starts on Exit; the next tab stops are L, C and "Calc Res".
xdotool key --delay 50 Tab
xdotool type --delay 30 10
xdotool key --delay 50 Tab
xdotool type --delay 30 100
xdotool key --delay 50 Tab space F1

help="$(timeout 10 xdotool search --sync --onlyvisible --name '^Lumbrel Help$' | head -n 1)" ||
    fail "F1 opened no help window"

eval "$(xdotool getwindowgeometry --shell "$calculator")"
cx="$X" cy="$Y" cw="$WIDTH" ch="$HEIGHT"
eval "$(xdotool getwindowgeometry --shell "$help")"
hx="$X" hy="$Y" hw="$WIDTH" hh="$HEIGHT"
echo "help e2e: calculator ${cw}x${ch}+${cx}+${cy}, help ${hw}x${hh}+${hx}+${hy}"
[ "$hx" -ge $((cx + cw)) ] || [ $((hx + hw)) -le "$cx" ] || fail "the help covers the calculator"
[ "$hw" -ge 300 ] && [ "$hh" -ge "$ch" ] || fail "the help window is too small to read"

# The two windows and a margin around them.
sleep 1
import -window root "$work/screen.png"
left=$((cx < hx ? cx : hx))
top=$((cy < hy ? cy : hy))
right=$((cx + cw > hx + hw ? cx + cw : hx + hw))
bottom=$((cy + ch > hy + hh ? cy + ch : hy + hh))
margin=16
convert "$work/screen.png" \
    -crop "$((right - left + 2 * margin))x$((bottom - top + 2 * margin))+$((left - margin))+$((top - margin))" \
    +repage "$artifacts/help-beside-calculator.png"

timeout 10 xdotool windowfocus --sync "$calculator" || fail "the calculator took no focus back"
xdotool key F1
sleep 1
[ "$(help_windows | wc -l)" -eq 1 ] || fail "F1 again opened a second help window"

timeout 10 xdotool windowfocus --sync "$help" || fail "the help took no focus"
xdotool key Escape
sleep 1
[ "$(help_windows | wc -l)" -eq 0 ] || fail "Esc did not close the help"
kill -0 "$app_pid" 2>/dev/null || fail "Esc in the help ended the program"
[ "$(xdotool getwindowfocus)" = "$calculator" ] || fail "the focus did not go back to the calculator"

# The calculator has the keys again: Esc ends it.
xdotool key Escape
for _ in $(seq 100); do
    kill -0 "$app_pid" 2>/dev/null || break
    sleep 0.1
done
kill -0 "$app_pid" 2>/dev/null && fail "Esc did not end the program"
status=0
wait "$app_pid" || status=$?
app_pid=""
[ "$status" -eq 0 ] || fail "exit status $status: $(cat "$work/app.log")"
echo "help e2e: passed, screenshot $artifacts/help-beside-calculator.png"
