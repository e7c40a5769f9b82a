#ifndef OLDCONFIG_SNAPSHOTDIRCONFIG_H
#define OLDCONFIG_SNAPSHOTDIRCONFIG_H

#include <string>
#include <vector>

#include "oldconfig/RejectedValue.h"
#include "records/RecordDirInfo.h"

// Reader of the old snapshot-directory file ("snapshotDirConfig.xml"): the
// items of the node "SnapshotDir", disk names decoded (a stored name may be
// encoded or plain; the field's bound applies to the decoded name, so an
// encoded name is not refused for the length of its encoded form).
class SnapshotDirConfig {
public:
    // Appends one entry per directory; true when the node holds at least one.
    // Disk names not held whole go to rejected (when given), by item.
    static bool parse(const std::string& path, std::vector<RecordDirInfo>& list,
                      RejectedValues* rejected = nullptr);
};

#endif
