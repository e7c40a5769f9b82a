#include "handlers/PTZProtocolConfigureHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/PTZProtocolConfig.h"
#include "records/PTZProtocol.h"

int PTZProtocolConfigureHandler::configuerHandler(const std::string& p_strOldPath)
{
    PTZProtocolConfig oReader(p_strOldPath);
    std::vector<PTZProtocol> vecList;
    if (!oReader.getPTZProtocolList(vecList) || vecList.empty()) {
        return HandlerFrame::kUnreadable;
    }
    return HandlerFrame::write("PTZProtocol", vecList);
}
