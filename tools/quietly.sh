#!/usr/bin/env bash
# Runs a command and shows one line for it instead of its output: "WHAT ... done". When the
# command fails, its whole output follows (every warning and error, as the compiler wrote
# them) and the command's status is this script's.
#
#   tools/quietly.sh WHAT COMMAND [ARG...]
set -uo pipefail

what=$1
shift
log=$(mktemp)
trap 'rm -f "$log"' EXIT

printf '%s ... ' "$what" >&2
"$@" >"$log" 2>&1
status=$?
if [[ $status -eq 0 ]]; then
  echo done >&2
else
  echo "failed:" >&2
  cat "$log" >&2
fi
exit $status
