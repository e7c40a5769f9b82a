#ifndef HANDLERS_SNAPSHOTPOLICYINFOHANDLER_H
#define HANDLERS_SNAPSHOTPOLICYINFOHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the old snapshot policies ("SnapshotPolicyInfo.xml") unchanged
// into the node of "SnapshotPolicy".
class SnapshotPolicyInfoHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
