#!/usr/bin/env bash
# Fuzzes every input parser: configures a clang build with the fuzz targets
# and AddressSanitizer + UndefinedBehaviorSanitizer in build/fuzz, builds
# them, and runs each target for SECONDS seconds (default 60) on a fresh
# corpus seeded with small files copied from examples/ (examples/ is never
# written). A fault stops that target; its input is kept in
# build/fuzz/findings/<target>/ and the script ends with status 1 after all
# targets ran. Not part of the CI run.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
seconds="${1:-60}"
case "$seconds" in
  ''|*[!0-9]*) echo "usage: scripts/fuzz.sh [SECONDS]" >&2; exit 2 ;;
esac
bash "$here/scripts/setup.sh"
if ! dpkg -s clang >/dev/null 2>&1 || ! dpkg -s libclang-rt-14-dev >/dev/null 2>&1; then
  echo "fuzz: installing clang and its fuzzer runtime"
  SUDO=""
  if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  $SUDO apt-get install -y -qq clang libclang-rt-14-dev >/dev/null
fi

build="$here/build/fuzz"
cmake -S "$here" -B "$build" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
      -DFW_FUZZ=ON -DFW_SANITIZE=ON -DFW_TESTS=OFF -DFW_BENCHMARKS=OFF >/dev/null
cmake --build "$build" -j "$(( $(nproc) < 8 ? $(nproc) : 8 ))" --target fuzz_targets -- --no-print-directory >/dev/null

work="$(mktemp -d "${TMPDIR:-/tmp}/fwfuzz-corpus.XXXXXX")"
trap 'rm -rf "$work"' EXIT

ex="$here/examples/device"
cfg="$ex/mnt/mtd/code/config_file"
seeds() {
  case "$1" in
    xml_text_fuzz)         echo "$ex/mnt/mtd/code/extract/DeviceNodeInfo.xml $cfg/AlarmSettingConfig.xml $ex/hd1/program/config/Privilege.xml" ;;
    old_format_fuzz)       echo "$cfg/AlarmSettingConfig.xml $cfg/VideoOSDInfoExConfigure.xml $cfg/TimeZoneSettingConfig.xml" ;;
    parameter_config_fuzz) echo "$cfg/ServerConfigure.xml $cfg/DDNSConfigure.xml $cfg/WebConfigure.xml" ;;
    properties_fuzz)       echo "$ex/mnt/mtd/code/factory_setting/machineinfo.ini $ex/mnt/mtd/code/factory_setting/ipsetting.ini" ;;
    stored_string_fuzz)    echo "$cfg/SMTPParamConfig.xml" ;;
    migration_list_fuzz)   echo "$ex/mnt/mtd/code/extract/ConfigFileXmlList.xml" ;;
    node_table_fuzz)       echo "$ex/mnt/mtd/code/extract/DeviceNodeInfo.xml" ;;
  esac
}

status=0
for target in "$build"/fuzz/*_fuzz; do
  name="$(basename "$target")"
  corpus="$work/$name"
  findings="$build/findings/$name"
  mkdir -p "$corpus" "$findings"
  i=0
  for seed in $(seeds "$name"); do
    i=$((i + 1))
    case "$name" in
      old_format_fuzz|parameter_config_fuzz)
        # The first byte picks the charset: one seed for each.
        { printf '\001'; cat "$seed"; } > "$corpus/seed$i-utf8"
        { printf '\000'; cat "$seed"; } > "$corpus/seed$i-gb" ;;
      stored_string_fuzz)
        # The stored values of the file, one per seed.
        n=0
        while IFS= read -r value; do
          n=$((n + 1))
          printf '%s' "$value" > "$corpus/value$i-$n"
        done < <(grep -o '="[^"]*"' "$seed" | sed 's/^="//; s/"$//' | head -n 12 || true) ;;
      *) cp "$seed" "$corpus/seed$i" ;;
    esac
  done
  echo "== $name: $seconds s"
  if ! (cd "$findings" && "$target" -max_total_time="$seconds" -max_len=16384 -timeout=10 \
          -rss_limit_mb=2048 -print_final_stats=1 "$corpus" 2> "$findings/log.txt"); then
    status=1
    echo "   FAULT: see $findings/log.txt and the crash-* input there"
    grep -m 5 -E "ERROR|SUMMARY|runtime error|abort" "$findings/log.txt" || true
  else
    grep -E "stat::number_of_executed_units|cov:" "$findings/log.txt" | tail -n 2 || true
  fi
done
exit $status
