#!/usr/bin/env bash
# Starts jelt.exe beside jelt-client.exe under Wine on the person's own display, with the
# sample music, so that a person can watch the program answer in the chat room and type
# commands there himself. Ends the program when the person closes the client.
#
#   tools/wine-by-hand.sh [MEMBER]      MEMBER: the screen name signed on (JoeBloggs)
#
# Builds the Windows programs first when they need it (make windows), makes the sample music
# (tools/make-sample-music.sh) and gives jelt.exe a folder of its own, build-windows/by-hand,
# where it keeps its settings (jelt.ini, beside it): the music directory and the handle "Joe"
# are written there the first time, and what the program stores later stays. Wine keeps its
# Windows for these runs in build-windows/by-hand-prefix, apart from the tests' own, whose
# windows no window manager looks after.
set -euo pipefail
cd "$(dirname "$0")/.."

member=${1:-JoeBloggs}
if [[ -z "${DISPLAY:-}" ]]; then
  echo "wine-by-hand: DISPLAY is not set: Wine shows the client's windows on an X display," >&2
  echo "so run this from a desktop session (or ssh -X), where DISPLAY names the screen." >&2
  exit 1
fi

make --no-print-directory windows
build=$(pwd)/build-windows
folder=$build/by-hand
export WINEPREFIX=$build/by-hand-prefix WINEARCH=win32
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml="

if [[ ! -f "$WINEPREFIX/system.reg" ]]; then
  echo "making a Wine prefix in $WINEPREFIX (once)" >&2
  wineboot -i >/dev/null 2>&1
  wineserver -w
fi

mkdir -p "$folder"
fresh=false
[[ -e "$folder/jelt.ini" || -L "$folder/jelt.ini" ]] || fresh=true
tools/make-sample-music.sh "$folder"
if [[ $fresh == true ]]; then
  # The music directory as Windows names it, and a handle, so that the program starts
  # without asking for one.
  music=$(winepath -w "$folder/sample-music" 2>/dev/null)
  # Written beside and moved into place, so that nothing is written through a link.
  printf '[Dir]\r\nDIR1=%s\r\n[Handle]\r\nhandle=Joe\r\n' "$music" >"$folder/jelt.ini.new"
  mv -f "$folder/jelt.ini.new" "$folder/jelt.ini"
fi
cp --remove-destination "$build/bin/jelt.exe" "$folder/jelt.exe"

client=
program=
finish() {
  local pid
  for pid in $program $client; do
    kill "$pid" 2>/dev/null || true
  done
  wait 2>/dev/null || true
}
trap finish EXIT
trap 'exit 130' INT TERM

wine "$build/bin/jelt-client.exe" 0 "$member" &
client=$!
# The program looks for the client once it starts: give the client its windows first (its
# main window, known by its caption and its program's name together).
shown=false
for _ in $(seq 1 100); do
  if xwininfo -root -tree 2>/dev/null | grep -q '"America Online": ("jelt-client.exe"'; then
    shown=true
    break
  fi
  if ! kill -0 "$client" 2>/dev/null; then
    echo "wine-by-hand: jelt-client.exe ended before it showed its window" >&2
    exit 1
  fi
  sleep 0.2
done
if [[ $shown == false ]]; then
  echo "wine-by-hand: the client showed no window within 20 s; starting jelt.exe anyway" >&2
fi
(cd "$folder" && exec wine jelt.exe) &
program=$!
echo "wine-by-hand: the client and jelt run; close the client's window to end both" >&2
wait "$client" || true
