#include "handlers/protocolconfigHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/ProtocolConfig.h"
#include "records/ProtocolTypeInfo.h"

#include <vector>

int protocolconfigHandler::configuerHandler(const std::string& p_strOldPath)
{
    ProtocolConfig oReader;
    if (!oReader.parse(p_strOldPath)) {
        return HandlerFrame::kUnreadable;
    }
    const std::vector<ProtocolTypeInfo>& vecProtocols = oReader.getProtocolTypeInfoList();
    if (vecProtocols.empty()) {
        return HandlerFrame::kUnreadable;
    }
    return HandlerFrame::write("ProtocolTypeInfo", vecProtocols);
}
