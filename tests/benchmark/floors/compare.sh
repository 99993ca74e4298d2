#!/usr/bin/env bash
# Compares VORNET with the bare floors on a virtual X display, in alternating runs (A B A B ...),
# and prints each pair's figures and the median of the pair-by-pair ratios:
#   start: program start -> welcome window painted        (floor: vornet_floor_start)
#   click: click on the main menu's creature plate -> editor painted (floor: vornet_floor_click)
# then the peak memory of 10,000 and 40,000 creature ADDs.
#
#   bash tests/benchmark/floors/compare.sh [BUILD_DIR] [PAIRS]
#
# BUILD_DIR is a Release build (default build-release; it is configured and built when missing).
set -euo pipefail
cd "$(dirname "$0")/../../.."
build=${1:-build-release}
pairs=${2:-15}

if [ -z "${VORNET_COMPARE_DISPLAY:-}" ]; then
    if [ ! -x "$build/src/VORNET" ]; then
        cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release >/dev/null
    fi
    cmake --build "$build" --parallel >/dev/null
    export VORNET_COMPARE_DISPLAY=1
    exec xvfb-run -a -s "-screen 0 1280x1024x24 -nolisten tcp" bash "$0" "$build" "$pairs"
fi

floors=$build/tests/benchmark/floors
timer=$floors/vornet_paint_timer
drive=$(mktemp -d)
trap 'rm -rf "$drive"' EXIT
export XDG_RUNTIME_DIR=$drive/runtime
mkdir -m 700 "$XDG_RUNTIME_DIR"
# Set here rather than through env(1), so that both sides start one program.
export VORNET_DRIVE_C=$drive
vornet=("$build/src/VORNET")

# The welcome window is 404x274 with its GO ball at 202,125; the main menu is 949x312 with the
# creature plate at 137,178.
welcome_go=(--then 404 274 202 125)
creature_plate=(--click 949 312 137 178)

median() { sort -g | awk '{ v[NR] = $1 } END { print (NR % 2) ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2 }'; }

# compare NAME "VORNET timer arguments" "floor timer arguments"
compare() {
    local name=$1 a=$2 b=$3 ratios="" as="" bs=""
    # One unmeasured run of each warms the file cache.
    eval "$timer $a" >/dev/null
    eval "$timer $b" >/dev/null
    printf '%s: VORNET ms, floor ms, ratio\n' "$name"
    for ((i = 1; i <= pairs; i++)); do
        local x y r
        x=$(eval "$timer $a")
        y=$(eval "$timer $b")
        r=$(awk -v x="$x" -v y="$y" 'BEGIN { printf "%.2f", x / y }')
        printf '  %6s %6s %5s\n' "$x" "$y" "$r"
        as+="$x"$'\n'; bs+="$y"$'\n'; ratios+="$r"$'\n'
    done
    printf '  median: VORNET %s ms, floor %s ms, ratio of pairs %s\n' \
        "$(printf '%s' "$as" | median)" "$(printf '%s' "$bs" | median)" "$(printf '%s' "$ratios" | median)"
}

compare start "-- ${vornet[*]}" "-- $floors/vornet_floor_start"
compare click "${welcome_go[*]} ${creature_plate[*]} -- ${vornet[*]}" \
    "--click 949 312 474 156 -- $floors/vornet_floor_click"

echo "memory:"
for count in 10000 40000; do
    printf '  '
    "$build/tests/benchmark/vornet_add_memory" "$count"
done
