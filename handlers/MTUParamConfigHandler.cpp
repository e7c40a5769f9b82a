#include "handlers/MTUParamConfigHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/MTUParamConfig.h"
#include "records/MTUParam.h"

int MTUParamConfigHandler::configuerHandler(const std::string& p_strOldPath)
{
    MTUParamConfig oReader;
    if (!oReader.open(1, p_strOldPath, XmlConfigureTool::MODE_READ_ONLY)) {
        return HandlerFrame::kUnreadable;
    }
    MTUParam oParam;
    if (oReader.getMTUParam(oParam) != 0) {
        oReader.close();
        return HandlerFrame::kUnreadable;
    }
    oReader.close();
    return HandlerFrame::write("MTUParam", oParam);
}
