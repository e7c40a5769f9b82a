#!/usr/bin/env bash
# Generates the sample camera of examples/ scaled up for the confextract
# benchmark.
#
#   confextract_sample_gen.sh ROOT SCALE
#
# ROOT gets the sample flash tree and its old database (examples/olddb) with
# every list-shaped old source holding SCALE times the sample's entries:
# SCALE-1 more rows of the device in each list table (new ids, the rows of
# every event's schedule and actions included) and each dictionary table,
# and SCALE copies of each repeated element of the old XML files (list
# sections, items of a list section, policies, groups). Single-record sources
# stay as they are. SCALE 1 is the sample tree itself.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
root="$1"; scale="$2"
device="DV3120A2311000427"

mkdir -p "$root"
cp -a "$here/examples/device/." "$root/"
cfg="$root/mnt/mtd/code/config_file"
prog="$root/hd1/program/config"

# Repeats, SCALE times, every top-level section named one of NAMES (a
# "|"-separated list) of an old XML file, in place.
repeat_sections() {
  local file="$1" names="$2"
  awk -v names="$names" -v scale="$scale" '
    function flush() { for (k = 0; k < scale; k++) printf "%s", block; block = ""; inblock = 0 }
    {
      if (!inblock && match($0, /^\t<Configure name="[^"]*"/)) {
        n = substr($0, RSTART + 18, RLENGTH - 19)
        if (index("|" names "|", "|" n "|") > 0) {
          block = $0 "\n"
          if ($0 ~ /\/>[ \t\r]*$/) { flush() } else { inblock = 1 }
          next
        }
      }
      if (inblock) { block = block $0 "\n"; if ($0 ~ /^\t<\/Configure>/) flush(); next }
      print
    }' "$file" > "$file.scaled"
  mv "$file.scaled" "$file"
}

# Repeats, SCALE times, every item line of the list sections of a file.
repeat_items() {
  local file="$1"
  awk -v scale="$scale" '/^\t\t<ConfigItem/ { for (k = 0; k < scale; k++) print; next } { print }' "$file" \
    > "$file.scaled"
  mv "$file.scaled" "$file"
}

repeat_sections "$cfg/AVStreamMulticastAddrConfigure.xml" "AVStreamMulticastAddr"
repeat_sections "$cfg/BlindAreaParamConfig.xml" "BlindAreaParam"
repeat_sections "$cfg/VideoLoseDetectionConfig.xml" "VideoLoseDetectionEvent"
repeat_sections "$cfg/WifiParamConfig.xml" "WifiParam"
repeat_sections "$cfg/PTZParamConfigure.xml" "PTZParam"
repeat_sections "$cfg/PTZTimerConfigure.xml" "PTZTimerParam"
repeat_sections "$cfg/RecordPolicyInfo.xml" "RecordPolicy"
repeat_sections "$cfg/SnapshotPolicyInfo.xml" "SnapshotPolicy"
repeat_sections "$cfg/VideoOSDInfoExConfigure.xml" "VideoOSDInfoEx"
repeat_sections "$cfg/CMSRegisterInfoConfigure.xml" "CMSRegisterInfoCamera"
repeat_sections "$cfg/UserDefineParamConfigure.xml" "SiteInfo"
repeat_sections "$cfg/MotionDetectionEventV2.xml" "MotionDetectionEventV2"
repeat_sections "$cfg/OcclusionDetectionConfig.xml" "OcclusionDetectionEvent"
repeat_sections "$cfg/PIRAlarmEvent.xml" "PIRAlarmEvent"
repeat_sections "$cfg/MulticastParamConfig.xml" "MulticastParam"
for f in "$cfg/recordDirConfig.xml" "$cfg/snapshotDirConfig.xml" "$cfg/PTZProtocolConfigure.xml" \
         "$cfg/OSDFontConfigure.xml" "$prog/protocolParameter.xml" "$prog/protocolconfig.xml" \
         "$prog/DeviceType.xml"; do
  [ -f "$f" ] && repeat_items "$f"
done

# The old database: the sample's rows, then SCALE-1 more rows of the device
# per list table (ids from 1000 on) and per dictionary table.
database="$root/mnt/mtd/code/data/config.db"
mkdir -p "$(dirname "$database")"
{
  cat "$here/examples/olddb/config.sql"
  echo "BEGIN;"
  awk -v scale="$scale" -v dev="$device" 'BEGIN {
    for (i = 1000; i < 1000 + scale - 1; i++) {
      printf "INSERT INTO alarm_in_device VALUES (%s, %d, %s, 1);\n", q(dev), i, q("Input" i)
      printf "INSERT INTO alarm_out_device VALUES (%s, %d, %s, 1, 0, 1.5, 10, 0, 86399);\n", q(dev), i, q("Output" i)
      printf "INSERT INTO alarm_input_event VALUES (%s, %d, %d, 1);\n", q(dev), i, i
      for (d = 1; d <= 5; d++) printf "INSERT INTO alarm_schedule_time VALUES (1, %d, %d, 0, 86399);\n", i, d
      printf "INSERT INTO alarm_output_action VALUES (1, %d, 1, 1);\n", i
      printf "INSERT INTO alarm_record_action VALUES (1, %d, 1, 5, 30, 1);\n", i
      printf "INSERT INTO alarm_ptz_action VALUES (1, %d, %s, 1, 1, 1, %s);\n", i, q(dev), q("preset:01")
      printf "INSERT INTO alarm_overlay_action VALUES (1, %d, 1, %s, 16, 48, 3, 1);\n", i, q("ALARM " i)
      printf "INSERT INTO camera_device VALUES (%s, %d, %s, %s, 0);\n", q(dev), i, q("Camera" i), q("IPC-3120")
      printf "INSERT INTO rs485_device VALUES (%s, %d, %s, 9600, 8, 1, 0);\n", q(dev), i, q("COM" i)
      printf "INSERT INTO video_osd VALUES (%s, %d, 1, 1, 1, 16, 16, %s);\n", q(dev), i, q("Camera " i)
      printf "INSERT INTO alarm_type VALUES (%d, %s);\n", i, q("Type" i)
      printf "INSERT INTO video_system VALUES (%d, %s);\n", i, q("VS" i)
      printf "INSERT INTO bitrate_type VALUES (%d, %s);\n", i, q("BR" i)
      printf "INSERT INTO device_type VALUES (%d, %s);\n", i, q("DT" i)
      printf "INSERT INTO ddns_provider VALUES (%d, %s, %s);\n", i, q("Provider" i), q("ddns" i ".example.com")
    }
  }
  function q(s) { return "\047" s "\047" }'
  echo "COMMIT;"
} | sqlite3 "$database"
