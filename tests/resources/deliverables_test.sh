#!/usr/bin/env bash
# What the files in build/dist/ export, import and hold.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
cd "$root/build/dist"

expect() { [[ $2 == "$3" ]] || { echo "FAILED: $1 are \"$2\", not \"$3\"" && exit 1; }; }
headers() { i686-w64-mingw32-objdump -p "$1"; }
exports() { headers "$1" | sed -n '/Ordinal\/Name Pointer/,/^$/s/^\t\[ *[0-9]*\] //p' | xargs; }
foreign_imports() { headers "$1" | sed -n 's/^\tDLL Name: //p' | sed -E '/^(kernel32|user32|gdi32|shell32|msvcrt)\.dll$/Id' | xargs; }

plugins=(TVXDovex{,Ring,3D,3DRing,3DAlidade,3DTriangle})
for plugin in "${plugins[@]}"; do
  expect "$plugin's formats" "$(headers "$plugin.AEX" | grep -cE 'file format pei-i386|^\sDLL$')" 2
  expect "$plugin's exports" "$(exports "$plugin.AEX")" main
  expect "$plugin's imports" "$(foreign_imports "$plugin.AEX")" "$([[ $plugin != *3D* ]] || echo Prismel.dll)"
done
expect "Prismel's imports" "$(foreign_imports Prismel.dll)" ""
expect "Prismel's exports" "$(exports Prismel.dll)" "$(echo __Get{Deep,DrawMode} __RasterScene \
  __Set{Deep,DrawMode,DubleSide,Quality,UseMultyRefract,UsePhong2} __Sort)"

# The compiled help opens again and names every control.
help=$(mktemp -d)
trap 'rm -rf "$help"' EXIT
extract_chmLib TVXMarkalAE.chm "$help" >/dev/null
text=$(cat "$help"/*.html | tr -s '\n' ' ')
for plugin in "${plugins[@]}"; do
  unexplained=$("$root/markal" params "$plugin" | sed -nE 's/^[0-9]+ +([A-Z]\S*( \S+)*)  .*/\1/p' |
    while read -r label; do [[ $text == *"$label"* ]] || echo "$label"; done)
  expect "$plugin's controls without help" "$unexplained" ""
done
