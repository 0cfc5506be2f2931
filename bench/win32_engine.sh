#!/usr/bin/env bash
# The Windows media engine under Wine against the Linux engine on the same files: the
# lengths they measure and the samples they decode from a few places to the end (which
# must agree to the sample), whether the sound decoded is the same, and the CPU each takes
# to play the file to its end on an output that plays nothing, as fast as the decoder goes
# (the least of RUNS runs, default 5; each program reads its own CPU time).
#
#   bench/win32_engine.sh [FILE...]
#
# Without FILE it makes two three-minute files: a tune encoded by lame (with its LAME
# header and encoder delay) and a silent CBR file of the tests' own writer. BUILD and
# WINDOWS_BUILD name the build directories (default build and build-windows).
set -euo pipefail

cd "$(dirname "$0")/.."
build=${BUILD:-build}
windows=${WINDOWS_BUILD:-build-windows}
runs=${RUNS:-5}
cmake --build "$build" --target decode_cpu_bench >/dev/null
cmake --build "$windows" --target win32_decode_cpu_bench >/dev/null
linux=$build/bench/decode_cpu_bench
win=$windows/windows/win32_decode_cpu_bench.exe
prefix=$windows/wine-prefix

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
files=("$@")
if [[ ${#files[@]} -eq 0 ]]; then
  python3 - "$work/tune.wav" <<'PY'
import math, struct, sys, wave
rate, seconds = 44100, 180
with wave.open(sys.argv[1], "wb") as out:
    out.setnchannels(2); out.setsampwidth(2); out.setframerate(rate)
    frames = bytearray()
    for i in range(rate * seconds):
        t = i / rate
        left = 0.3 * math.sin(2 * math.pi * (220 + 40 * math.sin(t / 3)) * t)
        right = 0.3 * math.sin(2 * math.pi * 330 * t) * (0.5 + 0.5 * math.sin(t))
        frames += struct.pack("<hh", int(left * 32767), int(right * 32767))
    out.writeframes(bytes(frames))
PY
  lame --quiet -b 128 "$work/tune.wav" "$work/tune.mp3"
  "$linux" write "$work/silent.mp3" 180
  files=("$work/tune.mp3" "$work/silent.mp3")
fi

# Windows reads a Unix path through drive Z:, which Wine gives the root.
wine_run() { tools/wine-run.sh "$prefix" "$win" "$@" 2>/dev/null | tr -d '\r'; }

least_cpu() {
  local best="" t
  for ((i = 0; i < runs; i++)); do
    t=$("$@" | sed -nE 's/.*, ([0-9.]+) s of CPU/\1/p')
    if [[ -z $best ]] || awk -v a="$t" -v b="$best" 'BEGIN { exit !(a < b) }'; then best=$t; fi
  done
  echo "$best"
}

for file in "${files[@]}"; do
  file=$(realpath "$file")
  echo "$file"
  "$linux" measure "$file" "$work/linux.pcm" >"$work/linux.txt"
  wine_run measure "Z:$file" "Z:$work/windows.pcm" >"$work/windows.txt"
  echo "  Linux:   $(head -n1 "$work/linux.txt")"
  echo "  Windows: $(head -n1 "$work/windows.txt")"
  if cmp -s "$work/linux.txt" "$work/windows.txt"; then
    echo "  lengths and samples decoded from each place sought to: the same"
  else
    echo "  lengths or samples decoded DIFFER:"
    diff "$work/linux.txt" "$work/windows.txt" | sed 's/^/    /'
  fi
  python3 - "$work/linux.pcm" "$work/windows.pcm" <<'PY'
import array, sys
a, b = (array.array("h", open(p, "rb").read()) for p in sys.argv[1:3])
if a == b:
    print("  decoded sound: the same, sample for sample")
else:
    n = min(len(a), len(b))
    diffs = [abs(a[i] - b[i]) for i in range(n) if a[i] != b[i]]
    print(f"  decoded sound: {len(diffs)} of {n} values differ, by at most {max(diffs, default=0)}"
          f" (lengths {len(a)} and {len(b)})")
PY
  linux_cpu=$(least_cpu "$linux" play "$file")
  windows_cpu=$(least_cpu wine_run play "Z:$file")
  awk -v l="$linux_cpu" -v w="$windows_cpu" -v r="$runs" 'BEGIN {
    printf "  CPU to play to the end (least of %d): Linux %.3f s, Windows under Wine %.3f s (%.2f times)\n",
           r, l, w, (l > 0 ? w / l : 0) }'
done
