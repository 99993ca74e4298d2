#!/usr/bin/env bash
# Draws every picture again with the tools and compares it byte for byte with the one in
# resources/. Usage: pictures-reproduce.sh <draw_strips> <draw_backgrounds> <resources folder>
set -euo pipefail
out=$(mktemp -d)
trap 'rm -rf "$out"' EXIT
"$1" "$out/buttons" >/dev/null
"$2" "$out/pictures" >/dev/null
status=0
for kind in buttons pictures; do
    for drawn in "$out/$kind"/*.png; do
        shipped="$3/$kind/$(basename "$drawn")"
        if ! cmp -s "$drawn" "$shipped"; then
            echo "differs from what the tool draws: $shipped"
            status=1
        fi
    done
done
exit $status
