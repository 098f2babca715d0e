#!/usr/bin/env bash
# Regenerates every raster picture in resources/ from its SVG source.
#   icon/zorkun.svg             -> icon/zorkun-24.png, icon/zorkun-48.png
#   pictures/floppy_*.svg       -> pictures/floppy_*.jpg  (32 x 32)
#   pictures/tiger_*.svg        -> pictures/tiger_*.jpg   (64 x 64)
# Needs rsvg-convert (librsvg2-bin) and ImageMagick's convert (imagemagick).
# As root it installs them with apt-get; otherwise it prints the sudo line.
# Usage: resources/make_pictures.sh   (from any folder)
set -euo pipefail
cd "$(dirname "$0")"

have_convert() {
  convert -version 2>/dev/null | grep -q ImageMagick
}

missing=()
command -v rsvg-convert >/dev/null 2>&1 || missing+=(librsvg2-bin)
have_convert || missing+=(imagemagick)
if [ ${#missing[@]} -gt 0 ]; then
  if [ "$(id -u)" -eq 0 ]; then
    export DEBIAN_FRONTEND=noninteractive
    apt-get update -qq
    apt-get install -y -qq --no-install-recommends "${missing[@]}"
  else
    echo "Some tools are missing. Install them with:" >&2
    echo "  sudo apt-get install ${missing[*]}" >&2
    echo "then run this script again." >&2
    exit 1
  fi
fi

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
