#!/usr/bin/env bash
# Runs a command and shows one line for it instead of its output: "WHAT ... done (12 s)".
# While the command runs, that line moves with it when its output tells how far it is (the
# "[ 42%] Building CXX object ..." lines of a build): "WHAT ... 42% src/ui/terminal_app.cpp",
# rewritten in place, when standard error is a terminal. When the command fails, its whole
# output follows (every warning and error, as the compiler wrote them) and the command's
# status is this script's.
#
#   tools/quietly.sh WHAT COMMAND [ARG...]
set -uo pipefail

what=$1
shift
log=$(mktemp)
trap 'rm -f "$log"' EXIT
start=$SECONDS

moving=false
columns=80
if [[ -t 2 ]]; then
  moving=true
  columns=$(tput cols 2>/dev/null || echo 80)
fi

# The step a line of the build names, as the path of its source: "src/ui/x.cpp" for
# "src/CMakeFiles/jelt_ui.dir/ui/x.cpp.o", the target for a library or a program.
step_of() {
  local line=$1 object
  if [[ $line =~ Building\ [A-Z+]+\ object\ (.*)$ ]]; then
    object=${BASH_REMATCH[1]}
    object=${object%.o}
    object=${object/CMakeFiles\/*.dir\//}
    echo "$object"
  elif [[ $line =~ Linking\ [A-Z+]+\ (static\ library|executable)\ (.*)$ ]]; then
    echo "linking ${BASH_REMATCH[2]}"
  fi
}

printf '%s ... ' "$what" >&2
"$@" 2>&1 | tee "$log" | {
  while IFS= read -r line; do
    $moving || continue
    [[ $line =~ ^\[\ *([0-9]+)%\] ]] || continue
    percent=${BASH_REMATCH[1]}
    step=$(step_of "$line")
    [[ -n $step ]] || continue
    shown="$what ... $percent% $step"
    # One line that never wraps, so that the carriage return finds its start.
    printf '\r\033[K%s' "${shown:0:$((columns - 1))}" >&2
  done
}
status=${PIPESTATUS[0]}
$moving && printf '\r\033[K%s ... ' "$what" >&2
elapsed=$((SECONDS - start))
if [[ $status -eq 0 ]]; then
  if ((elapsed >= 60)); then
    echo "done ($((elapsed / 60)) min $((elapsed % 60)) s)" >&2
  else
    echo "done ($elapsed s)" >&2
  fi
else
  echo "failed:" >&2
  cat "$log" >&2
fi
exit $status
