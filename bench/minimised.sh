#!/usr/bin/env bash
# Runs the game in a window for 10 s, hidden for 10 s and shown again for 10 s, and prints for each spell the processor
# time it used and the frames it presented. Hiding is unmapping the window, which SDL reports as minimising, so that no
# window manager is needed. Needs xdotool and a display (Xvfb will do). Run from the build folder:
#   DISPLAY=:1 bench/minimised.sh
set -euo pipefail

scratch=$(mktemp -d)
LD_PRELOAD=$PWD/libframe_probe.so ./threematch --data-dir "$scratch" 2>"$scratch/probe" &
game=$!
trap 'kill $game; wait $game || true; rm -rf "$scratch"' EXIT

ticks=$(getconf CLK_TCK)
cpu() { awk -v ticks="$ticks" '{ printf "%.2f", ($14 + $15) / ticks }' "/proc/$game/stat"; }
presented() {
    kill -USR1 $game
    sleep 0.2
    grep -o 'presented=[0-9]*' "$scratch/probe" | tail -1 | cut -d= -f2
}
# Measures SECONDS of whatever state the window is in.
spell() {
    local cpu0 frames0
    cpu0=$(cpu)
    frames0=$(presented)
    sleep "$2"
    printf '%-8s %2d s: %5.2f s of processor, %4d frames\n' "$1" "$2" \
        "$(echo "$(cpu) - $cpu0" | bc)" $(($(presented) - frames0))
}

sleep 8
window=$(xdotool search --pid $game --name Threematch | tail -1)
spell shown 10
xdotool windowunmap --sync "$window"
sleep 1
spell hidden 10
xdotool windowmap --sync "$window"
sleep 1
spell shown 10
