#include "handlers/DeviceTypeHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/DictionaryDBConfig.h"
#include "records/DeviceType.h"

#include <vector>

int DeviceTypeHandler::configuerHandler(const std::string& p_strOldPath)
{
    DictionaryDBConfig oDB;
    std::vector<DeviceType> vecTypes;
    const int nRead = HandlerFrame::readDatabase(oDB, p_strOldPath, [&](DictionaryDBConfig& db) {
        return db.getDeviceTypeList(vecTypes);
    });
    if (nRead != HandlerFrame::kDone) {
        return nRead;
    }
    if (vecTypes.empty()) {
        return HandlerFrame::kUnreadable;
    }
    return HandlerFrame::write("DeviceType", vecTypes);
}
