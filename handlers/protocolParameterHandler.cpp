#include "handlers/protocolParameterHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/ProtocolParameterConfig.h"
#include "records/ProtocolConfigParam.h"
#include "records/ProtocolParameter.h"

int protocolParameterHandler::configuerHandler(const std::string& p_strOldPath)
{
    ProtocolParameterConfig oReader;
    if (!oReader.parse(p_strOldPath)) {
        return HandlerFrame::kUnreadable;
    }
    const std::vector<ProtocolConfigParam> vecOld = oReader.getProtocolConfigParamList();
    std::vector<ProtocolParameter> vecList;
    for (const ProtocolConfigParam& oOld : vecOld) {
        ProtocolParameter oNew;
        oNew.setProtocolConfigParam(oOld);
        vecList.push_back(oNew);
    }
    if (vecList.empty()) {
        return HandlerFrame::kUnreadable;
    }
    return HandlerFrame::write("ProtocolConfigParam", vecList);
}
