#!/usr/bin/env bash
# Runs a Windows program under Wine, headless, and exits with the program's status.
#
#   tools/wine-run.sh PREFIX PROGRAM.exe [ARG...]
#
# PREFIX is the folder of Wine's own Windows (its registry and drive C:), made at the first
# run: a 32-bit one, quietly, without the .NET and HTML engines that Wine would otherwise
# offer to download, its windows unmanaged, and no crash box. Runs at once share it; the
# first makes it, the others wait. Without a DISPLAY the program runs on a virtual X server
# of its own (Wine creates no window without one), one run at a time; run many programs
# inside one `xvfb-run -a` to start the servers once and let them run side by side.
set -euo pipefail

if [[ $# -lt 2 ]]; then
  echo "usage: $0 PREFIX PROGRAM.exe [ARG...]" >&2
  exit 2
fi
prefix=$(realpath -m "$1")
shift

export WINEPREFIX=$prefix WINEARCH=win32
export WINEDEBUG=${WINEDEBUG:--all}
export WINEDLLOVERRIDES="mscoree,mshtml="

mkdir -p "$(dirname "$prefix")"
exec 9>"$prefix.lock"
flock 9
if [[ ! -f "$prefix/system.reg" ]]; then
  echo "making a Wine prefix in $prefix" >&2
  wineboot -i >/dev/null 2>&1
  # Windows that no window manager looks after: with none on the virtual X server, Wine
  # would wait two seconds for one at every top-level window that closes (a message box).
  wine reg add 'HKCU\Software\Wine\X11 Driver' /v Managed /d N /f >/dev/null 2>&1
  # A program that crashes prints where on standard error and ends, rather than wait for
  # someone to close Wine's crash box on a screen that nobody sees.
  wine reg add 'HKCU\Software\Wine\WineDbg' /v ShowCrashDialog /t REG_DWORD /d 0 /f \
    >/dev/null 2>&1
  wineserver -w
fi

if [[ -n "${DISPLAY:-}" ]]; then
  flock -u 9
  exec 9>&-
  exec wine "$@"
fi
# A virtual X server for this run alone. A prefix's Wine server serves one display only, so
# the lock stays held until the server has been stopped, before the X server goes.
# shellcheck disable=SC2016 # the inner shell expands them
exec xvfb-run -a bash -c 'status=0; wine "$@" || status=$?; wineserver -k; exit $status' \
  wine-run "$@"
