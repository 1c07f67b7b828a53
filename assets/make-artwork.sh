#!/bin/bash
# SPDX-License-Identifier: MIT
# Regenerates every bitmap under icons/ and images/ from the SVG sources in
# art/. Run by hand after editing a drawing and commit the results; the build
# only packs the committed files into the Qt resources.
# Needs rsvg-convert (librsvg2-bin) and ImageMagick's convert.
set -euo pipefail

cd "$(dirname "$0")"
mkdir -p icons images

tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT

# Application icon: the SVG itself plus the usual hicolor bitmap sizes.
cp art/cirranox.svg icons/cirranox.svg
for size in 16 22 24 32 48 64 128 256; do
    rsvg-convert -w "$size" -h "$size" art/cirranox.svg -o "$tmp/icon.png"
    convert "$tmp/icon.png" -strip "PNG32:icons/cirranox-$size.png"
done
# The Windows program's icon: the sizes Explorer and the taskbar pick from, in one file.
convert icons/cirranox-{16,24,32,48,64,128,256}.png icons/cirranox.ico

# Splash / About backdrop: the drawing at 608 x 249, cut to the 461 x 181 the
# splash shows (the About window shows its top left), as opaque PNG: Qt
# decodes PNG itself, where JPEG needs an image plugin and libjpeg.
rsvg-convert -w 608 -h 249 art/background.svg -o "$tmp/background.png"
convert "$tmp/background.png" -background '#06122e' -alpha remove -alpha off \
    -crop 461x181+0+0 +repage -strip PNG24:images/background.png
# The same at twice the size for screens at a scale of 2 (Qt reads "@2x" as a
# pixel ratio of 2 and draws it at the size above).
rsvg-convert -w 1216 -h 498 art/background.svg -o "$tmp/background@2x.png"
convert "$tmp/background@2x.png" -background '#06122e' -alpha remove -alpha off \
    -crop 922x362+0+0 +repage -strip PNG24:images/background@2x.png

# Panel pictures: 32 px, at most 16 palette colours, binary transparency.
# Edges are cut at half coverage first so the quantiser does not spend
# palette slots on half-transparent fringe colours.
# Each also at 64 px as name@2x.png.
for name in sun rain cloud lightning; do
    for scale in 1 2; do
        suffix=""
        [ "$scale" = 2 ] && suffix="@2x"
        rsvg-convert -w $((32 * scale)) -h $((32 * scale)) "art/$name.svg" -o "$tmp/$name.png"
        convert "$tmp/$name.png" -channel A -threshold 50% +channel \
            +dither -colors 16 -strip "PNG8:images/$name$suffix.png"
    done
done

# The fireworks use many small, differently coloured sparks; a free
# quantiser merges neighbouring hues, so map onto the exact drawing colours.
sparks=(e0201c 7e0c0a ff7a66 7a4a20 fff6b0 ffd400 30d040 ff8a00 2f8cff
        e040e0 30d0e0 ff4a4a)
palette=()
for colour in "${sparks[@]}"; do palette+=("xc:#$colour"); done
convert "${palette[@]}" +append "$tmp/palette.png"
for scale in 1 2; do
    suffix=""
    [ "$scale" = 2 ] && suffix="@2x"
    rsvg-convert -w $((32 * scale)) -h $((32 * scale)) art/fireworks.svg -o "$tmp/fireworks.png"
    convert "$tmp/fireworks.png" -alpha off +dither -remap "$tmp/palette.png" \
        \( "$tmp/fireworks.png" -alpha extract -threshold 50% \) \
        -compose CopyOpacity -composite -strip "PNG8:images/fireworks$suffix.png"
done

echo "Artwork regenerated."
