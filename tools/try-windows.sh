#!/usr/bin/env bash
# Starts the program under Wine on this screen beside the client, in a room, with the sample
# tunes of `make run` in its play list, for a person to use with the mouse: its windows, its
# menus (right click on the play list, "Menu"), and the member's lines typed into the client's
# input box. It stays until the program ends (its close spot, or "end" said in the room).
#
#   tools/try-windows.sh [BUILD_DIR]     (build-windows by default)
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build-windows}")
if [[ -z "${DISPLAY:-}" ]]; then
  echo "no screen (DISPLAY) to show the windows on" >&2
  exit 1
fi
tools/make-sample-music.sh "$build/sample" >/dev/null
music=$build/sample/sample-music
export JELT_MUSIC="Z:${music//\//\\}" JELT_SOUND=1
tools/wine-run.sh "$build/wine-prefix" "$build/bin/jelt_screenshots.exe" \
  --gtest_also_run_disabled_tests --gtest_filter='*ByHand'
