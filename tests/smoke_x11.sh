#!/usr/bin/env bash
# Starts the real program on a real X server with an aircraft code and waits
# for its window to be shown; fails if it never is, or if a second after
# being shown the program has ended, taken the window down, or does not
# answer when asked through its window whether it still runs.
#
#   smoke_x11.sh X11_PING PROGRAM
#
# X11_PING is tests/x11_ping, which does the asking.
#
# The server is our own: it picks a free display itself and tells us which
# (-displayfd), so that any number of copies of this test can run at once,
# and it is stopped whatever happens.
set -u
ping="$1"
program="$2"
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
# busy machine. The waits go by the clock, not by rounds, since on a busy
# machine a round takes longer than its pause. The wait for a made window to
# be shown can be made shorter (SMOKE_X11_WAIT_SECONDS), for a program known
# never to show one.
deadline=$((SECONDS + 30))
while [ "$SECONDS" -lt "$deadline" ]; do
    xdpyinfo >/dev/null 2>&1 && break
    kill -0 "$xvfb_pid" 2>/dev/null || fail "the X server on $DISPLAY ended"
    sleep 0.1
done
xdpyinfo >/dev/null 2>&1 || fail "the X server on $DISPLAY accepts no connection"
window_wait="${SMOKE_X11_WAIT_SECONDS:-30}"
case "$window_wait" in
    '' | *[!0-9]*) fail "SMOKE_X11_WAIT_SECONDS is no whole number of seconds: $window_wait" ;;
esac

# The windows titled as the program's window. Qt's xcb makes more windows
# than the one shown (a leader window, a selection owner), and on a desktop
# the window manager adds a frame: each of them may carry the title or not,
# and a made window is listed whether it is shown or not, so every window of
# that title is looked at for whether it is viewable.
titled_windows() {
    xwininfo -root -tree | sed -n 's/^ *\(0x[0-9a-fA-F]*\) "Tarvik 4\.08": .*/\1/p'
}
shown_window() {
    local id
    for id in $(titled_windows); do
        xwininfo -id "$id" 2>/dev/null | grep -q "Map State: IsViewable" && { echo "$id"; return 0; }
    done
    return 1
}
program_running() {
    kill -0 "$program_pid" 2>/dev/null && return 0
    program_pid=""
    return 1
}
# Whether the program ends, now that its window has gone: a program ending
# takes its windows with it, so this waits for the end itself. The 30 seconds
# are only against a program that stays on without its window.
program_ends() {
    timeout 30 tail --pid="$program_pid" -f /dev/null || return 1
    program_pid=""
}

# The program's input is a pipe held here until the window has been seen:
# the real program never reads it, and a stand-in can wait on it to stay up
# exactly as long as finding its window takes. The program opens its end
# before this script opens the other, each waiting for the other.
mkfifo "$work/input"
QT_QPA_PLATFORM=xcb "$program" BF_109F4 <"$work/input" >"$work/program.log" 2>&1 &
program_pid=$!
exec {input}>"$work/input"
window=""
# The program has 30 seconds to make its window and, from when it has made
# it, the window wait to show it: a start slowed down by a busy machine is
# not taken for a window that is never shown.
made_by=$((SECONDS + 30))
shown_by=""
while :; do
    program_running || fail "the program ended before showing its window"
    window="$(shown_window)" && break
    if [ -z "$shown_by" ]; then
        [ -n "$(titled_windows)" ] && shown_by=$((SECONDS + window_wait))
        [ -z "$shown_by" ] && [ "$SECONDS" -ge "$made_by" ] && fail "no window within 30 seconds"
    elif [ "$SECONDS" -ge "$shown_by" ]; then
        fail "the window was made but never shown within $window_wait seconds"
    fi
    sleep 0.1
done
exec {input}>&-

# A program that fails as soon as its window is up (in its first paint, or
# in anything it does next) has been seen to show it: a second later it must
# still be there to answer, through the window, the ping a window manager
# sends. Only the program's own event loop answers, so the verdict waits on
# the answer, or on the window going away, and not on the clock: however
# late a failing program gets to fail, it never answers. The 30 seconds are
# only against a program that hangs.
sleep 1
timeout 30 "$ping" "$window"
case $? in
    0) ;;
    1)
        program_ends && fail "the program ended within a second of showing its window"
        fail "the window was no longer shown a second after it was"
        ;;
    2) fail "the window does not take the window manager's ping (_NET_WM_PING in WM_PROTOCOLS)" ;;
    124) fail "the program did not answer through its window within 30 seconds" ;;
    *) fail "could not ask the program through its window whether it still runs" ;;
esac
echo "window shown on $DISPLAY, and its program still up and answering a second later"
exit 0
