#!/usr/bin/env bash
# Start-up of Tarvik against a bare Qt window with one 290-item combo box:
# both programs start alternately, pinned to one core, offscreen, each
# ending once its window is shown (show() has returned). Prints the two
# medians and their ratio; then the same once more, each program ending only
# when its first paint is done.
#
#   bench/startup.sh [build folder] [runs]     (default: build, 20 runs each)
set -euo pipefail
# Bash writes its clock with the locale's decimal separator; awk reads a point.
export LC_ALL=C
build=${1:-build}
runs=${2:-20}
tarvik="$build/bench/startup_tarvik"
bare="$build/bench/startup_bare"
for program in "$tarvik" "$bare"; do
    [ -x "$program" ] || { echo "$0: $program is not built" >&2; exit 1; }
done
export QT_QPA_PLATFORM=offscreen
# The first core this shell may use, or TARVIK_BENCH_CORE.
core=${TARVIK_BENCH_CORE:-$(taskset -pc $$ | sed "s/.*: //; s/[,-].*//")}

# Milliseconds one start of the program took.
time_one() {
    local start end
    start=$EPOCHREALTIME
    TARVIK_BENCH_UNTIL=$TARVIK_BENCH_UNTIL taskset -c "$core" "$1" >/dev/null 2>&1
    end=$EPOCHREALTIME
    awk -v s="$start" -v e="$end" 'BEGIN { printf "%.3f\n", (e - s) * 1000 }'
}

median() {
    sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'
}

# Medians of both programs, started alternately, and their ratio.
compare() {
    # One start of each first, so that both read their libraries from the cache.
    time_one "$tarvik" >/dev/null
    time_one "$bare" >/dev/null
    local tarvik_times=() bare_times=() tarvik_median bare_median
    for _ in $(seq "$runs"); do
        tarvik_times+=("$(time_one "$tarvik")")
        bare_times+=("$(time_one "$bare")")
    done
    tarvik_median=$(printf '%s\n' "${tarvik_times[@]}" | median)
    bare_median=$(printf '%s\n' "${bare_times[@]}" | median)
    printf '  bare window: median %.1f ms\n' "$bare_median"
    printf '  Tarvik:      median %.1f ms\n' "$tarvik_median"
    awk -v t="$tarvik_median" -v b="$bare_median" 'BEGIN { printf "  ratio:       %.2f\n", t / b }'
}

echo "until the window is shown ($runs runs each, core $core):"
TARVIK_BENCH_UNTIL=shown compare
echo "until its first paint is done:"
TARVIK_BENCH_UNTIL=painted compare
