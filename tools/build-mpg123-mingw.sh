#!/usr/bin/env bash
# Builds libmpg123 as a static library for 32-bit Windows, with the MinGW compiler of
# cmake/mingw-i686.cmake, from Debian's source package: the version of the Linux build's
# libmpg123-dev when the archive still has it, so that both builds decode alike. Run by the
# Windows build (windows/CMakeLists.txt) when the library is missing; does nothing when it
# is there.
#
#   tools/build-mpg123-mingw.sh PREFIX     installs PREFIX/lib/libmpg123.a and
#                                          PREFIX/include/mpg123.h
#
# `apt-get source` needs deb-src entries (tools/install-windows-deps.sh adds them). The
# archive has no signature file for the package, so apt says it failed while the tarballs
# arrive; the build goes on from the original tarball with Debian's patches applied, and
# fails only when the tarballs are not there. Only the library is built: no programs, no
# outputs, no network code.
set -euo pipefail

if [[ $# -ne 1 ]]; then
  echo "usage: $0 PREFIX" >&2
  exit 2
fi
prefix=$(realpath -m "$1")
if [[ -f $prefix/lib/libmpg123.a && -f $prefix/include/mpg123.h ]]; then
  exit 0
fi

work=$prefix-build
rm -rf "$work" "$prefix"
mkdir -p "$work/download"
cd "$work/download"

echo "building libmpg123 for Windows in $work (a few minutes, once)" >&2
version=$(dpkg-query -W -f='${Version}' libmpg123-dev 2>/dev/null || true)
fetch() { apt-get source --download-only -qq "$@" >fetch.log 2>&1 || true; }
[[ -n $version ]] && fetch "mpg123=$version"
compgen -G 'mpg123_*.orig.tar.*' >/dev/null || fetch mpg123
orig=$(compgen -G 'mpg123_*.orig.tar.*' | head -n1 || true)
debian=$(compgen -G 'mpg123_*.debian.tar.*' | head -n1 || true)
if [[ -z $orig || -z $debian ]]; then
  cat fetch.log >&2
  echo "could not download mpg123's source package: are there deb-src entries?" \
    "(tools/install-windows-deps.sh adds them)" >&2
  exit 1
fi

cd "$work"
tar -xf "download/$orig"
source_dir=$(find . -maxdepth 1 -type d -name 'mpg123-*' | head -n1)
tar -xf "download/$debian" -C "$source_dir"
while read -r patch _; do
  [[ -z $patch || $patch == \#* ]] && continue
  patch -d "$source_dir" -p1 --quiet --forward <"$source_dir/debian/patches/$patch"
done <"$source_dir/debian/patches/series"

mkdir -p build
cd build
triple=i686-w64-mingw32
"../$source_dir/configure" --host=$triple CC=$triple-gcc-posix --prefix="$prefix" \
  --enable-static --disable-shared --disable-components --enable-libmpg123 \
  --disable-network --with-default-audio=dummy >configure.log 2>&1 ||
  { tail -n 30 configure.log >&2; exit 1; }
make -j"$(nproc)" >make.log 2>&1 || { tail -n 30 make.log >&2; exit 1; }
make install >install.log 2>&1 || { tail -n 30 install.log >&2; exit 1; }
cd "$work"
rm -rf "$source_dir" build
echo "libmpg123 for Windows: $prefix/lib/libmpg123.a" >&2
