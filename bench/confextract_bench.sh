#!/usr/bin/env bash
# Times confextract on large generated camera trees (not run by the tests).
#
#   bench/confextract_bench.sh [ITEMS...]      default: 500 1000
#
# For each item count it generates a tree with that many old XML files and 20
# configuration files of about 100 KB (bench/confextract_gen.sh), starts the
# shell-command daemon stand-in on the tree's command socket, runs confextract
# with FIRMWARE_ROOT set to the tree and reports the wall time and the peak
# memory (from /usr/bin/time -v when present, else from /proc). Two item
# counts show how the run grows with the items. BUILD_DIR picks the build
# (default build/normal; built here when the programs are missing).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$here/build/normal}"
files=20
kbytes=100
counts=("$@")
[ "${#counts[@]}" -gt 0 ] || counts=(500 1000)

if [ ! -x "$build/confextract" ] || [ ! -x "$build/platform/commanddaemon" ]; then
  cmake -S "$here" -B "$build" >/dev/null
  cmake --build "$build" -j "$(nproc)" --target confextract commanddaemon -- --no-print-directory >/dev/null
fi

scratch="$(mktemp -d)"
daemon_pid=""
cleanup() {
  if [ -n "$daemon_pid" ] && kill -0 "$daemon_pid" 2>/dev/null; then
    kill -TERM "$daemon_pid" 2>/dev/null || true
    wait "$daemon_pid" 2>/dev/null || true
  fi
  rm -rf "$scratch"
}
trap cleanup EXIT

# Runs the command, prints "<wall seconds> <peak KiB>".
measure() {
  if [ -x /usr/bin/time ]; then
    /usr/bin/time -v -o "$scratch/time.txt" "$@" > "$scratch/out.txt" 2>/dev/null
    local wall peak
    wall="$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$scratch/time.txt" |
            awk -F: '{ s = 0; for (i = 1; i <= NF; i++) s = s * 60 + $i; print s }')"
    peak="$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$scratch/time.txt")"
    echo "$wall $peak"
  else
    local start end pid peak=0 hwm
    start="$(date +%s.%N)"
    "$@" > "$scratch/out.txt" 2>/dev/null &
    pid=$!
    while kill -0 "$pid" 2>/dev/null; do
      hwm="$(awk '/^VmHWM:/ { print $2 }' "/proc/$pid/status" 2>/dev/null || true)"
      [ -n "$hwm" ] && [ "$hwm" -gt "$peak" ] && peak="$hwm"
      sleep 0.01
    done
    wait "$pid" || true
    end="$(date +%s.%N)"
    echo "$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.2f", b - a }') $peak"
  fi
}

printf '%-8s %-8s %-10s %-12s %-12s %s\n' items files "file KB" "wall s" "peak KiB" "ms/item"
for items in "${counts[@]}"; do
  root="$scratch/tree-$items"
  bash "$here/bench/confextract_gen.sh" "$root" "$items" "$files" "$kbytes"
  size_kb="$(du -k "$root/mnt/mtd/code/config_file/domain/Config01.xml" | cut -f1)"

  FIRMWARE_ROOT="$root" "$build/platform/commanddaemon" > "$scratch/daemon.out" 2>&1 &
  daemon_pid=$!
  for _ in $(seq 50); do grep -q ready "$scratch/daemon.out" 2>/dev/null && break; sleep 0.1; done

  read -r wall peak < <(FIRMWARE_ROOT="$root" measure "$build/confextract" \
      "$root/mnt/mtd/code/extract/ConfigFileXmlList.xml" "$root/mnt/mtd/code/extract/DeviceNodeInfo.xml")

  kill -TERM "$daemon_pid" 2>/dev/null || true
  wait "$daemon_pid" 2>/dev/null || true
  daemon_pid=""

  if [ "$(tail -1 "$scratch/out.txt")" != "---------- Finish ----------" ]; then
    echo "confextract did not finish on $items items:" >&2
    tail -5 "$scratch/out.txt" >&2
    exit 1
  fi
  left="$(find "$root/mnt/mtd/code/config_file" -maxdepth 1 -name 'OldConfig*' | wc -l)"
  [ "$left" -eq 0 ] || { echo "$left old files were not deleted" >&2; exit 1; }
  printf '%-8s %-8s %-10s %-12s %-12s %s\n' "$items" "$files" "$size_kb" "$wall" "$peak" \
    "$(awk -v w="$wall" -v n="$items" 'BEGIN { printf "%.2f", w * 1000 / n }')"
  rm -rf "$root"
done
