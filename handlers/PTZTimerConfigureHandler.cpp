#include "handlers/PTZTimerConfigureHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/PTZTimerConfig.h"
#include "records/PTZTimerParam.h"

int PTZTimerConfigureHandler::configuerHandler(const std::string& p_strOldPath)
{
    PTZTimerConfig oReader(1, p_strOldPath);
    std::vector<PTZTimerParam> vecList;
    if (!oReader.getPTZTimerParamList(vecList) || vecList.empty()) {
        return HandlerFrame::kUnreadable;
    }
    return HandlerFrame::write("PTZTimer", vecList);
}
