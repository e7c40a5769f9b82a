#!/usr/bin/env bash
# Makes the private sysroot of the armel cross build (cmake/ArmelToolchain.cmake):
#
#   bash scripts/armel-sysroot.sh <folder>      -> <folder>/root
#
# The armel packages of SQLite, TinyXML and the C/C++ runtime are downloaded
# from Debian with apt-get (own package lists under <folder>/apt, the machine's
# apt sources; nothing is installed and the machine's package set is not
# touched) and unpacked into <folder>/root with dpkg-deb. GoogleTest is built
# from /usr/src/googletest with the cross compiler and installed there too.
# A second run with the same packages returns at once.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
if [ "$#" -ne 1 ]; then
  echo "usage: armel-sysroot.sh <folder>" >&2
  exit 2
fi
mkdir -p "$1"
folder="$(cd "$1" && pwd)"
root="$folder/root"

fail() { echo "armel sysroot: $*" >&2; exit 1; }

# Runtime libraries the programs load, and the two libraries they link.
packages=(libc6 libgcc-s1 libstdc++6 libatomic1
          libsqlite3-0 libsqlite3-dev libtinyxml2.6.2v5 libtinyxml-dev)

for tool in apt-get dpkg-deb cmake; do
  command -v "$tool" >/dev/null || fail "$tool not found (bash scripts/setup.sh armel)"
done
command -v arm-linux-gnueabi-g++ >/dev/null ||
  fail "arm-linux-gnueabi-g++ not found: install the Debian package g++-arm-linux-gnueabi (bash scripts/setup.sh armel)"
[ -f /usr/src/googletest/CMakeLists.txt ] ||
  fail "/usr/src/googletest not found: install the Debian package googletest (bash scripts/setup.sh armel)"

# What the sysroot is made from: GoogleTest's version, this script and the
# toolchain file (both shape the GoogleTest build), the package names.
made_from="googletest $(dpkg-query -W -f='${Version}' googletest 2>/dev/null || echo unknown)
$(cat "$here/scripts/armel-sysroot.sh" "$here/cmake/ArmelToolchain.cmake" | md5sum | cut -d' ' -f1)
${packages[*]}"

apt_options=(-o "Dir::State::Lists=$folder/apt/lists" -o "Dir::Cache=$folder/apt/cache"
             -o "Dir::State::status=$folder/apt/status"
             -o APT::Architecture=armel -o APT::Architectures::=armel
             -o APT::Sandbox::User=root -qq)

# Made from the same as last time: nothing to do. (The package lists are not
# refreshed then; remove <folder> to take newer package versions.)
stamp="$root/.made-from"
if [ -f "$stamp" ] && [ "$(cat "$stamp")" = "$made_from" ]; then
  exit 0
fi

echo "armel sysroot: downloading ${packages[*]}"
rm -rf "$root" "$folder/debs"
mkdir -p "$folder/apt/lists/partial" "$folder/apt/cache/archives/partial" "$folder/debs" "$root"
: > "$folder/apt/status"
apt-get "${apt_options[@]}" update >"$folder/apt/update.log" 2>&1 ||
  { cat "$folder/apt/update.log" >&2; fail "apt-get update of the armel package lists failed"; }
for p in "${packages[@]}"; do
  (cd "$folder/debs" && apt-get "${apt_options[@]}" download "$p:armel") >"$folder/apt/download.log" 2>&1 ||
    { cat "$folder/apt/download.log" >&2; fail "cannot download the armel package $p"; }
done
for deb in "$folder"/debs/*.deb; do
  dpkg-deb -x "$deb" "$root"
done
for f in lib/ld-linux.so.3 usr/lib/arm-linux-gnueabi/libstdc++.so.6 usr/lib/arm-linux-gnueabi/libatomic.so.1 \
         usr/lib/arm-linux-gnueabi/libsqlite3.so usr/lib/arm-linux-gnueabi/libtinyxml.so; do
  [ -e "$root/$f" ] || fail "$f missing after unpacking ${packages[*]}"
done

echo "armel sysroot: building GoogleTest with the cross compiler"
cmake -S /usr/src/googletest -B "$folder/googletest-build" \
  -DCMAKE_TOOLCHAIN_FILE="$here/cmake/ArmelToolchain.cmake" -DFW_ARMEL_SYSROOT="$root" \
  -DCMAKE_BUILD_TYPE=Release -DCMAKE_INSTALL_PREFIX="$root/usr" -DBUILD_GMOCK=OFF \
  "-DCMAKE_CXX_FLAGS=-D_FILE_OFFSET_BITS=64 -D_TIME_BITS=64" >"$folder/googletest.log" 2>&1 &&
cmake --build "$folder/googletest-build" -j "$(nproc)" >>"$folder/googletest.log" 2>&1 &&
cmake --install "$folder/googletest-build" >>"$folder/googletest.log" 2>&1 ||
  { tail -n 30 "$folder/googletest.log" >&2; fail "building GoogleTest for armel failed (log: $folder/googletest.log)"; }

echo "$made_from" > "$stamp"
