#!/usr/bin/env bash
# Migrates the sample camera in examples/device: sets up and builds, copies
# the flash tree into a fresh work folder (work/sample; examples/ is never
# changed), builds the old database there with sqlite3, starts the
# shell-command daemon stand-in on the tree's command socket, runs confextract
# on the tree with FIRMWARE_ROOT pointing at it, stops the daemon and shows
# what was printed, where the new configuration files are and the content of
# one of them. The encoded account names and passwords of the sample are those
# of the default (development) encoder settings of the build.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
bash "$here/scripts/setup.sh"

build="$here/build/normal"
cmake -S "$here" -B "$build" -DFW_WERROR=ON >/dev/null
cmake --build "$build" -j "$(nproc)" --target confextract commanddaemon -- --no-print-directory >/dev/null

work="$here/work/sample"
rm -rf "$work"
mkdir -p "$work"
cp -a "$here/examples/device/." "$work/"

# The old database and the backup copy the old firmware kept beside it.
database="$work/mnt/mtd/code/data/config.db"
mkdir -p "$(dirname "$database")"
sqlite3 "$database" < "$here/examples/olddb/config.sql"
cp "$database" "$database.bak"

export FIRMWARE_ROOT="$work"

# Shell-command daemon stand-in on $FIRMWARE_ROOT/var/run/systemd.sock. It
# records the commands and runs none of them.
daemon_out="$work/commanddaemon.out"
"$build/platform/commanddaemon" > "$daemon_out" 2>&1 &
daemon_pid=$!
stop_daemon() {
  if kill -0 "$daemon_pid" 2>/dev/null; then
    kill -TERM "$daemon_pid" 2>/dev/null || true
    wait "$daemon_pid" 2>/dev/null || true
  fi
}
trap stop_daemon EXIT
for _ in $(seq 50); do
  grep -q ready "$daemon_out" 2>/dev/null && break
  sleep 0.1
done
grep -q ready "$daemon_out" || { echo "sample: the command daemon did not start" >&2; cat "$daemon_out" >&2; exit 1; }

output="$work/confextract.out"
set +e
"$build/confextract" "$work/mnt/mtd/code/extract/ConfigFileXmlList.xml" \
                     "$work/mnt/mtd/code/extract/DeviceNodeInfo.xml" > "$output" 2> "$work/confextract.err"
status=$?
set -e
stop_daemon
trap - EXIT

echo "== confextract printed (exit status $status):"
cat "$output"
if [ -s "$work/confextract.err" ]; then
  echo "== on standard error:"
  cat "$work/confextract.err"
fi
echo
echo "== commands sent to the shell-command daemon: $(wc -l < "$work/var/run/commanddaemon.log" 2>/dev/null || echo 0)"
sort "$work/var/run/commanddaemon.log" 2>/dev/null | uniq -c || true
echo
domain="$work/mnt/mtd/code/config_file/domain"
echo "== new configuration files in $domain:"
ls -l "$domain"
echo
shown="$domain/NetworkConfig.xml"
echo "== content of $shown:"
cat "$shown"
echo
echo "== old files left in the tree:"
(cd "$work" && find mnt hd1 -type f ! -path 'mnt/mtd/code/config_file/domain/*' | sort)
