#!/usr/bin/env bash
# The real program in a real X server (run under xvfb-run with a 1920 × 1080 screen):
#   smoke.sh PROGRAM BROKEN-CONTAINER-PROGRAM BROKEN-MOVIE-PROGRAM CLOSE-REQUEST TITLE INTRO-SPACES SHOTS-DIR
# First with no window manager: windows have no frame, and they are closed by sending them the
# close request a window manager's close box sends. Then under a window manager, whose frame
# arrives after the windows are mapped, closing the game window with Alt+F4.
# BROKEN-CONTAINER-PROGRAM carries a container that does not read back; BROKEN-MOVIE-PROGRAM one
# that reads back but whose movie cannot be played, which is found once the intro window is up.
set -uo pipefail
program=$1 broken=$2 broken_movie=$3 close_request=$4 title=$5 spaces=$6 shots=$7
mkdir -p "$shots"
# Failures are counted in a file, so that one found inside $(...) (a subshell) counts too.
failures_file=$(mktemp)
trap 'rm -f "$failures_file"' EXIT
fail() { echo "FAIL: $*" >&2; echo "$*" >>"$failures_file"; }
expect_eq() { [ "$2" == "$3" ] || fail "$1: expected '$3', got '$2'"; }

# Waits (at most 20 s) for a visible window whose name matches the pattern; prints its id.
wait_window() { timeout 20 xdotool search --sync --onlyvisible --name "$1" 2>/dev/null | head -1; }
visible() { xdotool search --onlyvisible --name "$1" 2>/dev/null | head -1; }
# The client area's place and size, "x,y wxh", in screen coordinates.
geometry() { xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
                                       /Width:/{w=$2} /Height:/{h=$2} END{print x","y" "w"x"h}'; }
# The frame's left, right, top and bottom widths; all 0 without a window manager.
frame() { xprop -id "$1" _NET_FRAME_EXTENTS 2>/dev/null | sed -n 's/.*= *//p' | tr -d ' ' | tr ',' ' ' \
          | awk 'NF==4{f=$0} END{print (f == "" ? "0 0 0 0" : f)}'; }
# A window manager resizes and moves a window after it is mapped: wait for the place to settle.
expect_geometry() {
    local what=$1 id=$2 want=$3 got
    for _ in $(seq 50); do
        got=$(geometry "$id")
        [ "$got" == "$want" ] && return
        sleep 0.1
    done
    fail "$what: expected '$want', got '$got'"
}
# Screenshots are for people to look at: give the window a moment to finish painting.
shoot() { sleep 0.5; import -window root -crop "$(frame_rect "$1")" "$shots/$2"; }
frame_rect() { local l r t b; read -r l r t b < <(frame "$1"); local g; g=$(geometry "$1");
               local x=${g%%,*} rest=${g#*,}; local y=${rest%% *} size=${rest#* };
               echo "$(( ${size%x*} + l + r ))x$(( ${size#*x} + t + b ))+$(( x - l ))+$(( y - t ))"; }
# Waits (at most 20 s) for the program to end and gives its exit status; one still running
# then is a failure, and is killed rather than waited for.
wait_exit() {
    if ! timeout 20 tail --pid="$1" -f /dev/null; then
        fail "the program was still running 20 s later"
        kill -9 "$1" 2>/dev/null
    fi
    wait "$1"
}
# Leaves the intro window by Enter or by the close request a window manager's close box sends,
# and waits for the game window. On a busy machine a key or a request can come before the window
# takes it (or while a window manager still moves the focus), so it is sent again (three times
# at most, 5 s apart) while the intro window stays and no game window came. Prints the game
# window's id.
leave_intro() {
    local intro=$1 how=$2 game=""
    for _ in 1 2 3; do
        if [ "$how" == enter ]; then
            xdotool windowfocus --sync "$intro" key Return 2>/dev/null
        else
            "$close_request" "$intro" || fail "could not send the close request"
        fi
        game=$(timeout 5 xdotool search --sync --onlyvisible --name "^$title\$" 2>/dev/null | head -1)
        if [ -n "$game" ] || [ -z "$(visible 'Интро$')" ]; then
            break
        fi
    done
    [ -n "$game" ] || game=$(wait_window "^$title\$")
    echo "$game"
}

intro_caption="$title$(printf '%*s' "$spaces" '')Интро"
screen_w=$(xwininfo -root | awk '/Width:/{print $2}')
screen_h=$(xwininfo -root | awk '/Height:/{print $2}')
# Client width = h × 630 / 500 rounded half to even; the work area is the whole screen here.
product=$(( screen_h * 630 )); w=$(( product / 500 )); rest=$(( product % 500 ))
if (( 2 * rest > 500 || (2 * rest == 500 && w % 2 == 1) )); then w=$(( w + 1 )); fi

# One run of the program: the intro window first, left by $1 (enter or close), then the game
# window at its computed size, closed by $2 (close-request or alt-f4), which ends the program
# with status 0. Screenshots are saved with the prefix $3 when it is given.
run_sequence() {
    local leave=$1 close=$2 shot=${3:-} pid intro game l r t b outer_w outer_h left
    echo "== intro window left by $leave, game window closed by $close"
    "$program" &
    pid=$!
    intro=$(wait_window 'Интро$')
    if [ -z "$intro" ]; then
        fail "the intro window did not appear"
    else
        expect_eq "intro caption" "$(xdotool getwindowname "$intro")" "$intro_caption"
        read -r l r t b < <(frame "$intro")
        outer_w=$(( 428 + l + r )) outer_h=$(( 288 + t + b ))
        expect_geometry "intro placement and size" "$intro" \
            "$(( screen_w / 2 - outer_w / 2 + l )),$(( screen_h / 2 - outer_h / 2 + t )) 428x288"
        [ -z "$(visible "^$title\$")" ] || fail "the game window is showing together with the intro window"
        [ -n "$shot" ] && shoot "$intro" "${shot}intro.png"
        if [ "$leave" == enter ]; then
            xdotool windowfocus --sync "$intro" key Escape
            sleep 0.5
            [ -n "$(visible 'Интро$')" ] || fail "Escape closed the intro window"
            [ -z "$(visible "^$title\$")" ] || fail "Escape opened the game window"
            game=$(leave_intro "$intro" enter)
        else
            game=$(leave_intro "$intro" close)
        fi
    fi
    if [ -z "$game" ]; then
        fail "the game window did not appear after the intro"
    else
        [ -z "$(visible 'Интро$')" ] || fail "the intro window is still showing"
        read -r l r t b < <(frame "$game")
        outer_w=$(( w + l + r ))
        left=$(( (screen_w - outer_w) / 2 < 0 ? 0 : (screen_w - outer_w) / 2 ))
        # The outer height is the work area's; the client keeps what the frame leaves of it.
        expect_geometry "game window placement and size" "$game" \
            "$(( left + l )),$t ${w}x$(( screen_h - t - b ))"
        [ -n "$shot" ] && shoot "$game" "${shot}game.png"
        if [ "$close" == alt-f4 ]; then
            xdotool windowactivate --sync "$game" key --clearmodifiers alt+F4
        else
            "$close_request" "$game" || fail "could not send the close request"
        fi
    fi
    wait_exit "$pid"
    expect_eq "exit status after closing the game window" "$?" 0
}

echo "== no display: the error goes to stderr and the program ends with 1"
err=$(env -u DISPLAY -u WAYLAND_DISPLAY QT_QPA_PLATFORM=xcb "$program" 2>&1 >/dev/null)
expect_eq "exit status without a display" "$?" 1
[[ "$err" == *"Application Error"* ]] || fail "no 'Application Error' on stderr: $err"

run_sequence enter close-request
run_sequence close close-request

echo "== a container that does not read back: error box, no window, exit status 1"
"$broken" &
pid=$!
box=$(wait_window '^Application Error$')
if [ -z "$box" ]; then
    fail "no Application Error box"
else
    [ -z "$(visible 'Интро$')" ] || fail "the intro window showed despite the error"
    shoot "$box" error.png
    xdotool windowfocus --sync "$box" key Return
fi
wait_exit "$pid"
expect_eq "exit status after a start-up failure" "$?" 1

echo "== a movie that cannot be played: the intro window shows, closes, error box, exit status 1"
# The intro window is up only for a moment before the movie is found unplayable: the windows
# mapped on the screen are read from the root's events.
xev -root -event substructure >"$shots/maps.log" 2>&1 &
xev_pid=$!
sleep 0.5
"$broken_movie" &
pid=$!
box=$(wait_window '^Application Error$')
if [ -z "$box" ]; then
    fail "no Application Error box for the unplayable movie"
else
    [ -z "$(visible 'Интро$')" ] || fail "the intro window stayed open beside the error"
    [ -z "$(visible '^Зорвик 0 - Проба$')" ] || fail "the game window showed despite the error"
    sleep 0.3
    mapped=$(awk '/^MapNotify/ { getline; for (i = 1; i < NF; i++) if ($i == "window") { w = $(i + 1); sub(",", "", w); print w } }' \
             "$shots/maps.log" | tr '\n' ' ')
    box_hex=$(printf '0x%x' "$box")
    read -r first _ <<<"$mapped"
    [[ " $mapped" == *" $box_hex "* ]] || fail "the error box's mapping was not seen: $mapped"
    [ -n "$first" ] && [ "$first" != "$box_hex" ] || fail "no window was mapped before the error box: $mapped"
    xdotool windowfocus --sync "$box" key Return
fi
wait_exit "$pid"
expect_eq "exit status after an unplayable movie" "$?" 1
kill "$xev_pid"

# Starts the program and leaves the intro window with Enter: the program's pid in $pid, the
# game window's id in $game (empty when it did not appear).
open_game_window() {
    "$program" &
    pid=$!
    local intro
    intro=$(wait_window 'Интро$')
    game=""
    [ -n "$intro" ] && game=$(leave_intro "$intro" enter)
}

echo "== the shipped program takes no options: the old timing option does not end it"
"$program" --exit-when-shown >"$shots/options.out" &
pid=$!
intro=$(wait_window 'Интро$')
sleep 1
if [ -z "$intro" ] || [ -z "$(visible 'Интро$')" ]; then
    fail "the intro window did not stay with an option given"
    wait_exit "$pid"
else
    [ ! -s "$shots/options.out" ] || fail "the program wrote: $(cat "$shots/options.out")"
    game=$(leave_intro "$intro" close)
    [ -n "$game" ] && "$close_request" "$game"
    wait_exit "$pid"
fi

echo "== sized and centred once: a later change of the frame leaves a moved window where it is"
open_game_window
if [ -z "$game" ]; then
    fail "the game window did not appear"
else
    expect_geometry "game window before any frame" "$game" "$(( (screen_w - w) / 2 )),0 ${w}x$screen_h"
    # The frame arrives (left, right, top, bottom): the first showing is completed with it.
    xprop -id "$game" -f _NET_FRAME_EXTENTS 32c -set _NET_FRAME_EXTENTS "2, 2, 20, 2"
    expect_geometry "game window once its frame arrived" "$game" \
        "$(( (screen_w - w - 4) / 2 + 2 )),20 ${w}x$(( screen_h - 22 ))"
    xdotool windowmove --sync "$game" 40 60
    expect_geometry "game window moved by the user" "$game" "40,60 ${w}x$(( screen_h - 22 ))"
    # The title bar goes: the window stays where the user put it, at the size it had.
    xprop -id "$game" -f _NET_FRAME_EXTENTS 32c -set _NET_FRAME_EXTENTS "2, 2, 2, 2"
    sleep 1
    expect_eq "game window after its frame changed" "$(geometry "$game")" "40,60 ${w}x$(( screen_h - 22 ))"
    "$close_request" "$game"
fi
wait_exit "$pid"

echo "== under a window manager"
wm_log="$shots/openbox.log"
for _ in 1 2 3; do
    openbox >"$wm_log" 2>&1 &
    wm=$!
    if timeout 10 bash -c 'until xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q "window id"; do
                               kill -0 '"$wm"' 2>/dev/null || exit 1; done'; then break; fi
    wm=""
done
if [ -z "$wm" ]; then
    fail "the window manager did not start: $(cat "$wm_log")"
else
    run_sequence enter alt-f4 wm-

    echo "== under a window manager, a panel at the top: sized to the work area and placed inside it"
    xmessage -geometry 300x30+0+0 panel >/dev/null 2>&1 &
    panel_pid=$!
    panel=$(wait_window '^xmessage$')
    xprop -id "$panel" -f _NET_WM_STRUT 32c -set _NET_WM_STRUT "0, 0, 40, 0"
    timeout 10 bash -c 'until xprop -root _NET_WORKAREA | grep -q "= 0, 40,"; do sleep 0.1; done' ||
        fail "the window manager did not take the panel off the work area: $(xprop -root _NET_WORKAREA)"
    open_game_window
    if [ -z "$game" ]; then
        fail "the game window did not appear beside a panel"
    else
        h=$(( screen_h - 40 )); product=$(( h * 630 )); pw=$(( product / 500 )); rest=$(( product % 500 ))
        if (( 2 * rest > 500 || (2 * rest == 500 && pw % 2 == 1) )); then pw=$(( pw + 1 )); fi
        sleep 0.5
        read -r l r t b < <(frame "$game")
        # The outer height is the work area's and the frame starts at the work area's top, below
        # the panel: the title bar and the close box are in view, the bottom bar on the screen.
        expect_geometry "game window beside a panel" "$game" \
            "$(( (screen_w - pw - l - r) / 2 + l )),$(( 40 + t )) ${pw}x$(( h - t - b ))"
        xdotool windowactivate --sync "$game" key --clearmodifiers alt+F4
    fi
    wait_exit "$pid"
    kill "$panel_pid"
    kill "$wm"
fi

echo "screenshots in $shots"
failures=$(wc -l <"$failures_file")
[ "$failures" -eq 0 ] && echo "smoke test passed"
exit $(( failures > 0 ))
