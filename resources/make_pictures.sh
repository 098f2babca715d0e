#!/usr/bin/env bash
# Regenerates every raster picture in resources/ from its SVG source.
#   icon/zorkun.svg             -> icon/zorkun-N.png, N = 16 22 24 32 48 64 128 256
#   pictures/floppy_*.svg       -> pictures/floppy_*.jpg  (32 x 32), floppy_*@2x.jpg (64 x 64)
#   pictures/tiger_*.svg        -> pictures/tiger_*.jpg   (64 x 64), tiger_*@2x.jpg (128 x 128)
# The @2x frames are drawn from the same sources for screens of twice the
# pixel density (scale factor 2), where the program shows them instead.
# Needs rsvg-convert (librsvg2-bin) and ImageMagick's convert (imagemagick).
# scripts/deps.sh installs them when missing.
# Usage: resources/make_pictures.sh   (from any folder)
set -euo pipefail
cd "$(dirname "$0")"

../scripts/deps.sh tools librsvg2-bin imagemagick

# svg size png: renders an SVG to a square PNG with alpha (8 bits a channel).
png() {
  rsvg-convert --width "$2" --height "$2" --format png "$1" -o "$3"
  # Force RGBA: a picture whose pixels happen to be all grey must stay colour.
  convert "$3" -strip -define png:color-type=6 -define png:bit-depth=8 "PNG32:$3"
}

# svg size jpg: renders an SVG to a square colour JPEG, full-resolution chroma
# so that thin coloured lines stay sharp.
jpg() {
  local tmp
  tmp=$(mktemp --suffix=.png)
  rsvg-convert --width "$2" --height "$2" --format png "$1" -o "$tmp"
  convert "$tmp" -background black -alpha remove -alpha off -strip \
    -colorspace sRGB -type TrueColor \
    -quality 95 -sampling-factor 1x1 "$3"
  rm -f "$tmp"
}

for size in 16 22 24 32 48 64 128 256; do
  png icon/zorkun.svg "$size" "icon/zorkun-$size.png"
done
for colour in red black; do
  jpg "pictures/floppy_$colour.svg" 32 "pictures/floppy_$colour.jpg"
  jpg "pictures/floppy_$colour.svg" 64 "pictures/floppy_$colour@2x.jpg"
done
for mood in roar calm; do
  jpg "pictures/tiger_$mood.svg" 64 "pictures/tiger_$mood.jpg"
  jpg "pictures/tiger_$mood.svg" 128 "pictures/tiger_$mood@2x.jpg"
done

identify -format '%f %wx%h %m %[channels] %b\n' icon/*.png pictures/*.jpg
