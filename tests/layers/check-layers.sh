#!/usr/bin/env bash
# Reports every #include "..." in the source folders that reaches a header of a layer above the
# including file's own. Usage: check-layers.sh SOURCE_ROOT. Exit 0 when there is none.
#
# The layers are the ZV_LAYERS line of SOURCE_ROOT/CMakeLists.txt, lowest first. Beside them:
#   resources/  resource ids and scripts, at the level of "framework"
#   include/    the host interface: includes nothing of the layers, and only ui/ and host/
#               include it
#   host/       the host program, above everything
# A header is found beside the including file first, then by its name in every source folder;
# a name held by two folders is reported, since the include directories would pick one blindly.
set -euo pipefail

root=${1:?usage: check-layers.sh SOURCE_ROOT}
cd "$root"

layer_line=$(sed -n 's/^set(ZV_LAYERS \(.*\))$/\1/p' CMakeLists.txt)
[ -n "$layer_line" ] || { echo "no ZV_LAYERS line in $root/CMakeLists.txt" >&2; exit 2; }
read -r -a layers <<<"$layer_line"

declare -A rank
for i in "${!layers[@]}"; do
    rank[${layers[$i]}]=$((i + 1))
done
[ -n "${rank[framework]:-}" ] || { echo "no framework layer to place resources/ at" >&2; exit 2; }
rank[include]=0
rank[resources]=${rank[framework]}
rank[host]=$((${#layers[@]} + 1))
folders=("${!rank[@]}")

# The folder a path belongs to: the longest folder name it starts with.
folder_of() {
    local path=$1 best= folder
    for folder in "${folders[@]}"; do
        case "$path" in
        "$folder"/*) [ ${#folder} -gt ${#best} ] && best=$folder ;;
        esac
    done
    printf '%s' "$best"
}

# Every file of the source folders, by the name other files include it with.
declare -A holders
existing=()
for folder in "${folders[@]}"; do
    [ -d "$folder" ] && existing+=("$folder")
done
sources=()
while IFS= read -r file; do
    file=${file#./}
    sources+=("$file")
    name=${file##*/}
    holders[$name]="${holders[$name]:-} $file"
done < <(find "${existing[@]}" -type f \( -name '*.h' -o -name '*.hpp' -o -name '*.inl' \
    -o -name '*.c' -o -name '*.cpp' -o -name '*.rc' \) | sort -u)

# May a file of folder $1 include a header of folder $2?
allowed() {
    local from=$1 to=$2
    if [ "$to" = include ]; then
        [ "$from" = include ] || [ "$from" = ui ] || [ "$from" = host ]
        return
    fi
    [ "$from" != include ] && [ "${rank[$to]}" -le "${rank[$from]}" ]
}

faults=0
for file in "${sources[@]}"; do
    from=$(folder_of "$file")
    dir=${file%/*}
    while IFS=: read -r line header; do
        if [ -f "$dir/$header" ]; then
            target=$(realpath --relative-to=. "$dir/$header")
        else
            read -r -a candidates <<<"${holders[${header##*/}]:-}"
            if [ ${#candidates[@]} -eq 0 ]; then
                continue # a system or generated header
            elif [ ${#candidates[@]} -gt 1 ]; then
                echo "$file:$line: \"$header\" is held by several folders: ${candidates[*]}"
                faults=$((faults + 1))
                continue
            fi
            target=${candidates[0]}
        fi
        to=$(folder_of "$target")
        [ -n "$to" ] || continue
        if ! allowed "$from" "$to"; then
            echo "$file:$line: includes $target: $from/ may not use $to/"
            faults=$((faults + 1))
        fi
    done < <(grep -n -E '^[[:space:]]*#[[:space:]]*include[[:space:]]*"' "$file" |
        sed -E 's/^([0-9]+):[^"]*"([^"]*)".*/\1:\2/' || true)
done

if [ "$faults" -gt 0 ]; then
    echo "$faults include(s) against the layers (${layers[*]})"
    exit 1
fi
echo "${#sources[@]} files, every include within its layer (${layers[*]})"
