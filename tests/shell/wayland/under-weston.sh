#!/usr/bin/env bash
# Runs a program under a headless Wayland compositor with a desktop shell (a panel along the
# top of a 1920 × 1080 output), on the toolkit's Wayland platform:
#   under-weston.sh PROGRAM [ARG...]
# The compositor has a private runtime folder of its own; its exit status is the program's.
set -uo pipefail
runtime=$(mktemp -d /tmp/zorvik-wayland.XXXXXX)
chmod 700 "$runtime"
socket=wayland-zorvik
XDG_RUNTIME_DIR="$runtime" weston --backend=headless-backend.so --use-pixman --socket="$socket" \
    --width=1920 --height=1080 --shell=desktop-shell.so --idle-time=0 >"$runtime/weston.log" 2>&1 &
weston_pid=$!
for _ in $(seq 100); do
    [ -S "$runtime/$socket" ] && break
    sleep 0.05
done
if [ ! -S "$runtime/$socket" ]; then
    echo "FAIL: the compositor did not start" >&2
    cat "$runtime/weston.log" >&2
    kill "$weston_pid" 2>/dev/null
    rm -rf "$runtime"
    exit 1
fi
# The desktop shell's panel takes a moment to come up after the socket.
sleep 0.5
XDG_RUNTIME_DIR="$runtime" WAYLAND_DISPLAY="$socket" QT_QPA_PLATFORM=wayland "$@"
status=$?
kill "$weston_pid" 2>/dev/null
wait "$weston_pid" 2>/dev/null
rm -rf "$runtime"
exit $status
