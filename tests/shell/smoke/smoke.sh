#!/usr/bin/env bash
# The real program in a real X server (run under xvfb-run with a 1920 × 1080 screen):
#   smoke.sh PROGRAM BROKEN-PROGRAM CLOSE-REQUEST TITLE INTRO-SPACES SHOTS-DIR
# There is no window manager: windows have no frames, and the game window is closed by sending
# it the close request a window manager's close box sends.
set -uo pipefail
program=$1 broken=$2 close_request=$3 title=$4 spaces=$5 shots=$6
mkdir -p "$shots"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
expect_eq() { [ "$2" == "$3" ] || fail "$1: expected '$3', got '$2'"; }

# Waits (at most 20 s) for a visible window whose name matches the pattern; prints its id.
wait_window() { timeout 20 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -1; }
geometry() { xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
                                       /Width:/{w=$2} /Height:/{h=$2} END{print x","y" "w"x"h}'; }
# Screenshots are for people to look at: give the window a moment to finish painting.
shoot() { sleep 0.5; import -window "$1" "$shots/$2"; }
wait_exit() { timeout 20 tail --pid="$1" -f /dev/null; wait "$1"; }

intro_caption="$title$(printf '%*s' "$spaces" '')Интро"
screen_w=$(xwininfo -root | awk '/Width:/{print $2}')
screen_h=$(xwininfo -root | awk '/Height:/{print $2}')

echo "== no display: the error goes to stderr and the program ends with 1"
err=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" 2>&1 >/dev/null)
expect_eq "exit status without a display" "$?" 1
[[ "$err" == *"Application Error"* ]] || fail "no 'Application Error' on stderr: $err"

# One run of the program: the intro window first, left by $1 ("enter" or "close"), then the
# game window at its computed size; closing it ends the program with status 0.
run_sequence() {
    local how=$1 pid intro game product w rest
    echo "== intro window first, left by $how; the game window; closing it ends the program"
    "$program" &
    pid=$!
    intro=$(wait_window 'Интро$')
    if [ -z "$intro" ]; then
        fail "the intro window did not appear"
    else
        expect_eq "intro caption" "$(xdotool getwindowname "$intro")" "$intro_caption"
        expect_eq "intro placement and size" "$(geometry "$intro")" \
            "$(( screen_w / 2 - 428 / 2 )),$(( screen_h / 2 - 288 / 2 )) 428x288"
        [ -z "$(xdotool search --onlyvisible --name "^$title\$" 2>/dev/null)" ] \
            || fail "the game window is showing together with the intro window"
        if [ "$how" == enter ]; then
            shoot "$intro" intro.png
            xdotool windowfocus --sync "$intro" key Escape
            xdotool windowfocus --sync "$intro" key Return
        else
            "$close_request" "$intro" || fail "could not send the close request"
        fi
    fi
    game=$(wait_window "^$title\$")
    if [ -z "$game" ]; then
        fail "the game window did not appear after the intro ($how)"
    else
        [ -z "$(xdotool search --onlyvisible --name 'Интро$' 2>/dev/null)" ] \
            || fail "the intro window is still showing"
        # No frame here: client width = h × 630 / 500 rounded half to even, outer height = h.
        product=$(( screen_h * 630 )); w=$(( product / 500 )); rest=$(( product % 500 ))
        if (( 2 * rest > 500 || (2 * rest == 500 && w % 2 == 1) )); then w=$(( w + 1 )); fi
        expect_eq "game window placement and size" "$(geometry "$game")" \
            "$(( (screen_w - w) / 2 < 0 ? 0 : (screen_w - w) / 2 )),0 ${w}x$screen_h"
        [ "$how" == enter ] && shoot "$game" game.png
        "$close_request" "$game" || fail "could not send the close request"
    fi
    wait_exit "$pid"
    expect_eq "exit status after closing the game window" "$?" 0
}
run_sequence enter
run_sequence close

echo "== a container that does not read back: error box, no window, exit status 1"
"$broken" &
pid=$!
box=$(wait_window '^Application Error$')
if [ -z "$box" ]; then
    fail "no Application Error box"
else
    [ -z "$(xdotool search --onlyvisible --name 'Интро$' 2>/dev/null)" ] \
        || fail "the intro window showed despite the error"
    shoot "$box" error.png
    xdotool windowfocus --sync "$box" key Return
fi
wait_exit "$pid"
expect_eq "exit status after a start-up failure" "$?" 1

echo "screenshots in $shots"
[ "$failures" -eq 0 ] && echo "smoke test passed"
exit $(( failures > 0 ))
