#!/usr/bin/env bash
# One program on a 3840 × 2160 screen whose desktop asks for a scale of 2 through Xft.dpi, as
# many X11 desktops do (run under xvfb-run with -noreset, so that the resource outlives the
# client that sets it; no window manager):
#   hidpi-smoke.sh PROGRAM CLOSE-REQUEST TITLE SHOTS-DIR
# The intro window comes up at twice its size in device pixels, the game window's client is the
# screen's height at 630:500, and the close request ends the program.
set -uo pipefail
program=$1 close_request=$2 title=$3 shots=$4
mkdir -p "$shots"
failures=0
fail() { echo "FAIL: $*" >&2; failures=$((failures + 1)); }
size() { xwininfo -id "$1" | awk '/Width:/{w=$2} /Height:/{h=$2} END{print w"x"h}'; }

echo "Xft.dpi: 192" | xrdb -nocpp -merge
"$program" &
pid=$!
intro=$(timeout 20 xdotool search --sync --onlyvisible --name 'Интро$' 2>/dev/null | head -1)
if [ -z "$intro" ]; then
    fail "the intro window did not appear"
else
    sleep 0.3
    got=$(size "$intro")
    [ "$got" == "856x576" ] || fail "intro window at a scale of 2: expected 856x576, got $got"
    import -window root -resize 25% "$shots/intro.png"
    for _ in 1 2 3; do
        xdotool windowfocus --sync "$intro" key Return 2>/dev/null
        game=$(timeout 5 xdotool search --sync --onlyvisible --name "^$title\$" 2>/dev/null | head -1)
        [ -n "$game" ] && break
    done
fi
if [ -z "${game:-}" ]; then
    fail "the game window did not appear"
else
    sleep 0.5
    got=$(size "$game")
    # 2160 × 630 / 500 = 2721.6: the client is 2722 × 2160 device pixels.
    [ "$got" == "2722x2160" ] || fail "game window at a scale of 2: expected 2722x2160, got $got"
    import -window root -resize 25% "$shots/game.png"
    "$close_request" "$game" || fail "could not send the close request"
fi
if timeout 20 tail --pid="$pid" -f /dev/null; then
    wait "$pid" || fail "exit status $?"
else
    fail "the program was still running 20 s later"
    kill -9 "$pid" 2>/dev/null
fi
[ "$failures" -eq 0 ] && echo "smoke test passed"
exit $(( failures > 0 ))
