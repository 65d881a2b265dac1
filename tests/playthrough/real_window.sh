#!/usr/bin/env bash
# Plays the program given as $1 with real key presses, on the display that it is run under.
set -euo pipefail

program=$1
folder=$(mktemp -d)
log=$folder/log
game=
trap 'kill -9 $game 2>/dev/null || true; rm -rf "$folder"' EXIT

export XDG_DATA_HOME=$folder SDL_VIDEODRIVER=x11 ALSOFT_DRIVERS=null
unset VELMORA_SERVICE

# The limit only turns a hang into a failure: only the menu's fades below are timed.
await() {
    local deadline=$((SECONDS + 600))
    until grep -qF "$1" "$log"; do
        if ! kill -0 "$game" 2>/dev/null || ((SECONDS > deadline)); then
            echo "Never saw \"$1\" in:" && cat "$log" && exit 1
        fi
        sleep 0.1
    done
}

open_map_selection() {
    : >"$log"
    "$program" 2>>"$log" &
    game=$!
    await "Synchronization complete."
    xdotool mousemove 640 8 key Return
    await "Target level"
    # The menu fades to the map selection over 0.3 s, and until it ends a key goes to the page it leaves.
    sleep 1
}

stop() {
    kill -9 "$game"
    wait "$game" 2>/dev/null || true
    xdotool keyup Up
    if grep -E '^(error|warning):' "$log"; then exit 1; fi
}

echo "Racing level 1 with the throttle held"
open_map_selection
xdotool key Return
await "Race started!"
xdotool keydown Up
await "Race Finished!"
stop

# Only level 2 has an obstacle straight ahead, and it starts only if it is unlocked.
echo "Driving into the first obstacle of level 2, which the finished race unlocked"
open_map_selection
xdotool key Right key Return
await "Race started!"
xdotool keydown Up
await "Player collided with obstacle"
stop
