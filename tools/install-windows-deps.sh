#!/usr/bin/env bash
# Installs the Debian packages that the Windows build and its tests need, and only those
# that are missing: the MinGW-w64 compilers for 32-bit Windows, GoogleTest's sources (built
# with them), what it takes to build libmpg123 from Debian's source package
# (tools/build-mpg123-mingw.sh), and Wine with its 32-bit half and a virtual X server to
# run the programs headless. Wine's 32-bit half is a package of the i386 architecture,
# which is added first when dpkg does not have it yet; `apt-get source` needs deb-src
# entries, which are added beside the deb ones when none are there. Run by `make
# windows`; does nothing when everything is there.
set -euo pipefail

packages=(
  make cmake
  # The "posix" thread model: std::thread and std::mutex with GCC 12.
  g++-mingw-w64-i686-posix mingw-w64-i686-dev
  googletest
  # libmpg123's sources come as a tarball and Debian's patches to it.
  bzip2 xz-utils patch
  wine wine64 wine32:i386
  # localedef and the locales' sources, for a test under a code page other than 1252.
  locales
  xvfb xauth
  # tools/wine-by-hand.sh and the pictures of the program's windows: the sample music (made
  # with python3 and lame), the client's window found on the screen (xwininfo), and import,
  # which shows a window as a picture.
  python3 lame x11-utils imagemagick
)

missing=()
for p in "${packages[@]}"; do
  status=$(dpkg-query -W -f='${Status}' "$p" 2>/dev/null || true)
  [[ "$status" == "install ok installed" ]] || missing+=("$p")
done
# Whether apt has the lists of source packages; apt-get indextargets names only the lists
# that an update fetched.
sources_listed() {
  [[ -n $(apt-get indextargets --format '$(FILENAME)' 'Created-By: Sources' 2>/dev/null) ]]
}
sources_missing=false
sources_listed || sources_missing=true
[[ ${#missing[@]} -eq 0 && $sources_missing == false ]] && exit 0

sudo=()
if [[ $(id -u) -ne 0 ]]; then
  command -v sudo >/dev/null || { echo "need root or sudo to install packages" >&2; exit 1; }
  sudo=(sudo)
fi

# A deb-src entry for each deb entry of the system's own lists, in a file of ours: the
# one-line lists (sources.list and *.list) and the deb822 ones (*.sources), whose stanzas
# are copied with deb-src for their type. Nothing is added when an entry is there already
# and only the update was missing.
add_source_entries() {
  local listed=/etc/apt/sources.list.d/jelt-deb-src.list
  local stanzas=/etc/apt/sources.list.d/jelt-deb-src.sources
  if grep -qsE '^[[:space:]]*(deb-src[[:space:]]|Types:.*deb-src)' /etc/apt/sources.list \
    /etc/apt/sources.list.d/*.list /etc/apt/sources.list.d/*.sources; then
    return
  fi
  echo "adding deb-src entries for apt-get source in /etc/apt/sources.list.d/jelt-deb-src.*" >&2
  { cat /etc/apt/sources.list /etc/apt/sources.list.d/*.list 2>/dev/null || true; } |
    sed -nE 's/^[[:space:]]*deb([[:space:]])/deb-src\1/p' | "${sudo[@]}" tee "$listed" >/dev/null
  { cat /etc/apt/sources.list.d/*.sources 2>/dev/null || true; } | awk '
    BEGIN { RS = ""; ORS = "\n\n" }
    /(^|\n)Types:[^\n]*deb([ \t]|\n|$)/ && !/(^|\n)Enabled:[ \t]*no/ {
      sub(/(^|\n)Types:[^\n]*/, "\nTypes: deb-src")
      sub(/^\n/, "")
      print
    }' | "${sudo[@]}" tee "$stanzas" >/dev/null
  [[ -s $listed ]] || "${sudo[@]}" rm -f "$listed"
  [[ -s $stanzas ]] || "${sudo[@]}" rm -f "$stanzas"
}

if ! dpkg --print-foreign-architectures | grep -qx i386; then
  "${sudo[@]}" dpkg --add-architecture i386
fi
[[ $sources_missing == true ]] && add_source_entries
export DEBIAN_FRONTEND=noninteractive
"${sudo[@]}" apt-get update -qq
if [[ ${#missing[@]} -gt 0 ]]; then
  echo "installing: ${missing[*]}" >&2
  "${sudo[@]}" apt-get install -y -qq --no-install-recommends "${missing[@]}"
fi
