#include "handlers/DevicePortHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/MediaDeviceDBConfig.h"
#include "records/DevicePort.h"

int DevicePortHandler::configuerHandler(const std::string& p_strOldPath)
{
    MediaDeviceDBConfig oDB;
    DevicePort oPort;
    const std::string strDeviceId = getDeviceId();
    const int nRead = HandlerFrame::readDatabase(oDB, p_strOldPath, [&](MediaDeviceDBConfig& db) {
        return db.getDevicePort(strDeviceId.c_str(), oPort);
    });
    if (nRead != HandlerFrame::kDone) {
        return nRead;
    }
    return HandlerFrame::write("DevicePort", oPort);
}
