#include "handlers/RS485Handler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/MediaDeviceDBConfig.h"
#include "records/RS485Device.h"

int RS485Handler::configuerHandler(const std::string& p_strOldPath)
{
    MediaDeviceDBConfig oDB;
    std::vector<RS485Device> vecList;
    const std::string strDeviceId = getDeviceId();
    const int nRead = HandlerFrame::readDatabase(oDB, p_strOldPath, [&](MediaDeviceDBConfig& db) {
        return db.getRS485DeviceList(strDeviceId.c_str(), vecList);
    });
    if (nRead != HandlerFrame::kDone) {
        return nRead;
    }
    if (vecList.empty()) {
        return HandlerFrame::kUnreadable;
    }
    return HandlerFrame::write("RS485Device", vecList);
}
