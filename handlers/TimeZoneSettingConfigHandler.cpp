#include "handlers/TimeZoneSettingConfigHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/TimeZoneSettingConfig.h"
#include "records/TimeZoneParam.h"

int TimeZoneSettingConfigHandler::configuerHandler(const std::string& p_strOldPath)
{
    TimeZoneSettingConfig oReader;
    if (!oReader.open(1, p_strOldPath, XmlConfigureTool::MODE_READ_ONLY)) {
        return HandlerFrame::kUnreadable;
    }
    TimeZoneParam oParam;
    if (!oReader.getTimeZoneParam(oParam)) {
        return HandlerFrame::kUnreadable;
    }
    return HandlerFrame::write("TimeZoneParam", oParam);
}
