#include "handlers/SecurityParamConfigHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/SecurityParamConfig.h"
#include "records/SecurityParam.h"

int SecurityParamConfigHandler::configuerHandler(const std::string& p_strOldPath)
{
    SecurityParamConfig oReader;
    if (!oReader.open(p_strOldPath, XmlConfigureTool::MODE_READ_ONLY)) {
        return HandlerFrame::kUnreadable;
    }
    SecurityParam oParam;
    if (!oReader.getSecurityParam(oParam)) {
        return HandlerFrame::kUnreadable;
    }
    return HandlerFrame::write("SecurityParam", oParam);
}
