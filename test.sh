#!/usr/bin/env bash
# usage: test.sh [ctest's options, such as -R hud]
# Runs the tests under AddressSanitizer, UBSan and LeakSanitizer. They need no display and no sound device.
set -euo pipefail
cd "$(dirname "$0")"

scripts/build.sh test
ctest --test-dir build/test --parallel "$(nproc)" --output-on-failure --no-tests=error "$@"
