#!/usr/bin/env bash
# One real program in a real X server, no window manager (run under xvfb-run):
#   episode-smoke.sh PROGRAM CLOSE-REQUEST TITLE INTRO-SPACES START-PAGE.png OTHER-START-PAGE.png SHOTS-DIR
# The intro window with its caption, Enter, the game window at the size the screen gives it,
# its start page drawn, then the close request a window manager's close box sends: exit status 0.
# START-PAGE.png is this episode's start page rendered headless from the same movie at the size
# of the player area; OTHER-START-PAGE.png another episode's, which the window must not match.
set -uo pipefail
program=$1 close_request=$2 title=$3 spaces=$4 reference=$5 other=$6 shots=$7
mkdir -p "$shots"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }

wait_window() { timeout 20 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -1; }
geometry() { xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
                                       /Width:/{w=$2} /Height:/{h=$2} END{print x","y" "w"x"h}'; }
# Pixels of a that differ from b by more than a fifth of the colour range in any channel.
differing() { compare -metric AE -fuzz 20% "$1" "$2" null: 2>&1 | awk '{print int($1)}'; }

screen_w=$(xwininfo -root | awk '/Width:/{print $2}')
screen_h=$(xwininfo -root | awk '/Height:/{print $2}')
# The client takes the work area's height (the whole screen here) at 630:500, rounded half to even.
product=$(( screen_h * 630 )); w=$(( product / 500 )); rest=$(( product % 500 ))
if (( 2 * rest > 500 || (2 * rest == 500 && w % 2 == 1) )); then w=$(( w + 1 )); fi
left=$(( (screen_w - w) / 2 < 0 ? 0 : (screen_w - w) / 2 ))

"$program" &
pid=$!
intro=$(wait_window 'Интро$')
if [ -z "$intro" ]; then
    fail "the intro window did not appear"
else
    caption=$(xdotool getwindowname "$intro")
    want="$title$(printf '%*s' "$spaces" '')Интро"
    [ "$caption" == "$want" ] || fail "intro caption: expected '$want', got '$caption'"
    # A key that arrives while the toolkit is still setting the new window up can be lost on a
    # busy machine: Enter again while the intro window is still there and no game window came.
    for _ in 1 2 3; do
        xdotool windowfocus --sync "$intro" key Return 2>/dev/null
        game=$(timeout 5 xdotool search --sync --onlyvisible --name "^$title\$" 2>/dev/null | head -1)
        [ -n "$game" ] && break
        xdotool search --onlyvisible --name 'Интро$' >/dev/null 2>&1 || break
    done
fi

[ -n "${game:-}" ] || game=$(wait_window "^$title\$")
if [ -z "$game" ]; then
    fail "the game window did not appear after Enter"
else
    got=$(geometry "$game")
    [ "$got" == "$left,0 ${w}x$screen_h" ] || fail "game window: expected '$left,0 ${w}x$screen_h', got '$got'"
    # Its window class names the program, as its menu entry's StartupWMClass does, so a dock
    # shows the entry's icon and name for it.
    class=$(xprop -id "$game" WM_CLASS | sed -n 's/^WM_CLASS(STRING) = "\([^"]*\)".*/\1/p')
    [ "$class" == "$(basename "$program")" ] || fail "window class: expected '$(basename "$program")', got '$class'"
    # The player area sits 3 pixels inside the client area. The start page is drawn once the
    # movie has passed its first frame: wait until the window matches the start page.
    area="$(( w - 6 ))x$(( screen_h - 6 ))+$(( left + 3 ))+3"
    total=$(( (w - 6) * (screen_h - 6) ))
    shot="$shots/start-page.png"
    for _ in $(seq 40); do
        import -window root -crop "$area" +repage "$shot"
        off=$(differing "$shot" "$reference")
        (( off * 100 < total * 2 )) && break
        sleep 0.25
    done
    (( off * 100 < total * 2 )) || fail "the window is not the start page: $off of $total pixels differ (see $shot)"
    foreign=$(differing "$shot" "$other")
    (( foreign * 100 > total * 10 )) || fail "the window matches another episode's start page too ($foreign differ)"
    echo "start page: $off of $total pixels differ from the reference, $foreign from another episode's"
    "$close_request" "$game" || fail "could not send the close request"
fi

if timeout 20 tail --pid="$pid" -f /dev/null; then
    wait "$pid"
    status=$?
    [ "$status" -eq 0 ] || fail "exit status after closing the game window: $status"
else
    fail "the program was still running 20 s later"
    kill -9 "$pid" 2>/dev/null
fi

[ "$failures" -eq 0 ] && echo "smoke test passed"
exit $(( failures > 0 ))
