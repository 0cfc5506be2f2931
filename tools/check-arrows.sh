#!/usr/bin/env bash
# Fails when a source of the program includes a header of a folder that its arrows do not
# reach, and names the file, the include and the folders it may use.
#
# The program's logic is written once over the ports: app may use every folder of the
# program; chat uses player, aolwin, id3tag and platform; player, aolwin and id3tag use
# platform only; platform uses nothing else. The worlds implement platform: posix and win32
# use platform only, and sim, the simulated desktop, runs on this machine's disk and measures
# songs as the real engine does, so it also uses posix. The chat client and AIM (programs) are
# Win32 programs written against the simulated desktop's API. The world hosts them on the
# desktop and may use all of the above, but of the programs only their protocol. The views (ui) run the program in a
# world and may use all of these. irc, the program's side of an IRC connection (its lines,
# formatting, pacing, channels, and the sockets and TLS that carry them), uses platform only.
# Nothing of the program includes sim, posix or win32: the apps wire a world in.
set -euo pipefail
cd "$(dirname "$0")/.."

declare -A allowed=(
  [platform]="platform"
  [aolwin]="aolwin platform"
  [player]="player platform"
  [id3tag]="id3tag platform"
  [chat]="chat player aolwin id3tag platform"
  [app]="app chat player aolwin id3tag platform"
  [posix]="posix platform"
  [win32]="win32 platform"
  [sim]="sim posix platform"
  [programs]="programs sim platform"
  [world]="world app chat player aolwin id3tag programs sim posix platform"
  [ui]="ui app chat player aolwin id3tag platform world sim posix"
  [irc]="irc platform"
)

status=0
for folder in src/*/; do
  folder=${folder%/}
  name=${folder#src/}
  if [[ -z "${allowed[$name]+set}" ]]; then
    echo "src/$name has no arrows: add it to tools/check-arrows.sh" >&2
    status=1
    continue
  fi
  while IFS=: read -r file _ include; do
    target=${include#*\"}
    target=${target%%/*}
    [[ " ${allowed[$name]} " == *" $target "* ]] && continue
    echo "$file includes \"${include#*\"} but $name may use only: ${allowed[$name]}" >&2
    status=1
  done < <(grep -rn --include='*.h' --include='*.cpp' -E '^#include "[a-z0-9_]+/' "$folder" || true)
done
# The world speaks to the programs through their protocol only: of programs/ it may include
# programs/protocol and nothing else.
while IFS=: read -r file _ include; do
  [[ $include == *'"programs/protocol/'* ]] && continue
  echo "$file includes \"${include#*\"} but world may use only programs/protocol of programs" >&2
  status=1
done < <(grep -rn --include='*.h' --include='*.cpp' -E '^#include "programs/' src/world || true)
exit $status
