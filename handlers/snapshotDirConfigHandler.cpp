#include "handlers/snapshotDirConfigHandler.h"

#include "handlers/HandlerFrame.h"
#include "handlers/recordDirConfigHandler.h"
#include "oldconfig/SnapshotDirConfig.h"
#include "records/DV_RecordDirInfo.h"
#include "records/RecordDirInfo.h"

int snapshotDirConfigHandler::configuerHandler(const std::string& p_strOldPath)
{
    // The reader decodes the disk names (a stored name encoded already is
    // so encoded once, not twice).
    std::vector<RecordDirInfo> vecOld;
    RejectedValues vecRejected;
    if (!SnapshotDirConfig::parse(p_strOldPath, vecOld, &vecRejected) || vecOld.empty()) {
        return HandlerFrame::kUnreadable;
    }
    // A disk name that does not decode, or is longer than the record holds:
    // written neither cut nor empty.
    if (!HandlerFrame::noneRejected("snapshotDirConfigHandler::configuerHandler", vecRejected,
                                    HandlerFrame::entryName)) {
        return HandlerFrame::kUnreadable;
    }
    std::vector<DV_RecordDirInfo> vecNew;
    recordDirConfigHandler::convertRecordDirList(*this, vecOld, vecNew);
    return HandlerFrame::write("RecordDirInfoSnapshot", vecNew);
}
