#!/usr/bin/env bash
# ./markal as a user calls it, from a folder of their own.
set -euo pipefail
root=$(cd "$(dirname "$0")/../.." && pwd)
markal=$root/markal
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"

fail() { echo "FAILED: $*" && exit 1; }

# Width, height, depth and colour type.
png_header() { od -An -tu1 -j16 -N10 "$1" | awk '{ print $3 * 256 + $4, $7 * 256 + $8, $9, $10 }'; }

# refuses <what the one line must say> <arguments>...
refuses() {
  ! "$markal" "${@:2}" >stdout 2>stderr || fail "accepted: ${*:2}"
  [[ ! -s stdout && $(wc -l <stderr) == 1 && $(<stderr) == *$1* ]] || fail "${*:2}: $(cat stdout stderr)"
  [[ $(<kept.png) == kept && -z $(find . -name 'kept.png?*') ]] || fail "${*:2} touched its output"
}

"$markal" params TVXDovex >list 2>stderr
[[ $(wc -l <list) == 20 && ! -s stderr ]] || fail "params: $(cat list stderr)"
grep -qE '^13 +Line Width +slider +1.5 +0.001..100 +0.5..5$' list || fail "params: $(<list)"
[[ $("$markal" --help) == *Examples:* ]] || fail "--help"

cp "$root/tests/support/layer.png" "läyer 1.png"
cp "$root/build/dist/TVXDovexRing.AEX" renamed.aex
"$markal" render TVXDovex3D -o "öut 1.png" --input "läyer 1.png" --set "Texture Reflection=$PWD/läyer 1.png"
[[ $(png_header "öut 1.png") == "37 23 8 6" ]] || fail "the input's size: $(png_header "öut 1.png")"
time=$("$markal" render renamed.aex -o deep.png --size 600x90 --depth 16 --downsample 2 --draft --frame -3 --repeat 2)
[[ $(png_header deep.png) == "300 45 16 6" && $time =~ ^median\ [0-9]+\.[0-9]{3}\ ms$ ]] || fail "options: $time"

# Every option reaches the picture.
wobbly() { "$markal" render TVXDovex3D -o out.png --size 37x23 --set 'Normal Oscillation=45' "$@" && cksum <out.png; }
moving=(--set 'Oscillation Frequency=90' --frame 3)
{ wobbly && wobbly --set Diffuse=#0000FF && wobbly --input "läyer 1.png" && wobbly --draft && wobbly "${moving[@]}"; } >sums
[[ $(sort -u sums | wc -l) == 5 ]] || fail "renders that are alike: $(<sums)"
# The layer's red is 7 x and its green 11 y: pixel 10,1 is the mean of columns 20 and 21, and rows 2 and 3.
wobbly --input "läyer 1.png" --downsample 2 >sums
pixel=$(pngtopam out.png | pamcut 10 1 1 1 | pamtable | xargs)
[[ $pixel == "144 28 200" ]] || fail "the downsampled input: $pixel"

echo kept >kept.png
head -c 200 "läyer 1.png" >cut.png
{ head -c 100 "läyer 1.png" && printf damage && tail -c +107 "läyer 1.png"; } >damaged.png
refuses 'Nothing*TVXDovex3DRing' render Nothing -o kept.png
refuses 'list*not a 32-bit Windows DLL' params list
refuses 'Prismel.dll*no PiPL' params "$root/build/dist/Prismel.dll"
refuses 'Height*2000*0..1000' render TVXDovex -o kept.png --set Height=2000
refuses '0x5*WxH' render TVXDovex -o kept.png --size 0x5
refuses '30000x30000*2 GB' render TVXDovex -o kept.png --size 30000x30000
refuses '--depth*8,16' render TVXDovex -o kept.png --depth 12
refuses 'cut.png*PNG' render TVXDovex -o kept.png --input cut.png
refuses 'damaged.png*PNG' render TVXDovex -o kept.png --input damaged.png
refuses 'no/out.png*folder' render TVXDovex -o no/out.png --size 9x9
DISPLAY='' refuses display panel TVXDovex
pbmmake 30001 1 | pnmtopng >wide.png
refuses 'wide.png*1..30000' render TVXDovex -o kept.png --input wide.png
mkdir 'wh?t' && cp kept.png 'wh?t'
(cd 'wh?t' && refuses 'kept.png*folder' render TVXDovex -o kept.png --size 9x9)

# interrupts <command>...: Ctrl-C, as soon as the picture is being written.
interrupts() {
  set -m
  "$@" render TVXDovex -o kept.png --size 6000x6000 --set 'Draw Digits=0' &>stderr &
  until compgen -G 'kept.png?*' >/dev/null; do kill -0 $! && sleep 0.02 || fail "$1 ended: $(<stderr)"; done
  kill -INT -- -$!
  set +m
  ! wait $! || fail "$1 succeeded though interrupted"
  [[ $(<kept.png) == kept && -z $(find . -name 'kept.png?*') ]] || fail "$1 left a file though interrupted"
}
interrupts bash -c 'source "$0/scripts/setup.sh" && choose_wine && run_host "$@"' "$root"
interrupts bash -c 'for frame in 1 2; do "$0" "$@"; done' "$markal"
