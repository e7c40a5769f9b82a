/*
 * Opens the old file read-only, takes one record from it and writes that as a node.
 */
#include "handlers/AlarmSettingConfigHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/AlarmSettingConfig.h"
#include "records/AlarmParam.h"

int AlarmSettingConfigHandler::configuerHandler(const std::string& p_strOldPath)
{
    AlarmSettingConfig oReader;
    if (!oReader.open(1, p_strOldPath, XmlConfigureTool::MODE_READ_ONLY)) {
        return HandlerFrame::kUnreadable;
    }
    AlarmParam oParam;
    // A file that opens but yields no record gives the same kUnreadable as one that does not open.
    if (!oReader.getAlarmParam(oParam)) {
        return HandlerFrame::kUnreadable;
    }
    return HandlerFrame::write("AlarmParam", oParam);
}
