#!/usr/bin/env bash
# usage: fuzz.sh [SECONDS]
# Fuzzes every reader of outside bytes side by side. An input that finds a fault is kept in fuzz/found.
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/build.sh fuzz brimfield-fuzz

mkdir -p fuzz/found
build/fuzz/brimfield-fuzz | xargs -P "$(nproc)" -I READER sh -c "
    build/fuzz/brimfield-fuzz build/fuzz/corpus/READER -max_total_time=${1:-180} -timeout=10 -max_len=16384 \
        -artifact_prefix=fuzz/found/READER. 2>build/fuzz/READER.log
    status=\$?
    echo READER: \$(tail -1 build/fuzz/READER.log)
    exit \$status"
