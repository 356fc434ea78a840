#!/usr/bin/env bash
# The peak memory of stage 1 against that of a bare window: launches the bare window once, then the game with a fresh
# data folder, and goes the way of a first launch (Accept, OK for the new animal, Play) into the stage. Prints the
# peaks (VmHWM) of the bare window, of the game up to Accept and of the game from then on, and what the game holds 25 s
# into the stage, in kB. Needs xdotool and a display; the taps are where
# the buttons lie in the game's window on a 1280 x 1024 Xvfb. Run from the build folder:
#   DISPLAY=:1 ../../bench/stage_peak.sh
set -euo pipefail

bare=$(FRAME_PROBE_EXIT_AFTER=1 LD_PRELOAD=$PWD/libframe_probe.so LIBGL_ALWAYS_SOFTWARE=1 ./bare_window 2>&1 |
    grep -o 'vmhwm_kb=[0-9]*' | cut -d= -f2)

scratch=$(mktemp -d)
LIBGL_ALWAYS_SOFTWARE=1 ./threematch --data-dir "$scratch" >/dev/null 2>&1 &
game=$!
trap 'kill $game 2>/dev/null; wait $game 2>/dev/null || true; rm -rf "$scratch"' EXIT

until window=$(xdotool search --pid $game --name Threematch 2>/dev/null | tail -1) && [[ -n $window ]]; do
    sleep 0.2
done
sleep 5
tap() {
    xdotool mousemove --window "$window" "$1" "$2" click 1
    sleep 5
}
status() { awk -v key="$1:" '$1 == key { print $2 }' "/proc/$game/status"; }
launch=$(status VmHWM)
# From here on the peak is the stage's own: the title gives way to it at Accept.
echo 5 >"/proc/$game/clear_refs"
tap 356 727  # Accept
tap 264 665  # OK
tap 319 586  # Play
sleep 20
echo "bare window: peak $bare kB; game: peak $launch kB up to Accept, then $(status VmHWM) kB in the stage, holds" \
    "$(status VmRSS) kB; the stage's peak is $(((($(status VmHWM) - bare) + 500) / 1000)) MB above the bare window," \
    "at a load average of $(cut -d' ' -f1 /proc/loadavg)"
