#!/usr/bin/env bash
# Generates a large camera flash tree for the confextract benchmark.
#
#   confextract_gen.sh ROOT ITEMS FILES KBYTES
#
# ROOT gets the factory ini files, ITEMS old XML files (every third with a
# ".bak" copy) listed in ROOT/mnt/mtd/code/extract/ConfigFileXmlList.xml, and
# FILES configuration files of about KBYTES kilobytes each, named by
# ROOT/mnt/mtd/code/extract/DeviceNodeInfo.xml (three areas per file).
set -euo pipefail
root="$1"; items="$2"; files="$3"; kbytes="$4"

cfg="$root/mnt/mtd/code/config_file"
domain="$cfg/domain"
extract="$root/mnt/mtd/code/extract"
mkdir -p "$cfg" "$domain" "$extract" "$root/mnt/mtd/code/factory_setting"
printf 'BarCode=DVBENCH000001\n' > "$root/mnt/mtd/code/factory_setting/machineinfo.ini"
printf 'ProtocolVersion=1\n' > "$root/mnt/mtd/code/factory_setting/ipsetting.ini"

# The configuration files: a root with entries of about 87 bytes each.
awk -v files="$files" -v kbytes="$kbytes" -v dir="$domain" 'BEGIN {
  entries = int(kbytes * 1024 / 87);
  for (f = 1; f <= files; f++) {
    path = sprintf("%s/Config%02d.xml", dir, f);
    printf "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<Config%02d>\n", f > path;
    for (a = 1; a <= 3; a++) {
      printf "\t<Area%02d_%d>\n", f, a > path;
      for (e = 1; e <= entries / 3; e++) {
        printf "\t\t<Entry Id=\"%d\" Name=\"entry-%06d\" Enable=\"true\" Value=\"%d\" Text=\"abcdefghij\" />\n", e, e, e * 7 > path;
      }
      printf "\t</Area%02d_%d>\n", f, a > path;
    }
    printf "</Config%02d>\n", f > path;
    close(path);
  }
}'

# The node table: three areas per file.
{
  printf '<DeviceNodeConfig>\n\t<DeviceNodeInfoList>\n'
  for f in $(seq -f '%02g' 1 "$files"); do
    for a in 1 2 3; do
      printf '\t\t<DeviceNodeInfo DomainName="Area%s_%s" DomainNode="Area%s_%s" DeviceNodeFilePath="/mnt/mtd/code/config_file/domain/Config%s.xml" />\n' \
        "$f" "$a" "$f" "$a" "$f"
    done
  done
  printf '\t</DeviceNodeInfoList>\n</DeviceNodeConfig>\n'
} > "$extract/DeviceNodeInfo.xml"

# The old files and the migration list.
awk -v items="$items" -v dir="$cfg" -v list="$extract/ConfigFileXmlList.xml" 'BEGIN {
  printf "<ConfigFileList>\n\t<ConfigFileXmlList>\n" > list;
  for (i = 1; i <= items; i++) {
    name = sprintf("OldConfig%05d.xml", i);
    printf "\t\t<ConfigFile name=\"%s\" mode=\"1\" isUpdata=\"true\" />\n", name > list;
    path = dir "/" name;
    printf "<?xml version=\"1.0\" encoding=\"utf-8\" standalone=\"no\" ?>\n<Configure name=\"OldConfig\">\n\t<Configure name=\"Param\" Value=\"%d\" />\n</Configure>\n", i > path;
    close(path);
    if (i % 3 == 0) {
      printf "<Configure name=\"OldConfig\" />\n" > (path ".bak");
      close(path ".bak");
    }
  }
  printf "\t</ConfigFileXmlList>\n\t<PathList>\n" > list;
  printf "\t\t<Path mode=\"1\" modeName=\"config_file\" Dir=\"/mnt/mtd/code/config_file\" isDelete=\"true\" />\n" > list;
  printf "\t</PathList>\n</ConfigFileList>\n" > list;
}'
