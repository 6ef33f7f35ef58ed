#!/usr/bin/env bash
# usage: play.sh [--debug] [the game's options]
set -euo pipefail
root=$(dirname "$0")
preset=release
arguments=()
for argument in "$@"; do
    [[ $argument == --debug ]] && preset=debug || arguments+=("$argument")
done

"$root/scripts/build.sh" $preset brimfield >&2
exec "$root/build/$preset/brimfield" "${arguments[@]}"
