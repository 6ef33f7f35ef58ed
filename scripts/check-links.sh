#!/usr/bin/env bash
# usage: check-links.sh [BUILD_DIR]
# Fails on a symbol that a band's library needs and that only a band above it defines, naming the object that needs
# it. The linker lets such a link through: every program links all the bands, and it takes a symbol from any of them.
set -euo pipefail
cd "$(dirname "$0")/.."
build=${1:-build/test}
bands="engine frame core localserver $(sed -n 's/^set(game_bands \(.*\))$/\1/p' CMakeLists.txt)"

# For each band from the bottom up: "band D symbol" for what it defines, "band U symbol source" for what it needs.
for band in $bands; do
    nm -A -g "$build/libbrim_$band.a" | awk -v band="$band" '
        $(NF - 1) == "U" { sub(/^.*\.dir\//, "", $1); sub(/\.o:$/, "", $1); print band, "U", $NF, $1; next }
        { print band, "D", $NF }'
done | awk '
    $2 == "D" && !($3 in lowest) { lowest[$3] = $1 }
    !($1 in rank) { rank[$1] = length(rank) }
    $2 == "U" { needs[NR] = $1 " " $3 " " $4 }
    END {
        for (at in needs) {
            split(needs[at], need, " ")
            if ((need[2] in lowest) && rank[lowest[need[2]]] > rank[need[1]]) {
                print need[3] ": needs " need[2] ", defined only above it, in " lowest[need[2]] "/"
                failed = 1
            }
        }
        exit failed
    }' | c++filt | sort
