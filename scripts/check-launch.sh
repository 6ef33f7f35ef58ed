#!/usr/bin/env bash
# usage: check-launch.sh GAME
# Starts the real program without a display: it must run, quit in order, and turn down bad launches in one line.
set -euo pipefail
game=$1
scratch=$(mktemp -d)
trap 'jobs -p | xargs -r kill; rm -rf "$scratch"' EXIT
export SDL_VIDEODRIVER=offscreen SDL_AUDIODRIVER=dummy

fail() {
    echo "check-launch: $*" >&2
    exit 1
}

refused() {
    local expected=$1 said
    shift
    if said=$(timeout 20 "$@" 2>&1); then
        fail "'$*' should have been refused"
    fi
    [[ $said == *"$expected"* && $said != *$'\n'* ]] || fail "'$*' said: $said"
}

for signal in TERM INT; do
    env --default-signal=INT "$game" --data-dir "$scratch/data" --size 270x480 2>"$scratch/errors" &
    running=$!
    sleep 3
    refused "already running" "$game" --data-dir "$scratch/data"
    kill -$signal $running || fail "the game ended by itself: $(cat "$scratch/errors")"
    wait $running || fail "SIG$signal gave exit code $?"
    ! grep Unhandled "$scratch/errors" || fail "the game reported errors"
done

touch "$scratch/file"
cp "$game" "$scratch/bare"
refused "--frobnicate" "$game" --frobnicate
refused "--size" "$game" --size huge
refused "--now" "$game" --now yesterday
refused "data folder" "$game" --data-dir "$scratch/file/data"
refused "assets" "$scratch/bare" --data-dir "$scratch/data"
refused "No display" env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER XDG_RUNTIME_DIR="$scratch" "$game" --data-dir "$scratch/data"
echo "The game starts, quits and refuses as it should."
