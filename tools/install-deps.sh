#!/usr/bin/env bash
# Installs the Debian packages the build needs, and only those that are missing.
# Run by `make run` (as `install-deps.sh run`: what jelt needs alone), `make test` and
# `make fuzz` (everything); does nothing when everything is there.
set -euo pipefail

# What jelt itself is built with, and what `make run` uses besides.
packages=(
  g++ make cmake pkg-config
  libmpg123-dev
  # libout123 loads its outputs (the sound server, the sound card, the silent dummy) as
  # modules, which Debian ships with the mpg123 program.
  mpg123
  # The sample music of `make run`.
  lame python3
  # The IRC side: TLS through OpenSSL; its tests run a real server (ngircd) and a real client
  # (weechat) on the loopback address, with a certificate made by openssl.
  libssl-dev openssl ngircd weechat-headless
)
if [[ ${1:-} != run ]]; then
  packages+=(
    # The sanitizer half of `make test` and the fuzz targets are built with clang; its
    # runtimes (AddressSanitizer, UndefinedBehaviorSanitizer, libFuzzer) are a package of
    # their own, and llvm's symbolizer puts names and lines into their reports.
    clang libclang-rt-dev llvm
    libgtest-dev libgmock-dev libbenchmark-dev
    libtag1-dev
    clang-format
  )
fi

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
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
"${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
# Debian starts the server it installs, listening on every address; the tests start their
# own on the loopback address, so the system's is stopped and left off.
if [[ " ${missing[*]} " == *" ngircd "* ]] && command -v systemctl >/dev/null; then
  "${sudo[@]}" systemctl disable --now ngircd >/dev/null 2>&1 || true
fi
