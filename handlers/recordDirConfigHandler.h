#ifndef HANDLERS_RECORDDIRCONFIGHANDLER_H
#define HANDLERS_RECORDDIRCONFIGHANDLER_H

#include "handlers/IConfiguerHandler.h"

#include <string>
#include <vector>

class RecordDirInfo;
class DV_RecordDirInfo;

// Migrates the record directories of "recordDirConfig.xml" into the node
// of "DV_RecordDirInfo"; the disk names (read decoded) are written encoded.
class recordDirConfigHandler : public IConfiguerHandler {
public:
    int configuerHandler(const std::string& p_strOldPath) override;

    // Appends one new entry per old entry, in order, every field copied and
    // the disk name encoded through p_oHandler.
    static void convertRecordDirList(IConfiguerHandler& p_oHandler, const std::vector<RecordDirInfo>& p_vecOld,
                                     std::vector<DV_RecordDirInfo>& p_vecNew);
};

#endif
