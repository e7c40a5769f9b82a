#include "handlers/recordDirConfigHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/RecordDirConfig.h"
#include "records/DV_RecordDirInfo.h"
#include "records/RecordDirInfo.h"

int recordDirConfigHandler::configuerHandler(const std::string& p_strOldPath)
{
    std::vector<RecordDirInfo> vecOld;
    RejectedValues vecRejected;
    if (!RecordDirConfig::parse(p_strOldPath, vecOld, 1, &vecRejected) || vecOld.empty()) {
        return HandlerFrame::kUnreadable;
    }
    // A disk name that does not decode, or is longer than the record holds:
    // written neither cut nor empty.
    if (!HandlerFrame::noneRejected("recordDirConfigHandler::configuerHandler", vecRejected,
                                    HandlerFrame::entryName)) {
        return HandlerFrame::kUnreadable;
    }
    std::vector<DV_RecordDirInfo> vecNew;
    convertRecordDirList(*this, vecOld, vecNew);
    return HandlerFrame::write("DV_RecordDirInfo", vecNew);
}

void recordDirConfigHandler::convertRecordDirList(IConfiguerHandler& p_oHandler,
                                                  const std::vector<RecordDirInfo>& p_vecOld,
                                                  std::vector<DV_RecordDirInfo>& p_vecNew)
{
    for (const RecordDirInfo& oOld : p_vecOld) {
        DV_RecordDirInfo oNew;
        oNew.setDiskType(oOld.getDiskType());
        oNew.setDiskName(p_oHandler.encode(oOld.getDiskName()));
        oNew.setGroupId(oOld.getGroupId());
        oNew.setUsableSpace(oOld.getUsableSpace());
        oNew.setFreeSpace(oOld.getFreeSpace());
        oNew.setAttribute(oOld.getAttribute());
        oNew.setEnableFlag(oOld.getEnableFlag());
        oNew.setAlarmThreshold(oOld.getAlarmThreshold());
        oNew.setStatus(oOld.getStatus());
        oNew.setFileSystem(oOld.getFileSystem());
        p_vecNew.push_back(oNew);
    }
}
