#!/usr/bin/env bash
# usage: check-layers.sh
# Counts the includes between the top-level folders of src/, prints the pairs of folders that include each other,
# and fails on an include that runs against the bands of docs/architecture.md, or that makes two folders include each
# other, naming its file and line.
set -euo pipefail
cd "$(dirname "$0")/../src"

folders=$(find . -mindepth 1 -maxdepth 1 -type d -printf '%f\n' | sort)

# What each of the lower bands may include besides itself. A folder that is not listed may include any but startup/
# and localserver/: only startup/ includes the built-in server, to start it.
declare -A allowed=(
    [engine]="platform"
    [platform]="engine"
    [frame]="engine platform"
    [core]="engine platform frame"
    [localserver]="engine platform core"
)

# The game's folders from the bottom up, in the order in which CMakeLists.txt links them: each may include only the
# ones before it.
read -ra game_bands <<<"$(sed -n 's/^set(game_bands \(.*\))$/\1/p' ../CMakeLists.txt)"
declare -A rank=()
for at in "${!game_bands[@]}"; do rank[${game_bands[at]}]=$at; done

# Every quoted include of one folder's files that names another top-level folder: "file:line:folder".
includes_of() {
    grep -rnoE '^\s*#\s*include\s+"[a-z_]+/' --include='*.h' --include='*.cpp' "$1" |
        sed -E 's/^\.?\/?([^:]+):([0-9]+):.*"([a-z_]+)\/$/\1:\2:\3/' |
        awk -F: -v self="$1" '$3 != self'
}

declare -A count=() seen=()
breaches=()
breach() {
    [[ -v seen[$1:$2] ]] && return
    seen[$1:$2]=1
    breaches+=("src/$1:$2: $(sed -n "${2}p" "$1")")
}
for folder in $folders; do
    while IFS=: read -r file line target; do
        [[ -n $target && -d $target ]] || continue
        count[$folder $target]=$((${count[$folder $target]:-0} + 1))
        if [[ $target == localserver ]]; then
            [[ $folder == startup ]] && continue
        elif [[ -v rank[$folder] && -v rank[$target] ]]; then
            ((rank[$target] < rank[$folder])) && continue
        elif [[ -v allowed[$folder] ]]; then
            [[ " ${allowed[$folder]} " == *" $target "* ]] && continue
        elif [[ $target != startup ]]; then
            continue
        fi
        breach "$file" "$line"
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

# Two folders that include each other stand in no order: the lines of the side with fewer includes are the ones to move.
while read -r from _ to counts; do
    [[ -n $from ]] || continue
    read -r there back <<<"$(tr -d '()' <<<"$counts" | sed 's/ and / /')"
    ((there <= back)) || { swap=$from; from=$to; to=$swap; }
    while IFS=: read -r file line target; do
        [[ $target == "$to" ]] && breach "$file" "$line"
    done < <(includes_of "$from")
done <<<"$mutual"

if ((${#breaches[@]})); then
    echo "Includes that run against the bands:" >&2
    printf '  %s\n' "${breaches[@]}" >&2
    exit 1
fi
