#!/usr/bin/env bash
# Runs the tests of the Windows build under Wine, headless, and fails when one fails.
#
#   tools/run-windows-tests.sh [BUILD_DIR]     (build-windows by default, as `make windows`)
#
# One virtual X server serves the whole run, and Wine's server is stopped at its end: a
# Wine server that outlived the X server would hand the next run a display that is gone.
# Wine's own background programs (services, devices, the desktop) start with the first
# Windows program and run to the end; they are started first, apart, so that none of them
# holds a test's output open and ctest waits for them before it counts that test done.
set -euo pipefail
cd "$(dirname "$0")/.."
build=$(realpath "${1:-build-windows}")
if [[ ! -f "$build/CTestTestfile.cmake" ]]; then
  echo "no Windows build in $build: run make windows" >&2
  exit 1
fi

export WINEPREFIX=$build/wine-prefix
# ctest --test-dir needs CMake 3.20, which the project asks for anyway.
# shellcheck disable=SC2016 # the inner shell expands them
xvfb-run -a bash -c '
  status=0
  wineserver -p
  tools/wine-run.sh "$WINEPREFIX" wineboot >/dev/null 2>&1 || status=$?
  ctest --test-dir "$1" --output-on-failure -j"$(nproc)" || status=$?
  wineserver -k 2>/dev/null || true
  exit $status' run-windows-tests "$build"
