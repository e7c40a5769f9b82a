#ifndef HANDLERS_SNAPSHOTDIRCONFIGHANDLER_H
#define HANDLERS_SNAPSHOTDIRCONFIGHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>

// Migrates the snapshot directories of "snapshotDirConfig.xml" into the
// node of "RecordDirInfoSnapshot". The old file may hold a disk name plain or
// encoded; it is decoded first, so the new file holds it encoded once.
class snapshotDirConfigHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;
};

#endif
