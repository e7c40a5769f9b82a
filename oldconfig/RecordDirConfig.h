#ifndef OLDCONFIG_RECORDDIRCONFIG_H
#define OLDCONFIG_RECORDDIRCONFIG_H

#include <string>
#include <vector>

#include "oldconfig/RejectedValue.h"
#include "records/RecordDirInfo.h"

// Reader of the old record-directory file ("recordDirConfig.xml"): the items
// of the node "RecordDir", disk names decoded.
class RecordDirConfig {
public:
    // Appends one entry per directory; true when the node holds at least one.
    // Disk names not held whole go to rejected (when given), by item.
    static bool parse(const std::string& path, std::vector<RecordDirInfo>& list, int charset,
                      RejectedValues* rejected = nullptr);
};

#endif
