#!/usr/bin/env bash
# Installs, from Debian's packages, whatever is missing for building and
# testing. A second run finds everything and returns at once.
#
#   bash scripts/setup.sh          the native builds
#   bash scripts/setup.sh armel    also the armel cross build: the cross
#                                  compiler and qemu-user (no binfmt handlers)
set -euo pipefail

packages=(cmake make g++ pkg-config googletest libgtest-dev libbenchmark-dev
          libsqlite3-dev sqlite3 libtinyxml-dev)
# Installed without recommends: qemu-user recommends qemu-user-binfmt, which
# would register qemu for foreign programs machine-wide.
armel_packages=(g++-arm-linux-gnueabi qemu-user)

case "${1:-}" in
  "") armel_packages=() ;;
  armel) ;;
  *) echo "usage: setup.sh [armel]" >&2; exit 2 ;;
esac

missing() {
  local p
  for p in "$@"; do
    if ! dpkg -s "$p" >/dev/null 2>&1; then
      echo "$p"
    fi
  done
}
mapfile -t missing_native < <(missing "${packages[@]}")
mapfile -t missing_armel < <(missing "${armel_packages[@]}")

if [ "$((${#missing_native[@]} + ${#missing_armel[@]}))" -gt 0 ]; then
  echo "setup: installing ${missing_native[*]} ${missing_armel[*]}"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  if [ "${#missing_native[@]}" -gt 0 ]; then
    $SUDO apt-get install -y -qq "${missing_native[@]}" >/dev/null
  fi
  if [ "${#missing_armel[@]}" -gt 0 ]; then
    $SUDO apt-get install -y -qq --no-install-recommends "${missing_armel[@]}" >/dev/null
  fi
  still=$(missing "${packages[@]}" "${armel_packages[@]}")
  if [ -n "$still" ]; then
    echo "setup: still missing after apt-get install:" $still >&2
    exit 1
  fi
fi
