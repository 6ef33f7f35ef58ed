#!/usr/bin/env bash
# Measures the release game against its targets, and exits non-zero on a miss.
set -euo pipefail
cd "$(dirname "$0")"

scripts/build.sh release brimfield-bench >&2
exec build/release/brimfield-bench
