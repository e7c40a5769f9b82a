#!/usr/bin/env bash
# Migrates the sample camera in examples/device: sets up and builds, copies
# the flash tree into a fresh work folder (work/sample; examples/ is never
# changed), builds the old database there with sqlite3, starts the
# shell-command daemon stand-in on the tree's command socket, runs confextract
# on the tree with FIRMWARE_ROOT pointing at it, stops the daemon and shows
# what was printed, where the new configuration files are and the content of
# the files that hold the migrated nodes. The encoded account names and passwords of the sample are those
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
# The migrated nodes: network (DDNS, NTP, PPPoE, ports, MTU, multicast, 3G,
# mail, Wi-Fi, registration, server, services), alarms and events, users,
# groups, protocols and security, camera tables, OSD and capabilities, PTZ
# and serial devices, storage directories and policies, time and system.
for name in NetworkConfig.xml AlarmConfig.xml UserConfig.xml CameraConfig.xml PTZConfig.xml StorageConfig.xml \
            SystemConfig.xml; do
  shown="$domain/$name"
  [ -f "$shown" ] || continue
  echo "== content of $shown:"
  cat "$shown"
  echo
done
echo "== old files left in the tree:"
(cd "$work" && find mnt hd1 -type f ! -path 'mnt/mtd/code/config_file/domain/*' | sort)

# sensorctl at work: sensorhost loads libsensorctl.so and drives a CMD7300
# VISCA camera block (module 21) that the module emulator plays on the far
# side of a pseudo-terminal; the emulator prints every frame it received
# (">"), answered ("<") or refused ("!").
cmake --build "$build" -j "$(nproc)" --target sensorhost moduleemulator -- --no-print-directory >/dev/null
sensor_root="$here/work/sensor-sample"
rm -rf "$sensor_root"
mkdir -p "$sensor_root/mnt/mtd/log" "$sensor_root/mnt/mtd/code/config_file" "$sensor_root/hd1/moduleConfig" \
         "$sensor_root/hd1/program/config" "$sensor_root/var/run"
cat > "$sensor_root/hd1/moduleConfig/sensorAbility.xml" <<'XML'
<?xml version="1.0" encoding="utf-8" ?>
<Configure name="sensorAbility">
  <Configure name="scheme">
    <ConfigItem name="SchemeNum" value="1"/>
  </Configure>
</Configure>
XML
emulator_out="$sensor_root/moduleemulator.out"
# Register 72 (video system) already holds PAL (01 01): no 20 s restart.
"$build/tests/sensor/emulator/moduleemulator" --link visca --set register.72=11 > "$emulator_out" 2>&1 &
emulator_pid=$!
stop_emulator() {
  if kill -0 "$emulator_pid" 2>/dev/null; then
    kill -TERM "$emulator_pid" 2>/dev/null || true
    wait "$emulator_pid" 2>/dev/null || true
  fi
}
trap stop_emulator EXIT
for _ in $(seq 50); do
  grep -q '^pty ' "$emulator_out" 2>/dev/null && break
  sleep 0.1
done
pty="$(sed -n 's/^pty //p' "$emulator_out")"
[ -n "$pty" ] || { echo "sample: the module emulator did not start" >&2; cat "$emulator_out" >&2; exit 1; }
cat > "$sensor_root/hd1/moduleConfig/moduleConfig.xml" <<XML
<ModuleConfig>
  <Module id="21" detail="RS485=$pty;isInfrared=0;generation=3" parameters="RS485=9600,8,1,0"/>
</ModuleConfig>
XML
set +e
FIRMWARE_ROOT="$sensor_root" "$build/platform/sensorhost/sensorhost" --config /hd1/moduleConfig/moduleConfig.xml \
  --video-system 1 --set 1=50 --set 4=1 --set 15=2 --get 1 --get 4 > "$sensor_root/sensorhost.out" 2>&1
host_status=$?
set -e
stop_emulator
trap - EXIT
echo
echo "== sensorhost against the emulated CMD7300 on $pty (exit status $host_status):"
grep -E '^(sensorhost:|set [0-9]|get [0-9])' "$sensor_root/sensorhost.out"
echo
echo "== frames on the line, as the emulator saw them:"
sed '1d' "$emulator_out"
