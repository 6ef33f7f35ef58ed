#!/usr/bin/env bash
# usage: screenshots.sh [--parallel N] [--only REGEX] [WxH...]
# Takes the picture of every screen and popup that the tests meet, into build/screenshots/WxH/FOLDER, one folder for
# each folder of tests. --only keeps the folders of tests that match, such as --only playthrough. It fails when two
# tests write a picture of the same name, naming them.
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
shared=0
for size in ${@:-540x960 1080x1920 1280x720 360x640}; do
    for folder in $folders; do
        # Each run starts from nothing, so that what is left is this run's pictures and only these.
        pictures=build/screenshots/$size/$folder
        rm -rf "$pictures"
        # A few tests count on the usual size, and may fail at another once their pictures are taken.
        BRIM_SIZE=$size BRIM_SCREENSHOTS=$PWD/$pictures \
            ctest --test-dir build/test -R "^$folder\." --parallel "$jobs" --quiet || true
        # A picture that two tests write would show whichever of them ran last.
        [[ -f $pictures/writers.tsv ]] || continue
        LC_ALL=C sort -u -o "$pictures/writers.tsv" "$pictures/writers.tsv"
        twice=$(awk -F'\t' -v dir="$pictures" '$1 == last { by = by " and " $2; n++; next }
            { if (n) print dir "/" last ".png is written by " by; last = $1; by = $2; n = 0 }
            END { if (n) print dir "/" last ".png is written by " by }' "$pictures/writers.tsv")
        [[ -z $twice ]] || { echo "$twice" >&2 && shared=1; }
    done
    echo "$(find "build/screenshots/$size" -name '*.png' | wc -l) pictures in build/screenshots/$size"
done
exit $shared
