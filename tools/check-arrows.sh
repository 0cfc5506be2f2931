#!/usr/bin/env bash
# Fails when a source of the program includes a header that its folder's arrows do not
# reach, and names the file, the include and what the folder may use. It checks the tree it
# lives in, or the one given as its argument.
#
# The program's logic is written once over the ports: app may use every folder of the
# program's logic; chat uses player, aolwin, id3tag and platform; player, aolwin and id3tag
# use platform only; platform uses nothing else. The real worlds implement platform: posix
# and win32 use platform only. irc, the program's side of an IRC connection, uses platform,
# the chat's ports that it implements, and the desktop client's answers to a room it cannot
# enter, whose words it shares.
#
# sim is the simulated desktop (its window system with Win32's semantics and the Win32 API
# shim, the event loop it runs on, its media engine and ports); it runs on this machine's
# disk and measures songs as the real engine does, so it also uses posix. programs holds
# the chat client, AIM and a program of no particular kind, Win32 programs of their own: they see of the simulated desktop
# nothing but the shim's header, which stands in for <windows.h>, and nothing includes them
# but each other and the world's driver, which speaks to them only through their protocol
# (programs/protocol: its codec in plain C++, and its transport over the same Win32 API). world is the simulated world as its hosts drive it, over
# the program's host (app), the simulated desktop, the protocol and the ports.
#
# The views (ui) use the program's logic only: a view in a folder of its own (headless,
# terminal, win32) reaches the room through interfaces that the apps implement. The view on
# Windows also shows Windows' own boxes, made by the Windows implementations (win32). The
# apps wire a world and a view together and are free.
#
# The logic (app and the folders it uses) includes no <filesystem>.
#
# A folder named here that does not exist is no fault; a folder of src/ not named here is.
set -euo pipefail
cd "${1:-$(dirname "$0")/..}"

# What each folder may include: a name alone is a whole folder; a name with a "/" is that
# one header, or that folder when it ends with "/". The most deeply nested folder that is
# named here gives a file its rules.
logic="app chat player aolwin id3tag platform"
declare -A allowed=(
  [platform]="platform"
  [aolwin]="aolwin platform"
  [player]="player platform"
  [id3tag]="id3tag platform"
  [chat]="chat player aolwin id3tag platform"
  [app]="$logic"
  [posix]="posix platform"
  [win32]="win32 platform"
  [irc]="irc chat aolwin/private_rooms.h platform"
  [sim]="sim posix platform"
  [programs]="programs platform sim/win32_api.h"
  [programs/protocol]="programs/protocol/ programs/win32.h platform"
  [world]="world $logic sim posix programs/protocol/"
  [ui]="ui $logic"
  [ui/headless]="ui $logic"
  [ui/terminal]="ui $logic"
  [ui/win32]="ui $logic win32"
)

# Sets `key` to the rules' key of a folder under src/: itself or its nearest enclosing
# folder with rules, or "" when none has.
RulesOf() {
  local folder=$1
  key=""
  while [[ -n "$folder" ]]; do
    [[ -n "${allowed[$folder]+set}" ]] && { key=$folder; return; }
    [[ "$folder" == */* ]] || return 0
    folder=${folder%/*}
  done
}

Reaches() {
  local include=$1 entry
  for entry in $2; do
    if [[ "$entry" == */* ]]; then
      [[ "$include" == "$entry"* ]] && return 0
    elif [[ "$include" == "$entry"/* ]]; then
      return 0
    fi
  done
  return 1
}

status=0
for folder in src/*/; do
  name=${folder#src/}
  name=${name%/}
  if [[ -z "${allowed[$name]+set}" ]]; then
    echo "src/$name has no arrows: add it to tools/check-arrows.sh" >&2
    status=1
  fi
done

while IFS=: read -r file _ line; do
  include=${line#*\"}
  include=${include%%\"*}
  directory=${file#src/}
  directory=${directory%/*}
  RulesOf "$directory"
  [[ -z "$key" ]] && continue
  Reaches "$include" "${allowed[$key]}" && continue
  echo "$file includes \"$include\" but $key may use only: ${allowed[$key]}" >&2
  status=1
done < <(grep -rn --include='*.h' --include='*.cpp' -E '^#include "[a-z0-9_]+/' src/*/ || true)

# The program's logic spells, splits and compares paths only through the file system's
# rules (platform/path_rules.h), never through the standard library's, which knows only the
# system it was built for.
for folder in $logic; do
  [[ -d src/$folder ]] || continue
  while IFS=: read -r file _ _; do
    echo "$file includes <filesystem>, but $folder goes through the file system's path rules" >&2
    status=1
  done < <(grep -rn --include='*.h' --include='*.cpp' -E '^#include <filesystem>' "src/$folder" || true)
done
exit $status
