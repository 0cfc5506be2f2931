#!/usr/bin/env bash
# Runs the scenarios of tests/scenarios under Wine with jelt-world (apps/jelt-world): the
# client, AIM and jelt.exe as processes of their own on Windows' window system, on the real
# clock. Each scenario's output must equal its golden file byte for byte, as under jelt-sim.
# Prints a line for each scenario, and last "parity: N/M scenarios pass under Wine"; fails
# when one that runs fails.
#
#   tools/parity.sh [BUILD_DIR] [NAME...]   (build-windows by default; every scenario unless
#                                            names are given)
#
# A scenario that needs what only the simulated desktop has is not run, and its line says
# why (see below).
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build-windows}")
shift || true
world=$build/bin/jelt-world.exe
if [[ ! -f "$world" ]]; then
  echo "no jelt-world.exe in $build/bin: run make windows" >&2
  exit 1
fi

# Scenarios that cannot run under Wine, with the reason: what they do that only the simulated
# desktop does, or lines whose order depends on every step taking no time, as on the
# simulated desktop's virtual clock.
declare -A not_here=(
  [delete_link]="makes a symbolic link to a song, which a script cannot make in a Windows folder"
  [directory_chooser]="picks the simulated computer's drives (a:, c:), which are not Windows' own"
  [file_faults]="makes the program's own file opens and writes fail, which only the simulated desktop does"
  [mini_controls]="removes the music folder while a song from it plays, which Windows refuses"
  [end_of_song_empty_list]="removes a song while the program has it open, which Windows refuses"
  [popup_menus]="removes a song while the program has it open, which Windows refuses"
  [end_during_announcement]="a song ends while its announcement is typed: where depends on how long typing takes, no time on the virtual clock"
  [messages_in_a_row]="says messages hundredths of a second apart while earlier ones wait: their order depends on how long each step takes"
  [room_change]="says lines hundredths of a second around a room change: their order depends on how long each step takes"
  [tag_editor_wait]="clicks a tenth of a second into a wait of the tag editor: what the click finds depends on how long each step takes"
  [seeking]="seeks from where the song is, told to the microsecond, which the real clock never puts on a whole second"
  [delete_songs]="deletes the song that plays, which Windows refuses while the program has it open (the program says it could not)"
)

names=("$@")
if [[ ${#names[@]} -eq 0 ]]; then
  for scenario in tests/scenarios/*.scn; do
    name=${scenario##*/}
    names+=("${name%.scn}")
  done
fi

export WINEPREFIX=$build/wine-prefix
# Songs play for their length: on the machine's own sound device, or silently on the clock
# where it has none. (The Windows tests' null device would take a song faster than it plays.)
# shellcheck disable=SC2016 # the inner shell expands them
xvfb-run -a bash -c '
  world=$1
  shift
  declare -A not_here
  eval "$1"
  shift
  wineserver -p
  tools/wine-run.sh "$WINEPREFIX" wineboot >/dev/null 2>&1 || true
  ran=0
  passed=0
  for name in "$@"; do
    scenario=tests/scenarios/$name.scn
    args=$(sed -n "s/^# args: //p" "$scenario" | head -n 1)
    reason=${not_here[$name]:-}
    if [[ -n "$reason" ]]; then
      echo "not run  $name: $reason"
      continue
    fi
    ran=$((ran + 1))
    actual=$(mktemp)
    # shellcheck disable=SC2086 # the options are words
    if tools/wine-run.sh "$WINEPREFIX" "$world" $args "$(winepath -w "$scenario")" \
         >"$actual" 2>"$actual.err" && diff -u "${scenario%.scn}.out" "$actual" >"$actual.diff"; then
      passed=$((passed + 1))
      echo "pass     $name"
    else
      echo "FAIL     $name"
      cat "$actual.err" "$actual.diff" 2>/dev/null | grep -v "^ALSA lib" | sed -n "1,40p" |
        sed "s/^/    /"
    fi
    rm -f "$actual" "$actual.err" "$actual.diff"
  done
  wineserver -k 2>/dev/null || true
  echo "parity: $passed/$ran scenarios pass under Wine"
  [[ $passed -eq $ran ]]' parity "$world" "$(declare -p not_here)" "${names[@]}"
