#include "handlers/ProtocolSecurityConfigHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/ProtocolSecurityConfig.h"
#include "records/ProtocolSecurityParam.h"

int ProtocolSecurityConfigHandler::configuerHandler(const std::string& p_strOldPath)
{
    ProtocolSecurityConfig oReader;
    if (!oReader.init(p_strOldPath)) {
        return HandlerFrame::kUnreadable;
    }
    ProtocolSecurityParam oParam;
    int nType = 0;
    oReader.getSecurityVerificationType(nType);
    oParam.setSecurityVerificationType(nType);
    bool bEnable = false;
    if (!oReader.getEnableFlag(bEnable)) {
        oReader.close();
        return HandlerFrame::kUnreadable;
    }
    oParam.setEnableFlag(bEnable);
    oReader.close();
    return HandlerFrame::write("ProtocolSecurityParam", oParam);
}
