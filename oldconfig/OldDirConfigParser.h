#ifndef OLDCONFIG_OLDDIRCONFIGPARSER_H
#define OLDCONFIG_OLDDIRCONFIGPARSER_H

#include <string>
#include <vector>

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
    // holds at least one item. Opens read-only and never writes.
    static bool parse(const std::string& path, std::vector<RecordDirInfo>& list, int charset, const Layout& layout);
};

#endif
