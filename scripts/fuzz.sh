#!/usr/bin/env bash
# Fuzzes every input parser and every migration handler.
#
#   scripts/fuzz.sh [-j JOBS] [SECONDS]
#
# Configures a clang build with the fuzz targets and AddressSanitizer +
# UndefinedBehaviorSanitizer in build/fuzz, builds them, and runs each target
# for SECONDS seconds (default 60) on a fresh corpus seeded from examples/
# (examples/ is never written). By default the targets run one after the
# other; -j JOBS runs up to JOBS of them at the same time.
#
# TinyXML is not taken from the system library: Debian's source package of
# the installed version (apt-get source, Debian's patches applied) is fetched
# into build/fuzz/tinyxml/ and built with the same instrumentation, so the
# fuzzer sees inside the parser. The source lines are derived from the
# machine's configured archives (deb entries turned into deb-src) into a
# private apt directory; the machine's apt configuration is not changed.
#
# A fault stops that target; its input is kept in build/fuzz/findings/<target>/
# and copied to fuzz/regression/<target>/, whose inputs the normal test build
# replays (tests/fuzz/). The script ends with status 1 when a target found a
# fault. Not part of the CI run.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
usage() { echo "usage: scripts/fuzz.sh [-j JOBS] [SECONDS]" >&2; exit 2; }
jobs=1
while getopts "j:" option; do
  case "$option" in
    j) jobs="$OPTARG" ;;
    *) usage ;;
  esac
done
shift $((OPTIND - 1))
seconds="${1:-60}"
[ $# -le 1 ] || usage
case "$seconds" in ''|*[!0-9]*) usage ;; esac
case "$jobs" in ''|*[!0-9]*|0) usage ;; esac

bash "$here/scripts/setup.sh"
SUDO=""
if [ "$(id -u)" -ne 0 ]; then SUDO="sudo"; fi
# Installed without recommends: clang recommends llvm-14-dev, which brings
# llvm-14-runtime and with it a binfmt handler for LLVM bitcode that would be
# registered machine-wide. What the script needs is all in these packages and
# their dependencies: clang, libFuzzer and the sanitizer runtimes
# (libclang-rt-14-dev), dpkg-source (dpkg-dev); the sanitizers symbolize
# their reports with binutils' addr2line when llvm-symbolizer is missing.
missing=""
for package in clang libclang-rt-14-dev dpkg-dev; do
  dpkg -s "$package" >/dev/null 2>&1 || missing="$missing $package"
done
if [ -n "$missing" ]; then
  echo "fuzz: installing$missing"
  export DEBIAN_FRONTEND=noninteractive
  $SUDO apt-get update -qq
  # shellcheck disable=SC2086
  $SUDO apt-get install -y -qq --no-install-recommends $missing >/dev/null
fi

build="$here/build/fuzz"
mkdir -p "$build"

# --- TinyXML from Debian's source package -----------------------------------
tinyxml_version="$(dpkg-query -W -f='${source:Version}' libtinyxml-dev 2>/dev/null || true)"
if [ -z "$tinyxml_version" ]; then
  echo "fuzz: libtinyxml-dev is not installed; cannot tell which TinyXML source package to fetch" >&2
  exit 2
fi
tinyxml_src="$build/tinyxml/$tinyxml_version"

# Writes deb-src entries for every deb entry of the machine's source lists
# (one-line .list files and deb822 .sources files) into directory $1.
derive_source_lines() {
  local out="$1" SL="" SP="" file n=0
  eval "$(apt-config shell SL Dir::Etc::sourcelist/f SP Dir::Etc::sourceparts/d)"
  for file in "$SL" "$SP"*.list; do
    [ -f "$file" ] || continue
    n=$((n + 1))
    sed -n -E 's/^[[:space:]]*deb([[:space:]]|\[)/deb-src\1/p' "$file" > "$out/$n-$(basename "$file")"
  done
  for file in "$SP"*.sources; do
    [ -f "$file" ] || continue
    n=$((n + 1))
    # One stanza per paragraph; a stanza with a "deb" type is written again
    # as deb-src, with all its other fields (keys, architectures, ...).
    awk '
      function flush() {
        if (stanza != "" && isdeb && !disabled) printf "%s\n", stanza
        stanza = ""; isdeb = 0; disabled = 0
      }
      /^[[:space:]]*$/ { flush(); next }
      /^#/ { next }
      tolower($1) == "types:" {
        for (i = 2; i <= NF; i++) if ($i == "deb") isdeb = 1
        stanza = stanza "Types: deb-src\n"; next
      }
      tolower($1) == "enabled:" && tolower($2) == "no" { disabled = 1 }
      { stanza = stanza $0 "\n" }
      END { flush() }
    ' "$file" > "$out/$n-$(basename "$file")"
  done
}

# Fetches and unpacks the source package with apt's state in directory $1.
fetch_tinyxml() {
  local apt_dir="$1"
  mkdir -p "$apt_dir/sources.list.d" "$apt_dir/lists/partial" "$apt_dir/cache/archives/partial" "$apt_dir/get"
  : > "$apt_dir/sources.list"
  derive_source_lines "$apt_dir/sources.list.d"
  local apt_options=(-o "Dir::Etc::SourceList=$apt_dir/sources.list"
                     -o "Dir::Etc::SourceParts=$apt_dir/sources.list.d"
                     -o "Dir::State::Lists=$apt_dir/lists"
                     -o "Dir::Cache=$apt_dir/cache"
                     -o "Dir::Cache::pkgcache=" -o "Dir::Cache::srcpkgcache=")
  if [ "$(id -u)" -eq 0 ]; then
    apt_options+=(-o "APT::Sandbox::User=root")
  fi
  echo "fuzz: fetching TinyXML's source package tinyxml=$tinyxml_version"
  if ! apt-get "${apt_options[@]}" -qq update > "$apt_dir/update.log" 2>&1; then
    echo "fuzz: apt-get update on the derived deb-src lines reported problems (continuing):" >&2
    grep -E "^(E|W):" "$apt_dir/update.log" | head -n 5 >&2 || true
  fi
  if ! (cd "$apt_dir/get" && apt-get "${apt_options[@]}" -qq source --download-only "tinyxml=$tinyxml_version") \
         > "$apt_dir/source.log" 2>&1; then
    echo "fuzz: cannot fetch the source package tinyxml=$tinyxml_version (the version of the installed" >&2
    echo "      libtinyxml-dev) through deb-src lines derived from the machine's archives; the fuzz" >&2
    echo "      targets are built with an instrumented TinyXML and need it. apt said:" >&2
    grep -E "^(E|W):" "$apt_dir/source.log" "$apt_dir/update.log" | head -n 8 >&2 || true
    return 1
  fi
  rm -rf "$tinyxml_src"
  mkdir -p "$(dirname "$tinyxml_src")"
  if ! dpkg-source -x "$apt_dir"/get/tinyxml_*.dsc "$tinyxml_src" > "$apt_dir/unpack.log" 2>&1 ||
     [ ! -f "$tinyxml_src/tinyxmlparser.cpp" ]; then
    echo "fuzz: cannot unpack the TinyXML source package:" >&2
    tail -n 5 "$apt_dir/unpack.log" >&2
    rm -rf "$tinyxml_src"
    return 1
  fi
  grep "applying" "$apt_dir/unpack.log" | sed 's/^dpkg-source: info: /fuzz: TinyXML: /' || true
}

if [ ! -f "$tinyxml_src/tinyxmlparser.cpp" ]; then
  apt_dir="$(mktemp -d "${TMPDIR:-/tmp}/fwfuzz-apt.XXXXXX")"
  fetched=0
  fetch_tinyxml "$apt_dir" || fetched=$?
  rm -rf "$apt_dir"
  [ "$fetched" -eq 0 ] || exit 2
fi

# --- build ------------------------------------------------------------------
cmake -S "$here" -B "$build" -DCMAKE_C_COMPILER=clang -DCMAKE_CXX_COMPILER=clang++ \
      -DFW_FUZZ=ON -DFW_SANITIZE=ON -DFW_TESTS=OFF -DFW_BENCHMARKS=OFF \
      -DFW_FUZZ_TINYXML_SOURCE="$tinyxml_src" >/dev/null
cmake --build "$build" -j "$(( $(nproc) < 8 ? $(nproc) : 8 ))" --target fuzz_targets -- --no-print-directory >/dev/null
for target in "$build"/fuzz/*_fuzz; do
  if ldd "$target" | grep -q libtinyxml; then
    echo "fuzz: $(basename "$target") links the system TinyXML, not the instrumented one" >&2
    exit 2
  fi
done

# The fuzz processes keep their files (private sample tree, input files) on a
# memory file system when there is one: the migration targets save new files
# with fsync for every input.
fuzz_tmp="${TMPDIR:-/tmp}"
if [ -z "${TMPDIR:-}" ] && [ -d /dev/shm ] && [ -w /dev/shm ]; then fuzz_tmp=/dev/shm; fi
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

prepare_corpus() {
  local target="$1" name="$2" corpus="$3" i=0 seed n value
  case "$name" in
    old_xml_migration_fuzz|old_database_fuzz)
      # Their input starts with the item byte: the target writes its seeds
      # (the sample's old files, the sample database's rows).
      TMPDIR="$fuzz_tmp" FW_FUZZ_WRITE_SEEDS="$corpus" "$target" >/dev/null 2>&1
      return ;;
  esac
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
}

# Runs one target; its result goes to $findings/result.
run_target() {
  local target="$1" name findings corpus
  name="$(basename "$target")"
  findings="$build/findings/$name"
  corpus="$work/$name"
  rm -rf "$findings"
  mkdir -p "$corpus" "$findings"
  prepare_corpus "$target" "$name" "$corpus"
  if (cd "$findings" && TMPDIR="$fuzz_tmp" "$target" -max_total_time="$seconds" -max_len=16384 -timeout=10 \
        -rss_limit_mb=2048 -print_final_stats=1 "$corpus" 2> "$findings/log.txt"); then
    echo ok > "$findings/result"
  else
    echo fault > "$findings/result"
  fi
}

report_target() {
  local name="$1" findings="$build/findings/$1" kept edges execs input
  edges="$(grep -E "^#[0-9]+.*cov: " "$findings/log.txt" | tail -n 1 | sed -E 's/.*cov: ([0-9]+).*/\1/' || true)"
  execs="$(grep -E "stat::number_of_executed_units" "$findings/log.txt" | sed -E 's/.*: *//' || true)"
  if [ "$(cat "$findings/result" 2>/dev/null)" = ok ]; then
    echo "== $name: clean, edges ${edges:-?}, executions ${execs:-?}"
    return 0
  fi
  echo "== $name: FAULT (edges ${edges:-?}, executions ${execs:-?}): see $findings/log.txt"
  grep -m 5 -E "ERROR|SUMMARY|runtime error|abort" "$findings/log.txt" || true
  kept="$here/fuzz/regression/$name"
  for input in "$findings"/crash-* "$findings"/leak-* "$findings"/timeout-* "$findings"/oom-*; do
    [ -f "$input" ] || continue
    mkdir -p "$kept"
    cp "$input" "$kept/"
    echo "   kept as regression case $kept/$(basename "$input")"
  done
  return 1
}

targets=("$build"/fuzz/*_fuzz)
echo "fuzz: ${#targets[@]} targets, $seconds s each, $jobs at a time"
running=0
for target in "${targets[@]}"; do
  if [ "$running" -ge "$jobs" ]; then
    wait -n || true
    running=$((running - 1))
  fi
  run_target "$target" &
  running=$((running + 1))
done
wait || true

status=0
for target in "${targets[@]}"; do
  report_target "$(basename "$target")" || status=1
done
exit $status
