#ifndef OLDCONFIG_OLDDIRCONFIGPARSER_H
#define OLDCONFIG_OLDDIRCONFIGPARSER_H

#include <string>
#include <vector>

#include "oldconfig/RejectedValue.h"
#include "records/RecordDirInfo.h"

// The layout that the old record-directory and snapshot-directory files
// share: one node whose items are the directories. The two readers differ
// only in the node name, whether the disk name is decoded, and whether a
// missing node is reported.
class OldDirConfigParser {
public:
    struct Layout {
        const char* nodeName;
        bool decodeDiskName;
        bool reportMissingNode;
    };

    // Appends one entry per item; true when the file was opened and its node
    // holds at least one item. Opens read-only and never writes. A disk name
    // that the entry does not hold whole (it does not decode cleanly, or it
    // is longer than the field once decoded) is reported in rejected (when
    // given) under its item (from 0); the entry is appended all the same.
    static bool parse(const std::string& path, std::vector<RecordDirInfo>& list, int charset, const Layout& layout,
                      RejectedValues* rejected = nullptr);
};

#endif
