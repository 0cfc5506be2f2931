#!/usr/bin/env bash
# Installs the Debian packages that the Windows build and its tests need, and only those
# that are missing: the MinGW-w64 compilers for 32-bit Windows, GoogleTest's sources (built
# with them), and Wine with its 32-bit half and a virtual X server to run the programs
# headless. Wine's 32-bit half is a package of the i386 architecture, which is added first
# when dpkg does not have it yet. Run by `make windows`; does nothing when everything is
# there.
set -euo pipefail

packages=(
  make cmake
  # The "posix" thread model: std::thread and std::mutex with GCC 12.
  g++-mingw-w64-i686-posix mingw-w64-i686-dev
  googletest
  wine wine64 wine32:i386
  xvfb xauth
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
[[ ${#missing[@]} -eq 0 ]] && exit 0

echo "installing: ${missing[*]}" >&2
sudo=()
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "need root or sudo to install ${missing[*]}" >&2; exit 1; }
  sudo=(sudo)
fi
if ! dpkg --print-foreign-architectures | grep -qx i386; then
  "${sudo[@]}" dpkg --add-architecture i386
fi
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
