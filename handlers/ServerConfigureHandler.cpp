#include "handlers/ServerConfigureHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/ServerParameterConfig.h"
#include "records/ServerParameter.h"

int ServerConfigureHandler::configuerHandler(const std::string& p_strOldPath)
{
    ServerParameterConfig oReader;
    if (!oReader.readConfigFile(1, p_strOldPath.c_str())) {
        return HandlerFrame::kUnreadable;
    }
    ServerParameter oParam;
    oParam.setDevicePort(oReader.getDevicePort());
    oParam.setClientBroadcastPort(oReader.getClientBroadcastPort());
    oParam.setDeviceId(oReader.getDeviceId());
    oParam.setDeviceName(oReader.getDeviceName());
    oParam.setLanguageID(oReader.getLanguageId());
    oParam.setNTPStartFlag(oReader.getNTPStartFlag() != 0);
    oParam.setWebServicePort(oReader.getWebServicePort());
    oParam.setWorkingModeID(oReader.getWorkingModeId());
    return HandlerFrame::write("ServerParameter", oParam);
}
