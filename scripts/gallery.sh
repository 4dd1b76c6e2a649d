# Sourced by ./markal: one picture of each effect, into out/.

# picture <plug-in> <NAME=VALUE>...
picture() {
  local settings=("${@:2}")
  run_host render "$1" -o "$root/out/$1.png" --size 960x600 "${settings[@]/#/--set=}"
  echo "out/$1.png"
}

mkdir -p "$root/out"
steel=('Ambient=#284878' 'Diffuse=#54749C' Shinstrength=60 'Line Color=#FFFFFF' 'Digits Color=#FFFFFF')
brass=('Ambient=#603010' 'Diffuse=#F0B850' 'Line Color=#281808' 'Digits Color=#281808')

picture TVXDovex Type=9 Underline=Type#3 'Mirror Type=Mirror' Scale=14 'Shift Height=40' Height=10 'Offset Start=5' 'Offset End=6' \
  'Line Width=1.8' 'Line Color=#F0A830' 'Digits Size=26' 'Digits Color=#40B0E8'
picture TVXDovexRing 'Scheme=Watch #1' Type=2 Underline=Type#3 'Mirror Type=Mirror' Radius=56 Height=3 \
  'Angle Offset=-90' 'Line Width=3' 'Line Color=#F0A830' 'Digits Size=34' 'Digits Color=#40B0E8' 'Radius Scale=-3'
picture TVXDovex3D "${brass[@]}" Length=92 Width=19 Thickness=4 Bevel=55 'Rotation X=-22' 'Rotation Y=20' \
  'Rotation Z=164' Ruler/Scale=9 'Height Scale=75' 'Offset End=7' 'Digits Size=24' 'Line Relief=-25' 'Rotate UV=-60'
picture TVXDovex3DRing "${steel[@]}" 'Scheme=Watch #1' Radius1=62 Radius2=48 Thickness=5 Bevel=15 'Rotation X=32' \
  'Rotation Y=-20' 'Height Scale=32' 'Line Width=2.6' 'Digits Size=38' 'Radius Offset=-4' 'Line Relief=30' \
  'Rotate UV=-20' 'Rotate WV=55'
picture TVXDovex3DAlidade "${brass[@]}" Scale=72 Radius2=58 Base=30 'Base Width=70' Thickness=4 Bevel=20 \
  Position=480,385 'Rotation X=14' 'Rotation Y=18' 'Rotation Z=176' 'Line Width=2' 'Digits Size=17' \
  'Radius Offset=-1' 'Rotate UV=-50' 'Rotate WV=50'
picture TVXDovex3DTriangle "${steel[@]}" Scale=84 'Length Vertical=52' Width=58 Thickness=3 Position=490,300 \
  'Rotation X=-20' 'Rotation Y=-18' 'Rotation Z=-6' Ruler/Scale=9 'Height Scale=140' 'Offset End=4' \
  'Offset Start=22' 'Digits Size=24' 'Rotate UV=-50' 'Rotate WV=60'
