#include "oldconfig/SnapshotDirConfig.h"

#include "oldconfig/OldDirConfigParser.h"

bool SnapshotDirConfig::parse(const std::string& path, std::vector<RecordDirInfo>& list)
{
    static const OldDirConfigParser::Layout kLayout = {"SnapshotDir", false, false};
    return OldDirConfigParser::parse(path, list, 1, kLayout);
}
