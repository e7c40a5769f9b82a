#include "handlers/MulticastParamConfigHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/MulticastParamConfig.h"
#include "records/MulticastParam.h"

#include <vector>

int MulticastParamConfigHandler::configuerHandler(const std::string& p_strOldPath)
{
    MulticastParamConfig oReader;
    std::vector<MulticastParam> vecParams;
    if (!oReader.getMulticastParamList(vecParams, p_strOldPath) || vecParams.empty()) {
        return HandlerFrame::kUnreadable;
    }
    return HandlerFrame::write("MulticastParam", vecParams);
}
