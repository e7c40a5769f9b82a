#ifndef OLDCONFIG_SNAPSHOTDIRCONFIG_H
#define OLDCONFIG_SNAPSHOTDIRCONFIG_H

#include <string>
#include <vector>

#include "records/RecordDirInfo.h"

// Reader of the old snapshot-directory file ("snapshotDirConfig.xml"): the
// items of the node "SnapshotDir", disk names stored as read.
class SnapshotDirConfig {
public:
    // Appends one entry per directory; true when the node holds at least one.
    static bool parse(const std::string& path, std::vector<RecordDirInfo>& list);
};

#endif
