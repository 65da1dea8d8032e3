#!/usr/bin/env bash
# Starts the real program on a real X server with an aircraft code and waits
# for its window to appear; fails if it never does or the program dies.
set -u
program="$1"
log="$(mktemp)"
trap 'rm -f "$log"' EXIT
xvfb-run -a -s "-screen 0 1280x1024x24" bash -c '
    QT_QPA_PLATFORM=xcb "$0" BF_109F4 2>"$1" &
    pid=$!
    for _ in $(seq 100); do
        if ! kill -0 "$pid" 2>/dev/null; then
            echo "the program ended before showing its window"; exit 1
        fi
        if xwininfo -root -tree | grep -q "\"Tarvik 4.08\""; then
            kill "$pid"; wait "$pid" 2>/dev/null; echo "window shown"; exit 0
        fi
        sleep 0.1
    done
    kill "$pid"; echo "no window within 10 seconds"; exit 1
' "$program" "$log"
status=$?
[ $status -eq 0 ] || cat "$log"
exit $status
