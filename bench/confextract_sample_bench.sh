#!/usr/bin/env bash
# Times confextract on the sample camera scaled up (not run by the tests).
#
#   bench/confextract_sample_bench.sh [SCALES...]      default: 1 10 100
#
# For each scale it generates the sample tree with every list-shaped old
# source holding that many times the sample's entries
# (bench/confextract_sample_gen.sh: database tables, old XML files, ability
# files), starts the shell-command daemon stand-in, runs confextract with
# FIRMWARE_ROOT set to the tree, checks that every item of the migration list
# was migrated, and reports the wall time, the cpu time (user and system), the
# peak memory and the size of the new configuration files. The run's own work
# (the cpu time; the wall time holds a fixed wait for the save thread) should
# grow linearly with the scale; peak memory for scale 1 (the sample tree)
# should stay under 16 MB. BUILD_DIR picks the build (default build/normal;
# built here when the programs are missing).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${BUILD_DIR:-$here/build/normal}"
scales=("$@")
[ "${#scales[@]}" -gt 0 ] || scales=(1 10 100)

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

# Runs the command, prints "<wall seconds> <cpu seconds> <peak KiB>" (the cpu
# time, user and system, only from /usr/bin/time; "-" otherwise).
measure() {
  if [ -x /usr/bin/time ]; then
    /usr/bin/time -v -o "$scratch/time.txt" "$@" > "$scratch/out.txt" 2>/dev/null
    local wall cpu peak
    wall="$(sed -n 's/.*Elapsed (wall clock) time (h:mm:ss or m:ss): //p' "$scratch/time.txt" |
            awk -F: '{ s = 0; for (i = 1; i <= NF; i++) s = s * 60 + $i; print s }')"
    cpu="$(awk -F': ' '/User time|System time/ { s += $2 } END { printf "%.2f", s }' "$scratch/time.txt")"
    peak="$(sed -n 's/.*Maximum resident set size (kbytes): //p' "$scratch/time.txt")"
    echo "$wall $cpu $peak"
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
    echo "$(awk -v a="$start" -v b="$end" 'BEGIN { printf "%.2f", b - a }') - $peak"
  fi
}

printf '%-8s %-8s %-10s %-10s %-12s %s\n' scale items "wall s" "cpu s" "peak KiB" "new files KB"
for scale in "${scales[@]}"; do
  root="$scratch/tree-$scale"
  bash "$here/bench/confextract_sample_gen.sh" "$root" "$scale"

  FIRMWARE_ROOT="$root" "$build/platform/commanddaemon" > "$scratch/daemon.out" 2>&1 &
  daemon_pid=$!
  for _ in $(seq 50); do grep -q ready "$scratch/daemon.out" 2>/dev/null && break; sleep 0.1; done

  read -r wall cpu peak < <(FIRMWARE_ROOT="$root" measure "$build/confextract" \
      "$root/mnt/mtd/code/extract/ConfigFileXmlList.xml" "$root/mnt/mtd/code/extract/DeviceNodeInfo.xml")

  kill -TERM "$daemon_pid" 2>/dev/null || true
  wait "$daemon_pid" 2>/dev/null || true
  daemon_pid=""

  if [ "$(tail -1 "$scratch/out.txt")" != "---------- Finish ----------" ]; then
    echo "confextract did not finish at scale $scale:" >&2
    tail -5 "$scratch/out.txt" >&2
    exit 1
  fi
  if grep -q -e 'nRet:-' -e ' no exist ' "$scratch/out.txt"; then
    echo "items not migrated at scale $scale:" >&2
    grep -e 'nRet:-' -e ' no exist ' "$scratch/out.txt" >&2
    exit 1
  fi
  items="$(grep -c '^handle .* nRet:0 $' "$scratch/out.txt")"
  size_kb="$(du -sk "$root/mnt/mtd/code/config_file/domain" | cut -f1)"
  printf '%-8s %-8s %-10s %-10s %-12s %s\n' "$scale" "$items" "$wall" "$cpu" "$peak" "$size_kb"
  rm -rf "$root"
done
