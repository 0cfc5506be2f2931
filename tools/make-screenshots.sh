#!/usr/bin/env bash
# Takes the pictures of the program's windows and menus that the README shows: the program
# under Wine on a virtual X server of true colour, beside the client, each window opened in
# turn (build-windows/bin/jelt_screenshots.exe) with the sample tunes of `make run` in its play
# list, saved as BMP files and made PNG files in docs/screens/.
#
#   tools/make-screenshots.sh [BUILD_DIR]     (build-windows by default)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build-windows}")
shots=$build/screens
rm -rf "$shots"
mkdir -p "$shots" docs/screens
# The tunes of `make run`, made once, for the play list in the pictures.
tools/make-sample-music.sh "$build/sample" >/dev/null
music=$build/sample/sample-music
export WINEPREFIX=$build/wine-prefix
export JELT_SCREENS="Z:${shots//\//\\}" JELT_MUSIC="Z:${music//\//\\}"
# shellcheck disable=SC2016 # the inner shell expands them
xvfb-run -a -s "-screen 0 1024x768x24 -dpi 96" bash -c '
  status=0
  wineserver -p
  tools/wine-run.sh "$WINEPREFIX" wineboot >/dev/null 2>&1 || status=$?
  tools/wine-run.sh "$WINEPREFIX" "$1/bin/jelt_screenshots.exe" || status=$?
  wineserver -k 2>/dev/null || true
  exit $status' make-screenshots "$build"
for bmp in "$shots"/*.bmp; do
  convert-im6.q16 "$bmp" -strip "docs/screens/$(basename "${bmp%.bmp}").png"
done
ls docs/screens
