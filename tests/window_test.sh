#!/usr/bin/env bash
# Plays the installed game in a real window, with real clicks and keys. Run it under xvfb-run, with the build folder.
set -euo pipefail
scratch=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; rm -rf "$scratch"' EXIT
fail() {
    echo "FAILED: $1" >&2
    cat "$scratch"/*.log >&2
    exit 1
}

cmake --install "$1" --prefix "$scratch/prefix" >/dev/null
game=("$scratch/prefix/bin/ruvenhall" --data "$scratch/data")
export SDL_AUDIODRIVER=none LC_ALL=C
unset WAYLAND_DISPLAY

env -u DISPLAY "${game[@]}" 2>"$scratch/blind.log" && fail "the game started without a display"
grep -q 'no display' "$scratch/blind.log" || fail "a missing display was not reported"

"$1/bin/ruvenhall-sample-save" fresh "$scratch/data" >/dev/null
read -r yes_x yes_y < <(printf 'until "Quest Sprite"\nkey back\nwait 1\ntree "Yes Sprite"\n' |
    "$1/bin/ruvenhall-drive" --data "$scratch/data" - | sed -nE 's/^> Yes Sprite \(([0-9]+), ([0-9]+)\).*/\1 \2/p')

start() {
    "$1/bin/ruvenhall-sample-save" fresh "$scratch/data" >/dev/null
    "${game[@]}" >"$scratch/game.log" 2>&1 &
    pid=$!
    window=$(timeout 60 xdotool search --sync --onlyvisible --name Ruvenhall) || fail "no window opened"
    eval "$(xdotool getwindowgeometry --shell "$window")"
    ((WIDTH * 16 == HEIGHT * 9)) || fail "the window is ${WIDTH}x$HEIGHT"
}
# Takes a point of the 720 x 1280 layout.
click() { xdotool mousemove --window "$window" $(($1 * WIDTH / 720)) $(($2 * HEIGHT / 1280)) click 1; }

start "$1"
env -u DISPLAY "${game[@]}" 2>"$scratch/second.log" && fail "a second copy started"
grep -q 'another copy' "$scratch/second.log" || fail "the second copy did not say why it refused"

# Esc asks whether to quit once the main screen is up, and a click on Yes does it.
for _ in $(seq 60); do
    kill -0 $pid 2>/dev/null || break
    xdotool windowfocus "$window" key Escape sleep 0.8 2>/dev/null && click "$yes_x" "$yes_y" 2>/dev/null || true
    sleep 0.3
done
kill -0 $pid 2>/dev/null && fail "Esc and Yes did not end the game"
wait $pid || fail "the game ended with an error"
grep -q 'no audio device' "$scratch/game.log" || fail "the missing audio device was not reported"

start "$1"
kill -TERM $pid
wait $pid || fail "SIGTERM did not quit the game cleanly"

# The developers' effect scene opens in the game's window, and leaves nothing in the data folder.
mkdir "$scratch/scene"
"${game[0]}" --data "$scratch/scene" --scene EffectTest >"$scratch/scene.log" 2>&1 &
pid=$!
timeout 60 xdotool search --sync --onlyvisible --name Ruvenhall >/dev/null || fail "the effect scene opened no window"
sleep 1
kill -TERM $pid
wait $pid || fail "the effect scene did not quit cleanly"
grep -qx 'tedy1' "$scratch/scene.log" || fail "the effect scene listed no models"
[[ -z $(ls -A "$scratch/scene") ]] || fail "the effect scene left files in the data folder"
