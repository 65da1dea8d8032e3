#!/usr/bin/env bash
# Starts the real program on a real X server with an aircraft code and waits
# for its window to appear; fails if it never does or the program dies.
#
# The server is our own: it picks a free display itself and tells us which
# (-displayfd), so that any number of copies of this test can run at once,
# and it is stopped whatever happens.
set -u
program="$1"
work="$(mktemp -d)"
xvfb_pid=""
program_pid=""
stop() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null && wait "$program_pid" 2>/dev/null
    [ -n "$xvfb_pid" ] && kill "$xvfb_pid" 2>/dev/null && wait "$xvfb_pid" 2>/dev/null
    rm -rf "$work"
}
trap stop EXIT
trap 'exit 1' HUP INT TERM
fail() {
    echo "$1"
    for log in "$work/xvfb.log" "$work/program.log"; do
        [ -s "$log" ] && { echo "--- $(basename "$log")"; cat "$log"; }
    done
    exit 1
}

# Xvfb writes the display number to the pipe once it is listening. It must
# not reset when its last client leaves: the probe below is that client, and a
# reset drops a program that connects at the same moment.
exec 3< <(exec Xvfb -displayfd 4 -noreset -screen 0 1280x1024x24 -nolisten tcp 4>&1 >/dev/null 2>"$work/xvfb.log")
xvfb_pid=$!
read -r -t 30 number <&3 || fail "the X server gave no display number"
exec 3<&-
export DISPLAY=":$number"

# Up to 30 seconds for each wait: the sanitizer build is slow to start on a
# busy machine.
for _ in $(seq 300); do
    xdpyinfo >/dev/null 2>&1 && break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "the X server on $DISPLAY ended"
    sleep 0.1
done
xdpyinfo >/dev/null 2>&1 || fail "the X server on $DISPLAY accepts no connection"

QT_QPA_PLATFORM=xcb "$program" BF_109F4 >"$work/program.log" 2>&1 &
program_pid=$!
for _ in $(seq 300); do
    kill -0 "$program_pid" 2>/dev/null || { program_pid=""; fail "the program ended before showing its window"; }
    if xwininfo -root -tree | grep -q "\"Tarvik 4.08\""; then
        echo "window shown on $DISPLAY"
        exit 0
    fi
    sleep 0.1
done
fail "no window within 30 seconds"
