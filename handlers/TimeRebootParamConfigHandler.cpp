#include "handlers/TimeRebootParamConfigHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/TimeRebootParamConfig.h"
#include "records/TimeRebootParam.h"

int TimeRebootParamConfigHandler::configuerHandler(const std::string& p_strOldPath)
{
    TimeRebootParamConfig oReader;
    if (!oReader.open(1, p_strOldPath, XmlConfigureTool::MODE_READ_WRITE)) {
        return HandlerFrame::kUnreadable;
    }
    TimeRebootParam oParam;
    const int nRead = oReader.getTimeRebootParam(oParam);
    oReader.close();
    if (nRead != 0) {
        return HandlerFrame::kUnreadable;
    }
    return HandlerFrame::write("TimeRebootParam", oParam);
}
