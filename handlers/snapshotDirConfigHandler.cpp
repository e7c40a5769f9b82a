#include "handlers/snapshotDirConfigHandler.h"

#include "handlers/HandlerFrame.h"
#include "handlers/recordDirConfigHandler.h"
#include "oldconfig/SnapshotDirConfig.h"
#include "records/DV_RecordDirInfo.h"
#include "records/RecordDirInfo.h"
#include "technic/EncodedString.h"

int snapshotDirConfigHandler::configuerHandler(const std::string& p_strOldPath)
{
    std::vector<RecordDirInfo> vecOld;
    if (!SnapshotDirConfig::parse(p_strOldPath, vecOld) || vecOld.empty()) {
        return HandlerFrame::kUnreadable;
    }
    for (RecordDirInfo& oOld : vecOld) {
        // A name that does not decode is kept as stored.
        std::string strPlain;
        if (decodeString(oOld.getDiskName(), strPlain) == 1) {
            oOld.setDiskName(strPlain.c_str());
        }
    }
    std::vector<DV_RecordDirInfo> vecNew;
    recordDirConfigHandler::convertRecordDirList(*this, vecOld, vecNew);
    return HandlerFrame::write("RecordDirInfoSnapshot", vecNew);
}
