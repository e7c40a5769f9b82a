#include "handlers/I3GPolicyParamConfigHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/I3GPolicyParamConfig.h"
#include "records/I3GPolicyParam.h"

int I3GPolicyParamConfigHandler::configuerHandler(const std::string& p_strOldPath)
{
    I3GPolicyParamConfig oReader;
    if (!oReader.open(1, p_strOldPath, XmlConfigureTool::MODE_READ_ONLY)) {
        return HandlerFrame::kUnreadable;
    }
    I3GPolicyParam oParam;
    if (!oReader.getI3GPolicyParam(oParam)) {
        oReader.close();
        return HandlerFrame::kUnreadable;
    }
    oReader.close();
    return HandlerFrame::write("I3GPolicyParam", oParam);
}
