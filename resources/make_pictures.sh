#!/usr/bin/env bash
# Regenerates every raster picture in resources/ from its SVG source.
#   icon/zorkun.svg             -> icon/zorkun-24.png, icon/zorkun-48.png
#   pictures/floppy_*.svg       -> pictures/floppy_*.jpg  (32 x 32)
#   pictures/tiger_*.svg        -> pictures/tiger_*.jpg   (64 x 64)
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

png icon/zorkun.svg 24 "icon/zorkun-24.png"
png icon/zorkun.svg 48 "icon/zorkun-48.png"
for colour in red black; do
  jpg "pictures/floppy_$colour.svg" 32 "pictures/floppy_$colour.jpg"
done
for mood in roar calm; do
  jpg "pictures/tiger_$mood.svg" 64 "pictures/tiger_$mood.jpg"
done

identify -format '%f %wx%h %m %[channels] %b\n' icon/*.png pictures/*.jpg
