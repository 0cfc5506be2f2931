#!/usr/bin/env bash
# Runs every fuzz target of a libFuzzer build for a while, one after the other, and says
# what each did: how many inputs it ran, in how long, and whether it found a crash.
#
#   tools/fuzz.sh BUILD_DIR SECONDS     SECONDS: how long each target runs
#
# Each target starts from its own scratch corpus in BUILD_DIR/fuzz-corpus/NAME: the kept
# corpus (tests/fuzz/corpus/NAME) copied in, plus whatever earlier runs added there. New
# inputs go to the scratch corpus only; an input worth keeping is copied into the kept
# corpus by hand. A crash leaves its input in BUILD_DIR/fuzz-crashes/ and makes the script
# fail once every target has run.
set -euo pipefail
cd "$(dirname "$0")/.."

build=${1:?usage: tools/fuzz.sh BUILD_DIR SECONDS}
seconds=${2:?usage: tools/fuzz.sh BUILD_DIR SECONDS}
crashes="$build/fuzz-crashes"
mkdir -p "$crashes"

failed=()
for kept in tests/fuzz/corpus/*/; do
  name=$(basename "$kept")
  target="$build/tests/fuzz/${name}_fuzz"
  [[ -x "$target" ]] || { echo "fuzz $name: no target $target" >&2; failed+=("$name"); continue; }
  scratch="$build/fuzz-corpus/$name"
  mkdir -p "$scratch"
  cp -n "$kept"* "$scratch"/ 2>/dev/null || true
  before=$(find "$scratch" -type f | wc -l)
  log="$build/fuzz-$name.log"
  # A single input that takes 10 s is a hang worth a report.
  status=0
  "$target" -max_total_time="$seconds" -timeout=10 -print_final_stats=1 \
    -artifact_prefix="$crashes/$name-" "$scratch" >"$log" 2>&1 || status=$?
  runs=$(sed -n 's/^stat::number_of_executed_units: *//p' "$log" | tail -n 1)
  time_s=$(sed -n 's/^Done [0-9]* runs in \([0-9]*\) second.*/\1/p' "$log" | tail -n 1)
  after=$(find "$scratch" -type f | wc -l)
  if [[ $status -eq 0 ]]; then
    echo "fuzz $name: ${runs:-?} runs in ${time_s:-?} s, corpus $before -> $after inputs, no crash"
  else
    echo "fuzz $name: CRASH after ${runs:-?} runs (exit $status); see $log and $crashes/"
    failed+=("$name")
  fi
done

if [[ ${#failed[@]} -gt 0 ]]; then
  echo "fuzz: failed: ${failed[*]}" >&2
  exit 1
fi
