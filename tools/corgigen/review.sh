#!/bin/sh
# Renders the corgi review images into tools/corgigen/review/: the numbered contact sheet and one
# animated GIF per pose sequence, played at the sequence's speed on a neutral background.
#   tools/corgigen/review.sh [path/to/kibblet-corgigen]   (default: the one in build/)
# Needs ImageMagick's convert; the build does not.
set -eu
here=$(cd "$(dirname "$0")" && pwd)
generator=${1:-$here/../../build/tools/corgigen/kibblet-corgigen}
out=${REVIEW_DIR:-$here/review}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
QT_QPA_PLATFORM=offscreen "$generator" "$work/corgi.png" --review "$work"
mkdir -p "$out"
rm -f "$out"/*.gif
convert "$work/contact.png" -strip -define png:exclude-chunk=date,time -colors 256 \
  "PNG8:$out/contact.png"
while read -r name fps count; do
  # GIF delays are in hundredths of a second.
  delay=$(awk -v f="$fps" 'BEGIN { d = int(100 / f + 0.5); print (d < 2 ? 2 : d) }')
  convert "$work/strips/$name.png" -crop 138x92 +repage -set delay "$delay" -loop 0 \
    -colors 96 -layers Optimize "$out/$name.gif"
done < "$work/strips/sequences.txt"
