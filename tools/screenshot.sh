#!/bin/sh
# Takes a screenshot of the comparison window as a user sees it: the built
# program runs on a virtual X display and its window is captured to a PNG.
# Builds nothing itself.
#
#   tools/screenshot.sh <path to the built tarvik> [output.png] [aircraft code]
#
# Default output: docs/screenshot.png beside this script's folder; default
# aircraft code for the left side: P_51D20NA (the right side shows record 0).
# Needs xvfb-run, xwininfo and ImageMagick's import (Debian: xvfb xauth
# x11-utils imagemagick).
set -eu

if [ $# -lt 1 ]; then
    echo "usage: $0 <path to tarvik> [output.png] [aircraft code]" >&2
    exit 2
fi

here=$(cd "$(dirname "$0")" && pwd)
program=$(cd "$(dirname "$1")" && pwd)/$(basename "$1")
output=${2:-$here/../docs/screenshot.png}
code=${3:-P_51D20NA}

if [ ! -x "$program" ]; then
    echo "$0: $program is not an executable" >&2
    exit 1
fi
for tool in xvfb-run xwininfo import; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "$0: $tool is missing (apt-get install -y xvfb xauth x11-utils imagemagick)" >&2
        exit 1
    fi
done
mkdir -p "$(dirname "$output")"
output=$(cd "$(dirname "$output")" && pwd)/$(basename "$output")

# The part that runs inside the virtual display.
inner=$(mktemp)
trap 'rm -f "$inner"' EXIT
cat >"$inner" <<'EOF'
#!/bin/sh
set -eu
program=$1
output=$2
code=$3
QT_QPA_PLATFORM=xcb "$program" "$code" &
pid=$!
# Wait for the main window (its title starts with "Tarvik"), at most 20 s.
window=
tries=0
while [ -z "$window" ] && [ $tries -lt 80 ]; do
    sleep 0.25
    tries=$((tries + 1))
    window=$(xwininfo -root -tree 2>/dev/null | awk '/"Tarvik/ { print $1; exit }')
done
status=0
if [ -n "$window" ]; then
    # Let the window finish its first paint.
    sleep 1.5
    import -window "$window" "$output" || status=1
else
    echo "no Tarvik window appeared" >&2
    status=1
fi
kill "$pid" 2>/dev/null || true
wait "$pid" 2>/dev/null || true
exit $status
EOF
chmod +x "$inner"

xvfb-run --auto-servernum --server-args="-screen 0 1280x1024x24" "$inner" "$program" "$output" "$code"
echo "wrote $output"
