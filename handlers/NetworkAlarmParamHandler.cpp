#include "handlers/NetworkAlarmParamHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/NetworkAlarmParamConfig.h"
#include "records/NetworkAlarmParam.h"

int NetworkAlarmParamHandler::configuerHandler(const std::string&)
{
    NetworkAlarmParamConfig oReader;
    NetworkAlarmParam oParam;
    if (oReader.readNetworkAlarmParam(oParam) != 0) {
        return HandlerFrame::kUnreadable;
    }
    return HandlerFrame::write("NetworkAlarmParam", oParam);
}
