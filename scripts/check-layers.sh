#!/usr/bin/env bash
# usage: check-layers.sh
# Counts the includes between the top-level folders of src/, prints the pairs of folders that include each other,
# and fails on an include that runs against the bands of docs/architecture.md, naming its file and line.
set -euo pipefail
cd "$(dirname "$0")/../src"

folders=$(find . -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | sort)

# What each of the lower bands may include besides itself. A folder that is not listed may include any but startup/.
declare -A allowed=(
    [engine]="platform"
    [platform]="engine"
    [frame]="engine platform"
    [core]="engine platform frame"
    [localserver]="engine platform core"
)

# The game folders that stand below others: each names the folders above it, which it may not include. The screens
# stand below the features that join them.
declare -A below=(
    [devtools]="homestead lobby"
    [hud]="homestead liveops lobby tiles voting"
    [lobby]="homestead liveops voting"
    [net]="libs"
    [progress]="homestead liveops services tiles voting"
    [services]="homestead hud liveops lobby tiles"
    [tiles]="homestead liveops lobby"
    [voting]="homestead"
)

# Every quoted include of one folder's files that names another top-level folder: "file:line:folder".
includes_of() {
    grep -rnoE '^\s*#\s*include\s+"[a-z_]+/' --include='*.h' --include='*.cpp' "$1" |
        sed -E 's/^\.?\/?([^:]+):([0-9]+):.*"([a-z_]+)\/$/\1:\2:\3/' |
        awk -F: -v self="$1" '$3 != self'
}

declare -A count=()
breaches=()
for folder in $folders; do
    while IFS=: read -r file line target; do
        [[ -n $target && -d $target ]] || continue
        count[$folder $target]=$((${count[$folder $target]:-0} + 1))
        if [[ -v below[$folder] && " ${below[$folder]} " == *" $target "* ]]; then
            :
        elif [[ -v allowed[$folder] ]]; then
            [[ " ${allowed[$folder]} " == *" $target "* ]] && continue
        elif [[ $target != startup ]]; then
            continue
        fi
        breaches+=("src/$file:$line: $(sed -n "${line}p" "$file")")
    done < <(includes_of "$folder")
done

echo "Includes between folders (from, to, lines):"
for key in "${!count[@]}"; do echo "  $key ${count[$key]}"; done | sort

mutual=$(for key in "${!count[@]}"; do
    read -r from to <<<"$key"
    back="$to $from"
    if [[ $from < $to && -n ${count[$back]:-} ]]; then
        echo "  $from <-> $to (${count[$key]} and ${count[$back]})"
    fi
done | sort)
echo "Folders that include each other: $(grep -c . <<<"$mutual" || true)"
[[ -z $mutual ]] || echo "$mutual"

if ((${#breaches[@]})); then
    echo "Includes that run against the bands:" >&2
    printf '  %s\n' "${breaches[@]}" >&2
    exit 1
fi
