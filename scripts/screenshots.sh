#!/usr/bin/env bash
# usage: screenshots.sh [--parallel N] [--only REGEX] [WxH...]
# Takes the picture of every screen and popup that the tests meet, into build/screenshots/WxH/FOLDER, one folder for
# each folder of tests. --only keeps the folders of tests that match, such as --only playthrough.
set -euo pipefail
cd "$(dirname "$0")/.."
jobs=$(nproc)
only=.
while (($#)) && [[ $1 == --* ]]; do
    case $1 in
        --parallel) jobs=$2 ;;
        --only) only=$2 ;;
        *) echo "unknown option $1" >&2 && exit 2 ;;
    esac
    shift 2
done
scripts/build.sh test

folders=$(ctest --test-dir build/test -N | sed -n 's/^ *Test *#[0-9]*: \([a-z_]*\)\.0$/\1/p' | grep -E -- "$only")
for size in ${@:-540x960 1080x1920 1280x720 360x640}; do
    for folder in $folders; do
        # A few tests count on the usual size, and may fail at another once their pictures are taken.
        BRIM_SIZE=$size BRIM_SCREENSHOTS=$PWD/build/screenshots/$size/$folder \
            ctest --test-dir build/test -R "^$folder\." --parallel "$jobs" --quiet || true
    done
    echo "$(find "build/screenshots/$size" -name '*.png' | wc -l) pictures in build/screenshots/$size"
done
