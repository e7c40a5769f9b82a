#include "handlers/RecordPolicyConfigureHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/RecordPolicyConfig.h"
#include "records/RecordPolicy.h"

int RecordPolicyConfigureHandler::configuerHandler(const std::string& p_strOldPath)
{
    RecordPolicyConfig oReader(1, p_strOldPath);
    std::vector<RecordPolicy> vecList;
    if (!oReader.getRecordPolicyList(vecList) || vecList.empty()) {
        return HandlerFrame::kUnreadable;
    }
    return HandlerFrame::write("RecordPolicy", vecList);
}
