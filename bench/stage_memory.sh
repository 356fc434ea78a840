#!/usr/bin/env bash
# Plays stages 1 to 300 one after another in one process, each to its end and drawn off screen, and prints the
# process's resident memory after the 50th and after the 300th. Run from the build folder: bench/stage_memory.sh
set -euo pipefail

scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
mkfifo "$scratch/in"
SDL_VIDEODRIVER=offscreen ./playtest script --seed 7 <"$scratch/in" >"$scratch/out" &
game=$!
exec 3>"$scratch/in"

# Plays stages FROM to TO, waits for the game to have answered its COUNTth `state`, and prints its memory.
play() {
    local stage
    for ((stage = $1; stage <= $2; ++stage)); do
        printf 'stage %d\nautoplay\nshot %s/frame.png\n' "$stage" "$scratch" >&3
    done
    printf 'state\n' >&3
    until [[ $(grep -c '"gameState"' "$scratch/out") -ge $3 ]]; do sleep 0.2; done
    printf 'after stage %d (%s): %s, %s\n' "$2" "$(tail -1 "$scratch/out" | grep -o '"stage":[0-9]*,"moves"' | cut -d, -f1)" "$(grep VmRSS /proc/$game/status | tr -s ' \t' ' ')" \
        "$(grep VmHWM /proc/$game/status | tr -s ' \t' ' ')"
}

play 1 50 1
play 51 300 2
exec 3>&-
wait "$game"
echo "the game ended with status $?"
