#!/usr/bin/env bash
# Plays the late sample player in a real window, minimises it and prints how much of a core the game takes
# while shown and while minimised. Run it under xvfb-run, with the build folder.
set -euo pipefail
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
export SDL_AUDIODRIVER=none

"$1/bin/ruvenhall-sample-save" late "$scratch/data" >/dev/null 2>&1
"$1/bin/ruvenhall" --data "$scratch/data" >"$scratch/game.log" 2>&1 &
pid=$!
window=$(timeout 60 xdotool search --sync --onlyvisible --name Ruvenhall)
ticks() { awk '{ print $14 + $15 }' "/proc/$pid/stat"; }
# The share of a core over `seconds`, from the processor ticks of every thread of the game.
share() {
    local before seconds=$1
    before=$(ticks)
    sleep "$seconds"
    awk -v used=$(($(ticks) - before)) -v hertz="$(getconf CLK_TCK)" -v seconds="$seconds" \
        'BEGIN { printf "%.2f%% of a core\n", 100 * used / hertz / seconds }'
}

sleep 5
echo "shown: $(share 10)"
# What a window manager sets when it minimises the window; the game reads it as such.
xprop -id "$window" -f _NET_WM_STATE 32a -set _NET_WM_STATE _NET_WM_STATE_HIDDEN
sleep 3
echo "minimised: $(share 30)"
kill -TERM $pid
wait $pid
