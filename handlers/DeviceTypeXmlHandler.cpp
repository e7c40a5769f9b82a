#include "handlers/DeviceTypeXmlHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/DeviceTypeConfig.h"
#include "records/DeviceType.h"

#include <vector>

int DeviceTypeXmlHandler::configuerHandler(const std::string& p_strOldPath)
{
    DeviceTypeConfig oReader;
    oReader.setPath(p_strOldPath);
    std::vector<DeviceType> vecTypes;
    if (oReader.getDeviceTypeList(vecTypes) != 0 || vecTypes.empty()) {
        return HandlerFrame::kUnreadable;
    }
    return HandlerFrame::write("DeviceType", vecTypes);
}
