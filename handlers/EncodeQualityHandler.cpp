#include "handlers/EncodeQualityHandler.h"

#include "handlers/HandlerFrame.h"
#include "oldconfig/MediaDeviceDBConfig.h"
#include "records/DeviceVideoEncodeQuality.h"

#include <vector>

int EncodeQualityHandler::configuerHandler(const std::string& p_strOldPath)
{
    MediaDeviceDBConfig oDB;
    std::vector<DeviceVideoEncodeQuality> vecCameras;
    const std::string strDeviceId = getDeviceId();
    const int nRead = HandlerFrame::readDatabase(oDB, p_strOldPath, [&](MediaDeviceDBConfig& db) {
        return db.getEncodeQualityList(strDeviceId.c_str(), vecCameras);
    });
    if (nRead != HandlerFrame::kDone) {
        return nRead;
    }
    if (vecCameras.empty()) {
        return HandlerFrame::kUnreadable;
    }
    return HandlerFrame::write("DeviceVideoEncodeQuality", vecCameras);
}
