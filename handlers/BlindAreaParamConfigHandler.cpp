/*
 * Opens the old file read-only, asks the reader for the entries of this device's id and writes
 * them as one node.
 */
#include "handlers/BlindAreaParamConfigHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/BlindAreaParamConfig.h"
#include "records/BlindAreaParam.h"

int BlindAreaParamConfigHandler::configuerHandler(const std::string& p_strOldPath)
{
    BlindAreaParamConfig oReader;
    if (!oReader.open(1, p_strOldPath, XmlConfigureTool::MODE_READ_ONLY)) {
        return HandlerFrame::kUnreadable;
    }
    const std::string strDeviceId = getDeviceId();
    std::vector<BlindAreaParam> vecList;
    // A file without entries for this device is treated as unreadable, even if it holds entries
    // for others.
    if (!oReader.getBlindAreaParamList(strDeviceId, vecList) || vecList.empty()) {
        return HandlerFrame::kUnreadable;
    }
    return HandlerFrame::write("BlindAreaParam", vecList);
}
