#include "handlers/SnapshotPolicyInfoHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/SnapshotPolicyConfig.h"
#include "records/SnapshotPolicy.h"

int SnapshotPolicyInfoHandler::configuerHandler(const std::string& p_strOldPath)
{
    SnapshotPolicyConfig oReader(1, p_strOldPath);
    std::vector<SnapshotPolicy> vecList;
    if (!oReader.getSnapshotPolicyList(vecList) || vecList.empty()) {
        return HandlerFrame::kUnreadable;
    }
    return HandlerFrame::write("SnapshotPolicy", vecList);
}
