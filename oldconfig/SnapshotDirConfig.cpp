#include "oldconfig/SnapshotDirConfig.h"

#include "oldconfig/OldDirConfigParser.h"

bool SnapshotDirConfig::parse(const std::string& path, std::vector<RecordDirInfo>& list, RejectedValues* rejected)
{
    static const OldDirConfigParser::Layout kLayout = {"SnapshotDir", true, false};
    return OldDirConfigParser::parse(path, list, 1, kLayout, rejected);
}
