#!/usr/bin/env bash
# usage: screenshots.sh [WxH...]
# Takes the picture of every screen and popup that the tests meet, into build/screenshots/WxH.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh test

for size in ${@:-540x960 1080x1920 1600x900}; do
    # A few tests count on the usual size, and may fail at another once their pictures are taken.
    BRIM_SIZE=$size BRIM_SCREENSHOTS=$PWD/build/screenshots/$size ctest --test-dir build/test --parallel "$(nproc)" --quiet || true
    echo "$(ls "build/screenshots/$size" | wc -l) pictures in build/screenshots/$size"
done
